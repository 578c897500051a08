// The bunt popped up that drops in: the fielder charges and cannot make the
// catch, throws late or not at all, and the batter is safe at first with a
// single while every runner moves up a base.
#include "engine/phrasing/pickers.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/game_services.h"
#include "engine/results/common/credits.h"
#include "engine/results/common/runners.h"
#include "engine/results/grounders/common.h"
#include "engine/results/grounders/grounders.h"
#include "engine/results/grounders/procedures.h"

namespace halvar::engine::grounders {

namespace {


// The covering forms of the throw line, and the long throw; `he` opens the covering form.
void ThrowLine(bool he) {
  auto& g = G();
  const std::string flips = he ? "he flips to " : "flips to ";
  const std::string throws = he ? "he throws to " : "throws to ";
  const std::string verb = Sacrifice() ? throws : flips;
  if (P().ReceiverPosition == 1) {
    S().PitcherCoversFirst = true;
    SetLine(verb + FielderName(1) + " covering");
  } else if (P().ReceiverPosition == 4) {
    S().SecondBasemanCoversFirst = true;
    SetLine(verb + FielderName(4) + " covering");
  }
  const int d = R(2);
  if (Strength() != "S" && g.BallLocation == 50 && d == 1) SetLine(Phrase(kLongThrowToFirst));
  TargetBesideBase(3, 1);
  SetCue(101);
}

void TheCall() {
  const std::string& batter = F().BatterName;
  bool close = false;
  if (R(5) == 1) {
    close = true;
    NewLine(Phrase(kItllBeClose));
    if (R(2) == 1) SetLine(Phrase(kBangBangPlay));
  }
  switch (const int c = R(10); c) {
    case 1: case 2:
      NewLine("he is..");
      NewLine(Phrase(kSafe));
      break;
    case 3: NewLine(batter + " " + Phrase(kBeatTheThrow)); break;
    case 4: NewLine(Phrase(kNotInTime)); break;
    case 5: {
      // Both phrases are drawn; a play already called close just says safe.
      std::string call = batter + " " + Phrase(kSafeOnACloseCall);
      if (close) call = Phrase(kSafe);
      NewLine(call);
      break;
    }
    default: NewLine(Phrase(kSafe)); break;
  }
  CrowdResponse();
  SetUmpireSound(40);
}

// Steps 11 to 19: no play, the batter beating it easily, or the throw and the call.
void ThePlayAtFirst() {
  const std::string& name = P().CloseFielderName;
  if (R(3) == 1) {
    NewLine("he won't have a play");
    return;
  }
  bool fast = false;
  if (R(3) == 1) fast = BatterRunning() > 6 + R(3);
  if (fast) {
    NewLine(Phrase(kTheyllNeverGetHim));
    if (R(2) == 1) SetLine(Phrase(kTheyllNeverGet) + " " + F().BatterName);
    NewLine("");
    if (R(3) == 1) {
      SetLine(name + " " + Phrase(kWontEvenThrow));
      P().NoThrowOnPlay = 1;
      return;
    }
    SetLine(Phrase(kThrowsToFirst));
    ThrowLine(false);
    NewLine(Phrase(kNotInTime));
    return;
  }
  NewLine(Phrase(kThrowsToFirst));
  ThrowLine(true);
  TheCall();
}

}  // namespace

}  // namespace halvar::engine::grounders

namespace halvar::engine {

using namespace grounders;

void ResolvePoppedBuntSingle() {
  auto& g = G();
  auto& p = P();
  BeginGroundBallPlay();
  g.PlayDescription = g.DescriptionBatterName + " popped a bunt single";
  CountAtBat();
  WritePlateAppearanceResult("S");
  CountHitInLineScore();
  CreditBattingEvent(BattingEvent::Hit);

  const int d = R(10);
  g.BallFielder = d <= 3 ? 2 : d <= 6 ? 5 : d == 7 ? 1 : 3;
  p.CloseFielderName = FielderName(g.BallFielder);
  const int pop = R(10);
  NewLine(pop <= 2 ? "it's popped up!" : pop <= 4 ? "popped up!" : "he pops it up!");
  NewLine(p.CloseFielderName + (g.BallFielder == 2 ? " chasing.." : " charging.."));
  if (R(3) == 1) NewLine("he dives");
  NewLine("he can't make the catch");
  ThePlayAtFirst();

  if (RunnerOn(3)) {
    NewLine(RunnerName(3) + " scores");
    MoveUp(3);
    Mark(",3H");
    ScoreFromSlot4();
  }
  if (RunnerOn(2)) {
    NewLine(RunnerName(2) + " goes to third");
    TargetRunner(LineNumber(), 2, 3);
    MoveUp(2);
    Mark(",23");
    CueIfNone(199);
  }
  if (RunnerOn(1)) {
    NewLine(RunnerName(1) + " goes to 2nd");
    TargetRunner(LineNumber(), 1, 2);
    MoveUp(1);
    Mark(",12");
    CueIfNone(199);
  }
  PlaceBatterOnBase(1);
  PhraseBaseHit();
}

}  // namespace halvar::engine
