// The headless program's box commands: a stored game's box score, scorecard
// or play-by-play, and the list of the league's posted games.
#pragma once

#include <string>
#include <vector>

namespace halvar::devtools {

// The base name the play-game command leaves its finished game's box under.
inline constexpr const char* kLastGameBox = "Box-Game-Done";

// box N|last [--pbp | --scorecard | --recap]: prints the report of stored game N (its
// box "BOX<N>.BOX") or of the last game played by play-game. `args` starts
// with the command word. Returns the exit status.
int BoxCommand(const std::vector<std::string>& args);

// games [--oldest]: one line for each posted game, newest first (or oldest
// first), a dashed line between dates.
int GamesCommand(const std::vector<std::string>& args);

// gamelog TEAM [PLAYER [--pitching] [--oldest] [--playoffs] [--no-regular]
// [--from M/D] [--to M/D] [--filter KEY=N]... [--sort COLUMN]]: the player's
// batting (or pitching) game log with its running totals; with no player,
// the club's players to choose from.
int GameLogCommand(const std::vector<std::string>& args);

// versus TEAM TEAM [TEAM...] [--include TEAM]: the games between the clubs
// with the season series, and the sums of each pair.
int VersusCommand(const std::vector<std::string>& args);

// versus-table: the head-to-head won-lost table of all active clubs.
int VersusTableCommand(const std::vector<std::string>& args);

}  // namespace halvar::devtools
