// What a league folder's files say of the games posted, read straight from the
// files as a run left them: the schedule's played games, the scores, the
// clubs' wins and losses and the box files must all tell the same.
#pragma once

#include <filesystem>

namespace halvar::testing {

struct Posted {
  int scheduled = 0, played = 0, scores = 0, wins = 0, losses = 0, boxes = 0;
};
Posted PostedIn(const std::filesystem::path& league);
// Every count equal to `played`.
void ExpectConsistent(const Posted& p, int played);

}  // namespace halvar::testing
