// The page's texts by the desktop's keys (the translators' context and English source),
// so that the language a pupil chooses reaches them as it reaches the window's. Until the
// page carries the translations, a text is its English source.
export function pageText(context: string, source: string, ...args: string[]): string {
  void context;
  return fill(source, ...args);
}

// Puts the arguments in place of %1..%9 in one pass; a placeholder inside an argument
// stays as it is.
export function fill(text: string, ...args: readonly (string | number)[]): string {
  return text.replace(/%([1-9])/g, (whole, n: string) => {
    const arg = args[Number(n) - 1];
    return arg === undefined ? whole : String(arg);
  });
}

// A caption with a '&' before its access key, shown without it; "&&" stays one '&'.
export function withoutAccessKey(caption: string): string {
  return caption.replace(/&(&?)/g, '$1');
}

// A menu entry's words without the mark of its access key: "&Timeline…" is "Timeline…".
export const withoutMnemonic = withoutAccessKey;
