// Saved lineups the computer manager makes: lineup 1 as it would field
// against a left-handed starter and lineup 6 against a right-handed one, the
// other eight left empty, for the roster window's "Computer Generate Saved
// Lineups" and the manager settings' rebuild questions; all ten for the
// default manager's window.
#pragma once

namespace halvar::rosters {

// The club in team slot `slot` (1 or 2): every place's ten saved lineups emptied,
// then lineups 1 and 6 filled from the computer's defence and batting order,
// batting slots 1 to 9 only. Memory only: the caller saves the club. Refused
// (false, nothing changed) while a game is in progress, whose lineup tables
// it would empty.
bool CreateSavedLineups(int slot);
// As `CreateSavedLineups`, the game's lineup tables, the computer manager's
// state and the day's availability put back as they were afterwards.
bool CreateSavedLineupsKeepingTables(int slot);

// The default manager's "Create Lineups": all ten saved lineups of the club
// in slot `slot`, each from its own run of the computer's routines (1 to 5
// against left-handed starters, 6 to 10 against right-handed), batting slot
// 10 kept when the designated hitter bats. Memory only; refused in a game.
bool CreateDefaultSavedLineups(int slot);

}  // namespace halvar::rosters
