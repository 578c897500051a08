// The hidden-ball trick: an infielder keeps the ball and tags a runner who
// steps off his base, who is out or, when the trick fails, safe.
#include <string>

#include "engine/finder/ball_in_play.h"
#include "engine/core/finder_state.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/game_services.h"
#include "engine/core/game_state.h"
#include "engine/results/common/credits.h"
#include "engine/results/common/runners.h"
#include "engine/results/common/steal_common.h"
#include "engine/results/steals/steals.h"
#include "league/files/team_slots.h"

namespace halvar::engine {

namespace {

using namespace steals;

constexpr int kGroan = 70;
constexpr int kLoudCheer = 61;

struct Trick {
  int base = 0;
  int position = 0;
  std::string fielder;
  std::string runner;
};

// The base, the tagging fielder and their short names; false for a base the trick cannot be on.
bool SetUpTrick(Trick& trick) {
  const auto& g = TheGame();
  trick.base = Finder().HiddenBallBase;
  if (trick.base < 1 || trick.base > 3) return false;
  trick.position = g.BallFielder;
  const int fielder = FielderAt(trick.position);
  trick.fielder = ShortName(g.FieldingSide, fielder);
  TheGame().ChasingFielderName = trick.fielder;
  trick.runner = ShortName(g.BattingSide, g.RunnerOnBase[static_cast<std::size_t>(trick.base)]);
  return true;
}

}  // namespace

void ResolveHiddenBall() {
  auto& g = TheGame();
  Trick trick;
  if (!SetUpTrick(trick)) return;
  const std::string digit = std::to_string(trick.base);
  WritePlateAppearanceResult("CS" + digit + "(" + std::to_string(trick.position) + "u)");
  AddLine(trick.fielder + " just tagged " + trick.runner + "!");
  AddLine("and he's out!");
  const int line = AddLine("the old hidden ball trick!");
  if (g.BattingSide == 2) SetCrowdSound(line, kGroan);
  if (g.FieldingSide == 2) SetCrowdSound(line, kLoudCheer);
  g.PlayDescription = trick.runner + " tagged out at " + (trick.base == 1 ? "1st" : trick.base == 2 ? "2nd" : "3rd");
  StoreDescriptionInLog();
  const int runner = g.RunnerOnBase[static_cast<std::size_t>(trick.base)];
  // A runner who reached on an error had his out counted then.
  RecordOut({.Putout = trick.position, .EarnedRunOut = RunnerHasResponsiblePitcher(trick.base)});
  CreditRunnerCaughtStealing(runner);
  g.BaseNumber = trick.base;
  ClearBase();
}

void ResolveHiddenBallFailed() {
  auto& g = TheGame();
  Trick trick;
  if (!SetUpTrick(trick)) return;
  AddLine(trick.fielder + " just tagged " + trick.runner + "!");
  AddLine("but he's safe");
  AddLine(trick.fielder + " tried old hidden ball trick");
  g.PlayDescription = trick.runner + " tagged, safe";
  StoreDescriptionInLog();
}

}  // namespace halvar::engine
