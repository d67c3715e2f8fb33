#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace tobrin::bench {

// The console table as usual, and the runs kept so that main can print the few
// figures that matter, each beside its aim, after the table.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal, so that a log can be searched for the "==" lines.
  SummaryReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& reports) override {
    ConsoleReporter::ReportRuns(reports);
    runs_.insert(runs_.end(), reports.begin(), reports.end());
  }

  // The median of repeated runs when there were repetitions, else the one run.
  const Run* Find(std::string_view name) const {
    const Run* plain = nullptr;
    for (const Run& run : runs_) {
      if (run.error_occurred || run.run_name.function_name != name) continue;
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") return &run;
      if (run.run_type == Run::RT_Iteration && plain == nullptr) plain = &run;
    }
    return plain;
  }

  // The same by the whole run name, arguments included ("BM_Name/2").
  const Run* FindRun(std::string_view name) const {
    const Run* plain = nullptr;
    for (const Run& run : runs_) {
      if (run.error_occurred || run.run_name.str() != name) continue;
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") return &run;
      if (run.run_type == Run::RT_Iteration && plain == nullptr) plain = &run;
    }
    return plain;
  }

  // Real time of one iteration in milliseconds.
  static double Milliseconds(const Run& run) {
    return run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
  }

 private:
  std::vector<Run> runs_;
};

// One summary line: "== what: figure unit (aim ...) ok|MISSED". bench/run collects them.
inline void PrintFigure(const char* what, double figure, const char* unit, const char* aim,
                        bool met) {
  std::printf("== %-34s %12.4g %-8s (aim %s) %s\n", what, figure, unit, aim,
              met ? "ok" : "MISSED");
}

// A figure without an aim, shown to explain another one.
inline void PrintInfo(const char* what, double figure, const char* unit) {
  std::printf("== %-34s %12.4g %-8s\n", what, figure, unit);
}

inline void PrintMissing(const char* what) { std::printf("== %-34s not measured\n", what); }

}  // namespace tobrin::bench
