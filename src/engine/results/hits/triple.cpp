// The triple: its credits, the kind of triple and where it went, its opening
// lines, every runner scored, the batter's race to third and the rare try for
// an inside-the-park home run left to the base-running decisions.
#include "engine/finder/stages.h"
#include "engine/phrasing/openings.h"
#include "engine/phrasing/pickers.h"
#include "engine/phrasing/pickers_common.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/game_services.h"
#include "engine/results/common/credits.h"
#include "engine/results/common/runners.h"
#include "engine/results/hits/hit_common.h"
#include "engine/results/hits/hits.h"
#include "engine/results/hits/hits_internal.h"
#include "engine/running/continuation.h"
#include "league/files/league_state.h"
#include "platform/basic.h"

namespace halvar::engine {

using enum ResultCode;
using namespace hits;

namespace {

// Carries a triple from the credit to the last line of its call. ResolveTriple credits the hit,
// has ChooseKind settle on ground, line or fly, and runs the matching helper, which places the
// ball and writes the opening lines through its describer. The steps talk through shared play
// state, so order counts: BallLocation, BallFielder and OffTheWall must be settled before
// Describe, the relay choice and PlayAtThird read them. Runners are announced first and scored
// later by ScoreRunners, which also puts the batter on third unless a run ends the game.
TripleHitKind& Kind() { return G().TripleHitKind; }
bool KindIs(TripleHitKind kind) { return Kind() == kind; }
bool OneOf(int v, std::initializer_list<int> set) {
  for (int x : set)
    if (x == v) return true;
  return false;
}

// Later blocks override earlier ones, so their order is their priority: a line drive by default,
// then the fly, speed and low-power rules, and the outfield alignment last.
void ChooseKind() {
  auto& g = G();
  const auto& batter = BatterRecord();
  const int speed = BatterSpeed();
  const int realHomers = batter.RealBattingTotals().Get(bl::HomeRuns);
  const int realAtBats = batter.RealBattingTotals().Get(bl::AtBats);
  Kind() = TripleHitKind::LineDrive;
  if (R(5) == 1) Kind() = TripleHitKind::Fly;
  if (RealBatting(bl::Triples) == 0) {
    Kind() = TripleHitKind::LineDrive;
    // Both draws go into locals before the test. Inside the condition, the second would be skipped
    // whenever the first failed, and the draws after it would shift.
    const int a = R(2), b = R(50);
    if (a == 1 && Finder().HomeRunsPer1000 > b) Kind() = TripleHitKind::Fly;
  }
  {
    const int a = R(3), b = R(5);
    if (a == 1 && speed >= b + 5) Kind() = TripleHitKind::Ground;
  }
  {
    const int a = R(3), b = R(3), c = R(3);
    if (a == 1 && speed >= b + 7 && realHomers <= c) Kind() = TripleHitKind::Ground;
  }
  {
    // The bar starts at 0.005 home runs an at-bat and rises with Rnd. With 3 homers in 499 at-bats
    // the rate is 3 / 500 = 0.006, below the bar of 0.0075 that an Rnd of 0.5 gives. The added 1
    // avoids dividing by zero at-bats.
    const bool lowPower = Rnd() * 0.005 + 0.005 > static_cast<double>(realHomers) / (realAtBats + 1);
    const int a0 = R(2);
    if (lowPower && a0 == 1) {
      Kind() = TripleHitKind::LineDrive;
      const int a = R(2), b = R(10);
      if (a == 1 && speed >= b) Kind() = TripleHitKind::Ground;
    }
  }
  {
    // Against a no-doubles outfield a grounder becomes a fly on draws through 9, and in the next
    // block a liner does on draws through 7.
    const int a = R(10);
    if (KindIs(TripleHitKind::Ground) && g.OutfieldAlignment == OutfieldAlign::NoDoubles && a <= 9)
      Kind() = TripleHitKind::Fly;
  }
  {
    const int a = R(10);
    if (g.OutfieldAlignment == OutfieldAlign::NoDoubles && KindIs(TripleHitKind::LineDrive) && a <= 7)
      Kind() = TripleHitKind::Fly;
  }
}

void GrounderTriple() {
  auto& g = G();
  g.BallLocation = g.BatterHand == 1 ? 30 : 50;
  const int a = R(10), b = R(12);
  // When both draws are 1 the second test wins and the ball ends at 50, whatever the batter's
  // hand. The fielder is taken from the final location.
  if (a == 1) g.BallLocation = 30;
  if (b == 1) g.BallLocation = 50;
  g.BallFielder = g.BallLocation == 50 ? 5 : 3;
  g.ResultCode = Triple;
  DescribeTripleGrounder();
}

void LineDriveTriple() {
  auto& g = G();
  g.ResultCode = LineOut;
  Hits().LocationChosen = false;
  // Redraws the flight until the location passes its odds. A location in none of the lists cannot
  // pass, so the cap on draws is what guarantees an end.
  for (int tries = 0; tries < kMaxFlightDraws && !Hits().LocationChosen; ++tries) {
    SetBattedBallFlight();
    const int loc = g.BallLocation;
    bool accept = false;
    if (OneOf(loc, {7, 8, 9})) {
      accept = R(10) == 1;
    } else if (OneOf(loc, {30, 50})) {
      const int a = R(10);
      // Unless the draw is 1, a ball at 30 or 50 needs both an infield not guarding and an
      // outfield not playing for doubles. At 70 or 90 just the outfield counts.
      accept = a == 1 || (g.InfieldAlignment != InfieldAlign::Guard && g.OutfieldAlignment != OutfieldAlign::NoDoubles);
    } else if (OneOf(loc, {70, 90})) {
      const int a = R(10);
      accept = a == 1 || g.OutfieldAlignment != OutfieldAlign::NoDoubles;
    } else if (OneOf(loc, {78, 89})) {
      accept = R(3) == 1;
    }
    if (accept) Hits().LocationChosen = true;
  }
  if (!Hits().LocationChosen) {  // a liner that never fits goes into the right-center gap
    g.BallFielder = 8;
    g.BallLocation = 89;
  }
  g.ResultCode = Triple;
  DescribeTripleLineDrive();
}

void FlyTriple() {
  auto& g = G();
  g.ResultCode = FlyOut;
  SetBattedBallFlight();
  g.ResultCode = Triple;
  Finder().FlyDepth = "L+";
  const double d = g.BattedBallDistance;  // the batter's power distance of this play
  PullShortDriveOffTheFence(d);
  {
    const int a = R(2);
    // With FenceDistance(1) at 330, a distance of 299 may move to the line and 300 may not. The
    // distance was copied before the fence call, so that call cannot shift this test.
    if (g.BallLocation == 7 && d < FenceDistance(1) - 30 && a == 1) PlaceBall(7, 70);
  }
  {
    const int a = R(2);
    if (g.BallLocation == 9 && d < FenceDistance(5) - 30 && a == 1) PlaceBall(9, 90);
  }
  DescribeTripleFlyBall();
}

void Describe() {
  auto& g = G();
  const std::string place = ExtraBaseLocationWords(g.BallLocation);
  league::League().MessageText = place;
  const std::string last = BatterLastName();
  if (KindIs(TripleHitKind::Fly))
    g.PlayDescription = last + " tripled";
  else if (KindIs(TripleHitKind::Ground))
    g.PlayDescription = last + " grounded a triple " + place;
  else g.PlayDescription = last + " lined a triple " + place;
  // Replaces the wording chosen by kind. DescribeTripleFlyBall sets this flag, so a fly ends with
  // the wall text instead of the bare "tripled".
  if (SP().OffTheWall == 1) {
    league::League().MessageText = WallWords(place);
    g.PlayDescription = last + " tripled off the wall " + league::League().MessageText;
  }
  Finder().LastPlayText = g.PlayDescription;
  if (g.BattingSide == 2) CrowdSound(60);
}

void RunnerLines() {
  auto& g = G();
  if (R(3) == 1 && g.BasesOccupied.size() > 1) Append(Phrase(341));
  for (int base = 3; base >= 1; --base)
    if (RunnerOn(base)) Append(RunnerLastName(base) + " " + PhraseTrimmed(400));
  Append(LastName(g.BattingSide, g.CurrentBatter) + " " + PhraseRTrimmed(219));
  if (g.BattingSide == 2) CrowdSound(60);
  BallTo(2);
  Cue(199);
  Cue(199, g.PlayLineCount + 1);
  // The runner pictures on the batter's line, and home on the next: the
  // runner from first rounds third on the way. Every picture gets its
  // target, a base empty or not; the screen moves only those it shows.
  const int line = g.PlayLineCount;
  TargetRunner(line, 3, kHomePlateBase);
  TargetRunner(line, 1, 3);
  TargetRunner(line, 2, kHomePlateBase);
  TargetRunner(line + 1, 1, kHomePlateBase);
  TargetRunner(line + 1, 3, kHomePlateBase);
}

void HustlingBatter(bool tryForHome) {
  auto& g = G();
  Append(LastName(g.BattingSide, g.CurrentBatter) + " " + PhraseRTrimmed(272));
  BallTo(3);
  if (g.BattingSide == 2) CrowdSound(61);
  SetLineQuickRun(g.PlayLineCount, 1);
  Cue(406);
  if (R(3) == 1) Cue(103);
  if (tryForHome) {
    Cue(13);
    SetLineQuickRun(g.PlayLineCount, 0);
  }
}

// Tells the chase, an optional relay, the throw and the call at third. RelayFielder must be chosen
// beforehand. The batter is called safe whatever is drawn; the draws vary the telling.
void PlayAtThird() {
  auto& g = G();
  auto& sp = SP();
  {
    const int a = R(20);
    if (a == 1 || RealBatting(bl::Triples) == 0)
      Append(R(10) <= 2 ? "it's bouncing around out there" : "the ball is rattling around out there");
  }
  if (R(10) <= 3) Append("he " + PhraseRTrimmed(229) + "!");
  else Append(Phrase(314));
  if (R(4) == 1) Append(Phrase(114));
  {
    const int a = R(3);
    const int bias = phrasing::BiasSide();
    if (a == 1 && (bias == g.FieldingSide || bias == 0)) PhraseChanceToGetHim();
  }
  // A fielder below 7 is an infielder, so the outfielder for that location takes over the chase:
  // 30 goes to 9, 50 to 7 and 6 to 8.
  if (g.BallFielder < 7) {
    const int loc = g.BallLocation;
    g.BallFielder = OneOf(loc, {3, 4, 30, 43, 64}) ? 9 : OneOf(loc, {5, 50, 56}) ? 7 : 8;
  }
  NameBallFielder(g.BallFielder);
  if (sp.RelayFielder > 0) {
    g.TargetFielderName = platform::Trim(FielderName(sp.RelayFielder));
    PhraseFiresTo();
    // Relay man 4 gives cue 404 and 6 gives 406. His name then replaces the chaser's, so that it
    // is in place when PhraseThrowFrom runs.
    Cue(400 + sp.RelayFielder);
    g.ChasingFielderName = g.TargetFielderName;
  }
  PhraseThrowFrom();
  sp.CoveringFielder = 5;
  g.ChasingFielderName = FielderName(OneOf(g.BallLocation, {3, 4, 8, 9, 30, 34, 46, 89, 90}) ? 4 : 6);
  Append(WithSubject(LastName(g.BattingSide, g.CurrentBatter), PhraseRTrimmed(227)));
  sp.ClosePlayRunner = g.CurrentBatter;
  g.ClosePlayBase = 100;
  if (R(5) == 1) {
    NameBallFielder(5);
    PhraseApplyTag();
  }
  if (R(5) == 1) Append("he is..");
  BallTo(3);
  Cue(103);
  if (R(2) == 1) Append("..");
  Append("safe!");
  if (g.BattingSide == 2) CrowdSound(61);
  if (g.FieldingSide == 2) {
    CrowdSound(70);
    CrowdLevel(0.5);
  }
  Append("triple");
}

// The pitcher's triples allowed are bytes that the triple holds at 250
// before raising them; his home line is held even on the road.
void HoldTriplesAllowed() {
  const auto& g = G();
  // Without a pitcher, or with a batter's hand other than 1 or 2, there is no valid line to index
  // below. Playoff games are left alone too.
  if (Playoff() || g.CurrentPitcher <= 0 || g.BatterHand < 1 || g.BatterHand > 2) return;
  auto& pitcher = SidePlayer(g.FieldingSide, g.CurrentPitcher);
  const auto hold = [](records::BattingLineView line) {
    // A byte tops out at 255, so pulling 251 or more back to 250 leaves room for this triple's
    // credit; at 255 one more would wrap to 0.
    if (line.Get(bl::Triples) > 250) line.Set(bl::Triples, std::uint8_t{250});
  };
  // The lines lie in threes by the batter's hand: hand 1 reaches 2 and 3, hand 2 reaches 5 and 6.
  for (int set = 2; set <= 3; ++set)
    hold(pitcher.PitchingAllowed(static_cast<std::size_t>(set + 3 * (g.BatterHand - 1))));
  hold(pitcher.PitchingAllowedHome());
}

// True when a run ended the game.
bool ScoreRunners() {
  // The lead runner scores first. If his run ends the game, those behind him stay unscored and the
  // batter is not placed, but the note, such as ",3H", is already written.
  for (int base = 3; base >= 1; --base) {
    if (!RunnerOn(base)) continue;
    const bool over = ScoreRunnerFrom(base);
    Note("," + std::to_string(base) + "H");
    if (over) return true;
  }
  PlaceBatterOnBase(3);
  return false;
}

}  // namespace

void ResolveTriple() {
  auto& g = G();
  auto& sp = SP();
  ResetHitsState();
  // Cleared up front, since a 1 left from an earlier play would change this one's wording and its
  // relay man.
  sp.OffTheWall = 0;
  g.ContinuationCode = None;
  WritePlateAppearanceResult("T");
  HoldTriplesAllowed();
  CreditHit(BattingEvent::Triple);
  NoteTickerHits(true);
  ChooseKind();
  if (KindIs(TripleHitKind::Ground))
    GrounderTriple();
  else if (KindIs(TripleHitKind::LineDrive))
    LineDriveTriple();
  else FlyTriple();
  Describe();
  RunnerLines();

  bool hustle = R(10) == 1;
  {
    const int a = R(2), b = R(5);
    if (a == 1 && BatterSpeed() >= b + 5) hustle = true;
  }
  if (g.BattingSide == 2 && g.Inning >= 9) hustle = true;
  const int loc = g.BallLocation;
  // Zero means no relay, and PlayAtThird skips that step. A ball at 70 gets relay man 6 off the
  // wall or in the corner, and none otherwise.
  if (OneOf(loc, {3, 9, 30, 43, 90})) sp.RelayFielder = 4;
  else if (OneOf(loc, {1, 4, 5, 7, 8, 50, 56, 64, 70, 78, 89}))
    sp.RelayFielder = sp.OffTheWall == 1 || sp.BallToCorner == 1 ? 6 : 0;
  else sp.RelayFielder = 6;
  int tryForHome = 0;
  // These draws allow a try for home just with the bases empty. With a at 1 and b at 2 he needs a
  // speed of 8; the second chance asks him to match the larger of d and e.
  if (g.BasesBeforePlay.empty() && hustle) {
    const int a = R(5), b = R(4);
    if (a == 1 && BatterSpeed() >= b + 6) tryForHome = 1;
    const int c = R(30), d = R(4), e = R(4);
    if (c == 1 && BatterSpeed() >= d && BatterSpeed() >= e) tryForHome = 1;
  }
  // Overrides the draws and the empty-bases rule. Hustle is forced as well, because HustlingBatter
  // is the branch that tells a try for home.
  if (sp.InsideParkTry == 1) {
    hustle = true;
    tryForHome = 1;
  }
  if (hustle) HustlingBatter(tryForHome == 1);
  else PlayAtThird();

  // A run that ends the game also drops the try for home, the cycle line and the continuation.
  if (ScoreRunners()) return;
  if (tryForHome == 1) {
    Replace("he's around third!");
    g.ContinuationCode = StretchTriple;
  }
  if (g.ContinuationCode == None && CycleCompleted()) {
    Append(Finder().BatterName + " has just hit for the cycle!");
    g.HighlightPlay = true;
  }
  SettleContinuationIfUnwatched();
}

// --- the describers ---

void DescribeTripleLineDrive() {
  auto& g = G();
  auto& sp = SP();
  DescribeLineDriveStart();
  const std::string name = NameBallFielder(g.BallFielder);
  if (g.DiveFlag == 1) {
    Append(Phrase(38));
    if (R(30) == 1) FielderToBall(g.BallFielder);
  }
  if (g.LeapFlag == 1) {
    const int v = R(10);
    if (v <= 2) {
      Append(name + " " + PhraseRTrimmed(67));
      if (g.FielderNamed == 1) Replace(Phrase(65));
    } else if (v <= 4) {
      Append(Phrase(38));
    } else {
      Append(Phrase(65));
    }
  }
  if (g.ComingInFlag == 1) {
    Append(Phrase(38));
    if (R(2) == 1) {
      g.DeepDouble = HitDepth::Deep;
      Replace(Phrase(92));
    }
  }
  const int loc = g.BallLocation;
  const bool line = loc == 30 || loc == 50 || loc == 70 || loc == 90;
  if (line) {
    Append(PhraseTrimmed(91));
    const std::string text = platform::Trim(CurrentLine());
    // The empty test has to come first, as back() on an empty string is undefined. An empty line
    // becomes a lone "!".
    if (text.empty() || text.back() != '!') Replace(text + "!");
  }
  {
    const int a = R(10);  // drawn wherever the ball went
    if (OneOf(loc, {43, 56, 64, 78, 89}) && a <= 7) Append(Phrase(62));
  }
  Append(Phrase(59));
  sp.HitCallLine = g.PlayLineCount;
  {
    const int a = R(10);
    if (line && a <= 8) {
      Append(Phrase(61));
      g.DeepDouble = HitDepth::Deep;
    }
  }
  if (R(10) <= 8) {
    Append(Phrase(60));
    g.DeepDouble = HitDepth::Deep;
  }
  // The ball got past the man who leaped, or the infielder who dived, so an outfielder takes it:
  // from 30 it goes to 9, from 50 to 7, from 56 to 8 or 7.
  if (g.LeapFlag == 1 || (g.DiveFlag == 1 && g.BallFielder <= 6)) {
    if (loc == 3 || loc == 30) g.BallFielder = 9;
    else if (loc == 5 || loc == 50) g.BallFielder = 7;
    else if (loc == 6 || loc == 56) g.BallFielder = R(2) == 1 ? 8 : 7;
    else g.BallFielder = 8;
  }
  if (g.BattingSide == 2) CrowdSound(60);
  Cue(129, g.PlayLineCount + 1);
}

void DescribeTripleFlyBall() {
  auto& g = G();
  auto& sp = SP();
  DescribeFlyBallStart();
  NameBallFielder(g.BallFielder);
  if (g.LeapFlag == 1 || g.DiveFlag == 1) Append(R(10) == 1 ? "he can't get it" : Phrase(71));
  Append(R(10) == 1 ? "it's off the wall" : Phrase(135));
  sp.OffTheWall = 1;
  sp.HitCallLine = g.PlayLineCount;
  Cue(129);
  if (g.BattingSide == 2) CrowdSound(60);
  const std::string wall = ParkWallText();
  if (!wall.empty()) Replace(wall);
  if (R(2) == 1) Append(Phrase(59));
  Cue(129, g.PlayLineCount + 1);
}

namespace hits {

void DescribeTripleGrounder() {
  auto& g = G();
  auto& sp = SP();
  Finder().GrounderForce = "L";
  DescribeGrounderStart();
  NameBallFielder(g.BallFielder);
  Append(PhraseTrimmed(91));
  {
    const std::string text = platform::Trim(CurrentLine());
    if (text.empty() || text.back() != '!') Replace(text + "!");
  }
  // These calls rewrite one line, so the last to fire is what stays: the added "!", then "fair
  // ball!", then the chalk.
  if (R(2) == 1) {
    Replace("fair ball!");
    if (R(20) == 1) Replace("just inside the chalk!");
  }
  if (g.BattingSide == 2) CrowdSound(60);
  Append(Phrase(59));
  sp.HitCallLine = g.PlayLineCount;
  if (R(10) <= 9) Append(Phrase(61));
  Append(Phrase(60));
  // After a leap or dive the outfielder takes over here; otherwise the infielder stays on the ball
  // until PlayAtThird swaps him.
  if (g.LeapFlag == 1 || g.DiveFlag == 1) {
    if (g.BallLocation == 30) g.BallFielder = 9;
    else if (g.BallLocation == 50) g.BallFielder = 7;
  }
  Cue(129, g.PlayLineCount + 1);
}

}  // namespace hits

}  // namespace halvar::engine
