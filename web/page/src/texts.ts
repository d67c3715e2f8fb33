// The page's texts in the language chosen: the window's English sources looked up in
// the translators' table of that language (made at build from translations/*.ts), as
// the desktop's translate(context, source) does. A text without a translation stays
// English, as there.
export type TextTable = Readonly<Record<string, Readonly<Record<string, string>>>>;

export const kLanguageCodes = ['en', 'de', 'fr', 'es'] as const;
export type LanguageCode = (typeof kLanguageCodes)[number];

let table: TextTable = {};
let language: LanguageCode = 'en';
const listeners = new Set<(code: LanguageCode) => void>();

// With arguments, %1 to %9 are filled in after the lookup.
export function pageText(context: string, source: string, ...args: readonly (string | number)[]): string {
  const text = table[context]?.[source] || source;
  return args.length > 0 ? filled(text, ...args) : text;
}

// %1 to %9 replaced in one pass, so a %1 inside an argument stays as it is.
export function filled(text: string, ...args: readonly (string | number)[]): string {
  return text.replace(/%([1-9])/g, (whole, n: string) => {
    const arg = args[Number(n) - 1];
    return arg === undefined ? whole : String(arg);
  });
}

// A menu text without its mnemonic mark ("&&" is an ampersand).
export function withoutMnemonic(text: string): string {
  return text.replace(/&(&?)/g, '$1');
}
export const withoutAccessKey = withoutMnemonic;
export const fill = filled;

export function currentLanguage(): LanguageCode {
  return language;
}

export function isLanguageCode(code: string): code is LanguageCode {
  return (kLanguageCodes as readonly string[]).includes(code);
}

// Makes `code` the page's language with its table; every listener then writes its texts
// anew.
export function useLanguage(code: LanguageCode, translations: TextTable): void {
  language = code;
  table = code === 'en' ? {} : translations;
  for (const listener of [...listeners]) listener(code);
}

export function onLanguageChange(listener: (code: LanguageCode) => void): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

// The language to start in: ?lang=xx first, then the pupil's last choice, then the
// browser's languages in their order (de-AT is German), else English.
export function chooseLanguage(sources: {
  query: string;
  remembered: string | null;
  browser: readonly string[];
}): LanguageCode {
  const asked = new URLSearchParams(sources.query).get('lang')?.toLowerCase().slice(0, 2) ?? '';
  if (isLanguageCode(asked)) return asked;
  if (sources.remembered && isLanguageCode(sources.remembered)) return sources.remembered;
  for (const tag of sources.browser) {
    const code = tag.toLowerCase().split('-')[0];
    if (isLanguageCode(code)) return code;
  }
  return 'en';
}

// The table of a language, as the build put it beside the page.
export async function loadLanguageTable(code: LanguageCode, base = './'): Promise<TextTable> {
  if (code === 'en') return {};
  const response = await fetch(`${base}lang/${code}.json`);
  if (!response.ok) throw new Error(`lang/${code}.json: ${response.status}`);
  return (await response.json()) as TextTable;
}

// The few words the desktop's dialogs take from the toolkit's own translations, which
// translations/*.ts do not hold: its standard buttons.
const kToolkitWords: Readonly<Record<string, Readonly<Record<string, string>>>> = {
  OK: { de: 'OK', fr: 'OK', es: 'Aceptar' },
  Close: { de: 'Schließen', fr: 'Fermer', es: 'Cerrar' },
};

export function toolkitText(english: 'OK' | 'Close'): string {
  return kToolkitWords[english][language] ?? english;
}
