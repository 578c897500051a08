// The fly-ball error: an outfielder drops a catchable fly. The error is
// charged, the drop told, the runners move one base or two with two out, a
// run from third may be a sacrifice by the season's rules, and the batter
// takes first, or more when first was open.
#include <algorithm>
#include <string>

#include "engine/results/common/crowd.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/game_services.h"
#include "engine/core/runner_slots.h"
#include "engine/results/air_outs/air_ball_common.h"
#include "engine/results/air_outs/air_outs.h"
#include "engine/results/air_outs/air_outs_stages.h"
#include "engine/results/air_outs/air_outs_state.h"
#include "engine/results/common/credits.h"
#include "engine/core/play_values.h"
#include "engine/results/common/runners.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"

namespace halvar::engine {

using namespace air_outs;

namespace {

constexpr int kCueRunnersMove = 13;
constexpr int kCueThrowToSecond = 102;
constexpr int kCueThrowToThird = 103;
constexpr int kUmpireSafe = 40;

// The ball is thrown to `base` and the fielder at `position` covers it, on the last line.
void ThrowToTheBag(int base, int position) {
  TargetBall(Line(), base);
  TargetFielderToBase(Line(), position, base);
}

void CueRunnersMove() {
  if (PlayLineCue(Line()) == 0) SetPlayLineCue(Line(), kCueRunnersMove);
}

// Every runner moves on, lead runner first; a run from third on a
// one-base error may be a sacrifice.
}  // namespace

void air_outs::MoveRunnersOnTheDrop(int bases) {
  auto& g = G();
  struct Move { int from; const char* told; const char* mark; };
  const Move oneBase[] = {{3, " scores", ",3H"}, {2, " to third", ",23"}, {1, " to 2nd", ",12"}};
  const Move twoBases[] = {{3, " scores", ",3H"}, {2, " scores", ",2H"}, {1, " to third", ",13"}};
  for (const Move& m : bases == 2 ? twoBases : oneBase) {
    if (g.RunnerOnBase[Z(m.from)] == 0) continue;
    Append(RunnerName(m.from) + m.told);
    // The runner from second who scores is rounding third a line earlier.
    if (m.from == 2 && bases == 2) TargetRunner(Line() - 1, 2, 3);
    TargetRunner(Line(), m.from, std::min(m.from + bases, kHomePlateBase));
    CueRunnersMove();
    NoteInBatterCell(m.mark);
    if (m.from + bases < 4) {
      MoveRunnerStraight(m.from, m.from + bases);
      continue;
    }
    // A runner who scores does so from third.
    if (m.from < 3) MoveRunnerStraight(m.from, 3);
    ScoreRunnerStraightFrom(3);
    if (m.from == 3 && bases == 1 && g.Outs <= 1) {
      switch (RunOnCaughtFly(ScoringSeason())) {
        case FlyRunCredit::SacrificeFly: CreditSacrificeFly(); break;
        case FlyRunCredit::SacrificeHit: CreditSacrificeHit(); break;
        case FlyRunCredit::None: break;
      }
    }
  }
}

namespace {

// Every runner still on owes the bases he took to the error.
}  // namespace

void air_outs::RaiseErrorMarks(int bases) {
  auto& g = G();
  for (int slot = 1; slot <= kRunnerSlots; ++slot) {
    RunnerSlot runner = ReadRunnerSlot(g, slot);
    if (runner.Runner == 0) continue;
    if (slot > 3 && runner.ReachedOnError < 1) continue;
    runner.ReachedOnError += bases;
    WriteRunnerSlot(g, slot, runner);
  }
}

namespace {

// How far the batter gets.
}  // namespace

int air_outs::BatterBases() {
  const auto& g = G();
  const std::string& before = g.BasesOccupied;
  const auto* batter = g.CurrentBatter >= 1 && g.CurrentBatter <= kLineupPlayers
                           ? &league::TeamLoader().GamePlayers[Z(g.BattingSide)][Z(g.CurrentBatter)]
                           : nullptr;
  const int rating = batter ? batter->Get(records::player::BaseRunningRating) : 0;
  int bases = g.Outs == 2 ? 2 : 1;
  if (before.empty() || before == "2" || before == "3" || before == "23") {
    if (rating >= R(7)) bases = 2;
    if (F().FlyDepth.starts_with("L")) bases = 2;
    if (R(3) == 1) bases = 2;
    if (const int d = R(2); d == 1 && before.empty()) bases = 2;
  }
  {
    const int d = R(10);
    const int e = R(3);
    if (d == 1 && before.empty() && rating >= 7 + e) bases = 3;
  }
  {
    const int d = R(30);
    const int e = R(3);
    if (d == 1 && before.empty() && rating >= 7 + e) bases = 4;
  }
  return bases;
}

namespace {

// The batter on his base, unearned for the bases the error gave him.
}  // namespace

void air_outs::BatterReaches(int bases) {
  auto& g = G();
  const std::string name = BatterLastName();
  const bool nobodyOn = g.BasesOccupied.empty();
  const auto ending = [&](std::string_view base) {
    g.PlayDescription += (nobodyOn ? std::string(", safe at ") : ", " + F().BatterName + " safe at ") +
                         std::string(base) + " on an error";
  };
  switch (bases) {
    case 1:
      Append(name + " is safe at first");
      NoteInBatterCell(",B1");
      PlaceBatterOnBase(1, BatterReached::OnError);
      ending("1st");
      break;
    case 2: {
      Append(name + " is safe at 2nd");
      const int at = g.BallLocation;
      ThrowToTheBag(2, at == 9 || at == 89 || at == 90 ? 6 : 4);
      SetPlayLineCue(Line(), kCueThrowToSecond);
      NoteInBatterCell(",B2");
      PlaceBatterOnBase(2, BatterReached::OnError);
      ending("2nd");
      break;
    }
    case 3:
      Append(name + " is rounding second");
      TargetBall(Line(), 2);
      SetPlayLineCue(Line(), kCueRunnersMove);
      Append("he's heading for third");
      Append("safe!");
      ThrowToTheBag(3, 5);
      SetPlayLineCue(Line(), kCueThrowToThird);
      engine::SetCrowdLevel();
      SetUmpireSound(Line(), kUmpireSafe);
      NoteInBatterCell(",B3");
      PlaceBatterOnBase(3, BatterReached::OnError);
      ending("3rd");
      break;
    default:
      Append(name + " is rounding second");
      Append("he's heading for third");
      Append(FielderName(g.BallFielder) + " is struggling out there");
      Append("and " + name + " will score!");
      NoteInBatterCell(",BH");
      PlaceBatterOnBase(3, BatterReached::OnError);
      ScoreRunnerStraightFrom(3);
      g.PlayDescription += " on an error";
      break;
  }
}


void ResolveFlyBallError() {
  ResetAirOutPlay();
  auto& g = G();
  auto& f = F();
  auto& play = SharedPlay();
  const int fielder = g.BallFielder;
  const std::string& depth = f.FlyDepth;
  if (fielder > 0) LowerPlayRollForPoorRange(fielder);

  // The notation, and runs batted in despite the error.
  WritePlateAppearanceResult("E" + DepthLetter(depth) + Digit(fielder));
  g.ScoringDecision = Digit(fielder) + "E";
  if (depth != "S" && g.Outs <= 1) g.RbiDespiteError = 1;

  DescribeDroppedFlyBall();

  // The result text.
  std::string& message = league::League().MessageText;
  message = DepthWords(depth, g.BallLocation) + DirectionWord(g.BallLocation, fielder);
  g.PlayDescription = f.BatterName + " flied " + message;
  f.LastPlayText = g.PlayDescription;

  // The error, with the out it cost the earned-run reckoning.
  ChargeError({.Position = fielder, .ScoringDecision = false});
  g.ScoringDecision = Digit(fielder) + "E";
  CountAtBat();

  play.BasesAdvanced = g.Outs == 2 ? 2 : 1;
  MoveRunnersOnTheDrop(play.BasesAdvanced);
  RaiseErrorMarks(play.BasesAdvanced);
  play.BasesAdvanced = BatterBases();
  BatterReaches(play.BasesAdvanced);
}

}  // namespace halvar::engine
