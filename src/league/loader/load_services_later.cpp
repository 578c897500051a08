// The usage-limit service of the team load.
#include "league/loader/load_services_later.h"

#include "league/loader/season_usage.h"

namespace halvar::league {

// The season games and durability from the player's real usage; the
// allowance percentages come with the default manager settings.
void ComputePlayerUsageLimits() { DerivePlayerDurability(); }

}  // namespace halvar::league
