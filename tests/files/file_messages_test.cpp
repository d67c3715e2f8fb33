// A reader's error carries the message behind its English text, so that the window and
// the runner can show it in another language: what was wrong is a message of its own,
// and only what comes from outside (the file's name, its content, the system's reason)
// is plain text.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "files/file_error.h"
#include "files/file_texts.h"
#include "files/micro_code_files.h"
#include "files/printable_text.h"
#include "files/program_files.h"
#include "files_test_support.h"

namespace tobrin {

// Lets gtest show a Message in a failed EXPECT_EQ as its English text.
void PrintTo(const Message& message, std::ostream* out) {
  *out << EnglishText(message);
}

namespace {

using testing::TempDir;
using testing::WriteBytes;

// Pads first_lines with "0" lines until the text holds total newlines. For example, "12\nab%1c\n"
// already has 2, so RamLines(it, 1000) appends 998 lines.
std::string RamLines(const std::string& first_lines, int total) {
  std::string text = first_lines;
  int lines = 0;
  for (char c : first_lines) lines += c == '\n';
  for (; lines < total; ++lines) text += "0\n";
  return text;
}

// One refused file: the bytes, the reader that opens them, and the expected Message. The Message
// is built from the path, which is known only once the test's temporary directory exists.
struct MessageCase {
  const char* name;
  std::string content;
  std::function<void(const std::string&)> read;
  std::function<Message(const std::string& path)> expected;
};

// These wrappers drop the readers' results so both fit the read field's void signature.
void ReadRam(const std::string& path) {
  ReadRAMFile(path);
}
void ReadMpc(const std::string& path) {
  ReadMicroCode(path);
}

class ReaderMessage : public ::testing::TestWithParam<MessageCase> {};

// Both readers are handed the same x.ram. The second check ties what() to the English rendering of
// the carried message, so the two cannot differ.
TEST_P(ReaderMessage, IsTheMessageBehindTheText) {
  const MessageCase& c = GetParam();
  TempDir dir;
  const std::string path = dir.File("x.ram");
  WriteBytes(path, c.content);
  try {
    c.read(path);
    FAIL() << "the file was read";
  } catch (const FileError& e) {
    EXPECT_EQ(e.message(), c.expected(path));
    EXPECT_EQ(EnglishText(e.message()), e.what());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Readers, ReaderMessage,
    ::testing::Values(MessageCase{"NotAnInteger", RamLines("12\nab%1c\n", 1000), ReadRam,
                                  [](const std::string& path) {
                                    return MakeMessage<kLineError>(
                                        PrintableText(path), "2",
                                        MakeMessage<kNotAnInteger>("\"ab%1c\""));
                                  }},
                      MessageCase{"EndsEarly", RamLines("", 3), ReadRam,
                                  [](const std::string& path) {
                                    return MakeMessage<kLineError>(
                                        PrintableText(path), "4",
                                        MakeMessage<kRamFileEndsEarly>("1000"));
                                  }},
                      MessageCase{"TooSmall", "-99999999999\n", ReadMpc,
                                  [](const std::string& path) {
                                    return MakeMessage<kLineError>(
                                        PrintableText(path), "1",
                                        MakeMessage<kTooSmallForNumber>(
                                            "\"-99999999999\""));
                                  }},
                      MessageCase{"Utf16",
                                  std::string("\xFF\xFE"
                                              "1\0"
                                              "2\0",
                                              6),
                                  ReadMpc,
                                  [](const std::string& path) {
                                    // The message carries only the path, with no line. The content
                                    // above is given length 6 because its NULs would otherwise end
                                    // the literal after the two mark bytes.
                                    return MakeMessage<kLooksLikeUtf16>(
                                        PrintableText(path));
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

// The ASSERTs stop the test unless the message is kCannotOpen with two arguments, so args[0] and
// args[1] are read only when both exist. The system's reason is only checked to be text.
TEST(ReaderOpenError, TheSystemsReasonIsPlainText) {
  TempDir dir;
  const std::string path = dir.File("absent.ram");
  try {
    ReadRAMFile(path);
    FAIL() << "an absent file was read";
  } catch (const FileError& e) {
    ASSERT_EQ(e.message().text, &kCannotOpen);
    ASSERT_EQ(e.message().args.size(), 2u);
    EXPECT_EQ(e.message().args[0], MessageArg(QuotedPath(path)));
    EXPECT_NE(e.message().args[1].Text(), nullptr);
  }
}

}  // namespace
}  // namespace tobrin
