// The close play at first called out: the out and its credits, the throw and
// the umpire's call (or the first baseman's race to the bag), a great play,
// the runners moving up or holding, and the batting side's announcers
// doubting the call.
#include "engine/phrasing/pickers_common.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/game_services.h"
#include "engine/results/common/credits.h"
#include "engine/results/grounders/common.h"
#include "engine/results/grounders/procedures.h"
#include "league/files/team_slots.h"

namespace halvar::engine::grounders {

namespace {

constexpr int kOutOnACloseCall = 295;
constexpr int kToRetire = 296;
constexpr int kDivesForTheBag = 300;
constexpr int kNicePlayBy = 302;
constexpr double kOutCallCrowd = 1.5;

// The first baseman takes the throw unless he fielded the ball himself. Then the location may pick
// the pitcher: every time at 43, on one draw in two at 3, on two in three at 30. The sacrifice
// test stands last, so on a bunt the second baseman replaces whoever was chosen.
void ChooseReceiver() {
  auto& g = G();
  int& receiver = P().ReceiverPosition;
  receiver = 3;
  if (g.BallFielder == 3) {
    if (g.BallLocation == 43) receiver = 1;
    if (const int d = R(2); g.BallLocation == 3 && d == 1) receiver = 1;
    if (const int d = R(3); g.BallLocation == 30 && d < 3) receiver = 1;
    if (Sacrifice()) receiver = 4;
  }
}

// Step 7: the throw to first and the umpire's call.
void ThrowAndCall() {
  auto& g = G();
  auto& p = P();
  NewLine(Phrase(kThrowsToFirst));
  if (p.ReceiverPosition == 1) {
    S().PitcherCoversFirst = true;
    SetLine("he throws to " + FielderName(1) + " covering");
  } else if (p.ReceiverPosition == 4) {
    S().SecondBasemanCoversFirst = true;
    SetLine("he throws to " + FielderName(4) + " covering");
  }
  if (const int d = R(2); Strength() != "S" && g.BallLocation == 50 && d == 1) SetLine(Phrase(kLongThrowToFirst));
  TargetBesideBase(3, 1);
  SetCue(101);
  if (g.BallFielder > 6) AppendToLine("!");
  if (R(5) == 1) {
    p.ClosePlayMarked = 1;
    NewLine(Phrase(kItllBeClose));
    if (const int d = R(2); d == 1 && g.BallFielder < 7) SetLine(Phrase(kBangBangPlay));
  }
  // Opens an empty line for the call, so that the SetLine calls below don't overwrite the throw.
  NewLine("");
  SetUmpireSound(50);
  switch (const int c = R(10); c) {
    case 1: case 2:
      SetUmpireSound(0);
      SetLine("he is..");
      NewLine("out!");
      phrasing::AdjustCrowd();
      break;
    case 4:
      SetLine(Phrase(kInTime));
      NewLine(Phrase(kToRetire) + " " + p.CloseBatterName);
      break;
    case 5: case 6:
      // After "it'll be close" the close-call wording would say the same thing twice, so a bare
      // "out!" takes its place.
      SetLine(p.ClosePlayMarked == 1 ? std::string("out!") : p.CloseBatterName + " " + Phrase(kOutOnACloseCall));
      CrowdAfterOut();
      break;
    default: SetLine("out!"); break;
  }
  RecordOutLine();
  CrowdAfterOut();
  // Raises the level the line carries by half, 0.6 becoming 0.9; a line at 0 stays there.
  SetCrowdLevelOfLine(CrowdLevelOfLine() * kOutCallCrowd);
  const int r1 = R(3);
  const int r2 = R(3);
  // The limit falls between 2 and 4: a batter rated 2 meets it on each draw of r1, one rated 4
  // only when r1 is 3, one rated 5 never.
  if (r2 == 1 && BatterRunning() <= r1 + 1) NewLine("a little slow down the line");
}

// Step 8: a great play by the fielder who made the throw.
void GreatPlay() {
  auto& g = G();
  auto& p = P();
  const int coin = R(2);
  const int f = R(4);
  const int fielder = FielderAt(g.BallFielder);
  // f + 6 asks for a range of 7 to 10, so a fielder rated 7 gets through only when f is 1, and one
  // rated 6 never does.
  if (!(coin == 1 && p.FieldedByPosition != 3 && RangeOf(p.FieldedByPosition, fielder) >= f + 6)) return;
  p.CloseFielderName = FielderFirstName(g.BallFielder);
  NewLine(Phrase(kNicePlayBy) + " " + p.CloseFielderName);
  CreditFielding(g.BallFielder, FieldingStat::GreatPlay);
  SetBanner(g.BallFielder);
}

// Step 9: the runners, with fewer than three outs; after the third out the
// runners on second and first move up without a word, where the base ahead is free.
void Runners() {
  // Works from the lead runner back to first, so that a runner has left his base before the one
  // behind him is tested against it.
  auto& g = G();
  if (g.Outs >= 3) {
    AdvanceIfFree(2);
    AdvanceIfFree(1);
    return;
  }
  if (RunnerOn(3)) {
    NewLine(RunnerName(3) + " scores");
    TargetRunner(LineNumber(), 3, kHomePlateBase);
    MoveUp(3);
    ScoreFromSlot4();
    Mark(",3H");
    if (Sacrifice()) F().SacrificePlay = 1;
    CueIfNone(199);
  }
  if (RunnerOn(2)) {
    NewLine("");
    bool holds = false;
    // He may hold only if first was empty before the play, so that nobody forces him on. At speed
    // 5 the r2 and r10 pair holds him 3 times in 10 and r3 alone 1 in 3, together about 53 in 100.
    if (g.RunnersBeforePlay[1] == 0 && g.BallFielder > 4 && g.Outs <= 1) {
      const int r10 = R(10);
      const int r2 = R(2);
      const int r3 = R(3);
      holds = (r2 == 1 && RunSpeed(RunnerAt(2)) <= r10) || r3 == 1;
    }
    SecondRunnerGoesOrHolds(!holds);
  }
  // FirstRunnerTakesSecond moves the runner as well as answering, so it must stay on the left of
  // the && or he would be left on first whenever there is no sacrifice.
  if (FirstRunnerTakesSecond() && Sacrifice()) F().SacrificePlay = 1;
}

void DoubtTheCall() {
  auto& g = G();
  const int d = R(2);
  if (!(phrasing::BiasSide() == g.BattingSide && d == 1)) return;
  static constexpr const char* kDoubts[] = {"questionable call there",
                                            "he looked safe from up here",
                                            "it looked like he was safe",
                                            "it looked like he should have been called safe",
                                            "I'm not sure about that call",
                                            "it looks like the ump missed that one",
                                            "I don't like that call"};
  const int r = R(10);
  NewLine(r <= 7 ? kDoubts[r - 1] : "he looked safe from here");
}

}  // namespace

// Plays both outcomes: ResultCode must already be Single or BangBangSafe for the safe call, and
// any other code is told as an out. Crediting the out or the hit is left to the caller.
void ResolveRaceToTheBag() {
  auto& g = G();
  auto& p = P();
  // Silences the umpire on the lines told so far, leaving the sound to the call at the bag.
  for (int line = 1; line <= g.PlayLineCount && line <= kMaxPlayLines; ++line) SetUmpireSoundAt(line, 0);
  NewLine(Phrase(kRaceToTheBag));
  const int d = R(10);
  const int r5 = R(5);
  const int r2 = R(2);
  if (d == 1 || (r2 == 1 && RangeAt(3) > r5 + 5)) {
    p.CloseFielderName = FielderName(3);
    NewLine(p.CloseFielderName + " " + Phrase(kDivesForTheBag));
  }
  TargetBesideBase(3, 1);
  NewLine("");
  if (g.ResultCode != Single && g.ResultCode != BangBangSafe) {
    SetLine("out!");
    phrasing::AdjustCrowd();
    SetUmpireSound(50);
    RecordOutLine();
  } else {
    SetLine("safe!");
    CrowdResponse();
    SetUmpireSound(40);
    p.SafeCallLine = g.PlayLineCount;
  }
}

void ResolveBangBangOut() {
  auto& g = G();
  auto& p = P();
  F().BangBangPlay = true;
  WritePlateAppearanceResult("G" + std::to_string(g.BallFielder));
  ChooseReceiver();
  // Comes after ChooseReceiver, whose choice gets the putout, and before Runners, which goes by
  // the out count.
  RecordOutAt(p.ReceiverPosition, g.BallFielder, true, false);
  F().BatterOut = true;
  MarkOutAtFirst(p.ReceiverPosition);
  if (!Sacrifice() && g.BallFielder == 3 && p.ReceiverPosition == 3) {
    NewLine(Phrase(kTakesItHimself));
    ResolveRaceToTheBag();
    SetCue(93);
    TargetBesideBase(3, 1);
  } else {
    ThrowAndCall();
  }
  GreatPlay();
  Runners();
  DoubtTheCall();
}

}  // namespace halvar::engine::grounders
