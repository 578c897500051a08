// A club's ten saved lineups, stored as each player's batting slot and position
// in his record (1 to 5 against left-handed starters, 6 to 10 right). Memory
// only; the caller saves the club. Building them needs the computer manager's
// defence and batting-order routines, which sit above the league.
#pragma once

#include <cstdint>

namespace halvar::league {

inline constexpr int kSavedLineups = 10;

// The lineup global the erase sets, kept here until the computer manager's
// lineup tools hold it.
struct SavedLineupState {
  std::int32_t LineupToUse = 0;  // the saved lineup recorded last
};
SavedLineupState& SavedLineups();
void ResetSavedLineupState();

// Places 1 to 100 of team slot `slot`: all ten saved lineups emptied. Leaves
// `LineupToUse` at 11.
void EraseLineups(int slot);

}  // namespace halvar::league
