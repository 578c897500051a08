// The throw home on a grounder with the runner from third going: out or safe
// at home, and then the batter: with the bases loaded the catcher may throw
// to first for the double play, otherwise the batter is safe at first and the
// runners behind move up.
#include <string>

#include "engine/phrasing/pickers.h"
#include "engine/phrasing/play_lines.h"
#include "engine/results/common/credits.h"
#include "engine/results/common/crowd.h"
#include "engine/results/common/grounder_calls.h"
#include "engine/results/common/runners.h"
#include "engine/core/game_services.h"
#include "engine/running/decisions.h"
#include "engine/running/frame.h"

namespace halvar::engine {

using namespace running;

namespace {

constexpr int kCatcher = 2, kFirstBaseman = 3;
constexpr int kSafeCallSound = 40;

bool BasesLoaded() { return G().BasesOccupied == "123"; }

// The throw home and the force or the tag.
void ThrowHomeLines() {
  GameState& g = G();
  const int fielder = g.BallFielder;
  g.ClosePlayBase = 4;
  g.ChasingFielderName = FielderName(fielder);
  if (fielder != kCatcher) {
    const int r = R(10);
    if (g.FielderNamed == 1) NewLine(r <= 3 ? "fires home" : "throws home");
    else NewLine(r <= 2 ? g.ChasingFielderName + " fires home" : g.ChasingFielderName + " " + StoredPhrase(380));
  }
  Shared().RunnerSafe = R(100) <= S().RunnerSafeChance[3] ? Ruling::Safe : Ruling::Out;
  if (BasesLoaded()) {
    Shared().ForcePlayAtHome = 1;
    (g.FielderNamed == 0 ? seam::PhraseForceAtHome : seam::PhraseThrowHome)();
    Shared().ForcePlayAtHome = 0;
  }
  SetTarget(3, 4);
  SetCue(104);
  ShowLine();
  if (!BasesLoaded()) {
    // The catcher makes the tag (the finder's FielderName is the catcher).
    g.ChasingFielderName = FielderName(kCatcher);
    Shared().RelayFielder = kCatcher;
    g.ReceivingFielder = kCatcher;
    PhraseApplyTag();
    ShowLine();
  }
}

// The runner thrown out at home; true when that ends the game.
bool OutAtHome() {
  GameState& g = G();
  const int fielder = g.BallFielder;
  OutCredit out{.Putout = kCatcher, .EarnedRunOut = RunnerHasResponsiblePitcher(3)};
  // The catcher who fielded it himself makes the play unassisted.
  if (fielder != kCatcher) out.Assists = {fielder};
  RecordOut(out);
  Shared().OutAtHome = true;
  NewLine("out");
  AdjustCrowd();
  ShowLine();
  Mark("2");
  if (g.Outs < 3) {
    g.BaseNumber = 3;
    ClearBase();
  }
  CheckGameEndOnPlay();
  return g.GameOver;
}

// The runner beats the throw; true when his run ends the game.
bool SafeAtHome() {
  NewLine("safe");
  SetCrowdLevel();
  SetUmpireSound(kSafeCallSound);
  ShowLine();
  const bool over = ScoreRunnerFrom(3);
  Mark(",3H");
  return over;
}

// The batter's out chance at first after the play at home.
int OutChanceAtFirst() {
  const GameState& g = G();
  const std::string& strength = Finder().GrounderForce;
  int c = strength == "S" ? 5 : strength == "M" ? 55 : strength == "L" || strength == "L+" ? 85 : 0;
  const InfieldAlign alignment = g.InfieldAlignment;
  const int fielder = g.BallFielder;
  if (alignment == InfieldAlign::In) c = Times(c, 1.5);
  else if (alignment == InfieldAlign::InThird) c = fielder == 5 ? Times(c, 1.5) : c;
  else if (alignment == InfieldAlign::Corners) c = fielder == 3 || fielder == 5 ? Times(c, 1.5) : c;
  else c = Times(c, 0.5);
  return c - (PlayerRating(g.CurrentBatter) - 5) * 3;
}

// The home-to-first double play.
void HomeToFirstDoublePlay() {
  GameState& g = G();
  auto& marks = Shared().DoublePlayFielders;
  NewLine("out");
  if (Shared().OutAtHome) ReplaceLine(StoredPhrase(139));
  g.PlayDescription += ", home to first double play";
  Mark("3/dp");
  ShowLine();
  // The catcher's throw to first makes the second out.
  RecordOut({.Putout = kFirstBaseman, .Assists = {kCatcher}});
  AdjustCrowd();
  if (Shared().OutAtHome) ++g.DoublePlaysTurned[Z(g.FieldingSide)];
  CreditGroundedIntoDoublePlay();
  if (Shared().OutAtHome) {
    // Everyone who handled the ball turned it, marked by the grounder or not.
    for (int p : {g.BallFielder, kCatcher, kFirstBaseman})
      if (p >= 1 && p <= 9) marks[Z(p)] = 1;
    for (int p = 1; p <= 9; ++p)
      if (marks[Z(p)] == 1) CreditFielding(p, FieldingStat::DoublePlay);
  }
  AdvanceRunner(2);
  AdvanceRunner(1);
  CheckGameEndOnPlay();
}

void BatterSafeAtFirst(Ruling verdict) {
  const std::string& name = Finder().BatterName;
  if (verdict == Ruling::Safe) {
    NewLine("safe");
    SetCrowdLevel();
    SetUmpireSound(kSafeCallSound);
  } else {
    const int r = R(10);
    NewLine(r == 1 ? name + " will be safe at first" : r == 2 ? "no play on " + name + " at first" : name + " is safe at first");
  }
  ShowLine();
  AdvanceRunner(2);
  AdvanceRunner(1);
  PlaceBatterOnBase(1);
}

}  // namespace

void ResolveGroundBallThrow() {
  GameState& g = G();
  Shared().OutAtHome = false;
  // The play's line names the runner out at home unless a double play tells it.
  const std::string outAtHome = (BasesLoaded() ? ", forcing " : ", ") + RunnerNameOn(3) +
                                (BasesLoaded() ? " at home" : " out at home");
  ThrowHomeLines();
  const bool over = Shared().RunnerSafe == Ruling::Out ? OutAtHome() : SafeAtHome();
  if (over) {
    if (Shared().OutAtHome) g.PlayDescription += outAtHome;
    g.ContinuationCode = ResultCode::None;
    return;
  }

  bool doublePlay = false;
  if (g.Outs < 3) {
    const int c = OutChanceAtFirst();
    Ruling verdict = Ruling::Safe;
    if (R(100) <= c) verdict = Ruling::Out;
    const int spread = R(45);
    if (c < 25 + spread || !BasesLoaded() || !Shared().OutAtHome) verdict = Ruling::NoThrow;
    Shared().RunnerSafe = verdict;
    if (verdict != Ruling::NoThrow) {
      seam::PhraseThrowToFirst();
      ShowLine();
    }
    doublePlay = verdict == Ruling::Out;
    if (doublePlay) HomeToFirstDoublePlay();
    else BatterSafeAtFirst(verdict);
    // The runners who moved up are drawn on their new bases.
    if (!g.GameOver) {
      if (g.RunnersBeforePlay[2] != 0) SetTarget(2, 3);
      if (g.RunnersBeforePlay[1] != 0) SetTarget(1, 2);
    }

    if (BasesLoaded() && Shared().OutAtHome && (verdict == Ruling::NoThrow || verdict == Ruling::Out)) {
      // A force play: the runner who took a base carries the charge of the one forced ahead of him.
      // With the runner safe at home nobody was forced out: each keeps his own.
      const BasesSnapshot& before = Shared().ResponsiblePitcherBeforeGrounder;
      for (int base = 1; base <= 3; ++base)
        if (Occupied(base) && before.Slots[Z(base)].Runner != 0) RestoreRunnerCharges(g, before, base);
    }
  }
  if (Shared().OutAtHome && !doublePlay) g.PlayDescription += outAtHome;
  g.ContinuationCode = ResultCode::None;
}

}  // namespace halvar::engine
