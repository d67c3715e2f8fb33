#include <QDir>

#include "ui/error_report.h"
#include "ui/file_dialogs.h"
#include "ui/fonts.h"
#include "ui/main_window.h"
#include "ui/svg_picture.h"

int main(int argc, char** argv) {
  tobrin::TobrinApplication app(argc, argv);
  QApplication::setApplicationName("Tobrin");
  QApplication::setWindowIcon(tobrin::SvgGlyph(":/art/app_icon.svg"));
  tobrin::InstallFontSubstitutes();
  tobrin::KeepToolkitSettingsAway();

  tobrin::Tfrm_gmain frm_gmain(QDir::toNativeSeparators(QApplication::applicationDirPath()).toStdString());
  frm_gmain.show();
  return app.exec();
}
