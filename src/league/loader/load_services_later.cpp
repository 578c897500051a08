// The usage-limit and pitch-count figure services of the team load.
#include "league/loader/load_services_later.h"

#include "league/loader/season_usage.h"

namespace halvar::league {

// The season games and durability from the player's real usage; the
// allowance percentages come with the default manager settings.
void ComputePlayerUsageLimits() { DerivePlayerDurability(); }

// The per-player rate figures belong to the pitch-by-pitch results; until
// those exist the figures keep their values.
void SetPitchCountData() {}

}  // namespace halvar::league
