// Strike three that gets past the catcher: the batter reaches first on the
// wild pitch or passed ball and the runners move up ("KE"), or the catcher's
// throw to first goes into right field and the batter tries for more ("KE2").
// The strikeout is credited; no out is made on it.
#include "engine/results/common/crowd.h"
#include "engine/finder/ball_in_play.h"
#include "engine/phrasing/pickers.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/game_services.h"
#include "engine/core/runner_slots.h"
#include "engine/results/common/credits.h"
#include "engine/results/common/runners.h"
#include "engine/results/count/count_common.h"
#include "engine/results/count/count_results.h"
#include "engine/results/count/count_state.h"
#include "engine/results/count/pitch_location.h"
#include "league/files/team_slots.h"

namespace halvar::engine::count {

namespace {

namespace pl = records::pitching_line;

constexpr int kToFirstCue = 13;
constexpr int kUmpireSafe = 40;
constexpr int kSwingsGroup = 58;
constexpr int kHustleRating = 7;       // with a draw of up to 3 more, the running that takes second
constexpr int kGoesForThirdChance = 5;  // per 100: the batter goes for third on the wild throw

// The catcher's line as the ball gets away, by a draw of ten.
std::string CatcherLosesIt(const std::string& catcher) {
  switch (R(10)) {
    case 1: return "and the ball gets away from " + catcher;
    case 2: return "and " + catcher + " lost the ball";
    case 3: return "and the ball gets past from " + catcher;
    case 4: return "and " + catcher + " can't find the ball";
    case 5: return catcher + " trapped the ball";
    default: return catcher + " drops the ball";
  }
}

// The strikeout's credits, and the wild pitch or passed ball that let the batter reach.
void CreditTheStrikeout(bool wildPitch) {
  CreditBattingEvent(BattingEvent::Strikeout);
  if (wildPitch) CreditWildPitch();
  else ChargePassedBall();
  CountAtBat();
}

void SwingOfKE(bool wildPitch) {
  auto& g = G();
  const std::string batter = BatterName();
  const int r = R(10);
  if (r <= 3) {
    g.BatterNamed = 1;
    const int k = R(10);
    if (k <= 3) Append(batter + " swings..");
    else if (k == 4) Append(batter + " cuts..");
    else Append(batter + " " + StoredPhrase(kSwingsGroup) + "..");
    Append("and misses");
  } else if (r <= 6) {
    Append("called strike" + Spaced(g.StrikesForStrikeout));
    if (wildPitch) Replace("swing and a miss");
  } else {
    Append("swing and a miss");
  }
}

// Every runner moves up one base, the lead runner first.
void RunnersMoveUp() {
  const auto& g = G();
  const std::string third = LastName(g.BattingSide, g.RunnerOnBase[3]);
  const std::string second = LastName(g.BattingSide, g.RunnerOnBase[2]);
  const std::string first = LastName(g.BattingSide, g.RunnerOnBase[1]);
  if (g.RunnerOnBase[3] > 0) {
    Append(third + " scores");
    NoteInBatterCell(",3H");
    ScoreRunnerFrom(3);
  }
  if (g.RunnerOnBase[2] > 0) {
    Append(second + " to third");
    NoteInBatterCell(",23");
    AdvanceRunner(2);
  }
  if (g.RunnerOnBase[1] > 0) {
    Append(first + " to second");
    NoteInBatterCell(",12");
    AdvanceRunner(1);
  }
}

// With the bases empty before the play a fast batter takes second.
void BatterHustles() {
  const auto& g = G();
  const int r20 = R(20);
  const int r3 = R(3);
  const auto* batter = Player(g.BattingSide, g.CurrentBatter);
  const int speed = batter ? batter->Get(records::player::BaseRunningRating) : 0;
  if (r20 != 1 || !g.BasesOccupied.empty() || speed < r3 + kHustleRating) return;
  AdvanceRunner(1);
  const std::string name = BatterName();
  Replace(R(10) == 1 ? name + " winds up at 2nd!" : name + " is safe at 2nd!");
  if (std::string* cell = BatterCell()) {
    const auto at = cell->rfind(",B1");
    if (at != std::string::npos) (*cell)[at + 2] = '2';
  }
  Append("what hustle!");
}

// The batter runs on the wild throw, and the call at the base he tries for.
void BatterTakesOffOnTheThrow() {
  auto& g = G();
  const std::string batter = BatterName();
  const std::string rightFielder = LastName(g.FieldingSide, FielderAt(g.FieldingSide, 9));
  const bool third = R(100) <= kGoesForThirdChance;
  const int base = third ? 3 : 2;
  // He was on first by the passed ball; the rest he owes to the throw.
  PlaceBatterOnBase(base, BatterReached::OnPassedBall);
  if (third) {
    Append(batter + " to second");
    Append(rightFielder + " chases it down");
    Append(batter + " is going for third!");
  } else {
    Append(rightFielder + " chases it down");
    Append(batter + " is going for second");
  }
  Append("here comes the throw");
  Append("he is..");
  // The call is kept for a saved game; the flow goes by the draw.
  const bool safe = R(3) != 1;
  SharedPlay().RunnerSafeCall = safe ? "Y" : "N";
  if (safe) {
    RaiseErrorMark(base, base - 1);
    const int line = Append("safe!");
    engine::SetCrowdLevel();
    SetUmpireSound(line, kUmpireSafe);
    NoteInBatterCell(third ? ",B3" : ",B2");
    return;
  }
  // Out: the reckoning already counts his out for the strikeout he reached on.
  RecordOut({.Putout = third ? 5 : 4, .Assists = {9}, .EarnedRunOut = RunnerHasResponsiblePitcher(base)});
  Append("out!");
  if (third) AdjustCrowdLevel();
  NoteInBatterCell(third ? ",95" : ",94");
  g.BaseNumber = base;
  ClearBase();
}

}  // namespace

}  // namespace halvar::engine::count

