// Values one result subsystem leaves for another: what a hit, a grounder or a
// fly leaves for the base-running decisions, the chance plays and the step
// after the play. Each lives here once, under the name its readers know it by.
// Keep the fields in alphabetical order within each struct.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/pitch/result_codes.h"
#include "engine/pitch/runner_slots.h"

namespace halvar::engine {

// Cleared before every play.
struct SharedPlayValues {
  // --- ground-ball results (the base-running decisions and the field animation read them) ---
  std::int32_t BangRunnerHeld = 0;      // the close play at first held the runner on second
  std::int32_t BatterHitByOwnBunt = 0;  // the bunter was hit by his own bunt
  std::int32_t BunterTagged = 0;        // the first baseman tagged the bunter himself
  std::array<std::int32_t, 10> DoublePlayFielders{};  // by position: 1 for a fielder in the grounder's double play
  std::int32_t ErrorExtraBases = 0;        // bases the batter takes on the grounder's error (1 or 2)
  std::int32_t ErrorOnThrowToSecond = 0;   // the ground-ball error came on the throw to second
  std::int32_t ForcePlayAtHome = 0;   // 1 while the bases-loaded throw home of a grounder is told
  std::int32_t HitRunnerBase = 0;       // base 1..3 of the runner the batted ball struck
  std::string PitcherCoversFirst = "N";    // the pitcher takes the throw at first
  std::int32_t PoppedBuntCaught = 0;    // the bunt was popped up and caught ("PO")
  BasesSnapshot ResponsiblePitcherBeforeGrounder;  // the bases as the grounder began
  std::int32_t RunConceded = 0;       // the fielders let the runner from third score and played elsewhere
  std::string RunnerSafe = "N";       // the ruling of the current close play: "Y" safe, "N" out
  std::string SecondBasemanCoversFirst = "N";  // the second baseman takes the throw at first
  std::int32_t SecondRunnerHolds = 0;   // the runner on second did not move on the grounder
  std::string ShortstopCoversThird = "N";  // the shortstop covers third on the bunt
  std::int32_t SmashTriplePlay = 0;     // the hot smash to third became a triple play
  std::int32_t TriplePlayOnPlay = 0;    // the play is a triple play (video replay, head-to-head peer)
  std::int32_t UnassistedAtFirst = 0;   // the fielder made the out at first himself
};

// Cleared when a game is reset.
struct SharedGameValues {
  // --- ground-ball results ---
  std::int32_t DroppedThrowCount = 0;           // throws dropped at first in this game
  std::array<std::int32_t, 10> ErrorsByPosition{};  // the grounders' throwing errors by position 0..9
};

SharedPlayValues& SharedPlay();
SharedGameValues& SharedGame();

void ResetSharedPlayValues();  // from the per-play reset
void ResetSharedGameValues();  // from the game reset

}  // namespace halvar::engine
