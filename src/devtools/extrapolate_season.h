// The extrapolation of a short season to 162 games: every player's real
// counts, every active club's real won-lost and the rules of the current league.
#pragma once

#include <string>

#include "devtools/devtool_registry.h"
#include "records/player_record.h"

namespace halvar::devtools {

inline constexpr int kExtrapolatedGames = 162;
inline constexpr int kUnknownClubGames = 60;  // a player without a club counts as of a 60-game season

// Scales `p`'s real counts by `factor` (Int(f x + 0.5)), sets the totals and
// the whole-year availability. False, nothing changed, with `problem` naming
// the player and the field, when a value would not fit.
bool ExtrapolatePlayer(records::PlayerRecord& p, double factor, long long number, std::string* problem);


int ExtrapolateSeasonTool(const DevtoolSettings&, DevtoolOutput& out);

}  // namespace halvar::devtools
