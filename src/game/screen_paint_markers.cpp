// Marker placement on the park picture, and the defence's offsets.
#include "game/screen_paint_markers.h"

#include <algorithm>

#include "platform/basic.h"

namespace halvar::game {

namespace p = records::park;
using platform::RoundHalfEven;

namespace {

// Turns a park's per-cent layout into label rectangles in twips and moves the fielders' labels
// with the defence. Steps looks a position up in the offset tables and yields one offset each for
// infield alignment, outfield depth and shift, which ApplyAlignment adds to an anchor one after
// another. PlaceFieldMarkers does the whole placement, runners first, because a first baseman
// holding a runner is put above the first-base runner's label. Results depend on the arguments
// alone; nothing is kept between calls.
struct Move {
  int position;
  double dx, dy;
};

// Infield alignments (before the full-screen scale).
constexpr Move kHalfway[] = {{3, -600, 300}, {4, 0, 200}, {5, 600, 300}, {6, 0, 200}};
constexpr Move kGuard[] = {{3, 800, 200}, {5, -800, 200}};
constexpr Move kIn[] = {{3, -1600, 850}, {4, 0, 600}, {5, 1000, 900}, {6, 0, 600}};
constexpr Move kInThird[] = {{5, 1000, 900}};
constexpr Move kCorners[] = {{3, -1600, 850}, {5, 1000, 800}};
// Negative dy moves a marker up the window, so this raises the fielders slightly.
constexpr double kNormalLift = -50;
// Outfield depths.
constexpr Move kOutfieldIn[] = {{7, 0, 500}, {8, 0, 500}, {9, 0, 500}};
// Also moves positions 5 and 3 apart, on top of whatever the infield alignment gave them, since
// the steps add up.
constexpr Move kNoDoubles[] = {{7, -150, -350}, {8, 0, -350}, {9, 150, -350}, {5, -300, 0}, {3, 300, 0}};
// Shifts by batted-ball type (spray, pull, dead pull).
constexpr Move kShiftRight[3][6] = {
    {{4, -100, 100}, {5, -20, 0}, {6, -130, 0}, {7, -20, 0}, {8, -70, 0}, {9, -100, 0}},
    {{4, -300, 50}, {5, -50, 0}, {6, -400, 0}, {7, -50, 0}, {8, -200, 0}, {9, -300, 0}},
    {{4, -600, 50}, {5, -100, 0}, {6, -600, 0}, {7, -100, 0}, {8, -500, 0}, {9, -700, 0}}};
// Positive dx is to the right, so these rows mirror the direction of kShiftRight. Position 3 has
// entries here but none there.
constexpr Move kShiftLeft[3][7] = {
    {{3, 20, 150}, {4, 200, 50}, {5, 130, 0}, {6, 200, 0}, {7, 120, 0}, {8, 85, 0}, {9, 50, 0}},
    {{3, 50, 150}, {4, 600, 50}, {5, 400, 0}, {6, 600, 0}, {7, 350, 0}, {8, 250, 0}, {9, 100, 0}},
    {{3, 100, 300}, {4, 1200, 100}, {5, 800, 0}, {6, 1200, 0}, {7, 700, 0}, {8, 500, 0}, {9, 200, 0}}};
constexpr double kFullScreenScale = 1.33;

template <std::size_t N>
Offset Find(const Move (&moves)[N], int position) {
  // The first match wins; a position without an entry gets a zero offset and stays where it is.
  for (const Move& m : moves)
    if (m.position == position) return {m.dx, m.dy};
  return {};
}

// The three additive steps of the rule, each as the anchor takes it.
std::array<Offset, 3> Steps(int position, const AlignmentInput& in) {
  std::array<Offset, 3> steps{};
  using engine::InfieldAlign, engine::OutfieldAlign;
  switch (in.infield) {
    case InfieldAlign::Normal:
      // Unlike the tables, this lift goes to every position, outfielders included. With one out
      // there is none.
      if (in.outs == 0 || in.outs == 2) steps[0] = {0, kNormalLift};
      break;
    case InfieldAlign::Halfway: steps[0] = Find(kHalfway, position); break;
    case InfieldAlign::Guard: steps[0] = Find(kGuard, position); break;
    case InfieldAlign::In: steps[0] = Find(kIn, position); break;
    case InfieldAlign::InThird: steps[0] = Find(kInThird, position); break;
    case InfieldAlign::Corners: steps[0] = Find(kCorners, position); break;
  }
  if (in.outfield == OutfieldAlign::In) steps[1] = Find(kOutfieldIn, position);
  else if (in.outfield == OutfieldAlign::NoDoubles) steps[1] = Find(kNoDoubles, position);
  const Hands hands = HandsOf(in, in.previousPitcherHand);
  // The type indexes three table rows, so the range check must come before the lookup.
  if (in.matchUp && in.battedBallType >= 0 && in.battedBallType <= 2) {
    const auto type = static_cast<std::size_t>(in.battedBallType);
    if (hands.batter == 2) steps[2] = Find(kShiftRight[type], position);
    else if (hands.batter == 1) steps[2] = Find(kShiftLeft[type], position);
  }
  // Scaling comes before the anchor rounds: a halfway first baseman's -600, 300 becomes -798, 399
  // on the full screen.
  const double s = in.fullScreen ? kFullScreenScale : 1.0;
  for (Offset& o : steps) {
    o.dx *= s;
    o.dy *= s;
  }
  return steps;
}

double Round(double v) { return RoundHalfEven(v); }

}  // namespace

Hands HandsOf(const AlignmentInput& in, int previousPitcherHand) {
  Hands h;
  h.pitcher = in.pitcherThrows == 'L' ? 1 : in.pitcherThrows == 'R' ? 2 : previousPitcherHand;
  // Needs h.pitcher set first: a batter who is neither 'L' nor 'R' stands on the side opposite the
  // pitcher's hand.
  h.batter = in.batterBats == 'L' ? 1 : in.batterBats == 'R' ? 2 : (h.pitcher == 1 ? 2 : 1);
  return h;
}

void ApplyAlignment(int position, const AlignmentInput& in, double& x, double& y) {
  // Rounding after each step, not once at the end, can change the result. The full-screen lift is
  // -66.5, so y 1001 becomes 934.5 and then 934 before the next step is added.
  for (const Offset& o : Steps(position, in)) {
    x = Round(x + o.dx);
    y = Round(y + o.dy);
  }
}

int LabelFontSize(int setting) {
  // The sizes do not rise with the setting: 0 gives 10 points, between settings 2 and 3.
  switch (setting) {
    case 1: return 8;
    case 2: return 9;
    case 3: return 12;
    case 4: return 14;
    default: return 10;
  }
}

namespace {

constexpr double kPhotoReference = 694 * 0.75;
// Index 0 serves a photo size outside 1..5 and equals the factor of size 3.
constexpr double kPhotoSizeFactors[6] = {1, 0.6, 0.8, 1, 1.5, 2.6};
constexpr double kMarkerDrop = 209;
constexpr int kFenceCodes = 5;

}  // namespace

namespace {
// The label's text width by what it shows and its font.
double FielderLabelWidth(const MarkerSettings& s) {
  // Widths hold for a 10 point font and are then scaled. Last name and throwing arm at setting 3
  // give (200 + 1275 + 250) * 12 / 10 = 2070.
  const double w = 200.0 + (s.lastName ? 1275 : 0) + (s.throwingArm ? 250 : 0) + (s.fieldingPct ? 400 : 0) +
                   (s.labelBorder == 2 ? 500 : 0);
  return w * LabelFontSize(s.labelFont) / 10;
}
}  // namespace

double FielderBoxWidth(const MarkerSettings& s) { return (s.labelStyle == 1 ? 200 : FielderLabelWidth(s)) + 140; }

ChalkboardMetrics ChalkboardIconMetrics(int iconChoice, int items, bool smallCircle, double boxWidth, double boxHeight) {
  ChalkboardMetrics c;
  // Two or more items widen the icon by a quarter, and the ring grows with it. One item in a small
  // circle gives 375 and 438.75, so the ring starts 31.875 left of the text.
  c.iconSize = iconChoice == 1 ? boxWidth : 375;
  if (items >= 2) c.iconSize *= 1.25;
  c.markerSize = c.iconSize * (smallCircle ? 1.17 : 1.25);
  c.ringLeftOfText = (c.markerSize - c.iconSize) / 2;
  c.ringAboveText = (c.markerSize - 0.9 * boxHeight) / 2;
  return c;
}

FieldMarkers PlaceFieldMarkers(const records::ParkRecord& park, const Rect& img, const MarkerSettings& s,
                               const AlignmentInput& alignment) {
  const double W = img.width, H = img.height, L = img.left, T = img.top;
  const auto px = [&](double percent) { return Round(percent / 100 * W + L); };
  const auto py = [&](double percent) { return Round(percent / 100 * H + T); };

  FieldMarkers m;
  const int size = s.photoSize >= 1 && s.photoSize <= 5 ? s.photoSize : 0;
  // A park's photo size of 2 is neutral; each step away from it changes the width by 15 per cent.
  m.photoWidth = W / kReferenceWidth * kPhotoReference * kPhotoSizeFactors[size] *
                 (1 + 0.15 * (park.Get(p::FieldPhotoSize) - 2)) * (s.screenSize == 0 ? 0.8 : 1);
  m.photoHeight = 1.5 * m.photoWidth;
  const int fs = LabelFontSize(s.labelFont);
  m.fontSize = fs;
  const double boxHeight = 30.0 * fs + 24;

  // Runner labels: kept inside the picture with the hold label beside them.
  for (int i = 1; i <= 3; ++i) {
    // The border widths come from the last paint and are 0 before the first one, so 275 is the
    // least a label gets.
    const double runnerWidth =
        std::max(275.0, s.labelStyle == 1 ? s.iconSize : s.runnerShapeWidth[static_cast<std::size_t>(i - 1)]);
    double x = park.Get(p::RunnerX, i) / 100.0 * W + L;
    if (L + 30 > x) x = L + 30;
    // Tested after the left limit, so the right one wins where both apply. Room for the hold label
    // is kept beside the runner's.
    if (x + runnerWidth + s.holdLabelWidth + 120 > L + W + 10) x = L + W - runnerWidth - s.holdLabelWidth - 20;
    m.runner[static_cast<std::size_t>(i - 1)] = {Round(x), py(park.Get(p::RunnerY, i)), runnerWidth, boxHeight};
    // The repaint's position uses the width without the 275 minimum, though the rectangle stored
    // below still carries runnerWidth.
    const double shownWidth = s.labelStyle == 1 ? s.iconSize : s.runnerShapeWidth[static_cast<std::size_t>(i - 1)];
    double shown = park.Get(p::RunnerX, i) / 100.0 * W + L;
    if (shown < L + 30) shown = L + 30;
    if (shown + shownWidth + s.holdLabelWidth > L + W) shown = L + W - shownWidth - s.holdLabelWidth - 200;
    m.runnerShown[static_cast<std::size_t>(i - 1)] = {Round(shown) + 60, py(park.Get(p::RunnerY, i)), runnerWidth, boxHeight};
  }

  for (int i = 1; i <= 9; ++i) {
    const double w = FielderLabelWidth(s);
    const double boxWidth = FielderBoxWidth(s);
    const double shapeWidth = i == 1 ? w + 200 : w;
    double x = px(park.Get(p::FielderX, i));
    // Centres the box on the park's point, then lowers it by 100. At 10 points the box is 324
    // high, so its top is 62 above the point.
    double y = Round(park.Get(p::FielderY, i) / 100.0 * H + T - boxHeight / 2 + 100);
    ApplyAlignment(i, alignment, x, y);
    // Replaces the y from the alignment but keeps its x. It reads runner[0], which the loop above
    // must have filled.
    if (alignment.holding && i == 3) y = m.runner[0].top - m.runner[0].height - 20;
    const Rect box{Round(s.labelStyle == 1 ? x + boxWidth / 2 : x - 410), y, boxWidth, boxHeight};
    const double shapeLeft = s.labelStyle == 1 ? Round(box.left - shapeWidth / 2 + 137) : box.left;
    m.fielderBox[static_cast<std::size_t>(i - 1)] = box;
    m.fielder[static_cast<std::size_t>(i - 1)] = {shapeLeft, y, shapeWidth, boxHeight};
  }

  const double batterWidth = 275 + 100;
  const double x1 = px(park.Get(p::BatterX, 1));
  m.leftBatterBoxX = x1;
  m.batterBox[0] = {x1, py(park.Get(p::BatterY, 1)), batterWidth, boxHeight};
  // The right box is stored by its right edge; the width is taken off again to get its left.
  m.rightBatterBoxEdge = px(park.Get(p::BatterX, 2)) + 550;
  m.batterBox[1] = {m.rightBatterBoxEdge - batterWidth, py(park.Get(p::BatterY, 2)), batterWidth, boxHeight};
  for (int i = 1; i <= 2; ++i)
    m.onDeck[static_cast<std::size_t>(i - 1)] = {px(park.Get(p::OnDeckX, i)), py(park.Get(p::OnDeckY, i)), 0, boxHeight};

  m.fenceShown = s.fenceMarkers;
  const int fenceFont = std::min(fs, 8);
  for (int k = 1; k <= kFenceCodes; ++k) {
    const auto i = static_cast<std::size_t>(k - 1);
    const double refX = park.Get(p::FenceBottomX, k) / 100.0 * W + L;
    // Subtracting the drop raises both ends of the fence mark by the same amount.
    const double bottom = park.Get(p::FenceBottomY, k) / 100.0 * H + T - kMarkerDrop;
    const double top = park.Get(p::FenceTopY, k) / 100.0 * H + T - kMarkerDrop;
    // The two end markers are pulled 150 twips inward, the others stay on their point.
    const double dx = k == 1 ? 150 : k == kFenceCodes ? -150 : 0;
    const std::string d = std::to_string(park.Get(p::FenceDistance, k));
    m.fenceCaption[i] = " " + d + " ";
    m.fenceToolTip[i] = " " + d + " feet to the wall. ";
    // The bottom weighs twice as much as the top in the mean: 600 and 300 give 500.
    m.fence[i] = {Round(refX + dx), Round((2 * bottom + top) / 3 + T), 0, 30.0 * fenceFont};
  }
  return m;
}

}  // namespace halvar::game
