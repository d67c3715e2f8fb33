#include "translations/translator.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>
#include <memory>

// The compiled translations live in this static library, so they are registered by hand.
static void InitTranslationResources() { Q_INIT_RESOURCE(translations); }

namespace tobrin {
namespace {

struct Installed {
  std::string code = "en";
  std::unique_ptr<QTranslator> own;
  std::unique_ptr<QTranslator> toolkit;
};

Installed& Current() {
  static Installed installed;
  return installed;
}

std::unique_ptr<QTranslator> Load(const QString& name, const QString& folder) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(name, folder)) return nullptr;
  QCoreApplication::installTranslator(translator.get());
  return translator;
}

}  // namespace

std::string DesktopLanguage() {
  // The first of the user's languages that Tobrin speaks; "de-AT" is German.
  for (const QString& name : QLocale::system().uiLanguages()) {
    const std::string code = name.section(QLatin1Char('-'), 0, 0).toLower().toStdString();
    if (KnownLanguage(code) == code) return code;
  }
  return "en";
}

void UseLanguage(std::string_view code) {
  InitTranslationResources();
  Installed& installed = Current();
  const std::string chosen = KnownLanguage(code);
  if (chosen == installed.code) return;
  // Removing a translator tells the windows too; the new ones tell them again.
  installed.own.reset();
  installed.toolkit.reset();
  installed.code = chosen;
  if (chosen == "en") return;
  const QString language = QString::fromStdString(chosen);
  installed.own = Load(QStringLiteral("tobrin_") + language, QStringLiteral(":/translations"));
  installed.toolkit = Load(QStringLiteral("qtbase_") + language,
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

std::string CurrentLanguage() { return Current().code; }

std::string Tr(const char* context, const char* english) {
  return QCoreApplication::translate(context, english).toStdString();
}

}  // namespace tobrin
