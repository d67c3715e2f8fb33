// The design's fonts ("Lucida Console", "Arial", "Sans", and the drawings' "DejaVu Sans")
// mapped to the free fonts the desktop also falls back to. The page bundles these files,
// taken from the system's fonts at build time and cut to the characters the page shows
// (assets_plugin.ts, font_subset.ts), with their licences.
export interface BundledFont {
  family: string;
  weight: 400 | 700;
  file: string; // its name in the site's fonts/ folder (WOFF2)
  source: string; // where the build takes it from
}

const liberation = '/usr/share/fonts/truetype/liberation';
const dejavu = '/usr/share/fonts/truetype/dejavu';

export const kFontLicences: Record<string, string> = {
  'LICENCE-liberation.txt': '/usr/share/doc/fonts-liberation/copyright',
  'LICENCE-dejavu.txt': '/usr/share/doc/fonts-dejavu-core/copyright',
};

const files = {
  mono: { file: 'LiberationMono-Regular.woff2', source: `${liberation}/LiberationMono-Regular.ttf` },
  sans: { file: 'LiberationSans-Regular.woff2', source: `${liberation}/LiberationSans-Regular.ttf` },
  sansBold: { file: 'LiberationSans-Bold.woff2', source: `${liberation}/LiberationSans-Bold.ttf` },
  dejavu: { file: 'DejaVuSans.woff2', source: `${dejavu}/DejaVuSans.ttf` },
  dejavuBold: { file: 'DejaVuSans-Bold.woff2', source: `${dejavu}/DejaVuSans-Bold.ttf` },
};

export const kBundledFonts: BundledFont[] = [
  { family: 'Lucida Console', weight: 400, ...files.mono },
  { family: 'Arial', weight: 400, ...files.sans },
  { family: 'Arial', weight: 700, ...files.sansBold },
  { family: 'Liberation Sans', weight: 400, ...files.sans },
  { family: 'Liberation Sans', weight: 700, ...files.sansBold },
  { family: 'Sans', weight: 400, ...files.dejavu },
  { family: 'Sans', weight: 700, ...files.dejavuBold },
  { family: 'DejaVu Sans', weight: 400, ...files.dejavu },
  { family: 'DejaVu Sans', weight: 700, ...files.dejavuBold },
];

// The @font-face rules for the fonts as the site serves them under base + "fonts/".
export function fontFaceCss(base: string): string {
  return kBundledFonts
    .map(
      (font) =>
        `@font-face{font-family:"${font.family}";font-weight:${font.weight};font-style:normal;` +
        `src:url("${base}fonts/${font.file}") format("woff2");font-display:block}`,
    )
    .join('\n');
}

// The CSS family list for a design font, with the same fallbacks the desktop has.
export function familyCss(family: string): string {
  switch (family) {
    case 'Lucida Console':
      return '"Lucida Console", "Liberation Mono", "DejaVu Sans Mono", monospace';
    case 'Arial':
      return 'Arial, "Liberation Sans", "DejaVu Sans", sans-serif';
    case 'Sans':
      return 'Sans, "DejaVu Sans", "Liberation Sans", sans-serif';
    default:
      return `"${family}", sans-serif`;
  }
}

// The bundled fonts' ascent, in parts of their height (their hhea tables).
const kAscent: Record<string, number> = {
  'Lucida Console': 1705 / 2048,
  Arial: 1854 / 2048,
  Sans: 1901 / 2048,
};

// How far below the page's baseline the desktop writes a label's text: the desktop
// rounds the font's ascent up to whole pixels, the page to the nearest one.
export function desktopBaselineShift(family: string, px: number): number {
  const ascent = (kAscent[family] ?? 0) * px;
  return Math.ceil(ascent) - Math.round(ascent);
}
