// What the game start keeps for the game it set up: whether Play! has
// settled it, the manager kinds and park picture it chose, the anthem and
// the announcer's introduction.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "league/files/manager_kind.h"

namespace halvar::season {

struct GameStartState {
  // The set-up number (engine's `GamesSetUp`) of the game Play! settled; a
  // game set up since is not settled yet.
  std::uint64_t settledGame = 0;
  bool settled = false;
  std::array<league::ManagerKind, 3> ChosenManagerKind{};  // by side 1, 2
  std::int32_t ParkImageKind = 0;                  // 0 day, 1 night, 2 alternate
  std::int32_t AnthemPlaying = 0;                  // 1 from the anthem's start until "Play Ball!"
  std::string PregameIntroText;                    // the introduction, which the narrator speaks
};

GameStartState& GameStart();

// "Y" once Play! has settled the game now set up (the game screen opens the
// preferences window until then), else "N".
std::string GameSetUpDone();

}  // namespace halvar::season
