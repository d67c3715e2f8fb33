#pragma once

// The part of TOML an exercise file is written in, read into a tree whose every key and
// value knows its line: tables and arrays of tables, texts in all four quotings,
// integers, booleans, lists and inline tables, dotted keys. Numbers with a fraction and
// dates are recognised, so that a misplaced one is named by its kind, but their values
// are not kept: no exercise key takes them.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tobrin {

enum class TomlType { kTable, kArray, kText, kInteger, kFraction, kBoolean, kDateTime };

class TomlNode;

struct TomlEntry {
  std::string key;
  int line = 0;  // where the key is written
  std::unique_ptr<TomlNode> node;
};

class TomlNode {
 public:
  TomlNode(TomlType type, int line) : type_(type), line_(line) {}

  TomlType type() const { return type_; }
  int line() const { return line_; }  // where the value, or the table's header, begins

  bool IsTable() const { return type_ == TomlType::kTable; }
  bool IsArrayOfTables() const;

  const std::string& text() const { return text_; }
  std::int64_t integer() const { return integer_; }
  bool boolean() const { return integer_ != 0; }

  // A table's entries in the order the file gives them, and one of them by key.
  const std::vector<TomlEntry>& entries() const { return entries_; }
  const TomlNode* Find(std::string_view key) const;
  // An array's items.
  const std::vector<std::unique_ptr<TomlNode>>& items() const { return items_; }

 private:
  friend class TomlParser;

  TomlType type_;
  int line_;
  std::string text_;
  std::int64_t integer_ = 0;
  std::vector<TomlEntry> entries_;
  std::map<std::string, std::size_t, std::less<>> index_;
  std::vector<std::unique_ptr<TomlNode>> items_;
  // How the node came to be, which says what the rest of the file may still add to it.
  bool sealed_ = false;       // an inline table or a list written as a value
  bool headed_ = false;       // a table given its own [header]
  bool dotted_ = false;       // a table made by a dotted key
  bool of_tables_ = false;    // an array made by [[header]]s
};

// Reads TEXT, the whole of PATH; a mistake throws the FileError of LineError(PATH, line,
// what was wrong). Reading stops at the first byte that is not UTF-8, reporting it, and
// never looks past the end of TEXT.
std::unique_ptr<TomlNode> ReadToml(std::string_view text, const std::string& path);

}  // namespace tobrin
