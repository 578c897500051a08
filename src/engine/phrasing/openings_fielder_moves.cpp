// What the chasing fielder does on the way to a fly ball: comes in, drifts or
// gives chase, dives or leaps, is under it, reaches in, or runs into the wall.
#include "engine/core/finder_state.h"
#include "engine/phrasing/openings.h"

#include "engine/phrasing/openings_common.h"

namespace halvar::engine::openings {

using enum ResultCode;

namespace {

// Decides how the fielder goes after a fly ball and writes the lines for it. FlyBallFirstMoves
// sets the flags for coming in, drifting, chasing, diving and leaping from the fly's depth, the
// fielder's rating and random draws. FlyBallFielderPlay later reads those flags, along with ones
// left by the flight remarks, and turns them into text. The flags live in the shared game state,
// so the first must run before the second, and FielderNamed tells later lines whether the name has
// been used.
bool HitResult() {
  const ResultCode& code = G().ResultCode;
  return code == Double || code == Triple || code == HomeRun || (Finder().FlyDepth == "S" && code == Single);
}

// Depth decides which move is possible: a dive on short to long flies, a leap at L+, neither at
// L++. The rating r is then weighed against draws, in opposite directions for hits and outs.
void DiveOrLeap(double r) {
  auto& g = G();
  const std::string& depth = Finder().FlyDepth;
  auto dive = [&]() {
    const int a = R(10);
    const int b = R(10);
    // On a hit a weak fielder is likelier to dive in vain, on an out a good one to succeed. With r
    // at 8 and a at 1, a hit needs b of 8 to 10 and an out b of 1 to 8.
    if (HitResult() ? (a == 1 && r <= b) : (a == 1 && r >= b)) g.DiveFlag = 1;
  };
  if (depth == "S") {
    g.LeapFlag = 0;
    dive();
  } else if (depth == "M" || depth == "L") {
    g.LeapFlag = 0;
    // A ball hit straight at the fielder needs no dive.
    if (g.BallLocation != g.BallFielder) dive();
  } else if (depth == "L+") {
    g.DiveFlag = 0;
    if (HitResult()) {
      const int a = R(5);
      const int b = R(10);
      if (a == 1 && r <= b) g.LeapFlag = 1;
    } else {
      const int a = R(3);
      const int b = R(10);
      const int c = R(10);
      // Both b and c must be within the rating, so a leaping catch favors good fielders more
      // strongly than a dive does.
      if (a == 1 && r >= b && r >= c) g.LeapFlag = 1;
    }
  } else if (depth == "L++") {
    g.DiveFlag = g.LeapFlag = 0;
  }
  // The draw is made for every fielder, though only the right fielder can lose his dive or leap by
  // it.
  if (const int d = R(100); g.BallFielder == 9 && d <= 35) g.LeapFlag = g.DiveFlag = 0;
  if (g.ResultCode == Double && g.DoubleHitKind == DoubleType::Hustle) g.LeapFlag = 0;
  // A dive or leap is one man's play, so the second fielder is dropped.
  if (g.LeapFlag == 1 || g.DiveFlag == 1) g.TwoFieldersFlag = 0;
  if (depth == "L++") g.DiveFlag = g.LeapFlag = 0;
}

// The random side stands only where none of the position checks fixes it. For instance, the center
// fielder going to 78 moves right and going to 89 moves left.
void DriftLine() {
  auto& g = G();
  Append("");
  std::string side = R(2) == 1 ? "R" : "L";
  const int f = g.BallFielder;
  const int at = g.BallLocation;
  if (f == 7 && at == 70) side = "R";
  if (f == 7 && at == 78) side = "L";
  if (f == 8 && at == 78) side = "R";
  if (f == 8 && at == 89) side = "L";
  if (f == 9 && at == 89) side = "R";
  if (f == 9 && at == 90) side = "L";
  // Lets the under-it line say "he's" instead of repeating the name.
  g.FielderNamed = 1;
  const std::string& N = g.ChasingFielderName;
  const int d = R(10);
  if (side == "L") {
    Write(d == 1 ? N + " moves to his left" : d == 2 ? N + " drifts to his left" : N + " " + platform::RTrim(SP(130)));
  } else {
    Write(d == 1 ? N + " moves to his right" : d == 2 ? N + " drifts to his right" : N + " " + platform::RTrim(SP(131)));
  }
}

}  // namespace

// The playable argument is the result of FlyBallFlightRemarks; a ball already called playable gets
// no drift line.
void FlyBallFirstMoves(bool playable) {
  auto& g = G();
  const std::string& depth = Finder().FlyDepth;
  const double r = FielderRating(g.BallFielder);
  // 1. coming in
  g.ComingInFlag = 0;
  if (depth == "S") {
    if (R(3) == 1) {
      g.ComingInFlag = 1;
      if (R(2) == 1) g.TwoFieldersFlag = 1;
    }
    const int x = R(2);
    const int y = R(5);
    // Only ratings of 6 or more can pass. A rating of 8 passes when y is 1 to 3, and then one
    // fielder comes in alone, whatever the step above decided.
    if (x == 1 && r >= y + 5) {
      g.TwoFieldersFlag = 0;
      g.ComingInFlag = 1;
    }
  }
  // 2. drift or chase in a gap
  g.DriftFlag = 0;
  // In the gaps, three draws in ten give a drift and two a chase.
  if (g.BallLocation == 78 || g.BallLocation == 89) {
    const int d = R(10);
    if (d <= 3) {
      g.DriftFlag = 1;
    } else if (d <= 5) {
      g.ChaseFlag = 1;
      if (R(2) == 1) g.TwoFieldersFlag = 1;
    }
  }
  // 3. dive or leap
  DiveOrLeap(r);
  // Has to follow DiveOrLeap, because a dive rules out the drift.
  if (g.ComingInFlag == 1 || g.DiveFlag == 1 || g.ChaseFlag == 1 || playable || depth == "L+" ||
      depth == "L++") {
    g.DriftFlag = 0;
  }
  // 4. the drift line
  if (g.DriftFlag == 1) DriftLine();
}

// Runs after FlyBallDeepFlight, which may clear ChaseFlag or set ReachInFlag, both read here.
void FlyBallFielderPlay() {
  auto& g = G();
  const ResultCode& code = g.ResultCode;
  const std::string& depth = Finder().FlyDepth;
  const double r = FielderRating(g.BallFielder);
  // 5. under it
  g.UnderItFlag = 1;
  {
    // Drawn in every case, but it matters only when the fielder is coming in: half the time he is
    // then not said to be under the ball.
    const int d = R(2);
    if (g.LeapFlag == 1 || g.DiveFlag == 1 || g.ReachInFlag == 1 || code == HomeRun || code == Triple ||
        code == Double || depth == "L+" || depth == "L++" || (g.ComingInFlag == 1 && d == 1) || code == Foul ||
        code == FlyOutError) {
      g.UnderItFlag = 0;
    }
  }
  if (code == Foul) {
    g.TwoFieldersFlag = 0;
    if (g.DiveFlag == 1) g.ComingInFlag = 0;
  }
  // 6. and 7.
  if (g.ChaseFlag == 1) {
    if (g.TwoFieldersFlag == 1) PhraseChasing();
    else PhraseFielderStored();
  }
  if (g.ComingInFlag == 1) PhraseComingIn();
  // 8. the under-it line
  if (g.UnderItFlag == 1) {
    Append("");
    const std::string& N = g.ChasingFielderName;
    const int d = R(10);
    if (g.FielderNamed == 0) {
      g.FielderNamed = 1;
      Write(d == 1 ? N + " is under it" : d == 2 ? N + " under it" : N + " " + platform::RTrim(SP(35)));
    } else {
      Write(d <= 2 ? std::string("he's under it") : SP(132));
    }
  }
  // 9. the fielder's play and the wall
  if (g.ReachInFlag == 1) PhraseReachesIn();
  if (g.DiveFlag == 1) PhraseDives();
  if (g.LeapFlag == 1) PhraseLeaps();
  const int d = R(5);
  // Only an outfielder with no other play described can hit the wall. On a home run that takes a
  // fly of depth L+ and a draw of 1.
  if (g.TwoFieldersFlag == 0 && g.UnderItFlag == 0 && g.ReachInFlag == 0 && g.LeapFlag == 0 && g.DiveFlag == 0 &&
      g.BallFielder >= 7 && (d == 1 || code != HomeRun) && (depth == "L+" || (depth == "L++" && code != HomeRun))) {
    g.WallCrashFlag = 0;
    const int gd = R(20);
    const int h = R(7);
    const int i = R(5);
    const int j = R(4);
    const int k = R(100);
    const int l = R(10);
    // All six draws are made before the test. With r at 8 the first chance needs gd of 1 and h up
    // to 5; on a fly out, i of 1 with j up to 2, or k of 1 with l up to 8, also does it.
    if ((gd == 1 && r >= h + 3) || (code == FlyOut && i == 1 && r >= j + 6) || (code == FlyOut && k == 1 && r >= l)) {
      ++g.WallCrashCount;
      g.WallCrashFlag = 1;
      g.WallCrashPlayer = FielderAt(g.BallFielder);
      const int line = AppendPlayLine("");
      // The sound belongs to the new line, and only a positive line number is used as an index.
      if (line > 0) G().LineHitSound[Z(line)] = 129;
      const std::string& N = g.ChasingFielderName;
      const int e = R(10);
      Write(e <= 3   ? std::string("he crashed into the wall!")
            : e == 4 ? std::string("he ran into the wall!")
            : e == 5 ? N + " hit the wall!"
                     : N + " crashed into the wall!");
    }
  }
}

}  // namespace halvar::engine::openings
