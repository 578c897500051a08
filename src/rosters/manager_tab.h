// The roster window's manager tab as a model: the four lineup switches, the
// saved lineups used next against each hand, the league's lineup message, the
// next game's daily lineup and the next ten games with their starters.
#pragma once

#include <string>
#include <vector>

#include "rosters/display_grid.h"

namespace halvar::rosters {

struct ManagerTab {
  bool pace = false, strict = false, subForTiredCatchers = false, rotate = false;
  std::vector<std::string> vsLeftNames, vsRightNames;  // saved lineups 1..5 and 6..10
  int vsLeftChoice = 0, vsRightChoice = 0;              // list index of the next lineup
  DisplayGrid nextVsLeft, nextVsRight;                  // 11 rows each
  std::string message;                                  // empty: no message shown
  bool usesDaily = false;
  std::string dateCaption;                              // "Next Game: April 5", empty without one
  DisplayGrid dailyLineup;                              // 11 rows
  DisplayGrid upcoming;                                 // header and up to ten games
};

// Club `team` of team slot `slot`. Settings out of range are shown bounded;
// the manager record keeps what it holds.
ManagerTab BuildManagerTab(int slot, int team);

// The schedule index of the club's next unplayed game (0 for none), skipping
// `playing` (the game in progress, 0 for none).
int NextGameOf(int team, int playing);

}  // namespace halvar::rosters
