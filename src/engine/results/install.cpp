// Each result subsystem adds the one call that registers its procedures.
#include "engine/results/install.h"

#include "engine/results/air_outs/air_outs.h"
#include "engine/results/steals/steals.h"

namespace halvar::engine {

void InstallResultProcedures() {
  RegisterAirOutResults();
  RegisterStealResults();
}

void InstallContinuationProcedures() {}

void InstallCrossCalls() {
  SetStealCrossCalls();
}

}  // namespace halvar::engine
