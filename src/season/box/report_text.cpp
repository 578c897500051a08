// The report file's text rules.
#include "season/box/report_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <utility>

#include "league/files/league_state.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace halvar::season {

std::string SignedText(long long n) { return n >= 0 ? " " + std::to_string(n) : std::to_string(n); }

std::string RightAligned(std::string_view text, std::size_t width) {
  std::string line;
  AddRightAligned(line, text, width);
  return line;
}

std::string TwoWide(long long n) {
  std::string line;
  AddTwoWide(line, n);
  return line;
}

std::string LeftCut(std::string_view text, std::size_t width) { return std::string(text.substr(0, width)); }

void AddRightAligned(std::string& line, std::string_view text, std::size_t width) {
  if (text.size() >= width)
    line += text.substr(text.size() - width);
  else
    line.append(width - text.size(), ' ').append(text);
}

namespace {

// The decimal digits of n, in a buffer that lives as long as the holder.
struct Digits {
  explicit Digits(long long n) : size(static_cast<std::size_t>(std::to_chars(text, text + sizeof text, n).ptr - text)) {}
  std::string_view view() const { return {text, size}; }
  char text[24];
  std::size_t size;
};

}  // namespace

void AddNumberRight(std::string& line, long long n, std::size_t width) { AddRightAligned(line, Digits(n).view(), width); }

void AddTwoWide(std::string& line, long long n) {
  if (n >= 0 && n <= 9) line += ' ';
  line += Digits(n).view();
}

namespace {

// The value in thousandths rounded as "%.3f" rounds it: to the nearest, a
// value exactly halfway to the even one. A double below 2^53 is m * 2^-s with
// whole m below 2^53, so m * 1000 fits 64 bits and the rounding is exact;
// false for what this does not cover (negative, too large, not a number).
bool ExactThousandths(double value, std::uint64_t& thousandths) {
  if (!(value >= 0.0) || std::signbit(value) || value >= 9007199254740992.0) return false;
  if (value == 0.0) {
    thousandths = 0;
    return true;
  }
  int exponent = 0;
  const double fraction = std::frexp(value, &exponent);  // value = fraction * 2^exponent, fraction in [0.5, 1)
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  const std::uint64_t scaled = mantissa * 1000;  // value * 1000 = scaled * 2^(exponent - 53)
  const int shift = 53 - exponent;
  if (shift <= 0) return false;
  if (shift >= 64) {
    thousandths = 0;  // below half a thousandth
    return true;
  }
  std::uint64_t whole = scaled >> shift;
  const std::uint64_t rest = scaled & ((std::uint64_t{1} << shift) - 1);
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);
  if (rest > half || (rest == half && (whole & 1) != 0)) ++whole;
  thousandths = whole;
  return true;
}

}  // namespace

std::string Thousandths(double value) {
  // Box scores format a few of these for every batter: the digits are made
  // here rather than by the formatted print, which costs far more.
  std::uint64_t thousandths = 0;
  if (ExactThousandths(value, thousandths)) {
    const std::uint64_t whole = thousandths / 1000;
    const auto part = static_cast<unsigned>(thousandths % 1000);
    std::string text = whole == 0 ? std::string() : std::to_string(whole);
    text += '.';
    text += static_cast<char>('0' + part / 100);
    text += static_cast<char>('0' + part / 10 % 10);
    text += static_cast<char>('0' + part % 10);
    return text;
  }
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.3f", value);
  std::string text = buffer;
  if (text.rfind("0.", 0) == 0) text.erase(0, 1);
  return text;
}

ReportText& ReportText::Tab(std::size_t column) {
  if (column < 1) column = 1;
  if (line_.size() + 1 > column) End();
  line_.append(column - 1 - line_.size(), ' ');
  return *this;
}

ReportText& ReportText::End() {
  lines_.push_back(line_);
  line_.clear();
  return *this;
}

std::vector<std::string> ReportText::Lines() const& {
  auto lines = lines_;
  if (!line_.empty()) lines.push_back(line_);
  return lines;
}

std::vector<std::string> ReportText::Lines() && {
  if (!line_.empty()) End();
  return std::move(lines_);
}

void ReportText::Append(const std::vector<std::string>& lines) {
  if (!line_.empty()) End();
  lines_.insert(lines_.end(), lines.begin(), lines.end());
}

void ReportText::Append(std::vector<std::string>&& lines) {
  if (!line_.empty()) End();
  lines_.insert(lines_.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
}

namespace {
std::filesystem::path& Elsewhere() {
  static std::filesystem::path file;
  return file;
}
}  // namespace

ReportFileElsewhere::ReportFileElsewhere(std::filesystem::path file) : before_(std::move(Elsewhere())) {
  Elsewhere() = std::move(file);
}
ReportFileElsewhere::~ReportFileElsewhere() { Elsewhere() = std::move(before_); }
const std::filesystem::path& ReportFileElsewhere::Current() { return Elsewhere(); }

std::filesystem::path ReportFilePath() {
  if (!Elsewhere().empty()) return Elsewhere();
  return platform::HostPath(platform::JoinWindows(league::League().folders.LeagueFolder, kReportFileName));
}

namespace {
bool WriteLinesTo(const std::filesystem::path& path, const std::vector<std::string>& lines,
                  LastLine last = LastLine::Ended) {
  if (!platform::DirectoryExists(path.parent_path())) return false;
  std::string text;
  std::size_t size = 0;
  for (const auto& line : lines) size += line.size() + 2;
  text.reserve(size);
  // People read the file: it is UTF-8, and read back into the code page.
  for (const auto& line : lines) {
    platform::AppendCp1252AsUtf8(text, line);
    if (&line != &lines.back() || last == LastLine::Ended) text.append("\r\n");
  }
  // Handed over: an open transaction keeps the text itself rather than a copy.
  return platform::WriteFileAtomicallyTaking(path, std::move(text), {});
}
}  // namespace

bool WriteReportFile(const std::vector<std::string>& lines, LastLine last) {
  return WriteLinesTo(ReportFilePath(), lines, last);
}

bool WriteFileBesideReport(std::string_view name, const std::vector<std::string>& lines) {
  return WriteLinesTo(ReportFilePath().parent_path() / std::string(name), lines);
}

std::vector<std::string> ReadReportFile() {
  std::vector<std::string> lines;
  const auto file = platform::ReadWholeFile(ReportFilePath());
  if (!file) return lines;
  const std::string text = platform::FileTextToCp1252(*file);
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    at = end + 1;
  }
  return lines;
}

}  // namespace halvar::season
