// Small name-keyed lists of the correction passes, kept as text files in the
// program folder: one entry a line, quoted values separated by commas, lines
// starting with "#" being comments. The file is UTF-8; the values come back
// as the program's own text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halvar::league::corrections::name_lists {

struct Row {
  std::vector<std::string> values;
  int line = 0;
};

// What a list holds: its file name in the program folder and its check of one
// row (false, with the reason in `why`, for a row that cannot be used).
struct Shape {
  std::string_view fileName;
  bool (*check)(const std::vector<std::string>& values, std::string& why) = nullptr;
};

// The usable rows of the list, in file order. Read at first use and again when
// the program folder changes. A missing file is an empty list; a file that
// cannot be read, and rows that cannot be used, are reported once, naming the file.
const std::vector<Row>& Rows(const Shape& shape);
// Forgets every list read (tests, or after the lists were replaced).
void Reset();

// Parses one list text (the file's contents) by its shape; `problems` gets one
// line per row left out.
std::vector<Row> Parse(std::string_view utf8Text, const Shape& shape, std::vector<std::string>& problems);

// A whole number within [low, high] written in a value, or nullopt.
std::optional<long long> WholeNumber(std::string_view text, long long low, long long high);
// Checks that `values` has `count` values and that value `index` is a whole
// number within [low, high]; says why not.
bool HasCount(const std::vector<std::string>& values, std::size_t count, std::string& why);
bool IsWhole(const std::vector<std::string>& values, std::size_t index, long long low, long long high,
             std::string_view what, std::string& why);
// A value that is a name key: not empty.
bool IsKey(const std::vector<std::string>& values, std::size_t index, std::string& why);

}  // namespace halvar::league::corrections::name_lists
