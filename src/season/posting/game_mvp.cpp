// The posting's call of the game's MVP choice.
#include "season/posting/game_mvp.h"

#include <cstdint>
#include <string>
#include <utility>

#include "engine/pitch/game_mvp.h"
#include "season/posting/posting_internal.h"

namespace halvar::season {

void ChooseGameMVP() {
  posting_detail::S().WinningSide = engine::MvpSide();
  engine::ChooseGameMVP();
}

void ChooseGameMVPOfPass(int side) {
  engine::GameState& g = posting_detail::G();
  // When the visitors won, their pass has already credited its player's
  // award; the home pass still makes its draws but keeps him, so the box (and
  // a re-posting from it) and the game-over window name the player credited.
  const bool credited = side == 2 && g.RunsBySide[1] > g.RunsBySide[2];
  const std::int32_t player = g.MvpPlayer;
  const std::int32_t points = g.MvpPoints;
  std::string name = g.MvpName;
  ChooseGameMVP();
  if (!credited) return;
  g.MvpPlayer = player;
  g.MvpPoints = points;
  g.MvpName = std::move(name);
}

bool ChooseUnpostedGameMVP() {
  if (!posting_detail::G().MvpName.empty()) return false;
  ChooseGameMVP();
  return true;
}

}  // namespace halvar::season
