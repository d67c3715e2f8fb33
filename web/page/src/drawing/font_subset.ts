// The bundled fonts cut down to the characters the page can show, as WOFF2: the full
// DejaVu and Liberation files are most of what a first visit would download. Kept: every
// character of the four languages' texts, the drawings and the window's data, and the
// blocks a pupil's own names and comments are written in (Latin-1, Latin Extended-A,
// punctuation, arrows); a character outside them falls back to the browser's own fonts,
// as the family lists say. The fonts' name tables (copyright, licence) are kept whole.
// Needs pyftsubset with WOFF2 (Debian's python3-fonttools and python3-brotli).
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

/** Blocks kept whatever the sources hold: what a pupil types in the three languages and beyond. */
export const kKeptUnicodes = ['U+0020-007E', 'U+00A0-017F', 'U+2000-206F', 'U+20AC', 'U+2190-21FF', 'U+2212', 'U+FFFD'];

function xmlText(text: string): string {
  return text
    .replace(/&#x([0-9a-f]+);/gi, (_, hex: string) => String.fromCodePoint(parseInt(hex, 16)))
    .replace(/&#(\d+);/g, (_, dec: string) => String.fromCodePoint(Number(dec)))
    .replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&apos;/g, "'")
    .replace(/&amp;/g, '&');
}

/** Every character the page's own texts and drawings hold, sorted, each once. */
export function pageCharacters(repositoryRoot: string): string {
  const chars = new Set<string>();
  const add = (text: string) => { for (const c of text) chars.add(c); };
  const translations = path.join(repositoryRoot, 'translations');
  for (const file of readdirSync(translations).filter((f) => f.endsWith('.ts'))) {
    for (const m of readFileSync(path.join(translations, file), 'utf8').matchAll(/<(source|translation)[^>]*>([^<]*)</g)) add(xmlText(m[2]));
  }
  const art = path.join(repositoryRoot, 'ui', 'drawing', 'art');
  for (const file of readdirSync(art).filter((f) => f.endsWith('.svg'))) add(xmlText(readFileSync(path.join(art, file), 'utf8')));
  const generated = path.join(repositoryRoot, 'web', 'page', 'src', 'generated');
  for (const file of readdirSync(generated).filter((f) => f.endsWith('.json'))) add(JSON.stringify(JSON.parse(readFileSync(path.join(generated, file), 'utf8'))));
  return [...chars].filter((c) => c.codePointAt(0)! >= 0x20).sort().join('');
}

/** The font at source, cut to the characters and the kept blocks, as WOFF2 bytes. */
export function subsetFont(source: string, characters: string): Buffer {
  const dir = mkdtempSync(path.join(tmpdir(), 'tobrin-font-'));
  try {
    const text = path.join(dir, 'characters.txt');
    const out = path.join(dir, 'font.woff2');
    writeFileSync(text, characters);
    try {
      execFileSync('pyftsubset', [
        source, `--output-file=${out}`, '--flavor=woff2', `--text-file=${text}`,
        `--unicodes=${kKeptUnicodes.join(',')}`, '--layout-features=*', '--name-IDs=*',
        '--name-languages=*', '--name-legacy', '--notdef-outline', '--notdef-glyph',
      ], { stdio: ['ignore', 'ignore', 'pipe'] });
    } catch (error) {
      const detail = (error as { stderr?: Buffer }).stderr?.toString() ?? String(error);
      throw new Error(`pyftsubset could not cut ${source} (install python3-fonttools and python3-brotli): ${detail}`);
    }
    return readFileSync(out);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}
