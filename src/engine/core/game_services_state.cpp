// The services' members of the game state back to their start values.
#include "engine/core/game_state.h"

namespace halvar::engine {

void ResetGameServicesState() {
  GameState& g = TheGame();
  static_cast<GameServicesState&>(g) = GameServicesState{};
}

void ResetGameServicesPlayMarks() {
  GameState& g = TheGame();
  g.CatcherHitMark = 0;
  g.GroundBallNoLeftOnBase = 0;
}

}  // namespace halvar::engine
