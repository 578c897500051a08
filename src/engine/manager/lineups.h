// Lineups before a game: the computer's starting pitcher and daily lineup,
// the saved and daily lineups, and the completeness check.
#pragma once

namespace halvar::engine {

// Each works on the side it is given.
void SetComputerDailyLineup(int side);
void ValidateLineup(int side);
void ApplyDailyLineup(int side);
void MarkUsableSavedLineups(int side);
// Saved lineup n (1..10); nothing for any other n.
void ApplySavedLineup(int side, int n);

// Both sides' starters and lineups, then each side checked and completed.
void PrepareBothLineups();

}  // namespace halvar::engine
