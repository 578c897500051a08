// The in-game pieces' state and its reset.
#include "game/ingame_state.h"

#include "platform/state_reset.h"

namespace halvar::game {
namespace {
InGameState gState;
const platform::StateResetRegistrar kStateReset{"in-game pieces", [] { gState = InGameState{}; }};
}  // namespace

InGameState& InGame() { return gState; }

}  // namespace halvar::game
