// The page's own words, asked for by the desktop's context and English source (as the
// translators' files key them), so that the page can speak the desktop's languages. For
// now every text is its English source.
export function pageText(_context: string, source: string): string {
  return source;
}

// Puts the arguments in place of %1..%9 in one pass; a placeholder inside an argument
// stays as it is.
export function fill(text: string, ...args: readonly (string | number)[]): string {
  return text.replace(/%([1-9])/g, (whole, n: string) => {
    const arg = args[Number(n) - 1];
    return arg === undefined ? whole : String(arg);
  });
}

// A menu entry's words without the mark of its access key: "&Timeline…" is "Timeline…".
export function withoutMnemonic(text: string): string {
  return text.replace(/&(&?)/g, (_whole, doubled: string) => (doubled ? '&' : ''));
}
