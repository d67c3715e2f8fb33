#include "app/runner_grade.h"

#include <algorithm>
#include <optional>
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

  // Every report file is opened before the grading, so that one that cannot be
  // written is found before the class is graded. A report to standard output takes
  // the table's place there, and the table goes to standard error.
  struct Report {
    const std::string& path;
    std::string (*make)(const Exercise&, const std::vector<SubmissionResult>&);
    std::optional<AtomicFileStream> file;
  };
  Report reports[] = {{options.csv, GradeCsv, {}}, {options.json, GradeJson, {}},
                      {options.junit, GradeJunit, {}}};
  bool table_aside = false;
  for (Report& report : reports) {
    if (report.path.empty()) continue;
    if (NamesStandardOutput(report.path)) {
      table_aside = true;
      continue;
    }
    try {
      report.file.emplace(report.path);
    } catch (const FileError& e) {
      PrintError(TranslatedText(e.message()), err);
      return kExitUsage;
    }
  }

  const std::vector<SubmissionResult> results =
      GradeSubmissions(prepared, FindSubmissions(exercise, options.submissions), options.jobs);
  PrintGradeTable(exercise, results, table_aside ? err : out);

  // Each report is written whole or not at all; one that fails does not keep the
  // others from being written.
  bool written = true;
  for (Report& report : reports) {
    if (report.path.empty()) continue;
    if (!report.file) {
      out << report.make(exercise, results) << std::flush;
      continue;
    }
    try {
      *report.file << report.make(exercise, results);
      report.file->Commit();
    } catch (const FileError& e) {
      PrintError(TranslatedText(e.message()), err);
      written = false;
    }
  }
  if (!written) return kExitUsage;

  const bool all_passed = std::all_of(results.begin(), results.end(),
                                      [](const SubmissionResult& r) { return r.passed(); });
  return all_passed ? kExitGradePassed : kExitGradeFailed;
}

}  // namespace tobrin
