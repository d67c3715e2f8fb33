#include <QCoreApplication>
#include <clocale>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/runner.h"
#include "translations/translator.h"

int main(int argc, char** argv) {
  // The application object carries the translation of the runner's texts into the
  // desktop's language. It also sets the C library to the desktop's conventions; numbers
  // are read and written the same everywhere, so those are put back.
  QCoreApplication application(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  tobrin::UseLanguage(tobrin::DesktopLanguage());

  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  try {
    return tobrin::RunTobrin(args, std::cout, std::cerr,
                             tobrin::ExecutableDir(argc > 0 ? argv[0] : nullptr));
  } catch (const std::exception& e) {
    tobrin::PrintError(e.what(), std::cerr);
    return tobrin::kExitUsage;
  }
}
