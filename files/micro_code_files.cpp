#include "files/micro_code_files.h"

#include <string>
#include <vector>

#include "files/file_error.h"
#include "files/text_file.h"

namespace tobrin {

namespace {

std::string NotANumberText(std::string_view token, IntText status) {
  if (status == IntText::kTooLarge) {
    return QuotedText(token) + (token[0] == '-' ? " is too small" : " is too large") +
           " to be read as a number.";
  }
  return QuotedText(token) + " is not a valid integer.";
}

// The first blank-separated token at or after line `next`, with its 1-based line
// number; `next` moves past that line, so the rest of it is never looked at. An empty
// token means the file has no more numbers.
std::string_view NextToken(const std::vector<std::string>& lines, std::size_t& next,
                           int& line_number) {
  while (next < lines.size()) {
    const std::string_view rest = SkipLeadingBlanks(lines[next]);
    ++next;
    if (!rest.empty()) {
      line_number = static_cast<int>(next);
      return rest.substr(0, rest.find_first_of(" \t"));
    }
  }
  return {};
}

bool IsSeparator(char c) {
  return c == '/' || c == '\\' || c == ':';
}

char AsciiUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

void ReadMicroCode(MachineState& state, const std::string& path) {
  const std::vector<std::string> lines = ReadTextLines(path);
  std::size_t next = 0;
  for (int a = 0; a < kMpmSize; ++a) {
    int line_number = 0;
    const std::string_view token = NextToken(lines, next, line_number);
    if (token.empty()) {
      state.mpm[a] = 0;
      continue;
    }
    const ParsedInt parsed = ParseInt32(token);
    state.mpm[a] = parsed.value;
    if (parsed.status != IntText::kValid) {
      throw LineError(path, line_number, NotANumberText(token, parsed.status));
    }
    if (a % kStepsPerOp == 0 && state.mpm[a] != 0) state.last_macro = a;
  }
}

void ReadOpNames(MachineState& state, const std::string& path) {
  for (std::string& name : state.op_names) name.clear();
  const std::vector<std::string> lines = ReadTextLines(path);
  for (std::size_t k = 0; k < lines.size() && k < state.op_names.size(); ++k) {
    state.op_names[k] = lines[k];
  }
}

std::string MicroCodeText(const MachineState& state) {
  std::vector<std::string> lines;
  lines.reserve(state.mpm.size());
  for (const std::int32_t code : state.mpm) lines.push_back(std::to_string(code));
  return JoinCrLf(lines);
}

std::string OpNamesText(const MachineState& state) {
  return JoinCrLf(std::vector<std::string>(state.op_names.begin(), state.op_names.end()));
}

void WriteMicroCode(const MachineState& state, const std::string& path) {
  WriteFileAtomically(path, MicroCodeText(state));
}

void WriteOpNames(const MachineState& state, const std::string& path) {
  WriteFileAtomically(path, OpNamesText(state));
}

void WriteMicroCodePair(const MachineState& state, const std::string& mpc_path,
                        const std::string& nam_path) {
  WriteFilesAtomically({{mpc_path, MicroCodeText(state)}, {nam_path, OpNamesText(state)}});
}

MicroCodePair MicroCodePairPaths(const std::string& chosen_path) {
  std::string dir;
  std::string name = chosen_path;
  const std::size_t last = chosen_path.find_last_of("/\\:");
  if (last != std::string::npos) {
    name = chosen_path.substr(last + 1);
    dir = chosen_path.substr(0, last);
    // The root ("/prog.mpc") and a drive ("C:prog.mpc", "C:\prog.mpc") keep their
    // separator: without it the path would mean another directory.
    if (dir.empty() || chosen_path[last] == ':' || dir.back() == ':') {
      dir = chosen_path.substr(0, last + 1);
    }
  }

  const std::size_t extension = name.find(".mpc");
  const std::string base = extension == std::string::npos ? "" : name.substr(0, extension);
  // A bare name stays relative to the current directory; "/" in front would make it
  // a file in the root.
  const std::string prefix = dir.empty() || IsSeparator(dir.back()) ? dir : dir + "/";
  return {base, prefix + base + ".mpc", prefix + base + ".nam"};
}

bool IsProtectedMicroCodeName(std::string_view base) {
  std::string upper(base);
  for (char& c : upper) c = AsciiUpper(c);
  return upper == "STANDARD" || upper == "STANDARD_MINZEL";
}

}  // namespace tobrin
