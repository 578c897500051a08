// The second screen's report tabs: the box score and scorecard of the game
// in memory, the league standings, and the batting and pitching leaders (the
// top 20 of ten categories from the opening page's player tables), as the
// lines its one grid lists: each written to the report file and read back
// from it, as the reports are; no shared table is left changed.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "game/second_screen/second_screen.h"
#include "opening/stat_grids.h"
#include "records/player_record.h"
#include "records/team_record.h"

namespace halvar::game::second_screen {

inline constexpr int kLeaderRows = 20;

// The grid's rows of tab 1..5: each report line after its lead-in (two
// blanks for the standings, one for the rest).
std::vector<std::string> ReportTabRows(Tab tab);

// What the leader lines are made from: the player tables, the players they
// index and the clubs by number.
struct LeaderInput {
  std::span<const opening::GridRow> batters, pitchers;
  std::span<const records::PlayerRecord> players;
  std::span<const records::TeamRecord> clubs;
  int statisticSet = 2;
  std::size_t pitcherNameWidth = 14;  // of the pitchers' last names
  int leagueChoice = 0;  // the opening page's leagues: 0 both real leagues 1 and 2, else that one alone
};
// The 45 lines of each leaders report (before the lead-in).
std::vector<std::string> BattingLeaderLines(const LeaderInput& in);
std::vector<std::string> PitchingLeaderLines(const LeaderInput& in);

// The game screen's leader reports, printed on its box panel: the same lines
// from the same tables, the pitchers' last names cut to 15 characters.
inline constexpr std::size_t kGameScreenPitcherNameWidth = 15;
std::vector<std::string> GameScreenLeaderLines(bool batting);

}  // namespace halvar::game::second_screen
