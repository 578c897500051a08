// The values the running-game results keep for themselves: those of one
// steal attempt or pickoff throw, set afresh by each call, and the one mark a
// steal leaves for the next.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/result_codes.h"

namespace halvar::engine {

// One steal attempt, from the pitch to the tail.
struct StealAttempt {
  std::int32_t PlayOnRunner = 0;      // the runner played on, as he stood before the pitch
  std::int32_t IndifferenceMark = 0;  // 1: the advance is defensive indifference
  std::int32_t StealingHome = 0;      // the runner on third breaks late (kept from the call)
  std::int32_t MissedHitAndRun = 0;   // the batter swung through the runners' play (kept from the call)
  ResultCode StealPitchResult = ResultCode::Ball;  // the pitch thrown while the runners went
  bool BatterStruckOut = false;
  std::int32_t CloseCallMark = 0;     // the call was told as a close play
  std::string RunnerName;             // the runner the lines name last
  std::string CatcherName;            // the thrower
  std::string ReceiverName;           // the fielder taking the throw
};

// One pickoff throw.
struct PickoffThrowValues {
  std::int32_t Runner = 0;            // the runner thrown at
  std::int32_t ThrowFielder = 0;      // the fielder who took the throw
  std::int32_t RunnerBrokeMark = 0;   // the runner had taken off
  std::int32_t LongTellingMark = 0;
  std::int32_t ManyPickoffThrows = 0;
  std::int32_t TookOffMark = 0;       // the runner had taken off when the throw got away
  std::string RunnerName;
  std::string ReceiverName;
};

struct StealState {
  StealAttempt Attempt;
  PickoffThrowValues Throw;
  // A runner called out far from the base makes the next steal's runner end
  // his slide further off; it holds for that one steal.
  bool FarOutCall = false;
};

StealState& Steals();
void ResetStealState();

}  // namespace halvar::engine
