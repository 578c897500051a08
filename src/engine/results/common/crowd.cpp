// The crowd level of a safe call.
#include "engine/results/common/crowd.h"

#include "engine/core/game_state.h"
#include "formulas/random.h"

namespace halvar::engine {

namespace {
// The base level and its spread by the side in the field.
constexpr double kVisitorsFieldingLevel = 0.6, kVisitorsFieldingSpread = 0.2;
constexpr double kHomeFieldingLevel = 0.15, kHomeFieldingSpread = 0.15;
constexpr int kLastSoundLine = 50;  // the crowd tables keep lines 0 to 50
constexpr int kCheerCode = 60, kGroanCode = 70;
}  // namespace

void SetCrowdLevel() {
  GameState& g = TheGame();
  double base = 0, spread = 0;
  int code = 0;
  if (g.FieldingSide == 1) {
    base = kVisitorsFieldingLevel;
    spread = kVisitorsFieldingSpread;
    code = kCheerCode;
  } else if (g.FieldingSide == 2) {
    base = kHomeFieldingLevel;
    spread = kHomeFieldingSpread;
    code = kGroanCode;
  } else {
    return;
  }
  const double level = base + spread * formulas::RandomValue();
  const int line = g.PlayLineCount;
  if (line < 0 || line > kLastSoundLine) return;
  g.LineCrowdSound[static_cast<std::size_t>(line)] = code;
  g.LineCrowdLevel[static_cast<std::size_t>(line)] = level;
}

}  // namespace halvar::engine
