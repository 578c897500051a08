// The roster analysis: how each club's roster is built from the players'
// real figures (pitchers who started and relieved, players and games at each
// position, average age, payroll), for every active club or for one.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace halvar::rosters::tools {

inline constexpr int kAnalysisColumns = 15;
// Each column's share of the all-clubs grid's width.
inline constexpr std::array<double, kAnalysisColumns> kAnalysisColumnShares = {
    0.11, 0.05, 0.062, 0.062, 0.062, 0.062, 0.062, 0.062, 0.062, 0.062, 0.062, 0.062, 0.04, 0.08, 0.07};
// The one-club grid's two columns, shares of its width.
inline constexpr std::array<double, 2> kClubAnalysisColumnShares = {0.3, 0.65};

struct AnalysisRow {
  int team = 0;
  std::array<std::string, kAnalysisColumns> cells;
};

// The header row of the all-clubs grid (position names right-justified to 12).
std::array<std::string, kAnalysisColumns> AnalysisHeaders();
// The cells of club `team` from the roster tables as counted.
AnalysisRow AnalysisRowOf(int team);
// Clears the tables, loads each active club into team slot 1 and counts it;
// the rows in ascending order of city (character codes, capitals first).
std::vector<AnalysisRow> AnalyseLeague();
// The rows of the active clubs from the tables as they stand, in ascending
// order of city: the grid built again without counting.
std::vector<AnalysisRow> AnalysisRowsByCity();
// The report: the header and each row, every cell without its leading blanks
// in its width (17 for the city, 13 for age and payroll, 9 for the rest).
std::vector<std::string> AnalysisReportLines(const std::vector<AnalysisRow>& rows);
// The grid's sort order of two cells: both reading as numbers (the payroll
// with its thousands commas, the age, a count) by value, else as text (a pair too).
bool AnalysisCellLess(const std::string& a, const std::string& b);

// The one-club view of the roster window: clears the tables, counts club
// `club` loaded in team slot `slot`, and gives its 14 label and figure pairs.
std::vector<std::pair<std::string, std::string>> AnalyseLoadedClub(int club, int slot);

}  // namespace halvar::rosters::tools
