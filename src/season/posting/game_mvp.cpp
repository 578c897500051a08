// The posting's call of the game's MVP choice.
#include "season/posting/game_mvp.h"

#include "engine/pitch/game_mvp.h"
#include "season/posting/posting_internal.h"

namespace halvar::season {

void ChooseGameMVP() {
  posting_detail::S().WinningSide = engine::MvpSide();
  engine::ChooseGameMVP();
}

bool ChooseUnpostedGameMVP() {
  if (!posting_detail::G().MvpName.empty()) return false;
  ChooseGameMVP();
  return true;
}

}  // namespace halvar::season