namespace halvar::engine {

void ResolveStrikeoutReach() {
  using namespace count;
  ResetCountPlay();
  auto& g = G();
  const int a = R(2);
  const int b = R(10);
  const int c = R(2);
  const auto* pitcher = Player(g.FieldingSide, g.CurrentPitcher);
  const int realWildPitches = pitcher ? pitcher->Pitching(1).Get(pl::WildPitches) : 0;
  const bool wildPitch = c == 1 || (a == 1 && realWildPitches >= b);
  g.ScoringDecision = wildPitch ? "WP" : "PB";
  // A batter on by a passed ball counts as out for the earned runs.
  if (!wildPitch) CountPreventedOut();
  WritePlateAppearanceResult(wildPitch ? "K/WP" : "K/PB");
  g.PlayDescription = BatterLastName() + (wildPitch ? " struck out, to 1st on wild pitch" : " struck out, to 1st on passed ball");
  CreditTheStrikeout(wildPitch);
  if (wildPitch) Append(PhrasePitchInTheDirt());
  SwingOfKE(wildPitch);
  SharedPlay().StrikeThreeLine = LastLine();
  const std::string catcher = CatcherName();
  const int line = Append(CatcherLosesIt(catcher));
  SetPlayLineCue(line, kToFirstCue);
  SetBallTargetToBase(line, 1);
  if (wildPitch) Replace("and the ball gets past " + catcher);
  const int catcherIndex = Catcher();
  if (!wildPitch && IsPlayer(catcherIndex) && ball_in_play::CatcherNeedsRest(g.FieldingSide, catcherIndex)) {
    const auto* record = Player(g.FieldingSide, catcherIndex);
    Append(catcher + " looks a little tired");
    Append("he's caught" + Spaced(record ? record->Get(records::player::ConsecutiveGamesCaught) : 0) + " straight games");
  }
  RunnersMoveUp();
  PlaceBatterOnBase(1, wildPitch ? BatterReached::Cleanly : BatterReached::OnPassedBall);
  Append(R(10) == 1 ? BatterName() + " winds up at first" : BatterName() + " is safe at first");
  NoteInBatterCell(",B1");
  BatterHustles();
}

void ResolveStrikeoutReachOnError() {
  using namespace count;
  ResetCountPlay();
  auto& g = G();
  g.PlayDescription = BatterLastName() + " struck out, to 1st on passed ball, to 2nd on error";
  WritePlateAppearanceResult("K+e2");
  // The catcher's throwing error, once for the play; the out it cost is the
  // strikeout's, which the passed ball already counts.
  ChargeError({.Position = 2, .PreventedOut = false, .NewestFirst = true, .ScoringDecision = false});
  CountPreventedOut();
  CreditTheStrikeout(false);
  g.ScoringDecision = "PB";
  const std::string batter = BatterName();
  const int r = R(10);
  if (r <= 3) {
    Append(batter + " swings..");
    Append("and misses");
  } else if (r <= 6) {
    Append("called strike" + Spaced(g.StrikesForStrikeout));
  } else {
    Append("swing and a miss");
  }
  Append(CatcherLosesIt(CatcherName()));
  Append("he throws to first");
  Append("and the throw is into right field!");
  BatterTakesOffOnTheThrow();
}

}  // namespace halvar::engine
