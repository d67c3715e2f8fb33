// Where the runner's report files and worksheet trace go: never over a device, a pipe
// or a folder that lies at the place named; "-" and /dev/stdout mean standard output;
// a trace is replaced only by a whole one, also when two runs write it at once.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/runner.h"
#include "runner_test_support.h"
#include "special_files.h"

namespace tobrin::test {
namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string ExercisePath(const std::string& name) { return DataDir() + "/exercises/" + name; }

struct Target {
  const char* name;
  // Makes what lies at the path; false when it cannot be made here.
  std::function<bool(const std::string& dir, const std::string& path)> make;
};
void PrintTo(const Target& t, std::ostream* os) { *os << t.name; }

const Target kSpecialTargets[] = {
    {"Device", [](const std::string&, const std::string& p) {
       return MakeNullDevice(p);
     }},
    {"Pipe", [](const std::string&, const std::string& p) { return ::mkfifo(p.c_str(), 0600) == 0; }},
    {"Folder", [](const std::string&, const std::string& p) {
       return std::filesystem::create_directory(p);
     }},
    {"LinkToAPipe", [](const std::string& d, const std::string& p) {
       std::filesystem::create_symlink(d + "/pipe", p);
       return ::mkfifo((d + "/pipe").c_str(), 0600) == 0;
     }},
};

struct Command {
  const char* name;
  std::vector<std::string> args;  // "{target}" stands for the path of the target
};
void PrintTo(const Command& c, std::ostream* os) { *os << c.name; }

const Command kWritingCommands[] = {
    {"GradeCsv", {"grade", "--csv", "{target}", "{exercise}", "{solution}"}},
    {"GradeJson", {"grade", "--json", "{target}", "{exercise}", "{solution}"}},
    {"GradeJunit", {"grade", "--junit", "{target}", "{exercise}", "{solution}"}},
    {"TraceCsv", {"--trace-csv", "{target}", "{solution}"}},
};

class SpecialReportTargets
    : public RunnerFilesTest,
      public ::testing::WithParamInterface<std::tuple<Target, Command>> {};

// Refused before the run: nothing is graded or run (standard output stays empty), the
// message names the file and why, and what lay there is untouched.
TEST_P(SpecialReportTargets, AreRefusedBeforeTheRunAndLeftAsTheyAre) {
  const auto& [target, command] = GetParam();
  const std::string path = PathOf("report");
  if (!target.make(dir_.string(), path)) GTEST_SKIP() << "cannot make a " << target.name << " here";
  const std::string before = FileKindAt(path);
  std::vector<std::string> args;
  for (const std::string& arg : command.args) {
    if (arg == "{target}") args.push_back(path);
    else if (arg == "{exercise}") args.push_back(ExercisePath("multiply.toml"));
    else if (arg == "{solution}") args.push_back(ExercisePath("multiply/solution.ram"));
    else args.push_back(arg);
  }
  const RunOutput run = RunRunner(args);
  EXPECT_EQ(run.code, kExitUsage);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("Cannot write \"" + path + "\": it is not a regular file"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(FileKindAt(path), before);
  for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
    EXPECT_FALSE(entry.path().filename().string().starts_with('.')) << entry.path();
  }
}

INSTANTIATE_TEST_SUITE_P(, SpecialReportTargets,
                         ::testing::Combine(::testing::ValuesIn(kSpecialTargets),
                                            ::testing::ValuesIn(kWritingCommands)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  std::get<1>(info.param).name;
                         });

// ---- standard output ------------------------------------------------------------

class ReportToStandardOutput : public RunnerFilesTest,
                               public ::testing::WithParamInterface<const char*> {};

// The report is all that standard output holds, byte for byte the file it would be;
// the table goes to standard error.
TEST_P(ReportToStandardOutput, GradeWritesTheReportThereAndTheTableAside) {
  const std::string exercise = ExercisePath("multiply.toml");
  const std::string solution = ExercisePath("multiply/solution.ram");
  const RunOutput to_file = RunRunner({"grade", "--csv", PathOf("r.csv"), exercise, solution});
  ASSERT_EQ(to_file.code, 0) << to_file.err;
  const RunOutput run = RunRunner({"grade", "--csv", GetParam(), exercise, solution});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, ReadAll(PathOf("r.csv")));
  EXPECT_NE(run.err.find("passed: 1 of 1"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find(to_file.out), 0u) << run.err;
}

TEST_P(ReportToStandardOutput, RunWritesTheTraceThereAndTheStateAside) {
  const std::string program = ExamplePath("add.ram");
  const RunOutput to_file = RunRunner({"--trace-csv", PathOf("t.csv"), program});
  ASSERT_EQ(to_file.code, 0) << to_file.err;
  const RunOutput run = RunRunner({"--trace", "--trace-csv", GetParam(), program});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, ReadAll(PathOf("t.csv")));
  EXPECT_NE(run.err.find(to_file.out), std::string::npos) << run.err;  // the state
  EXPECT_NE(run.err.find("pc 003  10 000 HALT"), std::string::npos) << run.err;  // --trace
}

