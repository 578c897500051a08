// The headless commands of saved games: a game a person stand-in manages,
// stopped part way and left saved; the list of saved games; a saved game
// resumed and played out.
#pragma once

#include <string>
#include <vector>

namespace halvar::devtools {

// The game set up by play-game with side `managed` (1 visitor, 2 home) the
// person's, whose plays the computer manager calls, saved after every pitch
// as the game screen saves it. Stops after `stopAfter` plays (0: plays to
// the end), leaving the saved game. Returns the exit status.
int PlayManagedGame(int managed, int stopAfter, bool playByPlay);

// Prints the current play's lines, one a line, as UTF-8 (--pbp).
void PrintPlayLines();

// saved-games: the league's saved games, one a line.
int SavedGamesCommand(const std::vector<std::string>& args);

// resume-game NAME [--stop-after N] [--pbp]: resumes the saved game and
// plays it on, saving after every pitch, to its end (or N plays more).
int ResumeGameCommand(const std::vector<std::string>& args);

}  // namespace halvar::devtools
