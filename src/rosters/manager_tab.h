// The roster window's manager tab as a model: the four lineup switches, the
// saved lineups used next against each hand, the league's lineup message, the
// next game's daily lineup and the next ten games with their starters.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "rosters/display_grid.h"

namespace halvar::rosters {

struct ManagerTab {
  bool pace = false, strict = false, subForTiredCatchers = false, rotate = false;
  std::vector<std::string> vsLeftNames, vsRightNames;  // saved lineups 1..5 and 6..10
  int vsLeftChoice = 0, vsRightChoice = 0;              // list index of the next lineup
  std::array<int, 11> counts{};                         // batting slots each saved lineup fills (1..10)
  DisplayGrid nextVsLeft, nextVsRight;                  // 11 rows each
  std::string message;                                  // empty: no message shown
  bool usesDaily = false;
  std::string dateCaption;                              // "Next Game: April 5", empty without one
  DisplayGrid dailyLineup;                              // 11 rows
  DisplayGrid upcoming;                                 // header and up to ten games
};

// Club `team` of team slot `slot`. The pace and rotate bytes above 1 are
// bounded to 1 in the manager record; next-lineup choices out of range are
// shown bounded and kept as they are.
ManagerTab BuildManagerTab(int slot, int team);

// Saved lineup `n` (1..10) as the lists that load one show it: "*" before the
// next lineup of its hand (else a blank), the name and " (count)".
std::string SavedLineupListItem(const ManagerTab& tab, int n);
// As the next-lineup lists show it: the name and " (count)".
std::string NextLineupListItem(const ManagerTab& tab, int n);

// The schedule index of the club's next unplayed game (0 for none), skipping
// `playing` (the game in progress, 0 for none).
int NextGameOf(int team, int playing);

}  // namespace halvar::rosters
