// A club's ten saved lineups, stored as each player's batting slot and position
// in his record (1 to 5 against left-handed starters, 6 to 10 right). Memory
// only; the caller saves the club. Building them needs the computer manager's
// defence and batting-order routines, which sit above the league.
#pragma once

namespace halvar::league {

inline constexpr int kSavedLineups = 10;

// Places 1 to 100 of team slot `slot`: all ten saved lineups emptied. The
// computer manager hands the lineup it applies by argument, so no lineup
// number is left behind for it.
void EraseLineups(int slot);

}  // namespace halvar::league
