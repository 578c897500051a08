#include "reports/csv_export.h"

#include <cstdlib>

#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace halvar::reports {

void ExportGrid::Resize(int rows, int cols) {
  Rows = rows;
  Cols = cols;
  ColWidth.assign(static_cast<std::size_t>(cols), 1000);
  Cells.assign(static_cast<std::size_t>(rows), std::vector<std::string>(static_cast<std::size_t>(cols)));
}

std::string CsvField(const std::string& text) { return platform::Trim(text); }

namespace {

// A money amount as whole digits: "1,250,000" gives "1250000"; text that is no number stays.
void WholeMoney(std::string& cell) {
  std::string digits;
  for (char c : platform::Trim(cell))
    if (c != ',') digits += c;
  if (digits.empty()) return;
  char* end = nullptr;
  const double value = std::strtod(digits.c_str(), &end);
  if (end == digits.c_str() || *end != '\0') return;
  cell = platform::Format(value, "########0");
}

}  // namespace

std::string GridAsCsv(ExportGrid& grid, bool removeBatsThrowsMarks) {
  std::string text;
  for (int r = 0; r < grid.Rows; ++r) {
    for (int c = 0; c < grid.Cols; ++c) {
      if (grid.ColWidth[static_cast<std::size_t>(c)] <= 0) continue;
      std::string& cell = grid.TextMatrix(r, c);
      if (r > 0) {
        const std::string head = platform::UCase(platform::Trim(grid.TextMatrix(0, c)));
        if (head.rfind("SAL", 0) == 0 || head.rfind("VAL", 0) == 0) WholeMoney(cell);
      }
      if (removeBatsThrowsMarks) {
        const std::string t = platform::Trim(cell);
        if (!t.empty() && (t.back() == '#' || t.back() == '*')) cell = t.substr(0, t.size() - 1);
      }
      text += CsvField(cell);
      // The separator goes by the column, not by what follows: a hidden last
      // column leaves a "," at the end of the line.
      if (c != grid.Cols - 1) text += ',';
      // A name written "last, first" is two fields in the file; the header
      // gets a comma more so its fields stay above them.
      if (r == 0 && c < 5 && grid.Rows >= 2 && grid.TextMatrix(1, c).find(',') != std::string::npos) text += ',';
    }
    text += "\r\n";
  }
  return text;
}

CsvSaveResult SaveGridAsCsv(ExportGrid& grid, const std::filesystem::path& folder, const std::string& name,
                            bool removeBatsThrowsMarks) {
  const std::string trimmed = platform::Trim(name);
  if (trimmed.empty() || !platform::IsPlainFileName(trimmed)) {
    platform::ShowMessage("Please select a valid file name!", "Please select a valid file name!");
    return CsvSaveResult::Refused;
  }
  const auto path = folder / (trimmed + ".csv");
  if (platform::FileExists(path) && platform::FileLength(path) > 0) {
    const std::string question = path.string() + " Already Exists. Overwrite?";
    if (!platform::AskYesNo(question, question, false)) return CsvSaveResult::Refused;
  }
  if (!platform::WriteFileAtomically(path, platform::Cp1252ToUtf8(GridAsCsv(grid, removeBatsThrowsMarks)))) {
    platform::ShowMessage("The file " + path.string() + " could not be written.", "CSV Not Saved");
    return CsvSaveResult::Failed;
  }
  return CsvSaveResult::Written;
}

}  // namespace halvar::reports
