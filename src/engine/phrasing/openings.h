// The opening lines of a batted ball: grounder, line drive and fly ball, with
// the fly ball's flight remarks and the chasing fielder's moves. Each reads the
// batted-ball state the result finder set and leaves the per-play flags the
// calling result procedure reads.
#pragma once

#include <string>
#include <string_view>

namespace halvar::engine {

void DescribeGrounderStart();
void DescribeLineDriveStart();
void DescribeFlyBallStart();

namespace openings {

// Percent chance that a blowing wind affects a fly to `location`, by the field
// part of the wind's words ("In from LF", "Out to RCF"); 0 for any other.
int WindEffectPercent(int location, std::string_view windWords);

// The fly ball's flight remarks: steps 1 to 8 (after the opening line) and
// 9 to 12 (after the fielder's first moves). The first tells whether the
// playable remark was made.
bool FlyBallFlightRemarks();
void FlyBallDeepFlight();
// The fielder's first moves (after the flight remarks) and the under-it line,
// pickers and wall crash (after going back).
void FlyBallFirstMoves(bool playable);
void FlyBallFielderPlay();

}  // namespace openings

}  // namespace halvar::engine
