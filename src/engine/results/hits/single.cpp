// The single's ball phase: its credits, the kind of single and where it went,
// the misplay judgement, the description and the outfielder's error.
#include <algorithm>

#include "engine/finder/ball_in_play.h"
#include "engine/finder/setup.h"
#include "engine/finder/stages.h"
#include "engine/phrasing/openings.h"
#include "engine/phrasing/play_lines.h"
#include "engine/results/common/credits.h"
#include "engine/results/common/era_rates.h"
#include "engine/results/hits/hit_common.h"
#include "engine/results/hits/hits.h"
#include "engine/results/hits/hits_internal.h"
#include "engine/running/continuation.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"

namespace halvar::engine {

using enum ResultCode;
using namespace hits;

namespace hits {

namespace {

constexpr int kOutfieldErrorScale = 10000;  // the error chance is out of this
constexpr double kErrorChanceShare = 0.2;   // an outfielder's errors that come on singles
// This cap comes before the weights for left and right field, so a right fielder at the cap ends
// at 1100.
constexpr double kMaxErrorChance = 1000;
constexpr double kMinErrorChance = 5;

// It returns a reference, so assigning to Kind() writes the kind into the game state, where the
// runner's mishap reads it later.
SingleHitKind& Kind() { return G().SingleHitKind; }
bool KindIs(SingleHitKind kind) { return Kind() == kind; }

bool OneOf(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

// Fielder and location describe one ball, so they are changed together. Two-digit locations such
// as 56 lie between two positions.
void SetBall(int fielder, int location) {
  G().BallFielder = fielder;
  G().BallLocation = location;
}

// --- step 3, the kind ---

void ChooseKind() {
  // The first draw sets the base shares: up to 3 a pop, 4 a high hop, 5 to 310 a grounder, 311 to
  // 550 a bloop, the rest liners. The tests after it may override that kind, so their order
  // matters.
  auto& g = G();
  const int r = R(1000);
  if (r <= 3) {
    Kind() = SingleHitKind::Pop;
  } else if (r == 4) {
    Kind() = SingleHitKind::HighHop;
    const int a = R(10), b = R(4);
    // A high hop mostly needs a fast batter to stand. With b at 3, a speed of 5 or less turns it
    // into a liner when a is 9 or less.
    if (a <= 9 && BatterSpeed() <= b + 2) Kind() = SingleHitKind::Liner;
  } else if (r <= 310) {
    Kind() = SingleHitKind::Grounder;
  } else if (r <= 550) {
    Kind() = SingleHitKind::Bloop;
  } else {
    Kind() = SingleHitKind::Liner;
  }
  if (R(4) == 1 && g.OutfieldAlignment == OutfieldAlign::NoDoubles) {
    Kind() = SingleHitKind::Bloop;
    if (R(2) == 1) Kind() = SingleHitKind::Liner;
  }
  // GrounderFlight picks the outfielder for this rare kind from these same three base states, so a
  // new state here needs a matching case there.
  const bool rareAllowed = g.BasesOccupied.empty() || ((g.BasesOccupied == "1" || g.BasesOccupied == "12") && g.Outs < 2);
  if (rareAllowed && R(1500) == 1) {
    Kind() = SingleHitKind::GrounderThrowRare;
    Finder().GrounderForce = "L";
  }
  const int wall = R(500), speed = R(10);
  // A slower batter is more likely to be held to a single by the wall. This comes after the other
  // kinds because it overrides them all.
  if (wall == 1 && BatterSpeed() <= speed) Kind() = SingleHitKind::OffWall;
  // From the ninth inning on a ball off the wall becomes a liner, so this has to follow the wall
  // test.
  if (KindIs(SingleHitKind::OffWall) && g.Inning >= 9) Kind() = SingleHitKind::Liner;
}

// --- step 4, flight and description ---

// Judged on the fielder the flight chose, wherever the ball went since.
void FielderAdjustment() { RangeCheckOf(Hits().FlightFielder); }

void DrawFlight() {
  SetBattedBallFlight();
  // The fielder the flight picked is saved now, because the callers may move the ball to another
  // position before FielderAdjustment judges him.
  Hits().FlightFielder = FielderAt(G().BallFielder);
}

void HomeCrowdStep() {
  if (G().BattingSide != 2) return;
  CrowdSound(60);
  if (G().BasesOccupied.empty()) CrowdLevel(0.7);
}

void LinerFlight() {
  auto& g = G();
  // The flight is drawn with the result set to a line out, and Single is put back once a location
  // is settled. Leaving early without that would leave the play recorded as an out.
  g.ResultCode = LineOut;
  Hits().LocationChosen = false;
  for (int tries = 0; tries < kMaxFlightDraws && !Hits().LocationChosen; ++tries) {
    DrawFlight();
    const int a = R(2), b = R(10);
    // A fielder with good range rejects spots he would cover: range 8 against b at 5 draws again,
    // unless a is 1.
    if (a != 1 && RangeAt(g.BallFielder) >= b) continue;
    const int loc = g.BallLocation;
    // Gaps and outfield spots are accepted at once, while a liner straight at an infielder passes
    // only on a rare draw.
    if (OneOf(loc, {43, 56, 64, 78, 89, 7, 8, 9}) || (loc >= 3 && loc <= 6 && R(15) == 1)) Hits().LocationChosen = true;
  }
  if (!Hits().LocationChosen) SetBall(8, 8);  // a liner that never fits goes to center
  FielderAdjustment();
  // Later steps may hand the ball to an outfielder, so the man it first reached is kept here for
  // the misplay tests.
  Hits().FirstFielder = g.BallFielder;
  g.ResultCode = Single;
  DescribeCutOff();
  HomeCrowdStep();
}

void BloopFlight() {
  auto& g = G();
  g.ResultCode = LineOut;
  Hits().LocationChosen = false;
  for (int tries = 0; tries < kMaxFlightDraws && !Hits().LocationChosen; ++tries) {
    DrawFlight();
    // Only the location moves up the middle; the fielder stays the one the flight chose, and his
    // range is still tested next.
    if (R(100) == 1) g.BallLocation = 64;
    const int a = R(4), b = R(10);
    // Here a has four values to miss with, not the liner's two, so good range turns away more
    // bloops than liners.
    if (a != 1 && RangeAt(g.BallFielder) >= b) continue;
    const int loc = g.BallLocation;
    // Outfield spots pass outright, while gaps in the infield need a further draw and spots at an
    // infielder a much rarer one.
    if (OneOf(loc, {7, 8, 9, 78, 89}) || (loc >= 3 && loc <= 6 && R(50) == 1) ||
        (OneOf(loc, {43, 56, 64}) && R(5) == 1))
      Hits().LocationChosen = true;
  }
  if (!Hits().LocationChosen) SetBall(8, 8);  // a bloop that never fits drops in center
  FielderAdjustment();
  Hits().FirstFielder = g.BallFielder;
  g.ResultCode = Single;
  DescribeBallDroppingIn();
}

void GrounderFlight() {
  auto& g = G();
  auto& f = Finder();
  g.ResultCode = GroundBall;
  Hits().LocationChosen = false;
  for (int tries = 0; tries < kMaxFlightDraws && !Hits().LocationChosen; ++tries) {
    DrawFlight();
    // A ball to position 2 cannot go through for a hit, so it is sent up the middle to position 6.
    if (g.BallFielder == 2) SetBall(6, 64);
    // This spreads part of the balls up the middle to the gaps on both sides. Such a ball is
    // accepted at once, and the range test below cannot undo that.
    if (R(3) == 1 && g.BallLocation == 64) {
      switch (R(4)) {
        case 1: SetBall(5, 56); break;
        case 2: SetBall(6, 56); break;
        case 3: SetBall(4, 43); break;
        default: SetBall(3, 43); break;
      }
      Hits().LocationChosen = true;
    }
    const int a = R(3), b = R(10);
    // Only the three infield gaps are accepted, so a grounder hit straight at a fielder is drawn
    // again.
    if ((a == 1 || RangeAt(g.BallFielder) < b) && OneOf(g.BallLocation, {43, 56, 64})) Hits().LocationChosen = true;
  }
  if (!Hits().LocationChosen) SetBall(6, 64);  // a grounder that never fits goes up the middle
  if (g.BallFielder == 2) SetBall(6, 64);
  FielderAdjustment();
  g.ResultCode = Single;
  if (f.GrounderForce == "S") f.GrounderForce = "L";
  // A batter of this type does not hit up the middle: the ball goes to the 43 gap for hand 1 and
  // to the 56 gap for hand 2.
  if (BatterRecord().Get(records::player::BattedBallType) == 2 && g.BallLocation == 64) {
    if (g.BatterHand == 1) SetBall(4, 43);
    else if (g.BatterHand == 2) SetBall(6, 56);
  }
  if (KindIs(SingleHitKind::GrounderThrowRare)) {
    f.GrounderForce = "L";
    // This overrides the spot found above. The ball goes to right with the bases empty, to center
    // with a man on first, and to left with men on first and second.
    g.BallFielder = g.BasesOccupied.empty() ? 9 : g.BasesOccupied == "1" ? 8 : 7;
    g.BallLocation = g.BallFielder;
  }
  Hits().FirstFielder = g.BallFielder;
  DescribeCollisionTrickle();
  HomeCrowdStep();
}

void PopFlight() {
  auto& g = G();
  // The draw lands on positions 3 to 6, and the location is a gap beside the chosen infielder.
  g.BallFielder = 2 + R(4);
  switch (g.BallFielder) {
    case 3: g.BallLocation = 43; break;
    case 4: g.BallLocation = R(2) == 1 ? 43 : 64; break;
    case 5: g.BallLocation = 56; break;
    default: g.BallLocation = R(2) == 1 ? 64 : 56; break;
  }
  // On a 1 or 2 the infield choice is dropped for an outfielder, and the pop falls in a gap next
  // to him: left gives 78, center 78 or 89, right 89.
  if (R(3) <= 2) {
    g.BallFielder = 6 + R(3);
    if (g.BallFielder == 7) g.BallLocation = 78;
    else if (g.BallFielder == 8) g.BallLocation = R(2) == 1 ? 89 : 78;
    else g.BallLocation = 89;
  }
  DescribeFieldersCollide();
  Hits().FirstFielder = g.BallFielder;
  g.ScoringDecision = "H";
}

void OffWallFlight() {
  auto& g = G();
  SP().ReturnThrowHandled = 1;
  Finder().FlyDepth = "L+";
  // Hand 1 sends the ball to right and any other to left; 90 and 70 are locations that WriteTexts
  // also words as off the wall.
  if (g.BatterHand == 1) SetBall(9, 90);
  else SetBall(7, 70);
  if (R(3) == 1) g.BallLocation = g.BallFielder;
  // LeapFlag is more than description: MisplayTests raises its flag outright when it is 1.
  if (R(3) == 1) g.LeapFlag = 1;
  Hits().FirstFielder = g.BallFielder;
  DescribeFlyBallStart();
  Append(Phrase(135));
  Append("that will be extra bases");
  Cue(129);
}

void HighHopFlight() {
  auto& g = G();
  g.BallFielder = R(2) == 1 ? 6 : 5;
  Hits().FirstFielder = g.BallFielder;
  g.BallLocation = R(2) == 1 ? 56 : g.BallFielder;
  Finder().GrounderForce = "S";
  DescribeHighHopSingle();
  // The cue and the ball's position belong to a line not written yet, so they are set on the
  // number after the current count.
  const int next = g.PlayLineCount + 1;
  Cue(13, next);
  BallTo(1, next);
}

void FlightAndDescription() {
  if (KindIs(SingleHitKind::HighHop))
    HighHopFlight();
  else if (KindIs(SingleHitKind::Bloop))
    BloopFlight();
  else if (KindIs(SingleHitKind::Grounder) || KindIs(SingleHitKind::GrounderThrowRare))
    GrounderFlight();
  else if (KindIs(SingleHitKind::Pop))
    PopFlight();
  else if (KindIs(SingleHitKind::OffWall))
    OffWallFlight();
  else LinerFlight();
}

// --- step 6, misplay ---

struct MisplayDice {
  int rangeDraw, chanceDraw;       // the range test and its one-in-n
  int c1, c2, c3, comingDraw;      // the coming-in test
  int firstBaseDraw;               // the first baseman's reprieve
  int buntDraw, buntRangeDraw;     // the bunt test
};

// One run of the four tests: the poor play (chance 6, coming-in draws 3, 3, 3)
// or the missed chance (chance 4, coming-in draws 3, 2, 2).
bool MisplayTests(int chance, int c2Sides, int c3Sides) {
  auto& g = G();
  const int F = Hits().FirstFielder;
  const int range = RangeAt(F);
  // The gap test needs an infield position with the ball beside him, not at him: fielder 6 with
  // location 56 counts, fielder 6 with location 6 does not.
  const bool infieldGap = F < 7 && F != g.BallLocation;
  bool flag = false;
  const int r1 = R(10), r2 = R(chance);
  // With range 5, r1 at 7 and r2 at 1, a ball in the gap raises the flag. A dive or a leap raises
  // it whatever the draws say.
  if ((r2 == 1 && range <= r1 && infieldGap) || g.DiveFlag == 1 || g.LeapFlag == 1) flag = true;
  const int c1 = R(3), c2 = R(c2Sides), c3 = R(c3Sides), r = R(10);
  // This test matters only if the flag is still down. The fielder must have come in for the ball,
  // and position 8 needs one more lucky draw than the others.
  if ((c1 == 1 || g.OutfieldAlignment != OutfieldAlign::NoDoubles) && g.ComingInFlag == 1 && c2 == 1 && !flag &&
      (c3 == 1 || F != 8) && range <= r)
    flag = true;
  const int firstBase = R(100);
  // The reprieve follows the first two tests so it can clear their flag, and the bunt test comes
  // after it and can raise it again. It looks at BallFielder, not at the first fielder.
  if (g.BallFielder == 3 && firstBase <= 40) flag = false;
  const int bunt = R(4), buntRange = R(10);
  if (g.SacrificeBuntOn == CallState::On && bunt == 1 && F < 3 && RangeOf(F, FielderAt(F)) <= buntRange)
    flag = true;
  return flag;
}

void JudgeMisplay() {
  auto& g = G();
  auto& h = Hits();
  const double x = 200 + Rnd() * 200;
  // The limit x falls between 200 and 400. A batter whose value is above it sometimes escapes the
  // whole judgement, so no fielder is charged at all.
  if (R(10) == 1 && Finder().SingleMinusDoubleValue > x) return;
  const int F = h.FirstFielder;
  h.MisplayOnPlay = MisplayTests(6, 3, 3) ? 1 : 0;
  // A fielder outside the batting order is not charged with a poor play. Setting the result back
  // to 0 also lets the missed chance test below run for him.
  if (h.MisplayOnPlay == 1 && !InBattingOrder(g.FieldingSide, FielderAt(F))) h.MisplayOnPlay = 0;
  if (h.MisplayOnPlay == 1 && F >= 1 && F <= 9) {
    ChargePoorPlay(F);
    const int a = R(3), b = R(10);
    // The charge is already made; this only decides whether the announcer mentions it, less often
    // for a fielder with good range.
    if (a == 1 && RangeAt(F) <= b) {
      const std::string name = FielderName(F);
      const int v = R(10);
      Append(name + (v <= 3 ? " couldn't make the play" : v <= 6 ? " should have made the play" : " failed to make the play"));
    }
  }
  // A missed chance lowers the fielder's plus-minus, with no batting-order test and no line.
  if (h.MisplayOnPlay != 1 && MisplayTests(4, 2, 2)) ChargeMissedChance(F);
}

// --- step 7 and 8 ---

void WriteTexts() {
  auto& g = G();
  std::string words = SingleLocationWords(g.BallLocation);
  if (KindIs(SingleHitKind::OffWall)) {
    switch (g.BallLocation) {
      case 7: case 70: words = "off the wall in left"; break;
      case 8: words = "off the wall in center"; break;
      case 9: case 90: words = "off the wall in right"; break;
      case 78: words = "off the left center field wall"; break;
      case 89: words = "off the right center field wall"; break;
      default: break;
    }
  }
  league::League().MessageText = words;
  // ResolveRunnerMishap uses this text again to rewrite the description when the batter ends up on
  // second.
  Hits().HitLocationText = words;
  const char* verb = KindIs(SingleHitKind::Liner) ? " lined a single "
                     : KindIs(SingleHitKind::Grounder) || KindIs(SingleHitKind::GrounderThrowRare)
                         ? " grounded a single "
                         : " singled ";
  g.PlayDescription = BatterLastName() + verb + words;
  Finder().LastPlayText = g.PlayDescription;
  // CreditHit has already run, so a total of 1 means this single is the side's first hit off the
  // only pitcher used, from the fifth inning on.
  if (HitsOfSide(g.BattingSide) == 1 && g.PitchersUsedCount[static_cast<std::size_t>(g.FieldingSide)] == 1 &&
      g.Inning > 4) {
    Append(Phrase(361));
    if (g.Inning > 8) g.HighlightPlay = true;
  }
}

void RetrievingOutfielder() {
  auto& g = G();
  // These three kinds keep the fielder their flight chose, who may be an infielder on a pop or a
  // high hop.
  if (KindIs(SingleHitKind::OffWall) || KindIs(SingleHitKind::Pop) || KindIs(SingleHitKind::HighHop)) return;
  const int loc = g.BallLocation;
  // A ball through the infield is picked up by the outfielder behind it: 64 goes to center, 43 to
  // right, 56 to left. Outfield locations keep their fielder.
  if (loc == 1 || loc == 64) g.BallFielder = 8;
  else if (OneOf(loc, {3, 4, 30, 43})) g.BallFielder = 9;
  else if (OneOf(loc, {5, 6, 50, 56})) g.BallFielder = 7;
}

// --- step 9 and 10, the outfield error ---

void DecideOutfieldError() {
  auto& g = G();
  // The chance is read from BallFielder, so RetrievingOutfielder must have run, or an infielder
  // would be judged.
  const double v = SingleErrorChance();
  // With v at 50, a draw of 50 is an error and 51 is not. The tests below can only take an error
  // away.
  SP().OutfieldErrorOnPlay = R(kOutfieldErrorScale) <= v;
  if (KindIs(SingleHitKind::Pop) || KindIs(SingleHitKind::OffWall) || KindIs(SingleHitKind::GrounderThrowRare))
    SP().OutfieldErrorOnPlay = false;
  // With a man on second and two out, a liner never brings an error, and other kinds lose theirs
  // on one of the two draws.
  if (RunnerOn(2) && g.Outs == 2) {
    const int r = R(2);
    if (r == 1 || KindIs(SingleHitKind::OffWall) || KindIs(SingleHitKind::Liner)) SP().OutfieldErrorOnPlay = false;
  }
  const int margin = g.RunsBySide[1] - g.RunsBySide[2];
  // From the ninth inning on, with side 2 batting, a margin of three or less and a man on second
  // or third, no error is allowed.
  if (g.BattingSide == 2 && g.Inning >= 9 && margin >= -3 && margin <= 3 && (RunnerOn(2) || RunnerOn(3)))
    SP().OutfieldErrorOnPlay = false;
}

void PlayOutfieldError() {
  auto& g = G();
  auto& h = Hits();
  const int position = g.BallFielder;
  const std::string digit = std::to_string(position);
  g.PlayDescription += ", outfield error";
  Note("+e" + digit);
  const std::string name = NameBallFielder(position);
  h.OutfieldErrorBases = "E1";
  if (R(10) <= 2) {
    h.OutfieldErrorBases = "E2";
    h.RunnersExtraBase = true;
  }
  // A runner on first or second cuts the two-base error back to one, so E2 remains only with the
  // bases empty or a man on third alone.
  if (h.OutfieldErrorBases == "E2" && (RunnerOn(1) || RunnerOn(2))) {
    h.OutfieldErrorBases = "E1";
    h.RunnersExtraBase = false;
  }
  if (h.OutfieldErrorBases == "E2") {
    Append(PhraseRTrimmed(175) + " " + name + "!");
    SP().ErrorBallToWall = 1;
  } else {
    Append("and " + name + " " + Phrase(174));
    FielderToBall(position);
  }
  if (R(20) == 1 && !KindIs(SingleHitKind::HighHop) && !KindIs(SingleHitKind::Pop)) DescribeMissedCutOff();
  CueIfNone(13);
  BallTo(1);
  // The runners on base owe the base the error gave them.
  for (int base = 1; base <= 3; ++base)
    if (RunnerOn(base)) ++g.ReachedOnError[static_cast<std::size_t>(base)];
  // A hit, not an out the error prevented; the single's decision puts the digit first.
  ChargeError({.Position = position, .PreventedOut = false, .NewestFirst = true, .ScoringDecision = false});
  // ChargeError was told to leave the decision alone, so it is written here: an error in left
  // gives "7E".
  g.ScoringDecision = digit + "E";
  if (h.OutfieldErrorBases == "E2" && R(5) == 1) Append("it goes all the way to the wall!");
}

}  // namespace

double SingleErrorChance() {
  auto& g = G();
  const int position = g.BallFielder;
  const int fielder = FielderAt(position);
  const auto& fielderRecord = SidePlayer(g.FieldingSide, fielder);
  // His error level from the seasons the table gives error figures for.
  const league::EraSeason fielderSeason =
      RecordSeason(fielderRecord, {.FirstYear = 1876, .LastYear = 2020, .OutsideYear = 2007, .LastLeague = 3});
  // A fielding value of .980 gives 200 out of 10000. With era factors of 1, the singles' share
  // cuts that to 40, and the weights below make it 32 in left or 44 in right.
  double c = (1 - FieldingValueOf(position, fielder)) * kOutfieldErrorScale;
  const auto& batter = BatterRecord();
  int year = batter.Get(records::player::Year);
  int leagueNumber = batter.Get(records::player::League);
  // A batter's record with no year or league borrows the fielder's, so that part of the era
  // comparison is even.
  if (year == 0) year = fielderSeason.Year;
  if (leagueNumber == 0) leagueNumber = fielderSeason.League;
  c *= EraErrorFactor({year, leagueNumber}, fielderSeason);
  const int rule = g.GameEraCode;
  int eraYear = 0, eraLeague = 0;
  if (rule > 1) GameEraSeasonOf(rule, eraYear, eraLeague);
  // The position's factor applies under rule 0, or under a rule above 1 when the fielder's year is
  // the year of that era; rule 1 leaves it out.
  if (rule == 0 || (rule > 1 && fielderRecord.Get(records::player::Year) == eraYear))
    c *= position >= 1 && position <= 9 ? ball_in_play::ErrorFactor(position) : 1.0;
  c *= kErrorChanceShare;
  double v = std::min(c, kMaxErrorChance);
  if (position == 7) v *= 0.8;
  else if (position == 9) v *= 1.1;
  // The developer's frame: no error, or always one with its throwing-error box ticked.
  if (!NobodyWatchesPlay() && Finder().FakeResultsVisible) v = Finder().FakeThrowingError ? kOutfieldErrorScale : 0;
  return std::max(v, kMinErrorChance);
}

void SingleBallPhase() {
  auto& g = G();
  g.ContinuationCode = None;
  // The flag is cleared first so that nothing before DecideOutfieldError can see the last play's
  // error.
  SP().OutfieldErrorOnPlay = false;
  WritePlateAppearanceResult("S");
  // Step 2: the hit, the at bat and the ticker note of a big day.
  CreditHit(BattingEvent::Hit);
  NoteTickerHits(false);
  ChooseKind();
  FlightAndDescription();
  // The line number is taken right after the description, before the misplay and error lines push
  // the count on.
  if (KindIs(SingleHitKind::OffWall))
    SP().HitCallLine = g.PlayLineCount;
  else SP().SingleHitLine = g.PlayLineCount;
  // This must come before RetrievingOutfielder, because the first baseman's reprieve looks at
  // BallFielder, which that step may change.
  JudgeMisplay();
  WriteTexts();
  RetrievingOutfielder();
  DecideOutfieldError();
  if (SP().OutfieldErrorOnPlay) PlayOutfieldError();
}

std::string BatterLastName() {
  auto& g = G();
  std::string name = LastName(g.BattingSide, g.CurrentBatter);
  // A last name shorter than two characters counts as missing, and the batter's usual name stands
  // in.
  return name.size() < 2 ? Finder().BatterName : name;
}

}  // namespace hits

void ResolveSingle() {
  // The reset has to come first, since both phases share this state and marks such as
  // MishapEndsPlay must not carry over from the last hit. The runners move only after the ball
  // phase has settled the outfield error.
  ResetHitsState();
  SingleBallPhase();
  SingleRunnerPhase();
}

}  // namespace halvar::engine
