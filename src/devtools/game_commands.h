// The headless program's game command: play one game of two clubs of the
// current league with both sides computer-managed and print its line score.
#pragma once

#include <string>
#include <vector>

namespace halvar::devtools {

// play-game <visiting team number> <home team number> [--seed N]. `args`
// starts with the command word. Steps the game until it is over; a game that
// has not ended after 2000 steps is an error. Returns the exit status.
int PlayGameCommand(const std::vector<std::string>& args);

}  // namespace halvar::devtools
