// Counts of one batting line as whole numbers, and the checked sums and
// differences the stat lines form from two or three stored lines. A sum or
// difference is checked against the stored field's width at every step
// (0 to 255 for the one-byte counts, 16 bits for the others) and throws
// platform::OverflowError when it leaves it, which ends the stat line quietly.
#pragma once

#include "records/stat_lines.h"

namespace halvar::formulas {

struct LineCounts {
  int AtBats = 0, Hits = 0, Doubles = 0, Triples = 0, HomeRuns = 0, Walks = 0, Strikeouts = 0;
  int RunsBattedIn = 0, IntentionalWalks = 0, HitByPitch = 0, SacrificeHits = 0, SacrificeFlies = 0;

  int TotalBases() const { return Hits + Doubles + 2 * Triples + 3 * HomeRuns; }
};

// Every count of one line, as stored.
LineCounts CountsOf(records::ConstBattingLineView line);
// Field sums of two lines (the eleven totals, or all twelve counts with
// `withIntentionalWalks`).
LineCounts SumOf(records::ConstBattingLineView a, records::ConstBattingLineView b, bool withIntentionalWalks = false);
// Adds every count of `line` to `sum`, unchecked: the sums of many lines
// (both hands, a career, a club) are wider than any one field.
void AddCounts(LineCounts& sum, records::ConstBattingLineView line);
void AddCounts(LineCounts& sum, const LineCounts& more);
// The counts of two lines added, unchecked (a line against each hand).
LineCounts BothHandsOf(records::ConstBattingLineView vsLeft, records::ConstBattingLineView vsRight);
// (a + b) - (c + d), field by field, each step checked: the playoff lines less
// their copy at the start of the game.
LineCounts GainOf(records::ConstBattingLineView a, records::ConstBattingLineView b, records::ConstBattingLineView c,
                  records::ConstBattingLineView d);
// (a + b) - home for the counts the road texts use (at bats, hits, extra-base
// hits, walks, sacrifice flies); the others are 0.
LineCounts RoadOf(records::ConstBattingLineView a, records::ConstBattingLineView b, records::ConstBattingLineView home);

// Clears the named counts of a line.
void ClearCounts(records::BattingLineView line, bool strikeoutsAndRunsBattedIn);

double BattingAverage(const LineCounts& c);
// (H + BB + HBP) / (AB + BB + HBP + SF).
double OnBaseAverage(const LineCounts& c);
double SluggingAverage(const LineCounts& c);

}  // namespace halvar::formulas
