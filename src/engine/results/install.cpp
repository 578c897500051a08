// Each result subsystem adds the one call that registers its procedures.
#include "engine/results/install.h"

namespace halvar::engine {

void InstallResultProcedures() {}

void InstallContinuationProcedures() {}

void InstallCrossCalls() {}

}  // namespace halvar::engine
