#include "reports/report_grid.h"

#include <algorithm>
#include <cctype>

#include "platform/basic.h"

namespace halvar::reports {

namespace {

using Block = std::vector<std::string>;

// The cells of each line of a block: cut where a run of columns blank in all
// its lines ends. A run one blank wide parts the words of a name or a heading,
// so it cuts only where a number begins in some line ("Yankee 116") or ends
// just before it (right-aligned columns: "K HBP" over "16   2").
std::vector<std::vector<std::string>> CutBlock(const Block& block) {
  std::size_t width = 0;
  for (const auto& line : block) width = std::max(width, line.size());
  std::vector<bool> blank(width + 1, true);
  std::vector<bool> number(width + 1, false);
  std::vector<bool> ends(width + 1, false);  // a digit in some line
  auto digit = [](const std::string& line, std::size_t c) {
    return c < line.size() && std::isdigit(static_cast<unsigned char>(line[c])) != 0;
  };
  for (const auto& line : block)
    for (std::size_t c = 0; c < line.size(); ++c) {
      if (line[c] != ' ') blank[c] = false;
      if (digit(line, c) || (line[c] == '.' && digit(line, c + 1))) number[c] = true;
      if (digit(line, c)) ends[c] = true;
    }
  std::vector<std::size_t> starts{0};
  for (std::size_t c = 1; c < width; ++c)
    if (blank[c - 1] && (c < 2 || blank[c - 2] || number[c] || ends[c - 2]) && !blank[c]) starts.push_back(c);
  std::vector<std::vector<std::string>> rows;
  for (const auto& line : block) {
    std::vector<std::string> cells;
    for (std::size_t k = 0; k < starts.size(); ++k) {
      const std::size_t from = starts[k], to = k + 1 < starts.size() ? starts[k + 1] : line.size();
      cells.push_back(from < line.size() ? platform::Trim(line.substr(from, to - from)) : std::string());
    }
    // Leading columns blank in every line give no cell.
    if (!starts.empty() && blank[0] && starts.size() > 1) cells.erase(cells.begin());
    rows.push_back(std::move(cells));
  }
  return rows;
}

}  // namespace

ExportGrid ReportLinesAsGrid(const std::vector<std::string>& lines, int count) {
  std::vector<std::vector<std::string>> rows;
  Block block;
  auto flush = [&] {
    for (auto& row : CutBlock(block)) rows.push_back(std::move(row));
    block.clear();
  };
  for (int i = 1; i <= count && i < static_cast<int>(lines.size()); ++i) {
    const std::string& line = lines[static_cast<std::size_t>(i)];
    if (!line.empty() && line[0] == '.') continue;
    const std::string shown = platform::RTrim(line);
    if (!shown.empty()) {
      block.push_back(shown);
      continue;
    }
    flush();
    rows.emplace_back();
  }
  flush();
  std::size_t cols = 1;
  for (const auto& row : rows) cols = std::max(cols, row.size());
  ExportGrid grid;
  grid.Resize(static_cast<int>(rows.size()), static_cast<int>(cols));
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c) grid.Cells[r][c] = rows[r][c];
  return grid;
}

}  // namespace halvar::reports
