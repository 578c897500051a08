// Each result subsystem adds the one call that registers its procedures.
#include "engine/results/install.h"

#include "engine/results/air_outs/air_outs.h"
#include "engine/results/hits/hits.h"
#include "engine/results/steals/steals.h"

namespace halvar::engine {

void InstallResultProcedures() {
  RegisterAirOutResults();
  RegisterHitResults();
  RegisterStealResults();
}

void InstallContinuationProcedures() {}

void InstallCrossCalls() {
  SetHitCrossCalls();
  SetStealCrossCalls();
}

}  // namespace halvar::engine
