// The play set-up, match-up inputs, per-play reset and match-up lines.
#include "engine/finder_stages.h"

namespace halvar::engine {

void RunPlaySetUp() { }  // stand-in until built
void SetMatchupInputs() { }  // stand-in until built
void ApplyPitcherRoleFactor() { }  // stand-in until built
void ResetPlayState() { }  // stand-in until built
void SetMatchupLines() { }  // stand-in until built

}  // namespace halvar::engine
