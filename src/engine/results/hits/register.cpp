// The hit results' place in the dispatch and in the calls between result subsystems.
#include "engine/pitch/result_dispatch.h"
#include "engine/results/hits/hits.h"

namespace halvar::engine {

void RegisterHitResults() {
  RegisterResultProcedure(ResultCode::Single, &ResolveSingle);
  RegisterResultProcedure(ResultCode::Double, &ResolveDouble);
  RegisterResultProcedure(ResultCode::Triple, &ResolveTriple);
  RegisterResultProcedure(ResultCode::HomeRun, &ResolveHomeRun);
}

}  // namespace halvar::engine
