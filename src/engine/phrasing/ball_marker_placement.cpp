// Where the ball marker lands on the park picture: the fielder's spot, the fence, the mound or a base.
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/core/finder_state.h"
#include "engine/phrasing/ball_marker.h"
#include "engine/core/game_state.h"
#include "platform/basic.h"
#include "platform/state_reset.h"

namespace halvar::engine {

using enum ResultCode;

namespace {

// A negative number would turn into a huge index, so callers keep their values in range first.
std::size_t Z(int n) { return static_cast<std::size_t>(n); }

// Stored lefts and tops are whole numbers, halves to even.
int Whole(double v) { return static_cast<int>(platform::RoundHalfEven(v)); }

// The first three characters of the markers placed by the mound: pitches,
// walks, strikeouts, hit batters, interference and stoppages.
constexpr std::string_view kMoundMarkerHeads[] = {"WP ", "PB ", "BK ", "BAL", "STR", "W #", "K #",
                                                  "BB ", "HBP", "IBB", "INT", "DEL", "RAI"};

// Starts at the spot for the ball's location and shifts it by result and depth; smaller tops lie
// higher on the picture. The bunt and mound rules come late because they replace the position
// outright.
MarkerSpot FieldSpot(const std::string& tag) {
  GameState& g = TheGame();
  const MarkerGeometry& m = TheMarkerGeometry();
  // Keeps the location inside the 100-entry spot tables.
  const int loc = std::clamp(g.BallLocation, 0, 99);
  const ResultCode& code = g.ResultCode;
  int left = -99999;
  int top = -99999;
  top = m.FielderSpotY[Z(loc)];
  left = m.FielderSpotX[Z(loc)];
  // Halfway between the heights of spots 6 and 4, used for location 64 and for a ball at 1 that
  // someone other than fielder 1 handles.
  const double middle = (m.FielderSpotY[6] + m.FielderSpotY[4]) / 2.0;
  if (loc == 64) top = Whole(middle);
  if (loc == 1 && g.BallFielder != 1) top = Whole(middle);
  // One hundredth of the park picture's width, so shifts given in `u` grow with the picture while
  // the plain numbers stay fixed.
  double u = m.ParkImageWidth / 100.0;
  if (code == Single) {
    top = Whole(top - 4 * u);
    // Outweighs the lift just applied: with a width of 12000 `u` is 120, so the single went up 480
    // and now drops 720, ending 240 below the spot.
    if ((g.SingleHitKind == SingleHitKind::Bloop || g.SingleHitKind == SingleHitKind::Liner) && loc >= 7)
      top = Whole(top + 6 * u);
  }
  if ((code == Triple || code == Double) && loc < 7) top -= 400;
  if (code == GroundBall) top += 300;
  if (code == FlyOut) {
    top += 100;
    const std::string& depth = Finder().FlyDepth;
    if (depth == "L+") {
      if (loc == 7) top = Whole((m.FenceTopY[78] + m.FenceBottomY[70]) / 2.0);
      else if (loc == 9) top = Whole((m.FenceTopY[90] + m.FenceBottomY[89]) / 2.0);
      else top = m.FenceBottomY[Z(loc)] + MarkerSpreadDraw(100);
    } else if (depth == "L") {
      // Locations 7 and 9 use a midpoint between fence and field; the others go two thirds of the
      // way to the fence. Fence 900 and fielder 3000 give 1600.
      if (loc == 7) top = Whole((m.FenceBottomY[70] + m.FielderSpotY[78]) / 2.0);
      else if (loc == 9) top = Whole((m.FenceBottomY[89] + m.FielderSpotY[90]) / 2.0);
      else top = Whole((2.0 * m.FenceBottomY[Z(loc)] + m.FielderSpotY[Z(loc)]) / 3.0);
    } else if (depth == "S") {
      top = Whole(top + u / 2);
    }
    // Subtracting one draw from another with the same bound lets the label move either up or down.
    const int a = MarkerSpreadDraw(200);
    const int b = MarkerSpreadDraw(200);
    top = top + a - b;
  }
  const bool fence =
      code == HomeRun ||
      (code == Double && (g.DoubleHitKind == DoubleType::GroundRuleFly || g.DoubleHitKind == DoubleType::Fly)) ||
      (code == Triple && g.TripleHitKind == TripleHitKind::Fly) ||
      (code == FlyOut && (Finder().FlyDepth == "L+" || Finder().FlyDepth == "L++"));
  // Fly outs of depth "L+" pass through here as well, so at the locations named below the top
  // chosen earlier is replaced.
  if (fence) {
    if (loc == 7) top = Whole((m.FenceTopY[78] + m.FenceTopY[70]) / 2.0);
    else if (loc == 9) top = Whole((m.FenceTopY[90] + m.FenceTopY[89]) / 2.0);
    else if (loc == 8 || loc == 70 || loc == 78 || loc == 89 || loc == 90) top = m.FenceBottomY[Z(loc)] + MarkerSpreadDraw(100);
    u = m.ParkImageWidth / 100.0;
    // Written back to the game state, not just used locally, which is why BuildShownBallMarker
    // saves the level.
    g.HomeRunLengthLevel = std::clamp(g.HomeRunLengthLevel, 0, 3);
    if (code == HomeRun) {
      top -= 700;
      if (loc == 89 || loc == 9 || loc == 90) top -= 400;
      // Longer homers sit higher: at level 2 with `u` at 120 this lifts the label by 350 + 720 =
      // 1070, on top of the 700 above.
      top = Whole(top - 350 - 3.0 * g.HomeRunLengthLevel * u);
      if (g.HomeRunLengthLevel > 0) {
        const int a = MarkerSpreadDraw(200);
        const int b = MarkerSpreadDraw(200);
        top = top + a - b;
      }
      if (g.HomeRunDistance > 450) {
        const int a = MarkerSpreadDraw(200);
        top = Whole(top - 3 * u - a);
      }
    }
    const int a = MarkerSpreadDraw(100);
    const int b = MarkerSpreadDraw(100);
    top = top + a - b;
    const int c = MarkerSpreadDraw(300);
    const int d = MarkerSpreadDraw(300);
    left = left + c - d;
  }
  if (loc == 70 || loc == 50) left += 400;
  if (loc == 90 || loc == 30) left -= 400;
  const MarkerFrame& pitcher = m.DlabShape[1];
  const MarkerFrame& catcher = m.DlabShape[2];
  // Depends on the bunt call, not the result, and discards the field position. The label goes into
  // the pitcher's column, two thirds of the way from spot 2 to spot 1, then shifts by who fielded
  // the ball.
  if (g.SacrificeBuntOn == CallState::On) {
    left = Whole(pitcher.Left + pitcher.Width / 2.0);
    top = Whole((2.0 * m.FielderSpotY[1] + m.FielderSpotY[2]) / 3.0);
    switch (g.BallFielder) {
      case 2: top += 100; break;
      case 3: case 4: top -= 150; break;
      case 5: case 6: top += 150; break;
      default: break;
    }
  }
  // Padding to three characters lets short tags match the table: "WP" becomes "WP ", while "K #7"
  // is cut to "K #".
  const std::string head = (platform::Trim(tag) + "   ").substr(0, 3);
  if (std::find(std::begin(kMoundMarkerHeads), std::end(kMoundMarkerHeads), head) != std::end(kMoundMarkerHeads)) {
    left = Whole((2.0 * pitcher.Left + catcher.Left) / 3.0 + pitcher.Width / 2.0);
    top = pitcher.Top + pitcher.Height + 30;
  }
  // Until here `left` was the label's middle; this turns it into its left edge.
  left = Whole(left - m.LabelWidth / 2.0);
  return {left, top};
}

// Places the label clear of the base by its own size: at first, a 600-wide label starts 500 to the
// right of the base spot.
MarkerSpot BaseSpot() {
  const MarkerGeometry& m = TheMarkerGeometry();
  const double w = m.LabelWidth;
  const double h = m.LabelHeight;
  const MarkerFrame& pitcher = m.DlabShape[1];
  const MarkerFrame& catcher = m.DlabShape[2];
  switch (TheGame().ClosePlayBase) {
    case 1: return {Whole(m.BaseSpotX[1] + 200 + w / 2), Whole(m.BaseSpotY[1] + h)};
    case 2: return {Whole(m.BaseSpotX[2] - w / 2), Whole(m.BaseSpotY[2] - 1.5 * h)};
    case 3: return {Whole(m.BaseSpotX[3] - 1.5 * w), Whole(m.BaseSpotY[3] + h)};
    // Home plate, and also any base value outside 1 to 3, lands midway between the pitcher's and
    // catcher's frames.
    default:
      return {Whole((catcher.Left + pitcher.Left) / 2.0 + pitcher.Width / 2.0),
              Whole((catcher.Top + pitcher.Top) / 2.0)};
  }
}

}  // namespace

// One shared instance, returned by reference so that the painter and the placement work on the
// same values.
MarkerGeometry& TheMarkerGeometry() {
  static MarkerGeometry geometry;
  return geometry;
}

// Every phase other than 2 uses the field placement.
MarkerSpot PlaceBallMarker(int phase, const std::string& tag) { return phase == 2 ? BaseSpot() : FieldSpot(tag); }

MarkerSpot MarkerView::Place(int phase, const std::string& tag) { return PlaceBallMarker(phase, tag); }

namespace {
// The reset puts back default geometry, with all spots and sizes at zero, so they must be filled
// again before a marker can be placed properly.
const platform::StateResetRegistrar kStateReset{"marker geometry", [] { TheMarkerGeometry() = MarkerGeometry{}; }};
}  // namespace

}  // namespace halvar::engine
