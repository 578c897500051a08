// Drafting a player: the free agent goes to the first empty place of the
// club's roster, and his record takes the club, the round, cleaned fielding
// ratings, default usage preferences and usage targets.
#pragma once

#include <string>
#include <vector>

#include "records/player_record.h"

namespace halvar::draft {

// NotFreeAgent: a player listed before a run drafted him; drafting him again
// would leave him on two rosters.
enum class Placement { Placed, NoTeam, NoPlayer, NotDraftable, NotFreeAgent, TeamFull, NotWritten };

// The refusal's words ("This team is full!" and the like), "" when placed.
std::string PlacementMessage(Placement p);

// Places free agent `record` on club `team` and writes the club's record and
// the player's (inside the caller's transaction when one is open). `round`
// above 0 is written as his draft round. Refused, with nothing changed, for
// a club whose 100 places are taken or a record the roster cannot hold.
Placement PutPlayerOnTeam(int record, int team, int round);

// The lowest empty roster place of a club, 0 when all 100 are taken.
int FirstEmptyPlace(int team);

// The club on the clock loaded into team slot 1 (the picks read it there), or
// the snapshot's club into slot 3; false when it could not be loaded.
bool LoadDraftingTeam(int team, int slot = 1);

// The club's players as `slot` holds them once loaded (the places whose
// player names the club), or, where the club could not be loaded there, as
// the league-wide table holds its roster.
std::vector<const records::PlayerRecord*> LoadedClubPlayers(int team, int slot);

}  // namespace halvar::draft
