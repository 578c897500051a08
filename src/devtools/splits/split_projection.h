// The left/right split tools: a player's real-season totals divided into the
// lines against left- and right-handed opponents by fixed shares.
#pragma once

#include <string>

#include "league/files/era.h"
#include "records/player_record.h"

namespace halvar::devtools::splits {

// The split rule: the left line gets floor(total x share), the right line the
// rest. A share outside 0 to 1 is held to the total, so neither line leaves
// the range of the total's own field.
struct SplitCounts {
  int left, right;
};
SplitCounts SplitTotal(int total, double share);

// The shares of one split: of the at-bats, the hits and the extra-base hits
// that go to the line against the left-handed opponent.
struct Shares {
  double atBats = 0, hits = 0, extraBases = 0;
};

// The projection's shares: batting by the season year, the batting hand and
// the at-bats per game; pitching by the year and the throwing hand (an
// unknown hand keeps the year's share and `batting`'s hit share).
Shares ProjectionBattingShares(const records::PlayerRecord& record);
Shares ProjectionPitchingShares(const records::PlayerRecord& record, const Shares& batting);

// A power rating 0 to 10 from a slugging average and the league's norm.
int PowerRating(double slugging, double norm);

// The re-split's fixed shares by hand; `atBats` is the rebuilt at-bats total
// that places a batter on the ladder. An unknown throwing hand keeps `carried`.
Shares ResplitPitchingShares(const records::PlayerRecord& record, const Shares& carried);
Shares ResplitBattingShares(const records::PlayerRecord& record, int atBats);

// Divides `record`'s real batting totals into its real lines against left- and
// right-handed pitchers and the real totals against him as a pitcher into the
// lines against left- and right-handed batters, by shares of the season year,
// the hand and a batter's at-bats per game; estimates missing batters faced,
// sets the at-bats allowed from them, and derives the power ratings from the
// new lines against the league norms of `era`.
void ProjectPlayerRates(records::PlayerRecord& record, const league::EraState& era);

// Rebuilds one roster player: totals from his present left and right lines,
// then split again by fixed shares by hand. `carried` holds the shares of the
// previous split and is what a throwing hand other than "L" or "R" keeps.
// False (and nothing changed) when a rebuilt total does not fit its field.
bool RebuildPlayerSplits(records::PlayerRecord& record, Shares& carried);

// Rebuilds every roster place 1 to 100 of every active team 1 to 80 through
// the team loader and saves each team. A team whose load fails is not saved;
// a player whose rebuilt total does not fit, or a save that fails, stops the
// run before that team is written whole (the teams saved so far stay), with
// `problem` saying why.
bool ProjectAllPlayerRates(std::string* problem = nullptr);

}  // namespace halvar::devtools::splits
