#pragma once

#include <iosfwd>
#include <string>

#include "app/runner_options.h"

namespace tobrin {

// "tobrin-run grade": reads and checks the exercise, finds the submissions, grades them
// on all cores, prints the table and writes the reports asked for. Returns the exit
// code: 0 when every submission passed every case, 1 when one failed a case, 2 for a
// mistake in the exercise or a file it names, or a report that could not be written.
int RunGrade(const GradeOptions& options, std::ostream& out, std::ostream& err,
             const std::string& executable_dir);

}  // namespace tobrin
