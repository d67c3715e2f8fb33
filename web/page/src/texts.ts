// The page's texts by the desktop's keys (the translators' context and English source),
// so that the language a pupil chooses reaches them as it reaches the window's. Until the
// page carries the translations, a text is its English source.
export function pageText(context: string, source: string, ...args: string[]): string {
  void context;
  return source.replace(/%(\d)/g, (whole, digit: string) => args[Number(digit) - 1] ?? whole);
}

// A caption with a '&' before its access key, shown without it; "&&" stays one '&'.
export function withoutAccessKey(caption: string): string {
  return caption.replace(/&(&?)/g, '$1');
}
