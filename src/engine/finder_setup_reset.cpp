// The per-play reset: stand-in until built.
#include "engine/finder_stages.h"

namespace halvar::engine {

void ResetPlayState() {}

}  // namespace halvar::engine
