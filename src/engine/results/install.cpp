// Each result subsystem adds the one call that registers its procedures.
#include "engine/results/install.h"

#include "engine/results/steals/steals.h"
#include "engine/running/chance_decisions.h"

namespace halvar::engine {

void InstallResultProcedures() {
  RegisterStealResults();
}

void InstallContinuationProcedures() {
  RegisterChanceDecisions();
}

void InstallCrossCalls() {
  SetStealCrossCalls();
  SetChanceCrossCalls();
}

}  // namespace halvar::engine
