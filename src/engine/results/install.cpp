// Each result subsystem adds the one call that registers its procedures.
#include "engine/results/install.h"

#include "engine/manager/pitching/install.h"
#include "engine/manager/tactics.h"
#include "engine/results/air_outs/air_outs.h"
#include "engine/results/count/count_results.h"
#include "engine/results/hits/hits.h"
#include "engine/results/steals/steals.h"
#include "engine/running/chance_decisions.h"
#include "engine/running/decisions.h"

namespace halvar::engine {

void InstallResultProcedures() {
  InstallComputerManager();
  InstallComputerManagerPitching();
  RegisterAirOutResults();
  RegisterCountResults();
  RegisterHitResults();
  RegisterStealResults();
}

void InstallContinuationProcedures() {
  RegisterChanceDecisions();
  RegisterRunningDecisions();
}

void InstallCrossCalls() {
  SetChanceCrossCalls();
  SetCountCrossCalls();
  SetHitCrossCalls();
  SetRunningCrossCalls();
  SetStealCrossCalls();
}

}  // namespace halvar::engine
