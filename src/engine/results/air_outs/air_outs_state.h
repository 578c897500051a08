// The values the air-ball outs keep for the rest of their own play: how the
// catch was told, who looked shaky, what the pop-up and the wind did.
#pragma once

#include <cstdint>

namespace halvar::engine::air_outs {

struct AirOutState {
  std::int32_t DeflectionCode = 0;           // deflecting and catching positions of a pop-up ("93")
  std::int32_t FanInterferenceCalled = 0;    // a fan reached for the ball near the stands
  std::int32_t FielderRange = 0;             // the catching fielder's range at his position
  std::int32_t GreatCatchMade = 0;           // a home run taken away at the wall
  std::int32_t OutOfPositionOutfielder = 0;  // the outfielder never played the outfield for real
  std::int32_t OutfieldersConverge = 0;      // two outfielders went for a dropped fly
  std::int32_t ShakyFielder = 0;             // the outfielder is shaky out there
  std::int32_t TryingRunnerBase = 0;         // base the tagging runner stood on when thrown at
  std::int32_t WindHoldsPopUp = 0;           // the wind held the pop-up up
};

AirOutState& AirOuts();

// Every value back to its start: each air-ball result begins its play with
// this, so nothing told on an earlier play leaks into this one.
void ResetAirOutPlay();

}  // namespace halvar::engine::air_outs
