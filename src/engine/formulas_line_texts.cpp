/*
 * Stores a line's counts in the shared formula state and turns rates into text.
 */
#include "engine/formulas_line_texts.h"

#include "engine/formulas_state.h"
#include "engine/formulas_text.h"

namespace halvar::engine {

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

// The number stays in WorkDouble beside the returned text until the next Average or Slugging call
// overwrites it.
std::string Average(double v) {
  Formulas().WorkDouble = v;
  return ThreeDecimalText(v);
}
std::string Slugging(double v) {
  Formulas().WorkDouble = v;
  return SluggingText(v);
}

}  // namespace halvar::engine
