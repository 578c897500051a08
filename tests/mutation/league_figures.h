// What a league folder's files say of the games posted, read from the bytes:
// a league left whole tells the same count in each.
#pragma once

#include <filesystem>

namespace halvar::testing {

struct Posted {
  int scheduled = 0, played = 0, scores = 0, wins = 0, losses = 0, boxes = 0;
};
// The schedule's games and those marked played, the scores file's games, the
// active clubs' wins and losses and the box files of league folder `league`.
Posted PostedIn(const std::filesystem::path& league);

// Each figure tells `played` games.
void ExpectConsistent(const Posted& p, int played);

}  // namespace halvar::testing
