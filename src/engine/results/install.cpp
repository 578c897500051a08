// Each result subsystem adds the one call that registers its procedures.
#include "engine/results/install.h"

#include "engine/results/steals/steals.h"

namespace halvar::engine {

void InstallResultProcedures() {
  RegisterStealResults();
}

void InstallContinuationProcedures() {}

void InstallCrossCalls() {
  SetStealCrossCalls();
}

}  // namespace halvar::engine
