// The start values of the box score's game members.
#include "engine/core/box_game_state.h"


namespace halvar::engine {

void ResetBoxGameState(BoxGameState& state) {
  // Copied from a kept default state: the texts keep their room, and no fresh
  // state is built and freed for every game.
  static const BoxGameState fresh{};
  state = fresh;
}

}  // namespace halvar::engine
