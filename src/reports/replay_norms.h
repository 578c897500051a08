// The replay set's league norms behind the adjusted figures of the player
// tables and the leader boards: each league's batting, on-base and slugging
// averages and earned run average over a file of players.
#pragma once

#include <array>
#include <span>

#include "records/player_record.h"

namespace halvar::reports {

// By league: element 1 the first forty clubs, 2 the next forty; 0 unused.
struct ReplayLeagueNorms {
  std::array<double, 3> era{}, ba{}, obp{}, slg{};
};

// Over the replay lines of `players` of clubs 1 to 80 (a club above 100 is
// its club less 100); a norm with nothing to divide by stays 0.
ReplayLeagueNorms ReplayNormsOf(std::span<const records::PlayerRecord> players);

}  // namespace halvar::reports
