// The double: its credits, the kind of double and where it went, the runners
// and the batter, the try for third or home left to the base-running
// decisions, the batter's arrival at second, the rare error and stumble.
#include <cstdlib>

#include "engine/finder/stages.h"
#include "engine/phrasing/openings.h"
#include "engine/phrasing/pickers.h"
#include "engine/phrasing/pickers_common.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/game_services.h"
#include "engine/core/this_game_line.h"
#include "engine/results/common/credits.h"
#include "engine/results/common/crowd.h"
#include "engine/running/relay_fielder.h"
#include "engine/results/common/runners.h"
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

namespace {

// Returns a reference into the game state, so assigning to Kind() changes the play itself.
DoubleType& Kind() { return G().DoubleHitKind; }
bool KindIs(DoubleType kind) { return Kind() == kind; }
bool OneOf(int v, std::initializer_list<int> set) {
  for (int x : set)
    if (x == v) return true;
  return false;
}
std::size_t Z(int i) { return static_cast<std::size_t>(i); }

// --- step 2, the kind ---

void ChooseKind() {
  auto& g = G();
  auto& f = Finder();
  const auto& batter = BatterRecord();
  const int hr = batter.RealBattingTotals().Get(bl::HomeRuns);
  const int ab = batter.RealBattingTotals().Get(bl::AtBats);
  const int br = BatterSpeed();
  Kind() = DoubleType::LineDrive;
  if (R(4) == 1) Kind() = DoubleType::Fly;
  {
    const double x = Rnd() * 0.005 + 0.005;
    // Batters with few home runs go back to the line drive. With 2 in 399 at-bats the rate is 2 /
    // 400 = 0.005, below an x of 0.007. The + 1 avoids a division by zero and the cast a
    // whole-number division.
    if (R(2) == 1 && x > static_cast<double>(hr) / (ab + 1)) Kind() = DoubleType::LineDrive;
  }
  if (R(5) == 1) Kind() = DoubleType::Hustle;
  {
    const int a = R(3), b = R(7);
    // A draw of 4 for b asks for a speed of at least 7, so faster batters get the hustle double
    // more often.
    if (a == 1 && br >= b + 3) Kind() = DoubleType::Hustle;
  }
  {
    const int a = R(4), b = R(15);
    // With 12 home runs, b may be 1 to 6 for the test to hold; with 6 or fewer it fails on every
    // draw.
    if (a == 1 && hr > b + 5) Kind() = DoubleType::Fly;
  }
  {
    const int a = R(7), b = R(4);
    if (a == 1 && br >= b + 6) Kind() = DoubleType::LineDrive;
  }
  // With no home runs this always holds, with one it holds on draws 2 and 3, with two only on 3,
  // and from three on it cannot hold.
  if (hr < R(3)) Kind() = DoubleType::Hustle;
  {
    const int a = R(2), b = R(30);
    if (a == 1 && hr > b + 30) Kind() = DoubleType::Fly;
  }
  {
    const int a = R(5), b = R(2);
    // A speed of 9 passes only when b is 1, a speed of 10 or more on both draws; slower batters
    // get no grounder double from this test.
    if (a == 1 && br >= b + 8 && g.InfieldAlignment != InfieldAlign::Guard) Kind() = DoubleType::Ground;
  }
  if (R(100) == 1 && batter.Get(records::player::Year) >= 1935) {
    Kind() = DoubleType::GroundRuleFly;
    const int a = R(10);
    // On a surface other than 2, nine in ten of these bounces become an ordinary fly double. The
    // draw is made on any surface.
    if (ParkSurface() != 2 && a < 10) Kind() = DoubleType::Fly;
  }
  if (R(5000) == 1) Kind() = DoubleType::InfieldCollision;
  // A batter with no doubles in his real record loses whatever kind was picked above, the rare
  // ones included.
  if (RealBatting(bl::Doubles) == 0) Kind() = DoubleType::LineDrive;
  if (g.OutfieldAlignment == OutfieldAlign::NoDoubles) {
    // One joined test: both of its draws are made whatever the kind.
    const int a = R(10), b = R(10);
    if ((KindIs(DoubleType::Ground) && a <= 9) || (KindIs(DoubleType::LineDrive) && b <= 4)) Kind() = DoubleType::Fly;
  }
  // Runs after the test for the outfield, so a grounder that survived that one is still turned
  // into a fly when the infield guards the lines.
  if (KindIs(DoubleType::Ground) && g.InfieldAlignment == InfieldAlign::Guard) Kind() = DoubleType::Fly;
  if (f.FakeResultsVisible && !NobodyWatchesPlay()) {
    f.DoubleKind = Kind();  // the developer's frame speaks to the finder's copy
    ApplyForcedResult();
    // None means nothing was forced, and the kind chosen above stays.
    if (f.DoubleKind != DoubleType::None) Kind() = f.DoubleKind;
  }
  if (R(500) == 1) Kind() = DoubleType::GroundRuleInterference;
  // The starting value: only a fly, a line drive on one draw in six, or a runner held at third in
  // BatterReachesSecond turns it to Deep.
  g.DeepDouble = HitDepth::Shallow;
}

// --- step 3 and 4, where it went ---

// The runners who stood on first and second before the pitch run on with this line.
void RunnersRunOn() {
  const auto& g = G();
  for (int base = 1; base <= 2; ++base) {
    if (g.RunnersAtPitchStart[Z(base)] <= 0) continue;
    // Two bases on: the runner from first heads for third, the one from second for base 4, home.
    // CueIfNone leaves a cue that the line already has.
    TargetRunner(g.PlayLineCount, base, base + 2);
    CueIfNone(199);
  }
}

// Numbers the wall from left to right, 1 to 5; a ball down the line shares the zone of its corner
// outfielder. 0 means no wall, and PrepareGroundRule then skips the height test.
int WallZone(int location) {
  switch (location) {
    case 7: case 70: return 1;
    case 78: return 2;
    case 8: return 3;
    case 89: return 4;
    case 9: case 90: return 5;
    default: return 0;
  }
}

void PrepareGroundRule() {
  auto& g = G();
  if (KindIs(DoubleType::GroundRuleFly)) {
    // The result is a fly out only while the flight is set up and must be Double again before
    // anything else reads it.
    g.ResultCode = FlyOut;
    SetBattedBallFlight();
    g.ResultCode = Double;
    Finder().FlyDepth = "L+";
    const int zone = WallZone(g.BallLocation);
    // A ball does not bounce over a wall higher than 10, so the kind becomes Fly. PlayTheKind then
    // takes the FlyDouble path, which sets up a flight of its own.
    if (zone > 0 && WallHeight(zone) > 10) Kind() = DoubleType::Fly;
  } else if (KindIs(DoubleType::GroundRuleInterference)) {
    // Interference happens down a foul line: left by default, right on one coin in two, with
    // location and fielder changed together.
    g.BallLocation = 70;
    g.BallFielder = 7;
    if (R(2) == 1) {
      g.BallLocation = 90;
      g.BallFielder = 9;
    }
    g.ResultCode = Double;
  }
}

void Collision() {
  auto& g = G();
  // One location picks everything that follows: 43 has the second and first basemen collide and
  // the ball roll to right, 56 the third baseman and shortstop and the ball to left.
  g.BallLocation = R(2) == 1 ? 43 : 56;
  Finder().GrounderForce = "S";
  g.DeepDouble = HitDepth::Shallow;
  DescribeGrounderStart();
  const bool right = g.BallLocation == 43;
  Append(FielderName(right ? 4 : 5) + " and " + FielderName(right ? 3 : 6) + " collided!");
  Append(right ? "the ball trickled into right field" : "the ball trickled into left field");
  // Changed only after the start of the grounder has been told, because from here on BallFielder
  // is the outfielder who picks the ball up. Half of the time that is the center fielder.
  g.BallFielder = right ? 9 : 7;
  if (R(2) == 1) g.BallFielder = 8;
}

void GrounderDouble() {
  auto& g = G();
  Finder().GrounderForce = "L";
  g.BallLocation = 30;
  g.BallFielder = 3;
  if (R(2) == 1) {
    g.BallLocation = 50;
    g.BallFielder = 5;
  }
  {
    const int a = R(2), b = R(10);
    // The second step favours the line on the batter's pull side. For a batter with hand 1 the
    // ball ends at 30 in three cases of four: half by this coin, and half of the rest by the first
    // one. Against a no-doubles outfield this step passes ten times less often.
    if (a == 1 && (g.OutfieldAlignment != OutfieldAlign::NoDoubles || b == 1)) {
      const bool left = g.BatterHand == 1;
      g.BallLocation = left ? 30 : 50;
      g.BallFielder = left ? 3 : 5;
    }
  }
  RangeCheck();
  DescribeGrounderStart();
  g.DeepDouble = HitDepth::Shallow;
  // The corner infielder is still the fielder while the start is told; the man who plays the ball
  // is set only afterwards.
  SetDoubleFielder();
  if (g.BattingSide == 2) CrowdSound(60);
}

void FlyDouble() {
  auto& g = G();
  // Read before the flight is set up, since the fence tests further down need this value; moving
  // the line below SetBattedBallFlight could change them.
  const double d = G().BattedBallDistance;  // the batter's power distance of this play
  g.ResultCode = FlyOut;
  SetBattedBallFlight();
  // On half of the flies the flight's location is replaced by one to the pull side, gap or line. A
  // ball in the gap goes to the center fielder on every second draw.
  if (R(2) == 1) {
    if (g.BatterHand == 1) {
      g.BallFielder = 9;
      if (R(2) == 1) {
        g.BallLocation = 89;
        if (R(2) == 1) g.BallFielder = 8;
      } else {
        g.BallLocation = 90;
      }
    } else {
      g.BallFielder = 7;
      if (R(2) == 1) {
        g.BallLocation = 78;
        if (R(2) == 1) g.BallFielder = 8;
      } else {
        g.BallLocation = 70;
      }
    }
  }
  PullShortDriveOffTheFence(d);
  if (g.BallLocation == 7) {
    const int a = R(2);
    // A drive more than 30 short of the fence would hardly be a double straight at the left
    // fielder: with the fence at 330 and d below 300, half of them move to the line. Right field
    // works the same way below.
    if (d < FenceDistance(1) - 30 && a == 1) PlaceBall(7, 70);
  }
  if (g.BallLocation == 9) {
    const int a = R(2);
    if (d < FenceDistance(5) - 30 && a == 1) PlaceBall(9, 90);
  }
  RangeCheck();
  // Ends the time as a fly out that SetBattedBallFlight was given; DescribeWallCarom already sees
  // a double.
  g.ResultCode = Double;
  Finder().FlyDepth = "L+";
  g.DeepDouble = HitDepth::Deep;
  DescribeWallCarom();
}

// Draws flights until one lands where a liner can be a double. A location outside the lists below
// is not accepted and leads to another draw, and kMaxFlightDraws ends the search if nothing fits.
void LineDriveDouble() {
  auto& g = G();
  g.ResultCode = LineOut;
  g.BallLocation = 0;
  Hits().LocationChosen = false;
  for (int tries = 0; tries < kMaxFlightDraws && !Hits().LocationChosen; ++tries) {
    SetBattedBallFlight();
    // The rare liner past first still has to pass the test for location 30 below.
    if (R(1000) == 1) {
      g.BallFielder = 3;
      g.BallLocation = 30;
    }
    const int loc = g.BallLocation;
    bool accept = false;
    if (OneOf(loc, {7, 8, 9})) {
      // A liner straight at an outfielder is seldom a double, so one in two hundred is kept.
      accept = R(200) == 1;
    } else if (OneOf(loc, {30, 50})) {
      const int a = R(10);
      // Down the line it is kept freely unless the outfield plays against doubles or the infield
      // guards the lines; then one in ten gets through.
      accept = a == 1 || (g.OutfieldAlignment != OutfieldAlign::NoDoubles && g.InfieldAlignment != InfieldAlign::Guard);
    } else if (OneOf(loc, {70, 90})) {
      const int a = R(2), b = R(20);
      // In the corners the coin comes first, and a no-doubles outfield cuts what is left to one in
      // twenty, that is 1 in 40 overall.
      accept = a == 1 && (b == 1 || g.OutfieldAlignment != OutfieldAlign::NoDoubles);
    } else if (OneOf(loc, {78, 89})) {
      accept = R(2) == 1;
    }
    if (accept) Hits().LocationChosen = true;
  }
  if (!Hits().LocationChosen) {  // a liner that never fits goes into the left-center gap
    g.BallFielder = 8;
    g.BallLocation = 78;
  }
  // One liner in six counts as deep, which opens the try for third and the longer telling of the
  // arrival.
  if (R(6) == 1) g.DeepDouble = HitDepth::Deep;
  RangeCheck();
  g.ResultCode = Double;
  DescribeExtraBaseHit();
}

// The same search as for the line drive with a shorter list: the corners pass on one coin in two,
// the gaps at once. The double stays shallow, so the batter's arrival is told as a close play.
void HustleDouble() {
  auto& g = G();
  g.ResultCode = LineOut;
  g.BallLocation = 0;
  Hits().LocationChosen = false;
  for (int tries = 0; tries < kMaxFlightDraws && !Hits().LocationChosen; ++tries) {
    SetBattedBallFlight();
    const int loc = g.BallLocation;
    if (OneOf(loc, {70, 90})) {
      if (R(2) == 1) Hits().LocationChosen = true;
    } else if (OneOf(loc, {78, 89})) {
      // The center fielder takes two gap balls in three, and the left or right fielder the third,
      // according to the gap.
      g.BallFielder = 8;
      if (R(3) == 1) g.BallFielder = loc == 78 ? 7 : 9;
      Hits().LocationChosen = true;
    }
  }
  if (!Hits().LocationChosen) {  // a hustle double that never fits goes into the left-center gap
    g.BallFielder = 8;
    g.BallLocation = 78;
  }
  RangeCheck();
  g.DeepDouble = HitDepth::Shallow;
  g.ResultCode = Double;
  DescribeHustleDouble();
}

void PlayTheKind() {
  if (KindIs(DoubleType::InfieldCollision)) {
    Collision();
  } else if (KindIs(DoubleType::GroundRuleFly)) {
    DescribeGroundRuleBounce();
    // The runners are sent on here because ResolveDouble returns for both ground-rule kinds before
    // the arrival at second, where other doubles do it.
    RunnersRunOn();
  } else if (KindIs(DoubleType::GroundRuleInterference)) {
    DescribeFanInterference();
    RunnersRunOn();
  } else if (KindIs(DoubleType::Ground)) {
    GrounderDouble();
  } else if (KindIs(DoubleType::Fly)) {
    FlyDouble();
  } else if (KindIs(DoubleType::LineDrive)) {
    LineDriveDouble();
  } else {
    // Takes the hustle double and any kind not named above, so a kind added to the enum ends up
    // here until it gets its own branch.
    HustleDouble();
  }
}

// --- step 5, the description ---

void Describe() {
  auto& g = G();
  const std::string words = ExtraBaseLocationWords(g.BallLocation);
  league::League().MessageText = words;
  const std::string last = BatterLastName();
  if (KindIs(DoubleType::InfieldCollision))
    g.PlayDescription = last + " doubled on an infield collision";
  else if (KindIs(DoubleType::Ground))
    g.PlayDescription = last + " grounded a double " + words;
  else if (KindIs(DoubleType::GroundRuleFly))
    g.PlayDescription = last + " bounced a double over the wall " + words;
  else if (KindIs(DoubleType::LineDrive))
    g.PlayDescription = last + " lined a double " + words;
  else g.PlayDescription = last + " doubled " + words;
  // Replaces the sentence chosen by kind. The copy to LastPlayText comes after it so that both
  // texts agree.
  if (SP().OffTheWall == 1) {
    league::League().MessageText = WallWords(words);
    g.PlayDescription = last + " doubled off the wall " + league::League().MessageText;
  }
  Finder().LastPlayText = g.PlayDescription;
}

// --- step 6, the runners (true when the game is over) ---

bool MoveRunners() {
  auto& g = G();
  if (RunnerOn(3)) {
    Append(RunnerLastName(3) + " " + PhraseTrimmed(400));
    Note(",3H");
    // A run that ends the game ends the play: nobody else moves.
    if (ScoreRunnerFrom(3)) return true;
  }
  if (RunnerOn(2)) {
    // The name is taken before he scores, because afterwards he is no longer on second to be
    // looked up.
    SP().RunnerName = RunnerLastName(2);
    const bool over = ScoreRunnerFrom(2);
    Append(SP().RunnerName + " " + PhraseTrimmed(400));
    Note(",2H");
    if (over) return true;
  }
  if (RunnerOn(1) && g.WalkOffWin != 1) {
    Note(",13");
    // Moves the man on first two bases, to third, which empties the way for the batter at second.
    AdvanceRunner(1, 2);
  }
  PlaceBatterOnBase(2);
  return false;
}

// --- step 7, the stretch and the send home ---

// True when the decision was taken at once, which ends the double: nobody
// watches, so no presenter is left to resume it.
bool LeaveDecision() {
  auto& g = G();
  const int a = R(5), b = R(10);
  // Needs a deep ball, empty bases before the play, one draw in five and enough speed. A speed of
  // 7 passes seven of ten values of b, so about 14 in 100 such doubles lead to a try.
  int stretchTry = g.DeepDouble == HitDepth::Deep && !RunnerOn(3) && a == 1 && BatterSpeed() >= b && g.BasesBeforePlay.empty() ? 1 : 0;
  if (!g.BasesOccupied.empty() && g.Inning >= 9 && g.BattingSide == 2) stretchTry = 0;
  if (stretchTry == 1) Append(Finder().BatterName + " " + PhraseRTrimmed(219));
  // A shallow double leaves nothing to decide, and ContinuationCode keeps the None that
  // ResolveDouble gave it.
  if (g.DeepDouble != HitDepth::Deep) return false;
  g.ContinuationCode = stretchTry == 1 ? StretchDouble : None;
  SP().BaseCoachQuestion.clear();
  if (g.ContinuationCode == StretchDouble) {
    const int r = R(20);
    if (r == 1 || RealBatting(bl::Triples) == 0)
      Append(R(10) <= 2 ? "it's bouncing around out there" : "the ball is rattling around out there");
  }
  // Cannot clash with the try for third, which asks for an empty third base. The runner here is
  // the one who came from first, and the question is whether he goes home.
  if (RunnerOn(3)) {
    g.ContinuationCode = DoubleContinue;
    SP().RunnerName = RunnerLastName(3);
    Append(SP().RunnerName + " " + PhraseTrimmed(220));
  }
  return SettleContinuationIfUnwatched();
}

// --- step 8, the batter reaches second ---

void ErrorOnArrival(const std::string& name) {
  auto& g = G();
  const int position = g.BallFielder;
  const int fielder = FielderAt(position);
  const int r = R(200);
  const int realErrors = SidePlayer(g.FieldingSide, fielder).Fielding(position, 1).Get(records::fielding_line::Errors);
  const bool closeLate = std::abs(g.RunsBySide[1] - g.RunsBySide[2]) <= 3 && g.BattingSide == 2 && g.Inning >= 9;
  // One arrival in two hundred gets this far, and only if third is empty and the fielder has
  // errors in his real record at that position. Late in a close game the error is ruled out unless
  // the bases are "123".
  if (r != 1 || RunnerOn(3) || realErrors == 0 || (closeLate && g.BasesOccupied != "123")) return;
  SP().OutfieldErrorOnPlay = true;
  Cue(13);
  SetLineQuickRun(g.PlayLineCount, 0);
  Replace("and the ball gets past " + FielderName(position) + "!");
  Append(name + " will end up at third");
  Cue(103);
  BallTo(3);
  // The runners on base owe the base the error gave them; so does a scorer already marked.
  for (int slot = 1; slot <= kRunnerSlots; ++slot) {
    const auto s = Z(slot);
    if (g.RunnerOnBase[s] <= 0) continue;
    // Slots 1 to 3 gain one in any case. A later slot gains one only if it is marked: 1 becomes 2,
    // 0 stays 0.
    if (slot <= 3 || g.ReachedOnError[s] >= 1) ++g.ReachedOnError[s];
  }
  AdvanceRunner(2);
  // The batter had his double already, so the error is charged for the extra base and not for a
  // lost out.
  ChargeError({.Position = position, .PreventedOut = false});
  Note("+e" + std::to_string(position));
}

// The name goes back to the caller through the reference, so WrapUp uses the same form, first name
// or not, if the batter has hit for the cycle.
void DeepArrival(std::string& name) {
  auto& g = G();
  const int a = R(2);
  if (phrasing::BiasSide() == g.BattingSide && a == 1) name = FirstName(g.BattingSide, g.CurrentBatter);
  if (R(5) == 1) {
    name = Finder().BatterName;
    if (!RunnerOn(3)) {
      Append(name + " " + PhraseRTrimmed(219));
      if (R(10) <= 3) Append(PhraseRTrimmed(221));
      else Replace(platform::Trim(CurrentLine()) + " and holds");
    } else {
      Append(name + " " + PhraseRTrimmed(231));
    }
  } else {
    Append(name + " " + PhraseRTrimmed(231));
  }
  const int line = g.PlayLineCount;
  // The arrival can take two lines, so ball and cue are set on the last two; a cue that is already
  // there stays.
  for (int l : {line - 1, line}) {
    BallTo(2, l);
    CueIfNone(199, l);
  }
  if (g.RunnersBeforePlay[2] > 0) TargetRunner(line - 1, 2, kHomePlateBase);
  SetLineQuickRun(line, 1);
  SetRelayFielder();
  // The cue is built from the position of the man covering, so position 6 gives 406. It must
  // follow SetRelayFielder.
  Cue(400 + SP().CoveringFielder);
  if (g.BallFielder < 7) {
    const int loc = g.BallLocation;
    // An infielder cannot bring in a double, so the location names the outfielder: 30 becomes 9,
    // 56 becomes 7, anything unlisted 8. ErrorOnArrival charges this position, so the change has
    // to come first.
    g.BallFielder = OneOf(loc, {3, 4, 9, 30, 43, 89, 90}) ? 9 : OneOf(loc, {5, 7, 50, 56, 70}) ? 7 : 8;
  }
  ErrorOnArrival(name);
}

void CloseArrival(const std::string& name) {
  auto& g = G();
  const std::string& batter = Finder().BatterName;
  Append(batter + " " + PhraseRTrimmed(218));
  // Drawn once and kept, because the lines before and after the one about going for two both
  // depend on it.
  g.LookedAtSecond = R(5) == 1 ? 1 : 0;
  if (g.LookedAtSecond == 1) PhraseLookAtSecond();
  PhraseGoingForTwo();
  if (g.LookedAtSecond == 1) PhraseTryingForSecond();
  if (RunnerOn(3)) Replace(name + " " + PhraseRTrimmed(228) + "!");
  // Gives the ball to the outfielder behind the infielder before the throw is told. Middle
  // infielders at location 64 hand it to center field, otherwise the second baseman to right and
  // the shortstop to left.
  switch (g.BallFielder) {
    case 3: g.BallFielder = 9; break;
    case 4: g.BallFielder = g.BallLocation == 64 ? 8 : 9; break;
    case 5: g.BallFielder = 7; break;
    case 6: g.BallFielder = g.BallLocation == 64 ? 8 : 7; break;
    default: break;
  }
  NameBallFielder(g.BallFielder);
  PhraseThrowFrom();
  Append(WithSubject(batter, PhraseRTrimmed(227)));
  SP().ClosePlayRunner = g.CurrentBatter;
  g.ClosePlayBase = 100;
  RunnersRunOn();
  BallTo(2);
  Cue(102);
  Append("safe!");
  SetCrowdLevel();
  UmpireSound(40);
  Append("double");
}

void BatterReachesSecond(std::string& name) {
  auto& g = G();
  // Kept because the lines below can turn a shallow double into a deep one. The telling of the
  // arrival follows the earlier value, while LeaveDecision has already run.
  const HitDepth priorDeepHit = g.DeepDouble;
  if (g.DeepDouble == HitDepth::Shallow && g.WalkOffWin != 1 && RunnerOn(3)) {
    Append(RunnerLastName(3) + " " + PhraseTrimmed(399));
    if (R(10) <= 9) g.DeepDouble = HitDepth::Deep;
  }
  name = Finder().BatterName;
  if (priorDeepHit != HitDepth::Deep) {
    CloseArrival(name);
    return;
  }
  // With a decision pending the decision tells the batter's arrival.
  if (g.ContinuationCode == None) DeepArrival(name);
  RunnersRunOn();
  // After an error the ball is already on its way to third, and sending it to second would undo
  // that.
  if (!SP().OutfieldErrorOnPlay) {
    BallTo(2);
    CueIfNone(199);
  }
}

// --- step 10, the wrap-up ---

void WrapUp(const std::string& name) {
  auto& g = G();
  int relay = 6;
  const int loc = g.BallLocation;
  if (OneOf(loc, {3, 4, 9, 30, 43, 89, 90})) relay = 4;
  else if (OneOf(loc, {1, 8, 64}) && g.BatterHand == 1) relay = 4;
  // Leaves a relay man for the fly double only: a fly to 89 gives 4, a line drive to the same
  // place 0. The ground-rule kinds do not reach this point.
  if (KindIs(DoubleType::Hustle) || KindIs(DoubleType::Ground) || KindIs(DoubleType::InfieldCollision) ||
      KindIs(DoubleType::LineDrive))
    relay = 0;
  SP().RelayFielder = relay;
  if (CycleJustCompleted(BattingEvent::Double)) {
    Append(name + " has just hit for the cycle!");
    g.HighlightPlay = true;
  }
  DoubleStumble();
  if (KindIs(DoubleType::LineDrive) && this_game::Pitching(G().FieldingSide, G().CurrentPitcher, records::pitching_line::EarnedRuns) >= 3 &&
      g.Outs <= 2)
    CheckNotSharpToday();
}

}  // namespace

