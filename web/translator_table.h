#pragma once

namespace tobrin::web {

// One translated text; the rows of a table are sorted by context, then source.
struct TranslatedText {
  const char* context;
  const char* source;
  const char* text;
};
struct TranslationTable {
  const char* language;
  const TranslatedText* rows;
  int count;
};

// Made at build time from translations/tobrin_<language>.ts by web/ts_table.py.
extern const TranslationTable kTranslationTables[];
extern const int kTranslationTableCount;

}  // namespace tobrin::web
