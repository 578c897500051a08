// Each result subsystem adds the one call that registers its procedures.
#include "engine/results/install.h"

#include "engine/running/decisions.h"

namespace halvar::engine {

void InstallResultProcedures() {}

void InstallContinuationProcedures() {
  RegisterRunningDecisions();
}

void InstallCrossCalls() {
  SetRunningCrossCalls();
}

}  // namespace halvar::engine
