// The clubs against each other.
#include "season/box/versus.h"

#include <algorithm>
#include <array>
#include <memory>

#include "league/files/league_state.h"
#include "platform/basic.h"
#include "season/box/report_text.h"
#include "league/files/teams.h"

namespace halvar::season {

namespace {

namespace gs = records::game_score;
namespace sg = records::schedule_game;
namespace tr = records::team;

constexpr int kTeams = records::team::kLeagueTeams;
std::size_t Z(int i) { return static_cast<std::size_t>(i); }

// The clamp turns a number outside the table into its nearest end, so the lookup stays in bounds.
// That yields another slot's record, so code that tallies by club tests InLeague first.
const records::TeamRecord& Team(int t) { return league::League().teams.TeamTable[Z(std::clamp(t, 0, tr::kTableTeams - 1))]; }
std::string City(int t) { return platform::Trim(league::StoredClubCity(t)); }
std::string Abbreviation(int t) { return platform::Trim(Team(t).Get(tr::Abbreviation)); }
bool InLeague(int t) { return t >= 1 && t <= kTeams; }
std::string WithBlank(int n) { return " " + std::to_string(n); }

std::string Field(std::string text, std::size_t width) {
  text = platform::LTrim(text);
  text.resize(width, ' ');
  return text;
}

// A pitcher line as stored, its blanks kept; one never written (a game with
// no save) holds NULs, which would end a printed line there, and shows blank.
std::string PitcherLine(const records::GameScoreRecord& game, std::size_t k) {
  return platform::ShownField(game.Get(gs::PitcherLines, k));
}

using PairTable = std::array<std::array<int, kTeams + 1>, kTeams + 1>;

// True at 10, 20 and so on to 70; 80 is left out because no group follows it.
bool GroupEnd(int t) { return t % 10 == 0 && t >= 10 && t <= 70; }

int WinsAgainst(int a, int b) { return Team(a).Get(tr::WinsVsTeam, Z(b)); }

}  // namespace

// One pass in the order of `scores` keeps running tallies, so each game row shows the series as it
// stood after that game, and reordering the input changes those cells. The pair sums are built
// afterwards from the finished tallies. On either early return `ok` stays false and the grids hold
// just their header rows.
VersusGameLogs BuildVersusGameLogs(std::span<const records::GameScoreRecord> scores, int count,
                                   const std::vector<int>& listOrder, const std::vector<int>& teams, int mustInclude) {
  VersusGameLogs logs;
  logs.games.push_back({"Date", "", "Road", "Home", "Win", "Loss", "Save", "Season Series"});
  logs.boxNames.push_back("");
  logs.sums.push_back({"Team Wins", "Opponent Wins", "Road", "Home", "     Runs", "       Hits", "    Errors"});
  // Repeats and numbers outside the league don't count, so {5, 5} selects one club and is refused.
  std::array<bool, kTeams + 1> included{};
  int selected = 0;
  for (int t : teams)
    if (InLeague(t) && !included[Z(t)]) included[Z(t)] = true, ++selected;
  if (selected <= 1) {
    logs.message = "You must select 2 or more teams!";
    logs.title = "Invalid Selection!";
    return logs;
  }
  // Five tables of 81 by 81 ints are large for the stack, so they live on the heap; make_unique
  // also zeroes them. In each, [a][b] is a's figure against b.
  auto tables = std::make_unique<std::array<PairTable, 5>>();
  auto& [wins, homeWins, runs, hits, errors] = *tables;
  const auto& months = league::League().names.MonthNames;
  // Slot 0 of `scores` is not read, so the last usable index is size - 1; an empty span gives -1
  // and the loop doesn't run.
  count = std::min<int>(count, static_cast<int>(scores.size()) - 1);
  for (int n = 1; n <= count; ++n) {
    const auto& game = scores[Z(n)];
    const int v = game.Get(gs::VisitorTeam), h = game.Get(gs::HomeTeam);
    if (!InLeague(v) || !InLeague(h) || !included[Z(v)] || !included[Z(h)]) continue;
    if (mustInclude != 0 && v != mustInclude && h != mustInclude) continue;
    auto total = [&](std::size_t k) { return static_cast<int>(game.Get(gs::TeamTotals, k)); };
    const int vr = total(sg::kVisitorRuns), hr = total(sg::kHomeRuns);
    if (hr < vr) {
      ++wins[Z(v)][Z(h)];
    } else {
      // A home win goes into both tables, which lets road wins be derived later as wins less
      // homeWins.
      ++wins[Z(h)][Z(v)];
      ++homeWins[Z(h)][Z(v)];
    }
    runs[Z(v)][Z(h)] += vr, hits[Z(v)][Z(h)] += total(sg::kVisitorHits), errors[Z(v)][Z(h)] += total(sg::kVisitorErrors);
    runs[Z(h)][Z(v)] += hr, hits[Z(h)][Z(v)] += total(sg::kHomeHits), errors[Z(h)][Z(v)] += total(sg::kHomeErrors);
    const int month = game.Get(gs::Month), innings = game.Get(gs::Innings);
    logs.games.push_back({
        platform::Trim(month >= 0 && month <= 12 ? months[Z(month)] : "") + WithBlank(game.Get(gs::Day)),
        innings != 9 ? std::to_string(innings) + " Inn " : "",
        City(v) + WithBlank(vr),
        City(h) + WithBlank(hr),
        PitcherLine(game, 1),
        PitcherLine(game, 2),
        PitcherLine(game, 3),
        City(v) + WithBlank(wins[Z(v)][Z(h)]) + " " + City(h) + WithBlank(wins[Z(h)][Z(v)]),
    });
    logs.boxNames.push_back(platform::Trim(game.Get(gs::BoxFileName)));
  }
  if (logs.games.size() == 1) {
    logs.message = "No matches found!";
    logs.title = "No Matches";
    return logs;
  }
  // Without `mustInclude` a pair comes out twice, once from each club's side; with it, just the
  // rows led by that club remain. Each counted game adds one win to one side, so the two win
  // counts sum to the games played, and a sum of 0 skips the pair.
  for (int t1 : listOrder) {
    if (!InLeague(t1) || (mustInclude != 0 && mustInclude != t1)) continue;
    for (int t2 : listOrder) {
      if (!InLeague(t2) || wins[Z(t1)][Z(t2)] + wins[Z(t2)][Z(t1)] < 1) continue;
      const int w12 = wins[Z(t1)][Z(t2)], w21 = wins[Z(t2)][Z(t1)];
      const int h12 = homeWins[Z(t1)][Z(t2)], h21 = homeWins[Z(t2)][Z(t1)];
      auto pair = [&](const PairTable& table) {
        return std::to_string(table[Z(t1)][Z(t2)]) + "-" + std::to_string(table[Z(t2)][Z(t1)]);
      };
      // The Road cell covers games at t2's park and the Home cell those at t1's. With w12 = 7, h12
      // = 4, w21 = 5 and h21 = 3, Road shows 3 and 3, Home shows 4 and 2.
      logs.sums.push_back({
          City(t1) + WithBlank(w12),
          City(t2) + WithBlank(w21),
          Abbreviation(t1) + WithBlank(w12 - h12) + "  " + Abbreviation(t2) + WithBlank(h21),
          Abbreviation(t1) + WithBlank(h12) + "  " + Abbreviation(t2) + WithBlank(w21 - h21),
          pair(runs),
          pair(hits),
          pair(errors),
      });
    }
  }
  logs.ok = true;
  return logs;
}

std::vector<std::string> VersusGameLogsReport(const VersusGameLogs& logs, bool wholeSeries) {
  std::vector<std::string> lines;
  for (const auto& row : logs.sums) {
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c) line += Field(row[c], c + 3 >= row.size() ? 9 : 20);
    lines.push_back(line);
  }
  lines.push_back("");
  for (const auto& row : logs.games) {
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c)
      line += wholeSeries && c + 1 == row.size() ? platform::LTrim(row[c]) : Field(row[c], c == 0 ? 8 : 20);
    lines.push_back(line);
  }
  return lines;
}

