// The steal attempt up to the throw: the runner the defence plays on, the
// draw that decides whether he makes it, and the pitch thrown while he runs.
#include <cmath>
#include <string>

#include "engine/finder/stages.h"
#include "engine/core/finder_state.h"
#include "engine/core/batting_events.h"
#include "engine/core/game_services.h"
#include "engine/core/game_state.h"
#include "engine/scoring/scoring_internal.h"
#include "engine/phrasing/play_lines.h"
#include "engine/results/common/credits.h"
#include "engine/results/count/count_results.h"
#include "engine/core/play_values.h"
#include "engine/results/common/steal_common.h"
#include "engine/results/steals/steal_stages.h"
#include "engine/results/steals/steal_state.h"
#include "engine/results/steals/steals.h"
#include "platform/basic.h"
#include "records/player_record.h"

namespace halvar::engine {

namespace steals {

namespace {

using enum ResultCode;

constexpr int kPitchoutCut = 20;           // every runner's chance on a pitchout
constexpr int kPitchoutRunnersPlayCut = 10;  // more when a hit-and-run meets it
constexpr int kRunnersPlayCut = 7;         // a runner's chance when the batter must swing
constexpr int kRunnersPlayFloor = 20;      // ... only above this
constexpr double kTwoStrikeFactor = 0.8;   // with two strikes the catcher expects him
constexpr int kTwoStrikeCap = 95;          // a runner this sure is not slowed by it

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

GameState& G() { return TheGame(); }
StealAttempt& A() { return Steals().Attempt; }
int& Chance(int base) { return G().StealSuccessChance[Z(base)]; }
int& PlayBase() { return SharedPlay().PlayBase; }
bool Going(int base) { return G().RunnersGoing[Z(base)] == 1; }
bool RunnersPlay() { return G().RunAndHitOn == CallState::On || G().HitAndRunOn == CallState::On; }
bool PitchedOut() { return G().PitchingMode == PitchingMode::Pitchout; }
bool Squeeze() { return G().SuicideSqueezeOn == CallState::On; }

// The runner on third breaks late: held back in the runners-going lines, or
// going with the runner on first on a double steal; never when the batter
// must swing.
int StealingHomeAtCall() {
  const auto& g = G();
  int home = g.HoldRunnerOnThird == 1 ? 1 : 0;
  if (g.BasesOccupied == "13" && Going(1) && Going(3)) home = 1;
  if (RunnersPlay()) home = 0;
  return home;
}

// The start of the play.
void StartThePlay() {
  auto& g = G();
  auto& s = Steals();
  s.Attempt = StealAttempt{};
  A().StealingHome = StealingHomeAtCall();
  A().MissedHitAndRun = g.StealOnPitch;
  ResetPlayState();
  for (int b = 1; b <= 4; ++b) g.RunnersBeforePlay[Z(b)] = g.RunnerOnBase[Z(b)];
  if (Squeeze()) A().StealingHome = 0;
  Finder().PitcherName = FielderName(1);
  StartPlayLogEntry();
  g.PlayDescription.clear();
  g.BattedBallLine = 0;
}

// The runner played on with runners on first and third.
int CornersPlayBase() {
  const bool first = Going(1), third = Going(3);
  if (first && !third) return 1;
  if (third && !first) return 3;
  if (!first && !third) return 1;  // nobody broke: the play is on the runner of first
  int base = R(2) == 1 ? 1 : 3;
  const int r2 = R(2);
  const int r10 = R(10);
  const int r30 = R(30);
  const auto& g = G();
  if (r2 == 1 && Chance(3) < 30 + r10) base = 3;
  if (Chance(1) < 10 + r30 && g.Outs == 2) base = 1;
  const int batting = g.RunsBySide[Z(g.BattingSide)], fielding = g.RunsBySide[Z(g.FieldingSide)];
  if (batting + 1 == fielding && g.Inning >= 7) base = 3;
  if (batting == fielding && g.Inning >= 8) base = 3;
  return base;
}

// The runner the defence plays on.
void ChoosePlayBase() {
  const auto& g = G();
  const std::string& bases = g.BasesOccupied;
  int base = 1;  // a stale base of an earlier play is never read
  if (bases == "1" || bases == "2" || bases == "3") base = bases[0] - '0';
  else if (bases == "12") base = 2;
  else if (bases == "23" || bases == "123") base = 3;
  else if (bases == "13") base = CornersPlayBase();
  if (bases == "13" && (RunnersPlay() || A().MissedHitAndRun == 1)) base = 1;
  if (Squeeze()) base = 3;
  PlayBase() = base;
  G().RunnerBaseOnPlay = base;
}

// A no-throw call that does not fit the runner, and indifference.
void SettleNoThrow() {
  auto& g = G();
  const int r10 = R(10);
  if (g.NoThrowOn == 1 && g.Inning <= 8 && Chance(PlayBase()) <= 30 + r10) g.NoThrowOn = 0;
  A().IndifferenceMark = g.NoThrowOn == 1 && g.Inning >= 8 ? 1 : 0;
}

// The chances of the pitch and the draw that decides the play.
void DrawTheOutcome() {
  auto& g = G();
  Ruling& safe = SharedPlay().RunnerSafe;
  safe = Ruling::Out;
  if (PitchedOut())
    for (int b = 1; b <= 3; ++b) Chance(b) -= kPitchoutCut + (RunnersPlay() ? kPitchoutRunnersPlayCut : 0);
  if (RunnersPlay())
    for (int b = 1; b <= 3; ++b)
      if (Chance(b) > kRunnersPlayFloor) Chance(b) -= kRunnersPlayCut;
  if (PitchedOut() && Squeeze()) Chance(3) = R(3);
  const int base = PlayBase();
  if (R(100) <= Chance(base)) safe = Ruling::Safe;
  const int r20 = R(20);
  const int r100 = R(100);
  if (Chance(base) <= 70 + r20 && r100 <= 5) safe = Ruling::Out;
  if (g.NoThrowOn == 1) safe = Ruling::Safe;
}

void CountPitch(bool ball) {
  auto& g = G();
  if (!scoring::IsSide(g.FieldingSide) || g.CurrentPitcher < 0 || g.CurrentPitcher > kLineupPlayers) return;
  ++g.PitchesThrown[Z(g.FieldingSide)][Z(g.CurrentPitcher)];
  if (ball) ++g.PitcherBalls[Z(g.FieldingSide)][Z(g.CurrentPitcher)];
}

// Ball four on a steal: the walk plays it, and the steal goes on only for the
// runners the walk did not force along (judged on the bases before it).
bool WalkTheBatter() {
  auto& g = G();
  const std::string before = g.BasesOccupied;
  g.ResultCode = Walk;
  seam::ResolveWalk();
  if (before == "2") {
    PlayBase() = 2;
    return true;
  }
  if (before == "23" || before == "3") {
    PlayBase() = 3;
    return true;
  }
  return false;
}

// With a sacrifice bunt on, the runners see the pitchout and get back.
// The escape's pitch is a ball: the engine adds it to the count after the
// play; the steal walks the batter itself when it is ball four.
bool RunnersEscapePitchedOut() {
  auto& g = G();
  const int r3 = R(3);
  if (!(r3 == 1 && g.SacrificeBuntOn == CallState::On && PitchedOut()) || g.NoThrowOn == 1 || Squeeze()) return false;
  const bool ballFour = g.Balls + 1 >= g.BallsForWalk;
  g.ResultCode = Ball;
  CountPitch(true);
  if (g.BasesOccupied.size() > 1) {
    AddLine("everybody gets back");
  } else {
    const std::string name = RunnerName(PlayBase());
    AddLine(name + (R(10) <= 3 ? " dives back safely" : " gets back safely"));
  }
  if (ballFour) {
    ++g.Balls;
    WalkTheBatter();
  }
  return true;
}

// Batter, runner and hands.
void SetBatterAndRunner() {
  auto& g = G();
  const int bs = g.BattingSide;
  const int slot = g.BattingSlot[Z(bs)];
  if (slot >= 1 && slot <= 10) g.CurrentBatter = g.BattingOrder[Z(bs)][Z(slot)];
  g.ContinuationCode = None;
  A().PlayOnRunner = g.RunnerOnBase[Z(PlayBase())];
  A().RunnerName = RunnerName(PlayBase());
  A().BatterStruckOut = false;
  namespace pr = records::player;
  if (IsPlayer(g.CurrentPitcher)) {
    const std::string throws = scoring::Player(g.FieldingSide, g.CurrentPitcher).Get(pr::Throws);
    if (throws == "L") g.PitcherHand = 1;
    if (throws == "R") g.PitcherHand = 2;
  }
  if (IsPlayer(g.CurrentBatter)) {
    const std::string bats = scoring::Player(bs, g.CurrentBatter).Get(pr::Bats);
    if (bats == "L") g.BatterHand = 1;
    else if (bats == "R") g.BatterHand = 2;
    else g.BatterHand = g.PitcherHand == 1 ? 2 : 1;
  }
}

// The good-jump line.
void TellGoodJump() {
  auto& g = G();
  const int base = PlayBase();
  if (g.SacrificeBuntOn == CallState::On || (base != 1 && base != 2)) return;
  const int r30 = R(30);
  if (!(Chance(base) > 70 + r30 && g.RunnerOnBase[Z(base)] > 0)) return;
  if (R(2) != 1) return;
  const std::string name = RunnerName(base);
  A().RunnerName = name;
  const std::string before = LineText(CurrentLine());
  const int r = R(10);
  AddLine(r == 1 ? "good jump by " + name : r == 2 ? name + " with a good jump" : name + " " + Phrase(190));
  if (!name.empty() && before.starts_with(name)) ReplaceLine(R(10) == 1 ? "good jump" : "he has a good jump");
}

// Which pitch is thrown while the runners go.
ResultCode DecideThePitch() {
  auto& g = G();
  ResultCode pitch = Ball;
  if (R(100) <= 70) pitch = Strike;
  const int r10a = R(10);
  if (A().MissedHitAndRun == 1 && r10a <= 9) pitch = Strike;
  const int r10b = R(10);
  if (g.HitAndRunOn == CallState::On && r10b <= 7) pitch = Strike;
  int& chance = Chance(PlayBase());
  if (chance < kTwoStrikeCap && g.Outs <= 1 && g.Strikes == 2)
    chance = static_cast<int>(platform::RoundHalfEven(chance * kTwoStrikeFactor));
  if (g.BasesOccupied == "123" && Squeeze()) A().MissedHitAndRun = 0;
  // Two strikes and three balls, whatever this season's limits.
  const bool fullCount = g.PitchByPitchMode == 1 && g.Strikes == 2 && g.Balls == 3;
  const int r2 = R(2);
  if (fullCount && r2 == 1) pitch = Strike;
  const int r3 = R(3);
  if (fullCount && g.Outs < 2 && r3 == 1) pitch = Ball;
  return pitch;
}

// A ball during the steal; false when ball four ends the play.
bool TellBall() {
  auto& g = G();
  const int r = R(10);
  AddLine(r == 1 ? "ball" : r == 2 ? "ball high" : r == 3 ? "ball low" : r == 4 ? "it's a ball" : Phrase(330));
  ++g.Balls;
  CountPitch(true);
  if (g.Balls < g.BallsForWalk) return true;
  return WalkTheBatter();
}

// Strike three during the steal; false when it is the third out.
bool TellStrikeThree() {
  auto& g = G();
  A().BatterStruckOut = true;
  const int r = R(10);
  AddLine(r == 1 ? "strikeout" : r == 2 ? "strike three" : Phrase(89));
  RecordOut({.Putout = 2});
  const std::string& name = g.DescriptionBatterName.size() >= 2 ? g.DescriptionBatterName : Finder().BatterName;
  g.PlayDescription = name + " struck out";
  CreditBattingEvent(BattingEvent::Strikeout);
  CountAtBat();
  g.ResultCode = Strikeout;
  WritePlateAppearanceResult("K");
  return g.Outs < 3;
}

// A strike during the steal; false when strike three is the third out.
bool TellStrike() {
  auto& g = G();
  const int r = R(10);
  AddLine(r == 1 ? "strike" : r == 2 ? "called strike" : Phrase(331));
  if (RunnersPlay() || A().MissedHitAndRun == 1) {
    const int swing = R(10);
    ReplaceLine(swing == 1 ? Finder().BatterName + " swings and misses" : swing == 2 ? "swing and a miss" : Phrase(76));
  }
  ++g.Strikes;
  CountPitch(false);
  if (g.Strikes < g.StrikesForStrikeout) return true;
  return TellStrikeThree();
}

}  // namespace

bool PlayStealPitch() {
  StartThePlay();
  ChoosePlayBase();
  SettleNoThrow();
  DrawTheOutcome();
  if (RunnersEscapePitchedOut()) return false;
  SetBatterAndRunner();
  TellGoodJump();
  A().StealPitchResult = DecideThePitch();
  SetHitSound(3);
  if (PitchedOut()) return true;  // the pitchout is not told and leaves the count
  return A().StealPitchResult == Ball ? TellBall() : TellStrike();
}

}  // namespace steals

void ResolveSteal() {
  if (!steals::PlayStealPitch()) return;
  if (!steals::PlayStealThrow()) return;
  steals::PlayStealOutcome();
  steals::PlayStealTail();
}

}  // namespace halvar::engine
