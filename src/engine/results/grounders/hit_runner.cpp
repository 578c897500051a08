// The batted ball that strikes a runner before a fielder can play it: the
// runner is out, the ball is dead, and the batter has a single and first base,
// forcing the runners behind him up.
#include "engine/phrasing/openings.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/game_services.h"
#include "engine/results/common/credits.h"
#include "engine/results/common/runners.h"
#include "engine/results/grounders/common.h"
#include "engine/results/grounders/grounders.h"
#include "engine/results/grounders/procedures.h"
#include "league/files/team_slots.h"

namespace halvar::engine::grounders {

namespace {

constexpr int kItHitTheRunner = 350;

int RunnerStruck() {
  const std::string& bases = G().BasesOccupied;
  if (bases == "2") return 2;
  if (bases == "3") return 3;
  if (bases == "23") return R(100) == 1 ? 3 : 2;
  if (bases == "12") return R(3) == 1 ? 2 : 1;
  if (bases == "13") return R(100) == 1 ? 3 : 1;
  return 1;
}

void PlaceTheBall(int base) {
  auto& g = G();
  switch (base) {
    case 1: {
      g.BallLocation = 43;
      g.BallFielder = 4;
      if (R(3) == 1) g.BallFielder = 3;
      if (const int d = R(2); HitAndRunCalled() && d == 1) g.BallLocation = g.BallFielder = 4;
      break;
    }
    case 2: {
      g.BallLocation = 64;
      g.BallFielder = 4;
      if (R(2) == 1) g.BallFielder = 6;
      if (const int d = R(2); HitAndRunCalled() && d == 1) g.BallLocation = g.BallFielder = 6;
      break;
    }
    default:
      g.BallLocation = 50;
      g.BallFielder = 5;
      break;
  }
  std::string& s = Strength();
  s = "L";
  if (R(5) == 1) s = "L+";
  if (R(5) == 1) s = "M";
}

}  // namespace

}  // namespace halvar::engine::grounders

namespace halvar::engine {

using namespace grounders;

void ResolveHitRunner() {
  auto& g = G();
  // With nobody on, no runner can be struck: the ball is an ordinary grounder.
  if (BasesEmpty()) {
    g.ResultCode = GroundBall;
    ResolveGroundBall();
    return;
  }
  BeginGroundBallPlay();
  g.PlayDescription = g.DescriptionBatterName + " singled ball hit base runner";
  WritePlateAppearanceResult("S");
  CountHitInLineScore();
  CreditBattingEvent(BattingEvent::Hit);
  CountAtBat();

  const int base = RunnerStruck();
  S().HitRunnerBase = base;
  PlaceTheBall(base);
  DescribeGrounderStart();
  NewLine(Phrase(kItHitTheRunner));
  SetUmpireSound(100);
  const std::string name = RunnerName(base);
  NewLine(name + " is out");
  g.PlayDescription += "(" + name + ")";
  // A runner who reached on an error had his out counted then: not twice.
  const bool earned = HasResponsiblePitcher(base);
  g.BaseNumber = base;
  ClearBase();
  Mark("/" + std::to_string(g.BallFielder) + "u");
  RecordOutAt(g.BallFielder, 0, earned, false);
  CrowdAfterOut();
  if (g.Outs == 3) return;
  if (RunnerOn(2) && RunnerOn(1)) AdvanceIfFree(2);
  if (RunnerOn(1)) AdvanceIfFree(1);
  PlaceBatterOnBase(1);
  NewLine(F().BatterName + " gets credit for a single");
}

}  // namespace halvar::engine
