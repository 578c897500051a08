// Values one result subsystem leaves for another: what a hit, a grounder or a
// fly leaves for the base-running decisions, the chance plays and the step
// after the play. Each lives here once, under the name its readers know it by.
// Keep the fields in alphabetical order within each struct.
#pragma once

#include <cstdint>
#include <string>

#include "engine/pitch/result_codes.h"

namespace halvar::engine {

// Cleared before every play.
struct SharedPlayValues {
};

// Cleared when a game is reset.
struct SharedGameValues {
};

SharedPlayValues& SharedPlay();
SharedGameValues& SharedGame();

void ResetSharedPlayValues();  // from the per-play reset
void ResetSharedGameValues();  // from the game reset

}  // namespace halvar::engine
