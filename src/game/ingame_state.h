// What the game screen's in-game pieces keep between clicks beside the game
// state: the bullpen panel, the mound trip owed to the host, the undo menu
// item and the hover panel's cell. Reset with the rest of the program state.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace halvar::game {

struct InGameState {
  std::int32_t BullpenPanelClosed = 0;  // 1 after the panel's "X"; the painter then hides it
  std::int32_t MoundTripPending = 0;    // a trip made on the joining computer, for the next lineup message
  // The half-inning panel last shown (inning, row); 0, 0 when none is.
  std::int32_t ScoreGridInning = 0;
  std::int32_t ScoreGridRow = 0;
  // The player and side of the last pop-up request; -1 before the first.
  std::int32_t LastPopupPlayer = -1;
  std::int32_t LastPopupSlot = -1;
  // The crowd ambience player now heard (0 or 1) and the other; kept for the run.
  std::int32_t AmbienceCurrent = 0;
  std::int32_t AmbienceNext = 1;
  std::int32_t PlateMusicCount = 0;  // seconds since the walk-up tune began
  std::int32_t HideForcedResultsBeforePlay = 0;  // the developer panel's "Hide Before Play"
  // The host of a head-to-head game: 1 once the other computer confirmed its lineup.
  std::int32_t OpponentLineupConfirmed = 0;
  // The "Delete Last Play" menu item as the engine's step after each play
  // left it (-1 before the first play: the league's rule alone decides).
  std::int32_t DeleteLastPlayMenu = -1;
  // The last field position (2..9) each batting slot 1..9 held when a play
  // was shown, by side: a pinch hitter's or runner's slot keeps the one its
  // fielder left (the double switch's "Lineup Change?" offer reads it).
  std::array<std::array<std::int32_t, 10>, 3> LastFieldPositions{};
};

InGameState& InGame();
// Each slot's field position as the play just shown left it (2..9 only).
void KeepLastFieldPositions();

}  // namespace halvar::game
