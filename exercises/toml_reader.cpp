/*
 * Reads a TOML text into a tree of TomlNode. One parser walks the text once, keeping a position
 * and a line number, and hangs each header's table and each key's value under the root as it goes.
 * Headers and dotted keys pass through tables by Descend, which makes missing tables and refuses
 * those that the marks headed, dotted, sealed and of-tables say may not be extended. Values are
 * texts, lists, inline tables or scalars; scalars are told apart by their shape alone. Every
 * mistake throws a LineError with the path and a line; the text is read only up to its first byte
 * that is not UTF-8, which is reported when the reading reaches it.
 */
#include "exercises/toml_reader.h"

#include <algorithm>
#include <cstddef>

#include "exercises/exercise_texts.h"
#include "files/file_error.h"
#include "files/printable_text.h"

namespace tobrin {

// An empty list is not an array of tables, though all_of alone would say yes for it.
bool TomlNode::IsArrayOfTables() const {
  return type_ == TomlType::kArray && !items_.empty() &&
         std::all_of(items_.begin(), items_.end(), [](const auto& item) { return item->IsTable(); });
}

// index_ maps a key to its position in entries_, which keeps the order the keys were written in;
// nullptr when the table has no such key.
const TomlNode* TomlNode::Find(std::string_view key) const {
  const auto found = index_.find(key);
  return found == index_.end() ? nullptr : entries_[found->second].node.get();
}

namespace {

// Lists and tables inside each other deeper than a hand-written file ever goes (dotted
// keys and headers count each of their parts) are refused before the recursions of
// reading, sealing and freeing the tree could exhaust the stack.
constexpr std::size_t kMaxNesting = 64;

// So 'x-1_b' is one bare key, while a key with a blank or a dot in it must be quoted.
bool IsBareKeyCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Tab is the one control character below 0x20 allowed in comments and texts; DEL counts as one
// too.
bool IsControl(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u < 0x20 && c != '\t') || u == 0x7f;
}

// Bytes of 0x80 and above are only ever parts of multi-byte UTF-8 characters.
bool IsAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

}  // namespace

// Keeps the text as a view and the path as a reference, so both must outlive the parser; ReadToml
// uses one parser for a single Read.
class TomlParser {
 public:
  // The min keeps end_ within the text whatever InvalidUtf8At returns; the mark is looked for only
  // among bytes before end_.
  TomlParser(std::string_view text, const std::string& path)
      : text_(text), path_(path), end_(std::min(InvalidUtf8At(text), text.size())) {
    // A byte order mark, which some editors write first, is no part of the content.
    if (text_.substr(0, std::min<std::size_t>(end_, 3)) == "\xEF\xBB\xBF") pos_ = 3;
  }

  // Each line is blank, a comment, a header that makes another table the current one, or a key =
  // value added to the current table; keys before any header go into the root.
  std::unique_ptr<TomlNode> Read() {
    auto root = std::make_unique<TomlNode>(TomlType::kTable, 1);
    TomlNode* table = root.get();
    while (true) {
      SkipBlanks();
      // A '\0' byte inside the text is not the end: only AtEnd tells the two apart, and a stray
      // '\0' then fails as a missing key.
      if (Peek() == '\0' && AtEnd()) break;
      if (Peek() == '#' || IsLineEnd()) {
        SkipRestOfLine();
        continue;
      }
      if (Peek() == '[') {
        // A header always descends from the root, whichever table was current.
        table = Header(*root);
      } else {
        KeyValue(*table, 0);
      }
      SkipRestOfLine();
    }
    return root;
  }

 private:
  // The character at the reading position, '\0' at the end. Reaching the first byte that
  // is not UTF-8 is the mistake reported there.
  char Peek(std::size_t ahead = 0) const {
    const std::size_t at = pos_ + ahead;
    if (at < end_) return text_[at];
    // Only a look at exactly end_, not ahead of it, raises the mistake, so a look-ahead such as
    // Peek(1) near the bad byte just sees '\0' and the mistake comes once the position reaches it.
    if (end_ < text_.size() && at == end_ && ahead == 0) NotUtf8();
    return '\0';
  }
  // Stopping at a bad byte is not the end, so a loop that waits for AtEnd goes on to a Peek at
  // end_, which throws.
  bool AtEnd() const { return pos_ >= end_ && end_ == text_.size(); }
  void Advance() {
    // Counts the newlines passed over, so line_ is always the line of the reading position.
    if (pos_ < end_ && text_[pos_] == '\n') ++line_;
    ++pos_;
  }