VersusTable BuildVersusTable() {
  VersusTable table;
  table.rowTeams.push_back(0);
  table.cells.push_back({""});
  // Grows the square by one: existing rows are widened first, so the new row can copy the width of
  // row 0, whose new last cell then takes the heading. A team of 0 makes a separator.
  auto addRowAndColumn = [&](int team, const std::string& rowName, const std::string& columnName) {
    table.rowTeams.push_back(team);
    for (auto& row : table.cells) row.push_back("");
    table.cells.push_back(std::vector<std::string>(table.cells[0].size(), ""));
    table.cells.back()[0] = rowName;
    table.cells[0].back() = columnName;
  };
  for (int t = 1; t <= kTeams; ++t) {
    if (Team(t).Get(tr::Active) == 1) addRowAndColumn(t, Team(t).Get(tr::City), "   " + Abbreviation(t));
    // The test on the last row's name prevents two separators in a row when a group has no active
    // club, and one at the start, since the corner cell is empty too.
    if (GroupEnd(t) && !table.cells.back()[0].empty()) addRowAndColumn(0, "", "");
  }
  for (std::size_t r = 1; r < table.rowTeams.size(); ++r) {
    const int a = table.rowTeams[r];
    if (a == 0) continue;
    for (std::size_t c = 1; c < table.rowTeams.size(); ++c) {
      const int b = table.rowTeams[c];
      if (b == 0) continue;
      if (a == b)
        table.cells[r][c] = "-";
      else if (WinsAgainst(a, b) + WinsAgainst(b, a) != 0)
        table.cells[r][c] = std::to_string(WinsAgainst(a, b)) + "-" + std::to_string(WinsAgainst(b, a));
    }
  }
  table.widths.push_back(1800);
  for (std::size_t c = 1; c < table.cells[0].size(); ++c) table.widths.push_back(table.cells[0][c].empty() ? 350 : 650);
  // A separator never ends the table.
  if (table.cells.size() > 1 && table.cells.back()[0].empty()) {
    table.cells.pop_back();
    table.rowTeams.pop_back();
  }
  // The column goes with the row, and its width too; `rowTeams` was already shortened above
  // because it serves both directions.
  if (table.cells[0].size() > 1 && table.cells[0].back().empty()) {
    for (auto& row : table.cells) row.pop_back();
    table.widths.pop_back();
  }
  return table;
}

