#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/runner.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  try {
    return tobrin::RunTobrin(args, std::cout, std::cerr,
                             tobrin::ExecutableDir(argc > 0 ? argv[0] : nullptr));
  } catch (const std::exception& e) {
    tobrin::PrintError(e.what(), std::cerr);
    return tobrin::kExitUsage;
  }
}
