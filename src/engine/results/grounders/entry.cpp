// The ground ball and the fielded bunt: the play set up, its special
// grounders decided, the opening lines, description and scorecard mark
// written, great plays credited, and the play handed to the runner decision
// or played out by base situation.
#include "engine/phrasing/plate_appearance_record.h"
#include "engine/phrasing/openings.h"
#include "engine/phrasing/pickers.h"
#include "engine/phrasing/pickers_common.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/game_services.h"
#include "engine/core/runner_slots.h"
#include "engine/scoring/scoring_internal.h"
#include "engine/results/common/credits.h"
#include "engine/results/common/steal_common.h"
#include "engine/phrasing/commentary.h"
#include "engine/results/grounders/common.h"
#include "engine/results/grounders/grounders.h"
#include "engine/results/grounders/procedures.h"
#include "engine/running/continuation.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/extra_player_record.h"

namespace halvar::engine::grounders {

namespace {

namespace bl = records::batting_line;

constexpr int kBaseHit = 69;
constexpr int kDivingStab = 265;
constexpr int kSmashOneIn = 500;
constexpr int kHitByBuntOneIn = 350;
constexpr int kOutfieldThrowOutOneIn = 3000;
constexpr int kGreatReactionOneIn = 30;

// The fielder a location names, for a grounder that reaches the play without one.
int FielderForLocation(int at) {
  if (at >= 1 && at <= 9) return at;
  switch (at) {
    case 30: return 3;
    case 43: return 4;
    case 50: return 5;
    case 70: return 7;
    case 78: case 89: return 8;
    case 90: return 9;
    default: return 6;
  }
}

// Step 2: a right-handed batter pushes the ball to the right side to move the runner up.
void PushToTheRightSide() {
  auto& g = G();
  const int r6 = R(6);
  if (Sacrifice() || g.BasesOccupied != "1" || g.BatterHand != 2 || g.Outs != 0) return;
  if (!(g.Inning <= r6 || ScoreDifference() < 3)) return;
  const double x = Rnd();
  const int r3 = R(3);
  double k = 0;
  if (const auto* batter = phrasing::GamePlayer(g.BattingSide, g.CurrentBatter)) {
    const auto real = batter->RealBattingTotals();
    k = static_cast<double>(real.Get(bl::Strikeouts)) / (real.Get(bl::AtBats) + 1);
  }
  const int r10 = R(10);
  if (!(r3 == 1 && (r10 == 1 || 0.15 + 0.1 * x > k))) return;
  g.RightSideGrounder = 1;
  g.BallFielder = 3;
  Strength() = "M";
  const int d = R(10);
  g.BallLocation = d <= 2 ? 30 : d == 3 ? 43 : 3;
}

// Step 4: the hot smash to third with runners on first and second.
void DecideSmashTriplePlay() {
  auto& g = G();
  const int r500 = R(kSmashOneIn);
  const int r9 = R(9);
  if (r500 == 1 && BatterRunning() <= r9 && g.BasesOccupied == "12" && g.ResultCode == GroundBall && g.Outs == 0 &&
      !Sacrifice() && !HitAndRunCalled()) {
    Strength() = "L+";
    g.BallFielder = 5;
    g.BallLocation = 50;
    S().SmashTriplePlay = 1;
  }
}

// Step 5: a fielder short of range to the ball shortens the play roll.
void CheckRange() {
  auto& g = G();
  const int fielder = FielderAt(g.BallFielder);
  const int draw = R(9);
  if (g.BallFielder > 0 && RangeOf(g.BallFielder, fielder) <= draw)
    F().PlayRoll = static_cast<std::int32_t>(platform::RoundHalfEven(F().PlayRoll * Rnd()));
}

// Step 10: the bunt popped up and caught; true when it was.
bool PoppedBunt() {
  auto& g = G();
  if (BasesEmpty() || g.Outs > 1 || g.BuntLaidDown == 1) return false;
  const int r12 = R(12);
  const int r5 = R(5);
  const bool badBunt = Sacrifice() && g.ResultCode == BadBunt;
  if (!((r12 == 1 && badBunt) || (r5 == 1 && g.SuicideSqueezeOn == CallState::On && badBunt))) return false;
  ResolvePoppedBuntOut();
  S().PoppedBuntCaught = 1;
  g.ResultCode = PopOut;
  return true;
}

// Step 12: the rare grounder through the infield on which an outfielder throws the runner out.
void OutfieldThrowOut() {
  auto& g = G();
  const int draw = R(kOutfieldThrowOutOneIn);
  if (g.SacrificeBuntOn != CallState::Off || draw != 1) return;
  int chosen = 0;
  if (BasesEmpty()) {
    const int b = BatterRunning();
    const int r3 = R(3), r5 = R(5), r50 = R(50);
    if (b <= r3 || (r50 == 1 && b <= r5)) chosen = 9;
  } else if (g.BasesOccupied == "1" || g.BasesOccupied == "12") {
    const int b = RunSpeed(RunnerAt(g.BasesOccupied == "1" ? 1 : 2));
    const int r5 = R(5), r8 = R(8), r10 = R(10);
    if (b <= r5 || (r10 == 1 && g.Outs < 2 && b <= r8)) chosen = g.BasesOccupied == "1" ? 8 : 7;
  }
  if (chosen == 0) return;
  g.BallFielder = g.BallLocation = P().FieldedByPosition = chosen;
  Strength() = "L+";
}

// Step 16: "G" (with "1" when it glanced off the pitcher) or "B", and the fielder.
void MarkTheGrounder() {
  auto& g = G();
  std::string token = Sacrifice() ? "B" : (g.DeflectedOffPitcher ? "G1" : "G");
  WritePlateAppearanceResult(token + std::to_string(g.BallFielder));
}

void CreditGreatPlay() { CreditFielding(G().BallFielder, FieldingStat::GreatPlay); }

// Step 18: plays away from the fielder's spot and great plays.
void OffSpotAndGreatPlays() {
  auto& g = G();
  auto& p = P();
  const int position = g.BallFielder;
  if (S().GreatPlayMade != 1 && position != g.BallLocation) CreditOutOfZonePlay(position);
  if (S().GreatPlayMade == 1) {
    if (R(10) <= 7) {
      SetLine(Phrase(kDivingStab) + " " + g.ChasingFielderName + "!");
      g.FielderNamed = 1;
    } else {
      NewLine(R(10) <= 2 ? std::string("he's got it!") : Phrase(kFieldsIt) + "!");
    }
    CreditGreatPlay();
    SetBanner(position);
    const int r10 = R(10);
    const int r7 = R(7);
    if (r7 == 1 && RangeAt(position) >= r10) SetBanner(position + 100);
    return;
  }
  const std::string& s = Strength();
  if (p.NicePlayMade == 0 && position <= 2 && (s.substr(0, 1) == "L" || s == "S" || position != g.BallLocation)) {
    const int draw = R(2);
    if (RangeAt(position) > 9 && draw == 1) {
      CreditGreatPlay();
      SetBanner(position);
    }
  }
}

// Step 20: the triple play, the runner decision, or the play by base situation.
void FinishTheGrounder() {
  auto& g = G();
  auto& p = P();
  if (S().SmashTriplePlay == 1) {
    ResolveGrounderTriplePlay();
    return;
  }
  const std::string& bases = g.BasesOccupied;
  if ((bases == "3" || bases == "13" || bases == "23" || bases == "123") && g.Outs <= 1) {
    g.ContinuationCode = GroundBallContinue;
    SettleContinuationIfUnwatched(true);
    return;
  }
  if (g.Outs == 3) {
    F().SacrificePlay = 0;
    return;
  }
  if (g.ResultCode == GoodBunt) PlayBuntOut();
  else PlayGroundBallBySituation();
  steals::StoreDescriptionInLog();
  const int draw = R(kGreatReactionOneIn);
  if (p.ThrowingError != ThrowRuling::Error && !p.DroppedThrow && S().GreatPlayMade == 1 && draw == 1)
    commentary_seam::AddGreatPlayReaction();
}

}  // namespace

}  // namespace halvar::engine::grounders

