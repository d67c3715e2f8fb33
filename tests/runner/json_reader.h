/*
 * A strict JSON reader for tests: JsonReader::Parse walks the text once with a cursor and builds a
 * tree of JsonValue, throwing std::runtime_error with the offset on anything it does not accept.
 * JsonValue holds one kind, and only the field for that kind carries meaning. Object members sit
 * in a std::map, so a repeated key can be refused, and the accessors throw instead of giving a
 * default, so a missing or mistyped value fails the test that asked for it.
 */
#pragma once

#include <cctype>
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tobrin::test {

// Just enough JSON to read back what tobrin-run --json prints: a strict reader, so
// that output which is not valid JSON fails the test instead of half-parsing.
struct JsonValue {
  enum class Kind { kNull, kBool, kNumber, kString, kArray, kObject };
  Kind kind = Kind::kNull;
  bool boolean = false;
  double number = 0;
  std::string text;
  std::vector<JsonValue> items;
  // Sorted by key; the order in the text is not kept.
  std::map<std::string, JsonValue> members;

  // Throws both for a value that is not an object and for a missing key, naming the key.
  const JsonValue& operator[](const std::string& key) const {
    if (kind != Kind::kObject) throw std::runtime_error("not an object, looking for " + key);
    const auto found = members.find(key);
    if (found == members.end()) throw std::runtime_error("no member " + key);
    return found->second;
  }
  // Unlike operator[], never throws: any non-object simply has no keys.
  bool Has(const std::string& key) const { return kind == Kind::kObject && members.count(key) > 0; }
  int Int() const {
    if (kind != Kind::kNumber) throw std::runtime_error("not a number");
    // Casts the double, so 12.7 gives 12.
    return static_cast<int>(number);
  }
};

class JsonReader {
 public:
  // Only blanks may follow the value: "{} x" fails with "text after the value", and empty text
  // fails in Peek with "unexpected end".
  static JsonValue Parse(std::string_view text) {
    JsonReader reader(text);
    JsonValue value = reader.Value();
    reader.SkipBlanks();
    if (reader.at_ != text.size()) reader.Fail("text after the value");
    return value;
  }

 private:
  explicit JsonReader(std::string_view text) : text_(text) {}

  [[noreturn]] void Fail(const std::string& what) const {
    throw std::runtime_error("JSON: " + what + " at offset " + std::to_string(at_));
  }
  void SkipBlanks() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
  }
  // Skips blanks and refuses the end, so after it callers may read text_[at_] directly.
  char Peek() {
    SkipBlanks();
    if (at_ >= text_.size()) Fail("unexpected end");
    return text_[at_];
  }
  void Expect(char c) {
    if (Peek() != c) Fail(std::string("expected '") + c + "'");
    ++at_;
  }
  // Does not skip blanks itself and relies on a Peek just before; substr clamps at the end, so a
  // cut "tru" simply fails to match.
  bool Literal(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }

  JsonValue Value() {
    JsonValue v;
    const char c = Peek();
    if (c == '{') {
      v.kind = JsonValue::Kind::kObject;
      ++at_;
      // The comma operator consumes the '}' and then returns the empty object.
      if (Peek() == '}') return ++at_, v;
      do {
        const std::string key = String();
        Expect(':');
        // emplace returns false when the key is already there, which turns a duplicate key into a
        // failure.
        if (!v.members.emplace(key, Value()).second) Fail("duplicate key " + key);
      } while (Peek() == ',' && ++at_);
      Expect('}');
    } else if (c == '[') {
      v.kind = JsonValue::Kind::kArray;
      ++at_;
      if (Peek() == ']') return ++at_, v;
      do {
        v.items.push_back(Value());
      } while (Peek() == ',' && ++at_);
      Expect(']');
    } else if (c == '"') {
      v.kind = JsonValue::Kind::kString;
      v.text = String();
    } else if (Literal("true")) {
      v.kind = JsonValue::Kind::kBool;
      v.boolean = true;
    } else if (Literal("false")) {
      v.kind = JsonValue::Kind::kBool;
    } else if (Literal("null")) {
      v.kind = JsonValue::Kind::kNull;
    } else {
      // The span is gathered by character class and handed to strtod: "-12.5e3" gives -12500.
      const std::size_t start = at_;
      if (text_[at_] == '-') ++at_;
      while (at_ < text_.size() &&
             (std::isdigit(static_cast<unsigned char>(text_[at_])) || text_[at_] == '.' ||
              text_[at_] == 'e' || text_[at_] == 'E' || text_[at_] == '+' || text_[at_] == '-')) {
        ++at_;
      }
      if (at_ == start) Fail("expected a value");
      v.kind = JsonValue::Kind::kNumber;
      v.number = std::strtod(std::string(text_.substr(start, at_ - start)).c_str(), nullptr);
    }
    return v;
  }

  // Bytes from 0x20 up are copied as they stand, so UTF-8 passes through unchanged; raw control
  // characters are refused, as JSON requires them escaped.
  std::string String() {
    Expect('"');
    std::string s;
    while (true) {
      if (at_ >= text_.size()) Fail("unterminated string");
      const char c = text_[at_++];
      if (c == '"') return s;
      if (static_cast<unsigned char>(c) < 0x20) Fail("control character in a string");
      if (c != '\\') {
        s += c;
        continue;
      }
      if (at_ >= text_.size()) Fail("unterminated escape");
      const char e = text_[at_++];
      switch (e) {
        case '"':
        case '\\':
        case '/':
          s += e;
          break;
        case 'n':
          s += '\n';
          break;
        case 'r':
          s += '\r';
          break;
        case 't':
          s += '\t';
          break;
        case 'b':
          s += '\b';
          break;
        case 'f':
          s += '\f';
          break;
        case 'u': {
          if (at_ + 4 > text_.size()) Fail("short \\u escape");
          const long code = std::strtol(std::string(text_.substr(at_, 4)).c_str(), nullptr, 16);
          at_ += 4;
          // Anything from 0x80 up fails, so surrogate pairs and non-ASCII escapes are never
          // decoded.
          if (code >= 0x80) Fail("only ASCII \\u escapes are expected here");
          s += static_cast<char>(code);
          break;
        }
        default:
          Fail("unknown escape");
      }
    }
  }

  // A view only: the text must outlive the reader, which Parse ensures by using it within the
  // call.
  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace tobrin::test
