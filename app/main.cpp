#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTimer>

#include "translations/translator.h"
#include "ui/dialogs/error_report.h"
#include "ui/drawing/fonts.h"
#include "ui/shell/main_window.h"
#include "ui/shell/recovery_copy.h"
#include "ui/drawing/svg_picture.h"
#include "ui/settings/settings.h"

int main(int argc, char** argv) {
  tobrin::TobrinApplication app(argc, argv);
  QApplication::setApplicationName("Tobrin");
  QApplication::setWindowIcon(tobrin::SvgGlyph(":/art/app_icon.svg"));
  tobrin::InstallFontSubstitutes();
  // Only the program's own settings are kept: the file dialogs remember nothing.
  tobrin::KeepToolkitSettingsAway();
  // What the user chose, read once: the language chosen in View -> Language (else the
  // desktop's) now, the rest by the window, which keeps them up to date from then on.
  tobrin::Settings settings;
  const std::string language = settings.Language();
  tobrin::UseLanguage(language.empty() ? tobrin::DesktopLanguage() : language);

  tobrin::Tfrm_gmain frm_gmain(QDir::toNativeSeparators(QApplication::applicationDirPath()).toStdString(),
                               settings);
  frm_gmain.show();
  // A copy of the work that survives a crash, in the desktop's state folder; a copy an
  // earlier run left there is offered first.
  frm_gmain.KeepRecoveryCopies(tobrin::RecoveryCopy::DefaultFolder());
  // `tobrin FILE`: a program or micro code set to open once the window is up (the
  // toolkit has taken its own options out of the arguments already).
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() > 1) {
    const std::string path = QFile::encodeName(arguments.at(1)).toStdString();
    QTimer::singleShot(0, &frm_gmain, [&frm_gmain, path] { frm_gmain.OpenFile(path); });
  }
  return app.exec();
}
