// A fielded grounder played for the runners on base, the throwing error it
// may have ended in settled (how far everybody gets, which runs are earned,
// the error charged or taken back), and the runner on third who ran on
// contact brought home.
#include "engine/phrasing/play_lines.h"
#include "engine/core/game_services.h"
#include "engine/core/runner_slots.h"
#include "engine/results/common/credits.h"
#include "engine/results/common/runners.h"
#include "engine/results/grounders/common.h"
#include "engine/results/grounders/grounders.h"
#include "engine/results/grounders/procedures.h"
#include "engine/core/running_state.h"
#include "platform/basic.h"

namespace halvar::engine::grounders {

namespace {

bool PlaysDeep() {
  const InfieldAlign a = G().InfieldAlignment;
  return a == InfieldAlign::Halfway || a == InfieldAlign::Normal;
}

// Step 3.1: one base or two on the error.
void DecideErrorBases() {
  auto& g = G();
  int& bases = S().ErrorExtraBases;
  bases = 1;
  const int r3 = R(3);
  if (r3 == 1 || g.Outs == 3 || g.BallFielder == 2) bases = 2;
  if (bases == 2 && (RunnerOn(1) || RunnerOn(2))) bases = 1;
  if (BasesEmpty()) {
    const int r2 = R(2);
    const int b = BatterRunning();
    const int r7 = R(7);
    const int r2b = R(2);
    if (r2 == 1 && (r2b == 1 || b >= r7)) bases = 2;
  }
}

// Step 3.4: every runner charged to a pitcher owes the bases the error gave him.
void AddUnearnedBases() {
  auto& g = G();
  const int bases = S().ErrorExtraBases;
  for (int slot = 1; slot <= kRunnerSlots; ++slot) {
    if (g.RunnerOnBase[Z(slot)] < 1 || g.ResponsiblePitcher[Z(slot)] < 1) continue;
    if ((slot == 1 || slot == 2) && Sacrifice()) continue;
    if (slot == 3 && PlaysDeep()) continue;
    if (slot >= 4 && g.ReachedOnError[Z(slot)] < 1) continue;
    AddErrorBases(slot, bases);
  }
}

// The runner on third's picture heads home on the current line.
void TargetThirdRunnerHome() {
  if (const int slot = RunnerSlotOf(RunnerAt(3)); slot >= 0) TargetRunner(LineNumber(), slot, kHomePlateBase);
}

// Step 3.7: the runner on third scores on the error.
void ThirdScoresOnError() {
  auto& g = G();
  if (Running().RunnerSentHome == SendHome::Held) ClearResponsiblePitcher(3);
  if (!PlaysDeep() && HasResponsiblePitcher(3)) AddErrorBases(3, 1);
  if (RunnerAt(3) == g.RunnersBeforePlay[2]) ClearResponsiblePitcher(3);
  const std::string name = RunnerName(3);
  if (CurrentLine().rfind(name, 0) != 0) NewLine("");
  SetLine(name + " scores");
  if (Sacrifice() && !P().DoublePlayTry) F().SacrificePlay = 1;
  TargetThirdRunnerHome();
  // He heads home on every line of the play that sends him nowhere else.
  if (const int slot = RunnerSlotOf(RunnerAt(3)); slot >= 1) Running().Play.RunnerTargetBase[Z(slot)] = 4;
  CueIfNone(199);
  Mark(",3H");
  MoveUp(3);
  ScoreFromSlot4();
}

// Step 3.12: the ball out of play on the throw.
void TellBallOutOfPlay() {
  const int d = R(10);
  std::string where;
  if (P().ThrowKind == "HIGH") {
    where = d <= 2 ? "out of play" : d == 3 ? "into the dugout" : d == 4 ? "down the first base line" : d == 5 ? "in the seats" : "in the stands";
  } else {
    where = d <= 5 ? "out of play" : "into the dugout";
  }
  if (Sacrifice()) where = "out of play";
  NewLine("and it's " + where);
}

// Step 3.12: two bases on the error.
void TwoBasesOnError() {
  auto& g = G();
  Mark(",B2");
  if (P().OutOfPlayToldOnThrow != 1) TellBallOutOfPlay();
  if (RunnerOn(3)) {
    if (HasResponsiblePitcher(3)) AddErrorBases(3, 1);
    if (RunnerAt(3) == g.RunnersBeforePlay[2]) ClearResponsiblePitcher(3);
    NewLine(RunnerName(3) + " scores");
    if (Sacrifice() && !P().DoublePlayTry) F().SacrificePlay = 1;
    TargetThirdRunnerHome();
    CueIfNone(199);
    Mark(",3H");
    MoveUp(3);
    ScoreFromSlot4();
  }
  if (RunnerOn(2)) {
    if (!Sacrifice() && HasResponsiblePitcher(2)) AddErrorBases(2, 1);
    AdvanceIfFree(2);
  }
  if (RunnerOn(1)) AdvanceIfFree(1);
}

// Step 3.13: where the runners ended up.
void TellWhereRunnersEnded() {
  auto& g = G();
  for (const int base : {3, 2}) {
    if (!RunnerOn(base) || RunnerAt(base) == g.RunnersBeforePlay[Z(base)]) continue;
    const std::string word = base == 3 ? "third" : "second";
    if (platform::Trim(CurrentLine()).ends_with(word)) continue;
    const std::string name = RunnerName(base);
    NewLine(R(10) <= 2 ? name + " to " + word : name + " ends up at " + word);
  }
  if (RunnerOn(1)) NewLine(RunnerName(1) + " is safe at first");
}

// Step 3: the throwing error settled after the situation play.
void SettleThrowingError() {
  auto& g = G();
  auto& p = P();
  int& bases = S().ErrorExtraBases;
  DecideErrorBases();
  if (p.DoublePlayRelay) {
    if (bases == 1) {
      p.NoErrorOnRelay = true;
      p.PulledOffBag = 0;
    } else {
      p.NoErrorOnRelay = false;
    }
    if (bases == 2 || RunnerOn(3)) p.ExtraAdvanceOnRelay = 1;
  }
  if (p.PulledOffBag == 1 && g.Outs < 2) bases = 1;
  if (!p.NoErrorOnRelay) AddUnearnedBases();
  ChargeThrowingError();
  if (p.PulledOffBag == 1 && ((p.DoublePlayTry && p.NoErrorOnRelay) || p.DoublePlayRelay))
    TakeBackThrowingError();
  // After the third out nobody moves: the half-inning is over.
  if (g.Outs >= 3) return;

  if (RunnerOn(3) && S().SmashTriplePlay != 1 && (p.PulledOffBag == 0 || Running().RunnerSentHome == SendHome::Sent))
    ThirdScoresOnError();
  if (!RunnerOn(3) && RunnerOn(2) && (p.PulledOffBag == 0 || g.Outs == 2)) {
    if (!Sacrifice() && HasResponsiblePitcher(2)) AddErrorBases(2, 1);
    MoveUp(2);
  }
  if (!RunnerOn(2) && RunnerOn(1) && RunnerAt(1) != g.CurrentBatter) {
    if (!Sacrifice() && HasResponsiblePitcher(1)) AddErrorBases(1, 1);
    MoveUp(1);
  }
  PlaceBatterOnBase(1);

  p.DoublePlayTry = false;
  if (p.DoublePlayRelay) p.ErrorRunnerBase = 2;
  if (!p.NoErrorOnRelay) ClearResponsiblePitcher(p.ErrorRunnerBase);
  if (p.PulledOffBag == 1) bases = 1;
  if (bases == 2) TwoBasesOnError();
  TellWhereRunnersEnded();
}

}  // namespace

// The runner on third who ran on contact and has not moved comes home.
void BringHomeRunnerOnContact() {
  auto& g = G();
  if (P().ThirdRunnerGoes != 1) return;
  const std::string& before = g.BasesBeforePlay;
  const bool thirdUnmoved = RunnerOn(3) && RunnerAt(3) == g.RunnersBeforePlay[3];
  if (before == "13" && thirdUnmoved) {
    const int r10 = R(10);
    const int r = R(10);
    if (r == 1 && RunSpeed(RunnerAt(3)) <= r10) {
      NewLine(platform::Trim(RunnerName(3)) + " stayed at third!");
      return;
    }
    MoveUp(3);
    TellRunFromSlot4(" scores");
  } else if (before == "3" && thirdUnmoved) {
    MoveUp(3);
    TellRunFromSlot4(" scores");
  } else if (before == "23" && thirdUnmoved && RunnerOn(2) && RunnerAt(2) == g.RunnersBeforePlay[2]) {
    // Third is cleared before the runner from second takes it.
    MoveUp(3);
    TellRunFromSlot4(" scores!");
    NewLine(RunnerName(2) + " goes to third!");
    Mark(",23");
    MoveUp(2);
  }
}

}  // namespace halvar::engine::grounders

