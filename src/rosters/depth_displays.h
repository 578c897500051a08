// The depth-chart pages of the team roster window as grid models: the bullpen
// grids, the pinch hitters, one position's depth, the rotation and the spot
// starters. The charts are bytes of each player's record; these only show
// them. A value a grid cannot show is left out; the window clears it first
// (`ClearUnshownChartValues`).
#pragma once

#include <array>
#include <string>

#include "rosters/display_grid.h"

namespace halvar::rosters {

// Catcher to right field and the designated hitter: the nine charts a player's record keeps.
inline constexpr std::array<std::string_view, 9> kDepthPositions = {
    " Catcher", " First Baseman", " Second Baseman", " Third Baseman", " Shortstop", " Leftfield", " Centerfield",
    " Rightfield", " Designated Hitter"};
// The roster window's position list offers the first eight.
inline constexpr std::size_t kDepthListItems = 8;

struct DepthCharts {
  DisplayGrid misc, closer, setup, pinch, depth, rotation, spot;
  DisplayGrid relieverTitles;          // the preferred-reliever grid before its relievers are filled
  std::string onlyPositionCaption;     // "Only Display SS"
  std::array<int, 8> starterPlayer{};  // rotation slot 1..7: the place of its pitcher
  std::array<int, 3> depthChartPlayer{};  // first choice against left (1) and right (2) pitchers
  int statSet = 1;                     // the set the pitcher figures were taken from
};

// The charts of club `team` in team slot `slot` (1 or 2); `statSet` the set
// the pitchers' figures come from, `depthList` the index of the position list
// (-1 none chosen). Widths are given against `gridWidth` twips for every grid.
DepthCharts BuildDepthCharts(int slot, int team, int statSet, int depthList, int gridWidth = 4000);

// Clears, in the records of club `team` in slot `slot` (in memory: the club's
// next save keeps it), the chart values the depth pages cannot show, so no
// choice the game would make stays out of sight: a long relief, blowout,
// closer or set-up value outside 1..5, a pinch-hit value outside 1..15 and a
// starter value outside 1..14. Position depth values are left as they are.
// True when a value was cleared.
bool ClearUnshownChartValues(int slot, int team);

// A preferred reliever of inning group `inning` and score situation `score`
// (0..6 each) that names no player of the club in slot `slot` any more is
// cleared in the club's manager record (in memory). True when one was.
bool ClearStaleReliefChoices(int slot, int team, int inning, int score);

}  // namespace halvar::rosters
