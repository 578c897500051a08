// The game-setup globals the park and position-rating procedures read: the park
// of the current game, the clubs by team slot, whether a game is in progress,
// its park picture and the fielding position being filled.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace halvar::league {

struct GameGlobals {
  std::int32_t ParkIndex = 0;                       // park of the current game, 1 to 1000
  std::array<std::int32_t, 5> SideTeamNumber{};     // league team number by team slot (2 = home)
  bool GameInProgress = false;                      // from the start of a game until it ends
  std::string ParkImageFile;                        // park picture of the current game
  // The position a player is being put at (1 to 9; 0 none): the position
  // ratings carry no outfielder's range to it.
  std::int32_t FieldingPosition = 0;
  // The team roster window is showing (its headless print stands in for it):
  // the roster count then takes an injury past its display date as healed.
  bool RosterWindowShown = false;
};

// The one instance for the run, made on first use; inline, as the engine asks
// it often.
extern constinit GameGlobals* gameGlobals;
GameGlobals& MakeGameGlobals();
inline GameGlobals& Game() {
  if (gameGlobals == nullptr) [[unlikely]] return MakeGameGlobals();
  return *gameGlobals;
}
void ResetGameGlobals();

}  // namespace halvar::league
