// Game-state members kept by the announcer's commentary: its once-per-game
// and once-per-half-inning remarks and what the lines of the current play
// have told.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/game_state_types.h"

namespace halvar::engine {

struct CommentaryState {
  // --- per game (cleared when a game is set up) ---
  BySide<std::array<std::int32_t, kLineupPlayers + 1>> CatcherVisitMade{};
  std::int32_t EarlyLeadRemarkMade = 0;
  std::int32_t BoardRemarkMade = 0;
  std::int32_t PutAwayRemarkMade = 0;
  // The half inning (inning x 2 + side) in which a winning-run remark was made;
  // the remark may come again once that half inning is over.
  std::int32_t WalkOffRemarkHalf = 0;
  std::array<std::array<std::int32_t, kMaxInnings + 1>, kSides + 1> InningStartDone{};
  std::int32_t BullpenRemarkMade = 0;
  std::int32_t ReliefInningsRemarkMade = 0;
  std::int32_t PitchersDuelRemarkMade = 0;
  // 1 after a plate appearance that left the half inning going, 0 after one
  // that ended it: the clutch and the month remarks wait for a batter after 0.
  std::int32_t BatterFollowsInInning = 0;
  // --- per play (cleared before each play) ---
  std::int32_t PitcherNamedThisPlay = 0;
  std::int32_t PitchSpeedLine = 0;  // the line at which the pitch speed is shown
  std::string InningRecapSpeech;    // the wrap-up's lines for the narrator
  // Set by the engine, not cleared with the play's flags: 1 from the end of a
  // half inning (and a game's start) to the next play, which clears it
  // whatever it was, so a throw-over opening a half takes it from the batter.
  std::int32_t LeadoffBatterUp = 1;
  bool operator==(const CommentaryState&) const = default;
};

}  // namespace halvar::engine
