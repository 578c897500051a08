// The pitch engine's main step and its stages before the dispatch.
#include "engine/pitch_step.h"

namespace halvar::engine {

void PlayNextPitch() {}  // stand-in until built

}  // namespace halvar::engine