namespace halvar::engine {

using namespace grounders;

void PlayGroundBallBySituation() {
  auto& g = G();
  auto& p = P();
  if (p.ThrowingError != ThrowRuling::Error && g.DeflectedOffPitcher) CreditFielding(1, FieldingStat::Assist);
  const std::string& bases = g.BasesOccupied;
  if (bases.empty()) {
    PlayGrounderBasesEmpty();
  } else if (bases == "2") {
    PlayGrounderRunnerOnSecond();
  } else if (bases == "3") {
    PlayGrounderRunnerOnThird();
  } else if (bases == "23") {
    PlayGrounderRunnersOnSecondAndThird();
  } else {
    p.DoublePlayTry = false;
    if (R(100) <= p.DoublePlayChance) p.DoublePlayTry = true;
    if (g.Outs >= 2 || p.FieldedByPosition >= 7) p.DoublePlayTry = false;
    if (p.DoublePlayTry) {
      PlayDoublePlay();
    } else {
      PlayForceGrounder();
      if (g.RightSideGrounder == 1 && !RunnerOn(3)) NewLine(F().BatterName + " moves the runner over");
    }
  }
  if (p.ThrowingError == ThrowRuling::Error) SettleThrowingError();
  if (g.Outs == 3) {
    F().SacrificePlay = 0;
    return;
  }
  BringHomeRunnerOnContact();
}

}  // namespace halvar::engine
