// The window's texts as the page makes them, against what the desktop window itself
// gives its controls (layout.json is read back from the built window).
import { resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { describe, expect, it } from 'vitest';
import type { Layout } from './drawing/layout';
import layoutData from './generated/layout.json';
import { kShell } from './shell_data';
import type { TextTable } from './texts';
import { languageTable } from '../tools/translations-plugin';
import { controlTexts, spoken } from './window_texts';

const layout = layoutData as unknown as Layout;
const root = resolve(fileURLToPath(new URL('.', import.meta.url)), '../../..');
const tableOf = (code: string): TextTable =>
  JSON.parse(languageTable(resolve(root, 'web/ts_table.py'), resolve(root, `translations/tobrin_${code}.ts`))) as TextTable;
const translator = (table: TextTable) => (context: string, source: string) => table[context]?.[source] || source;

describe('the window\'s texts', () => {
  it('in English are exactly what the desktop window gives each control', () => {
    const texts = controlTexts(layout, kShell, (_context, source) => source);
    for (const row of layout.rows) {
      const made = texts.get(row.name)!;
      expect({ name: row.name, accessibleName: made.accessibleName, description: made.accessibleDescription, toolTip: made.toolTip })
        .toEqual({ name: row.name, accessibleName: row.accessibleName, description: row.accessibleDescription, toolTip: row.toolTip });
      if (row.kind !== 'edit') expect(made.caption, row.name).toBe(row.caption);
    }
  });

  it.each(['de', 'fr', 'es'])('in %s come from the translators\' file', (code) => {
    const table = tableOf(code);
    const texts = controlTexts(layout, kShell, translator(table));
    const step = layout.rows.find((row) => row.name === 'pb_macro_step')!;
    const keys = kShell.menus.flatMap((menu) => menu.items).find((item) => item.button === 'pb_macro_step')!.keysText;
    expect(texts.get('pb_macro_step')!.toolTip).toBe(`${table.Layout[step.hint]} (${keys})`);
    const name = kShell.spoken.BitBtn2.accessibleName!;
    expect(texts.get('BitBtn2')!.accessibleName).toBe(table.Layout[name]);
    expect(texts.get('BitBtn2')!.accessibleName).not.toBe(name);
    // Every control that has an accessible name has one in the language, with its
    // arrows spoken.
    for (const [control, made] of texts) {
      if (kShell.spoken[control]?.accessibleName) {
        expect(made.accessibleName, control).not.toBe('');
        expect(made.accessibleName, control).not.toContain('->');
      }
    }
  });

  it('speaks an arrow in the language and tidies the spaces', () => {
    const german = translator({ Layout: { to: 'nach' } });
    expect(spoken(' ACC->DB  now ', german)).toBe('ACC nach DB now');
  });
});
