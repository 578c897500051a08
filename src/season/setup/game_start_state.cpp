// The game start's kept values and whether the game now set up is settled.
#include "season/setup/game_start_state.h"

#include "engine/core/club_summary.h"
#include "platform/state_reset.h"

namespace halvar::season {

namespace {
GameStartState theState;
void Reset() { theState = GameStartState{}; }
const platform::StateResetRegistrar kStateReset{"game start", &Reset};
}  // namespace

GameStartState& GameStart() { return theState; }

std::string GameSetUpDone() {
  return theState.settled && theState.settledGame == engine::GamesSetUp() ? "Y" : "N";
}

}  // namespace halvar::season
