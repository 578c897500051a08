// The one instance of the game-setup globals.
#include "league/files/game_globals.h"
#include "platform/state_reset.h"

namespace halvar::league {

constinit GameGlobals* gameGlobals = nullptr;

GameGlobals& MakeGameGlobals() {
  static GameGlobals globals;
  gameGlobals = &globals;
  return globals;
}

void ResetGameGlobals() { Game() = GameGlobals{}; }

namespace {
const platform::StateResetRegistrar kStateReset{"game globals", &ResetGameGlobals};
}  // namespace

}  // namespace halvar::league
