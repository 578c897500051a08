// The injury stage and the lines that mark the moment of a play.
#include "engine/step_stages.h"

namespace halvar::engine {

void RunInjuryStage() { }  // stand-in until built
void RunMomentLines() { }  // stand-in until built

}  // namespace halvar::engine
