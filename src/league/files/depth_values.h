// The depth-chart values a player's record carries and the ranges the charts
// show: a value past its chart's range is no choice and is set back to 0.
#pragma once

#include "records/player_record.h"

namespace halvar::league {

inline constexpr int kBullpenChoices = 5;      // long relief, blowout, closers, set-up men
inline constexpr int kPinchHitChoices = 15;
inline constexpr int kRotationTop = 14;        // 8..14 the rotation, 1..7 the spot starters

// Sets every bullpen, pinch-hit and starter value of `p` outside its chart's
// range to 0; true when one was.
bool ClearUnshownDepthValues(records::PlayerRecord& p);

}  // namespace halvar::league
