// Passes and services of the correction chain that are not built yet. Each
// does nothing, or the least its callers rely on, until its owner replaces it.
#include "league/corrections.h"
#include "league/team_load_stages.h"

namespace halvar::league {

void CorrectCatchers() {}
void CorrectDailyLineups() {}
void EstimateLeftRightSplits() { EstimatePlayerSplits(); }
void ApplyListedSwitchHitters() {}
void CorrectNicknamesAndFirstNames() {}
void LookupHomeParkCorrection() { LookupPlayerCorrectionValue(); }

}  // namespace halvar::league