namespace hits {

void DoubleStumble() {
  auto& g = G();
  // The tagger takes the place of BallFielder during the stumble, so the outfielder who played the
  // ball is put back at the end.
  const int savedBallFielder = g.BallFielder;
  const int r = R(1000);
  // The draw is made on every call, but the out needs an empty BasesOccupied, a runner on second
  // and a 1 out of a thousand.
  if (g.BasesOccupied.empty() && r == 1 && g.Outs <= 2 && RunnerOn(2)) {
    // A batter tagged out off the bag has no try for third left to make.
    if (g.ContinuationCode == StretchDouble) g.ContinuationCode = None;
    g.BallFielder = R(2) == 1 ? 6 : 4;
    const int tagger = g.BallFielder;
    // The tagger's own putout, as the notation writes it.
    RecordOut({.Putout = tagger, .EarnedRunOut = RunnerHasResponsiblePitcher(2)});
    const std::string name = NameBallFielder(tagger);
    // ClearBase takes no argument, so the base to empty is handed over in this field.
    g.BaseNumber = 2;
    ClearBase();
    Note("," + std::to_string(tagger) + "u");
    const std::string& batter = Finder().BatterName;
    if (R(10) <= 3) {
      Append(batter + " stumbled off second");
      Cue(102);
      Append("and " + name + " just tagged him");
    } else {
      Append("but " + name + " just tagged " + batter);
      Cue(102);
    }
    Append("and he's out!");
  }
  g.BallFielder = savedBallFielder;
}

}  // namespace hits

// The order carries the play. The kind is fixed before the ball is placed, the placing before the
// sentence that names the location, and the sentence before the runners move, since a winning run
// ends the method there. A decision settled at once also ends it, before arrival and wrap-up.
void ResolveDouble() {
  auto& g = G();
  ResetHitsState();
  g.ContinuationCode = None;
  WritePlateAppearanceResult("D");
  SP().OutfieldErrorOnPlay = false;
  CreditHit(BattingEvent::Double);
  NoteTickerHits(false);
  ChooseKind();
  PrepareGroundRule();
  PlayTheKind();
  Describe();
  if (MoveRunners()) return;
  if (KindIs(DoubleType::GroundRuleFly) || KindIs(DoubleType::GroundRuleInterference)) return;
  if (LeaveDecision()) return;
  std::string name;
  BatterReachesSecond(name);
  WrapUp(name);
}

}  // namespace halvar::engine
