// The grounder with a runner on second: he holds or goes to third, the
// defence may throw to third for him (a bad sacrifice bunt always does), and
// otherwise the batter is played at first.
#include "engine/phrasing/pickers.h"
#include "engine/phrasing/play_lines.h"
#include "engine/results/common/runners.h"
#include "engine/core/game_services.h"
#include "engine/results/grounders/common.h"
#include "engine/results/grounders/play_at_first.h"
#include "engine/results/grounders/procedures.h"
#include "platform/basic.h"

namespace halvar::engine::grounders {

namespace {

constexpr int kSlides = 227;
constexpr int kLooksHimBack = 385;

const FirstBaseRules kRules{.pushedBuntBringsPitcher = true};

int RunnerRating() { return RunSpeed(RunnerAt(2)); }

// Step 1: does the runner hold?
bool RunnerHolds() {
  auto& g = G();
  const std::string& s = Strength();
  bool holds = false;
  switch (g.BallFielder) {
    case 1: {
      holds = R(10) < 10;
      if (const int d = R(5); s == "S" && RunnerRating() >= d + 3) holds = false;
      if (HitAndRunCalled()) holds = false;
      break;
    }
    case 5: {
      holds = true;
      if (const int d = R(5); s == "S" && RunnerRating() >= d + 3) holds = false;
      break;
    }
    case 6: {
      holds = g.BallLocation != 64;
      if (HitAndRunCalled()) holds = false;
      const int a = R(3);
      const int b = R(5);
      if (a == 1 && s == "S" && RunnerRating() >= b + 5) holds = false;
      break;
    }
    default: break;
  }
  if (g.Outs == 2 || Sacrifice()) holds = false;
  return holds;
}

// Step 3: the receiver; a bad sacrifice bunt goes to the man covering third.
void ChooseReceiver() {
  auto& g = G();
  auto& p = P();
  ChooseFirstBaseReceiver(kRules);
  // A pushed bunt still brings the pitcher over; any other bad one goes to third.
  if (g.ResultCode == BadBunt && Sacrifice() && g.Outs < 2 && F().DragBunt != 1)
    p.ReceiverPosition = g.BallFielder == 6 ? 5 : 6;
  p.ThrowToThirdMade = 0;
}

// Step 4: the first draw for a throw to third, by the fielder and where the ball went.
bool ThirdBaseThrowDrawn() {
  const auto& g = G();
  const int at = g.BallLocation;
  int n = 0;
  switch (g.BallFielder) {
    case 3:
      if (!Sacrifice()) n = at == 3 ? 40 : at == 43 ? 10 : 0;
      break;
    case 4: n = at == 4 ? 4 : at == 43 ? 50 : at == 64 ? 2 : 0; break;
    case 6:
      if (!Sacrifice()) n = at == 6 ? 5 : at == 56 ? 2 : at == 64 ? 10 : 0;
      break;
    default: break;
  }
  return n > 0 && R(n) == 1;
}

// Steps 4 and 5: whether the defence goes to third for the runner who went.
void DecideThrowToThird(bool went) {
  auto& g = G();
  auto& p = P();
  bool lookToThird = false;
  if (went) {
    lookToThird = ThirdBaseThrowDrawn();
    if (!Sacrifice() && R(10) <= 7) lookToThird = false;
    const int a = R(9);
    const int b = R(2);
    if (b == 1 && RunSpeed(RunnerAt(3)) <= a) lookToThird = false;
  }
  const std::string& s = Strength();
  const int medium = R(3);
  const int notFirstChoice = R(3);
  const int lateInning = R(4);
  const bool hardEnough = s.substr(0, 1) == "L" || (s == "M" && medium == 1);
  const bool worthIt = notFirstChoice != 1 || g.Inning <= lateInning + 4 || ScoreDifference() <= 3;
  if (!(went && lookToThird && g.Outs < 2 && hardEnough && worthIt)) return;
  p.ReceiverPosition = 5;
  p.ThrowToThirdMade = 1;
  if (R(3) != 1) return;
  const int r10 = R(10);
  const int r3 = R(3);
  if (r3 == 1 || RunSpeed(g.RunnersBeforePlay[2]) >= r10) p.ThrowToThirdMade = 2;
  const int coin = R(2);
  const int range = R(10);
  if (coin == 1 && RangeAt(g.BallFielder) >= range) p.ThrowToThirdMade = 1;
}

bool ThrowGoesToThird() { return P().ReceiverPosition == 5 || P().ReceiverPosition == 6; }

// Step 7: the throw to third told.
void TellThrowToThird() {
  auto& g = G();
  const std::string name = FielderName(g.BallFielder);
  NewLine(name + " throws to third");
  if (g.ResultCode != BadBunt) {
    SetLine(name + " throws to third!");
    const std::string before = FixedPlayLineText(LineAt(g.PlayLineCount - 1));
    if (!name.empty() && (before.rfind(name, 0) == 0 || before.ends_with(name))) SetLine("he throws to third!");
  }
  if (g.BallFielder == P().ReceiverPosition) SetLine(name + " tags the runner");
  SetCue(103);
}

// Step 8.3: the runner out at third, or beating the throw.
void PlayAtThird() {
  auto& g = G();
  auto& p = P();
  if (p.ThrowToThirdMade <= 1) g.PlayDescription += ", " + RunnerName(3) + " out at third";
  else g.PlayDescription += ", " + F().BatterName + " safe at 1st";
  const int d4 = R(4);
  const int d2 = R(2);
  if (d4 == 1 || (d2 == 1 && p.ThrowToThirdMade >= 1)) {
    NewLine(WithSubject(platform::Trim(BattingName(g.RunnersBeforePlay[2])), Phrase(kSlides)));
    if (R(2) == 1) {
      g.ChasingFielderName = FielderName(p.ReceiverPosition);
      g.ReceivingFielder = p.ReceiverPosition;
      PhraseApplyTag();
    }
  }
  if (p.ThrowToThirdMade <= 1) {
    NewLine("out!");
    CrowdAfterOut();
    SetUmpireSound(50);
  } else {
    NewLine("safe!");
    CrowdResponse();
    SetUmpireSound(40);
  }
}

// Step 8: no throwing error.
void CleanPlay() {
  auto& g = G();
  auto& p = P();
  const int receiver = p.ReceiverPosition;
  if (g.BallFielder != receiver) {
    DecideDroppedThrow();
    if (p.DroppedThrow && (g.ResultCode == BadBunt || receiver == 5)) {
      p.DroppedThrow = false;
      if (SharedGame().DroppedThrowCount > 0) --SharedGame().DroppedThrowCount;
    }
  }
  if (p.DroppedThrow) {
    TellDroppedThrowAtFirst();
  } else {
    SetHitSound(3);
    g.PlayDescription = GroundedDescription();
    bool earned = true;
    if (!ThrowGoesToThird()) {
      PhraseOutCall();
    } else {
      PlayAtThird();
      earned = HasResponsiblePitcher(3);
      if (p.ThrowToThirdMade <= 1) {
        g.BaseNumber = 3;
        ClearBase();
      }
      PlaceBatterOnBase(1);
    }
    if (p.ThrowToThirdMade != 2) {
      // A runner who reached on an error had his out counted then: not twice.
      RecordOutAt(receiver, g.BallFielder, earned, kRules.catcherPlays);
      if (!ThrowGoesToThird()) F().BatterOut = true;
      CrowdAfterOut();
      MarkOutAtFirst(receiver);
    }
  }
  if (p.ThrowToThirdMade == 0 && RunnerOn(3) && g.Outs < 3) {
    NewLine(RunnerName(3) + " " + Phrase(kMovesToThird));
    TargetRunner(LineNumber(), 2, 3);
    SetCue(199);
    Mark(",23");
    if (Sacrifice()) F().SacrificePlay = 1;
  }
  if (p.ThrowToThirdMade == 2) Mark(",23");
  if (g.ResultCode == BadBunt) F().SacrificePlay = 0;
}

}  // namespace

void PlayGrounderRunnerOnSecond() {
  auto& g = G();
  auto& p = P();
  const bool holds = RunnerHolds();
  S().SecondRunnerHolds = holds ? 1 : 0;
  if (!holds) MoveUp(2);
  else if (S().GreatPlayMade != 1) NewLine(Phrase(kLooksHimBack));
  ChooseReceiver();
  DecideThrowToThird(!holds);
  if (ThrowGoesToThird()) {
    TargetOnBase(p.ReceiverPosition, 3);
    TellThrowToThird();
  } else {
    TellPlayAtFirst(kRules);
  }

  if (p.ThrowingError != ThrowRuling::Error) {
    CleanPlay();
  } else {
    ChargeThrowingError();
    if (RunnerOn(2)) MoveUp(2);
    g.PlayDescription = GroundedDescription() + ", safe on throwing error";
  }
  const std::string* cell = BatterCell();
  if (ThrowGoesToThird() && RunnerAt(1) == g.CurrentBatter && g.Outs <= 2 && cell &&
      !platform::RTrim(*cell).ends_with("B1"))
    Mark(",B1");
}

}  // namespace halvar::engine::grounders
