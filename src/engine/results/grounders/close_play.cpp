// The ground ball or bunt on which the batter and the ball reach first
// together: the batted ball set up, how the fielder handles it, safe or out,
// the mark for a replay challenge, the play's text, and the branch that plays
// the safe call or the out.
#include "engine/finder/stages.h"
#include "engine/phrasing/openings.h"
#include "engine/phrasing/pickers.h"
#include "engine/phrasing/pickers_common.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/game_services.h"
#include "engine/results/grounders/common.h"
#include "engine/results/grounders/grounders.h"
#include "engine/results/grounders/procedures.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"

namespace halvar::engine::grounders {

namespace {

constexpr int kHeHasToHurry = 158;
constexpr int kGoodSpeed = 249;
constexpr int kSlowRunner = 250;
constexpr int kFastRunner = 7;  // a batter rated below this hits the ball soft

// Step 4: a hard grounder through to right, on which the right fielder tries for the batter.
void RightFieldersPlay() {
  auto& g = G();
  const int a = R(10);
  const int b = R(500);
  const int c = R(135);
  if ((BatterRunning() <= a || b == 1) && !Sacrifice() && c == 1) {
    S().GreatPlayMade = 0;
    Strength() = "L+";
    g.BallFielder = g.BallLocation = 9;
  }
}

// Step 6: the fielder lets a bunt down the line roll, and it stays fair.
void LetItRoll() {
  auto& g = G();
  auto& p = P();
  p.BuntLetRoll = 0;
  const int d = R(3);
  if (!(d == 1 && g.ResultCode == Single && Sacrifice() && (g.BallLocation == 50 || g.BallLocation == 30))) return;
  p.BuntLetRoll = 1;
  p.CloseFielderName = FielderName(g.BallFielder);
  NewLine(R(10) <= 3 ? p.CloseFielderName + " lets it roll" : p.CloseFielderName + " is letting it roll");
  NewLine(R(10) <= 3 ? "the ball stayed fair" : "it stayed fair");
  SetPlayLineCue(g.PlayLineCount - 1, 13);
  TargetBall(g.PlayLineCount - 1, 1);
}

// Step 9: a close call a side may challenge.
void MarkForReview() {
  auto& g = G();
  auto& p = P();
  const int d = R(10);
  if (!(d <= 3 && !RunnerOn(3) && p.SafeOnThrowToFirst != 1 && p.NoThrowOnPlay != 1)) return;
  if (g.ResultCode == Single) {
    F().ReplayReviewPlay = "BANGBANG-SAFE";
    F().ReviewingSide = g.FieldingSide;
  } else {
    F().ReplayReviewPlay = "BANGBANG-OUT";
    F().ReviewingSide = g.BattingSide;
  }
}

void DescribeClosePlay() {
  auto& g = G();
  const std::string& batter = g.DescriptionBatterName;
  if (g.ResultCode == Single) {
    g.PlayDescription = batter + (Sacrifice() ? " bunted for a single" : " singled on the infield");
  } else {
    PlaceOf(g.BallFielder);
    g.PlayDescription =
        batter + (Sacrifice() ? " bunted out to " : " grounded to ") + g.DescriptionFielderText;
  }
}

// Step 14: a word on the batter's speed, one way or the other.
void SpeedRemarks() {
  auto& p = P();
  const int speed = BatterRunning();
  {
    const int a = R(3);
    const int b = R(2);
    if (a == 1 && speed >= 8 + b && p.BuntLetRoll != 1) {
      NewLine(p.CloseBatterName + " " + Phrase(kGoodSpeed));
      p.BatterSpeedTold = 1;
    }
  }
  {
    const int a = R(5);
    const int b = R(4);
    if (a == 1 && speed < b && p.BuntLetRoll != 1) {
      NewLine(p.CloseBatterName + " " + Phrase(kSlowRunner));
      p.BatterSpeedTold = 1;
    }
  }
}

}  // namespace

}  // namespace halvar::engine::grounders

namespace halvar::engine {

using namespace grounders;

void ResolveBangBang() {
  auto& g = G();
  auto& p = P();
  BeginGroundBallPlay();
  if (g.DescriptionBatterName.size() < 2) g.DescriptionBatterName = F().BatterName;
  p.FieldedByPosition = g.BallFielder;
  F().SacrificePlay = 0;
  CountAtBat();
  if (!Sacrifice()) {
    g.ResultCode = GroundBall;
    SetBattedBallFlight();
  }
  {
    const int d = R(10);
    Strength() = d <= 7 ? "S" : "M";
    if (Sacrifice() || BatterRunning() < kFastRunner) Strength() = "S";
  }
  RightFieldersPlay();
  if (!Sacrifice()) {
    g.ResultCode = BangBang;
    DescribeGrounderStart();
  }
  // The opening's dive is the great play on the ball, and told there.
  S().GreatPlayMade = g.DiveFlag;
  LetItRoll();
  if (Sacrifice() && p.BuntLetRoll != 1) PhraseFieldsIt();
  if (!Sacrifice() && R(2) == 1) g.ResultCode = Single;
  MarkForReview();
  DescribeClosePlay();
  if (S().GreatPlayMade != 1 && !Sacrifice()) PhraseFieldsIt();
  if (const int d = R(3); d == 1 && p.BuntLetRoll != 1 && g.BallFielder <= 6) NewLine(Phrase(kHeHasToHurry));

  p.CloseBatterName = F().BatterName;
  if (const int d = R(3); phrasing::BiasSide() == g.BattingSide && d == 1)
    p.CloseBatterName = platform::RTrim(phrasing::FirstNameOf(g.BattingSide, g.CurrentBatter));
  SpeedRemarks();
  if (CrowdSoundOfLine() == 0 && g.BattingSide == 2) {
    SetCrowdSound(60);
    SetCrowdLevelOfLine(0.6);
  }
  if (g.ResultCode == Single) ResolveBangBangSafe();
  else ResolveBangBangOut();
  if (p.SafeOnThrowToFirst == 1 || p.NoThrowOnPlay == 1) {
    F().ReplayReviewPlay.clear();
    F().ReviewingSide = 0;
  }
}

}  // namespace halvar::engine
