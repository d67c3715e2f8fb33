// Renders the main window's drawn area the way a person sees it after start, for the
// README's picture and for checking the layout: splash gone, control unit shown, a
// program loaded and one macro step done; optionally at a zoom (in per cent). With
// --high-contrast first, in the high-contrast look; without, in the design's look
// whatever the user's settings say; with --language=CODE in that language.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QDir>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <iostream>
#include <string>
#include <string_view>

#include "files/program_files.h"
#include "translations/translator.h"
#include "ui/dialogs/error_report.h"
#include "ui/drawing/fonts.h"
#include "ui/settings/settings.h"
#include "ui/shell/main_window.h"

int main(int argc, char** argv) {
  tobrin::TobrinApplication app(argc, argv);
  // The application keeps its own view of the arguments; the rest reads these, the
  // options first.
  int args = argc;
  char** arg = argv;
  bool high_contrast = false;
  std::string language = "en";
  while (args > 1 && std::string_view(arg[1]).starts_with("--")) {
    const std::string_view option = arg[1];
    if (option == "--high-contrast") {
      high_contrast = true;
    } else if (option.starts_with("--language=")) {
      language = option.substr(std::string_view("--language=").size());
    } else {
      break;
    }
    --args;
    ++arg;
  }
  if (args < 2) {
    std::cerr << "usage: tobrin-screenshot [--high-contrast] [--language=CODE] OUT.png [PROGRAM.ram] "
                 "[MACRO_STEPS] [ZOOM_PERCENT]\n";
    return 2;
  }
  // The language asked for, English without, whatever the desktop's is.
  tobrin::UseLanguage(language);
  tobrin::InstallFontSubstitutes();
  tobrin::Settings settings;
  tobrin::Tfrm_gmain window(TOBRIN_DATA_SOURCE_DIR, settings);
  window.ShowHighContrast(high_contrast);
  // The drawn area lies on the screen where the layout places the window, with the
  // menu bar above it; the pointer of the virtual screen, resting at its middle, then
  // rests on the same control as always, which the picture shows hovered.
  window.move(window.x(), window.y() - window.findChild<QWidget*>("menu_bar")->sizeHint().height());
  // The zoom asked for, else the design's size, whatever the user's settings keep.
  window.SetZoom(args > 4 ? std::atof(arg[4]) / 100.0 : 1.0);
  window.show();
  window.HideSplash();
  // The control unit shown, as its command shows it.
  window.findChild<QAction*>("act_show_control_unit")->trigger();
  if (args > 2) {
    const tobrin::RamImage image = tobrin::ReadRAMFile(arg[2]);
    window.Change([&image](tobrin::MachineState& state) { tobrin::TakeRam(state, image); });
    // The program stands for one opened from its file: nothing to save when the picture
    // is taken and the window closes.
    window.RestartHistory();
    const int steps = args > 3 ? std::atoi(arg[3]) : 0;
    // The steps as a user makes them: each click is one command, shown once.
    auto* step = window.findChild<QAbstractButton*>("pb_macro_step");
    for (int i = 0; i < steps; ++i) step->click();
  }
  // The picture is taken once the window is up under the pointer and the control there
  // shows it (a busy machine may take a while to map the window and tell the control),
  // or after five seconds at the latest.
  QElapsedTimer waited;
  waited.start();
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* hovered = QApplication::widgetAt(QCursor::pos());
    const bool settled = waited.elapsed() >= 300 && hovered != nullptr && hovered->underMouse();
    if (!settled && waited.elapsed() < 5000) return;
    poll.stop();
    // The drawn area holds every control of the layout; whatever the window gains
    // around it stays out of the picture.
    window.findChild<QWidget*>("drawn_area")->grab().save(arg[1]);
    app.quit();
  });
  poll.start(50);
  return app.exec();
}
