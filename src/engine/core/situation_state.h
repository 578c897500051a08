// Result-finder working values kept by the bounds, samples, momentum, alignment, usage penalties and outcome adjustments.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/result_codes.h"

namespace halvar::engine {

struct FinderSituationState {
  // --- written here ---
  // The side holding the momentum of a tied game: 0 none, 1 visitor, 2 home.
  // Kept from call to call while the score stays tied.
  std::int32_t MomentumSide = 0;
  // 1 when the usage penalty scaled the values of this call.
  std::int32_t BatterUsagePenalized = 0;
  std::int32_t PitcherUsagePenalized = 0;
  std::int32_t PlayoffUsageRow = 0;  // 1 in a playoff game: the playoff penalty row

  // --- read here, kept by the stages that set them ---
  double BatterWalkRate = 0;  // rb, the batter's unintentional-walk rate after its cap; set by the walks stage
  ResultCode PreviousResultCode = ResultCode::None;  // set by the play notes after each play
  std::int32_t HitBatsmenThisHalf = 0;  // set by the hit-by-pitch result, cleared at the half-inning end
};

}  // namespace halvar::engine
