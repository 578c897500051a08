// Lineups before a game: the computer's starting pitcher and daily lineup,
// the saved and daily lineups, and the completeness check.
#pragma once

namespace halvar::engine {

// Each works on the side in TeamSlot.
void SetComputerDailyLineup();
void ValidateLineup();
void ApplyDailyLineup();
void MarkUsableSavedLineups();
// Saved lineup n (1..10); nothing for any other n.
void ApplySavedLineup(int n);

// Both sides' starters and lineups, then each side checked and completed.
void PrepareBothLineups();

}  // namespace halvar::engine
