// A game of two computer managers played with nothing shown: the set-up of
// the two clubs of the current league and the loop that steps it to the end.
#pragma once

#include <string>

namespace halvar::engine {

// The game set-up (`SetUpGame`) of league clubs `visitor` and `home` in team
// slots 1 and 2, both sides computer managed, each club's roster reviewed by
// its general manager, played instantly with nothing shown. False, with a message naming the club, when the clubs are the same or
// not in the league, or a club cannot be loaded or fielded. `month` and `day`
// are the game's date (0: none), from which the clubs' pitchers' day is read.
// With `reviewRosters` false the rosters are left to the game start's
// review (season/setup/game_start.h), which runs after the set-up.
bool SetUpHeadlessGame(int visitor, int home, int month = 0, int day = 0, bool reviewRosters = true);

// Plays the game set up through the chain of steps between plays and
// pitches until `GameOver` is "Y" and the game is closed. Returns the pitches
// played, or -1 when `maxSteps` passed without the game ending. `afterPitch`
// sees each pitch once it is played (--pbp prints its lines) and changes nothing.
int PlayHeadlessGame(int maxSteps = 2000, void (*afterPitch)() = nullptr);

// The line score: one line a side with the abbreviation, the runs of each
// inning played and the runs, hits and errors.
std::string LineScoreText();

}  // namespace halvar::engine
