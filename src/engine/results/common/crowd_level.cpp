// The crowd's level on a call.
#include "engine/results/common/crowd_level.h"

#include "engine/pitch/game_state.h"
#include "formulas/random.h"

namespace halvar::engine {

namespace {
constexpr int kLastCrowdLine = 50;
// The home crowd roars when the visitors are in the field and one of theirs is called safe.
constexpr double kHomeCrowdBase = 0.6, kHomeCrowdSpread = 0.2;
constexpr double kAwayCrowdBase = 0.15, kAwayCrowdSpread = 0.15;
}  // namespace

void SetCrowdLevel() {
  GameState& g = TheGame();
  double level = 0;
  if (g.FieldingSide == 1) level = kHomeCrowdBase + kHomeCrowdSpread * formulas::RandomValue();
  else if (g.FieldingSide == 2) level = kAwayCrowdBase + kAwayCrowdSpread * formulas::RandomValue();
  else return;
  const int line = g.PlayLineCount;
  if (line >= 0 && line <= kLastCrowdLine) g.LineCrowdLevel[static_cast<std::size_t>(line)] = level;
}

}  // namespace halvar::engine
