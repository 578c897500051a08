// The force-play grounder on which the lead runner is forced at second, third
// or home: the force (by the fielder himself or with a throw), the hard slide,
// the out, the runners and the batter on the fielder's choice, and the relay
// to first that comes too late.
#include "engine/core/runner_slots.h"
#include "engine/phrasing/pickers.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/game_services.h"
#include "engine/results/grounders/common.h"
#include "engine/results/grounders/double_play_internal.h"
#include "engine/results/grounders/grounders.h"
#include "engine/results/grounders/procedures.h"
#include "engine/core/running_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"

namespace halvar::engine::grounders {

namespace {

constexpr int kBeatTheRelay = 163;
constexpr int kRunnerLeftMark = 199;  // no player's index

// Step 1: the announcer sees a double play coming.
void DoublePlayTalk() {
  auto& g = G();
  auto& p = P();
  const std::string& s = Strength();
  const int a = R(3);
  const int b = R(2);
  if (!(g.Outs < 2 && (a == 1 || (b == 1 && s == "L")) && s != "S" && !Sacrifice() && g.ResultCode != GoodBunt)) return;
  const int f = g.BallFielder;
  bool on = f == 4 || f == 6 || (s == "L" && f >= 4);
  if (S().GreatPlayMade == 1 || (g.InfieldAlignment == InfieldAlign::In && p.RelayToFirst == 1)) on = false;
  if (!on) return;
  if (g.FieldingSide == 2) SetCrowdSound(60);
  const int r = R(10);
  NewLine(r == 1 ? std::string("should be two") : r <= 5 ? std::string("could be two") : Phrase(kCouldBeTwo));
}

// Step 2: who takes the force.
void ChooseReceiver() {
  auto& g = G();
  auto& p = P();
  int& receiver = p.ReceiverPosition;
  switch (p.ThrowToBase) {
    case 2: {
      receiver = g.BatterHand == 1 ? 6 : 4;
      switch (g.BallLocation) {
        case 3: case 4: case 30: case 43: receiver = 6; break;
        case 5: case 6: case 50: case 56: receiver = 4; break;
        default: break;
      }
      if (const int d = R(4); g.BallLocation == 64 && g.BallFielder == 6 && d == 1) receiver = 6;
      break;
    }
    case 3:
      receiver = 5;
      if (Sacrifice()) {
        receiver = 6;
        S().ShortstopCoversThird = true;
      }
      TargetFielder(receiver, 3);  // his picture goes to the bag
      break;
    default:
      receiver = 2;
      TargetFielder(receiver, 4);
      break;
  }
}

// Step 3: the fielder takes the force himself.
void OwnForce() {
  auto& g = G();
  auto& p = P();
  const int f = g.BallFielder;
  const bool twoOuts = g.Outs >= 2;
  NewLine("");
  if (p.ThrowToBase == 2 || p.ThrowToBase == 3) {
    const bool second = p.ThrowToBase == 2;
    SetLine(second ? "steps on 2nd" : "steps on 3rd");
    const int d = R(50);
    if (Strength() != "L" && g.BallLocation == (second ? 64 : 50) && d == 1) {
      const std::string runner = RunnerName(second ? 1 : 2);
      SetLine(twoOuts ? "tags " + runner : "tags " + runner + " for one");
    }
    if (Running().RunnerSentHome == SendHome::Sent) {
      SetLine(FielderName(f) + (second ? " steps on 2nd" : " steps on 3rd"));
    }
    const std::string line = CurrentLine();
    if (!twoOuts && (line.ends_with("steps on 2nd") || line.ends_with("steps on 3rd"))) SetLine(line + " for one");
  } else {
    // The catcher's own force at the plate.
    SetLine("steps on the plate");
  }
  SetCue(p.ReceiverPosition + 90);
  TargetOnBase(p.ReceiverPosition, p.ThrowToBase);
}

// Step 4: the force made with a throw.
void ThrowForTheForce() {
  auto& p = P();
  NewLine("");
  if (p.ThrowToBase == 2) PhraseThrowToSecond();
  else if (p.ThrowToBase == 3) PhraseThrowToThird();
  else PhraseThrowHome();
  if (p.ThrowToBase == 4) {
    NewLine("out");
    CrowdAfterOut();
  }
  SetCue(p.ThrowToBase + 100);
  if (Running().RunnerSentHome == SendHome::Sent) {
    p.ThrowBaseText = p.ThrowToBase == 2 ? "2nd" : p.ThrowToBase == 3 ? "3rd" : "home";
    if (p.ThrowToBase == 2) PhraseTossToSecond();
    else if (p.ThrowToBase == 3) PhraseTossToThird();
    else PhraseForceAtHome();
  }
}

// Step 11: the batter on first on the fielder's choice, in the place of the
// runner who stood there when the grounder began.
void BatterTakesFirst() {
  auto& g = G();
  // A runner who could not move up keeps his base; after the third out the
  // batter is put there all the same.
  if (RunnerOn(1) && g.Outs < 3) return;
  const RunnerSlot before = S().ResponsiblePitcherBeforeGrounder.Slots[1];
  RunnerSlot batter;
  batter.Runner = g.CurrentBatter;
  batter.ResponsiblePitcher = before.ResponsiblePitcher;
  batter.ChargedPitcher = before.ChargedPitcher;
  batter.RunScored = before.RunScored;
  WriteRunnerSlot(g, 1, batter);
}

// After a third-out force the bases occupied when the play began,
// first base aside, hold the mark of a runner left there.
void MarkBasesLeftAtThirdOut() {
  auto& g = G();
  for (int base = 2; base <= 3; ++base)
    if (g.BasesBeforePlay.find(static_cast<char>('0' + base)) != std::string::npos) g.RunnerOnBase[Z(base)] = kRunnerLeftMark;
}

// Step 13: the relay to first, too late for the batter.
void LateRelay() {
  auto& g = G();
  auto& p = P();
  NewLine("");
  PhraseToFirst();
  SetCue(101);
  int receiver = 3;
  if (Sacrifice()) {
    receiver = 4;
    S().SecondBasemanCoversFirst = true;
    if (F().DragBunt == 1) {
      receiver = 1;
      S().SecondBasemanCoversFirst = false;
    }
  }
  p.ReceiverPosition = receiver;
  TargetBesideBase(receiver, 1);
  p.ThrowerPosition = receiver;
  p.ThrowerIndex = FielderAt(receiver);
  SetHitSound(3);
  NewLine("");
  if (g.FieldingSide == 2) {
    SetCrowdSound(70);
    SetCrowdLevelOfLine(0.4);
  }
  SetLine(Phrase(kNotInTime));
  const std::string batter = platform::RTrim(F().BatterName);
  if (R(2) == 1) {
    if (R(2) == 1) NewLine("");
    SetLine(batter + " " + Phrase(kBeatTheRelay));
  }
}

}  // namespace

void PlayForceAtBase() {
  auto& g = G();
  auto& p = P();
  DoublePlayTalk();
  ChooseReceiver();
  if (g.BallFielder == p.ReceiverPosition) OwnForce();
  else ThrowForTheForce();
  SetHitSound(3);

  if (const int d = R(5); d == 1 && RunnerOn(1) && p.ThrowToBase == 2 && g.Outs < 2 && !S().SecondBasemanCoversFirst) {
    if (SlideHardIntoPivot() && R(2) == 1) p.RelayToFirst = 0;
  }

  g.BaseNumber = p.ThrowToBase - 1;
  ClearBase();
  RecordOutAt(p.ReceiverPosition, g.BallFielder);
  if (g.Outs == 3) PhraseOutCount();
  MarkOutAtFirst(p.ReceiverPosition);
  Mark("/fo");
  if (g.Outs == 3) MarkBasesLeftAtThirdOut();

  // After the third out the runners stay where they are.
  if (g.Outs < 3) {
    if (AdvanceIfFree(2)) {
      Mark(",23");
      g.RunnersForcedAlong = true;
    }
    if (AdvanceIfFree(1)) {
      Mark(",12");
      g.RunnersForcedAlong = true;
    }
  }
  BatterTakesFirst();
  p.DoublePlayTry = false;
  if (g.Outs < 3) Mark(",B1");
  p.ThrowerPosition = p.ReceiverPosition;

  if (p.RelayToFirst == 1 && g.Outs < 3) {
    LateRelay();
  } else if (g.InfieldAlignment == InfieldAlign::In || (g.Outs < 3 && p.FieldedByPosition <= 6)) {
    NewLine(R(10) <= 2 ? "no throw to first" : "there will be no throw to first");
    TargetBall(LineNumber(), 1);
    CueIfNone(199);
  }
}

}  // namespace halvar::engine::grounders
