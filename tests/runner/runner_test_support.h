#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner.h"
#include "temp_dir_test.h"

namespace tobrin::test {

inline std::string DataDir() {
  return std::string(TOBRIN_SOURCE_DIR) + "/data";
}
inline std::string ExamplePath(const std::string& file) {
  return DataDir() + "/examples/" + file;
}

struct RunOutput {
  int code = -1;
  std::string out;
  std::string err;
};

// tobrin-run in-process, finding the standard sets in data/ as an installed runner finds
// them beside itself.
inline RunOutput RunRunner(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  RunOutput run;
  run.code = RunTobrin(args, out, err, DataDir());
  run.out = out.str();
  run.err = err.str();
  return run;
}

inline void WriteCrLfLines(const std::string& path, const std::vector<std::string>& lines) {
  std::ofstream file(path, std::ios::binary);
  for (const std::string& line : lines) file << line << "\r\n";
  ASSERT_TRUE(file.good()) << path;
}

// A directory of its own for each test, with writers for the files a case needs.
class RunnerFilesTest : public TempDirTest {
 protected:
  RunnerFilesTest() : TempDirTest("tobrin_runner_") {}

  // A RAM file whose cells are 0 but those given (address -> value).
  std::string WriteRam(const std::string& name, const std::map<int, int>& cells) {
    std::vector<std::string> lines;
    for (int a = 0; a < 1000; ++a) {
      const auto found = cells.find(a);
      char text[16];
      std::snprintf(text, sizeof text, "%3.3d", found == cells.end() ? 0 : found->second);
      lines.push_back(text);
    }
    WriteCrLfLines(PathOf(name), lines);
    return PathOf(name);
  }

  // A micro code pair NAME.mpc / NAME.nam with the usual fetch routine at 000..004 and
  // the given cells and names besides. Returns the path of the .mpc file.
  std::string WriteMicroCode(const std::string& base, const std::map<int, int>& cells,
                             const std::map<int, std::string>& names) {
    std::vector<int> mpm(200, 0);
    const int fetch[] = {8, 2, 3, 9, 5};  // pc->ab, ram->db, db->ins, pc++, ins->mc
    for (int i = 0; i < 5; ++i) mpm[i] = fetch[i];
    for (const auto& [address, code] : cells) mpm[address] = code;
    std::vector<std::string> mpc_lines, nam_lines(20);
    for (int code : mpm) mpc_lines.push_back(std::to_string(code));
    for (const auto& [op, name] : names) nam_lines[op] = name;
    WriteCrLfLines(PathOf(base + ".mpc"), mpc_lines);
    WriteCrLfLines(PathOf(base + ".nam"), nam_lines);
    return PathOf(base + ".mpc");
  }
};

}  // namespace tobrin::test