std::vector<std::string> VersusTableReport() {
  std::vector<std::string> lines{"Team Vs Team Report"};
  auto active = [](int t) { return Team(t).Get(tr::Active) == 1; };
  // A count of three digits is written whole rather than cut to two.
  auto left = [](int n) { return n >= 100 ? std::to_string(n) : RightAligned(std::to_string(n), 2); };
  auto right = [](int n) {
    std::string text = std::to_string(n);
    text.resize(std::max<std::size_t>(text.size(), 2), ' ');
    return text;
  };
  // First row club and first column club of each block, in print order: 1-40 by 1-40, 1-40 by
  // 41-80, 41-80 by 41-80, then 41-80 by 1-40.
  const std::array<std::array<int, 2>, 4> blocks = {{{1, 1}, {1, 41}, {41, 41}, {41, 1}}};
  for (const auto& [rowsFrom, columnsFrom] : blocks) {
    std::string header(17, ' ');
    for (int c = columnsFrom; c < columnsFrom + 40; ++c) {
      if (active(c)) header += " " + Team(c).Get(tr::Abbreviation) + "  ";
      if (GroupEnd(c)) header += " ";
    }
    lines.push_back(header);
    for (int a = rowsFrom; a < rowsFrom + 40; ++a) {
      if (active(a)) {
        std::string line = platform::FixedText(Team(a).Get(tr::City), 15) + "  ";
        for (int b = columnsFrom; b < columnsFrom + 40; ++b) {
          // Each cell is six wide, such as " 7-5  ", to stand under its heading; a three-digit
          // count pushes the rest of that line right.
          if (active(b)) line += a == b ? "  -   " : left(WinsAgainst(a, b)) + "-" + right(WinsAgainst(b, a)) + " ";
          if (GroupEnd(b)) line += " ";
        }
        lines.push_back(line);
      }
      // Outside the active test, so a block's spacing doesn't depend on which clubs are active.
      if (GroupEnd(a)) lines.push_back("  ");
    }
  }
  return lines;
}

}  // namespace halvar::season
