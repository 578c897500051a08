// Saved lineups the computer manager makes: lineup 1 as it would field
// against a left-handed starter and lineup 6 against a right-handed one, the
// other eight left empty.
#pragma once

namespace halvar::engine {

// The club in team slot `side` (1 or 2): every place's ten saved lineups emptied,
// then lineups 1 and 6 filled from the computer's defence and batting order,
// batting slots 1 to 9 only. Memory only: the caller saves the club. Refused
// (false, nothing changed) while a game is in progress, whose lineup tables
// it would empty.
bool BuildComputerSavedLineups(int side);

}  // namespace halvar::engine
