/*
 * Copies a line's counts into the shared totals of Formulas() and formats averages as text,
 * leaving the number behind each text in WorkDouble until the next call.
 */
#include "formulas/line_texts.h"

#include "formulas/state.h"
#include "formulas/text.h"

namespace halvar::formulas {

// Overwrites the earlier line's totals; IntentionalWalks has no total here and is dropped.
void HoldTotals(const LineCounts& c) {
  FormulaState& f = Formulas();
  f.LineAtBats = c.AtBats;
  f.LineHits = c.Hits;
  f.LineDoubles = c.Doubles;
  f.LineTriples = c.Triples;
  f.LineHomeRuns = c.HomeRuns;
  f.LineWalks = c.Walks;
  f.LineStrikeouts = c.Strikeouts;
  f.LineRunsBattedIn = c.RunsBattedIn;
  f.LineSacrificeHits = c.SacrificeHits;
  f.LineSacrificeFlies = c.SacrificeFlies;
  f.LineHitByPitch = c.HitByPitch;
}

std::string Average(double v) {
  Formulas().WorkDouble = v;
  return ThreeDecimalText(v);
}
std::string Slugging(double v) {
  Formulas().WorkDouble = v;
  return SluggingText(v);
}

}  // namespace halvar::formulas
