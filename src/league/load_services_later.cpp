// Placeholders of the usage-limit and pitch-count figure services; their owners
// replace these definitions.
#include "league/load_services_later.h"

namespace halvar::league {

void ComputePlayerUsageLimits() {}

void SetPitchCountData() {}

}  // namespace halvar::league
