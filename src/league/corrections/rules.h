// The steps of the name-keyed correction passes that no name keys: they run
// for every player at fixed places of their pass, on the pass's target player.
#pragma once

#include <cstdint>
#include <string>

#include "league/corrections/corrections.h"

namespace halvar::league::corrections {

// --- first pass ---------------------------------------------------------------

// After the first stretch: short names of common surnames, estimated
// intentional walks before 1955 (batters and pitchers), the durability of
// pitchers, games at pitcher, the split of intentional walks, the outfield arm
// from assists and the home park of 2003.
void ApplyGeneralRepairs(const Target& who);
// A short name "Noname" becomes the stored last name.
void FillPlaceholderShortName(const Target& who);
// Split lines, clutch and hold ratings of the 1949 pitchers. The lines it
// writes, added up, its runs value and its earned run average are left in the
// game formulas' shared values (LineAtBats and the rest, WorkDouble,
// NumberText2), as a stat line's are.
void Apply1949PitcherRule(const Target& who);

// Each count of the two real batting split lines scaled to the real total.
void FitRealBattingSplits(const Target& who);

// --- spaced-name pass -------------------------------------------------------------

// Right-handed batters of league 5 in 1934 to 1938 go to the listed switch hitters.
void CheckListedSwitchHitters(const Target& who);
// Runs batted in of projection seasons from 2017 on, estimated from the totals.
void EstimateProjectionRunsBattedIn(const Target& who);
// Whether the main window shows its "Projection Season" caption.
bool ProjectionSeasonShown();

}  // namespace halvar::league::corrections
