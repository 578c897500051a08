// Game-session globals the league rules read that belong to the game screen and
// to head-to-head play; they live here until those modules hold them.
#pragma once

#include <cstdint>
#include <string>

namespace halvar::league {

struct GameSession {
  bool InternetGame = false;      // while a head-to-head game is being played
  std::int32_t CurrentMonth = 0;  // the date of the game in progress
  std::int32_t CurrentDay = 0;
  bool PlayoffGame = false;       // the game in progress is a playoff game
  // The host's bullpen warm-up rule as its rules arrived (-1 before they do):
  // a setup load during the head-to-head game keeps the host's rule in force.
  std::int32_t HostBullpenWarmUp = -1;
};

GameSession& Session();
void ResetGameSession();

}  // namespace halvar::league
