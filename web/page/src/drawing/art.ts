// The window's drawings, read at build time from the one place the desktop bakes them
// from (ui/drawing/art/). Each is placed inline; its ids are made its own, since the
// drawings use the same ids ("g") for different things.
const sources = import.meta.glob('../../../../ui/drawing/art/*.svg', {
  query: '?raw',
  import: 'default',
  eager: true,
}) as Record<string, string>;

const byFile = new Map<string, string>(
  Object.entries(sources).map(([path, text]) => [path.slice(path.lastIndexOf('/') + 1), text]),
);

export function artFiles(): string[] {
  return [...byFile.keys()].sort();
}

// The drawing's SVG text with its ids prefixed, ready for innerHTML; throws for a file
// the art folder does not hold.
export function inlineArt(file: string, prefix: string): string {
  const text = byFile.get(file);
  if (text === undefined) throw new Error(`no drawing ${file} in ui/drawing/art`);
  return prefixIds(text.replace(/<\?xml[^?]*\?>\s*/, ''), prefix);
}

export function prefixIds(svg: string, prefix: string): string {
  return svg
    .replace(/\bid="([^"]+)"/g, `id="${prefix}-$1"`)
    .replace(/url\(#([^)]+)\)/g, `url(#${prefix}-$1)`)
    .replace(/href="#([^"]+)"/g, `href="#${prefix}-$1"`);
}
