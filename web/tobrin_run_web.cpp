// tobrin-run compiled to WebAssembly and started by Node: the same runner as the native
// one, with the file system of the machine it runs on (NODERAWFS) and the environment
// of the Node process (web/node_environment.js), so that LANG chooses the language.
#include <exception>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "app/runner.h"
#include "translations/translator.h"

int main(int argc, char** argv) {
  tobrin::UseLanguage(tobrin::DesktopLanguage());

  // argv[0] is the path of tobrin-run.js, beside which the standard sets lie;
  // /proc/self/exe would name Node itself.
  std::string executable_dir;
  if (argc > 0) {
    const std::string path = argv[0];
    const std::size_t slash = path.rfind('/');
    if (slash != std::string::npos) executable_dir = slash == 0 ? "/" : path.substr(0, slash);
  }

  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  try {
    return tobrin::RunTobrin(args, std::cout, std::cerr, executable_dir);
  } catch (const std::bad_alloc&) {
    // The module's memory may grow only up to a fixed limit (the link's MAXIMUM_MEMORY).
    tobrin::PrintError(tobrin::Fill(tobrin::Tr("Runner", "Out of memory: the runner may use at most %1 MB here."),
                                    {std::to_string(TOBRIN_WEB_MAXIMUM_MEMORY_MB)}),
                       std::cerr);
    return tobrin::kExitUsage;
  } catch (const std::exception& e) {
    tobrin::PrintError(e.what(), std::cerr);
    return tobrin::kExitUsage;
  }
}
