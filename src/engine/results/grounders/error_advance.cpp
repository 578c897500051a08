// Everybody moves on a ground-ball error: one base each and the batter to
// first, or the runner from third home and the batter to second; the runners'
// earned-run bookkeeping, the batter's try for second, and the scorer's line,
// the bad-play remark and the fielder's errors of the day.
#include "engine/core/game_services.h"
#include "engine/core/runner_slots.h"
#include "engine/scoring/scoring_internal.h"
#include "engine/phrasing/pickers_common.h"
#include "engine/phrasing/play_lines.h"
#include "engine/results/common/runners.h"
#include "engine/results/grounders/common.h"
#include "engine/results/grounders/procedures.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"

namespace halvar::engine::grounders {

namespace {

constexpr int kCantMakeAPlay = 311;
constexpr int kChargedWithAnError = 318;
constexpr int kThatsAnErrorOn = 401;

bool NormalAlignment() { return G().InfieldAlignment == InfieldAlign::Normal; }

// Runners move from third back to first, so each base is empty before the runner behind takes it,
// and the batter is placed last. Nobody has to be forced: a lone runner on second still goes to
// third.
void OneBaseError() {
  auto& g = G();
  auto& p = P();
  const int f = g.BallFielder;
  if (const int d = R(3); d == 1 && S().ErrorOnThrowToSecond == 0) {
    const int w = R(10);
    NewLine(w == 1 ? std::string("and he has no play") : w == 2 ? std::string("and he won't have a play") : Phrase(kCantMakeAPlay));
  }
  if (RunnerOn(3)) {
    if (!NormalAlignment() && !Sacrifice()) AddErrorBases(3, 1);
    NewLine(RunnerName(3) + " scores");
    Mark(",3H");
    const InfieldAlign a = g.InfieldAlignment;
    // Example: with the corners in, a ball to the third baseman (5) clears the pitcher, one to the
    // shortstop (6) does not. The slot is a copy and has to be written back before MoveUp(3),
    // while the runner is still in slot 3.
    if (f == 1 || a == InfieldAlign::In || a == InfieldAlign::InThird ||
        (a == InfieldAlign::Corners && (f == 3 || f == 5))) {
      // His run is charged to no pitcher.
      RunnerSlot third = ReadRunnerSlot(g, 3);
      third.ResponsiblePitcher = 0;
      third.ReachedOnError = 0;
      WriteRunnerSlot(g, 3, third);
    }
    MoveUp(3);
    ScoreFromSlot4();
  }
  if (RunnerOn(2)) {
    // On a sacrifice the base gained is not put down to the error, here or for the runner from
    // first.
    if (!Sacrifice()) AddErrorBases(2, 1);
    NewLine(RunnerName(2) + " goes to 3rd");
    Mark(",23");
    MoveUp(2);
  }
  if (RunnerOn(1)) {
    if (!Sacrifice()) AddErrorBases(1, 1);
    NewLine(RunnerName(1) + " goes to 2nd");
    Mark(",12");
    MoveUp(1);
  }
  const std::string& before = g.BasesOccupied;
  if (p.DoublePlayRelay || S().ErrorOnThrowToSecond == 1) {
    p.ErrorRunnerBase = 2;
    if (before == "12") p.ErrorRunnerBase = 3;
  }
  // A sacrifice overrides the relay's choice above. With "12" the base is 3, with "1" or "13" it
  // is 2, otherwise 1. When neither case applies, ErrorRunnerBase keeps the value it came in with.
  if (Sacrifice()) p.ErrorRunnerBase = before == "12" ? 3 : (before == "1" || before == "13") ? 2 : 1;

  PlaceBatterOnBase(1);
  // MoveUp(1) has already run, so this slot holds the runner who began on first. If he has a
  // charged pitcher but no responsible one, or the inning would have had three outs without
  // errors, the batter loses his responsible pitcher too.
  const RunnerSlot second = ReadRunnerSlot(g, 2);
  if ((second.ChargedPitcher != 0 && second.ResponsiblePitcher == 0) || g.OutsWithoutErrors > 2) ClearResponsiblePitcher(1);
  ClearResponsiblePitcher(p.ErrorRunnerBase);
  NewLine(BattingName(g.CurrentBatter) + " to first");
  Mark(",B1");
}

void TwoBaseError() {
  auto& g = G();
  auto& p = P();
  if (RunnerOn(3)) {
    if (!(NormalAlignment() && Sacrifice())) AddErrorBases(3, 2);
    NewLine(RunnerName(3) + " scores");
    Mark(",3H");
    MoveUp(3);
    ScoreFromSlot4();
  }
  PlaceBatterOnBase(2);
  if (p.DoublePlayRelay || S().ErrorOnThrowToSecond == 1) p.ErrorRunnerBase = 2;
  if (Sacrifice()) p.ErrorRunnerBase = 1;
  // Two runners may be cleared: the one the error let live, and the batter, who now stands on
  // second.
  ClearResponsiblePitcher(p.ErrorRunnerBase);
  ClearResponsiblePitcher(2);
  std::string name = F().BatterName;
  // The draw is made whichever side is favoured, so the sequence of random numbers does not depend
  // on BiasSide.
  if (const int d = R(3); phrasing::BiasSide() == g.BattingSide && d == 1)
    name = phrasing::FirstNameOf(g.BattingSide, g.CurrentBatter);
  switch (R(10)) {
    case 1: NewLine(name + " to second"); break;
    case 2: NewLine(name + " coasts into to second"); break;
    case 5: NewLine(name + " will go to second"); break;
    case 6: NewLine(name + " makes it all the way to second"); break;
    default: NewLine(name + " gets all the way to second"); break;
  }
  TargetBall(LineNumber(), 2);
  // The first two runner pictures only: a runner from third scored on his own line.
  TargetRunner(LineNumber(), 1, 3);
  TargetRunner(LineNumber(), 2, kHomePlateBase);
  CueIfNone(13);
  Mark(",B2");
  if (!Sacrifice())
    for (int slot = 4; slot <= kRunnerSlots; ++slot)
      if (g.RunnerOnBase[Z(slot)] != 0 && g.ReachedOnError[Z(slot)] >= 1) AddErrorBases(slot, 1);
}

// The cell's last mark (",B1 ") loses all but its comma for what follows.
void ReplaceBatterMark(const std::string& tail) {
  if (std::string* cell = BatterCell()) {
    // A cell ending in ",B1 " given the tail "64 " ends in ",64 ". A cell shorter than three
    // characters is emptied first.
    cell->erase(cell->size() >= 3 ? cell->size() - 3 : 0);
    *cell += tail;
  }
}

// A batter alone on first may try for second on the ball that got away.
void TryForSecond() {
  auto& g = G();
  const int a = R(3);
  const int b = R(5);
  const int speed = BatterRunning();
  // The bar is 6 to 10, so a speed of 5 or less never tries, and a speed of 8 passes for b up to
  // 3, one time in five with the first draw. After a two-base error the batter is on second
  // himself, which ends it here.
  if (!(a == 1 && speed >= b + 5 && !RunnerOn(3) && !RunnerOn(2))) return;
  SetLine(R(10) <= 2 ? "it's on the outfield grass" : "it's into the outfield");
  const int hold = R(10);
  const int slow = R(7);
  const int doubt = R(10);
  const std::string& batter = F().BatterName;
  // Seven in ten hold at once. As speed is at least 6 here and slow at most 7, the second test can
  // stop only speeds 6 and 7.
  if (hold <= 7 || (doubt <= 7 && speed <= slow)) {
    const int d = R(10);
    NewLine(batter + (d <= 2 ? " will hold" : d <= 4 ? " will stay put" : " will hold at first"));
    return;
  }
  NewLine(batter + (R(10) <= 2 ? " is trying for second" : " is going for second"));
  TargetBesideBase(4, 2);
  NewLine("the throw to second");
  SetCue(102);
  TargetBall(LineNumber(), 2);
  TargetRunner(LineNumber(), 1, 3);
  TargetRunner(LineNumber(), 2, kHomePlateBase);
  TargetRunner(LineNumber(), 3, kHomePlateBase);
  if (R(10) <= 2) {
    NewLine("out!");
    const int f = g.BallFielder;
    // The shortstop takes the throw when the first or second baseman had the ball, otherwise the
    // second baseman does.
    const int receiver = f == 3 || f == 4 ? 6 : 4;
    P().ReceiverPosition = receiver;
    // The error already counted the out he should have made: not twice.
    RecordOutAt(receiver, f, HasResponsiblePitcher(1), false);
    CrowdAfterOut();
    SetUmpireSound(50);
    // The batter still occupies first, because MoveUp(1) runs only when he is safe; the base is
    // therefore set to 1 before ClearBase.
    g.BaseNumber = 1;
    ClearBase();
    ReplaceBatterMark(std::to_string(f) + std::to_string(receiver) + " ");
  } else {
    NewLine("safe!");
    CrowdResponse();
    SetUmpireSound(40);
    MoveUp(1);
    ReplaceBatterMark("B2 ");
  }
}

void ClosingLines() {
  auto& g = G();
  const int f = g.BallFielder;
  const std::string& name = g.ChasingFielderName;
  NewLine(name + " " + Phrase(kChargedWithAnError));
  if (R(2) == 1) SetLine(platform::Trim(Phrase(kThatsAnErrorOn)) + " " + name);
  {
    const int a = R(10);
    const int b = R(4);
    // The remark needs a range of 4 or less. A range of 2 passes three times in four, after the
    // one in ten.
    if (a == 1 && RangeAt(f) <= b) NewLine(R(10) <= 3 ? "bad play there" : "bad play there by " + name);
  }
  const int fielder = FielderAt(f);
  // Playoff errors are kept in a separate line, so the day's count is skipped there. The position
  // indexes the fielding lines and must be 1 to 9.
  if (!Playoff() && scoring::IsPlayer(fielder) && f >= 1 && f <= 9) {
    // The count includes this error only if it was charged before these lines are told.
    const int n = scoring::Player(g.FieldingSide, fielder).Fielding(f, records::stat_set::kGame).Get(records::fielding_line::Errors);
    if (n >= 3) {
      NewLine(std::to_string(n) + " errors on the day for " + name + "!");
      if (n >= 4) g.HighlightPlay = true;
      if (g.FieldingSide == 2) SetCrowdSound(90);
    }
  }
  const int a = R(2);
  const int b = R(3);
  // Side 1 is in the field here and side 2 above, so this sound cannot replace that one.
  if (g.FieldingSide == 1 && a == 1 && ScoreDifference() <= b) SetCrowdSound(60);
}

}  // namespace

// The order matters: TryForSecond looks at the bases as the advance left them and rewrites the
// batter's ",B1" mark, which OneBaseError therefore writes last.
void AdvanceOnGroundBallError() {
  if (S().ErrorExtraBases == 2) TwoBaseError();
  else OneBaseError();
  TryForSecond();
  ClosingLines();
}

}  // namespace halvar::engine::grounders
