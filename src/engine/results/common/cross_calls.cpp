// The calls between result subsystems, as their owners set them.
#include "engine/results/common/cross_calls.h"

namespace halvar::engine {

// Wiring, not state: the owners set their entries once, when the program's
// own procedures are installed, and no reset clears them.
ResultCrossCalls& CrossCalls() {
  static ResultCrossCalls calls;
  return calls;
}

}  // namespace halvar::engine
