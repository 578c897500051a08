// The close play at first called safe: the hit credited, the man covering
// first, a poor play charged, and the play told (the first baseman's race,
// no throw at all, or a throw the batter beats) with the umpire's call.
#include "engine/phrasing/pickers_common.h"
#include "engine/phrasing/play_lines.h"
#include "engine/results/common/credits.h"
#include "engine/results/grounders/common.h"
#include "engine/results/grounders/procedures.h"
#include "platform/basic.h"

namespace halvar::engine::grounders {

namespace {

constexpr int kReversedOneIn = 30;

void ChooseReceiver() {
  auto& g = G();
  auto& p = P();
  int& receiver = p.ReceiverPosition;
  receiver = 3;
  if (g.BallFielder == 3) {
    if (Sacrifice()) receiver = 4;
    if (g.BallLocation == 43) receiver = 1;
    if (const int d = R(2); g.BallLocation == 3 && d == 1) receiver = 1;
    if (const int d = R(3); g.BallLocation == 30 && d < 3) receiver = 1;
  }
  if (receiver == 1) S().PitcherCoversFirst = true;
  if (receiver == 4) S().SecondBasemanCoversFirst = true;
}

// Step 6: the fielder is charged with a poor play.
void PoorPlay() {
  auto& g = G();
  auto& p = P();
  p.PoorPlayCharged = 0;
  const int a = R(5);
  const int b = R(10);
  const int position = g.BallFielder;
  if (!(a == 1 && RangeAt(position) <= b)) return;
  if (!ChargePoorPlay(position)) return;
  p.PoorPlayCharged = 1;
  SetBanner(-position);
}

// Step 11: the throw line, with the man covering and the long throw.
void ThrowLine(bool closeRoad) {
  auto& g = G();
  auto& p = P();
  const std::string& fielder = p.CloseFielderName;
  SetLine(p.BatterSpeedTold == 1 ? fielder + " " + Phrase(kThrowsToFirst) : Phrase(kThrowsToFirst));
  if (S().PitcherCoversFirst || S().SecondBasemanCoversFirst) {
    const std::string covering = FielderName(p.ReceiverPosition) + " covering";
    if (p.BatterSpeedTold == 1) SetLine(fielder + " throws to " + covering);
    else if (Sacrifice()) SetLine("he throws to " + covering);
    else if (closeRoad && S().SecondBasemanCoversFirst) SetLine("he throws to " + covering);
    else SetLine("he flips to " + covering);
  }
  if (const int d = R(2); Strength() != "S" && g.BallLocation == 50 && d == 1) SetLine(Phrase(kLongThrowToFirst));
  // The first baseman to his bag, unless he fielded a bunt or the second baseman covers.
  if (!(Sacrifice() && g.BallFielder == 3) && !S().SecondBasemanCoversFirst) TargetBesideBase(3, 1);
  SetCue(101);
}

// Step 13: the umpire's call, one time in thirty reversed.
void SafeCall() {
  auto& g = G();
  auto& p = P();
  std::string name = F().BatterName;
  if (phrasing::BiasSide() == g.BattingSide) name = phrasing::FirstNameOf(g.BattingSide, g.CurrentBatter);
  p.CloseBatterName = name;
  NewLine("");
  SetUmpireSound(40);
  switch (const int c = R(10); c) {
    case 1: case 2: {
      SetUmpireSound(0);
      SetLine(R(10) <= 3 ? name + " is.." : "he is..");
      NewLine(Phrase(kSafe));
      SetUmpireSound(40);
      if (R(kReversedOneIn) == 1) {
        SetUmpireSound(0);
        SetLine("out!");
        phrasing::AdjustCrowd();
        NewLine("no");
        NewLine("safe");
        CrowdResponse();
        SetUmpireSound(40);
        NewLine("that's a bad call");
      }
      break;
    }
    case 3: SetLine(F().BatterName + " " + Phrase(kBeatTheThrow)); break;
    case 4: SetLine(Phrase(kNotInTime)); break;
    case 5:
      // The close-call wording is drawn first; after "it'll be close" a plain "safe!" takes its place.
      SetLine(F().BatterName + " " + Phrase(kSafeOnACloseCall));
      if (p.ClosePlayMarked == 1) SetLine(Phrase(kSafe));
      break;
    default: SetLine(Phrase(kSafe)); break;
  }
  p.SafeCallLine = g.PlayLineCount;
  SetUmpireSound(40);
  SetCrowdSound(g.BattingSide == 1 ? 70 : 60);
  SetCrowdLevelOfLine(0.5);
}

void SpeedFlourish() {
  const int a = R(3);
  const int b = R(3);
  if (b == 1 && BatterRunning() >= 7 + a) {
    const int d = R(10);
    NewLine(d <= 2 ? "he flashes his speed!" : d <= 4 ? "great speed down the line!" : "great hustle down the line!");
  }
}

// Step 9: the batter has it beaten.
void QuickRoad() {
  auto& p = P();
  NewLine(Phrase(kTheyllNeverGetHim));
  if (R(2) == 1) SetLine(Phrase(kTheyllNeverGet) + " " + p.CloseBatterName);
  NewLine("");
  if (R(3) == 1) {
    SetLine(p.CloseFielderName + " " + Phrase(kWontEvenThrow));
    p.NoThrowOnPlay = 1;
    TargetBall(LineNumber(), 1);
    SetCue(199);
    return;
  }
  ThrowLine(false);
  NewLine(Phrase(kNotInTime));
}

// Step 10: the batter beats it by a step.
void CloseRoad() {
  auto& g = G();
  auto& p = P();
  NewLine("");
  ThrowLine(true);
  if (g.BallFielder >= 7) AppendToLine("!");
  if (R(5) == 1) {
    p.ClosePlayMarked = 1;
    NewLine(Phrase(kItllBeClose));
    if (const int d = R(2); d == 1 && g.BallFielder <= 6) SetLine(Phrase(kBangBangPlay));
  }
  SafeCall();
  SpeedFlourish();
}

}  // namespace

void ResolveBangBangSafe() {
  auto& g = G();
  auto& p = P();
  g.ScoringDecision = "H";
  WritePlateAppearanceResult("S");
  g.ResultCode = Sacrifice() ? Single : BangBangSafe;
  CountHitInLineScore();
  CreditBattingEvent(BattingEvent::Hit);
  ChooseReceiver();
  p.CloseFielderName = FielderName(g.BallFielder);
  p.CloseBatterName = F().BatterName;
  if (p.BuntLetRoll == 1) {
    FinishInfieldSingle();
    return;
  }
  PoorPlay();
  if (!Sacrifice() && g.BallFielder == 3 && p.ReceiverPosition == 3) {
    NewLine(p.BatterSpeedTold == 1 ? p.CloseFielderName + " will take it himself" : Phrase(kTakesItHimself));
    SetCue(93);
    TargetBesideBase(3, 1);
    ResolveRaceToTheBag();
    FinishInfieldSingle();
    return;
  }
  p.SafeOnThrowToFirst = 1;
  const int r = R(3);
  bool quick = false;
  if (r == 1) quick = BatterRunning() >= R(10);
  if (quick) QuickRoad();
  else CloseRoad();
  FinishInfieldSingle();
}

}  // namespace halvar::engine::grounders
