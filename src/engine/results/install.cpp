// Each result subsystem adds the one call that registers its procedures.
#include "engine/results/install.h"

#include "engine/results/count/count_results.h"

namespace halvar::engine {

void InstallResultProcedures() {
  RegisterCountResults();
}

void InstallContinuationProcedures() {}

void InstallCrossCalls() {
  SetCountCrossCalls();
}

}  // namespace halvar::engine
