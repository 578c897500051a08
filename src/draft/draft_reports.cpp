/*
 * Turns draft data already in memory into text lines or grid rows. The free-agent functions work
 * from the list the caller hands in. The two club reports read the log, the league tables and the
 * loaded players, and answer a club number out of range with no lines. The padding helpers keep
 * the columns in step, and the position names serve both club reports.
 */
#include "draft/draft_reports.h"

#include <cstdio>
#include <map>

#include "draft/draft_order.h"
#include "draft/draft_state.h"
#include "draft/placing.h"
#include "draft/player_figures.h"
#include "formulas/random.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "records/player_record.h"
#include "records/team_record.h"

namespace halvar::draft {

namespace pl = records::player;
namespace tm = records::team;

namespace {

std::size_t Z(int i) { return static_cast<std::size_t>(i); }
constexpr const char* kPositionNames[] = {"?", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

// Pads on the left or keeps the last `w` characters: "7" at width 2 gives " 7", and "1234" gives
// "34".
std::string Right(const std::string& s, std::size_t w) {
  return s.size() >= w ? s.substr(s.size() - w) : std::string(w - s.size(), ' ') + s;
}
// Pads on the right or keeps the first `w` characters, so a long name loses its end and the
// columns after it stay in line.
std::string Left(const std::string& s, std::size_t w) {
  return s.size() >= w ? s.substr(0, w) : s + std::string(w - s.size(), ' ');
}

// The print width of a free-agent column by its header.
std::size_t PrintWidth(const std::string& header, int column) {
  // The lookup is case-sensitive: "S" and "s", like "C" and "c", are separate headers.
  static const std::map<std::string, std::size_t> widths = {
      {"ERA", 6}, {"Whip", 7}, {"Value", 18}, {"Salary", 18}, {"Rating", 9}, {"IP", 6},  {"G", 4},  {"CG", 4},
      {"SH", 4},  {"SF", 4},   {"SB", 4},     {"CS", 4},      {"HBP", 4},    {"WP", 4},  {"BK", 4}, {"SV", 4},
      {"SHO", 4}, {"3B", 3},   {"2B", 3},     {"HR", 3},      {"AB", 4},     {"RBI", 4}, {"BB", 4}, {"K", 4},
      {"R", 4},   {"AGE", 4},  {"H", 4},      {"C", 2},       {"1", 2},      {"2", 2},   {"s", 2},  {"3", 2},
      {"l", 2},   {"c", 2},    {"r", 2},      {"S", 2},       {"L", 2}};
  const auto it = widths.find(platform::Trim(header));
  if (it != widths.end()) return it->second;
  return column == 1 ? 19 : 5;
}

// His position in a club's picks: the one of most real fielding games, the
// first on a tie; a man with none an outfielder drawn at the look (from the
// display's source, so a look moves nothing of a seeded draft); a pitcher of
// more than five games a pitcher.
int ChoicePosition(const records::PlayerRecord& p) {
  int q = MostFieldingGamesPosition(p);
  if (q == 0) {
    // Must stay a named object: it lives to the end of this block, so the draw below falls within
    // its lifetime.
    const formulas::DisplayDraws look;
    q = formulas::RandomNumber(3) + 6;
  }
  // Tested last, so it overrides the fielding result: at 5 games he keeps his fielding position,
  // at 6 he is listed as a pitcher.
  if (RealPitchingGames(p) > 5) q = 1;
  return q;
}

}  // namespace

// Header and rows pass through the same lambda, so both get the same cuts and padding. Widths are
// looked up by header text, so `headers` must reach as far as the columns printed.
std::vector<std::string> FreeAgentReport(const AgentList& list) {
  std::vector<std::string> lines;
  auto add = [&](const std::vector<std::string>& cells) {
    std::string line;
    for (std::size_t c = 1; c < cells.size() && c < list.widths.size(); ++c) {
      // The list's own width just decides whether the column shows; the printed width comes from
      // `PrintWidth`.
      if (list.widths[c] == 0) continue;
      const std::size_t w = PrintWidth(list.headers[c], static_cast<int>(c));
      const std::string cell = platform::Trim(cells[c]);
      line += c == 1 ? Left(cell, w) : Right(cell, w);
    }
    lines.push_back(line);
  };
  add(list.headers);
  for (const auto& row : list.rows) add(row);
  return lines;
}

// Cells are copied untrimmed and no column is dropped, so a column number means the same here as
// in the list.
std::vector<std::vector<std::string>> FreeAgentGrid(const AgentList& list) {
  std::vector<std::vector<std::string>> grid;
  grid.push_back(list.headers);
  for (const auto& row : list.rows) grid.push_back(row);
  return grid;
}

// Walks the whole order and keeps the picks whose order entry names this club, so a club holding
// two picks in a round gets two lines for it.
std::vector<std::string> DraftChoicesReport(int team) {
  const auto& lg = league::League();
  if (team < 1 || team > tm::kLeagueTeams) return {};
  std::vector<std::string> lines = {platform::Trim(lg.teams.TeamTable[Z(team)].Get(tm::City)) + " Draft choices", ""};
  for (int r = 1; r <= RoundsInUse(); ++r)
    for (int p = 1; p <= log_fields::kPicks; ++p) {
      if (OrderAt(r, p) != team) continue;
      // Round 3, pick 5 gives " 3-5   " and pick 12 gives " 3-12  ", so the position starts in the
      // same column.
      std::string line = Right(std::to_string(r), 2) + "-" + Left(std::to_string(p), 2) + "  ";
      const int n = PickedAt(r, p);
      // An open pick (0) or a number beyond the loaded table still gets its round and pick,
      // without a name. The test must come before the table is indexed.
      if (n <= 0 || n > lg.rules.DatabasePlayerCount) {
        lines.push_back(line + " ");
        continue;
      }
      const auto& player = lg.rules.DatabasePlayers[Z(n)];
      line += Right(kPositionNames[ChoicePosition(player)], 2) + " " + platform::Trim(player.Get(pl::FirstName)) + " " +
              platform::Trim(player.Get(pl::LastName));
      lines.push_back(line);
    }
  return lines;
}

std::vector<std::string> TeamSnapshot(int team) {
  std::vector<std::string> lines;
  if (team < 1 || team > tm::kLeagueTeams) return lines;
  // As team slot 3 holds the club once the snapshot has loaded it there.
  const std::vector<const records::PlayerRecord*> roster = LoadedClubPlayers(team, 3);
  const auto pitcherLine = [](const records::PlayerRecord& p) {
    const int g = RealPitchingGames(p), gs = RealGamesStarted(p);
    std::string line = " P " + Left(p.Get(pl::LastName), 12) + " G-" + std::to_string(g);
    if (gs >= 1) line += " GS-" + std::to_string(gs);
    return line;
  };
  // Two passes over the roster put starters before relievers and keep roster order within each
  // group. A starter began at least half his games: 5 starts in 10 games count, 5 in 11 do not
  // (5.5 > 5). Men without pitching games are left out.
  for (bool starters : {true, false})
    for (const auto* p : roster) {
      const int g = RealPitchingGames(*p), gs = RealGamesStarted(*p);
      if (g != 0 && (0.5 * g <= gs) == starters) lines.push_back(pitcherLine(*p));
    }
  lines.push_back(std::string(75, '-'));
  for (int q = 2; q <= 9; ++q)
    for (const auto* p : roster) {
      // The search starts from his pitching games, and a position must beat the best so far. Ten
      // games pitched and ten at short leave him a pitcher, absent from this part; a tie between
      // two fielding positions goes to the lower number. With no games at all he stays 0 and
      // matches no `q`.
      int primary = RealPitchingGames(*p) > 0 ? 1 : 0, games = RealPitchingGames(*p);
      for (int x = 2; x <= 9; ++x)
        if (FieldingGames(*p, x) > games) {
          games = FieldingGames(*p, x);
          primary = x;
        }
      if (primary != q) continue;
      std::string line = Right(kPositionNames[q], 2) + " " + Left(p->Get(pl::LastName), 12) + " " + kPositionNames[q] +
                         "-" + std::to_string(FieldingGames(*p, q));
      // The other positions he played follow by name alone, without game counts.
      for (int x = 2; x <= 9; ++x)
        if (x != q && FieldingGames(*p, x) >= 1) line += std::string(" ") + kPositionNames[x];
      lines.push_back(line);
    }
  return lines;
}

}  // namespace halvar::draft
