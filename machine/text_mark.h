#pragma once

// Marks an English text for the translators; the program uses the text as it is. The
// translation tools are run with `-tr-function-alias QT_TRANSLATE_NOOP+=TOBRIN_TEXT`, so
// the first argument is the context the text is translated in.
#define TOBRIN_TEXT(context, text) text
