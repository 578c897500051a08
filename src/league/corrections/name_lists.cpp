// Reading the correction passes' small lists from the program folder.
#include "league/corrections/name_lists.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <map>
#include <system_error>

#include "league/files/program_files.h"
#include "platform/basic.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/state_reset.h"

namespace halvar::league::corrections::name_lists {

namespace {

// The rows of one list together with the path they came from. The path tells Rows whether they
// still belong to the present program folder.
struct Cached {
  std::string source;  // the host path it was read from
  std::vector<Row> rows;
};

// Keyed by file name; std::less<> lets a string_view be looked up without building a string. Map
// nodes stay put, so a row reference handed out for one list survives the loading of another.
std::map<std::string, Cached, std::less<>>& Cache() {
  static std::map<std::string, Cached, std::less<>> cache;
  return cache;
}

}  // namespace

// The number must fill the whole trimmed text: " 12 " gives 12, but "12x" leaves ptr short of end
// and fails, as do "+5", empty text and a value too big for long long.
std::optional<long long> WholeNumber(std::string_view text, long long low, long long high) {
  const std::string t = platform::Trim(text);
  long long value = 0;
  const char* end = t.data() + t.size();
  const auto [ptr, ec] = std::from_chars(t.data(), end, value);
  if (t.empty() || ec != std::errc{} || ptr != end || value < low || value > high) return std::nullopt;
  return value;
}

bool HasCount(const std::vector<std::string>& values, std::size_t count, std::string& why) {
  if (values.size() == count) return true;
  why = "it has " + std::to_string(values.size()) + " values, not " + std::to_string(count);
  return false;
}

// An index past the last value fails with the same message as a bad number.
bool IsWhole(const std::vector<std::string>& values, std::size_t index, long long low, long long high,
             std::string_view what, std::string& why) {
  if (index < values.size() && WholeNumber(values[index], low, high)) return true;
  why = std::string(what) + " must be a whole number from " + std::to_string(low) + " to " + std::to_string(high);
  return false;
}

bool IsKey(const std::vector<std::string>& values, std::size_t index, std::string& why) {
  if (index < values.size() && !platform::Trim(values[index]).empty()) return true;
  why = "its name key is empty";
  return false;
}

std::vector<Row> Parse(std::string_view utf8Text, const Shape& shape, std::vector<std::string>& problems) {
  std::vector<Row> rows;
  std::size_t pos = 0;
  int number = 0;
  // A last line without a newline is still read: in "a\nb" the second find gives npos, end becomes
  // 3 and pos 4, which ends the loop.
  while (pos < utf8Text.size()) {
    std::size_t end = utf8Text.find('\n', pos);
    if (end == std::string_view::npos) end = utf8Text.size();
    std::string_view raw = utf8Text.substr(pos, end - pos);
    pos = end + 1;
    // Counted before blank and comment lines are skipped, so a reported number matches the line in
    // the file.
    ++number;
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    const std::string line = platform::Utf8ToCp1252(raw);
    const std::string trimmed = platform::Trim(line);
    if (trimmed.empty() || trimmed.front() == '#') continue;
    Row row;
    row.line = number;
    platform::ValueReader reader{trimmed};
    while (!reader.AtEnd()) row.values.push_back(reader.Next());
    std::string why;
    // A shape without a check accepts every row.
    if (shape.check && !shape.check(row.values, why)) {
      problems.push_back("line " + std::to_string(number) + ": " + why);
      continue;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// The returned reference holds until this list is read again from another path or Reset runs. The
// check is not part of the cache key, so shapes sharing a file name share the rows read first.
const std::vector<Row>& Rows(const Shape& shape) {
  const ProgramFile file = ProgramFilePath(shape.fileName);
  const std::string source = file.host.string();
  auto& cache = Cache();
  auto it = cache.find(shape.fileName);
  if (it != cache.end() && it->second.source == source) return it->second.rows;
  Cached& entry = cache[std::string(shape.fileName)];
  // Stored before the file is touched, so a missing or unreadable one stays cached as empty and is
  // not reported at each call.
  entry = Cached{source, {}};

  std::error_code ec;
  // With ec set, absence is not proven; that case falls through to the report below.
  if (!std::filesystem::exists(file.host, ec) && !ec) return entry.rows;  // not shipped: nothing to correct
  std::optional<std::string> text;
  if (!ec && !ExistsButUnreadable(file.host)) text = platform::ReadWholeFile(file.host);
  if (!text) {
    ReportFileProblem("The correction list " + file.windowsPath + " could not be read. Its corrections are left out.");
    return entry.rows;
  }
  std::vector<std::string> problems;
  entry.rows = Parse(*text, shape, problems);
  if (!problems.empty()) {
    std::string message =
        "The correction list " + file.windowsPath + " has lines that cannot be used; they are left out:";
    // Seven problems show five lines and "(and 2 more)".
    const std::size_t shown = std::min<std::size_t>(problems.size(), 5);
    for (std::size_t i = 0; i < shown; ++i) message += "\n" + problems[i];
    if (problems.size() > shown) message += "\n(and " + std::to_string(problems.size() - shown) + " more)";
    ReportFileProblem(message);
  }
  return entry.rows;
}

void Reset() { Cache().clear(); }

namespace {
const platform::StateResetRegistrar kStateReset{"name-list cache", &Reset};
}  // namespace

}  // namespace halvar::league::corrections::name_lists
