// Each result subsystem adds the one call that registers its procedures.
#include "engine/results/install.h"

#include "engine/results/air_outs/air_outs.h"
#include "engine/results/count/count_results.h"
#include "engine/results/grounders/grounders.h"
#include "engine/results/hits/hits.h"
#include "engine/results/odd_plays/odd_plays.h"
#include "engine/results/steals/steals.h"
#include "engine/running/chance_decisions.h"
#include "engine/running/decisions.h"

namespace halvar::engine {

// Gives each result subsystem its turn to register, so that a play's result code can find its
// procedure. A new subsystem needs its call here.
void InstallResultProcedures() {
  RegisterAirOutResults();
  RegisterCountResults();
  RegisterGroundBallResults();
  RegisterHitResults();
  RegisterOddPlayResults();
  RegisterStealResults();
}

// Resolvers such as the triple's leave a ContinuationCode behind; the decisions registered here
// pick it up.
void InstallContinuationProcedures() {
  RegisterChanceDecisions();
  RegisterRunningDecisions();
}

}  // namespace halvar::engine
