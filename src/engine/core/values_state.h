// Result-finder working values kept by the match-up values: walks, hits, extra-base hits, parks and the situational factors.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/game_state_types.h"

namespace halvar::engine {

struct FinderValuesState {
  // The at-bat share of 1000 plate appearances once walks and hit batters are
  // taken out; the hits and strikeout baselines are built on it.
  double AtBatsPer1000 = 0;
  // 1 while the score is lopsided for the inning; the computer manager reads it.
  std::int32_t BlowoutGame = 0;

  // set by the bullpen warm-ups: 0 warmed up, 1 partly, 2 not warmed; by side
  BySide<std::int32_t> NewPitcherColdness{};
  // the league's season offence level, taken from its rules at each call (0 none, 1 to 5)
  std::int32_t OffenceLevelOn = 0;
  std::int32_t OffenceLevel = 0;
};

}  // namespace halvar::engine
