// The grounders with a runner on third, and with runners on second and
// third: the runner on third goes (sent before the play, or breaking on his
// own) or holds while the batter is played at first; the run counts unless
// the out at first ends the inning, and the runner on second may then take third.
#include "engine/phrasing/play_lines.h"
#include "engine/results/grounders/common.h"
#include "engine/results/grounders/play_at_first.h"
#include "engine/results/grounders/procedures.h"
#include "engine/core/running_state.h"
#include "platform/basic.h"

namespace halvar::engine::grounders {

namespace {

constexpr int kLateInning = 9;  // from the ninth on nobody breaks for home on his own

SendHome& SentHome() { return Running().RunnerSentHome; }

bool SentAtStart() { return P().ThirdRunnerSentAtStart == SendHome::Sent; }

// Steps 1 to 3: the runner sent before the play, or breaking on his own, leaves third.
void BreakForHome() {
  auto& g = G();
  P().ThirdRunnerSentAtStart = SentHome();
  const int r3 = R(3);
  const int r10 = R(10);
  if (r10 == 1 && g.Inning < kLateInning && RunnerOn(3) && RunSpeed(RunnerAt(3)) >= r3 + 7) SentHome() = SendHome::Sent;
  if (SentHome() == SendHome::Sent && RunnerOn(3)) MoveUp(3);
}

// Home holds a runner who was not there as the play began: one who scored
// earlier in the plate appearance still stands in the slot.
bool ReachedHomeOnThisPlay() { return RunnerAt(4) != 0 && RunnerAt(4) != G().RunnersBeforePlay[4]; }

// Step 10: the run told and scored.
void TellAndScoreRun(bool breakingLine) {
  const std::string name = BattingName(RunnerAt(4));
  if (breakingLine) NewLine(name + " is breaking for home!");
  NewLine(name + " scores");
  if (const int slot = RunnerSlotOf(RunnerAt(4)); slot >= 0) TargetRunner(LineNumber(), slot, kHomePlateBase);
  CueIfNone(199);
  if (!SentAtStart()) SetLine(platform::Trim(CurrentLine()) + "!");
  Mark(",3H");
  ScoreFromSlot4();
  if (!P().DoublePlayTry && Sacrifice()) F().SacrificePlay = 1;
}

// Step 8.1 and 9.1: running with two outs, he scores on the dropped throw.
void ScoreOnDroppedThrowWithTwoOuts() {
  auto& g = G();
  if (P().DroppedThrow && g.Outs == 2 && SentHome() != SendHome::Sent && RunnerOn(3)) {
    SentHome() = SendHome::Sent;
    MoveUp(3);
  }
}

void PlayAtFirst(const FirstBaseRules& rules) {
  ChooseFirstBaseReceiver(rules);
  P().ThrowToBase = 1;
  TellPlayAtFirst(rules);
}

void Outcome(const FirstBaseRules& rules) {
  if (FinishPlayAtFirst(rules) == AtFirst::Out) G().PlayDescription = GroundedDescription();
}

}  // namespace

void PlayGrounderRunnerOnThird() {
  auto& g = G();
  auto& p = P();
  const FirstBaseRules rules{.pushedBuntBringsPitcher = false, .catcherPlays = false};
  BreakForHome();
  PlayAtFirst(rules);
  Outcome(rules);
  if (g.Outs >= 3) return;
  ScoreOnDroppedThrowWithTwoOuts();
  if ((SentHome() == SendHome::Sent || p.ThrowingError == ThrowRuling::Error) && ReachedHomeOnThisPlay())
    TellAndScoreRun(!SentAtStart() && SentHome() == SendHome::Sent && g.Outs < 2);
  if (RunnerOn(3) && p.ThirdRunnerGoes != 1) NewLine(RunnerName(3) + " holds at third");
}

void PlayGrounderRunnersOnSecondAndThird() {
  auto& g = G();
  auto& p = P();
  const FirstBaseRules rules{};
  BreakForHome();
  PlayAtFirst(rules);
  // A break during the play is told before the outcome, and again with his run.
  if (SentHome() == SendHome::Sent && g.Outs <= 1 && !SentAtStart() && ReachedHomeOnThisPlay()) {
    NewLine(BattingName(RunnerAt(4)) + " is breaking for home!");
    // The throw line is no longer the one before the out call: the out keeps a line of its own.
    p.ThrowOutPhraseTold = 0;
  }
  Outcome(rules);
  if (g.Outs >= 3) return;
  ScoreOnDroppedThrowWithTwoOuts();
  if (ReachedHomeOnThisPlay() && SentHome() == SendHome::Sent && g.Outs <= 2)
    TellAndScoreRun(!p.DroppedThrow && !SentAtStart());
  if (SentHome() == SendHome::Sent && g.Outs <= 2 && RunnerOn(2) && p.ThrowingError != ThrowRuling::Error) {
    const std::string name = RunnerName(2);
    if (RunnerOn(3)) {
      NewLine(name + " holds second");
      return;
    }
    NewLine(name + " goes to third");
    Mark(",23");
    MoveUp(2);
    if (Sacrifice()) F().SacrificePlay = 1;
  }
}

}  // namespace halvar::engine::grounders
