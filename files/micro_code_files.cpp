/*
 * Reads and writes a micro code pair. A .mpc file holds one integer per line, turned into the
 * fixed-size array of codes, and a .nam file holds one operation name per line. Lines come from
 * TextLineReader, whose line.cut flag marks a line longer than it keeps. Reading numbers therefore
 * has to decide whether a token ran past the cut, and reading names has to avoid ending on half a
 * character. Writing joins the state's codes or names with CR LF. MicroCodePairPaths turns a
 * chosen path into both file paths of the pair.
 */
#include "files/micro_code_files.h"

#include <string>
#include <vector>

#include "files/file_error.h"
#include "files/file_texts.h"
#include "files/text_file.h"

namespace tobrin {

namespace {

// Picks the wording for a token ParseInt32 rejected. A too-large status on a token starting with
// '-' overflowed downward, so "-99999999999" is too small. Any other failure gets the general
// not-an-integer wording.
Message NotANumberMessage(std::string_view token, IntText status) {
  if (status == IntText::kTooLarge) {
    return token[0] == '-' ? MakeMessage<kTooSmallForNumber>(QuotedText(token))
                           : MakeMessage<kTooLargeForNumber>(QuotedText(token));
  }
  return NotAnIntegerMessage(token);
}

// A name cut at kKeptLineBytes ends with whole characters: the bytes of a UTF-8
// character that the cut split are dropped.
std::string WholeCharacters(std::string text) {
  // Walks back over at most three continuation bytes (10xxxxxx) from the end, leaving lead just
  // past the byte that starts the last character.
  std::size_t lead = text.size();
  while (lead > 0 && text.size() - lead < 3 &&
         (static_cast<unsigned char>(text[lead - 1]) & 0xC0) == 0x80) {
    --lead;
  }
  // lead is 0 only when the text is empty or made only of continuation bytes; it is then left as
  // it is.
  if (lead == 0) return text;
  const unsigned char first = static_cast<unsigned char>(text[lead - 1]);
  // The lead byte gives the length of its character. If fewer bytes follow than it needs, the lead
  // and its partial tail are dropped. For example, a text ending E2 82 needs 3 bytes but has 2, so
  // both bytes go.
  const std::size_t needed = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
  if (needed > text.size() - lead + 1) text.resize(lead - 1);
  return text;
}

bool IsSeparator(char c) {
  return c == '/' || c == '\\' || c == ':';
}

char AsciiUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::array<std::int32_t, kMpmSize> ReadMicroCode(const std::string& path) {
  return ReadingFile(path, [&] {
    TextLineReader reader(path);
    std::array<std::int32_t, kMpmSize> mpm{};
    TextLine line;
    // a counts the numbers stored so far. Cells after the last number read keep the zero from
    // mpm{}.
    int a = 0;
    // Only the first token of a line counts; the rest of the line is never looked at.
    while (a < kMpmSize && reader.Next(line)) {
      const std::string_view rest = SkipLeadingBlanks(line.text);
      // Only a blank line that was not cut is skipped. A cut line blank as far as it was kept
      // falls through to the too-long error below, which quotes the kept text.
      if (rest.empty() && !line.cut) continue;
      const std::size_t end = rest.find_first_of(" \t");
      const std::string_view token = rest.substr(0, end);
      // With no blank in the kept part of a cut line, the token may go on past the cut and cannot
      // be parsed. A non-digit already in view makes it not an integer; otherwise it counts as too
      // long.
      if (end == std::string_view::npos && line.cut) {
        // The token runs on past the part of the line that was kept.
        throw LineError(path, reader.LineNumber(),
                        HoldsNonDigit(token)
                            ? NotAnIntegerMessage(token)
                            : MakeMessage<kTooLongForNumber>(
                                  QuotedText(token.empty() ? std::string_view(line.text) : token)));
      }
      const ParsedInt parsed = ParseInt32(token);
      if (parsed.status != IntText::kValid) {
        throw LineError(path, reader.LineNumber(), NotANumberMessage(token, parsed.status));
      }
      mpm[a++] = parsed.value;
    }
    return mpm;
  });
}

std::array<std::string, kOpCount> ReadOpNames(const std::string& path) {
  return ReadingFile(path, [&] {
    TextLineReader reader(path);
    std::array<std::string, kOpCount> names;
    TextLine line;
    // Stops at kOpCount names or at the end of the file, whichever comes first; names not read
    // stay empty.
    for (std::size_t k = 0; k < names.size() && reader.Next(line); ++k) {
      // Only a cut line can end inside a character, so only it goes through WholeCharacters.
      names[k] = line.cut ? WholeCharacters(std::move(line.text)) : line.text;
    }
    return names;
  });
}

MicroCodeSet ReadMicroCodeSet(const std::string& mpc_path, const std::string& nam_path) {
  MicroCodeSet set;
  set.mpm = ReadMicroCode(mpc_path);
  set.names = ReadOpNames(nam_path);
  return set;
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
  // ':' also splits, so "C:prog.mpc" gives dir "C", which the check below widens to "C:".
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

  // The first ".mpc" anywhere in the name ends the base: "a.mpc.bak" gives "a". A name without one
  // gives an empty base and the paths ".mpc" and ".nam".
  const std::size_t extension = name.find(".mpc");
  const std::string base = extension == std::string::npos ? "" : name.substr(0, extension);
  // A bare name stays relative to the current directory; "/" in front would make it
  // a file in the root.
  const std::string prefix = dir.empty() || IsSeparator(dir.back()) ? dir : dir + "/";
  return {base, prefix + base + ".mpc", prefix + base + ".nam"};
}

bool IsProtectedMicroCodeName(std::string_view base) {
  std::string upper(base);
  // Only ASCII letters are upper-cased, so "standard" and "Standard_Minzel" match, and any other
  // byte is compared as given.
  for (char& c : upper) c = AsciiUpper(c);
  return upper == "STANDARD" || upper == "STANDARD_MINZEL";
}

}  // namespace tobrin
