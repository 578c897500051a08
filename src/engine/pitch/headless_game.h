// A game of two computer managers played with nothing shown: the loop that
// steps the game set up to its end.
#pragma once

#include <string>

namespace halvar::engine {

// Plays the game set up through the chain of steps between plays and
// pitches until `GameOver` is set and the game is closed. Returns the pitches
// played, or -1 when `maxSteps` passed without the game ending. `afterPitch`
// sees each pitch once it is played (--pbp prints its lines) and changes nothing.
int PlayHeadlessGame(int maxSteps = 2000, void (*afterPitch)() = nullptr);

// The line score: one line a side with the abbreviation, the runs of each
// inning played and the runs, hits and errors.
std::string LineScoreText();

}  // namespace halvar::engine
