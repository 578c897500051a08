// The hard slide at second, the runners after a double-play attempt (the
// runner held on third, the run from third, the runners moving up, the late
// run of a runner not forced) and the ejection for an illegal slide.
#include "engine/phrasing/pickers_common.h"
#include "engine/phrasing/play_lines.h"
#include "engine/results/count/ejections.h"
#include "engine/results/grounders/common.h"
#include "engine/results/grounders/double_play_internal.h"
#include "engine/results/grounders/procedures.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"

namespace halvar::engine::grounders {

namespace {

constexpr int kSlidingIntoSecond = 2;  // the base the injury check finds the slider at
constexpr int kModernSlideRuleYear = 1990;
constexpr int kOldSlideRuleYear = 1950;

bool WasOnBaseBeforePlay(int runner) {
  const auto& g = G();
  return runner != 0 &&
         (runner == g.RunnersBeforePlay[1] || runner == g.RunnersBeforePlay[2] || runner == g.RunnersBeforePlay[3]);
}

// Step 23: a runner on third who was not forced may score behind the play at second.
void LateRunFromThird() {
  auto& g = G();
  if (g.BasesBeforePlay != "13" || !RunnerOn(3) || P().ThrowToBase != 2 || g.Outs >= 3) return;
  const int runner = RunnerAt(3);
  const std::string name = RunnerName(3);
  const int r = R(10);
  const int rating = RunSpeed(runner);
  const int s = R(10);
  if (r <= 8 || rating >= s) {
    NewLine(name + " scores");
    TargetRunner(LineNumber(), 3, kHomePlateBase);
    CueIfNone(199);
    Mark(",3H");
    MoveUp(3);
    ScoreFromSlot4();
  } else {
    NewLine(name + " held at 3rd");
  }
}

// Step 24: the modern slide rule may eject a runner who went in hard.
void IllegalSlide() {
  auto& g = G();
  const int d = R(50);
  const int runner = g.RunnersBeforePlay[1];
  if (P().HardSlide != 1 || runner == 0 || d != 1) return;
  const auto* record = phrasing::GamePlayer(g.BattingSide, runner);
  const int year = record ? record->Get(records::player::Year) : 0;
  const int a = R(20);
  const int b = R(10);
  if (year <= kModernSlideRuleYear + a && b <= 9) return;
  const int c = R(40);
  const int e = R(10);
  if (year <= kOldSlideRuleYear + c && e <= 9) return;

  const std::string shortName = record ? platform::Trim(record->Text(records::player::ShortName)) : std::string();
  count::MarkEjected(g.BattingSide, runner);
  g.EjectionNotes += " " + shortName + ", ";
  g.PlayDescription += ", " + BattingName(runner) + " ejected";
  NewLine(shortName + " has been ejected for an illegal slide!");
  const auto bs = Z(g.BattingSide);
  for (int slot = 1; slot <= 10; ++slot) {
    if (g.BattingOrder[bs][Z(slot)] != runner) continue;
    g.BattingOrder[bs][Z(slot)] = 0;
    g.SlotPositions[bs][Z(slot)] = 0;
  }
  for (int position = 1; position <= 10; ++position)
    if (g.FieldersByPosition[bs][Z(position)] == runner) g.FieldersByPosition[bs][Z(position)] = 0;
}

}  // namespace

bool SlideHardIntoPivot() {
  auto& g = G();
  auto& p = P();
  p.HardSlide = 1;
  p.PivotName = FielderName(p.ReceiverPosition);
  p.SlidingRunnerName = RunnerName(1);
  if (R(2) != 1) return false;
  if (R(10) <= 3) {
    g.SlidingRunner = RunnerAt(1);
    g.SlidingRunnerBase = kSlidingIntoSecond;
  } else {
    g.PivotFielder = FielderAt(p.ReceiverPosition);
  }
  const std::string& runner = p.SlidingRunnerName;
  switch (R(10)) {
    case 1: case 2: NewLine(runner + " slides hard at 2nd"); break;
    case 3: case 4: NewLine(runner + " slides hard"); break;
    case 5: NewLine(runner + " goes in hard at 2nd"); break;
    case 6: case 7: NewLine(runner + " goes hard into " + p.PivotName); break;
    default: NewLine(runner + " rolls into " + p.PivotName); break;
  }
  return true;
}

void HardSlideAtSecond() {
  const int d = R(10);
  if (d == 1 && RunnerOn(1) && P().ThrowToBase == 2 && !S().SecondBasemanCoversFirst) SlideHardIntoPivot();
}

void MoveRunnersAfterDoublePlay() {
  auto& g = G();
  auto& p = P();
  // A double play that made the third out ends the inning: nobody moves.
  if (g.Outs < 3) {
    if (p.ThirdRunnerHeld == 1 && RunnerOn(3)) {
      const std::string name = RunnerName(3);
      NewLine(R(10) == 1 ? name + " is napping  on third!" : name + " is still on third!");
    }
    if (RunnerOn(4) && WasOnBaseBeforePlay(RunnerAt(4))) {
      TellRunFromSlot4(" scores");
    }
    // A runner never moves onto an occupied base: behind a runner held on
    // third the runner from second stays where he is.
    if (RunnerOn(2) && !RunnerOn(3)) {
      NewLine(RunnerName(2) + " goes to third");
      Mark(",23");
      MoveUp(2);
    }
    if (RunnerOn(1) && !RunnerOn(2)) {
      NewLine(RunnerName(1) + " goes to 2nd");
      Mark(",12");
      MoveUp(1);
    }
  }
  const int d = R(3);
  if (p.HardSlide == 1 && d == 1) {
    NewLine(p.SlidingRunnerName + " took " + p.PivotName + " out");
    NewLine("but " + p.PivotName + " made the relay!");
  }
  LateRunFromThird();
  IllegalSlide();
}

}  // namespace halvar::engine::grounders
