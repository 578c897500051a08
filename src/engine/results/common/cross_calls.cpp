// The calls between result subsystems, as their owners set them.
#include "engine/results/common/cross_calls.h"

#include "engine/results/install.h"

namespace halvar::engine {

// Wiring, not state: the owners set their entries once, on first use, and no
// reset clears them.
ResultCrossCalls& CrossCalls() {
  static ResultCrossCalls calls;
  static bool installed = false;
  if (!installed) {
    installed = true;
    InstallCrossCalls();
  }
  return calls;
}

}  // namespace halvar::engine
