// The one instance of the game-setup globals.
#include "league/files/game_globals.h"
#include "platform/state_reset.h"

namespace halvar::league {

namespace {
GameGlobals& Instance() {
  static GameGlobals globals;
  return globals;
}
}  // namespace

GameGlobals& Game() { return Instance(); }

void ResetGameGlobals() { Instance() = GameGlobals{}; }

namespace {
const platform::StateResetRegistrar kStateReset{"game globals", &ResetGameGlobals};
}  // namespace

}  // namespace halvar::league
