// The odd single with the batter off first: the single's flight and lines,
// then the batter caught between the bases.
#include <initializer_list>
#include <string>

#include "engine/core/finder_state.h"
#include "engine/results/common/credits.h"
#include "engine/results/hits/hits.h"
#include "engine/results/common/runners.h"
#include "engine/results/odd_plays/odd_plays.h"
#include "engine/results/odd_plays/odd_plays_common.h"
#include "engine/running/continuation.h"

namespace halvar::engine {

namespace {

using namespace odd_plays;
using enum ResultCode;

constexpr int kTurnsForSecondGroup = 218;  // "<batter> rounds first" and the like
constexpr int kArrivesGroup = 300;         // the runner's arrival before the call

bool IsOneOfLocations(int location, std::initializer_list<int> list) {
  for (int l : list)
    if (l == location) return true;
  return false;
}

// A pop between two infielders who collide.
void PopBetweenInfielders() {
  auto& g = G();
  // R(4) + 2 gives 3 to 6, the infielders without pitcher and catcher. The location then lies
  // between that fielder and a neighbour: the second baseman gets 43 or 64, the first baseman only
  // 43.
  g.BallFielder = R(4) + 2;
  switch (g.BallFielder) {
    case 3: g.BallLocation = 43; break;
    case 4: g.BallLocation = R(2) == 1 ? 43 : 64; break;
    case 5: g.BallLocation = 56; break;
    default: g.BallLocation = R(2) == 1 ? 64 : 56; break;
  }
  seam::DescribeFieldersCollide();
}

// The flight is drawn for the current ResultCode, so the code is GroundBall during the draws and
// goes back to Single before the lines are written.
void GrounderThroughTheInfield() {
  auto& g = G();
  g.ResultCode = GroundBall;
  DrawFlightUntil(
      [&] {
        if (g.BallFielder == 2) {  // never the catcher's: the shortstop's, up the middle
          g.BallFielder = 6;
          g.BallLocation = 64;
        }
        // One draw in a hundred is moved to 64, which the list below accepts, so the redraws can
        // end whatever the flight gives. If all of them fail, the ball goes to the shortstop at
        // 64.
        if (R(100) == 1) g.BallLocation = 64;
        return IsOneOfLocations(g.BallLocation, {43, 56, 64});
      },
      6, 64);
  g.ResultCode = Single;
  if (Finder().GrounderForce == "S") Finder().GrounderForce = "L";
  // Only the lines are skipped when nobody watches. The flight is drawn regardless, because
  // TheSingle builds the description and the chasing fielder's name from it.
  if (!NobodyWatchesPlay()) seam::DescribeCollisionTrickle();
}

// The acceptance odds set where bloops land: the outfield spots pass at once, the gaps between
// infielders one time in three, and spots 3 to 6 one time in fifty. Anything else is drawn again.
void BloopThatDropsIn() {
  auto& g = G();
  g.ResultCode = LineOut;
  DrawFlightUntil(
      [&] {
        if (R(100) == 1) g.BallLocation = 64;
        const int at = g.BallLocation;
        if (IsOneOfLocations(at, {7, 8, 9, 78, 89})) return true;
        if (at >= 3 && at <= 6) return R(50) == 1;
        if (IsOneOfLocations(at, {43, 56, 64})) return R(3) == 1;
        return false;
      },
      8, 8);
  g.ResultCode = Single;
  if (!NobodyWatchesPlay()) seam::DescribeBallDroppingIn();
}

void LinerForASingle() {
  auto& g = G();
  g.ResultCode = LineOut;
  DrawFlightUntil(
      [&] {
        const int at = g.BallLocation;
        if (IsOneOfLocations(at, {7, 8, 9, 43, 56, 64, 78, 89})) return true;
        // Unlike the bloop, a liner passes at once through the infield gaps; one at the pitcher or
        // an infielder is kept only one time in thirty.
        if (at == 1 || (at >= 3 && at <= 6)) return R(30) == 1;
        return false;
      },
      8, 8);
  g.ResultCode = Single;
  if (!NobodyWatchesPlay()) seam::DescribeCutOff();
}

// Of 1000 draws, 1 is the collision, 299 are grounders, 50 bloops and 650 liners. The helpers
// overwrite ResultCode to steer the flight, so the caller's code is kept here and put back
// afterwards.
void TheSingle() {
  auto& g = G();
  const ResultCode kept = g.ResultCode;
  g.ResultCode = Single;
  const int r = R(1000);
  if (r == 1) PopBetweenInfielders();
  else if (r <= 300) GrounderThroughTheInfield();
  else if (r <= 350) BloopThatDropsIn();
  else LinerForASingle();
  g.ResultCode = kept;
  g.PlayDescription = g.DescriptionBatterName + " singled " + DirectionText(g.BallLocation);
  // OffFirst names the thrower from this, so it must follow the flight that settles BallFielder.
  g.ChasingFielderName = FielderName(g.BallFielder);
}

enum class Outcome { SafeAtFirst, SafeAtSecond, OutAtFirst, OutAtSecond };

void BackToFirstInARundown(const std::string& batter) {
  auto& g = G();
  PhraseLine(batter, kTurnsForSecondGroup);
  Line("he's going for second");
  Line("he changed his mind");
  Line("they have him in a rundown!");
  // The shortstop becomes the fielder of the ball, so an out at first after this is an assist for
  // 6 and puts "/63" in the batter's cell.
  g.BallFielder = 6;
  Line("he's hustling back to first");
  Line(FielderName(6) + " fires to first");
}

// The batter's wandering, and how it ends.
Outcome OffFirst(std::string& ending) {
  // Draws 1, 2 and 3 of ten are the change of mind, the rundown back to first and the rundown on
  // to second; the other seven are a plain throw to first. Each then ends safe or out on an even
  // draw. `ending` is set in every branch, but the caller adds it only for an out.
  auto& g = G();
  const std::string& batter = Finder().BatterName;
  const int r = R(10);
  if (r == 1) {
    PhraseLine(batter, kTurnsForSecondGroup);
    Line("he's going for second");
    Line("he changed his mind");
    Line("he's hustling back to first");
    Line(g.ChasingFielderName + " fires to first!");
    ending = ", out off 1st";
    return R(2) == 1 ? Outcome::SafeAtFirst : Outcome::OutAtFirst;
  }
  if (r == 2) {
    BackToFirstInARundown(batter);
    ending = ", out off 1st";
    return R(2) == 1 ? Outcome::SafeAtFirst : Outcome::OutAtFirst;
  }
  if (r == 3) {
    BackToFirstInARundown(batter);
    Line("now " + batter + " is going back to 2nd");
    if (R(3) == 1) {
      Line("back to 1st");
      Line("back to 2nd");
    }
    // The first baseman holds the ball for this one line. Setting the shortstop back afterwards
    // gives him the assist if the batter is out.
    g.BallFielder = 3;
    Line(FielderName(3) + " throws to second");
    g.BallFielder = 6;
    ending.clear();  // the rundown's out at second adds nothing to the description
    return R(2) == 1 ? Outcome::SafeAtSecond : Outcome::OutAtSecond;
  }
  PhraseLine(batter, kTurnsForSecondGroup);
  Line(g.ChasingFielderName + " throws to first!");
  Line(batter + " is heading back to 1st");
  ending = ", out off first";
  return R(2) == 1 ? Outcome::SafeAtFirst : Outcome::OutAtFirst;
}

}  // namespace

// TheSingle must run first: OffFirst uses the fielder it leaves behind, and the endings are
// appended to the description it writes. The batter is put on a base only in the safe branches, so
// an out has no base to clear.
bool ResolveOddSingleOffFirst() {
  auto& g = G();
  TheSingle();
  std::string ending;
  const Outcome outcome = OffFirst(ending);
  const std::string& batter = Finder().BatterName;
  bool out = false;
  switch (outcome) {
    case Outcome::SafeAtFirst:
      PhraseLine(batter, kArrivesGroup);
      SafeLine();
      Line("that was close");
      PlaceBatterOnBase(1);
      break;
    case Outcome::SafeAtSecond:
      g.PlayDescription += ", to 2nd on rundown";
      PhraseLine(batter, kArrivesGroup);
      Line(FielderName(6) + " makes the tag");
      SafeLine();
      Line("that was close");
      PlaceBatterOnBase(2);
      break;
    case Outcome::OutAtFirst:
    case Outcome::OutAtSecond: {
      const bool atSecond = outcome == Outcome::OutAtSecond;
      g.PlayDescription += ending;
      PhraseLine(batter, kArrivesGroup);
      if (atSecond) Line(FielderName(6) + " makes the tag");
      OutLine(R(2) == 1 ? "out!" : "they got him!");
      // The assist is the fielder of the ball's (the shortstop's after the
      // rundown); the putout goes to the bag's man, the second baseman at
      // second though the shortstop's tag is told, and the cell ends "3".
      const int thrower = g.BallFielder;
      RecordOut({.Putout = atSecond ? 4 : 3, .Assists = {thrower}});
      NoteInBatterCell("/" + std::to_string(thrower) + "3");
      out = true;
      break;
    }
  }
  phrasing::AdjustCrowd();
  return out;
}

}  // namespace halvar::engine
