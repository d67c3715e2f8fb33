// The translators' files (translations/tobrin_*.ts) turned into one table per language
// for the page, at build: lang/de.json and so on, each loaded only when its language is
// chosen. web/ts_table.py reads them as it does for the core, so the page takes exactly
// what the desktop's release tool takes.
import { execFileSync } from 'node:child_process';
import { readdirSync } from 'node:fs';
import { join } from 'node:path';
import type { Plugin } from 'vite';

// The contexts of the window's own texts; the core's messages (Message, Runner, ...) are
// translated inside the core's module.
export const kPageContexts = [
  'Art', 'CheckWords', 'ErrorReport', 'FileDialogs', 'Layout', 'Menu', 'Narration', 'Page', 'RamViewPane',
  'Tfrm_gmain', 'Tfrm_options', 'Tfrm_ramline', 'TimelineModel', 'TimelineWindow', 'ViewSettings',
];

export function languageTable(tsTable: string, tsFile: string): string {
  return execFileSync('python3', [tsTable, '--json', kPageContexts.join(','), tsFile], {
    encoding: 'utf-8',
    maxBuffer: 16 * 1024 * 1024,
  });
}

export function pageTranslations(options: { translations: string; tsTable: string }): Plugin {
  return {
    name: 'tobrin-translations',
    apply: 'build',
    generateBundle() {
      for (const file of readdirSync(options.translations).sort()) {
        const found = /^tobrin_([a-z]{2})\.ts$/.exec(file);
        if (!found) continue;
        this.emitFile({
          type: 'asset',
          fileName: `lang/${found[1]}.json`,
          source: languageTable(options.tsTable, join(options.translations, file)),
        });
      }
    },
  };
}
