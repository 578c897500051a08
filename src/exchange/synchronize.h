// Synchronising statistics: the season's played games exported in calendar
// order, the season's statistics reset and the games imported again, so game
// numbers, streaks and records follow the calendar rather than the order in
// which members' files arrived. The work is done on a copy of the league
// folder made beside it, which the files never name as the current league;
// only when it is whole does it take the league's place, in one step (the
// league as it was is kept beside as "<folder>.before-synchronize": the one
// copy of the games and lines the import left out). A failure anywhere, or a
// run cut off, leaves the league as it was or as synchronised.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace halvar::exchange {

struct Synchronization {
  bool done = false;
  int games = 0;                      // games posted again
  std::vector<std::string> refused;   // games the import left out
  std::string kept;                   // the folder holding the league as it was
  std::string message;                // why nothing was changed
  bool damaged = false;               // refused for a damaged box file, which the message names
  std::string note;                   // done, but what was left of the swap to finish (at the next start)
};

// Refused (nothing changed) with fewer than two played games, while a played
// game has no box file or a damaged one, and once the playoffs have begun:
// posting a playoff game again would count its series wins twice.
// `stage`, when given, hears each step begin: "Exporting games...",
// "Reseting statistics...", "Importing games..."; `refused` hears each game
// the import refuses as it is refused (the line, then the schedule check's message).
Synchronization SynchronizeLeague(const std::function<void(const std::string&)>& stage = {},
                                  const std::function<void(const std::string&, const std::string&)>& refused = {});

// halvar-sim synchronize
int SynchronizeCommand(const std::vector<std::string>& args);

}  // namespace halvar::exchange
