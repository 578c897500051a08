// The play set-up of a real play: stand-in until the rest lands.
#include "engine/finder_stages.h"

namespace halvar::engine {

void RunPlaySetUp() {}

}  // namespace halvar::engine
