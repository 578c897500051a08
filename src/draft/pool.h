// `LoadAgents`: the free-agent pool. The league's player file is read into
// `DatabasePlayers`; who is a free agent is settled, a number of fields are
// repaired or derived in memory, a traded player's partial records are folded
// into his combined record (written back), and the draft values the computer
// general manager weighs are computed for every free agent.
#pragma once

#include <string>
#include <vector>

#include "records/player_record.h"

namespace halvar::draft {

// False, after a message naming the file, when the player file cannot be read
// or holds more records than the table (35000). The combined records it
// writes go through one commit of the league's journal (or join the caller's).
bool LoadAgents();

// The pool's repairs keyed by a player's trimmed "First Last": a free agent of
// 2009 in a league whose club 1 is Arizona's of 2010 leaves the pool (team 0);
// of the two catchers of 2016 the first gets no range as a pitcher and an arm
// of at least 1, the second an arm of 1. The shipped lists name nobody: the
// records they mend are another data source's, not this database's seasons.
struct PoolNameRepairs {
  std::vector<std::string> arizona2009FreeAgents;
  std::string firstCatcher2016, secondCatcher2016;
};
const PoolNameRepairs& ShippedPoolNameRepairs();
// Applies the repairs to one record; `club1Year` and `club1City` (trimmed) are
// those of the league's club 1.
void ApplyPoolNameRepairs(records::PlayerRecord& p, const PoolNameRepairs& rows, int club1Year,
                          const std::string& club1City);

// The pool read once for the draft's windows: `LoadAgents` unless it is read
// already; `DropAgents` has the next window read it afresh.
void EnsureAgentsLoaded();
void DropAgents();
// Pool entries 1 to `PoolSize()`; `PoolPlayer` of a number outside them is not allowed.
int PoolSize();
records::PlayerRecord& PoolPlayer(int record);
// The entry's short name, trimmed ("" outside the pool).
std::string PoolShortName(int record);

// Whether pool entry `record` is a free agent the draft may offer: team 99,
// a record number the 16-bit fields can hold.
bool IsDraftable(int record);

}  // namespace halvar::draft
