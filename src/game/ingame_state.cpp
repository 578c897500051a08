// The in-game pieces' state and its reset.
#include "game/ingame_state.h"

#include <cstddef>

#include "engine/core/game_state.h"
#include "platform/state_reset.h"

namespace halvar::game {
namespace {
InGameState gState;
// The reset assigns a freshly built struct, so a field returns to its own initializer
// (LastPopupPlayer to -1, AmbienceNext to 1), and a field added to InGameState is reset without a
// change here.
const platform::StateResetRegistrar kStateReset{"in-game pieces", [] { gState = InGameState{}; }};
}  // namespace

InGameState& InGame() { return gState; }

void KeepLastFieldPositions() {
  const auto& g = engine::TheGame();
  for (std::size_t side = 1; side <= 2; ++side)
    for (std::size_t slot = 1; slot <= 9; ++slot) {
      const int position = g.SlotPositions[side][slot];
      if (position >= 2 && position <= 9) InGame().LastFieldPositions[side][slot] = position;
    }
}

}  // namespace halvar::game
