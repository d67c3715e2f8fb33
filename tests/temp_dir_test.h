#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace tobrin::test {

// A folder of its own for each test, named after the test and a prefix of the test
// program, so fixtures of parallel runs never meet; removed again afterwards.
class TempDirTest : public ::testing::Test {
 protected:
  explicit TempDirTest(std::string prefix) : prefix_(std::move(prefix)) {}

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    dir_ = std::filesystem::path(::testing::TempDir()) / (prefix_ + name);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

 public:
  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

 protected:
  std::filesystem::path dir_;

 private:
  std::string prefix_;
};

}  // namespace tobrin::test
