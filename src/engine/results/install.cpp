// Each result subsystem adds the one call that registers its procedures.
#include "engine/results/install.h"

#include "engine/results/odd_plays/odd_plays.h"

namespace halvar::engine {

void InstallResultProcedures() {
  RegisterOddPlayResults();
}

void InstallContinuationProcedures() {}

void InstallCrossCalls() {
  SetOddPlayCrossCalls();
}

}  // namespace halvar::engine
