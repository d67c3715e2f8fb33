#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "app/runner_options.h"
#include "app/runner_report.h"
#include "app/runner_run.h"

namespace tobrin {

// Exit codes of tobrin-run; --help lists them for the user.
inline constexpr int kExitHalted = 0;
inline constexpr int kExitExpectationFailed = 1;
inline constexpr int kExitUsage = 2;  // also every file error
inline constexpr int kExitStepLimit = 3;
inline constexpr int kExitMicroCodeError = 4;
inline constexpr int kExitBreakpoint = 5;
// tobrin-run grade: every submission passed every case, or not.
inline constexpr int kExitGradePassed = 0;
inline constexpr int kExitGradeFailed = 1;

// The directory of the running executable, from /proc/self/exe, else from argv0;
// empty when neither tells.
std::string ExecutableDir(const char* argv0);

// The whole of tobrin-run: args without the program's own name. The standard sets are
// looked for as FindDataFile does, with executable_dir as the executable's directory.
int RunTobrin(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
              const std::string& executable_dir);
// The same, with the directory of the running executable.
int RunTobrin(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tobrin
