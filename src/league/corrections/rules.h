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
// Split lines, clutch and hold ratings of the 1949 pitchers.
void Apply1949PitcherRule(const Target& who);

// What the 1949 pitcher rule leaves in the game formulas' shared values: his
// lines against both hands added up, his runs value and his earned run average
// as number text. wired later: these belong to the engine's `Formulas()`
// (LineAtBats and the rest, WorkDouble, NumberText2), which this layer cannot reach.
struct PitcherRuleScratch {
  std::int32_t LineAtBats = 0, LineHits = 0, LineDoubles = 0, LineTriples = 0, LineHomeRuns = 0, LineWalks = 0,
               LineStrikeouts = 0, LineRunsBattedIn = 0, LineSacrificeHits = 0, LineSacrificeFlies = 0,
               LineHitByPitch = 0, LinePlateAppearances = 0, LineTotalBases = 0;
  double WorkDouble = 0;
  std::string NumberText2;
};
PitcherRuleScratch& PitcherRuleValues();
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
