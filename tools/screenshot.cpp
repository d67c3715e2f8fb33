// Renders the main window the way a person sees it after start, for the README's
// picture and for checking the layout: splash gone, control unit shown, a program
// loaded and one macro step done.
#include <QDir>
#include <QPixmap>
#include <QTimer>
#include <iostream>

#include "files/program_files.h"
#include "ui/error_report.h"
#include "ui/fonts.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: tobrin-screenshot OUT.png [PROGRAM.ram] [MACRO_STEPS]\n";
    return 2;
  }
  tobrin::TobrinApplication app(argc, argv);
  tobrin::InstallFontSubstitutes();
  tobrin::Tfrm_gmain window(TOBRIN_DATA_SOURCE_DIR);
  window.show();
  window.pn_splashClick();
  window.BitBtn2Click();
  if (argc > 2) {
    tobrin::TakeRam(window.state, tobrin::ReadRAMFile(argv[2]));
    const int steps = argc > 3 ? std::atoi(argv[3]) : 0;
    for (int i = 0; i < steps; ++i) window.pb_macro_stepClick();
    window.visualize();
  }
  QTimer::singleShot(300, [&] {
    window.grab().save(argv[1]);
    app.quit();
  });
  return app.exec();
}
