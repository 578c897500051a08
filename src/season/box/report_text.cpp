// The report file's text rules.
#include "season/box/report_text.h"

#include <cmath>
#include <cstdio>
#include <iterator>
#include <utility>

#include "league/files/league_state.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace halvar::season {

std::string SignedText(long long n) { return n >= 0 ? " " + std::to_string(n) : std::to_string(n); }

std::string RightAligned(std::string_view text, std::size_t width) {
  if (text.size() >= width) return std::string(text.substr(text.size() - width));
  return std::string(width - text.size(), ' ') + std::string(text);
}

std::string TwoWide(long long n) { return (n >= 0 && n <= 9 ? " " : "") + std::to_string(n); }

std::string LeftCut(std::string_view text, std::size_t width) { return std::string(text.substr(0, width)); }

std::string Thousandths(double value) {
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

std::filesystem::path ReportFilePath() {
  return platform::HostPath(platform::JoinWindows(league::League().folders.LeagueFolder, kReportFileName));
}

bool WriteReportFile(const std::vector<std::string>& lines) {
  const auto path = ReportFilePath();
  if (!platform::DirectoryExists(path.parent_path())) return false;
  std::string text;
  std::size_t size = 0;
  for (const auto& line : lines) size += line.size() + 2;
  text.reserve(size);
  for (const auto& line : lines) text.append(line).append("\r\n");
  return platform::WriteFileAtomically(path, text);
}

std::vector<std::string> ReadReportFile() {
  std::vector<std::string> lines;
  const auto text = platform::ReadWholeFile(ReportFilePath());
  if (!text) return lines;
  std::size_t at = 0;
  while (at < text->size()) {
    std::size_t end = text->find('\n', at);
    if (end == std::string::npos) end = text->size();
    std::string line = text->substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    at = end + 1;
  }
  return lines;
}

}  // namespace halvar::season
