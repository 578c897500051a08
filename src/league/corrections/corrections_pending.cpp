// Passes and services of the correction chain that are not built yet. Each
// does nothing, or the least its callers rely on, until its owner replaces it.
#include "league/corrections/corrections.h"
#include "league/loader/team_load_stages.h"

namespace halvar::league {


}  // namespace halvar::league
