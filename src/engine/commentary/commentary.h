// The broadcast commentary's remarks on a play, called by the result procedures.
#pragma once

#include "engine/core/stand_in.h"

namespace halvar::engine {

// The announcer on a great catch.
void AddGreatPlayReaction();
// A remark on the batter's swing while time is out.
void AddSwingCommentary();

// The calls tests point at stand-ins (ScopedStandIn); the real procedures by default.
namespace seam {
inline constinit SeamCall AddSwingCommentary = &engine::AddSwingCommentary;
}  // namespace seam

}  // namespace halvar::engine
