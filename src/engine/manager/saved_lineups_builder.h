// Saved lineups the computer manager makes. The roster window's and the
// manager settings' command makes lineup 1 as it would field against a
// left-handed starter and lineup 6 against a right-handed one, the other
// eight left empty; the default manager's makes all ten.
#pragma once

namespace halvar::engine {

// The club in team slot `side` (1 or 2): every place's ten saved lineups emptied,
// then lineups 1 and 6 filled from the computer's defence and batting order,
// batting slots 1 to 9 only. Memory only: the caller saves the club. Refused
// (false, nothing changed) while a game is in progress, whose lineup tables
// it would empty.
bool BuildComputerSavedLineups(int side);

// The default manager's lineups: all ten built, each by its own run of the
// computer's routines (1 to 5 against a left-handed starter, 6 to 10 against
// a right-handed one), batting slot 10 recorded when the designated hitter
// bats. Memory only and refused in a game, as above.
bool BuildDefaultSavedLineups(int side);

}  // namespace halvar::engine