  [[noreturn]] void NotUtf8() const {
    const int line =
        1 + static_cast<int>(std::count(text_.begin(), text_.begin() + static_cast<std::ptrdiff_t>(end_), '\n'));
    static constexpr char kHex[] = "0123456789ABCDEF";
    const auto byte = static_cast<unsigned char>(text_[end_]);
    // The byte is named by two hex digits, high half first: 0xC3 gives "0xC3".
    Fail(line, MakeMessage<kTomlNotUtf8>(std::string("0x") + kHex[byte >> 4] + kHex[byte & 15]));
  }

  [[noreturn]] void Fail(int line, MessageArg what) const {
    // A line below 1 is raised to 1.
    throw LineError(path_, std::max(line, 1), std::move(what));
  }
  [[noreturn]] void Fail(MessageArg what) const { Fail(line_, std::move(what)); }

  // What stands at the reading position, as a mistake names it.
  MessageArg Found() const {
    // The end of the file is checked first, then a line end, and only then the single character
    // found.
    const char c = Peek();
    if (c == '\0' && AtEnd()) return MakeMessage<kTomlEndOfFile>();
    if (IsLineEnd()) return MakeMessage<kTomlEndOfLine>();
    return QuotedText(std::string(1, c));
  }
  // A character out of place; one outside ASCII is told as such, wherever it stands.
  template <const MessageText& kText, typename... Args>
  [[noreturn]] void Unexpected(Args&&... args) const {
    // A byte outside ASCII is reported as such, rather than quoting one byte of a multi-byte
    // character.
    if (!IsAscii(Peek())) Fail(MakeMessage<kNonAsciiOutsideText>());
    Fail(MakeMessage<kText>(std::forward<Args>(args)..., Found()));
  }

  // A '\r' alone is no line end; SkipRestOfLine and Text then refuse it.
  bool IsLineEnd() const { return Peek() == '\n' || (Peek() == '\r' && Peek(1) == '\n'); }
  void SkipBlanks() {
    while (Peek() == ' ' || Peek() == '\t') Advance();
  }
  // A comment runs to the line end or the file's end, and any control character other than tab in
  // it is a mistake.
  void SkipComment() {
    if (Peek() != '#') return;
    while (!IsLineEnd() && !(Peek() == '\0' && AtEnd())) {
      if (IsControl(Peek())) Fail(MakeMessage<kTomlControlCharacter>(QuotedText(std::string(1, Peek()))));
      Advance();
    }
  }
  // Only where IsLineEnd holds: it passes an optional '\r' and then the '\n'.
  void SkipLineEnd() {
    if (Peek() == '\r') Advance();
    Advance();
  }
  // After a header or a key = value: blanks, a comment, the line's end.
  void SkipRestOfLine() {
    SkipBlanks();
    SkipComment();
    // The last line may end without a line end.
    if (Peek() == '\0' && AtEnd()) return;
    if (!IsLineEnd()) Unexpected<kTomlAfterValue>();
    SkipLineEnd();
  }
  // Blanks, comments and line ends, as a list may hold between its items.
  void SkipBlanksAndLines() {
    while (true) {
      SkipBlanks();
      SkipComment();
      // Stops at the first character that is neither a blank, a comment nor a line end; at the
      // file's end IsLineEnd is false, so the loop ends there too.
      if (!IsLineEnd()) return;
      SkipLineEnd();
    }
  }

  // A part of a key with the line it stood on, so a mistake about the table it names points where
  // that part was written.
  struct Key {
    std::string name;
    int line;
  };

  // Blanks are allowed around each dot: 'a . "b c".d' gives the three parts a, b c and d, with the
  // position left after any blanks that follow the last part.
  std::vector<Key> DottedKey() {
    std::vector<Key> keys;
    while (true) {
      SkipBlanks();
      keys.push_back({SimpleKey(), line_});
      SkipBlanks();
      if (Peek() != '.') return keys;
      Advance();
    }
  }

  std::string SimpleKey() {
    const char c = Peek();
    if (c == '"' || c == '\'') {
      // Three quotes would open a long text, which cannot be a key.
      if (Peek(1) == c && Peek(2) == c) Unexpected<kTomlExpectedKey>();
      return Text();
    }
    if (!IsBareKeyCharacter(c)) Unexpected<kTomlExpectedKey>();
    std::string key;
    while (IsBareKeyCharacter(Peek())) {
      key += Peek();
      Advance();
    }
    return key;
  }

