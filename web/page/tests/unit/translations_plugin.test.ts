// The page's language tables as the build makes them from the translators' files.
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { describe, expect, it } from 'vitest';
import { kPageContexts, languageTable } from '../../tools/translations-plugin';

const root = resolve(fileURLToPath(new URL('.', import.meta.url)), '../../../..');
const tsTable = resolve(root, 'web/ts_table.py');

describe('the page\'s language tables', () => {
  it('hold the window\'s contexts and leave the core\'s to its module', () => {
    const table = JSON.parse(languageTable(tsTable, resolve(root, 'translations/tobrin_de.ts'))) as Record<string, unknown>;
    expect(Object.keys(table).every((context) => kPageContexts.includes(context))).toBe(true);
    expect(Object.keys(table)).toEqual(expect.arrayContaining(['Layout', 'Menu', 'Tfrm_gmain']));
    expect(table).not.toHaveProperty('Message');
    expect(table).not.toHaveProperty('Runner');
  });

  it('take what the release tool takes: unfinished entries with a text, not vanished or empty ones', () => {
    const folder = mkdtempSync(join(tmpdir(), 'tobrin-ts-'));
    try {
      const file = join(folder, 'tobrin_xx.ts');
      writeFileSync(file, `<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS><TS version="2.1" language="xx">
<context><name>Menu</name>
  <message><source>&amp;File</source><translation>&amp;Datei</translation></message>
  <message><source>Draft</source><translation type="unfinished">Entwurf</translation></message>
  <message><source>Empty</source><translation type="unfinished"></translation></message>
  <message><source>Gone</source><translation type="vanished">Weg</translation></message>
</context>
<context><name>Message</name>
  <message><source>Core</source><translation>Kern</translation></message>
</context>
</TS>`);
      expect(JSON.parse(languageTable(tsTable, file))).toEqual({ Menu: { '&File': '&Datei', Draft: 'Entwurf' } });
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  });
});
