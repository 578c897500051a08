// Line-by-line reading of feed files with the whole file refused at a bad row.
#include "devtools/feeds/feed_lines.h"

#include <cmath>
#include <limits>

#include "devtools/csv_reader.h"
#include "platform/basic.h"
#include "platform/files.h"

namespace halvar::devtools::feeds {

namespace {

// Turns the text of a feed file into checked rows, or into one error message and no rows at all.
// Each record from the CSV reader passes through the same steps: row limit, trimming, then the
// layout's number rules, and only then is it added. In stream mode fields are first gathered
// across lines until a record is full. The accessors of FeedRows parse the kept text again on each
// call and give 0 for what is no number, so they rely on the rules having covered the columns a
// tool reads as numbers.
struct Range {
  double low, high;
  const char* what;
};

// Text and Number have no range, so the caller skips the bounds test for them.
std::optional<Range> RangeOf(FieldKind kind) {
  switch (kind) {
    case FieldKind::Byte: return Range{0, 255, "a byte (0 to 255)"};
    case FieldKind::Integer: return Range{-32768, 32767, "a whole-number field (-32768 to 32767)"};
    case FieldKind::Long:
      return Range{static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                   static_cast<double>(std::numeric_limits<std::int32_t>::max()), "a long field"};
    default: return std::nullopt;
  }
}

std::string FieldLabel(const FieldRule& rule) {
  std::string s = "field " + std::to_string(rule.column);
  if (rule.name && *rule.name) s += std::string(" (") + rule.name + ")";
  return s;
}

}  // namespace

// nearbyint follows the current rounding mode, which by default sends halves to the even
// neighbour: 2.5 gives 2 and 3.5 gives 4.
long long RoundHalfEven(double value) { return static_cast<long long>(std::nearbyint(value)); }

std::optional<double> FieldNumber(std::string_view text) { return DirectNumber(text); }

// The view points into the stored string and must not outlive the rows. `row` is not checked and
// must be below Count(); a column out of range gives an empty view.
std::string_view FeedRows::Text(std::size_t row, int column) const {
  const auto& r = rows_[row];
  if (column < 1 || column > static_cast<int>(r.size())) return {};
  return r[column - 1];
}

double FeedRows::Number(std::size_t row, int column) const {
  const auto v = FieldNumber(Text(row, column));
  return v ? *v : 0.0;
}

long long FeedRows::Whole(std::size_t row, int column) const { return RoundHalfEven(Number(row, column)); }

std::string FeedRows::Where(std::size_t row, int column) const {
  return file_ + ", line " + std::to_string(lines_[row]) + ", field " + std::to_string(column);
}

// rows_ and lines_ grow together, so one index serves both; Where and Line depend on that.
void FeedRows::Add(std::vector<std::string> fields, std::int64_t line) {
  rows_.push_back(std::move(fields));
  lines_.push_back(line);
}

std::optional<FeedRows> ReadFeedText(std::string contents, const std::string& name, const FeedLayout& layout,
                                     std::string* error) {
  const auto refuse = [&](std::int64_t line, const std::string& why) -> std::optional<FeedRows> {
    if (error) *error = name + ", line " + std::to_string(line) + ": " + why + " The file was refused whole.";
    return std::nullopt;
  };
  CsvReader reader(std::move(contents));
  FeedRows rows(name);
  // Lets `take`, which returns bool, use the same message as `refuse`; the nullopt is dropped here
  // and returned by the loop.
  const auto fail = [&](std::int64_t line, const std::string& why) {
    refuse(line, why);
    return false;
  };
  // One record's fields checked and kept; false with `error` set.
  const auto take = [&](std::vector<std::string> fields, std::int64_t line) {
    const int n = static_cast<int>(fields.size());
    // Tested before the row is added: with a limit of 3, the fourth row finds a count of 3 and
    // refuses the file.
    if (layout.rowLimit > 0 && static_cast<std::int64_t>(rows.Count()) >= layout.rowLimit)
      return fail(line, "more than " + std::to_string(layout.rowLimit) + " rows; none was read.");
    for (std::string& f : fields) f = platform::Trim(f);
    for (const FieldRule& rule : layout.numbers) {
      // A rule for a column this row lacks is passed over, which lets optional trailing fields
      // have rules.
      if (rule.column < 1 || rule.column > n) continue;
      const std::string& text = fields[rule.column - 1];
      if (text.empty()) continue;  // an empty number field counts 0
      const auto value = rule.leading ? std::optional<double>(platform::Val(text)) : FieldNumber(text);
      if (!value) return fail(line, FieldLabel(rule) + ": \"" + text + "\" is not a number.");
      if (const auto range = RangeOf(rule.kind)) {
        // The bounds apply to the rounded value, the one Whole returns: for a byte, 255.4 passes
        // as 255, while 255.5 rounds to 256 and is refused.
        const double whole = static_cast<double>(RoundHalfEven(*value));
        if (whole < range->low || whole > range->high)
          return fail(line, FieldLabel(rule) + ": " + text + " is beyond " + range->what + ".");
      }
    }
    rows.Add(std::move(fields), line);
    return true;
  };
  std::vector<std::string> fields;
  int skipped = 0;
  const int most = layout.maxFields > 0 ? layout.maxFields : layout.minFields;
  std::vector<std::string> pending;  // a stream's record so far
  std::int64_t pendingLine = 0;
  while (reader.Next(fields)) {
    if (skipped < layout.headerLines) {
      ++skipped;
      continue;
    }
    const std::int64_t line = reader.LineNumber();
    const int n = static_cast<int>(fields.size());
    if (layout.stream) {
      if (n == 1 && platform::Trim(fields[0]).empty()) continue;
      for (std::string& f : fields) {
        if (pending.empty()) pendingLine = line;
        pending.push_back(std::move(f));
        if (static_cast<int>(pending.size()) == layout.minFields) {
          if (!take(std::move(pending), pendingLine)) return std::nullopt;
          // The vector was moved from, so it is cleared to a known empty state before the next
          // record; the test for pendingLine depends on it.
          pending.clear();
        }
      }
      fields = {};
      continue;
    }
    if (n < layout.minFields || n > most) {
      const std::string want = layout.minFields == most
                                   ? std::to_string(most)
                                   : std::to_string(layout.minFields) + " to " + std::to_string(most);
      return refuse(line, std::to_string(n) + " fields where " + want + " belong.");
    }
    if (!take(std::move(fields), line)) return std::nullopt;
    fields = {};
  }
  // Reached with fields left over only in stream mode, when the file ends inside a record.
  if (!pending.empty())
    return refuse(pendingLine, "the file ends " + std::to_string(pending.size()) +
                                   (pending.size() == 1 ? " field" : " fields") + " into a record of " +
                                   std::to_string(layout.minFields) + " fields.");
  return rows;
}

std::optional<FeedRows> ReadFeedRows(const std::filesystem::path& path, const std::string& name,
                                     const FeedLayout& layout, std::string* error) {
  auto contents = platform::ReadWholeFile(path);
  if (!contents) {
    if (error) *error = name + " could not be read.";
    return std::nullopt;
  }
  return ReadFeedText(std::move(*contents), name, layout, error);
}

}  // namespace halvar::devtools::feeds
