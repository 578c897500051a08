// The start values of the box score's game members.
#include "engine/pitch/box_game_state.h"

#include "platform/state_reset.h"

namespace halvar::engine {

void ResetBoxGameState(BoxGameState& state) { platform::ResetInPlace(state); }

}  // namespace halvar::engine
