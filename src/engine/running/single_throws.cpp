// The throws after a single: the throw at the lead runner, with the trailing
// runners who move up on it or on a throwing error and the error charged
// when one did; and the throw home cut off to get the trailing runner.
#include <string>

#include "engine/phrasing/pickers.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/runner_slots.h"
#include "engine/results/common/credits.h"
#include "engine/results/common/runners.h"
#include "engine/core/game_services.h"
#include "engine/running/decisions.h"
#include "engine/running/frame.h"

namespace halvar::engine {

using namespace running;

namespace {

// Two entry points each settle one throw after a single. They roll the runner's chance, narrate
// the play, let the ruling be settled, then book the safe advance or the out. Helpers pass little
// by argument: the fielders, the ruling and the runner's name travel through the shared play and
// running state, so these must be set before a helper runs. A base is cleared only after its out
// is recorded, and GameOver is tested after scoring and after outs so that nothing more is booked
// once the game has ended.
constexpr int kCatcher = 2, kSecondBaseman = 4, kThirdBaseman = 5, kShortstop = 6;
// Indexed by the base the runner was heading for, 2 to 4; the two empty entries only fill places 0
// and 1.
constexpr const char* kOutAt[] = {"", "", " out at 2nd", " out at 3rd", " out at home"};

// Gives an empty string outside 1 to 9, so a cut-off man of 0 drops out of the notation: fielders
// 7, 0 and 5 print as "75".
std::string Digit(int position) { return position >= 1 && position <= 9 ? std::to_string(position) : std::string(); }

// The runner heading for `target` is out.
void RunnerOut(int base, int target, int cutoff) {
  // The putout goes to RelayFielder, which the caller must have set. Callers clear the base only
  // afterwards, because the question of a responsible pitcher is still asked of that base here. A
  // cutoff of 0 means no middle man.
  GameState& g = G();
  RecordOut({.Putout = Shared().RelayFielder, .Assists = {g.BallFielder, cutoff},
             .EarnedRunOut = RunnerHasResponsiblePitcher(base)});
  g.PlayDescription += ", " + S().RunnerName + kOutAt[target];
  StoreDescription();
}

// The ".." line that carries the throw's animation, once a play.
void RelayLine(int lead) {
  RunningState& s = S();
  if (s.Play.RelayLineShown == 1) return;
  s.Play.RelayLineShown = 1;
  const int line = NewLine(std::string(kCueFiller));
  // The number returned by NewLine is used as an index only when it is positive.
  if (line > 0) {
    s.Play.LineThrowBase[Z(line)] = lead + 1;
    G().LineEventMoves[Z(line)] = Shared().RelayFielder;
  }
  ShowLine();
}

// The runners behind the lead runner on the throw or the error; false
// when the game ended.
bool TrailingRunnersMove(int lead) {
  GameState& g = G();
  RunningState& s = S();
  const bool error = s.ThrowError;
  const bool moving = s.TrailRunnerGoes || error;
  // The runner on second goes first, and only when the lead runner came from third. His leaving
  // empties second, which the next block requires before the man on first may move up.
  if (moving && Occupied(2) && lead == 3) {
    s.RunnerName = RunnerNameOn(2);
    NewLine(s.RunnerName + " " + StoredPhrase(399));
    Mark(",13");
    TargetRunner(G().PlayLineCount, 1, 3);
    SetCueIfNone(13);
    ShowLine();
    AdvanceRunner(2);
    RelayLine(lead);
  }
  if (moving && !Occupied(2) && Occupied(1)) {
    s.RunnerName = RunnerNameOn(1);
    NewLine(s.RunnerName + " " + StoredPhrase(398));
    Mark(",B2");
    TargetBall(G().PlayLineCount, 2);
    SetCueIfNone(13);
    ShowLine();
    AdvanceRunner(1);
    // This flag, not ThrowError itself, makes ResolveSingleThrow charge the outfield error at its
    // end.
    if (error) s.Play.RunnersMovedOnError = 1;
    const int r = R(4);
    // On an error the batter, just arrived at second, takes third as well on three rolls in four,
    // provided third is empty. A runner who moved from second to third above therefore stops him.
    if (r <= 3 && error && RunnerOn(2) == g.CurrentBatter && !Occupied(3)) {
      RelayLine(lead);
      s.Play.RunnersMovedOnError = 1;
      s.RunnerName = BattingName(g.CurrentBatter);
      ReplaceLine(s.RunnerName + " ends up at third!");
      ReplaceLastMark(",B3");
      ShowLine();
      // He owes third to the error: his run would be unearned.
      RunnerSlot batter = ReadRunnerSlot(g, 2);
      // Changed while he still stands on second, so that AdvanceRunner then moves the altered
      // slot.
      batter.ResponsiblePitcher = 0;
      WriteRunnerSlot(g, 2, batter);
      AdvanceRunner(2);
    }
  }
  const int r = R(2);
  // On half the errors with the lead runner from third, the man now on third scores too, but only
  // if he is the one held in element 1 of RunnersBeforePlay.
  if (r == 1 && error && lead == 3 && Occupied(3) && RunnerOn(3) == g.RunnersBeforePlay[1]) {
    RelayLine(lead);
    s.Play.RunnersMovedOnError = 1;
    // The name is taken before ScoreRunnerFrom empties third, since the line below still prints
    // it.
    s.RunnerName = RunnerNameOn(3);
    ScoreRunnerFrom(3);
    NewLine(s.RunnerName + " scores!");
    TargetRunner(G().PlayLineCount, 1, kHomePlateBase);
    SetCueIfNone(13);
    ShowLine();
    ReplaceLastMark(",1H");
    if (g.GameOver) return false;
  }
  return true;
}

void OutfieldError() {
  GameState& g = G();
  ChargeFieldingError();
  Mark(",E" + Digit(g.BallFielder));
  g.ChasingFielderName = FielderName(g.BallFielder);
  NewLine(g.ChasingFielderName + " " + StoredPhrase(318));
  // On half the rolls the other wording replaces the line before it is shown, so only one of the
  // two appears.
  if (R(2) == 1) ReplaceLine(StoredPhrase(401) + " " + g.ChasingFielderName);
  ShowLine();
  g.PlayDescription += ", outfield error";
}

}  // namespace

void ResolveSingleThrow() {
  GameState& g = G();
  RunningState& s = S();
  const int lead = s.LeadRunnerBase;
  // Keeps lead within the bases it indexes below; lead + 1 then runs from 2 to 4, which kOutAt
  // covers.
  if (lead < 1 || lead > 3) return;
  Shared().ThrowMadeOnPlay = 1;
  // No cut-off on this throw: no cut-off man of an earlier throw is credited or drawn.
  Shared().CutoffFielder = 0;
  s.Play.RunnersMovedOnError = 0;
  // With the lead runner coming from second, the trailing runner moves only if the throw goes
  // wrong.
  if (lead == 2) s.TrailRunnerGoes = false;

  // A chance of 70 is safe on rolls 1 to 70 and out on 71 to 100.
  const Ruling rolled = R(100) <= s.RunnerSafeChance[Z(lead)] ? Ruling::Safe : Ruling::Out;
  Shared().RunnerSafe = rolled;
  RollFieldingError();
  // An error overrides a rolled out, so the out branch below is not reached by the roll once the
  // throw has gone astray.
  if (s.ThrowError) Shared().RunnerSafe = Ruling::Safe;
  Shared().RelayFielder = lead == 1 ? kSecondBaseman : lead == 2 ? kThirdBaseman : kCatcher;
  s.ThrowTargetBase = lead + 1;
  // The cue is set for the line not yet written, hence the count plus one; a runner from second
  // gets cue 103.
  SetPlayLineCue(g.PlayLineCount + 1, lead + 101);
  SetTarget(lead - 1, lead + 1);
  s.ClosePlayRunner = lead - 1;
  // Copied before the narration so that SettleRuling receives the ruling as it stood then; the
  // branch below reads the shared value afresh.
  const Ruling ruled = Shared().RunnerSafe;
  NarrateCloseBasePlay();
  SettleRuling(ruled);

  if (Shared().RunnerSafe == Ruling::Safe) {
    AdvanceRunner(lead);
    if (lead == 3) {
      g.BaseNumber = 4;
      RecordScoringPlay();
      ReplaceLastMark(",2H");
    } else if (lead == 2) {
      ReplaceCellTail(1, "3");
    }
    if (g.GameOver) return;
  } else {
    RunnerOut(lead, lead + 1, 0);
    Mark("/" + Digit(g.BallFielder) + Digit(Shared().RelayFielder));
    // ClearBase takes no argument; BaseNumber tells it which base to empty.
    g.BaseNumber = lead;
    ClearBase();
    CheckGameEndOnPlay();
    if (g.GameOver) return;
  }
  // Trailing runners move even after the lead runner is out, but not after the third out or a
  // walk-off win.
  if (g.Outs < 3 && g.WalkOffWin != 1 && !TrailingRunnersMove(lead)) return;
  if (s.Play.RunnersMovedOnError == 1) OutfieldError();
}

void ResolveSingleCutoff() {
  GameState& g = G();
  RunningState& s = S();
  const int lead = s.LeadRunnerBase, trail = s.TrailRunnerBase;
  if (trail < 1 || trail > 2) return;
  // This throw has no error roll, so an error left from an earlier throw is wiped.
  s.ThrowError = false;
  Shared().ThrowMadeOnPlay = 1;
  s.CutoffThrower = g.BallFielder;
  // The cut-off man of this throw; from an infielder the middle man takes it.
  int& cutoff = Shared().CutoffFielder;
  if (g.BallFielder == 7) cutoff = kShortstop;
  else if (g.BallFielder == 8 || g.BallFielder == 9) cutoff = kSecondBaseman;
  else cutoff = g.BallFielder == kShortstop ? kSecondBaseman : kShortstop;
  // Overrides the choice by fielder: on a throw to third the shortstop cuts it, whoever picked up
  // the ball.
  if (trail == 2) cutoff = kShortstop;
  s.RelayManName = FielderName(cutoff);
  NewLine(R(10) <= 2 ? "the throw is cut by " + s.RelayManName : "it's cut off by " + s.RelayManName);
  SetCue(cutoff + 400);
  ShowLine();

  const Ruling rolled = R(100) <= s.RunnerSafeChance[Z(trail)] ? Ruling::Safe : Ruling::Out;
  Shared().RunnerSafe = rolled;
  NewLine(trail == 1 ? "the throw to second.." : "the throw to third..");
  SetCue(trail + 101);
  if (trail == 1) TargetBall(g.PlayLineCount, 2);
  SetTarget(lead - 1, lead + 1);
  SetTarget(trail - 1, trail + 1);
  s.ClosePlayKind = CloseCall::None;
  ShowLine();
  s.ThrowTargetBase = trail + 1;
  // At second the receiver is the middle infielder who did not cut the ball. A ball from right
  // field is cut by 4 and taken by 6, giving "/946" if the runner is out.
  Shared().RelayFielder = trail == 1 ? (cutoff == kSecondBaseman ? kShortstop : kSecondBaseman) : kThirdBaseman;
  NarrateCloseBasePlay();
  SettleRuling(rolled);

  const bool safe = Shared().RunnerSafe == Ruling::Safe;
  // The run counts unless the trailing runner makes the third out. Then it is lost when Rating(3)
  // is below a roll of ten and a second roll gives 1 or 2 of 3: a rating of 6 loses it on 7 to 10,
  // about 27 times in 100.
  s.RunBeatsOut = true;
  if (!safe && g.Outs == 2) {
    const int a = R(10), b = R(3);
    if (Rating(3) < a && b < 3) s.RunBeatsOut = false;
  }
  if (!safe && !s.RunBeatsOut) NewLineShown(RunnerNameOn(3) + " didn't score in time");
  if ((safe || s.RunBeatsOut) && Occupied(3)) {
    const std::string name = RunnerNameOn(3);
    // His picture heads home on the line the play has reached.
    if (const int slot = RunnerSlotOf(RunnerOn(3)); slot >= 0) TargetRunner(g.PlayLineCount, slot, kHomePlateBase);
    // The run is scored before the trailing runner's out is recorded, so a run that beat the third
    // out is already in.
    ScoreRunnerFrom(3);
    NewLine(name + " scores from third");
    Mark(",3H");
    ShowLine();
    if (g.GameOver) return;
  }
  if (safe) {
    AdvanceRunner(trail);
    return;
  }
  // Reached only when the trailing runner is out; the cut-off man shares the assists with the
  // fielder who threw.
  RunnerOut(trail, trail + 1, cutoff);
  g.BaseNumber = trail;
  ClearBase();
  Mark("/" + Digit(g.BallFielder) + Digit(cutoff) + Digit(Shared().RelayFielder));
  CheckGameEndOnPlay();
}

}  // namespace halvar::engine
