// Each result subsystem adds the one call that registers its procedures.
#include "engine/results/install.h"

#include "engine/results/air_outs/air_outs.h"
#include "engine/results/grounders/grounders.h"
#include "engine/results/hits/hits.h"
#include "engine/results/steals/steals.h"
#include "engine/running/chance_decisions.h"

namespace halvar::engine {

void InstallResultProcedures() {
  RegisterAirOutResults();
  RegisterGroundBallResults();
  RegisterHitResults();
  RegisterStealResults();
}

void InstallContinuationProcedures() {
  RegisterChanceDecisions();
}

void InstallCrossCalls() {
  SetChanceCrossCalls();
  SetGroundBallCrossCalls();
  SetHitCrossCalls();
  SetStealCrossCalls();
}

}  // namespace halvar::engine
