// The step, pace and profile rules of the on-field animation.
#include <algorithm>
#include <cmath>

#include "game/animation/animation.h"

namespace halvar::game::animation {

namespace {
// Works out the numbers the on-field animation moves by: pauses, step counts, ball heights,
// landing zones and icon places. Nothing is kept between calls, so a result follows from the
// arguments alone, with random draws passed in by the caller. AnimationKindOf also rewrites fields
// of the play it is given, so what is read from that play afterwards may differ from what was read
// before. Rounding goes through one helper that sends halves to the even number under the default
// rounding mode.
int Round(double v) { return static_cast<int>(std::nearbyint(v)); }
}  // namespace

// With sound effects off, speed 0 answers -1, apart from the 1 that speed 0 gives with them on.
// Otherwise it is a quarter of the speed plus 1: speed 100 gives 26, or 24 from icon style 2 up.
int StepWaitMillis(const AnimationSettings& s) {
  if (!s.soundEffects && s.speed == 0) return -1;
  const double f = s.iconStyle >= 2 ? 0.9 : 1.0;
  return Round(s.speed / 4.0 * f + 1);
}

// Each factor is rounded before the next is applied, so their order is part of the result. With
// full screen, compatibility and sound effects, 50 steps become 40, 32 and then 26.
int ScaleFlightSteps(int steps, bool pitcherTakesThrowOnGrounder, const AnimationSettings& s, double parkScaleY) {
  double n = steps;
  if (pitcherTakesThrowOnGrounder) n = Round(n * 1.5);
  if (s.fullScreen) n = Round(n * 0.8);
  if (s.compatibility && s.fullScreen) n = Round(n * 0.8);
  if (s.soundEffects && s.compatibility) n = Round(n * 0.8);
  // Speed 100 changes nothing; speed 200 makes 1.3 times the steps.
  n = Round(n * (1 + (s.speed - 100) * 0.003));
  return static_cast<int>(std::floor(n * parkScaleY));
}

int PitchSteps(int pitchSpeed, const AnimationSettings& s, double parkScaleY) {
  // A speed of 85 gives 30 steps, 97 gives 27 and 84 gives 31, because floor takes the negative
  // quotient down to -1.
  double n = 30 - std::floor((pitchSpeed - 85) / 4.0);
  if (s.fullScreen) n = Round(n * 0.8);
  if (s.compatibility && s.fullScreen) n = Round(n * 0.8);
  if (s.soundEffects && s.compatibility) n = Round(n * 0.8);
  n = Round(n * (1 + (s.speed - 100) * 0.003));
  const int steps = static_cast<int>(std::floor(n * parkScaleY));
  return std::max(steps, 12);
}

double AirLift(double t) {
  // The rise nears 1 just before halfway. The fall starts at 0.96875 and reaches 0 at t = 1.
  if (t < 0.5) return std::pow(t / 0.5, 0.85);
  return 1 - std::pow(t, 5);
}

double HopLift(int hops, double t) {
  if (hops == 3) {
    // Three hops keep the rounded boundaries they were drawn with.
    static constexpr double kEdges[] = {0, 0.166, 0.333, 0.5, 0.666, 0.832, 1.0};
    int k = 0;
    while (k < 5 && t > kEdges[k + 1]) ++k;
    const double a = kEdges[k];
    return k % 2 == 0 ? 1 - 6 * (t - a) : (t - a) / 0.166;
  }
  // At least one hop, so the division below never meets zero.
  hops = std::clamp(hops, 1, 5);
  const double d = 1.0 / (2 * hops);
  // A boundary belongs to the piece before it, and t = 0 would give -1 without the max. With two
  // hops, t = 0.6 falls in piece 2, which starts at 0.5, and the lift is 0.6.
  int k = std::max(0, static_cast<int>(std::ceil(t / d)) - 1);
  k = std::min(k, 2 * hops - 1);
  const double a = k * d;
  // One hop falls twice: the ball bounces back to full height and comes down again.
  if (k % 2 == 0 || hops == 1) return 1 - (t - a) / d;
  return (t - a) / d;
}

// The rules run from top to bottom and a later match overwrites an earlier one, so their order
// decides the kind.
std::string AnimationKindOf(PlaySnapshot& p) {
  std::string kind = p.result;
  if (p.result == "FOUL" || p.result == "CATCHER-DINGED") {
    const std::string& f = p.foulKind;
    if (f == "BACK") {
      kind = "PO";
      p.ballFielder = 2;
    } else if (f == "PO") kind = "PO";
    else if (f == "LO") kind = "LO";
    else if (f == "FO" || f == "HR-REVIEW") kind = "FO";
    else if (f == "GB" || f == "ODD" || f == "BANG" || f == "BANGS" || f == "RUNDOWN-GB") kind = "GB";
    // Setting TIP here makes the next test true as well, which gives the ball to fielder 2 at
    // location 2.
    if (p.sacrificeBunt) {
      kind = "PO";
      p.foulKind = "TIP";
    }
    if (p.foulKind == "TIP") {
      kind = "PO";
      p.ballFielder = 2;
      p.ballLocation = 2;
    }
    // A bunt fouled on the ground turns back to GB, but keeps the fielder and location the tip
    // rule set.
    if (p.sacrificeBunt && p.foulBuntKind == "GB") kind = p.foulKind = "GB";
    if (p.result == "CATCHER-DINGED") {
      kind = "PO";
      p.foulKind = "TIP";
    }
  }
  if (kind == "POE") kind = "PO";
  // Each rule in turn: a single on a called bunt that is also off the wall flies.
  if (p.result == "S" && p.sacrificeBunt) {
    kind = "GB";
    p.hitStrength = "S";
  }
  if (p.result == "S" && p.hitKind == "HIGH-HOP") {
    kind = "GB";
    p.hitStrength = "S";
    p.highHop = true;
  }
  if (p.result == "S" && p.hitKind == "OFF-WALL") kind = "FO";
  if (p.result == "S" && p.hitKind == "POP") kind = "PO";
  if (p.result == "FOULE") kind = p.ballFielder > 6 ? "FO" : "PO";
  if (p.result == "D" && p.longHitKind == "IF-COLLISION") kind = "GB";
  if (p.result == "HITRUNNER") kind = "GB";
  if (p.result == "K" && p.sacrificeBunt) kind = "PO";
  return kind;
}

std::array<int, 2> SingleZone(int location, int fielder, int drawOfTwo) {
  // Outfield locations keep the fielder they came with; the infield ones below are carried on to
  // an outfield zone and its fielder.
  if (location == 7 || location == 8 || location == 9 || location >= 70) return {location, fielder};
  switch (location) {
    case 50: return {70, 7};
    case 5: return {7, 7};
    case 6:
    case 56: return {78, 7};
    case 4: return {89, 8};
    case 43: return {drawOfTwo == 1 ? 9 : 89, 9};
    case 3: return {9, 9};
    case 30: return {90, 9};
    default: return {8, 8};  // 64, and a ball at the mound or the plate, go up the middle
  }
}

std::array<int, 2> LongHitZone(int location, int fielder, int drawOfTwo) {
  switch (location) {
    case 1:
    case 2:
    case 43: return {drawOfTwo == 1 ? 9 : 89, 9};
    case 3: return {9, 9};
    case 4: return {89, 8};
    case 5:
    case 56: return {7, 7};
    case 6: return {78, 7};
    case 7:
    case 8:
    case 9:
    case 78:
    // An infielder's number is replaced by an outfielder's: location 89 with fielder 4 gives
    // fielder 9.
    case 89: return {location, fielder >= 7 ? fielder : (location == 78 ? 7 : location == 89 ? 9 : location)};
    case 30:
    case 90: return {90, 9};
    case 50:
    case 70: return {70, 7};
    default: return {8, 8};  // 64 and anything unknown: up the middle
  }
}

int ExitSteps(double startX, double startY, double targetX, double targetY, double homeX, double homeY, double firstY) {
  // Both measures take a height as the mean of two points' Tops, not their difference.
  const double d1 = std::hypot(homeX, (homeY + firstY) / 2);
  // No measure to pace by: the walk is not made.
  if (d1 <= 0) return 0;
  const double d2 = std::hypot(targetX - startX, (targetY + startY) / 2);
  // A walk as long as the home measure takes 150 steps, one half as long 75.
  return Round(150 * d2 / d1);
}

IconPhoto PlaceIconPhoto(int iconStyle, IconKind kind, int position, const Box& label, double photoWidth,
                         double photoHeight) {
  IconPhoto photo;
  photo.at.width = photoWidth;
  photo.at.height = photoHeight;
  if (iconStyle == 0 || iconStyle == 1) return photo;
  photo.shown = true;
  photo.at.left = label.left + label.width / 2 - photoWidth / 2;
  if (iconStyle == 2) {
    photo.textShown = false;
    photo.at.top = label.top + label.height / 2 - photoHeight / 2;
    return photo;
  }
  photo.at.top = label.top - photoHeight;
  // The catcher's photo hangs below his label instead of standing on it.
  constexpr int kCatcher = 2;
  // Adding the photo's height back cancels the line above: a label at 100, 20 high, puts the photo
  // at 120.
  if (kind == IconKind::Fielder && position == kCatcher) photo.at.top += label.height + photoHeight;
  return photo;
}

std::array<int, 2> BallAtPitcher(int iconStyle, bool namesOnLabels, char throws, const Box& shape, const Box& photo,
                                 double ballWidth) {
  constexpr double kBallDrop = 0.95, kNameInset = 0.2;
  const bool left = throws == 'L';
  // Style 2 hides the label's text and centres the photo on it, so the ball is placed by the
  // photo.
  const Box& ref = iconStyle == 2 ? photo : shape;
  const double top = ref.top + kBallDrop * ref.height;
  double x = left ? ref.left + ref.width - ballWidth : ref.left;
  if (iconStyle != 2 && namesOnLabels)
    x = left ? ref.left + ref.width - kNameInset * ref.width - ballWidth : ref.left + kNameInset * ref.width + ballWidth;
  return {Round(x), Round(top)};
}

}  // namespace halvar::game::animation
