// The ground-ball play state: what one grounder or bunt carries from its
// entry through the situation play, the throw and error sub-plays and the
// phrase pickers to its end (the values the other subsystems read are the
// shared play values).
#pragma once

#include "engine/core/game_state_types.h"
#include "platform/seam.h"

#include <cstdint>
#include <string>

namespace halvar::engine {

struct GroundBallPlay {
  // --- the batted ball ---
  std::int32_t FieldedByPosition = 0;  // who finally handles the ball; above 6 an outfielder
  double InfieldHitChance = 0;         // per cent: the grounder or bunt becomes an infield hit
  std::int32_t NicePlayMade = 0;       // a good (not great) play; no opening tells one yet

  // --- the throw to first ---
  std::int32_t ThrowerPosition = 0;  // the fielder whose throw is judged for an error
  std::int32_t ThrowerIndex = 0;
  std::int32_t ReceiverPosition = 0;  // who takes the throw (or the force, or the rundown's other end)
  std::string ThrowKind = "NORMAL";   // "NORMAL", "LOW", "WIDE", "HIGH"
  std::int32_t PulledOffBag = 0;
  std::int32_t OutOfPlayToldOnThrow = 0;
  std::int32_t RaceToBagTold = 0;
  std::int32_t ThrowPhraseTold = 0;
  std::int32_t ThrowOutPhraseTold = 0;
  std::int32_t ThrowAcrossTold = 0;
  std::int32_t CoveringFielderNamed = 0;
  std::int32_t OutWordingTold = 0;

  // --- errors and the scorer ---
  ThrowRuling ThrowingError = ThrowRuling::Clean;
  bool DroppedThrow = false;
  std::int32_t ErrorCharged = 0;       // the throwing error of the play is charged (once)
  std::int32_t ErrorPreventedOut = 0;  // ... and counted as the out it should have been
  std::int32_t ErrorRunnerBase = 1;    // the runner the error put on is charged to no pitcher
  bool DoublePlayRelay = false;
  bool NoErrorOnRelay = false;
  std::int32_t ExtraAdvanceOnRelay = 0;
  std::int32_t ReceiverErrorCharged = 0;
  std::int32_t PlayErrorCount = 0;

  // --- double plays, force plays and runners ---
  std::int32_t DoublePlayChance = -99;  // per cent; -99 when not worked out
  bool DoublePlayTry = false;
  std::int32_t ThirdRunnerGoes = 0;     // the runner on third runs on contact
  std::int32_t ThirdRunnerHeld = 0;
  SendHome ThirdRunnerSentAtStart = SendHome::Undecided;
  std::int32_t ThrowToThirdMade = 0;    // 1 the runner is out at third, 2 he beats the throw
  std::int32_t ThrowToBase = 0;         // the force throw's base 1..4
  std::string ThrowBaseText;            // "2nd", "3rd", "home"
  std::int32_t RelayToFirst = 0;
  std::int32_t HardSlide = 0;
  std::string PivotName;
  std::string SlidingRunnerName;

  // --- the close play at first ---
  std::int32_t BuntLetRoll = 0;
  std::int32_t BatterSpeedTold = 0;
  std::int32_t SafeOnThrowToFirst = 0;
  std::int32_t NoThrowOnPlay = 0;
  std::int32_t PoorPlayCharged = 0;
  std::int32_t SafeCallLine = 0;    // the line that closes the safe call
  std::int32_t ClosePlayMarked = 0; // "it'll be close" was said
  std::string CloseFielderName;
  std::string CloseBatterName;
  std::int32_t ErrorPosition = 0;   // the fielder charged with the infield single's throwing error

  // --- the rundown ---
  std::int32_t RundownBase = 0;
  std::int32_t RundownQuickTag = 0;
  std::int32_t RundownThrower = 0;
};

GroundBallPlay& GrounderPlay();
// The state a grounder starts from (the per-play reset's resting values); each
// ground-ball entry calls it before anything else, the resumption after the
// runner decision does not.
void BeginGroundBallPlay();

// The calls tests point at stand-ins (platform::ScopedSeam); the real procedures by default.
namespace seam {
inline constinit platform::Seam<void()> BeginGroundBallPlay{&engine::BeginGroundBallPlay};
}  // namespace seam

}  // namespace halvar::engine
