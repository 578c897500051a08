// Where a batted ball's fielder meets it: the first guess moved by who
// fields it, where it is hit, the play's roll and the park.
#include <cmath>

#include "game/animation/animation.h"
#include "platform/display_random.h"

namespace halvar::game::animation {

namespace {

// Moves the first guess at a batted ball's target, already in the frame, to where its fielder
// meets it. AdjustLandingSpot sends the play to the infield or outfield routine by fielder number;
// each picks an x by fielder and zone, then adds random shifts on top. The helpers blend the
// frame's spots by the play roll and fresh draws from the display's random sequence. The frame
// needs its spots, park scale, marks and first target filled in beforehand, since unmatched cases
// keep that target.
std::size_t Z(int i) { return static_cast<std::size_t>(i); }
int R(int n) { return platform::DisplayRandomNumber(n); }
double U() { return platform::DisplayRandomUniform(); }
int Round(double v) { return static_cast<int>(std::nearbyint(v)); }

// Both draws are made whatever the first says: the display's sequence stays one.
bool StationRoll(int playRoll, bool shortstop) {
  const bool a = R(3) == 1;
  const int b = R(10);
  // The shortstop's test runs the other way. With a play roll of 4 and b at 7, his ball stays at
  // his spot and another fielder's moves, unless a has already decided.
  return a || (shortstop ? playRoll >= b : playRoll < b);
}
bool GapRoll(int playRoll) {
  const bool a = R(2) == 1;
  const int b = R(10);
  return a || playRoll < b;
}

// Borrows the frame, so it must not outlive it.
struct Spots {
  const FieldFrame& f;
  double X(int k) const { return f.spotX[Z(k)]; }
  double Y(int k) const { return f.spotY[Z(k)]; }
};

// A station ball: at the fielder's spot, or a quarter of the way to one neighbour.
double Station(const Spots& s, int k, int towardOne, int towardTwo, int playRoll, bool shortstop = false) {
  // A failed roll costs two draws, a passed one a third to pick the neighbour. From 6000 toward
  // 5000 the ball lands at (18000 + 5000) / 4 = 5750.
  if (!StationRoll(playRoll, shortstop)) return s.X(k);
  return R(2) == 1 ? (3 * s.X(k) + s.X(towardOne)) / 4 : (3 * s.X(k) + s.X(towardTwo)) / 4;
}
// A gap ball between a fielder and the zone spot: a fifth of the way, or a quarter on the gap roll.
double Gap(const Spots& s, int zone, int k, int playRoll) {
  const double fifth = (4 * s.X(zone) + s.X(k)) / 5;
  return GapRoll(playRoll) ? (3 * s.X(zone) + s.X(k)) / 4 : fifth;
}
// Leans toward the fielder more than Gap does. With the zone at 3000 and the fielder at 6000, x is
// 4500, or 5000 on the gap roll.
double OutfieldGap(const Spots& s, int zone, int k, int playRoll) {
  const double half = (s.X(zone) + s.X(k)) / 2;
  return GapRoll(playRoll) ? (2 * s.X(k) + s.X(zone)) / 3 : half;
}

bool CornersIn(engine::InfieldAlign alignment) {
  return alignment == engine::InfieldAlign::Corners || alignment == engine::InfieldAlign::In;
}

}  // namespace

void SetInfieldLanding(const PlaySnapshot& p, FieldFrame& f, double w) {
  const Spots s{f};
  const double sx = f.parkScaleX, sy = f.parkScaleY;
  const int F = p.ballFielder, L = p.ballLocation, roll = p.playRoll;
  double& x = f.ballTargetX;
  double& y = f.ballTargetY;
  const bool foul = p.result == "FOUL";
  const std::string& grade = p.hitStrength;
  switch (F) {
    case 2: x = s.X(2); break;
    case 3:
      if (L == 3) x = Station(s, 3, 43, 30, roll);
      else if (L == 30) {
        // Strength moves the ball off the line spot. A soft one ends three icon widths inside it,
        // while a hard one gets its half width back and starts from the spot itself.
        x = s.X(30) - 0.5 * w;
        if (grade == "S") x -= 2.5 * w;
        else if (grade == "L" || grade == "L+") x += 0.5 * w;
        x -= sx * (R(50) + 100 - 10 * roll);
        // Replaces the spot, strength and roll shifts above, whose draw is already spent. The foul
        // shift comes after, so it survives.
        if (CornersIn(p.infieldAlignment)) x = (3 * s.X(1) + s.X(3)) / 4;
        if (foul) x += sx * 500 + sx * R(500);
      } else if (L == 43) x = Gap(s, 43, 3, roll);
      break;
    case 4:
      if (L == 4) x = Station(s, 4, 64, 43, roll);
      else if (L == 30) x = s.X(30) + sx * 500 + sx * (R(500) + 500) * (p.foulTerritory ? 1 : 0);
      else if (L == 43) x = Gap(s, 43, 4, roll);
      else if (L == 64) x = Gap(s, 64, 4, roll);
      break;
    case 5:
      if (L == 5) x = Station(s, 5, 50, 56, roll);
      else if (L == 50) {
        // From his own station, not the line's spot.
        x = s.X(5) + 0.1 * w;
        if (grade == "S") x += w;
        else if (grade == "L" || grade == "L+") x -= 0.5 * w;
        if (CornersIn(p.infieldAlignment)) x = (2 * s.X(1) + s.X(5)) / 3;
        if (foul) x -= sx * 700 + sx * R(500);
      } else if (L == 56) x = Gap(s, 56, 5, roll);
      // Overrides the zone's x and the guessed y with the bag, but the random shifts below can
      // still move the ball.
      if (p.thirdBaseBagPlay) {
        x = f.baseX[3];
        y = f.baseY[3];
      }
      break;
    case 6:
      if (L == 6) x = Station(s, 6, 56, 64, roll, true);
      else if (L == 50) {
        x = s.X(50) - sx * 500;
        if (foul) x -= sx * 700 + sx * R(500);
      } else if (L == 56) x = Gap(s, 56, 6, roll);
      else if (L == 64) x = Gap(s, 64, 6, roll);
      break;
    default: break;
  }
  {
    const bool a = R(3) == 1;
    const int b = R(10);
    if (L != 50 && L != 30 && (a || roll >= b)) x += R(200) - R(200);
  }
  // The draw stands before the result test, so it is spent whatever the result. Swapping the two
  // would change the numbers later draws get.
  if (R(3) == 1 && p.result == "GBE") x += sx * R(250) - sx * R(250);
  if ((p.result == "PO" || p.result == "LO") && F == L) {
    x += sx * R(200) - sx * R(200);
    y += sy * R(200) - sy * R(200);
  }
  if (F == 2) {
    x += sx * R(1500) - sx * R(1500);
    y += sy * R(500) - sy * R(500);
  }
  if (p.foulTerritory) {
    const FieldMarks& m = f.marks;
    // Gives the fielder's weight in the blends below, so a small share lands near the fence. With
    // the fence at 1000, the catcher at 5000 and a share of 0.25, y is 2000.
    const auto share = [](double part) {
      double c = part * U();
      if (R(3) == 1) c = U();
      return c;
    };
    if (F == 2) {
      const double c = share(0.4);
      y = m.fencePointY[2] * (1 - c) + s.Y(2) * c;
    } else if (F == 3 || F == 4) {
      const double r = share(0.5);
      x = m.fencePointX[1] * (1 - r) + s.X(3) * r;
      y += R(500);
      if (F == 4) {
        y += 300;
        x += 300;
      }
    } else if (F == 5 || F == 6) {
      const double r = share(0.5);
      x = m.fencePointX[3] * (1 - r) + s.X(5) * r;
      y += R(500);
      if (F == 6) {
        y += 500;
        x -= 300;
      }
    }
  }
  // Runs last because it reads the finished x and y; any later shift would leave the outfielder
  // heading for an old spot.
  if (p.result == "PO" && F <= 6) {
    // An outfielder backs up a pop near his line, a third of the way in.
    const int k = (L == 3 || L == 30) ? 9 : (L == 5 || L == 50) ? 7 : 0;
    if (k != 0) {
      f.targetX[Z(k)] = Round((2 * s.X(k) + x) / 3);
      f.targetY[Z(k)] = Round((2 * s.Y(k) + y) / 3);
    }
  }
}

void SetOutfieldLanding(const PlaySnapshot& p, FieldFrame& f, double w) {
  const Spots s{f};
  const double sx = f.parkScaleX, sy = f.parkScaleY;
  const int F = p.ballFielder, L = p.ballLocation, roll = p.playRoll;
  const FieldMarks& m = f.marks;
  double& x = f.ballTargetX;
  double& y = f.ballTargetY;
  const std::string& r = p.result;
  const bool reviewedHomer = p.homeRunKind == "HR-REVIEW" && r == "HR";
  const bool reviewedFoul = p.foulKind == "HR-REVIEW" && r == "FOUL";
  // A fly short of the fence comes down near the fielder's own spot.
  const auto shortOfFence = [&](int k, int fence) {
    // The two tests stack and the closer one wins. With the fence at 330, a distance of 345 adds
    // R(200) to the fielder's spot, and 335 draws again and adds R(100) instead.
    if (p.hitDistance < fence + 20) x = s.X(k) + R(200);
    if (p.hitDistance < fence + 10) x = s.X(k) + R(100);
  };
  switch (F) {
    case 7:
      if (L == 7) {
        x = Station(s, 7, 70, 78, roll);
        shortOfFence(7, p.fenceDistance[0]);
      } else if (L == 50 || L == 70) {
        const double wall = m.wallMarkX[70];
        x = wall + sx * (R(100) + 50) + w;
        if (r == "LO") x += w;
        // Deep flies and extra-base hits drop the icon-width gap and come down just off the wall
        // mark; a reviewed homer sits exactly on it.
        if (p.hitDepth.starts_with("L+") || r == "T" || r == "D" || r == "HR") {
          x = wall + 10 * sx + R(100);
          if (reviewedHomer) x = wall;
        }
        if (reviewedFoul) x = wall;
      } else if (L == 78) x = OutfieldGap(s, 78, 7, roll);
      break;
    case 8:
      if (L == 8) x = Station(s, 8, 78, 89, roll);
      else if (L == 78) x = OutfieldGap(s, 78, 8, roll);
      else if (L == 89) x = OutfieldGap(s, 89, 8, roll);
      break;
    case 9:
      if (L == 9) {
        x = Station(s, 9, 90, 89, roll);
        shortOfFence(9, p.fenceDistance[4]);
      } else if (L == 30 || L == 90) {
        // Unlike the left-field line, no random or scaled shift.
        const double wall = m.wallMarkX[90];
        x = wall - w;
        if (r == "LO") x -= w;
        if (reviewedHomer) x = wall;
        if (reviewedFoul) x = wall;
      } else if (L == 89) x = OutfieldGap(s, 89, 9, roll);
      break;
    default: break;
  }
  {
    const bool a = R(3) == 1;
    const int b = R(10);
    if (L != 90 && L != 70 && (a || roll >= b)) x += R(200) - R(200);
  }
  // Keeps the target's x positive after the shifts; y has no such floor.
  if (x < 1) x = 1;
  y += sy * R(250) - sy * R(250);
}

void AdjustLandingSpot(const PlaySnapshot& p, FieldFrame& f, double iconWidth) {
  if (p.ballFielder >= 7) SetOutfieldLanding(p, f, iconWidth);
  else SetInfieldLanding(p, f, iconWidth);
}

}  // namespace halvar::game::animation
