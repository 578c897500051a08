// The result finder: decides the next pitch or plate appearance of the game
// in progress, or (a chances-only call) only computes the match-up's chances.
#pragma once

#include "engine/core/finder_state.h"

namespace halvar::engine {

void FindResult();

}  // namespace halvar::engine
