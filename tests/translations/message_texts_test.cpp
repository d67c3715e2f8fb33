// The core's texts as the translators get them: each layer declares its own in a
// header of texts, and no English text is declared twice. Two constants of one text
// would be one entry for the translators but two texts for the program, so a check that
// asks which text a message refers to could pass with the wrong one.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSourceDir = fs::path(TOBRIN_TRANSLATIONS_DIR).parent_path();
constexpr std::string_view kMark = "TOBRIN_TEXT(\"Message\",";

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The English of every text marked for the context "Message" in `source`: the string
// literals after the mark, joined as the compiler joins them.
std::vector<std::string> MarkedTexts(const std::string& source) {
  std::vector<std::string> texts;
  for (std::size_t at = source.find(kMark); at != std::string::npos;
       at = source.find(kMark, at + 1)) {
    std::size_t i = at + kMark.size();
    std::string text;
    for (;;) {
      while (i < source.size() && std::isspace(static_cast<unsigned char>(source[i]))) ++i;
      if (i >= source.size() || source[i] != '"') break;
      for (++i; i < source.size() && source[i] != '"'; ++i) {
        if (source[i] == '\\' && i + 1 < source.size()) ++i;
        text += source[i];
      }
      ++i;
    }
    texts.push_back(text);
  }
  return texts;
}

bool IsHeaderOfTexts(const fs::path& path) {
  const std::string name = path.filename().string();
  return name == "message.h" || (name.size() > 8 && name.ends_with("_texts.h"));
}

// Where each English text is declared, over the layers of the core.
std::multimap<std::string, std::string> DeclaredTexts(std::vector<std::string>& elsewhere) {
  std::multimap<std::string, std::string> declared;
  for (const char* layer : {"machine", "files", "exercises"}) {
    for (const fs::directory_entry& entry : fs::directory_iterator(kSourceDir / layer)) {
      const fs::path& path = entry.path();
      if (path.extension() != ".h" && path.extension() != ".cpp") continue;
      const std::string where = (fs::path(layer) / path.filename()).generic_string();
      for (const std::string& text : MarkedTexts(ReadAll(path))) {
        if (!IsHeaderOfTexts(path)) elsewhere.push_back(where + ": " + text);
        declared.emplace(text, where);
      }
    }
  }
  return declared;
}

TEST(MessageTexts, EachIsDeclaredOnceInAHeaderOfTexts) {
  std::vector<std::string> elsewhere;
  const std::multimap<std::string, std::string> declared = DeclaredTexts(elsewhere);
  // The scan reads what it should: texts of every kind of header, joined literals too.
  EXPECT_EQ(declared.count("Cannot open %1: %2"), 1u);
  EXPECT_EQ(declared.count("did not halt within %1 macro steps"), 1u);
  EXPECT_EQ(declared.count("%1 or %2"), 1u);
  EXPECT_EQ(declared.count("The micro program memory is full: address 199 was the last one. The "
                           "micro-operation was executed but not recorded, and recording has "
                           "ended."),
            1u);
  for (auto it = declared.begin(); it != declared.end(); it = declared.upper_bound(it->first)) {
    EXPECT_EQ(declared.count(it->first), 1u) << "declared more than once: " << it->first;
  }
  EXPECT_EQ(elsewhere, std::vector<std::string>{}) << "texts outside a header of texts";
}

TEST(MessageTexts, ScanJoinsLiteralsAndKeepsEscapedQuotes) {
  const std::vector<std::string> texts = MarkedTexts(
      "inline constexpr MessageText kA{TOBRIN_TEXT(\"Message\", \"one \\\"two\\\" \"\n"
      "    \"three\")};\nTOBRIN_TEXT(\"Layout\", \"not ours\")\n"
      "inline constexpr MessageText kB{TOBRIN_TEXT(\"Message\", \"%1\")};");
  EXPECT_EQ(texts, (std::vector<std::string>{"one \"two\" three", "%1"}));
}

}  // namespace