INSTANTIATE_TEST_SUITE_P(, ReportToStandardOutput, ::testing::Values("-", "/dev/stdout"),
                         [](const auto& info) {
                           return std::string(info.param == std::string("-") ? "Dash" : "DevStdout");
                         });

TEST(StandardOutputReports, OnlyOneOutputMayGoThere) {
  const RunOutput grade = RunRunner({"grade", "--csv", "-", "--junit", "/dev/stdout",
                                     ExercisePath("multiply.toml"),
                                     ExercisePath("multiply/solution.ram")});
  EXPECT_EQ(grade.code, kExitUsage);
  EXPECT_NE(grade.err.find("--csv and --junit cannot both write to standard output"),
            std::string::npos)
      << grade.err;
  const RunOutput run = RunRunner({"--json", "--trace-csv", "-", ExamplePath("add.ram")});
  EXPECT_EQ(run.code, kExitUsage);
  EXPECT_NE(run.err.find("--trace-csv and --json cannot both write to standard output"),
            std::string::npos)
      << run.err;
}

// ---- traces that are written at once or cannot be written ---------------------------

class TraceFile : public RunnerFilesTest {};

// Two runs with traces of different lengths write one file at once; both succeed, and
// the file is the whole trace of one of them.
TEST_F(TraceFile, TwoRunsToOneFileLeaveOneWholeTrace) {
  const std::string program = WriteRam("loop.ram", {{0, 5000}});  // JMP 000, for ever
  const std::vector<std::string> limits = {"3000", "3001"};
  std::vector<std::string> alone;
  for (const std::string& limit : limits) {
    const std::string path = PathOf("alone" + limit + ".csv");
    ASSERT_EQ(RunRunner({"--max-steps", limit, "--trace-csv", path, program}).code, kExitStepLimit);
    alone.push_back(ReadAll(path));
  }
  ASSERT_NE(alone[0], alone[1]);
  const std::string shared = PathOf("shared.csv");
  for (int round = 0; round < 4; ++round) {
    RunOutput runs[2];
    std::thread first([&] { runs[0] = RunRunner({"--max-steps", limits[0], "--trace-csv", shared, program}); });
    std::thread second([&] { runs[1] = RunRunner({"--max-steps", limits[1], "--trace-csv", shared, program}); });
    first.join();
    second.join();
    for (const RunOutput& run : runs) EXPECT_EQ(run.code, kExitStepLimit) << run.err;
    const std::string left = ReadAll(shared);
    EXPECT_TRUE(left == alone[0] || left == alone[1]) << "round " << round << ": " << left.size();
  }
}

// A file size limit makes the writes fail as a full disk does: the run's state is
// still printed, and the message gives the system's reason.
TEST_F(TraceFile, ATraceThatCannotBeWrittenIsToldWithItsReasonAfterTheState) {
  const std::string program = WriteRam("loop.ram", {{0, 5000}});
  const std::string path = PathOf("trace.csv");
  struct rlimit limit;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
  const struct rlimit small = {100000, limit.rlim_max};
  const auto old_signal = ::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const RunOutput run = RunRunner({"--max-steps", "5000", "--trace-csv", path, program});
  ::setrlimit(RLIMIT_FSIZE, &limit);
  ::signal(SIGXFSZ, old_signal);
  EXPECT_EQ(run.code, kExitUsage);
  EXPECT_NE(run.out.find("not halted: stopped at the limit of 5000 macro steps"), std::string::npos)
      << run.out;
  EXPECT_NE(run.err.find("Cannot write \"" + path + "\": " + std::strerror(EFBIG)),
            std::string::npos)
      << run.err;
  EXPECT_FALSE(std::filesystem::exists(path));
  for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
    EXPECT_FALSE(entry.path().filename().string().starts_with('.')) << entry.path();
  }
}

}  // namespace
}  // namespace tobrin::test
