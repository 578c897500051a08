// The one instance of the game-session globals.
#include "league/files/game_session.h"
#include "platform/state_reset.h"

namespace halvar::league {

namespace {
GameSession& Instance() {
  static GameSession session;
  return session;
}
}  // namespace

GameSession& Session() { return Instance(); }

void ResetGameSession() { Instance() = GameSession{}; }

namespace {
const platform::StateResetRegistrar kStateReset{"game session", &ResetGameSession};
}  // namespace

}  // namespace halvar::league
