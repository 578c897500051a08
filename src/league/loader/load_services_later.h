// Services of other modules that the team load's daily-status stage calls,
// each with the least behaviour the load relies on until its owner builds it.
#pragma once

namespace halvar::league {

// Player `PlayerIndex` of `TeamSlot`: derives his usage allowance from his real
// games and usage share and writes it into his player and extra records.
// For now the records keep the allowance they carry.
void ComputePlayerUsageLimits();

}  // namespace halvar::league
