// The page's own words, named as the desktop names them: the context and the English
// source of its translators' files. Until the page switches languages it shows the
// source itself.
export function pageText(context: string, source: string): string {
  void context;
  return source;
}

// A caption with a '&' before its access key, shown without it; "&&" stays one '&'.
export function withoutAccessKey(caption: string): string {
  return caption.replace(/&(&?)/g, '$1');
}
