/*
 * Turns the league's shared roster count tables into the text cells of the analysis grids and
 * report. Counting and formatting are kept apart: AnalyseLeague and AnalyseLoadedClub clear the
 * tables and have clubs counted into them, and FiguresOf then formats whatever the tables hold.
 * AnalysisRowsByCity formats without counting, so it depends on an earlier count. The grid and the
 * one-club view both go through FiguresOf, so a club's figures read alike in either. The report
 * lines and the sort order work on finished cell text alone.
 */
#include "rosters/tools/roster_analysis.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "league/files/league_state.h"
#include "league/files/names.h"
#include "league/files/roster_counts.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/team_record.h"
#include "rosters/transactions/team_order.h"
#include "rosters/transactions/trade.h"

namespace halvar::rosters::tools {

namespace {

namespace team = records::team;
std::size_t Z(int i) { return static_cast<std::size_t>(i); }

constexpr const char* kMoneyMask = "###,###,###,###,###";
constexpr int kHeaderWidth = 12;

// The blanks and the slash keep CellNumber from reading a pair as a number, so pairs sort as text.
std::string Pair(std::int64_t a, std::int64_t b) { return std::to_string(a) + " / " + std::to_string(b); }

std::string PositionName(int pos) { return league::League().names.PositionNames[Z(pos)]; }

struct Figures {
  std::string players, starters, relievers, age, payroll, average;
  std::array<std::string, 10> positions;  // 2..9
};

// Reads the tables as they stand, so the club must have been counted since they were last cleared.
// With no players the age and the average stay empty, since both divide by the player count.
Figures FiguresOf(int t) {
  const auto& s = league::League().teams;
  Figures f;
  const std::int64_t players = s.RosterPlayerCounts[Z(t)];
  f.players = std::to_string(players);
  f.starters = Pair(s.RosterStarterCounts[Z(t)], s.RosterStartTotals[Z(t)]);
  f.relievers = Pair(s.RosterRelieverCounts[Z(t)], s.RosterReliefGameTotals[Z(t)]);
  for (int pos = 2; pos <= 9; ++pos) f.positions[Z(pos)] = Pair(s.RosterPositionCounts[Z(pos)][Z(t)], s.RosterPositionGames[Z(pos)][Z(t)]);
  const double payroll = static_cast<double>(s.RosterSalaryTotals[Z(t)]);
  f.payroll = platform::Format(payroll, kMoneyMask);
  if (players > 0) {
    f.age = platform::Format(static_cast<double>(s.RosterAgeTotals[Z(t)]) / static_cast<double>(players), "#0.0");
    f.average = platform::Format(payroll / static_cast<double>(players), kMoneyMask);
  }
  return f;
}

std::string RightJustified(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

}  // namespace

std::array<std::string, kAnalysisColumns> AnalysisHeaders() {
  std::array<std::string, kAnalysisColumns> h;
  h[0] = "Team";
  h[1] = " Players";
  h[2] = "SP/G";
  h[3] = "RP";
  // Positions 2 to 9 land in columns 4 to 11. AnalysisRowOf uses the same shift for the cells, and
  // the two must agree or figures stand under the wrong header.
  for (int pos = 2; pos <= 9; ++pos) h[Z(pos + 2)] = PositionName(pos);
  for (int c = 2; c <= 11; ++c) h[Z(c)] = RightJustified(h[Z(c)], kHeaderWidth);
  h[12] = "   Age";
  h[13] = "         Payroll";
  h[14] = "           Avg";
  return h;
}

AnalysisRow AnalysisRowOf(int t) {
  const Figures f = FiguresOf(t);
  AnalysisRow row;
  row.team = t;
  row.cells[0] = league::League().teams.TeamTable[Z(t)].Get(team::City);
  row.cells[1] = f.players;
  row.cells[2] = f.starters;
  row.cells[3] = f.relievers;
  for (int pos = 2; pos <= 9; ++pos) row.cells[Z(pos + 2)] = f.positions[Z(pos)];
  row.cells[12] = f.age;
  row.cells[13] = f.payroll;
  row.cells[14] = f.average;
  return row;
}

std::vector<AnalysisRow> AnalyseLeague() {
  league::ClearRosterCategoryCounts();
  const auto& table = league::League().teams.TeamTable;
  // Counted in club order, so team slot 1 is left holding the last active club.
  for (int t = 1; t <= team::kLeagueTeams; ++t)
    if (table[Z(t)].Get(team::Active) == 1 && LoadClubInto(t, 1)) league::CountRosterByCategory(t, 1);
  return AnalysisRowsByCity();
}

std::vector<AnalysisRow> AnalysisRowsByCity() {
  // Listed by the list's own exchange sort of the cities (capitals first).
  std::vector<AnalysisRow> rows;
  for (int t : rosters::ActiveTeamsByCity()) rows.push_back(AnalysisRowOf(t));
  return rows;
}

std::vector<std::string> AnalysisReportLines(const std::vector<AnalysisRow>& rows) {
  auto line = [](const std::array<std::string, kAnalysisColumns>& cells) {
    std::string out;
    for (int c = 0; c < kAnalysisColumns; ++c) {
      // One column of 17, two of 13 and twelve of 9 make a line of 151 characters.
      const std::size_t width = c == 0 ? 17 : (c == 12 || c == 13) ? 13 : 9;
      out += platform::FixedText(platform::LTrim(cells[Z(c)]), width);
    }
    return out;
  };
  std::vector<std::string> lines = {line(AnalysisHeaders())};
  for (const AnalysisRow& r : rows) lines.push_back(line(r.cells));
  return lines;
}

std::vector<std::pair<std::string, std::string>> AnalyseLoadedClub(int club, int slot) {
  // The clear is not limited to this club, so the all-clubs grid needs a new count after this
  // view.
  league::ClearRosterCategoryCounts();
  league::CountRosterByCategory(club, slot);
  const Figures f = FiguresOf(club);
  std::vector<std::pair<std::string, std::string>> out = {{"Players", f.players}, {"SP/G", f.starters}, {"RP", f.relievers}};
  // Eight positions between three opening and three closing pairs make the 14 rows.
  for (int pos = 2; pos <= 9; ++pos)
    out.emplace_back(PositionName(pos) + (pos >= 3 && pos <= 5 ? std::string(10, ' ') : std::string()), f.positions[Z(pos)]);
  out.emplace_back("Age", f.age);
  out.emplace_back("Payroll", f.payroll);
  out.emplace_back("Average", f.average);
  return out;
}

namespace {
// The number a cell reads as: a count, the age, the payroll with its
// thousands commas; a pair ("5 / 120") or a city is text.
std::optional<double> CellNumber(const std::string& text) {
  const std::string t = platform::Trim(text);
  // Only a digit may start a number: an empty cell, a sign or a letter makes the cell text.
  if (t.empty() || std::isdigit(static_cast<unsigned char>(t[0])) == 0) return std::nullopt;
  if (t.find_first_not_of("0123456789,.") != std::string::npos) return std::nullopt;
  std::string digits;
  for (char ch : t)
    if (ch != ',') digits += ch;
  // "1,250,000" is read as 1250000, so payrolls compare by size.
  return platform::Val(digits);
}
}  // namespace

bool AnalysisCellLess(const std::string& a, const std::string& b) {
  const auto na = CellNumber(a), nb = CellNumber(b);
  // By value 9 comes before 10, while as text "9" would come after "10". A number against a text
  // falls through to the character comparison.
  if (na && nb) return *na < *nb;
  return a < b;
}

}  // namespace halvar::rosters::tools
