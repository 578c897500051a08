// The encyclopedia window's searches: player seasons, team seasons and
// careers, each through the search panel's filter and minimums, into a grid
// of texts with the found list beside it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "reports/csv_export.h"

namespace halvar::encyclopedia {

enum class ReportKind { Batting = 0, Pitching = 1, Fielding = 2, Team = 3 };
std::string ReportKindText(ReportKind kind);

// The search panel's boxes as typed; a search may rewrite some of them (an
// average of 300 becomes .300, a raised at-bats or innings minimum).
struct SearchPanel {
  ReportKind report = ReportKind::Batting;
  int statSet = 1;   // 1 real, 2 replay
  int position = 0;  // 0 all, 1 P to 9 RF
  std::string first{}, last{};
  std::array<std::string, 4> abbreviations{};
  std::string firstYear{}, lastYear{};
  std::string avg{}, ab{}, h{}, d{}, t{}, hr{}, r{}, rbi{}, sb{}, win{}, loss{}, save{}, ip{}, cg{}, bb{}, k{}, g{}, era{}, fldG{},
      fldE{};
};

// A result grid: row 0 the headers.
struct ResultGrid {
  std::vector<std::vector<std::string>> cells;
  std::vector<int> widths;  // twips; 0 hides a column
  int leftAlignedColumn = -1;
  // Cells and headers are shown with their blanks (the season grid's indented
  // position and padded headers); other grids are shown trimmed.
  bool blanksShown = false;

  int Rows() const { return static_cast<int>(cells.size()); }
  int Cols() const { return static_cast<int>(widths.size()); }
  void Reset(int cols);
  std::vector<std::string>& AddRow();
  std::string& At(int row, int col) { return cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]; }
  const std::string& At(int row, int col) const { return cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]; }
  reports::ExportGrid ToExport() const;
};

inline constexpr int kSeasonRowCap = 10000;
inline constexpr int kCareerRowCap = 14000;
inline constexpr int kTotalsRowsMax = 49;  // a grid of 50 rows or more gets no totals row

enum class SearchSource { PlayerSeasons, TeamSeasons, Careers };

struct SearchResult {
  SearchSource source = SearchSource::PlayerSeasons;
  ReportKind report = ReportKind::Batting;
  ResultGrid grid;
  // The file record (or career line) number of each row found, in the order found.
  std::vector<std::int32_t> found;
  bool minimumRaised = false;
  bool showTotalsRow = false;
  bool readFailed = false;  // the file could not be read: nothing is listed
  std::string label;
  bool labelRed = false;
  int FoundCount() const { return static_cast<int>(found.size()); }
};

// While one lives, the searches tell it what they are doing as they go (the
// player season search: " Searching Encyclopedia, Adjusting Search Minimum.. "
// each time it raises its minimum and starts again).
class SearchCaptions {
 public:
  explicit SearchCaptions(std::function<void(const std::string&)> caption);
  ~SearchCaptions();
  SearchCaptions(const SearchCaptions&) = delete;
  SearchCaptions& operator=(const SearchCaptions&) = delete;

 private:
  std::function<void(const std::string&)> before_;
};
inline constexpr const char* kAdjustingMinimum = " Searching Encyclopedia, Adjusting Search Minimum.. ";

// Each takes the bytes of its file (player seasons, team seasons, careers);
// `readable` false says the file could not be read.
SearchResult SeasonDisplayPlayer(std::string_view playerBytes, SearchPanel& panel, bool readable = true);
SearchResult SeasonDisplayTeam(std::string_view teamBytes, SearchPanel& panel, bool readable = true);
SearchResult CareerDisplay(std::string_view careerBytes, SearchPanel& panel, bool readable = true);

// The value of a box: the number its text starts with, 0 when none.
double BoxValue(std::string_view text);

// Whether a row is the totals row ("TOT" in column 2, columns 0 and 1 empty).
bool IsTotalsRow(const std::vector<std::string>& row);

}  // namespace halvar::encyclopedia
