// After the infield single: the runners ahead of the batter move, the batter
// takes first and the hit is announced; then the throw may get past first
// (the batter-runner goes on to second), and the broadcast may doubt the
// call, with a rare argument and a rarer misplay charged to the receiver.
#include "engine/phrasing/pickers_common.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/game_services.h"
#include "engine/results/common/credits.h"
#include "engine/results/common/runners.h"
#include "engine/results/grounders/common.h"
#include "engine/results/grounders/procedures.h"

namespace halvar::engine::grounders {

namespace {

// A fielder's error rating: his real-life errors at the position.
int RealErrors(int position) {
  const auto* fielder = phrasing::GamePlayer(G().FieldingSide, FielderAt(position));
  // A missing player or a position outside 1 to 9 counts as no errors. The draws set against this
  // rating start at 1, so he cannot then be charged.
  return fielder && position >= 1 && position <= 9
             ? fielder->Fielding(position, records::stat_set::kReal).Get(records::fielding_line::Errors)
             : 0;
}

// The line and its target are written while he still stands on third, since both look him up
// there. MoveUp(3) then takes him off the base, and ScoreFromSlot4 counts the run.
void ScoreFromThird(const std::string& words) {
  NewLine(RunnerName(3) + words);
  if (const int slot = RunnerSlotOf(RunnerAt(3)); slot >= 0) TargetRunner(LineNumber(), slot, kHomePlateBase);
  MoveUp(3);
  Mark(",3H");
  ScoreFromSlot4();
  CueIfNone(199);
}

// Steps 1 to 4: the runners ahead of the batter, and the batter on first.
void RunnersAndBatter() {
  auto& g = G();
  if (RunnerOn(3)) {
    const int d = R(10);
    // He holds only on a draw of 9 or 10, with second empty and fewer than two out. A runner on
    // second sends him home whatever the draw, so third is clear before that runner is moved.
    if (d <= 8 || RunnerOn(2) || g.Outs == 2) ScoreFromThird(" scores");
  }
  if (RunnerOn(2)) {
    NewLine("");
    int goes = 1;
    const int f = g.BallFielder;
    const int speed = RunSpeed(RunnerAt(2));
    // Not forced, he may hold. At speed 6 the first test holds him when a is 6 to 10 and b is 1,
    // one time in four; the second is a separate one in three. For a ball to third or short this
    // stands only on a sacrifice or hit-and-run, as the next block otherwise decides afresh.
    if (g.RunnersBeforePlay[1] == 0 && f > 4 && g.Outs <= 1) {
      const int a = R(10);
      const int b = R(2);
      if (speed <= a && b == 1) goes = 0;
      if (R(3) == 1) goes = 0;
    }
    // In front of the third baseman or shortstop he holds unless fast and lucky. Speed 8 goes when
    // a is 1 and b is 1 or 2, which is 2 times in 15; speed 6 or less never goes.
    if (g.Outs <= 1 && (f == 5 || f == 6) && !Sacrifice() && !HitAndRunCalled()) {
      goes = 0;
      const int a = R(3);
      const int b = R(5);
      if (a == 1 && speed > 5 + b) goes = 1;
    }
    // This comes last because a force overrules the draws: with first occupied before the play he
    // must leave second. A runner who holds there therefore has nobody coming up behind him.
    if (g.RunnersBeforePlay[1] != 0) goes = 1;
    SecondRunnerGoesOrHolds(goes == 1);
  }
  FirstRunnerTakesSecond();
  PlaceBatterOnBase(1);
}

void HitLine() {
  auto& p = P();
  p.CloseBatterName = F().BatterName;
  const std::string& name = p.CloseBatterName;
  switch (R(10)) {
    case 1: case 4: case 5: NewLine("base hit for " + name); break;
    case 2: case 6: case 7: NewLine(name + " with a base hit"); break;
    case 3: NewLine("that will be a base hit for " + name); break;
    case 8: NewLine(name + " with a hit"); break;
    case 9: NewLine(name + " has himself a hit"); break;
    default: NewLine("that's a hit for " + name); break;
  }
}

// Step 6: the throw that gets past first.
void DecideThrowPastFirst() {
  auto& g = G();
  auto& p = P();
  p.ThrowingError = ThrowRuling::Clean;
  p.ErrorPosition = g.BallFielder;
  // A wild throw needs this one-in-50 draw and then the fielder's errors. With 4 errors he is
  // charged on 4 of the 10 draws, so 4 times in 500; with 10 or more the second draw cannot save
  // him.
  if (R(50) == 1) {
    if (RealErrors(g.BallFielder) >= R(10)) {
      p.ErrorPosition = g.BallFielder;
      p.ThrowingError = ThrowRuling::Error;
    }
    const int c = R(6);
    const int d = R(10);
    // The receiver is considered only when the thrower was not charged, so the play has one
    // culprit at most.
    if (c == 1 && p.ThrowingError != ThrowRuling::Error && RealErrors(p.ReceiverPosition) >= d) {
      p.ErrorPosition = p.ReceiverPosition;
      p.ThrowingError = ThrowRuling::Error;
    }
  }
  // Without a throw there can be no throwing error, so this clears whatever was drawn above.
  if (p.NoThrowOnPlay == 1 || p.BuntLetRoll == 1) p.ThrowingError = ThrowRuling::Clean;
}

// Step 7: everybody moves up on the ball that got away.
void ThrowGetsPastFirst() {
  auto& g = G();
  auto& p = P();
  const std::string receiver = FielderName(p.ReceiverPosition);
  NewLine(R(10) == 1 ? "and the throw went past first!" : "and the throw got away from " + receiver + "!");
  SetEventMoves(3);
  Mark(",E" + std::to_string(p.ErrorPosition));
  // The lead runner moves first, so that each base is empty when the man behind reaches it.
  // AddErrorBases is given the base he is leaving, before MoveUp.
  if (RunnerOn(3)) {
    AddErrorBases(3, 1);
    ScoreFromThird(" scores");
  }
  if (RunnerOn(2) && !RunnerOn(3)) {
    AddErrorBases(2, 1);
    NewLine(RunnerName(2) + " goes to third");
    if (const int slot = RunnerSlotOf(RunnerAt(2)); slot >= 0) TargetRunner(LineNumber(), slot, 3);
    MoveUp(2);
    Mark(",23");
    CueIfNone(199);
  }
  // This is the batter, whom RunnersAndBatter has already put on first.
  if (RunnerOn(1) && !RunnerOn(2)) {
    AddErrorBases(1, 1);
    const std::string name = RunnerName(1);
    if (R(3) == 1) {
      NewLine(name + " goes to 2nd");
      MoveUp(1);
      Mark(",12");
      CueIfNone(199);
      TargetBall(LineNumber(), 2);
    } else {
      NewLine(name + " is going for second");
      NewLine(receiver + " throws to second");
      SetCue(102);
      TargetBall(LineNumber(), 2);
      if (R(2) == 1) {
        NewLine(name + " slides");
        // The sliding runner is noted before MoveUp(1), while he can still be looked up on first.
        g.SlidingRunner = RunnerAt(1);
        g.SlidingRunnerBase = 2;
      }
      NewLine("safe");
      CrowdResponse();
      SetUmpireSound(40);
      p.SafeCallLine = g.PlayLineCount;
      MoveUp(1);
      Mark(",12");
    }
  }
  // The batter already has his hit, so the error gives bases but is not counted as a lost out.
  ChargeError({.Position = p.ErrorPosition, .PreventedOut = false});
  g.ThrowingErrorOnPlay = true;
  NewLine("credit " + FielderName(p.ErrorPosition) + " with an error");
}

void DoubtTheCall() {
  auto& g = G();
  auto& p = P();
  const int d = R(2);
  // The doubt is voiced only when the announcers' side is in the field, and never after a throwing
  // error or a play without a throw.
  if (!(phrasing::BiasSide() == g.FieldingSide && d == 1 && p.ThrowingError != ThrowRuling::Error && p.BuntLetRoll != 1 &&
        p.NoThrowOnPlay != 1))
    return;
  static constexpr const char* kDoubts[] = {"questionable call there",
                                            "he looked out from up here",
                                            "it looked like he was out",
                                            "it looked like he should have been called out",
                                            "I'm not sure about that call",
                                            "it looks like the ump missed that one",
                                            "I don't like that call"};
  const int r = R(10);
  // Draws 1 to 7 index the table (7 takes kDoubts[6], its last entry) and 8 to 10 take the fixed
  // line. The 7 must change with the table's length.
  NewLine(r <= 7 ? kDoubts[r - 1] : "he looked out from here");
}

// Step 10: the receiver's misplay after the argument; everybody moves up again.
void ReceiverMisplay(const std::string& receiver) {
  auto& g = G();
  auto& p = P();
  const int position = p.ReceiverPosition;
  ChargeError({.Position = position, .PreventedOut = false});
  Mark(",e" + std::to_string(position));
  if (RunnerOn(3)) {
    NewLine(RunnerName(3) + " scores!");
    ShowLineNow();
    Mark(",3H");
    // The batter on first owes his base to the misplay.
    g.ReachedOnError[1] = 1;
    MoveUp(3);
    ScoreFromSlot4();
    TargetRunner(g.PlayLineCount - 1, 2, kHomePlateBase);
    if (PlayLineCue(g.PlayLineCount - 1) == 0) SetPlayLineCue(g.PlayLineCount - 1, 199);
  }
  if (RunnerOn(2)) {
    NewLine(RunnerName(2) + " goes to third!");
    ShowLineNow();
    Mark(",23");
    MoveUp(2);
    TargetRunner(g.PlayLineCount - 1, 1, 3);
    if (PlayLineCue(g.PlayLineCount - 1) == 0) SetPlayLineCue(g.PlayLineCount - 1, 199);
  }
  if (RunnerOn(1) && !RunnerOn(2)) {
    NewLine(RunnerName(1) + " goes to second!");
    CueIfNone(199);
    TargetBall(LineNumber(), 1);  // the ball stays by first, where the receiver misplayed it
    ShowLineNow();
    Mark(",12");
    MoveUp(1);
  }
  NewLine("bad play there by " + receiver);
  g.ScoringDecision = "E" + std::to_string(position);
}

void Argument() {
  auto& p = P();
  const std::string receiver = FielderName(p.ReceiverPosition);
  const int d = R(50);
  // A play that already had a throwing error stops here, so the misplay below cannot add a second
  // error to it.
  if (!(d == 1 && p.ThrowingError != ThrowRuling::Error && p.NoThrowOnPlay != 1)) return;
  NewLine("");
  if (R(10) <= 2) {
    const int w = R(10);
    SetLine(w == 1   ? "bad call there"
            : w == 2 ? "looks like the ump missed that call"
            : w == 3 ? "questionable call on that one"
                     : receiver + " didn't like that call");
    NewLine("he's arguing with the ump");
  } else {
    SetLine(receiver + " is arguing with the ump");
  }
  // With the one-in-50 argument before it, the misplay comes about once in 2500 eligible singles.
  if (R(50) == 1) ReceiverMisplay(receiver);
}

}  // namespace

// The order matters: the batter must be on first before a wild throw can move him on, and the
// throw must be ruled on before the doubt and the argument, which both read that ruling. The
// receiver, the no-throw flag and the let-roll flag must be set before the call.
void FinishInfieldSingle() {
  RunnersAndBatter();
  HitLine();
  DecideThrowPastFirst();
  if (P().ThrowingError == ThrowRuling::Error) ThrowGetsPastFirst();
  DoubtTheCall();
  Argument();
}

}  // namespace halvar::engine::grounders
