// The quick league report: for each chosen league (the first, the second,
// both combined) the chosen sections one after another: the standings, the
// last played day's scores, the clubs' batting, pitching and fielding lines,
// the leader boards and the box scores of a range of dates. The league's date
// and files are left as they are; the leaders leave the league player table
// holding the players of clubs 1 to 80 (and 255) only.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "reports/leaders/leader_boards.h"
#include "reports/leaders/leaders_by_date.h"

namespace halvar::reports::leaders {

struct QuickReportChoice {
  std::array<bool, 4> leagues{false, false, false, true};  // 1 the first, 2 the second, 3 both combined
  bool standings = true, scores = true, rankings = true, leaders = true, boxScores = false;
  // April 15 before any game, as the window's activation sets it.
  DateRange boxRange{4, 15, 4, 15};
  // The league reports window's season choice, which the rankings keep: its playoff lines.
  bool playoffRankings = false;
  // That window's club list when the build starts (0 all, 1 and 2 the
  // leagues, 3 to 10 the divisions): its grid is built once on it first.
  int windowClubs = 0;
};
inline constexpr const char* kNoLeagueChosen = "You must select at least one league!";

// The date of the last played game in schedule order; {0, 0} when none.
std::pair<int, int> LastPlayedDate();

// No lines, with `message` set, when no league is chosen.
std::vector<std::string> QuickLeagueReportLines(const LeaderTable& table, const QuickReportChoice& choice,
                                                std::string* message);

}  // namespace halvar::reports::leaders