namespace halvar::engine {

using namespace grounders;

void ResolveGroundBall() {
  auto& g = G();
  auto& p = P();
  BeginGroundBallPlay();
  // Every grounder is fielded by someone: a missing fielder takes the location's.
  if (g.BallFielder < 1 || g.BallFielder > 9) g.BallFielder = FielderForLocation(g.BallLocation);
  // The description names the batter of this play.
  g.DescriptionBatterName = F().BatterName;

  S().SecondBasemanCoversFirst = false;
  p.ThirdRunnerGoes = g.Outs == 2 ? 1 : 0;
  S().ErrorExtraBases = 1;
  g.RightSideGrounder = 0;
  PushToTheRightSide();
  S().SmashTriplePlay = 0;
  DecideSmashTriplePlay();
  CheckRange();

  p.FieldedByPosition = g.BallFielder;
  RecordFielderInInning(g.BallFielder);
  // A grounder hit back at or through the pitcher may hurt him (the injury stage reads the mark).
  F().ComebackerPlay = !Sacrifice() && g.BallLocation == 1;
  g.BallMarkerKind = MarkerKind::GroundBall;
  S().ResponsiblePitcherBeforeGrounder = SaveBases(g);
  ComputeDoublePlayChance();
  CountAtBat();

  if (Sacrifice()) {
    if (R(kHitByBuntOneIn) == 1) S().BatterHitByOwnBunt = 1;
    if (S().BatterHitByOwnBunt == 1) {
      ResolveBatterTouchesBunt();
      g.PlayDescription = g.DescriptionBatterName + " hit by his bunt";
      WritePlateAppearanceResult("B2u");
      return;
    }
  }

  g.BobbledFlag = 0;
  S().PoppedBuntCaught = 0;
  S().SecondRunnerHolds = 0;
  F().SacrificePlay = 0;
  S().UnassistedAtFirst = 0;
  if (PoppedBunt()) return;

  p.ThrowerPosition = g.BallFielder;
  p.ThrowerIndex = FielderAt(g.BallFielder);
  OutfieldThrowOut();

  PlaceOf(g.BallFielder);
  g.PlayDescription = GroundedDescription();
  F().LastPlayText = g.PlayDescription;
  if (!BasesEmpty() && g.ResultCode == GoodBunt && g.Outs <= 1) F().SacrificePlay = 1;

  if (Sacrifice()) {
    PhraseBunt();
  } else {
    DescribeGrounderStart();
  }
  // The opening's dive is the great play on the ball.
  S().GreatPlayMade = g.DiveFlag;
  if (g.BallFielder > 6) NewLine(Phrase(kBaseHit));
  MarkTheGrounder();
  g.ChasingFielderName = FielderName(g.BallFielder);
  OffSpotAndGreatPlays();
  if (!Sacrifice() && S().GreatPlayMade != 1) PhraseFieldsIt();
  if (g.Outs == 2) g.InfieldAlignment = InfieldAlign::Normal;
  FinishTheGrounder();
}

}  // namespace halvar::engine
