// The translators' files read as a teacher of each country reads the program: the key
// terms are the glossary's wherever they occur, and a word the glossary settled against
// does not come back.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QXmlStreamReader>
#include <vector>

namespace {

struct Entry {
  QString context;
  QString source;
  QString translation;  // the plural forms one after another
};

// Every entry of translations/tobrin_<language>.ts.
std::vector<Entry> Entries(const QString& language) {
  QFile file(QStringLiteral(TOBRIN_TRANSLATIONS_DIR "/tobrin_") + language + QStringLiteral(".ts"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
  std::vector<Entry> entries;
  QString context;
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (xml.name() == QLatin1String("message")) {
      entries.push_back({context, {}, {}});
    } else if (xml.name() == QLatin1String("source")) {
      entries.back().source = xml.readElementText();
    } else if (xml.name() == QLatin1String("translation") && !entries.empty()) {
      entries.back().translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_GT(entries.size(), 100u) << language.toStdString();
  return entries;
}

// A text as a reader takes it in: without accelerator marks, a broken line as a space.
QString AsRead(QString text) {
  return text.remove(QLatin1Char('&')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

struct TermRule {
  const char* language;
  const char* source;  // entries whose English matches this, read as above ((?i): in any case)
  const char* must;    // their translation matches this, in any case (drawings use capitals) ...
  const char* never;   // ... and never this, as written
};

// clang-format off
const TermRule kTermRules[] = {
    // Cancel is the toolkit's own word in its own dialogs, so ours say the same.
    {"de", "(?i)^cancel$", "^Abbrechen$", nullptr},
    {"fr", "(?i)^cancel$", "^Annuler$", nullptr},
    {"es", "(?i)^cancel$", "^Cancelar$", nullptr},
    {"de", ".", nullptr, "Abbruch"},
    {"es", ".", nullptr, "\\bAnular\\b"},
    // Redo brings back a step; "Wiederholen" would say the step runs again.
    {"de", "(?i)^redo$", "^Wiederherstellen$", nullptr},
    {"fr", "(?i)^redo$", "^Rétablir$", nullptr},
    {"es", "(?i)^redo$", "^Rehacer$", nullptr},
    // Reset puts the machine back; "Reiniciar" would read as starting it again.
    {"de", "(?i)^reset$", "^Zurück(setzen|gesetzt)$", nullptr},
    {"fr", "(?i)^reset$", "^Réinitialis(er|é|ation)$", nullptr},
    {"es", "(?i)^reset$", "^(Restablec(er|ido)|restablecimiento)$", "Reinici"},
    // One name for the control unit, on the drawing, the cover and in every text.
    {"de", "(?i)control unit", "Steuerwerk", nullptr},
    {"fr", "(?i)control unit", "unité de commande", "Séquenceur"},
    {"es", "(?i)control unit", "unidad de control", "Unid\\."},
    {"fr", ".", nullptr, "Séquenceur"},
    // The fetch phase is what the textbooks call it.
    {"de", "(?i)fetch routine|fetch phase", "Holphase", "Holroutine"},
    {"fr", "(?i)fetch routine|fetch phase", "phase de recherche", nullptr},
    {"es", "(?i)fetch routine|fetch phase", "fase de búsqueda", nullptr},
    {"de", "(?i)macro step", "Makroschritt", nullptr},
    {"fr", "(?i)macro step", "pas macro", nullptr},
    {"es", "(?i)macro step", "pasos? macro", nullptr},
    {"de", "(?i)micro step", "Mikroschritt", nullptr},
    {"fr", "(?i)micro step", "pas micro", nullptr},
    {"es", "(?i)micro step", "pasos? micro", nullptr},
    // The step commands say what they do, not "One step".
    {"fr", "^One (Macro|Micro) Step$", "^Avancer d'un pas (macro|micro)$", nullptr},
    {"es", "^One (Macro|Micro) Step$", "^Avanzar un paso (macro|micro)$", nullptr},
    {"de", "(?i)micro code", "Mikrocode", nullptr},
    {"fr", "(?i)micro code", "microcode", nullptr},
    {"es", "(?i)micro code", "microcódigo", nullptr},
    // Save and Record stand in one menu: in French, where saving is "Enregistrer",
    // recording is the noun, so that the two commands cannot be taken for each other.
    {"de", "(?i)^save ", "speichern", nullptr},
    {"fr", "(?i)^save ", "^Enregistrer ", nullptr},
    {"es", "(?i)^save ", "^Guardar ", nullptr},
    {"de", "(?i)^record macro$", "aufzeichnen", nullptr},
    {"fr", "(?i)^record macro$", "^Enregistrement ", "^Enregistrer"},
    {"es", "(?i)^record macro$", "^Grabar ", nullptr},
    // A screen reader speaks the grid's column names in the language in use.
    {"de", "(?i)\\b(high|low)\\b", nullptr, "\\b(High|Low)\\b"},
    {"fr", "(?i)\\b(high|low)\\b", nullptr, "\\b(High|Low)\\b"},
    {"es", "(?i)\\b(high|low)\\b", nullptr, "\\b(High|Low)\\b"},
    // The timeline's column lists what a step changed.
    {"de", "^Changed$", "^Änderungen$", nullptr},
    {"fr", "^Changed$", "^Modifications$", nullptr},
    {"es", "^Changed$", "^Cambios$", nullptr},
    // The data the RAM holds is "Données" wherever the window names it.
    {"fr", "(?i)^(ram )?data( \\(ram\\))?$", "^Données", nullptr},
};
// clang-format on

TEST(Glossary, KeyTermsAreTheGlossarysInEveryEntry) {
  for (const char* language : {"de", "fr", "es"}) {
    int applied = 0;
    const std::vector<Entry> entries = Entries(QString::fromLatin1(language));
    for (const TermRule& rule : kTermRules) {
      if (QLatin1String(rule.language) != QLatin1String(language)) continue;
      const QRegularExpression source(QString::fromUtf8(rule.source));
      int matched = 0;
      for (const Entry& entry : entries) {
        if (!source.match(AsRead(entry.source)).hasMatch()) continue;
        ++matched;
        const QString read = AsRead(entry.translation);
        const auto where = [&] {
          return std::string(language) + " [" + entry.context.toStdString() + "] \"" +
                 entry.source.toStdString() + "\" -> \"" + entry.translation.toStdString() + "\"";
        };
        if (rule.must) {
          EXPECT_TRUE(QRegularExpression(QString::fromUtf8(rule.must), QRegularExpression::CaseInsensitiveOption)
                          .match(read)
                          .hasMatch())
              << where() << " lacks /" << rule.must << "/";
        }
        if (rule.never) {
          EXPECT_FALSE(QRegularExpression(QString::fromUtf8(rule.never)).match(read).hasMatch())
              << where() << " has /" << rule.never << "/";
        }
      }
      // A rule that meets no entry has lost its terms (a changed source): it checks nothing.
      EXPECT_GT(matched, 0) << language << ": no entry matches /" << rule.source << "/";
      ++applied;
    }
    EXPECT_GT(applied, 10) << language;
  }
}

}  // namespace
