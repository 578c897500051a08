// The computer manager's pitching-change decision for the fielding side,
// between plate appearances: one ordered chain of rules that keeps the pitcher
// in or takes him out, and the change itself when he comes out.
#pragma once

namespace halvar::engine {

void DecidePitchingChange();

}  // namespace halvar::engine
