// Reading a feed file by lines, refusing it whole at its first bad row: each
// line (or record of a stream) must hold the layout's number of fields, a number column a number, and
// a number must fit its field. The message names the file, the line and the field.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halvar::devtools::feeds {

enum class FieldKind {
  Text,
  Number,   // any number
  Byte,     // a whole number 0..255 once rounded
  Integer,  // -32768..32767
  Long,     // a 32-bit whole number
};

struct FieldRule {
  int column = 0;  // 1-based
  FieldKind kind = FieldKind::Text;
  const char* name = "";  // how messages call the field
  // Read as its leading number (0 when none), refused only past its kind's range.
  bool leading = false;
};

struct FeedLayout {
  int minFields = 0;  // fields a line; maxFields 0: exactly minFields
  int maxFields = 0;
  int headerLines = 0;       // lines skipped first
  std::int64_t rowLimit = 0;  // more rows refuse the file (never cut); 0 none
  std::vector<FieldRule> numbers;
  // The fields are one stream: a record is the next minFields fields,
  // wherever the lines end; empty lines hold none.
  bool stream = false;
};

class FeedRows {
 public:
  std::size_t Count() const { return rows_.size(); }
  // Field `column` (1-based) of row `row` (0-based), trimmed; empty past the line's fields.
  std::string_view Text(std::size_t row, int column) const;
  double Number(std::size_t row, int column) const;
  // The whole value, rounded half to even.
  long long Whole(std::size_t row, int column) const;
  std::int64_t Line(std::size_t row) const { return lines_[row]; }
  int Fields(std::size_t row) const { return static_cast<int>(rows_[row].size()); }
  // "FILE, line N, field K": for a message about a row read cleanly but not matched.
  std::string Where(std::size_t row, int column) const;

  void Add(std::vector<std::string> fields, std::int64_t line);
  explicit FeedRows(std::string file = {}) : file_(std::move(file)) {}

 private:
  std::string file_;
  std::vector<std::vector<std::string>> rows_;
  std::vector<std::int64_t> lines_;
};

// Reads `path` (called `name` in messages) by the layout. nullopt, with
// `error` naming the file, line and field, at the first fault.
std::optional<FeedRows> ReadFeedRows(const std::filesystem::path& path, const std::string& name,
                                     const FeedLayout& layout, std::string* error);
std::optional<FeedRows> ReadFeedText(std::string contents, const std::string& name, const FeedLayout& layout,
                                     std::string* error);

// Round half to even, as the byte and whole-number fields store a value.
long long RoundHalfEven(double value);
// The value of a number field as a whole: nullopt when it is not a number.
std::optional<double> FieldNumber(std::string_view text);

}  // namespace halvar::devtools::feeds
