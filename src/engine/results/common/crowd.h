// The crowd's reaction to a play line that a hit, an error or a safe call
// sets: the home crowd cheers its own side's gain loudly and groans quietly
// at the visitors'.
#pragma once

namespace halvar::engine {

// Line PlayLineCount: the cheer (60) at 0.6 + 0.2 x a uniform draw with the
// visitors in the field, the groan (70) at 0.15 + 0.15 x one with the home
// side in the field; no draw and nothing set for any other fielding side.
// Lines past 50 keep no crowd reaction (the draw is still made).
void SetCrowdLevel();

}  // namespace halvar::engine
