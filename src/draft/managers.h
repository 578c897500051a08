// The draft's general managers: each active club's picks are made by a
// person or by the computer, which weighs six preferences of the club.
#pragma once

#include <string>
#include <vector>

namespace halvar::draft {

inline constexpr const char* kNeedLabels[7] = {"",         "Starting Pitching",   "Relief Pitching", "Hitting For Power",
                                              "Hitting For Average", "Team Defense", "Team Speed"};

// The kinds of the active clubs; the others keep theirs. The log is written.
bool SetManagers(const std::vector<int>& computerClubs, bool allComputer);
void SetManagerKind(int team, int kind);
// 0 ("Normal") to 10 ("High Priority"); written at once.
bool SetPriority(int team, int need, int value);
// Every priority of all 80 clubs back to Normal; the kinds stay.
void DefaultPriorities();
void AllActiveClubs(int kind);

}  // namespace halvar::draft
