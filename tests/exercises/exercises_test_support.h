#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "temp_dir_test.h"

namespace tobrin::test {

inline std::string SourceDataDir() { return std::string(TOBRIN_SOURCE_DIR) + "/data"; }

// A folder of its own for each test, so fixtures of parallel runs never meet, with
// writers for the small files a case needs.
class ExerciseFilesTest : public TempDirTest {
 protected:
  ExerciseFilesTest() : TempDirTest("tobrin_exercises_") {}

 public:  // table rows write their fixtures through these

  std::string WriteText(const std::string& name, const std::string& text) {
    const std::filesystem::path path = dir_ / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file << text;
    EXPECT_TRUE(file.good()) << path;
    return path.string();
  }

  // A RAM file whose cells are 0 but those given (address -> value).
  std::string WriteRam(const std::string& name, const std::map<int, int>& cells) {
    std::string text;
    for (int a = 0; a < 1000; ++a) {
      const auto found = cells.find(a);
      char line[16];
      std::snprintf(line, sizeof line, "%3.3d\r\n", found == cells.end() ? 0 : found->second);
      text += line;
    }
    return WriteText(name, text);
  }

  // A micro code pair NAME.mpc / NAME.nam: the standard Tobrin set with the given cells
  // changed. Returns the path of the .mpc file.
  std::string WriteMicroCode(const std::string& base, const std::map<int, int>& cells) {
    std::ifstream standard(SourceDataDir() + "/standard.mpc");
    std::vector<std::string> mpm;
    for (std::string line; std::getline(standard, line) && mpm.size() < 200;) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      mpm.push_back(line);
    }
    mpm.resize(200, "0");
    for (const auto& [address, code] : cells) mpm[address] = std::to_string(code);
    std::string text;
    for (const std::string& code : mpm) text += code + "\r\n";
    WriteText(base + ".nam", "\r\nLOAD\r\nSTO\r\n");
    return WriteText(base + ".mpc", text);
  }
};

}  // namespace tobrin::test
