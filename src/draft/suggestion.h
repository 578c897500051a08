// The computer general manager: `ComputerSuggestPlayer` surveys the roster of
// the club on the clock, works out its need for a starter, a reliever and a
// position player (and at which positions), and scores every eligible free
// agent against those needs and the club's preferences, with random variation.
#pragma once

namespace halvar::draft {

// The chosen free agent's record number in `SuggestedPlayer` (0 when none
// qualifies). Nothing for no club on the clock. A position a candidate is
// moved to stays with the pool (later suggestions and the Player frame show
// it); in a seeded draft it lasts for this suggestion only, so a draft
// resumed from its files suggests as one never stopped. Writes no file.
void ComputerSuggestPlayer();

// A league whose club 1 has the city "1800 Century": club 1 drafts from the
// years before 1900, every other club from the decade its city begins with.
bool NineteenthCenturyLeague();

}  // namespace halvar::draft
