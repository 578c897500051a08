// The values the step between plays keeps from one step to the next of a game.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/game_state_types.h"

namespace halvar::engine {

struct NextPlayState {
  std::int32_t DecidingSide = 0;    // the side whose manager calls the coming play
  std::int32_t FoundFlag = 0;       // the working flag of the computer manager's pre-tests
  // The pinch-hit exchange of one plate appearance, across passes of the turn loop.
  std::int32_t PinchHitterSent = 0;
  std::int32_t PinchHitterDefenseTurn = 0;
  std::int32_t PinchHitSearchActive = 0;
  std::int32_t PinchHitSlotKey = 0;  // side x 100 + batting slot the exchange belongs to
  std::int32_t AlignmentFlag = 0;    // cleared before the alignment is set
  std::int32_t PitcherChangeDue = 0;  // a rain delay or a move made in the roster window
  std::int32_t PitcherBatsWarned = 0;
  // The game screen's pause options: 1 runners on, 2..4 a margin of one to
  // three runs, 5 a no-hitter from the ninth; a quick zoom stops at them.
  std::array<std::int32_t, 6> PauseSettings{};
  // The manager's late defensive replacements by side: 0 never, 1..7 from
  // inning 10 - value on, any other value in any inning.
  BySide<std::int32_t> LateDefensiveSubs{};
  std::int32_t SetUpsRun = 0;        // steps taken, for the chain of steps and pitches
  // SetUpsRun as the last pitch began, -1 before the game's first: a pitch
  // whose own step ran has its next play set up, so a game resumed after it
  // goes on as the unbroken game does.
  std::int32_t SetUpsBeforePitch = -1;
  std::int32_t PitchDue = 0;         // the last step handed the play to a computer offence
  std::int32_t ChainStep = 0;        // 1 while the chain of a game takes a step itself, not the pitch
  std::int32_t ClubSavesDue = 0;     // 1 from a game's end until its driver closes it
};

NextPlayState& NextPlay();
void ResetNextPlayState();
// A new game: everything but the pause options and the managers' settings.
void ResetNextPlayForGame();

}  // namespace halvar::engine
