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

// games: one line for each posted game, newest first, a dashed line between dates.
int GamesCommand(const std::vector<std::string>& args);

}  // namespace halvar::devtools
