// The opening page's standings: which won-lost record it shows, the order of
// divisions and clubs, games behind, the leader's clinch number ("x-") and
// the others' elimination numbers, and the texts of each cell. Worked out
// from copies of the clubs and the schedule; of the league only the clubs'
// divisions change, by the one-division rule.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "records/schedule_game_record.h"
#include "records/team_record.h"

namespace halvar::opening {

inline constexpr int kDivisions = 8;

// What the standings read, gathered so a test can give its own.
struct StandingsInput {
  std::span<const records::TeamRecord> clubs;            // by club number 0..80 at least
  std::array<int, 81> division{};                       // division 1..8 of each club
  std::array<int, kDivisions + 1> divisionTeamCount{};  // clubs per division, as the team load counted them
  std::array<std::string, kDivisions + 1> divisionNames{};
  std::span<const records::ScheduleGameRecord> schedule;  // games 1..n (entry 0 unused)
  bool asOneDivision = false;         // "Display League Standings As One Division"
  bool highlightAllTeams = false;
  std::array<bool, 81> favourite{};   // clubs chosen to be shown in their colours
  int magicChoice = 0;                // "Standings Magic/Elimination" 0..4
  bool reverseDivisionOrder = false;
  bool highlightDivisionLeaders = false;
  int page = 1;                       // the scroll bar: 1 or 2
};

struct StandingsRow {
  int club = 0;
  int wins = 0, losses = 0;   // as shown: the league's, or the real ones before any game
  int remaining = 0;          // unplayed ("U") games left
  double pct = 0;
  double gamesBehind = 0;     // 0 for the leader; negative when ahead of him by difference
  bool leader = false;
  int clinch = 0;             // the leader's; "x-" at 0 or less
  int elimination = 0;        // the others', when the E column is on; "E" at 0 or less
  bool inOwnColours = false;
  // Cell texts: name (mark and city), W, L, Pct, GB and, with the E column, E.
  std::vector<std::string> cells;
};

struct StandingsBlock {
  int division = 0;
  std::vector<std::string> headings;  // name, W, L, Pct, GB[, E]
  std::vector<StandingsRow> rows;
  bool hasGames = false;              // a club of it has played: its leader's logo is shown
};

struct Standings {
  bool leagueGamesPlayed = false;
  bool realRecords = false;        // before any league game: the real records, " Real Life Standings "
  bool eColumn = false;
  int divisionsInUse = 0;
  int activeClubs = 0;
  std::array<int, kDivisions + 1> divisionTeamCount{};  // as the input gave them, for the page's fit test
  std::vector<StandingsBlock> blocks;  // in the order painted
};

// The clubs' order of the page: best percentage key first (see `PercentKey`),
// equal keys by club number; the real records before any league game.
std::vector<int> StandingsOrder(std::span<const records::TeamRecord> clubs);
// Percentage × 100000 + W − L, of the real record when `realRecords`, else of
// the league's.
double PercentKey(const records::TeamRecord& club, bool realRecords);

// The whole panel's data for one paint, its blocks in the order painted.
Standings BuildStandings(const StandingsInput& in);

// "Display League Standings As One Division": when the rule is on, the
// league's clubs' divisions become 1 (clubs 1..40) and 2 (41..80) for the
// active ones and none for the others, and stay so until the clubs are
// loaded again. Each paint of the standings runs it first.
void ApplyOneDivisionRule();

// The input from the league as loaded: clubs, divisions, schedule, rules, setup.
// The schedule span points into the loaded table: the input lives no longer.
StandingsInput StandingsInputFromLeague(int page);

// Two cells' texts, whose rules have edges of their own.
std::string GamesBehindText(double gamesBehind);
std::string EliminationText(bool leader, int number);

}  // namespace halvar::opening
