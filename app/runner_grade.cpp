#include "app/runner_grade.h"

#include <algorithm>
#include <ostream>

#include "app/grade_reports.h"
#include "app/runner.h"
#include "app/runner_report.h"
#include "exercises/exercise_reader.h"
#include "exercises/grading.h"
#include "exercises/submissions.h"
#include "files/file_error.h"
#include "files/text_file.h"
#include "translations/translator.h"

namespace tobrin {

int RunGrade(const GradeOptions& options, std::ostream& out, std::ostream& err,
             const std::string& executable_dir) {
  PreparedExercise prepared;
  try {
    prepared = PrepareExercise(ReadExercise(options.exercise), executable_dir);
  } catch (const FileError& e) {
    PrintError(TranslatedText(e.message()), err);
    return kExitUsage;
  }
  const Exercise& exercise = prepared.exercise;
  const std::vector<SubmissionResult> results =
      GradeSubmissions(prepared, FindSubmissions(exercise, options.submissions), options.jobs);
  PrintGradeTable(exercise, results, out);

  // Each report is written whole or not at all; one that fails does not keep the
  // others from being written.
  bool written = true;
  const auto write = [&](const std::string& path, auto make) {
    if (path.empty()) return;
    try {
      WriteFileAtomically(path, make(exercise, results));
    } catch (const FileError& e) {
      PrintError(TranslatedText(e.message()), err);
      written = false;
    }
  };
  write(options.csv, GradeCsv);
  write(options.json, GradeJson);
  write(options.junit, GradeJunit);
  if (!written) return kExitUsage;

  const bool all_passed = std::all_of(results.begin(), results.end(),
                                      [](const SubmissionResult& r) { return r.passed(); });
  return all_passed ? kExitGradePassed : kExitGradeFailed;
}

}  // namespace tobrin
