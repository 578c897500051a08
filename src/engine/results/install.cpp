// Each result subsystem adds the one call that registers its procedures.
#include "engine/results/install.h"

#include "engine/manager/pitching/install.h"
#include "engine/manager/tactics.h"
#include "engine/results/air_outs/air_outs.h"
#include "engine/results/hits/hits.h"
#include "engine/results/steals/steals.h"
#include "engine/running/chance_decisions.h"

namespace halvar::engine {

void InstallResultProcedures() {
  InstallComputerManager();
  InstallComputerManagerPitching();
  RegisterAirOutResults();
  RegisterHitResults();
  RegisterStealResults();
}

void InstallContinuationProcedures() {
  RegisterChanceDecisions();
}

void InstallCrossCalls() {
  SetHitCrossCalls();
  SetStealCrossCalls();
  SetChanceCrossCalls();
}

}  // namespace halvar::engine
