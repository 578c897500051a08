// The roster window's games tab: the club's played games as fixed-width
// lines (newest or oldest first), a line of dashes, then its unplayed games
// with their scheduled starters when the league uses daily lineups.
#pragma once

#include <string>
#include <vector>

#include "rosters/lineup_displays.h"

namespace halvar::rosters {

inline constexpr const char* kGamesHeader =
    "  Date    Opponent         Score       Record    Win                  Loss                 Save";

struct GamesList {
  std::vector<std::string> lines;
  std::vector<int> scoreIndex;  // line n (from 0) of the played games: its score line
};

// `newestFirst` is the game log's sort order; `starters` the club's
// scheduled starters, read for the unplayed lines of a league with daily lineups.
GamesList BuildGamesList(int team, bool newestFirst, const ScheduledStarters& starters);

// The box file of the played game on line `line` (from 0): its score line's
// box name, trimmed. Empty for the dashes, an open game or a line past the list.
std::string GameBoxOfLine(const GamesList& list, std::size_t line);

}  // namespace halvar::rosters
