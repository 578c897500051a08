// The fielder who made the catch for the second out thinks it was the third
// and throws the ball into the stands: every runner is awarded a base and the
// fielder is charged an error.
#include <string>

#include "engine/phrasing/play_lines.h"
#include "engine/results/common/credits.h"
#include "engine/results/common/runners.h"
#include "engine/core/game_services.h"
#include "engine/running/decisions.h"
#include "engine/running/frame.h"

namespace halvar::engine {

using namespace running;

namespace {
constexpr int kHomeFieldsSound = 90;  // the home crowd groans
}  // namespace

void ResolveLostTrackOfOuts() {
  GameState& g = G();
  const int position = g.BallFielder;
  const std::string thrower = FielderName(position);  // the fielder who made the catch
  ChargeError({.Position = position, .PreventedOut = false, .ScoringDecision = false});
  NewLineShown(thrower + " threw it into the stands!");
  const int runners = (Occupied(1) ? 1 : 0) + (Occupied(2) ? 1 : 0) + (Occupied(3) ? 1 : 0);
  if (runners >= 2) NewLineShown("everybody gets a base");
  const std::string digit = position >= 1 && position <= 9 ? std::to_string(position) : std::string();
  Mark(",E" + digit);
  if (Occupied(3)) {
    NewLineShown(RunnerNameOn(3) + " scores");
    Mark(",3H");
    ScoreRunnerFrom(3);
  }
  if (Occupied(2)) {
    NewLineShown(RunnerNameOn(2) + " to third");
    Mark(",23");
    AdvanceRunner(2);
  }
  if (Occupied(1)) {
    NewLineShown(RunnerNameOn(1) + " to second");
    Mark(",12");
    AdvanceRunner(1);
  }
  NewLineShown(thrower + " lost track of the outs!");
  g.ScoringDecision = "E" + digit;
  if (g.FieldingSide == 2) SetCrowdSound(kHomeFieldsSound);
}

}  // namespace halvar::engine
