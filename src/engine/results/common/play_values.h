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
  std::int32_t CutoffFielder = 0;  // cut-off man of a throw from the outfield; a deep fly may choose him first
  std::array<std::int32_t, 10> DoublePlayFielders{};  // by position: 1 for a fielder in the grounder's double play
  std::int32_t ForcePlayAtHome = 0;   // 1 while the bases-loaded throw home of a grounder is told
  std::int32_t HoldLineNumber = 0;    // the line of a single's lead runner holding, read by the single's close
  std::int32_t HomeRunTurnedTriple = 0;  // the result finder made this triple out of a home run
  std::int32_t OffTheWall = 0;        // the double or triple came off the wall
  std::string OutAtHome = "N";        // the runner from third was thrown out at home on the grounder
  std::int32_t RelayFielder = 0;      // who takes or relays the throw (the relay man of SetRelayFielder)
  BasesSnapshot ResponsiblePitcherBeforeGrounder;  // the bases as the grounder began
  std::int32_t RunConceded = 0;       // the fielders let the runner from third score and played elsewhere
  std::string RunnerSafe = "N";       // the ruling of the current close play: "Y" safe, "N" out
  std::int32_t SingleDecisionRan = 0; // the single's runner decision ran, read by the single's close
  std::int32_t SingleThrowMade = 0;   // a throw was made after the single, read by the single's close
};

// Cleared when a game is reset.
struct SharedGameValues {
};

SharedPlayValues& SharedPlay();
SharedGameValues& SharedGame();

void ResetSharedPlayValues();  // from the per-play reset
void ResetSharedGameValues();  // from the game reset

}  // namespace halvar::engine
