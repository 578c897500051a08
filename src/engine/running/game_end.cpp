// The game end a runner play can bring: the winning run scoring on a throw
// that comes too late, or the last out of the last inning made at a base.
#include "engine/core/game_services.h"
#include "engine/running/decisions.h"
#include "engine/running/frame.h"
#include "platform/basic.h"

namespace halvar::engine {

using namespace running;

void CheckGameEndOnPlay() {
  GameState& g = G();
  const int visitors = g.RunsBySide[1], home = g.RunsBySide[2];
  if (g.Inning >= LastInning()) {
    if (g.BattingSide == 1 && g.Outs == 3 && home > visitors) g.GameOver = true;
    if (g.BattingSide == 2 && home > visitors) {
      g.GameOver = true;
      g.GameEndNote = std::to_string(g.Outs) + " out when winning run scored";
      // The final score once a play, though the check runs after every throw
      // and again after the decision; then the play is kept as a highlight
      // with the throw's lines written (the run's scoring kept one of its own).
      if (S().Play.WalkOffScoreNoted == 0) {
        S().Play.WalkOffScoreNoted = 1;
        g.PlayDescription += ", " + ClubName(2) + platform::Str(home) + " " + ClubName(1) + platform::Str(visitors);
        SaveHighlight();
      }
    }
    if (g.BattingSide == 2 && g.Outs == 3 && visitors > home) g.GameOver = true;
  }
  if (!g.GameOver) return;
  g.QuickZoomTarget.reset();
  AddNoHitterLines();
}

}  // namespace halvar::engine
