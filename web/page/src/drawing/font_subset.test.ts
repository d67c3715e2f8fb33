import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { afterAll, describe, expect, it } from 'vitest';
import { kBundledFonts } from './fonts';
import { kKeptUnicodes, pageCharacters, subsetFont } from './font_subset';

const repositoryRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../../..');
const work = mkdtempSync(path.join(tmpdir(), 'tobrin-font-test-'));
afterAll(() => rmSync(work, { recursive: true, force: true }));

// The code points a font file maps, and its flavour, read by fontTools itself.
function fontFacts(file: string): { flavor: string | null; codes: Set<number>; copyright: string } {
  const script = [
    'import sys, json',
    'from fontTools.ttLib import TTFont',
    'f = TTFont(sys.argv[1])',
    'print(json.dumps({"flavor": f.flavor, "codes": sorted(f.getBestCmap()), "copyright": str(f["name"].getDebugName(0))}))',
  ].join('\n');
  const facts = JSON.parse(execFileSync('/usr/bin/python3', ['-c', script, file]).toString());
  return { flavor: facts.flavor, codes: new Set(facts.codes), copyright: facts.copyright };
}

describe('the bundled fonts cut to the page', () => {
  const characters = pageCharacters(repositoryRoot);

  it('takes the characters of every language and the drawings', () => {
    // One from each: German, French, Spanish, the change texts, the digits.
    for (const c of ['ß', 'Ä', 'é', 'ç', 'ñ', '¿', '→', '0', '9']) expect(characters, c).toContain(c);
    expect(characters).not.toMatch(/[\u0000-\u001f]/);
  });

  const sources = [...new Map(kBundledFonts.map((font) => [font.file, font.source])).entries()];
  it.each(sources)('%s keeps every character the page shows that the full font has', (file, source) => {
    const out = path.join(work, file);
    writeFileSync(out, subsetFont(source, characters));
    const full = fontFacts(source);
    const cut = fontFacts(out);
    expect(cut.flavor).toBe('woff2');
    const missing = [...characters].filter((c) => full.codes.has(c.codePointAt(0)!) && !cut.codes.has(c.codePointAt(0)!));
    expect(missing).toEqual([]);
    // Cut, not copied: nothing beyond the page's characters and the kept blocks.
    const kept = (code: number) => characters.includes(String.fromCodePoint(code)) || kKeptUnicodes.some((range) => {
      const [from, to] = range.replace(/U\+/g, '').split('-').map((hex) => parseInt(hex, 16));
      return code >= from && code <= (to ?? from);
    });
    expect([...cut.codes].filter((code) => !kept(code)).map((code) => code.toString(16))).toEqual([]);
    expect(cut.codes.size).toBeLessThan(full.codes.size);
    expect(cut.copyright).toBe(full.copyright);
  }, 60_000);
});
