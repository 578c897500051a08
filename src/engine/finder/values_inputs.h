// What the match-up value stages read: the batter and pitcher records, the era
// norms of their seasons, the common samples and the wind's home-run factor.
#pragma once

#include <string_view>

#include "records/player_record.h"

namespace halvar::engine::values {

// The current batter (slot `BattingSide`) and pitcher (slot `FieldingSide`).
const records::PlayerRecord& Batter();
const records::PlayerRecord& Pitcher();
// Any loaded player of a side; index 0 for a side or player out of range.
const records::PlayerRecord& SidePlayer(int side, int player);

// One league-season's norms, per 1000 at bats.
struct EraNorms {
  double Hits = 0;
  double Doubles = 0;
  double Triples = 0;
  double HomeRuns = 0;
  double Walks = 0;
  double Strikeouts = 0;
  double HitByPitch = 0;
};

// The norms of a season, from the era row the match-up inputs read (with the
// same fallbacks for a season the table does not hold or that has no hits);
// a table with no hits anywhere gives the cross-era averages.
EraNorms EraNormsOf(int year, int league);

// The game-era rule in force (the rules' value copied at game start).
int ActiveGameEra();

EraNorms BatterEra();  // the batter's season
EraNorms PitcherEra(); // the pitcher's season
EraNorms GameEra();    // the season of the game-era rule

// An outcome per hit of a season; with no hits, the cross-era share.
double PerHit(double outcome, double hits, double crossEraShare);

// How cold the fielding side's new pitcher is: 0 warmed up, 1 partly, 2 not.
int Coldness();

// The shared sample sizes and era denominators of one call.
struct MatchupSamples {
  double BS = 1;  // batter's working plate appearances, damped for over-use
  double PS = 1;  // pitcher's working plate appearances, at least 1
  double PU = 0;  // pitcher's replay and current-game use against this hand
  double hb = 0;  // hit-by-pitch rate per at bat of the batter's season
  double hp = 0;  // the same of the pitcher's season
  double EB = 0;  // plate appearances per 1000 at bats of the batter's season
  double EP = 0;  // the same of the pitcher's season
};
MatchupSamples Samples();

// A count taken as at least 1, so a share never divides by nothing.
inline double AtLeastOne(double v) { return v < 1 ? 1 : v; }

// The season's hit-by-pitch rate per at bat: the era row's when above 0, else
// 0.009 from 1980 and 0.006 before.
double HitByPitchRate(int year, const EraNorms& era);

// The wind's factor on home runs: out to the field raises them 1 per cent a
// mile an hour, in from it lowers them; across, calm or a dome leave them.
double WindHomeRunFactor(std::string_view direction, int speed);
// The same for the game's wind as the game state holds it.
double GameWindHomeRunFactor();

// The record's batting or pitching-allowed line of a set against a hand
// (1 left, anything else right).
records::ConstBattingLineView BattingVsHand(const records::PlayerRecord& p, int set, int hand);
records::ConstBattingLineView AllowedVsHand(const records::PlayerRecord& p, int set, int hand);

}  // namespace halvar::engine::values