  // Names a table up to the part at fault: parts a, b, c with COUNT 2 give "a.b".
  static std::string Joined(const std::vector<Key>& keys, std::size_t count) {
    std::string joined;
    for (std::size_t i = 0; i < count; ++i) joined += (i > 0 ? "." : "") + keys[i].name;
    return joined;
  }

  // Called only for a key that Find did not find; index_ gets the position the entry is about to
  // take in entries_.
  TomlNode* Insert(TomlNode& table, const Key& key, TomlType type, int line) {
    table.index_.emplace(key.name, table.entries_.size());
    auto node = std::make_unique<TomlNode>(type, line);
    TomlNode* made = node.get();
    table.entries_.push_back({key.name, key.line, std::move(node)});
    return made;
  }

  // The tables a header or a dotted key passes through on its way to its last key.
  TomlNode* Descend(TomlNode& from, const std::vector<Key>& keys, bool by_dotted_key) {
    TomlNode* table = &from;
    // Every part but the last is a table to pass through; the caller deals with the last.
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
      TomlNode* next = const_cast<TomlNode*>(table->Find(keys[i].name));
      if (next == nullptr) {
        next = Insert(*table, keys[i], TomlType::kTable, keys[i].line);
        // Remembers that a dotted key made the table, so a later header naming it fails in Header.
        next->dotted_ = by_dotted_key;
      } else if (next->type_ == TomlType::kArray && next->of_tables_ && !by_dotted_key) {
        next = next->items_.back().get();
      } else if (!next->IsTable() || next->sealed_ || (by_dotted_key && next->headed_)) {
        Fail(keys[i].line, MakeMessage<kTomlNotExtensible>(QuotedText(Joined(keys, i + 1))));
      }
      table = next;
    }
    return table;
  }

  TomlNode* Header(TomlNode& root) {
    const int line = line_;
    Advance();
    const bool array = Peek() == '[';
    if (array) Advance();
    SkipBlanks();
    const char first = Peek();
    // A header must start with a key, so '[]' and '[ ]' are headers without a name.
    if (!IsBareKeyCharacter(first) && first != '"' && first != '\'') {
      if (!IsAscii(first)) Fail(MakeMessage<kNonAsciiOutsideText>());
      Fail(MakeMessage<kTableHeaderWithoutName>());
    }
    const std::vector<Key> keys = DottedKey();
    NotTooDeep(keys.size());
    const char* close = array ? "]]" : "]";
    // '[ a ]' is accepted, as DottedKey has passed the blanks after the last key; the two brackets
    // closing an array header must stand together.
    if (Peek() != ']' || (array && Peek(1) != ']')) Unexpected<kTomlHeaderNotClosed>(close);
    Advance();
    if (array) Advance();
    TomlNode* parent = Descend(root, keys, false);
    const Key& last = keys.back();
    TomlNode* node = const_cast<TomlNode*>(parent->Find(last.name));
    const std::string name = Joined(keys, keys.size());
    // Each [[name]] header adds a fresh table to the array, and the keys that follow go into it; a
    // list written as a value lacks of_tables_, so no header can add to it.
    if (array) {
      if (node == nullptr) {
        node = Insert(*parent, last, TomlType::kArray, line);
        node->of_tables_ = true;
      } else if (node->type_ != TomlType::kArray || !node->of_tables_) {
        Fail(line, MakeMessage<kTomlNotExtensible>(QuotedText(name)));
      }
      node->items_.push_back(std::make_unique<TomlNode>(TomlType::kTable, line));
      TomlNode* table = node->items_.back().get();
      table->headed_ = true;
      return table;
    }
    if (node == nullptr) {
      node = Insert(*parent, last, TomlType::kTable, line);
    } else if (!node->IsTable() || node->headed_ || node->sealed_ || node->dotted_) {
      Fail(line, MakeMessage<kTomlTableTwice>(QuotedText(name)));
    }
    node->headed_ = true;
    return node;
  }

  void KeyValue(TomlNode& table, int depth) {
    const std::vector<Key> keys = DottedKey();
    // depth counts the lists and inline tables around this key, so the dotted parts add to that
    // nesting.
    NotTooDeep(static_cast<std::size_t>(depth) + keys.size());
    if (Peek() != '=') Unexpected<kTomlExpectedEquals>(QuotedText(Joined(keys, keys.size())));
    Advance();
    SkipBlanks();
    TomlNode* parent = Descend(table, keys, true);
    const Key& last = keys.back();
    // After [a.b], 'b = 1' under [a] fails here, because b already exists as a table.
    if (parent->Find(last.name) != nullptr) {
      Fail(last.line, MakeMessage<kTomlKeyTwice>(QuotedText(Joined(keys, keys.size()))));
    }
    std::unique_ptr<TomlNode> value = Value(depth);
    parent->index_.emplace(last.name, parent->entries_.size());
    // The entry keeps the line of the key's last part, not the value's line.
    parent->entries_.push_back({last.name, last.line, std::move(value)});
  }

  void NotTooDeep(std::size_t depth) const {
    if (depth > kMaxNesting) Fail(MakeMessage<kTomlNestedTooDeep>(std::to_string(kMaxNesting)));
  }

  std::unique_ptr<TomlNode> Value(int depth) {
    // Each value is one level deeper than what holds it, so a list of lists reaches depth + 1,
    // depth + 2 and so on.
    NotTooDeep(static_cast<std::size_t>(depth) + 1);
    const int line = line_;
    const char c = Peek();
    if (c == '"' || c == '\'') {
      auto node = std::make_unique<TomlNode>(TomlType::kText, line);
      node->text_ = Text();
      return node;
    }
    // The first character decides the kind: a quote a text, '[' a list, '{' an inline table,
    // anything else a scalar.
    if (c == '[') return List(depth);
    if (c == '{') return InlineTable(depth);
    return Scalar();
  }

  std::unique_ptr<TomlNode> List(int depth) {
    // Sealed at once so no header or dotted key can add to it. Items may spread over lines with
    // comments between, and a comma after the last item is allowed, as ']' is looked for again
    // before each item.
    auto node = std::make_unique<TomlNode>(TomlType::kArray, line_);
    node->sealed_ = true;
    Advance();
    while (true) {
      SkipBlanksAndLines();
      if (Peek() == ']') break;
      node->items_.push_back(Value(depth + 1));
      SkipBlanksAndLines();
      if (Peek() == ']') break;
      if (Peek() != ',') Unexpected<kTomlExpectedInList>();
      Advance();
    }
    // Passes the closing ']'; an unclosed list fails earlier, when Scalar finds no value at the
    // file's end.
    Advance();
    return node;
  }

  // Only blanks are skipped between entries, so a line end inside the braces, or a comma before
  // '}', fails as a missing separator or key.
  std::unique_ptr<TomlNode> InlineTable(int depth) {
    auto node = std::make_unique<TomlNode>(TomlType::kTable, line_);
    Advance();
    SkipBlanks();
    if (Peek() == '}') {
      Advance();
      // An empty table is sealed here, having no entries to walk through.
      node->sealed_ = true;
      return node;
    }
    while (true) {
      SkipBlanks();
      KeyValue(*node, depth + 1);
      SkipBlanks();
      if (Peek() == '}') break;
      if (Peek() != ',') Unexpected<kTomlExpectedInInlineTable>();
      Advance();
    }
    Advance();
    Seal(*node);
    return node;
  }

  // Nothing outside an inline table adds to it, nor to the tables its dotted keys made.
  static void Seal(TomlNode& node) {
    // Goes down through table entries only: those that dotted keys inside the braces made, and
    // nested inline tables. Lists were sealed as they were read.
    node.sealed_ = true;
    for (TomlEntry& entry : node.entries_) {
      if (entry.node->IsTable()) Seal(*entry.node);
    }
  }

  // A number, true, false, or a date or time: the characters up to where a value ends.
  std::unique_ptr<TomlNode> Scalar() {
    const int line = line_;
    std::string word = Word();
    if (word.empty()) Unexpected<kTomlExpectedValue>();
    // A date and a time may stand apart by one blank.
    if (word.size() == 10 && word[4] == '-' && Peek() == ' ' && IsDigit(Peek(1))) {
      Advance();
      word += ' ' + Word();
    }
    if (word == "true" || word == "false") {
      auto node = std::make_unique<TomlNode>(TomlType::kBoolean, line);
      // A boolean keeps its value in integer_, 1 for true and 0 for false.
      node->integer_ = word == "true" ? 1 : 0;
      return node;
    }
    // A date-time or a fraction is kept as a kind without a value. Anything else must be an
    // integer, or IntegerOf refuses it, as it does 'yes'.
    if (IsDateTime(word)) return std::make_unique<TomlNode>(TomlType::kDateTime, line);
    if (IsFraction(word)) return std::make_unique<TomlNode>(TomlType::kFraction, line);
    auto node = std::make_unique<TomlNode>(TomlType::kInteger, line);
    node->integer_ = IntegerOf(word, line);
    return node;
  }

  std::string Word() {
    std::string word;
    while (true) {
      const char c = Peek();
      // A quote or '=' does not end a word; a '\0' byte in the text does.
      if (c == '\0' || c == ' ' || c == '\t' || c == ',' || c == ']' || c == '}' || c == '#' ||
          c == '\n' || c == '\r' || !IsAscii(c)) {
        return word;
      }
      word += c;
      Advance();
    }
  }

  [[noreturn]] void NotAValue(const std::string& word, int line) const {
    Fail(line, MakeMessage<kTomlNotAValue>(QuotedText(word)));
  }

  // Digits of BASE with single underscores between them.
  static bool Digits(std::string_view s, int base) {
    // s[i + 1] below is in range, as the last character is known not to be an underscore; '1_000'
    // passes, '1__0' and '_1' fail.
    if (s.empty() || s.front() == '_' || s.back() == '_') return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
      const char c = s[i];
      if (c == '_') {
        if (s[i + 1] == '_') return false;
        continue;
      }
      // a-f and A-F count as 10 to 15; anything else gets 99, more than any base, so it fails.
      const int digit = IsDigit(c) ? c - '0'
                        : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                        : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                                 : 99;
      if (digit >= base) return false;
    }
    return true;
  }

  static bool DecimalInteger(std::string_view s) {
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) s.remove_prefix(1);
    // Leading zeros are refused except in '0' itself: '+0' and '7' pass, '07' and a lone '+' fail.
    return Digits(s, 10) && (s.size() == 1 || s.front() != '0');
  }

  static bool IsFraction(std::string_view s) {
    std::string_view unsigned_part = s;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) unsigned_part.remove_prefix(1);
    // Besides inf and nan, signed or not, a fraction needs a dot or an exponent and an integer
    // part by DecimalInteger's rules. '1.5', '-2e10' and '3.0E-2' pass; '1.', '.5', '01.5' and
    // '1e' fail.
    if (unsigned_part == "inf" || unsigned_part == "nan") return true;
    const std::size_t exponent = s.find_first_of("eE");
    const std::string_view mantissa = s.substr(0, exponent);
    const std::size_t dot = mantissa.find('.');
    if (dot == std::string_view::npos && exponent == std::string_view::npos) return false;
    if (!DecimalInteger(mantissa.substr(0, dot))) return false;
    if (dot != std::string_view::npos && !Digits(mantissa.substr(dot + 1), 10)) return false;
    if (exponent == std::string_view::npos) return true;
    std::string_view power = s.substr(exponent + 1);
    if (!power.empty() && (power.front() == '+' || power.front() == '-')) power.remove_prefix(1);
    return Digits(power, 10);
  }

  // Dates and times in their TOML forms; only their shape is checked, as no key takes one.
  static bool IsDateTime(std::string_view s) {
    const auto digits_at = [&](std::size_t at, std::size_t count) {
      if (at + count > s.size()) return false;
      for (std::size_t i = at; i < at + count; ++i) {
        if (!IsDigit(s[i])) return false;
      }
      return true;
    };
    // A date alone is a whole value; otherwise a 'T', 't' or blank after it must start the time at
    // index 11.
    const bool date = digits_at(0, 4) && s.size() >= 10 && s[4] == '-' && digits_at(5, 2) &&
                      s[7] == '-' && digits_at(8, 2);
    std::size_t time = 0;
    if (date) {
      if (s.size() == 10) return true;
      if (s[10] != 'T' && s[10] != 't' && s[10] != ' ') return false;
      time = 11;
    }
    // The time must be hh:mm:ss, and a dot after it needs at least one digit.
    if (!(digits_at(time, 2) && s.size() >= time + 8 && s[time + 2] == ':' && digits_at(time + 3, 2) &&
          s[time + 5] == ':' && digits_at(time + 6, 2))) {
      return false;
    }
    std::size_t i = time + 8;
    if (i < s.size() && s[i] == '.') {
      ++i;
      const std::size_t start = i;
      while (i < s.size() && IsDigit(s[i])) ++i;
      if (i == start) return false;
    }
    if (i == s.size()) return true;
    // A time without a date may carry no offset; a date-time may end in Z, z, or a sign followed
    // by hh:mm.
    if (!date) return false;
    if ((s[i] == 'Z' || s[i] == 'z') && i + 1 == s.size()) return true;
    return (s[i] == '+' || s[i] == '-') && s.size() == i + 6 && digits_at(i + 1, 2) &&
           s[i + 3] == ':' && digits_at(i + 4, 2);
  }

  std::int64_t IntegerOf(const std::string& word, int line) const {
    int base = 10;
    std::string_view digits = word;
    bool negative = false;
    // 0x, 0o and 0b pick the base and allow no sign: '0x1F' is read as the digits 1F in base 16,
    // while '-0x1' and a lone '0x' fail as decimals.
    if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'o' || word[1] == 'b')) {
      base = word[1] == 'x' ? 16 : word[1] == 'o' ? 8 : 2;
      digits.remove_prefix(2);
      if (!Digits(digits, base)) NotAValue(word, line);
    } else {
      if (!DecimalInteger(word)) NotAValue(word, line);
      negative = word[0] == '-';
      if (word[0] == '+' || word[0] == '-') digits.remove_prefix(1);
    }
    // Gathered as a negative number, whose range reaches one further.
    constexpr std::int64_t kLowest = INT64_MIN;
    std::int64_t value = 0;
    for (const char c : digits) {
      if (c == '_') continue;
      // (c | 0x20) lowers an ASCII letter, so 'F' and 'f' both give 15; Digits has already let
      // through only valid digits and underscores.
      const int digit = IsDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10;
      // The next step, value * base - digit, must stay at or above INT64_MIN. Division truncates
      // toward zero, which rounds this negative quotient up, so the test is exact.
      if (value < (kLowest + digit) / base) Fail(line, MakeMessage<kTomlNumberTooLarge>(QuotedText(word)));
      value = value * base - digit;
    }
    if (negative) return value;
    // '-9223372036854775808' is accepted, while '9223372036854775808' reaches INT64_MIN too and is
    // refused here, having no positive counterpart.
    if (value == kLowest) Fail(line, MakeMessage<kTomlNumberTooLarge>(QuotedText(word)));
    return -value;
  }

  // A text in any of its four quotings, at its opening quote.
  std::string Text() {
    const char quote = Peek();
    const bool literal = quote == '\'';
    const int line = line_;
    // An empty text "" takes the short form, as no third quote follows.
    const bool long_text = Peek(1) == quote && Peek(2) == quote;
    const std::string quotes(long_text ? 3 : 1, quote);
    for (std::size_t i = 0; i < quotes.size(); ++i) Advance();
    // A line end right after the opening quotes is not part of the text.
    if (long_text && IsLineEnd()) SkipLineEnd();
    std::string text;
    while (true) {
      const char c = Peek();
      // An unclosed text is reported on the line where it opened, not where the file ended.
      if (c == '\0' && AtEnd()) {
        if (long_text) Fail(line, MakeMessage<kTomlLongTextNotClosed>(quotes));
        Fail(line, MakeMessage<kTomlTextNotClosed>());
      }
      // A short text ends with its line; in a long text each line end, '\r\n' too, becomes a
      // single '\n'.
      if (IsLineEnd()) {
        if (!long_text) Fail(line, MakeMessage<kTomlTextNotClosed>());
        SkipLineEnd();
        text += '\n';
        continue;
      }
      if (c == quote) {
        if (!long_text) {
          Advance();
          return text;
        }
        // A run of three to five quotes closes the text, and any quotes beyond three belong to it:
        // five quotes add two quotes, then close. Fewer than three are text. Past five, the
        // reading stops at the sixth quote and reports something after the value.
        std::size_t run = 0;
        while (Peek(run) == quote) ++run;
        if (run >= 3) {
          // Up to two quotes before the closing three belong to the text.
          if (run > 5) {
            for (std::size_t i = 0; i < 5; ++i) Advance();
            Unexpected<kTomlAfterValue>();
          }
          text.append(run - 3, quote);
          for (std::size_t i = 0; i < run; ++i) Advance();
          return text;
        }
        text.append(run, quote);
        for (std::size_t i = 0; i < run; ++i) Advance();
        continue;
      }
      // Only basic texts, the ones in double quotes, have escapes.
      if (c == '\\' && !literal) {
        Escape(text, long_text);
        continue;
      }
      // A lone '\r' ends up here and is refused as a control character.
      if (IsControl(c)) Fail(MakeMessage<kTomlControlCharacter>(QuotedText(std::string(1, c))));
      text += c;
      Advance();
    }
  }

  // Starts at the backslash and leaves the position after the whole escape.
  void Escape(std::string& text, bool long_text) {
    Advance();
    const char c = Peek();
    // A line-ending backslash joins the lines: blanks and line ends up to the next
    // character are left out.
    if (long_text && (c == ' ' || c == '\t' || IsLineEnd())) {
      SkipBlanks();
      // Only blanks may come before the line end; a backslash followed by blanks and then more
      // text is an unknown escape.
      if (!IsLineEnd()) Unexpected<kTomlUnknownEscape>();
      // Passes further blank lines too, up to the next character that is neither a blank nor a
      // line end.
      while (Peek() == ' ' || Peek() == '\t' || IsLineEnd()) {
        if (IsLineEnd()) {
          SkipLineEnd();
        } else {
          Advance();
        }
      }
      return;
    }
    switch (c) {
      case 'b': text += '\b'; break;
      case 't': text += '\t'; break;
      case 'n': text += '\n'; break;
      case 'f': text += '\f'; break;
      case 'r': text += '\r'; break;
      case '"': text += '"'; break;
      case '\\': text += '\\'; break;
      case 'u':
      case 'U': {
        Advance();
        const std::size_t count = c == 'u' ? 4 : 8;
        std::string hex;
        std::uint32_t code = 0;
        // At most eight hex digits fill 32 bits, so code cannot overflow.
        for (std::size_t i = 0; i < count; ++i) {
          const char h = Peek();
          const int digit = IsDigit(h) ? h - '0'
                            : (h >= 'a' && h <= 'f') ? h - 'a' + 10
                            : (h >= 'A' && h <= 'F') ? h - 'A' + 10
                                                     : -1;
          if (digit < 0) Fail(MakeMessage<kTomlBadCodePoint>(QuotedText("\\" + std::string(1, c) + hex)));
          hex += h;
          code = code * 16 + static_cast<std::uint32_t>(digit);
          Advance();
        }
        // Surrogate halves and values above 0x10FFFF are no code points that UTF-8 may carry.
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
          Fail(MakeMessage<kTomlBadCodePoint>(QuotedText("\\" + std::string(1, c) + hex)));
        }
        AppendUtf8(text, code);
        return;
      }
      default:
        // At the file's end the mistake says so; before a byte outside ASCII only the backslash is
        // quoted, so no part of a multi-byte character is printed.
        if (c == '\0' && AtEnd()) Fail(MakeMessage<kTomlUnknownEscape>(MakeMessage<kTomlEndOfFile>()));
        if (!IsAscii(c)) Fail(MakeMessage<kTomlUnknownEscape>(QuotedText("\\")));
        Fail(MakeMessage<kTomlUnknownEscape>(QuotedText("\\" + std::string(1, c))));
    }
    Advance();
  }

  // One to four bytes, chosen by the code point's size: U+00E9, below 0x800, takes two, 0xC0 | 3
  // and 0x80 | 0x29, giving 0xC3 0xA9.
  static void AppendUtf8(std::string& text, std::uint32_t code) {
    if (code < 0x80) {
      text += static_cast<char>(code);
    } else if (code < 0x800) {
      text += static_cast<char>(0xC0 | (code >> 6));
      text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      text += static_cast<char>(0xE0 | (code >> 12));
      text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      text += static_cast<char>(0xF0 | (code >> 18));
      text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  std::string_view text_;
  const std::string& path_;
  std::size_t end_;  // the first byte that is not UTF-8, or the text's end
  // An index into text_; from end_ on, Peek gives '\0'.
  std::size_t pos_ = 0;
  // Counts from 1.
  int line_ = 1;
};

std::unique_ptr<TomlNode> ReadToml(std::string_view text, const std::string& path) {
  return TomlParser(text, path).Read();
}

}  // namespace tobrin
