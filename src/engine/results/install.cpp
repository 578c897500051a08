// Each result subsystem adds the one call that registers its procedures.
#include "engine/results/install.h"

#include "engine/results/grounders/grounders.h"

namespace halvar::engine {

void InstallResultProcedures() {
  RegisterGroundBallResults();
}

void InstallContinuationProcedures() {}

void InstallCrossCalls() {
  SetGroundBallCrossCalls();
}

}  // namespace halvar::engine
