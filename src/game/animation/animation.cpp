// The on-field animation's procedures: the step, the pitch, the batted ball,
// the line events and a player's exit.
#include "game/animation/animation.h"
#include "game/animation/icons.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/basic.h"
#include "platform/display_random.h"

namespace halvar::game::animation {

namespace {

// Subscripts into the arrays go through this cast without a range check. A negative number would
// turn into a huge index, so an index that comes from the snapshot is clamped or tested before it
// gets here, as with std::clamp(p.batterHand, 1, 2).
std::size_t Z(int i) { return static_cast<std::size_t>(i); }
int Round(double v) { return static_cast<int>(std::nearbyint(v)); }
// The display's chance: the game's own source is never drawn here.
int R(int n) { return platform::DisplayRandomNumber(n); }
double U() { return platform::DisplayRandomUniform(); }
// The first draw added, the second taken off, in that order.
int Spread(int n) {
  // C++ does not fix the order in which the two operands of a minus are evaluated. Naming the
  // first draw fixes it, so a given sequence of draws yields the same picture. The two draws have
  // the same range, so the result is centred on 0.
  const int first = R(n);
  return first - R(n);
}

// An icon as it now stands, as the screen draws it: as the style step left it
// until its label box moves, then laid out round the box where it is (in the
// photo style the photo then stands elsewhere on the box). `s.looks` is set.
bool MovedFrom(const Piece& piece, const IconLook& setUp) {
  // Pieces stand on whole coordinates while the label box of the style step may hold fractions, so
  // the box is rounded before the comparison. A box at 1200.4 matches a piece at 1200 and counts
  // as unmoved; a direct comparison would report a move that never took place.
  return piece.left != std::lround(setUp.labelBox.left) || piece.top != std::lround(setUp.labelBox.top);
}
// The looks pointer is followed without a test here, so each caller checks the photo style and
// s.looks first. FrameOf is the variant that copes with missing looks.
IconLook FielderNow(const SceneFrame& s, int k) {
  const IconLook& setUp = s.looks->fielder[Z(k)];
  const Piece& piece = s.Fielder(k);
  return MovedFrom(piece, setUp) ? PlacedFielderIcon(*s.looks, k, piece.left, piece.top) : setUp;
}
// The batter's icon stays where it is while a pickoff is under way, whoever
// would move it; the step that would have moved him is still shown.
bool PickoffHoldsBatter(const PlaySnapshot& p) { return p.result == "PICKOFF" || p.pickoffThrow; }
// The hand is an index of 1 or 2, which the callers clamp beforehand. As with the fielders, a
// caller must have made sure that s.looks is set.
IconLook BatterNow(const SceneFrame& s, int hand) {
  const IconLook& setUp = s.looks->batter[Z(hand)];
  const Piece& piece = s.Batter(hand);
  return MovedFrom(piece, setUp) ? PlacedBatterIcon(*s.looks, hand, piece.left, piece.top) : setUp;
}

// The match is on the whole word and its case, so BALL-WP is not found in a list that holds just
// WP, and an empty word matches none of the lists used below. A new result word must be added to
// each list it belongs to.
bool In(const std::string& word, std::initializer_list<const char*> words) {
  return std::any_of(words.begin(), words.end(), [&](const char* w) { return word == w; });
}
// These results have no batted ball. ChooseFlight asks this of the animation kind to give them a
// plain 75 steps, and FlightLoop asks it of the result to send the ball off the screen, so a word
// added here changes both.
bool Walked(const std::string& r) { return In(r, {"W", "HBP", "IBB", "PB", "BK", "WP", "BALL-WP", "BALL-PB"}); }
// ChooseFlight uses this list to pick the ground flight, and FlightLoop uses it again on each step
// to select the hopping height profile. A kind added here therefore changes the path and the
// bounce together.
bool GroundKind(const std::string& k) {
  return In(k, {"GB", "GBE", "BANG", "BANGS", "GOODBUNT", "BADBUNT", "ODD-BASES-EMPTY-OUT", "RUNDOWN-GB"});
}

// The wall line of a zone: the mean of the neighbouring marks at a fielder's own zone.
int WallLine(const FieldMarks& m, int location) {
  // Marks of 1000 and 1201 give 1100, as the division is in whole numbers. Screen y grows
  // downward, so a target with a smaller y than this line lies beyond the wall. A result of 0
  // means that the zone has no wall, and callers test for more than 0 before they cap anything
  // with it.
  if (location == 7) return (m.wallMarkY[78] + m.wallMarkY[70]) / 2;
  if (location == 9) return (m.wallMarkY[90] + m.wallMarkY[89]) / 2;
  if (location == 8 || location == 70 || location == 78 || location == 89 || location == 90) return m.wallMarkY[Z(location)];
  return 0;
}

// An icon's frame where its label box now stands: the style's frame moved
// with the box, or the box itself where no style step drew one.
Box FrameOf(const SceneFrame& s, IconKind kind, int index) {
  // The distance between frame and label box is kept: with a label box set up at 1000, a frame at
  // 940 and the icon now at 1300, the frame is taken at 1240. Without looks, or with a frame of no
  // width or height, the label box itself serves, so callers need no test of their own.
  const Piece& piece = kind == IconKind::Fielder ? s.Fielder(index) : s.Batter(index);
  const Box own{static_cast<double>(piece.left), static_cast<double>(piece.top), static_cast<double>(piece.width),
                static_cast<double>(piece.height)};
  if (!s.looks) return own;
  const IconLook& look = kind == IconKind::Fielder ? s.looks->fielder[Z(index)] : s.looks->batter[Z(index)];
  if (look.shape.width <= 0 || look.shape.height <= 0) return own;
  return {look.shape.left + piece.left - look.labelBox.left, look.shape.top + piece.top - look.labelBox.top,
          look.shape.width, look.shape.height};
}

}  // namespace

void OnFieldAnimation::MovePiece(Piece& piece, int x, int y) {
  if (piece.left == x && piece.top == y) return;
  piece.left = x;
  piece.top = y;
}

// Takes the labels as they stand for the layout of the park: the runners' labels become bases 1 to
// 3 and the fielders' labels their stations. It must therefore run while everyone stands in his
// starting place; called in the middle of a play it would shift the bases and each spot derived
// from them.
void OnFieldAnimation::CaptureFieldPositions(const FieldMarks& marks) {
  if (settings_.zooming) return;
  auto& f = frame_;
  const SceneFrame& s = scene_.Frame();
  f.marks = marks;
  for (int b = 1; b <= 3; ++b) {
    // The layout's x is kept apart because AnimatePitch writes a new value into baseX[1] for each
    // pitch. The photo-style placing in AnimatePlayLineEvent still needs the x at which the label
    // stood in the layout.
    f.layoutBaseX[Z(b)] = f.baseX[Z(b)] = s.Runner(b).left;
    f.baseY[Z(b)] = s.Runner(b).top;
  }
  // The plate has no runner label, so it is placed from the batter's mark and the catcher's label.
  // This holds until a ball is put in play: AnimateBattedBall then replaces both numbers with the
  // plate spot found by the pitch.
  f.baseX[4] = marks.leftBatterX - 200;
  f.baseY[4] = s.Fielder(2).top - 10;
  // The two copies part ways later. The spot stays the reference for landings and for covering,
  // while the home is the start point that FlightLoop subtracts from a fielder's target to get his
  // share of each step.
  for (int p = 1; p <= 9; ++p) {
    f.spotX[Z(p)] = f.homeX[Z(p)] = s.Fielder(p).left;
    f.spotY[Z(p)] = f.homeY[Z(p)] = s.Fielder(p).top;
  }
  // The spots between the stations, from the labels as they stand (halves to the even neighbour).
  const auto half = [](int a, int b) { return static_cast<int>(platform::RoundHalfEven((a + b) / 2.0)); };
  // These are references, so they see what the lines below write. Each zone reads nothing but
  // stations 1 to 9, which are complete by now, so the order of the zones among themselves does
  // not matter.
  const auto& X = f.spotX;
  const auto& Y = f.spotY;
  // A zone number built from two stations lies between them, so 78 is halfway from 7 to 8, while
  // 70, 90, 50 and 30 lie outside stations 7, 9, 5 and 3. On the right side the label's width is
  // added, since a label is placed by its left edge and the zone is measured from its right one.
  f.spotY[70] = Y[7] + 800;
  f.spotX[70] = X[7] - 800;
  f.spotY[90] = Y[9] + 800;
  f.spotX[90] = s.Fielder(9).width + X[9] + 700;
  f.spotY[78] = half(Y[8], Y[7]);
  f.spotX[78] = half(X[8], X[7]);
  f.spotY[89] = half(Y[9], Y[8]);
  f.spotX[89] = half(X[9], X[8]);
  f.spotY[50] = Y[5] + 50;
  f.spotX[50] = X[5] - 50;
  f.spotY[56] = half(Y[6], Y[5]);
  f.spotX[56] = half(X[6], X[5]);
  // Zone 64 is the middle of the field: its depth is halfway between the center fielder and the
  // catcher, its x halfway between shortstop and second baseman and then 200 to the left.
  f.spotY[64] = half(Y[8], Y[2]);
  f.spotX[64] = half(X[6], X[4]) - 200;
  f.spotY[43] = half(Y[4], Y[3]);
  f.spotX[43] = half(X[4], X[3]);
  f.spotY[30] = Y[3] + 50;
  f.spotX[30] = s.Fielder(3).width + X[3] + 50;
}

// The counterpart of CaptureFieldPositions for a scene whose icons no longer stand at their
// stations: bases and spots come from the caller, as Spots hands them out, and only the starting
// places are read from the scene.
void OnFieldAnimation::TakeReferenceSpots(const FieldMarks& marks, const ReferenceSpots& spots) {
  if (settings_.zooming) return;
  auto& f = frame_;
  const SceneFrame& s = scene_.Frame();
  f.marks = marks;
  f.baseX = spots.baseX;
  f.baseY = spots.baseY;
  f.spotX = spots.spotX;
  f.spotY = spots.spotY;
  for (int b = 1; b <= 3; ++b) f.layoutBaseX[Z(b)] = s.Runner(b).left;
  // Every fielder starts and stands where his icon now is.
  for (int p = 1; p <= 9; ++p) {
    // Home must be the icon's present place and not the saved station. FlightLoop moves a fielder
    // by target less home over the steps, so a home taken from elsewhere would carry him past his
    // target or leave him short of it.
    f.homeX[Z(p)] = s.Fielder(p).left;
    f.homeY[Z(p)] = s.Fielder(p).top;
  }
}

ReferenceSpots OnFieldAnimation::Spots() const {
  // The values are matched to the members by position, so this order must follow the declaration
  // of ReferenceSpots. The homes are left out because TakeReferenceSpots reads them from the
  // icons.
  return {frame_.baseX, frame_.baseY, frame_.spotX, frame_.spotY};
}

// One call is one visible frame, and the moving loops are paced by it. The picture is presented
// before it is recorded and before the wait, so pieces must be moved first; a piece moved
// afterwards shows up with the next call.
void OnFieldAnimation::StepAnimationFrame() {
  if (settings_.zooming) return;
  scene_.Present();
  recorder_.Record(scene_.Frame());
  const int wait = StepWaitMillis(settings_);
  // A negative wait stands for no pause at all and skips the call; 0 is still passed on.
  if (wait >= 0) scene_.Wait(wait);
}

// --- the pitch ---

int OnFieldAnimation::PlayBaseX(int base) const {
  // A base other than 1 or 4 answers 0, which is no position. AnimatePitch asks for 1 and 4 here
  // and for 4 alone in PlayBaseY, so a new caller must extend the tests before it asks for second
  // or third.
  if (base == 1) return scene_.Frame().Runner(1).left + 100;
  if (base == 4) return scene_.Frame().Fielder(2).left;
  return 0;
}

int OnFieldAnimation::PlayBaseY(int base) const {
  // The plate spot lies 400 above the top of the catcher's label, which is toward the mound, as y
  // shrinks away from the plate.
  if (base == 4) return scene_.Frame().Fielder(2).top - 400;
  return 0;
}

void OnFieldAnimation::AnimatePitch(PlaySnapshot& p, int line) {
  // Later stages depend on what this method leaves behind: the park scale, the plate spot, the
  // first-base x and the ball where the pitch ended. A return at one of these guards keeps the
  // values of the pitch before.
  if (settings_.zooming) return;
  if (p.pitchingMode == "PICKOFF" && p.result != "CATCHERPICKOFF") return;
  if (line < 0 || line >= kLines) return;
  auto& f = frame_;
  SceneFrame& s = scene_.Frame();
  f.lineAnimated = true;
  f.ballAtFirst = false;
  // Set before the leads are worked out, because the two-out lead from first and the half way of a
  // going runner are both measured from this x toward second.
  f.baseX[1] = PlayBaseX(1);
  scene_.HideMouseOverCard();
  s.Ball().colour = 0xFFFFFF;
  // The scale is the park's present size over a fixed one, so a height of 5559 gives 0.5. A park
  // that has no size yet keeps the previous scale instead of setting it to 0, which would flatten
  // the arcs and leave no steps for the line events.
  if (s.parkHeight > 0) f.parkScaleY = s.parkHeight / 11118.0;
  if (s.parkWidth > 0) f.parkScaleX = s.parkWidth / 20533.0;
  f.plateSpotX = PlayBaseX(4);
  f.plateSpotY = PlayBaseY(4);

  // The runners' leads, written into the shown line.
  for (int b = 1; b <= 3; ++b) {
    // The start is stored before anything moves. The loop adds the distance from this point over
    // the step count each time, so it has to be the place from which the runner really sets out.
    f.runnerStartX[Z(b)] = s.Runner(b).left;
    f.runnerStartY[Z(b)] = s.Runner(b).top;
    const int nx = b == 3 ? 4 : b + 1;
    double x = 0, y = 0;
    const auto leadOff = [&] {
      // The leads are fixed offsets by base, not scaled by the park: from first 200 to the left
      // and 20 up, from second 200 to the left, from third 100 to the right and 50 down. Element 0
      // only lets the base number serve as index.
      static constexpr int kDx[] = {0, -200, -200, 100};
      static constexpr int kDy[] = {0, -20, 0, 50};
      x = s.Runner(b).left + kDx[b];
      y = s.Runner(b).top + kDy[b];
    };
    // A runner who stays takes a short lead, or a quarter of the way when two are out: from 8000
    // toward 6000 that is 7500. A going runner is sent half the way, to 7000, unless a pickoff
    // throw is coming, which puts him back on the short lead.
    if (p.runnersGoing[Z(b)] != 1) {
      leadOff();
      if (p.outsBeforePlay == 2) {
        x = (3.0 * f.baseX[Z(b)] + f.baseX[Z(nx)]) / 4;
        y = (3.0 * f.baseY[Z(b)] + f.baseY[Z(nx)]) / 4;
      }
    } else {
      x = (f.baseX[Z(b)] + f.baseX[Z(nx)]) / 2.0;
      y = (f.baseY[Z(b)] + f.baseY[Z(nx)]) / 2.0;
      if (p.pickoffThrow) leadOff();
    }
    p.lineRunnerX[Z(b)][Z(line)] = Round(x);
    p.lineRunnerY[Z(b)][Z(line)] = Round(y);
  }

  Piece& ball = s.Ball();
  const Piece& pitcher = s.Fielder(1);
  // The drawn frame is used because in some styles it stands off the label box, and the ball has
  // to come out of the figure on the screen. Only the height is set here; the ball keeps the x it
  // had.
  const Box pitcherFrame = FrameOf(s, IconKind::Fielder, 1);
  ball.top = Round(pitcherFrame.top + pitcherFrame.height / 2.0 - ball.height / 2.0);
  ball.visible = true;
  scene_.Wait(250);
  // Read after the ball has been put at the pitcher's height, so that the way per step is measured
  // from the point of release.
  const double startX = ball.left, startY = ball.top;
  const Piece& catcher = s.Fielder(2);
  const double c = catcher.left + catcher.width / 2.0 - 90;
  const double t = catcher.top;
  // The default target is the catcher: his middle less 90, at the top of his label. The branches
  // below change what their result needs; K and STEAL have an empty branch and keep it.
  double endX = c, endY = t;
  const std::string& r = p.result;
  // These pitches go past the catcher: with a uniform draw of 0.5 the ball ends 1.1 frame heights
  // below his top. WP and PB add a further share of his label height, which the two BALL- forms do
  // not get.
  if (In(r, {"WP", "PB", "BALL-WP", "BALL-PB"})) {
    endX = c + Spread(300);
    const Box catcherFrame = FrameOf(s, IconKind::Fielder, 2);
    endY = catcherFrame.top + catcherFrame.height * (1.05 + 0.1 * U());
    if (r == "WP" || r == "PB") endY += catcher.height * (0.05 + 0.1 * U());
  } else if (In(r, {"STRIKE", "W", "IBB"})) {
    endX = c + Spread(50);
  } else if (r == "BALL") {
    // A called ball misses by up to the pitcher's picture width either way.
    const double photo = s.looks ? s.looks->fielder[1].photo.width : 0;
    const double w = photo > 0 ? photo : pitcher.width;
    // The first draw is named so that it is the one added and the second the one taken off,
    // whatever order the compiler evaluates an expression in.
    const double r1 = U();
    endX = c + r1 * w - U() * w;
  } else if (In(r, {"K", "STEAL"})) {
  } else if (r == "HBP") {
    // The side on which the batter stands: a right-handed batter, or a switch hitter facing a
    // left-handed pitcher, is icon 2 and everyone else icon 1. A switch hitter against a
    // right-handed pitcher is thus hit on icon 1, at its left edge.
    const int side = (p.batterBats == 'R' || (p.batterBats == 'S' && p.pitcherThrows == 'L')) ? 2 : 1;
    const Box box = FrameOf(s, IconKind::Batter, side);
    endX = side == 2 ? box.left + box.width - 150 : box.left;
    endY = box.top + 50;
  } else {
    // A pitch with any other result, such as a ball put in play, stops short of the catcher. The
    // plate spot is 400 above his top, so this point is 320 above it, and AnimateBattedBall starts
    // the flight from there.
    endY = f.plateSpotY + 80;
  }
  // The cues of all lines are emptied in the caller's snapshot, not just that of the line shown
  // here.
  if (r == "IBB") p.cue.fill(0);

  f.steps = PitchSteps(p.pitchSpeed, settings_, f.parkScaleY);
  for (f.step = 1; f.step <= f.steps; ++f.step) {
    for (int b = 1; b <= 3; ++b) {
      const int tx = p.lineRunnerX[Z(b)][Z(line)], ty = p.lineRunnerY[Z(b)][Z(line)];
      // A coordinate of 0 or less means that the line holds no target, and that runner is left
      // alone. The other loops read the lines in the same way, so 0 can never be a real
      // destination.
      if (tx <= 0 || ty <= 0) continue;
      Piece& runner = s.Runner(b);
      MovePiece(runner, Round(runner.left + (tx - f.runnerStartX[Z(b)]) / f.steps),
                Round(runner.top + (ty - f.runnerStartY[Z(b)]) / f.steps));
    }
    const int x = Round(ball.left + (endX - startX) / f.steps), y = Round(ball.top + (endY - startY) / f.steps);
    MovePiece(ball, x, y);
    MovePiece(s.Track(), x, y);
    // With sound on the method leaves at the last step with the pieces moved but not yet
    // presented, so the next frame drawn by anyone shows the ball arriving. At 20 steps that makes
    // 19 frames here, against 21 without sound, where the last step and the closing frame are
    // shown too.
    if (settings_.gameSoundVolume > 0 && f.step == f.steps) return;
    StepAnimationFrame();
  }
  // One more frame holds the ball at its end point. A steal goes on without this pause.
  if (r != "STEAL") StepAnimationFrame();
}

// --- the batted ball ---

void OnFieldAnimation::AnimateBattedBall(PlaySnapshot& p, int line) {
  if (settings_.zooming || p.result == "CATCHERINT") return;
  if (p.sacrificeBunt && p.strikeoutAddedLine) return;
  // The line after the shown one must exist as well, because LineTargets and CommonStage look at
  // its cue to see what follows the flight.
  if (line < 0 || line + 1 >= kLines) return;
  auto& f = frame_;
  SceneFrame& s = scene_.Frame();
  // A close play at first makes no sense on these results, and the flag is still read by
  // EndOfFlight, by the line events and by BatterFollowUps, which would run the batter through
  // first because of it.
  if (In(p.result, {"D", "T", "HR", "FO"})) p.closeAtFirst = false;
  f.chaserPace = 1.0;
  f.lineAnimated = true;
  for (int k = 1; k <= 9; ++k) {
    // Each fielder begins with his present place as target, so one whom no later stage sends
    // anywhere has no way to go as long as he stands at his home spot.
    f.targetX[Z(k)] = s.Fielder(k).left;
    f.targetY[Z(k)] = s.Fielder(k).top;
    f.pace[Z(k)] = 1.0;
    const int roll = R(10);
    if (roll == 1) continue;
    // A roll of 1 has already kept the pace at 1. Otherwise the range counts from 6 with a random
    // weight: range 8 on a roll of 3 gives 1 + 0.2 x 2 = 1.4, range 4 on a roll of 5 gives -0.4,
    // each with a little noise added. CommonStage raises a pace below 0 to 0.
    const double factor = roll <= 4 ? 0.2 : roll == 5 ? 0.7 : 0.4;
    const double a = U() * 0.2, b = U() * 0.2;
    f.pace[Z(k)] = 1 + factor * (p.range[Z(k)] - 6) + a - b;
  }
  if (p.result != "FOUL" && p.sacrificeBunt) p.secondBaseCoversFirst = false;
  if (p.result == "K" || p.result == "IBB") {
    p.sacrificeBunt = p.pitcherCoversFirst = p.secondBaseCoversFirst = false;
    // Without a batted ball, fielder, location and relay are set to 0. The later stages take 0 as
    // nobody through their tests for 1 to 9, so no neighbour is drawn toward a ball that is not
    // there.
    p.ballFielder = p.ballLocation = p.relayFielder = 0;
  }
  if (p.secondBaseCoversFirst) p.unassistedOut = false;
  f.lineAnimationCount = 0;
  // The return comes after the flags, the paces and the line count have been reset, so the line
  // events that follow start from fresh values even though no flight is shown.
  if (In(p.result, {"STEAL", "STRIKE", "BALL"})) return;
  if (Walked(p.result)) {
    StepAnimationFrame();
    StepAnimationFrame();
  }
  // A first target for the catcher. CommonStage replaces it whenever he is not the ball's fielder.
  if (!In(p.result, {"WP", "PB", "BALL-WP", "BALL-PB"})) {
    f.targetX[2] = f.plateSpotX;
    f.targetY[2] = f.plateSpotY;
  }
  // From here on base 4 is the plate spot of this pitch, no longer the place found by
  // CaptureFieldPositions. Runners heading home and throws to the plate in later lines aim at
  // these values.
  f.baseX[4] = f.plateSpotX;
  f.baseY[4] = f.plateSpotY;
  // The flight starts where the pitch left the ball. FlightLoop divides the way from this point by
  // the steps, so nothing may move the ball between here and the loop.
  f.ballStartX = s.Ball().left;
  f.ballStartY = s.Ball().top;
  s.Track().visible = true;
  for (int b = 1; b <= 3; ++b) {
    f.runnerStartX[Z(b)] = s.Runner(b).left;
    f.runnerStartY[Z(b)] = s.Runner(b).top;
  }
  const int hand = std::clamp(p.batterHand, 1, 2);
  // A right-handed batter is placed by the right edge of his mark, so his width comes off: an edge
  // at 11000 and a width of 900 give 10100. A result of 0 or less, as when the marks are not set,
  // falls back on where the icon stands.
  f.batterStartX = hand == 1 ? f.marks.leftBatterX : f.marks.rightBatterEdgeX - s.Batter(2).width;
  if (f.batterStartX <= 0) f.batterStartX = s.Batter(hand).left;
  // In the photo style the batter starts from his photo's place.
  if (settings_.iconStyle == 2 && s.looks) f.batterStartX = BatterNow(s, hand).photo.left;
  f.batterStartY = s.Batter(hand).top;

  // The order of the stages matters. LineTargets writes the runners' ways, ChooseFlight fills
  // those still missing and sets the ball and its fielder, CommonStage shifts the others in
  // relation to that fielder and scales the steps at its end, and FlightLoop divides all ways by
  // that final count.
  LineTargets(p, line);
  ChooseFlight(p, line);
  CommonStage(p, line);
  FlightLoop(p, line);
  EndOfFlight(p);
}

// Writes into the shown line where batter and runners head while the ball is in the air. The
// lineBallX and lineBallY entries carry the batter's target and not the ball's: FlightLoop moves
// the batter's icon by them, and the ball follows ballTargetX and ballTargetY in the frame.
void OnFieldAnimation::LineTargets(PlaySnapshot& p, int line) {
  auto& f = frame_;
  const std::size_t L = Z(line);
  const auto base = [&](int k) { return std::array<double, 2>{static_cast<double>(f.baseX[Z(k)]), static_cast<double>(f.baseY[Z(k)])}; };
  const auto batterTo = [&](double x, double y) {
    p.lineBallX[L] = Round(x);
    p.lineBallY[L] = Round(y);
  };
  const auto runnerTo = [&](int j, double x, double y) {
    p.lineRunnerX[Z(j)][L] = Round(x);
    p.lineRunnerY[Z(j)][L] = Round(y);
  };
  // Only a runner with both coordinates still 0 gets a target, so one already written into this
  // line stays. The others head for a point a little above and to the right of the next base; for
  // the runner from third that is base 4, the plate.
  const auto runnersPastNext = [&] {
    for (int j = 1; j <= 3; ++j)
      if (p.lineRunnerX[Z(j)][L] == 0 && p.lineRunnerY[Z(j)][L] == 0)
        runnerTo(j, f.baseX[Z(j + 1)] + 100, f.baseY[Z(j + 1)] - 200);
  };
  const std::string& r = p.result;
  const auto b1 = base(1), b4 = base(4);
  if (r == "K") {
    if (p.strikeoutBallToPlate) batterTo(b4[0], b4[1]);
  } else if (In(r, {"PB", "BK", "WP", "BALL-WP", "BALL-PB"})) {
    // Values outside 1 to 4 mean no advance and leave the line as it was. The test also keeps the
    // index into the base arrays in range.
    for (int j = 1; j <= 3; ++j)
      if (const int t = p.runnerTargetBase[Z(j)]; t >= 1 && t <= 4) runnerTo(j, f.baseX[Z(t)], f.baseY[Z(t)]);
  } else if (In(r, {"W", "HBP", "IBB"})) {
    batterTo(b1[0], b1[1]);
    const double h = f.marks.labelHeight;
    const double mx = f.spotX[1], my = f.spotY[1];
    // This replaces the walk to first just written. Batter and pitcher are sent to the middle
    // between mound and plate, the batter half a label height below it and the pitcher half a
    // height above, so that the two icons do not cover each other.
    if (p.batterEjected) batterTo((mx + b4[0]) / 2, (my + b4[1]) / 2 + h / 2);
    if (p.pitcherEjected) {
      f.targetX[1] = Round((mx + b4[0]) / 2);
      // If the batter was not ejected too, the pitcher comes further: with the mound at 6000 and
      // the plate at 10000, (0.3 x 6000 + 1.7 x 10000) / 2 = 9400, less half a label height.
      f.targetY[1] = Round(p.batterEjected ? (my + b4[1]) / 2 - h / 2 : (0.3 * my + 1.7 * b4[1]) / 2 - h / 2);
    }
    if (p.catcherEjected) {
      f.targetX[2] = Round((mx + b4[0]) / 2 - h / 2);
      f.targetY[2] = Round((my + b4[1]) / 2 - h / 2);
    }
    // Places round the mound in label heights, indexed by fielder; entries 0 to 2 are fillers, as
    // the loop starts at 3. With a height of 300 and the mound at 9000, 6000 the first baseman is
    // sent to 9600, 6900.
    static constexpr double kMoundX[] = {0, 0, 0, 2, 1, -1, -2, -3, 0, 3};
    static constexpr double kMoundY[] = {0, 0, 0, 3, 2, 3, 1, 2, 2, 2};
    for (int k = 3; k <= 9; ++k)
      if (p.fighter[Z(k)] == 1 || p.benchesCleared) {
        f.targetX[Z(k)] = Round(mx + kMoundX[k] * h);
        f.targetY[Z(k)] = Round(my + kMoundY[k] * h);
      }
    runnerTo(1, f.baseX[2], f.baseY[2]);
    if (In(p.basesOccupied, {"13", "12", "123"})) runnerTo(2, f.baseX[3], f.baseY[3]);
    if (p.basesOccupied == "123") runnerTo(3, f.baseX[4], f.baseY[4]);
  } else if (In(r, {"D", "T", "HR"})) {
    batterTo(b1[0], b1[1]);
    runnersPastNext();
  } else if (r == "S") {
    double m = (10 - p.batterRunning) * 0.05 + U() * 0.5;
    if (p.hitKind == "LINER") m += 0.2;
    m = std::clamp(m, 0.05, 0.5);
    batterTo(((2 - m) * b1[0] + m * b4[0]) / 2, ((2 - m) * b1[1] + m * b4[1]) / 2);
    if (In(p.hitKind, {"HIGH-POP", "POP", "GROUNDER-THROW-RARE"})) batterTo(b1[0], b1[1]);
    runnersPastNext();
  } else if (r == "FO") {
    batterTo(f.baseX[1] - 300, f.baseY[1] + 500);
    runnerTo(1, (f.baseX[1] + f.baseX[2]) / 2.0, (f.baseY[1] + 3.0 * f.baseY[2]) / 4);
    runnerTo(2, (f.baseX[2] + f.baseX[3]) / 2.0, f.baseY[2]);
    if (p.outsBeforePlay <= 1) runnerTo(3, f.baseX[3] + 200, f.baseY[3] + 300);
  } else if (r == "FOE") {
    batterTo(b1[0], b1[1]);
    for (int j = 1; j <= 3; ++j) runnerTo(j, f.baseX[Z(j + 1)], f.baseY[Z(j + 1)]);
  } else if (In(r, {"PO", "POE", "FOULE"})) {
    batterTo((1.3 * b4[0] + 0.7 * b1[0]) / 2, p.buntPoppedUp ? f.baseY[4] - 200 - R(600) : (1.3 * b4[1] + 0.7 * b1[1]) / 2);
    // With two outs the runners go at once and get 65 percent of the way, so from 8000 toward 6000
    // one reaches 6700. With fewer outs each is given his own base, since he has to be back on it
    // when the ball is caught.
    for (int j = 1; j <= 3; ++j) {
      if (p.outsBeforePlay == 2)
        runnerTo(j, (1.3 * f.baseX[Z(j + 1)] + 0.7 * f.baseX[Z(j)]) / 2, (1.3 * f.baseY[Z(j + 1)] + 0.7 * f.baseY[Z(j)]) / 2);
      else
        runnerTo(j, f.baseX[Z(j)], f.baseY[Z(j)]);
    }
  } else if (r == "LO") {
    // The batter gets 20 percent of the way to first on a liner to an infielder and 30 percent on
    // one to an outfielder.
    const double w = p.ballFielder < 7 ? 1.6 : 1.4;
    batterTo((w * b4[0] + (2 - w) * b1[0]) / 2, (w * b4[1] + (2 - w) * b1[1]) / 2);
  } else if (In(r, {"GB", "GBE", "BANGS", "BANG", "GOODBUNT", "BADBUNT", "FOUL", "ODD-BASES-EMPTY-OUT", "RUNDOWN-GB",
                    "HITRUNNER", "CATCHER-DINGED"})) {
    const bool bang = r.rfind("BANG", 0) == 0;
    const bool tip = (r == "FOUL" && p.foulKind == "TIP") || r == "CATCHER-DINGED";
    for (int j = 1; j <= 3; ++j) {
      // The basic rule is the force: a runner goes if every base behind him is occupied. The tests
      // after it override one another in this order, so runners on first and second go even when
      // the second one was marked as holding, and a foul tip at the end keeps everyone in place.
      bool moves = j == 1 || (j == 2 && p.runnerOnBase[1] > 0) || (j == 3 && p.runnerOnBase[1] > 0 && p.runnerOnBase[2] > 0);
      if (j == 2 && !bang && p.secondRunnerHolds) moves = false;
      if (j == 2 && bang && p.runnersBeforePlay[1] == 0 && p.ballFielder > 4 && p.bangRunnerHeld) moves = false;
      if (p.basesOccupied == "12") moves = true;
      if (tip) moves = false;
      if (moves)
        runnerTo(j, 0.4 * f.baseX[Z(j)] + 0.6 * f.baseX[Z(j + 1)], 0.4 * f.baseY[Z(j)] + 0.6 * f.baseY[Z(j + 1)] - 200);
    }
    // Written into the snapshot because PopUpOrLiner, which runs later, looks at foulKind before
    // it sends the ball behind the plate. The local tip flag above was already worked out with
    // this result in mind.
    if (r == "CATCHER-DINGED") p.foulKind = "TIP";
    if (bang || r == "GBE") {
      batterTo((1.03 * b4[0] + 0.97 * b1[0]) / 2, (1.03 * b4[1] + 0.97 * b1[1]) / 2);
    } else if (!tip) {
      // A faster batter gets a smaller m and so comes further: running 6 with a draw of 0.5 gives
      // 0.24 less 0.08 plus 0.15, that is 0.31, and (1 - 0.31) / 2 = 34.5 percent of the way. The
      // cap at 1 stops him from being sent behind the plate.
      const double m = std::min(1.0, (10 - p.batterRunning) * 0.04 + U() * 0.3);
      batterTo(((1 - m) * b1[0] + (1 + m) * b4[0]) / 2, ((1 - m) * b1[1] + (1 + m) * b4[1]) / 2);
      if ((p.runnersBeforePlay[1] > 0 && p.outs <= 1) || p.outAtHome)
        batterTo((1.5 * b4[0] + 0.5 * b1[0]) / 2, (1.5 * b4[1] + 0.5 * b1[1]) / 2);
    }
    // Comes last and so outweighs the shares above: if the next line is a throw to first and no
    // double play was grounded into, the batter is half way when the ball is fielded.
    if (p.cue[L + 1] == 101 && !p.groundedIntoDoublePlay) batterTo((b4[0] + b1[0]) / 2, (b4[1] + b1[1]) / 2);
    if (p.initialResult == "WACKY-EMPTY-SORGB") {
      batterTo(b1[0], b1[1]);
      p.lineFielderX[4][L] = f.baseX[2];
      p.lineFielderY[4][L] = f.baseY[2];
    }
  } else {
    for (int j = 1; j <= 3; ++j)
      if (p.lineRunnerX[Z(j)][L] == 0 && p.lineRunnerY[Z(j)][L] == 0)
        runnerTo(j, (1.3 * f.baseX[Z(j + 1)] + 0.9 * f.baseX[Z(j)]) / 2, (1.3 * f.baseY[Z(j + 1)] + 0.9 * f.baseY[Z(j)]) / 2);
  }
}

void OnFieldAnimation::ChooseFlight(PlaySnapshot& p, int line) {
  auto& f = frame_;
  f.steps = 30;
  f.arcHeight = -500 * f.parkScaleY;
  f.arcSide = 0;
  // The kind selects the path and may differ from the result: a foul can fly like a fly ball or a
  // pop-up. That is why the flight methods below test p.result again. The values set above it are
  // defaults which the chosen method may replace.
  f.kind = AnimationKindOf(p);
  if (Walked(f.kind)) {
    f.steps = 75;
    return;
  }
  if (f.kind == "FO" || f.kind == "FOE") FlyOutSpot(p);
  else if (f.kind == "PO" || f.kind == "LO") PopUpOrLiner(p, line);
  else if (f.kind == "S") SingleFlight(p);
  else if (In(f.kind, {"HR", "D", "T"})) LongHitFlight(p);
  else if (GroundKind(f.kind) || In(f.kind, {"FOUL", "HITRUNNER", "CATCHER-DINGED"})) GroundBallFlight(p);
}

void OnFieldAnimation::FlyOutSpot(PlaySnapshot& p) {
  auto& f = frame_;
  const double sx = f.parkScaleX, sy = f.parkScaleY;
  const int P = std::clamp(p.ballFielder, 1, 9), L = std::clamp(p.ballLocation, 0, 99);
  const std::string& d = p.hitDepth;
  f.steps = Round(100 * (d == "S" ? 0.8 : d == "L" ? 1.1 : (d == "L+" || d == "L++") ? 1.2 : 1.0));
  // The height is negative because screen y shrinks upward: FlightLoop adds lift times this number
  // to the ball's y. A larger negative number therefore means a higher fly.
  f.arcHeight = sy * (-3000 - R(700));
  f.ballTargetX = f.spotX[Z(P)] + sx * Spread(200);
  if (d == "S") f.ballTargetY = f.spotY[Z(P)] + sy * (R(200) + 200);
  else if (d == "L") f.ballTargetY = f.spotY[Z(P)] - sy * (R(200) + 150);
  else if (d == "L+" || d == "L++") f.ballTargetY = f.spotY[Z(P)] - sy * (R(200) + 200);
  else f.ballTargetY = f.spotY[Z(P)] + 50 + sy * Spread(200);
  const FieldMarks& m = f.marks;
  // The wall is the target only if depth, a crash or a leap asks for it, the ball stays in the
  // park, and both marks of the zone are set. Without the last test a zone with no marks would
  // draw the ball to the corner of the picture.
  const auto atWall = [&] {
    return (d.starts_with("L+") || p.fielderHitWall || p.fielderLeaps) && p.result != "HR" && m.wallMarkX[Z(L)] > 0 &&
           m.wallMarkY[Z(L)] > 0;
  };
  const auto toWall = [&] {
    f.ballTargetY = m.wallMarkY[Z(L)] + 100 * sy;
    f.ballTargetX = m.wallMarkX[Z(L)];
  };
  // A zone without wall marks takes the landing as it stands for its wall.
  const auto wallLine = [&] { return WallLine(m, L) > 0 ? WallLine(m, L) : f.ballTargetY; };
  if (atWall()) toWall();
  // A fly takes the outfield adjustment whoever catches it.
  SetOutfieldLanding(p, f, scene_.Frame().Fielder(1).width);
  // Every depth except S, M and L is played to the wall line, an empty one included. The arc is
  // raised as well, so the longer way goes with a higher fly.
  if (d != "S" && d != "M" && d != "L") {
    f.arcHeight -= sy * (R(600) + 300);
    if (p.result == "FOUL" || p.result == "CATCHER-DINGED") f.ballTargetY -= 500 + R(500);
    if (L == 70) f.ballTargetX -= 200;
    if (L == 90) f.ballTargetX += 200;
    f.ballTargetY = wallLine() + sy * (R(100) + 100);
  } else if (d == "L") {
    f.arcHeight -= sy * (R(250) + 150);
    f.steps = 90 + R(10);
    f.ballTargetY = wallLine() + 200 + R(250);
  } else if (d == "M") {
    f.ballTargetY += Spread(50);
  } else {
    f.ballTargetY += 200 + Spread(50);
  }
  f.ballTargetX = std::max(f.ballTargetX, 1.0);
  // The landing adjustment and the depth branches have written new targets since the first call,
  // so a ball that must meet the wall is put back on it here.
  if (atWall()) toWall();
  if (p.foulKind == "HR-REVIEW") {
    // The fielder is sent to the landing spot before the ball's y is moved to 500 beyond the wall
    // mark, so he stops at the wall while the ball carries on over it.
    f.targetX[Z(P)] = Round(f.ballTargetX - 120);
    f.targetY[Z(P)] = Round(f.ballTargetY - 120);
    f.steps = 90 + R(30);
    f.arcHeight -= sy * (R(600) + 300);
    f.ballTargetY = m.wallMarkY[Z(L)] - 500;
  } else if (p.result != "HR") {
    f.targetX[Z(P)] = Round(f.ballTargetX - 120);
    f.targetY[Z(P)] = Round(f.ballTargetY - 120);
  }
  if (p.result == "FOUL" && p.foulKind != "HR-REVIEW") {
    double tx = f.ballTargetX;
    if (P == 7) tx += sx * (R(300) + 600);
    if (P == 9) tx -= sx * (R(300) + 800);
    f.ballTargetY += R(700);
    double ty = f.ballTargetY;
    // The corner outfielders chase it to the fence in foul ground, or to the wall on a deep one.
    const auto corner = [&](int fence, int wallZone, double side) {
      // The side is -1 for left field and 1 for right. The ball comes down past the fence point
      // and the fielder stops inside it: with the fence at 2000 on the left and draws of 500 and
      // 50, the ball goes to 1100 and he to 2150.
      f.ballTargetY = m.fencePointY[Z(fence)] + R(500);
      f.ballTargetX = m.fencePointX[Z(fence)] + side * (400 + R(1500));
      tx = side < 0 ? m.fencePointX[Z(fence)] + 100 + R(100) : m.fencePointX[Z(fence)] - 250 - R(200);
      if (R(4) == 1) f.ballTargetY -= 300;
      ty = m.fencePointY[Z(fence)];
      if (d.starts_with("L+")) {
        f.ballTargetX = m.wallMarkX[Z(wallZone)] + side * (200 + R(500));
        f.ballTargetY = m.wallMarkY[Z(wallZone)] - 50 - R(300);
        tx = (tx + m.wallMarkX[Z(wallZone)]) / 2;
        ty = m.wallMarkY[Z(wallZone)];
      }
    };
    if (P == 7) corner(7, 70, -1);
    else if (P == 9) corner(9, 90, 1);
    f.targetX[Z(P)] = Round(tx);
    f.targetY[Z(P)] = Round(ty);
  }
  // FlightLoop reads a target x of 0 or less as no target. Without this floor a fielder chasing a
  // ball off the left edge would not run at all.
  f.targetX[Z(P)] = std::max(f.targetX[Z(P)], 1);
}

void OnFieldAnimation::PopUpOrLiner(PlaySnapshot& p, int line) {
  auto& f = frame_;
  const double sy = f.parkScaleY, sx = f.parkScaleX;
  const int P = std::clamp(p.ballFielder, 1, 9), L = std::clamp(p.ballLocation, 0, 99);
  const FieldMarks& m = f.marks;
  const double iconWidth = scene_.Frame().Fielder(1).width;
  const auto meet = [&](int k) {
    f.targetX[Z(k)] = Round(f.ballTargetX - 80);
    f.targetY[Z(k)] = Round(f.ballTargetY);
  };
  if (f.kind == "PO") {
    f.arcHeight = (-4500 - R(1000)) * sy;
    // The steps follow from the height, so a higher pop-up hangs longer: a draw of 500 at a park
    // scale of 0.5 gives a height of -2500 and 62 steps. The absolute value is needed because
    // heights are negative.
    f.steps = static_cast<int>(std::fabs(f.arcHeight / 40));
    f.ballTargetX = f.spotX[Z(P)];
    f.ballTargetY = f.spotY[Z(P)];
    if (p.continuation == "FO-CONTINUE") f.ballTargetY -= (500 + R(300)) * sy;
    if (p.buntPoppedUp) {
      f.arcHeight = -(700 + R(500)) * sy;
      f.ballTargetY = (f.spotY[2] + f.spotY[1]) / 2.0;
    }
    if (p.result == "FOUL" && p.foulKind == "TIP") f.steps = 8 + R(10);
    if (p.result == "CATCHER-DINGED") f.steps = 6 + R(6);
    AdjustLandingSpot(p, f, iconWidth);
    if (p.secondFielder > 0) f.ballTargetY -= 500;
    meet(P);
    if (p.result == "S" && p.hitKind == "POP") {
      // The fielder was sent to the old spot just before, and the ball is moved away from him now:
      // in front of an outfielder, behind an infielder. Were the order turned round, he would
      // stand under a ball that is meant to drop for a hit.
      f.ballTargetY += (P >= 7 ? 1 : -1) * (500 * sy + R(400));
      // The fielders near a blooper converge two thirds of the way to it.
      struct Near {
        int k, deeper;
      };
      std::vector<Near> near;
      if (L == 89) near = {{3, 0}, {4, 0}, {9, 250}, {8, 250}};
      else if (L == 78) near = {{5, 0}, {6, 0}, {7, 250}, {8, 250}};
      else if (L == 64) near = {{4, 0}, {6, 0}, {8, 250}};
      else if (L == 56) near = {{5, 0}, {6, 0}, {7, 250}};
      else if (L == 43) near = {{4, 0}, {3, 0}, {7, 0}};
      for (const Near& n : near) {
        // Two parts ball and one part own spot: with the ball at 9000 and the spot at 6000 he goes
        // to 8000. The deeper value keeps the outfielders 250 behind that point, so the icons do
        // not pile up.
        f.targetX[Z(n.k)] = Round((2 * f.ballTargetX + f.spotX[Z(n.k)]) / 3);
        f.targetY[Z(n.k)] = Round((2 * f.ballTargetY + f.spotY[Z(n.k)]) / 3 - n.deeper);
      }
    }
    if (p.secondFielder >= 1 && p.secondFielder <= 9) meet(p.secondFielder);
    if (p.foulKind == "TIP" && (p.result == "FOUL" || p.result == "CATCHER-DINGED")) {
      f.arcHeight = -R(200) * sy;
      f.ballTargetY = m.fencePointY[2] + R(1000);
      f.ballTargetX = f.spotX[2];
      if (p.result == "CATCHER-DINGED") f.ballTargetY = f.spotY[2] + scene_.Frame().Fielder(2).height;
      f.targetX[2] = Round(f.ballTargetX - 80);
      f.targetY[Z(P)] = f.spotY[2];
    }
    // Fence point 2 lies behind the plate, 1 on the first-base side and 3 on the third-base side.
    // The ball comes down beyond its point and the fielder is stopped at the fence. A foul pop to
    // the pitcher or an outfielder keeps the spot found above.
    if (p.result == "FOUL") {
      if (P == 2) {
        f.ballTargetX = f.spotX[2] + Spread(200);
        // A foul back drifts to the batter's side of the plate one time in three.
        if (R(3) == 1 && p.batterHand == 1) f.ballTargetX -= R(500);
        if (R(3) == 1 && p.batterHand == 2) f.ballTargetX += R(500);
        f.ballTargetY = m.fencePointY[2] + 500 + R(1500);
        f.targetX[2] = Round(f.ballTargetX - 80);
        f.targetY[2] = m.fencePointY[2] + 100;
      } else if (P == 3 || P == 4) {
        f.ballTargetY = m.fencePointY[1] + R(500);
        f.ballTargetX = m.fencePointX[1] + 400 + R(1500);
        f.targetX[Z(P)] = m.fencePointX[1] - R(100);
        f.targetY[Z(P)] = m.fencePointY[1];
      } else if (P == 5 || P == 6) {
        f.ballTargetY = m.fencePointY[3] + R(500);
        f.ballTargetX = m.fencePointX[3] - 400 - R(1500);
        f.targetX[Z(P)] = m.fencePointX[3] + 250 + R(200);
        f.targetY[Z(P)] = m.fencePointY[3];
      }
    }
    if (p.sacrificeBunt) f.steps *= 2;
    return;
  }
  // What follows is the line drive, since the pop-up has returned. Its arc is about a tenth of a
  // pop-up's height, and the steps depend on the distance: 30 to the pitcher, 40 to the corners,
  // 45 to the other infielders and the catcher, 60 to the outfield.
  f.arcHeight = (-400 - R(150)) * sy;
  if (P > 6) f.arcHeight -= (150 - R(100)) * sy;
  f.steps = P == 1 ? 30 : (P == 3 || P == 5) ? 40 : P <= 6 ? 45 : 60;
  f.ballTargetX = f.spotX[Z(P)];
  f.ballTargetY = f.spotY[Z(P)];
  if (L == 30 || L == 50 || L == 70 || L == 90) f.ballTargetY += (100 + R(100)) * sx;
  const int cap = WallLine(m, L);
  // A smaller y lies beyond the wall, so a liner that would land there is brought back to the wall
  // line. A zone without a wall gives 0 and is not capped.
  if (cap > 0 && f.ballTargetY < cap) f.ballTargetY = cap;
  AdjustLandingSpot(p, f, iconWidth);
  meet(P);
  if (p.result == "FOUL") {
    f.steps = Round(f.steps * 1.5);
    // A foul liner goes into the seats beyond the fence point of its side.
    const auto seats = [&](double ballY, int fence, double side, double shift) {
      f.ballTargetY = ballY + Spread(500);
      f.ballTargetX = m.fencePointX[Z(fence)] + side * (400 + R(1500));
      f.targetX[Z(P)] = Round((f.spotX[Z(P)] + m.fencePointX[Z(fence)]) / 2.0 + Spread(500) + shift);
      f.targetY[Z(P)] = m.fencePointY[Z(fence)];
    };
    if (P == 9) seats(m.fencePointY[9], 9, 1, 0);
    else if (P == 7) seats(m.fencePointY[7], 7, -1, 0);
    else if (P == 5 || P == 6) seats((2.0 * m.fencePointY[7] + m.fencePointY[3]) / 3, 3, -1, 300);
    else if (P == 3 || P == 4) seats((2.0 * m.fencePointY[9] + m.fencePointY[1]) / 3, 1, 1, -300);
  }
  // LineTargets gives the runners no way on a liner, so with two outs they get theirs here, 65
  // percent toward the next base. A runner whose line already holds an x is left as he is.
  if (p.outsBeforePlay == 2 && line >= 0 && line < kLines) {
    const std::size_t at = Z(line);
    for (int b = 1; b <= 3; ++b)
      if (p.lineRunnerX[Z(b)][at] == 0) {
        p.lineRunnerX[Z(b)][at] = Round((1.3 * f.baseX[Z(b + 1)] + 0.7 * f.baseX[Z(b)]) / 2);
        p.lineRunnerY[Z(b)][at] = Round((1.3 * f.baseY[Z(b + 1)] + 0.7 * f.baseY[Z(b)]) / 2);
      }
  }
}

void OnFieldAnimation::SingleFlight(PlaySnapshot& p) {
  auto& f = frame_;
  const double sy = f.parkScaleY;
  const SceneFrame& scene = scene_.Frame();
  // A stale zone is never read: the ball's own location decides it.
  const auto zone = SingleZone(p.ballLocation, p.ballFielder, p.ballLocation == 43 ? R(2) : 0);
  f.hitZone = zone[0];
  f.hitFielder = zone[1];
  f.steps = 45;
  const int L = p.ballLocation;
  // The infielders beside the hole move 300 toward the ball without cutting it off. These are
  // first targets; the cover rules below and CommonStage may replace them.
  const auto diveX = [&](int k, int dx) { f.targetX[Z(k)] = f.spotX[Z(k)] + dx; };
  if (L == 9 || L == 30 || L == 43 || L == 89 || L == 90) diveX(3, -300);
  else if (L == 50 || L == 70) diveX(5, -300);
  else if (L == 56 || L == 78) {
    diveX(5, 300);
    diveX(6, -300);
  } else if (L == 8 || L == 64) {
    diveX(6, 300);
    diveX(4, -300);
  }
  const int z = f.hitZone;
  const bool grounder = p.hitKind == "GROUNDER" || p.hitKind == "GROUNDER-THROW-RARE";
  if (p.hitKind == "LINER" || p.hitKind == "BLOOP") {
    f.arcHeight = p.hitKind == "LINER" ? (-400 - R(150)) * sy : (-450 - R(100)) * sy;
    if (p.hitKind == "LINER" && p.ballFielder > 6) f.arcHeight -= (150 - R(100)) * sy;
    if (p.hitKind == "BLOOP") f.steps = Round(f.steps * 1.5);
    f.ballTargetX = f.spotX[Z(z)] + 100;
    f.ballTargetY = f.spotY[Z(z)] + 50;
    f.profile = "MIX";
    if (p.hitKind == "BLOOP") {
      // The middle infielder on the ball's side drifts back under it.
      const double d = scene.parkWidth * 0.02;
      const double u = U();
      if (L == 6 || L == 56 || L == 78) f.targetY[6] = Round(f.spotY[6] - d - u * d);
      else if (L == 4 || L == 43 || L == 89) f.targetY[4] = Round(f.spotY[4] - d - u * d);
    }
  } else if (grounder) {
    f.arcHeight = -150 * sy;
    f.ballTargetX = f.spotX[Z(z)];
    f.ballTargetY = f.spotY[Z(z)] + 100 - f.marks.iconOffsetY;
    f.profile = "GB";
    // A ground single takes the infield adjustment whoever fields it.
    SetInfieldLanding(p, f, scene.Fielder(1).width);
    // A label without a width falls back on the size in the marks. With 0 the gaps opened between
    // ball and infielders below would close, and the ball would run through their icons.
    const double icon = scene.Fielder(1).width > 0 ? scene.Fielder(1).width : f.marks.iconSize;
    if (L == 64) {
      // The ball goes up the middle and both infielders stop one icon width away from it: a ball
      // at 9000 with icons 400 wide puts them at 8600 and 9400.
      f.ballTargetX = f.spotX[64] + Spread(Round(icon));
      f.targetX[6] = Round(f.ballTargetX - icon);
      f.targetX[4] = Round(f.ballTargetX + icon);
    } else if (L == 56) {
      f.ballTargetX = (f.spotX[Z(z)] + f.spotX[56]) / 2.0;
      f.targetX[6] = Round(f.ballTargetX + icon);
      f.targetX[5] = Round(f.ballTargetX - icon);
      f.ballTargetX -= 3 * icon;
    } else if (L == 43) {
      f.targetX[4] = Round(scene.Fielder(4).left + R(Round(1.5 * icon)));
      f.targetX[3] = Round(f.spotX[43] - icon);
      f.ballTargetX = (f.spotX[Z(z)] + f.spotX[43]) / 2.0;
      if (p.batterHand == 1) f.ballTargetX += 2.5 * icon;
    }
    if (!p.pitcherCoversFirst && p.ballFielder != 3 && !p.secondBaseCoversFirst) {
      f.targetX[3] = f.baseX[1];
      f.targetY[3] = f.baseY[1];
    }
    if (p.pitcherCoversFirst) {
      f.targetX[1] = f.baseX[1];
      f.targetY[1] = f.baseY[1];
    }
    if (p.secondBaseCoversFirst) {
      f.targetX[4] = f.baseX[1];
      f.targetY[4] = f.baseY[1];
    }
  } else {
    // A single of no kind: the ball goes to its zone, not to an earlier
    // play's landing; the height profile stays the last one.
    f.ballTargetX = f.spotX[Z(z)];
    f.ballTargetY = f.spotY[Z(z)];
  }
  // The pick-up point: a weaker outfielder lets the ball roll on across the gap.
  const double d = scene.parkWidth / 100.0;
  // The shift grows by 5/8 of a hundredth of the park's width for each point of range below 10: in
  // a park 20000 wide that is 125 a point, so range 6 moves the pick-up point by 500 and range 10
  // leaves it alone.
  const auto shortfall = [&](int k) { return 5 * d / 8 * (10 - p.range[Z(k)]); };
  const int hf = f.hitFielder;
  if (z == 89) {
    if (hf == 8) f.ballTargetX -= shortfall(8);
    if (hf == 9) f.ballTargetX += shortfall(9);
  } else if (z == 78) {
    if (hf == 7) f.ballTargetX -= shortfall(7);
    if (hf == 8) f.ballTargetX += shortfall(8);
  }
  if (L != 30 && L != 50) f.ballTargetX += Spread(200);
  // How far the ball comes in beyond its landing point, in hundredths of the park's width: a
  // grounder rolls 2, a liner 0.3. In a park 20000 wide that is 400 against 60.
  const double depth = grounder ? 2 : p.hitKind == "BLOOP" ? 1.1 : p.hitKind == "LINER" ? 0.3 : 1;
  f.ballTargetY += d * depth + Spread(100);
  // The picking outfielder comes straight in to the ball's depth; only the
  // fielder who handles the ball is sent across to it below.
  const int k = std::clamp(hf, 7, 9);
  // Taken after the ball's depth is final. The clamp above confines the index to the outfielders,
  // so a hit fielder outside 7 to 9 cannot change an infielder's target.
  f.targetY[Z(k)] = Round(f.ballTargetY);
  // The other gap outfielder backs the play up.
  const auto backUp = [&](int who, double x) {
    f.targetX[Z(who)] = Round(x + Spread(100));
    f.targetY[Z(who)] = Round(f.ballTargetY - R(200) - 100);
  };
  // The man backing up keeps further from the gap the lower his range: in a park 20000 wide a
  // range of 7 gives 200 + 240 = 440.
  const auto gapShare = [&](int k2) { return d + 80 * (10 - p.range[Z(k2)]); };
  if (z == 89 && hf == 9) backUp(8, f.spotX[89] - gapShare(8));
  else if (z == 89 && hf == 8) backUp(9, f.spotX[89] + gapShare(9));
  else if (z == 78 && hf == 7) backUp(8, f.spotX[78] + gapShare(8));
  else if (z == 78 && hf == 8) backUp(7, f.spotX[78] - gapShare(7));
  if (p.result == "S" && p.ballFielder != 3 && L != 3 && L != 9) {
    double x = f.baseX[1];
    if (L == 30 || L == 90) x += R(200);
    else if (L == 43 || L == 89) x -= R(300);
    f.targetX[3] = Round(x);
    f.targetY[3] = f.baseY[1];
  }
  if ((p.result == "GB" || p.result == "S") && p.ballFielder != 1 && !p.pitcherCoversFirst &&
      (p.ballFielder == 3 || p.ballFielder == 4))
    f.targetX[1] = Round((f.spotX[3] + f.spotX[1]) / 2.0 + Spread(300));
  // Stands at the end because it needs the ball's final target. Both coordinates are written, so
  // the fielder who handles the ball is sent right to it, even if an earlier rule had sent him
  // elsewhere.
  if (p.ballFielder >= 1 && p.ballFielder <= 9) {
    f.targetX[Z(p.ballFielder)] = Round(f.ballTargetX - 80);
    f.targetY[Z(p.ballFielder)] = Round(f.ballTargetY - 80);
  }
}

void OnFieldAnimation::LongHitFlight(PlaySnapshot& p) {
  auto& f = frame_;
  const double sy = f.parkScaleY, sx = f.parkScaleX;
  const FieldMarks& m = f.marks;
  const SceneFrame& scene = scene_.Frame();
  const double icon = scene.Fielder(1).width > 0 ? scene.Fielder(1).width : m.iconSize;
  const auto outfieldZone = [](int L) { return L == 7 || L == 8 || L == 9 || L == 70 || L == 78 || L == 89 || L == 90; };
  // The wall's mean at a zone: a fielder's own zone between its two marks.
  const auto wallMean = [&](const std::array<int, 100>& ys, int L) {
    if (L == 7) return (ys[78] + ys[70]) / 2.0;
    if (L == 9) return (ys[90] + ys[89]) / 2.0;
    if (outfieldZone(L)) return static_cast<double>(ys[Z(L)]);
    return 0.0;
  };
  if (p.result == "HR") {
    // A ball with no fence of its own (an infield home run) goes up the middle.
    int L = p.ballLocation;
    if (!outfieldZone(L)) L = 8;
    // The outfielder the play gave the ball runs back; with none, the one whose zone it is.
    const int P = p.ballFielder >= 7 && p.ballFielder <= 9 ? p.ballFielder
                  : L == 7 || L == 70 || L == 78                ? 7
                  : L == 9 || L == 90 || L == 89                ? 9
                                                                : 8;
    f.steps = 127;
    f.ballTargetX = f.spotX[Z(L)];
    f.ballTargetY = f.spotY[Z(L)];
    // The landing adjustment reads location and fielder from a snapshot. It gets a copy with the
    // substituted pair, so the play's own values stay as they were for the stages and lines that
    // follow.
    PlaySnapshot at = p;
    at.ballLocation = L;
    at.ballFielder = P;
    SetOutfieldLanding(at, f, icon);
    f.targetX[Z(P)] = Round(f.ballTargetX - 150 + (L == 90 ? -500 : L == 70 ? 500 : 0));
    double wall = f.spotY[Z(L)];
    if (L == 7 || L == 9) {
      const int a = L == 7 ? 78 : 89, b = L == 7 ? 70 : 90;
      // Zones 7 and 9 have no mark of their own here and take two parts of the gap mark and one of
      // the line mark: 900 and 1500 give 1100.
      f.ballTargetY = (2.0 * m.wallTopY[Z(a)] + m.wallTopY[Z(b)]) / 3;
      wall = (2.0 * m.wallMarkY[Z(a)] + m.wallMarkY[Z(b)]) / 3;
    } else {
      f.ballTargetY = m.wallTopY[Z(L)];
      wall = m.wallMarkY[Z(L)];
    }
    // A park without wall marks yields 0. The ball is then sent 1500 scaled units beyond the
    // zone's spot, and the outfielder's wall is taken 600 beyond his own.
    if (f.ballTargetY <= 0) f.ballTargetY = f.spotY[Z(L)] - 1500 * sy;
    if (wall <= 0) wall = f.spotY[Z(P)] - 600 * sy;
    const int fence = L == 7 || L == 70 ? p.fenceDistance[0] : L == 78 ? p.fenceDistance[1] : L == 8 ? p.fenceDistance[2]
                    : L == 89 ? p.fenceDistance[3] : p.fenceDistance[4];
    // How far the ball carries past the fence: a home run of 430 over a fence at 400 gives 30,
    // which moves the target 450 further back. If either distance is unknown, 20 is assumed.
    const int beyond = fence > 0 && p.homeRunDistance > 0 ? p.homeRunDistance - fence : 20;
    // The carry beyond the wall is in park units, not scaled.
    f.ballTargetY -= beyond * 15;
    f.ballTargetY -= 250 * sy + (L == 7 || L == 9 ? 200 * sy : 0);
    f.targetY[Z(P)] = Round(beyond > 50 + R(30) ? wall + 100 * sy + R(100) : wall + R(100));
    f.arcHeight = (-2500 - R(1000)) * sy;
    // One home run in three is a low, fast one: it takes 52 steps instead of 127, and its height
    // is a fixed range that does not follow the park scale.
    if (R(3) == 1) {
      f.arcHeight = -500 - R(350);
      f.steps = 52;
    }
    if (p.hitDepth == "L+" || p.hitDepth == "L++") f.arcHeight -= (500 + R(1000)) * sy;
    f.profile = "AIR";
    return;
  }
  f.steps = 45;
  const int L = p.ballLocation;
  const auto zone = LongHitZone(L, p.ballFielder, (L == 1 || L == 2 || L == 43) ? R(2) : 0);
  f.hitZone = zone[0];
  f.hitFielder = zone[1];
  const int hf = f.hitFielder, z = f.hitZone;
  // His range as the play's fielder's position reads it.
  const double jump = std::clamp(U() * 0.4 * (10 - p.rangeAtBallFielder[Z(hf)]) + 0.3, 0.5, 2.0);
  // The jump is the weight of his own spot, so a larger one leaves him further from the ball.
  // Range 6 with a draw of 0.5 gives 1.1 and about 48 percent of the way; the limits 0.5 and 2.0
  // allow two thirds and one third of it.
  f.targetX[Z(hf)] = Round((jump * f.spotX[Z(hf)] + f.spotX[Z(z)]) / (jump + 1));
  f.targetY[Z(hf)] = Round((jump * f.spotY[Z(hf)] + f.spotY[Z(z)]) / (jump + 1) - 150);
  // From here on the outfielder who gets to the ball is the play's fielder. The first-base cover
  // below, CommonStage and the pick-up lines of AnimatePlayLineEvent read this value, so it is
  // written before any of them runs.
  p.ballFielder = hf;
  const std::string& kind = p.longHitKind;
  // A zone with no wall of its own (an infield zone) reads its outfield zone's.
  const int wallZone = outfieldZone(L) ? L : z;
  const double markMean = wallMean(m.wallMarkY, wallZone), topMean = wallMean(m.wallTopY, wallZone);
  const auto firstBaseman = [&](bool to89) {
    if (p.ballFielder == 3) return;
    double x = f.baseX[1];
    if (L == 30 || L == 90) x += R(200);
    else if (L == 43 || (to89 && L == 89)) x -= R(300);
    f.targetX[3] = Round(x);
    f.targetY[3] = f.baseY[1];
  };
  const auto backUp = [&] {
    const double r8 = p.range[8];
    const auto to = [&](int k, double x) {
      f.targetX[Z(k)] = Round(x + Spread(100));
      f.targetY[Z(k)] = Round(f.ballTargetY + Spread(200));
    };
    if (L == 89 && hf == 9) to(8, (f.spotX[8] + f.ballTargetX) / 2 + 10 * r8);
    else if (L == 89 && hf == 8) to(9, (f.spotX[9] + f.ballTargetX) / 2 - 10 * r8);
    else if (L == 78 && hf == 8) to(7, (f.spotX[7] + f.ballTargetX) / 2 + 10 * r8);
    else if (L == 78 && hf == 7) to(8, (f.spotX[8] + f.ballTargetX) / 2 - 10 * r8);
  };
  if (kind == "FLY" || kind == "GROUNDRULE-FLY") {
    f.steps = 105;
    f.ballTargetX = hf == L ? f.spotX[Z(L)] + Spread(600) * sx : f.spotX[Z(z)];
    SetOutfieldLanding(p, f, icon);
    if (L == 70) f.ballTargetX += icon;
    if (L == 90) f.ballTargetX -= icon;
    if (L != 70) f.ballTargetX += R(200);
    if (L != 90) f.ballTargetX -= R(200);
    if (L != 70 && L != 90) {
      const int d = Round(scene.parkWidth * 0.02);
      f.ballTargetX += Spread(d);
      f.ballTargetX += Spread(400) * sx;
    }
    f.ballTargetY = f.spotY[Z(z)] + 200;
    if (kind == "FLY" && topMean > 0 && markMean > 0) {
      // Off the wall: most of the way up it.
      const double w = 0.7 + 0.3 * U();
      // Weighted toward the top of the wall: with the top at 1000, the mark at 1400 and w at 0.85
      // the ball meets it at 1060, plus the 100 added in all cases.
      f.ballTargetY = w * topMean + (1 - w) * markMean + 100;
    }
    f.targetX[Z(hf)] = Round(f.ballTargetX);
    if (markMean > 0 && f.targetY[Z(hf)] > markMean + 300 * sy) f.targetY[Z(hf)] = Round(markMean + 300 * sy);
    if (p.fielderDives) f.targetY[Z(hf)] = Round(f.ballTargetY + 150);
    // He never comes in on a fly that carries over him.
    if (f.targetY[Z(hf)] > f.spotY[Z(hf)]) f.targetY[Z(hf)] = f.spotY[Z(hf)] - R(100);
    f.arcHeight = (-3500 - R(750)) * sy;
    f.profile = "AIR";
    backUp();
  } else if (kind == "LINEDRIVE" || kind == "HUSTLE" || kind == "IF-COLLISION" || kind == "GROUNDRULE-INT") {
    const bool toWallKind = kind == "LINEDRIVE" || kind == "GROUNDRULE-INT";
    f.arcHeight = (-500 - R(500)) * sy;
    f.ballTargetX = (f.spotX[Z(z)] + f.spotX[Z(hf)]) / 2.0;
    f.ballTargetY = (f.spotY[Z(z)] + f.spotY[Z(hf)]) / 2.0 - 150;
    const bool intoTheSeats = kind == "GROUNDRULE-INT" && (hf == 9 || hf == 7);
    // A ball bouncing into the seats is aimed outside the corner's wall mark. The flag is tested
    // again further down, where other liners are put back on the wall line, as that would undo
    // this target.
    if (intoTheSeats) {
      const int wz = hf == 9 ? 90 : 70;
      f.ballTargetX = m.wallMarkX[Z(wz)] + (hf == 9 ? 1500 : -1500) * sx;
      f.ballTargetY = m.wallMarkY[Z(wz)] + 500 * sy;
    } else if (L == z) {
      f.ballTargetX = f.spotX[Z(z)];
    }
    if (toWallKind && (z == 70 || z == 90)) f.ballTargetY -= 700;
    if (!toWallKind && hf >= 7) {
      SetOutfieldLanding(p, f, icon);
      const double off = (2.5 * icon + 200 + R(200)) * sx;
      if (z == 90) f.ballTargetX -= off;
      else if (z == 70) f.ballTargetX += off;
    }
    // An outfielder's liner is played off the wall; one in the seats stays there.
    if (toWallKind && hf >= 7 && !intoTheSeats) {
      // No landing adjustment ran on this branch: the icon size is still the chalkboard's.
      const double chalk = m.iconSize;
      const int s = Round(chalk);
      if (L == 30 || L == 90) f.ballTargetX -= chalk;
      else if (L == 50 || L == 70) f.ballTargetX += chalk;
      else {
        f.ballTargetX += Spread(s);
        f.ballTargetX += Spread(s);
      }
      double wallY = 0;
      if (L == 30) {
        wallY = m.wallTopY[90];
        f.ballTargetX = m.wallMarkX[90] - R(s);
      } else if (L == 50) {
        wallY = m.wallTopY[70];
        f.ballTargetX = m.wallMarkX[70] + R(s);
      } else if (L == 7) wallY = m.wallMarkY[78];
      else if (L == 9) wallY = m.wallMarkY[89];
      else wallY = m.wallMarkY[Z(wallZone)];
      if (wallY > 0) f.ballTargetY = wallY;
    }
    f.profile = "MIX";
    if ((kind == "HUSTLE" || kind == "IF-COLLISION") && p.result == "D") {
      f.targetX[Z(hf)] = Round(f.ballTargetX);
      f.targetY[Z(hf)] = Round(f.ballTargetY);
    }
    // The wall caps the liner only where the ball's own location has a wall mark.
    const double ownMarkMean = wallMean(m.wallMarkY, L);
    if ((kind == "LINEDRIVE" || kind == "HUSTLE") && ownMarkMean > 0 && f.ballTargetY < ownMarkMean)
      f.ballTargetY = ownMarkMean;
    firstBaseman(false);
    backUp();
  } else if (kind == "GROUND") {
    f.arcHeight = (-150 - R(100)) * sy;
    f.ballTargetX = f.spotX[Z(z)];
    f.ballTargetY = f.spotY[Z(z)];
    f.profile = "GB";
  }
  // The common end: the second pass at first stands except to right field.
  if (L != 3 && L != 9) firstBaseman(true);
  if (kind == "GROUND") {
    f.targetX[Z(hf)] = Round(f.ballTargetX - 150);
    f.targetY[Z(hf)] = Round(f.ballTargetY);
  }
}

// The blocks below run from the general case to the special ones, and each may overwrite the
// ball's spot or a fielder's target set before it. Moving a block therefore changes which rule
// wins, not just the layout of the code.
void OnFieldAnimation::GroundBallFlight(PlaySnapshot& p) {
  auto& f = frame_;
  const double sy = f.parkScaleY, sx = f.parkScaleX;
  const SceneFrame& scene = scene_.Frame();
  const int F = std::clamp(p.ballFielder, 1, 9), L = std::clamp(p.ballLocation, 0, 99);
  const std::string& s = p.hitStrength;
  const std::string& r = p.result;
  const bool sac = p.sacrificeBunt, pcf = p.pitcherCoversFirst, sbcf = p.secondBaseCoversFirst;
  const auto in = [](int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); };
  const auto to = [&](int k, double x, double y) {
    f.targetX[Z(k)] = Round(x);
    f.targetY[Z(k)] = Round(y);
  };
  const auto toBase = [&](int k, int base) { to(k, f.baseX[Z(base)], f.baseY[Z(base)]); };
  // These are references into the frame, so each change counts at once for the calls below that
  // read the ball's target from there.
  double& bx = f.ballTargetX;
  double& by = f.ballTargetY;
  // The softer the ball, the more steps it takes; fouls and bunts are slowed further, and a ball
  // that stops near the mound or the plate has less way to go. A soft ball to location 1 gives 60
  // x 0.6 = 36, a medium bunt at location 2 gives 50, then 75, then 30.
  double n = s == "S" ? 60 : (s == "L" || s == "L+") ? 40 : 50;
  if (r == "FOUL" && !sac) n = Round(n * 1.3);
  if (sac) n = Round(n * 1.5);
  if (L == 1) n = Round(n * 0.6);
  if (L == 2) n = Round(n * 0.4);
  f.steps = static_cast<int>(n);
  f.arcHeight = (-250 - R(50)) * sy;
  if ((r == "S" && p.hitKind == "HIGH-HOP") || p.highHop) f.arcHeight -= (100 + R(100)) * sy;
  // A location with no spot of its own has both coordinates 0. The fielder's spot serves instead,
  // as the ball would otherwise roll to the corner of the picture.
  const int spot = f.spotX[Z(L)] != 0 || f.spotY[Z(L)] != 0 ? L : F;
  bx = f.spotX[Z(spot)] + Spread(150) * sx + (L == 64 && F == 4 ? 450 : 0);
  // A ball on the ground takes the infield adjustment whoever fields it.
  SetInfieldLanding(p, f, scene.Fielder(1).width);
  by = f.spotY[Z(F)] + Spread(150) * sy;
  if (in(L, {30, 50, 70, 90})) by += (100 + R(100)) * sx;
  if (s == "M") by += 100 * sy;
  if (s == "S" && F >= 3 && F <= 6) {
    // A slow roller: he charges a sixth of the way in.
    by = (5.0 * f.spotY[Z(F)] + f.spotY[2]) / 6 + Spread(150) * sy;
    if (F == 3 || F == 5) bx = (6.0 * f.spotX[Z(F)] + f.spotX[1]) / 7 + Spread(150) * sy;
  }
  if (p.initialResult == "IF-CHANCE" && F >= 3) {
    by = (2.0 * f.spotY[Z(F)] + f.spotY[2]) / 3 + Spread(150) * sy;
    bx = (2.0 * f.spotX[Z(F)] + f.spotX[1]) / 3 + Spread(150) * sy;
  }
  if (!sac && (L == 30 || L == 50)) by += 400 * sy;
  if (r == "CATCHER-DINGED" || r == "FOUL") by = f.baseY[1] + 200;
  // A good bunt dies a third of the way to the mound and a bad one half way: with the plate at
  // 10000 and the mound at 7000 that is 9000 and 8500. When sacrificeBunt is set, the bunt block
  // near the end of this method replaces both coordinates.
  if (r == "GOODBUNT" || r == "BADBUNT") {
    by = r == "GOODBUNT" ? (2.0 * f.baseY[4] + f.spotY[1]) / 3 : (f.spotY[1] + f.baseY[4]) / 2.0;
    bx = f.spotX[64] + Spread(50) + (in(L, {5, 6, 50, 56, 64}) ? -100 : 100);
  }
  if (sac && (r == "K" || r == "FOUL")) {
    by = (4.0 * f.spotY[2] + f.spotY[1]) / 5 + Spread(100);
    const double w = scene.Fielder(1).width, u = U();
    const double toLeft = f.baseX[4] - (1 + u) * 2 * w, toRight = f.baseX[4] + (1 + u) * 3 * w;
    if (L == 1 || L == 2) bx = p.ballToLeftSide ? toLeft : toRight;
    else if (in(L, {3, 4, 30, 43, 64})) bx = toRight;
    else if (in(L, {5, 50, 56})) bx = toLeft;
  }
  const int cap = WallLine(f.marks, L);
  if (cap > 0 && by < cap) by = cap;
  // The fielder's target is fixed here from the ball's spot so far. The error and foul blocks
  // further down move only the ball, and that is what makes it get past him.
  to(F, bx - 80, by - 80 + (r == "FOUL" ? 500 : 0));
  if (sac && r != "FOUL" && r != "S") {
    // The other corner man drops back toward the mound.
    const int other = F == 3 ? 5 : F == 5 ? 3 : 0;
    if (other != 0) {
      f.targetY[Z(other)] = Round((f.targetY[Z(other)] + f.targetY[1]) / 2.0 - 500);
      f.targetX[Z(other)] -= 600;
    }
  }
  if (sac && (F == 3 || F == 5)) to(F, bx, by);
  if (r == "GBE" && !p.grounderThrowError) {
    const double h = FrameOf(scene, IconKind::Fielder, 1).height;
    // An error carries the ball beyond the fielder by a share of the pitcher's frame height: a
    // height of 600, a draw of 0.5 and a scale of 1 give 360. At first base the sideways part is
    // 1.7 times that, and it goes to the left for shortstop and third baseman.
    double e = (0.35 * h + 0.5 * U() * h) * sy;
    if (p.errorBases == 2) e *= 1.2;
    by -= e;
    bx += F == 3 ? 1.7 * e : F == 4 ? e : (F == 5 || F == 6) ? -e : 0;
  }
  if (r == "FOUL" && !sac) {
    if (F == 3) bx += 1200 * sx + R(600);
    if (F == 5) bx -= 1200 * sx + R(600);
  }
  for (int k = 7; k <= 9; ++k) f.targetX[Z(k)] = f.spotX[Z(k)];
  if (r == "D" && p.longHitKind == "IF-COLLISION") {
    f.hitFielder = F;
    to(F, bx, by);
  }
  if (F >= 3 && F <= 6) {
    // Drawn once, so two outfielders who back up the same ball come in by the same distance.
    const double c = (50 + R(100)) * sx;
    const auto comeIn = [&](int k) { f.targetY[Z(k)] = Round(f.spotY[Z(k)] + c); };
    if (F == 3) {
      if (!sac && L == 43) f.targetX[3] = Round(bx);
      if (L == 43) f.targetX[4] = f.spotX[43] - 150;
      comeIn(9);
    } else if (F == 4) {
      if (L == 64) f.targetX[6] = f.spotX[6];
      if (!sac && pcf && L == 43) f.targetX[3] = f.spotX[3] - 250;
      comeIn(8);
      comeIn(9);
    } else if (F == 5) {
      if (L == 56) f.targetX[6] = f.spotX[6] - 150;
      comeIn(7);
    } else {
      if (L == 56) f.targetX[5] = f.spotX[5] + 250;
      if (L == 64) f.targetX[4] = f.spotX[4] - 250;
      comeIn(7);
      comeIn(8);
    }
  }
  if (sbcf) f.targetX[4] = f.spotX[4] - 250;
  if (!pcf && !sbcf && r != "FOUL" && !p.unassistedOut && !sac && (F != 3 || L == 30)) f.targetX[3] = f.baseX[1];
  if (!pcf && F != 3 && !sbcf && !sac) toBase(3, 1);
  // The ball stops half way between the runner's base and the next one. The limit to 1 to 3 keeps
  // the base after it within the arrays; for 3 that is the plate.
  if (r == "HITRUNNER" && p.hitRunnerBase >= 1 && p.hitRunnerBase <= 3) {
    const int b = p.hitRunnerBase;
    bx = (f.baseX[Z(b)] + f.baseX[Z(b + 1)]) / 2.0;
    by = (f.baseY[Z(b)] + f.baseY[Z(b + 1)]) / 2.0;
    const int away = R(200);
    const double x = bx - away + R(200);
    to(F, x, by - 200 - R(200));
  }
  if (sbcf || sac) toBase(4, 1);
  if (pcf) toBase(1, 1);
  if (p.shortstopCoversThird) toBase(6, 3);
  if (p.basesBeforePlay.starts_with("1")) {
    // With a runner on first someone has to take second base: the shortstop on balls to the right
    // side and on bunts, otherwise the second baseman. The next line leaves the shortstop at third
    // if a bunt has already sent him there.
    const int coverer = (L == 43 || L == 89 || F == 3 || F == 4 || sac) ? 6 : 4;
    if (!(p.shortstopCoversThird && sac)) toBase(coverer, 2);
  }
  if (!pcf && (L == 3 || L == 30)) f.targetX[1] = Round((2.0 * f.spotX[3] + f.spotX[1]) / 3);
  if (p.thirdBaseBagPlay) {
    bx = f.baseX[3];
    by = f.baseY[3];
    toBase(5, 3);
  }
  if (sac && r != "FOUL") {
    // A bunt in play stops between the plate and the mound; everyone lines up on it.
    by = (F == 2 ? (3.0 * f.spotY[2] + f.spotY[1]) / 4 : (f.spotY[2] + f.spotY[1]) / 2.0) + Spread(250);
    bx = f.spotX[2] + Spread(200) + (F == 5 ? -500 * sx : F == 3 ? 500 * sx : 0);
    if (!pcf) to(1, bx, f.spotY[1] + 150 + Spread(100));
    to(2, bx, f.baseY[4] - 150 + Spread(100));
    to(F, bx, by);
  }
  if (sac && (pcf || sbcf) && F != 3) {
    // Someone else takes first base, so the first baseman charges: two thirds of the way to the
    // fielder's depth, but at least 600 to his right and 200 to the right of the pitcher's spot.
    // It needs the fielder's final target from the bunt block above.
    f.targetY[3] = Round((2.0 * f.targetY[Z(F)] + f.spotY[3]) / 3);
    f.targetX[3] = std::max(f.targetX[Z(F)] + 600, f.spotX[1] + 200);
  }
  // Repeated on purpose of order: on a ball to the left side with a runner on first, the rule
  // above sends the second baseman to second. If he is the one covering first, this line has the
  // last word.
  if (sbcf || sac) toBase(4, 1);
}

void OnFieldAnimation::CommonStage(PlaySnapshot& p, int line) {
  auto& f = frame_;
  const std::size_t L = Z(line);
  const std::string& kind = f.kind;
  // The base weight with which neighbours follow the ball's fielder. It is larger for balls that
  // leave them time, such as a soft grounder or a deep fly, and smaller for a short fly or a hard
  // grounder.
  double s = 0.2 + 0.1 * U();
  if (kind == "FO") {
    if (p.hitDepth == "S") s *= 0.4 + 0.3 * U();
    else if (p.hitDepth == "L") s *= 1.1 + 0.5 * U();
    else if (In(p.hitDepth, {"L+", "L++", "L+++"})) s *= 1.2 + 0.7 * U();
  } else if (kind == "GB") {
    if (p.hitStrength == "S") s *= 1.1 + 0.7 * U();
    else if (p.hitStrength == "L") s *= 0.4 + 0.4 * U();
    else if (p.hitStrength == "L+") s *= 0.1 + 0.2 * U();
  }
  std::array<double, 10> c{};
  c.fill(1.0);
  std::array<bool, 10> marked{};
  const int bf = p.ballFielder, bl = p.ballLocation;
  // Marks a neighbour of the ball's fielder who goes after the ball too. The wide form is for a
  // ball in the gap between the two and raises his weight. The table below never marks the ball's
  // fielder himself.
  const auto mark = [&](int k, bool wide) {
    marked[Z(k)] = true;
    if (wide) c[Z(k)] = 1.3 + 0.6 * U();
  };
  if (bf == 3 && (bl == 3 || bl == 43)) mark(4, bl == 43);
  else if (bf == 4 && (bl == 4 || bl == 64)) mark(6, bl == 64);
  else if (bf == 5 && (bl == 5 || bl == 56)) mark(6, bl == 56);
  else if (bf == 6 && bl == 6) mark(5, false);
  else if (bf == 6 && bl == 56) {
    marked[5] = true;
    c[5] = 1.1 + 0.3 * U();
  } else if (bf == 6 && bl == 64) mark(4, true);
  else if (bf == 7 && (bl == 7 || bl == 78)) mark(8, bl == 78);
  else if (bf == 8 && bl == 8) {
    mark(7, false);
    mark(9, false);
  } else if (bf == 8 && bl == 78) mark(7, true);
  else if (bf == 8 && bl == 89) mark(9, true);
  else if (bf == 9 && (bl == 9 || bl == 89)) mark(8, bl == 89);
  for (int k = 1; k <= 9; ++k) {
    // A negative pace would push him away from the ball. At 0 the weight is 0 and he keeps the
    // target he had.
    if (f.pace[Z(k)] < 0) f.pace[Z(k)] = 0;
    const double w = std::min(3.0, s * f.pace[Z(k)] * c[Z(k)]);
    if (marked[Z(k)] && bf >= 1 && bf <= 9) {
      // A weighted mean of his own target and that of the ball's fielder: with a weight of 0.25,
      // an own target at 6000 and the other at 9000 he goes to 6600. The weight is capped at 3, so
      // he comes at most three quarters of the way.
      f.targetX[Z(k)] = Round((w * f.targetX[Z(bf)] + f.targetX[Z(k)]) / (w + 1));
      f.targetY[Z(k)] = Round((w * f.targetY[Z(bf)] + f.targetY[Z(k)]) / (w + 1));
    }
  }
  if (p.result == "GBE") {
    p.lineBallX[L] = f.baseX[1];
    p.lineBallY[L] = f.baseY[1];
  }
  bool second = false, shortstop = false;
  const std::string& r = p.result;
  if (In(r, {"FO", "HR", "T", "D"})) {
    // The location is turned into text so that the word list test can be used. The match is on the
    // whole number, so 5 does not also catch 50 or 56. Balls to the left side bring the second
    // baseman to second base, the others the shortstop.
    if (In(std::to_string(bl), {"5", "6", "7", "50", "56", "70", "78"})) second = true;
    else if (bl == 8 || bl == 64) (p.batterHand == 1 ? shortstop : second) = true;
    else shortstop = true;
  } else if (r == "LO") {
    second = bf >= 7;
  } else if (r == "S") {
    if (In(std::to_string(bl), {"3", "4", "9", "30", "43", "89", "90"})) shortstop = true;
    else second = true;
  } else if ((r == "GB" || r == "GBE") && p.runnerOnBase[1] > 0) {
    if (In(std::to_string(bl), {"5", "6", "50", "56"})) second = true;
    else if (bl == 64) {
      if (p.batterHand != 1 || bf == 6) second = true;
      else shortstop = true;
      if (bf == 4) {
        shortstop = true;
        second = false;
      }
    } else shortstop = true;
  }
  if (r == "IBB") second = shortstop = false;
  // A shortstop who goes out as cutoff man cannot stay on the bag. The second baseman takes it as
  // well, and the cutoff block below then replaces the shortstop's target.
  if (shortstop && p.cutoffFielder == 6) second = true;
  if (second) {
    f.targetX[4] = f.baseX[2];
    f.targetY[4] = f.baseY[2] - 100;
  }
  if (shortstop) {
    f.targetX[6] = f.baseX[2];
    f.targetY[6] = f.baseY[2] - 100;
  }
  if (r == "D" && p.longHitKind == "IF-COLLISION") {
    // Two infielders collide going after it.
    const double y = (f.baseY[2] + f.baseY[1]) / 2.0;
    const auto at = [&](int k, double dx) {
      f.targetX[Z(k)] = Round(f.ballTargetX + dx);
      f.targetY[Z(k)] = Round(y);
    };
    if (bl == 43) {
      at(4, -650);
      at(3, -350);
    } else if (bl == 56) {
      at(5, 350);
      at(6, 650);
    }
  }
  if (p.secondBaseCoversFirst || p.sacrificeBunt) {
    f.targetX[4] = f.baseX[1];
    f.targetY[4] = f.baseY[1];
  }
  if (p.cutoffFielder >= 1 && p.cutoffFielder <= 9 && bf >= 1 && bf <= 9) {
    // The cutoff man stands half way between the ball's fielder and second base, with some
    // scatter. It comes after the neighbours have been shifted and the bags assigned, so it wins
    // over both.
    f.targetX[Z(p.cutoffFielder)] = Round((f.targetX[Z(bf)] + f.baseX[2]) / 2.0 + Spread(400));
    f.targetY[Z(p.cutoffFielder)] = Round((f.targetY[Z(bf)] + f.baseY[2]) / 2.0 + Spread(400));
  }
  if (bf != 5) {
    f.targetX[5] = f.baseX[3];
    f.targetY[5] = f.baseY[3] - 200;
  }
  // The catcher, like the third baseman above, goes back to his base unless the ball is his. Both
  // rules overwrite earlier targets, so the exceptions for a passed ball, a wild pitch and a foul
  // bunt have to follow them.
  if (bf != 2) {
    f.targetX[2] = f.baseX[4] + 200;
    f.targetY[2] = f.baseY[4] - 200;
  }
  if (r == "PB" || r == "WP") {
    f.targetX[2] = scene_.Frame().Ball().left;
    f.targetY[2] = scene_.Frame().Ball().top;
  }
  if (r == "FOUL" && p.sacrificeBunt) {
    f.targetX[5] = Round((f.baseX[4] + f.baseX[3]) / 2.0);
    f.targetY[5] = Round((f.baseY[4] + f.baseY[3]) / 2.0);
    f.targetX[3] = Round((f.baseX[4] + f.baseX[1]) / 2.0);
    f.targetY[3] = Round((f.baseY[4] + f.baseY[1]) / 2.0);
  }
  if (In(r, {"D", "T", "HR", "S"}))
    for (int k = 7; k <= 9; ++k) {
      const int wall = WallLine(f.marks, bl);
      // Outfielders whose target lies beyond the wall are brought in front of it, each with his
      // own draw so that they do not line up. A zone without a wall line changes nothing.
      if (wall > 0 && f.targetY[Z(k)] < wall) f.targetY[Z(k)] = Round(wall + f.parkScaleY * R(300));
    }
  if (r == "ODD-BASES-EMPTY-OUT") f.steps = 65;
  // The lone runner on second goes 80 percent of the way to third on a grounder to the right side,
  // although he is not forced. FlightLoop repeats this condition to let him move; the two have to
  // agree.
  if (r == "GB" && p.basesBeforePlay == "2" && (bf == 3 || bf == 4)) {
    p.lineRunnerX[2][L] = Round((1.6 * f.baseX[3] + 0.4 * f.baseX[2]) / 2);
    p.lineRunnerY[2][L] = Round((1.6 * f.baseY[3] + 0.4 * f.baseY[2]) / 2 - 200);
  }
  // The one-in-three draw of a medium grounder is made whenever the test is.
  const bool oneInThree = R(3) == 1;
  if (kind == "GB" && p.basesOccupied.empty() && !p.sacrificeBunt && bl != 2 && bf != 2) {
    // On a bases-empty grounder the catcher backs up first.
    const bool slow = p.hitStrength == "S";
    const bool medium = p.hitStrength == "M" && oneInThree;
    if ((slow || medium) && In(std::to_string(bl), {"4", "5", "6", "43", "50", "56", "64"})) {
      const double icon = scene_.Frame().Fielder(1).width > 0 ? scene_.Frame().Fielder(1).width : f.marks.iconSize;
      // The catcher trails the batter down the line: half way toward the batter's target in x, one
      // fifth of the way in y. The batter's target must be in the line by now, which LineTargets
      // has seen to.
      f.targetX[2] = Round((p.lineBallX[L] + f.baseX[4]) / 2.0 + 1.5 * icon);
      f.targetY[2] = Round((4.0 * f.baseY[4] + p.lineBallY[L]) / 5);
    }
  }
  if (p.sacrificeBunt && bf != 2)
    f.targetY[2] = std::min(f.targetY[2], Round(f.baseY[4] - FrameOf(scene_.Frame(), IconKind::Fielder, 2).height));
  if (r == "S") {
    // On a single the batter's target is the base itself, whatever share LineTargets wrote into
    // the line.
    p.lineBallX[L] = f.baseX[1];
    p.lineBallY[L] = f.baseY[1];
    f.ballAtFirst = true;
    // When the next line has no cue, the shown line gets 13. AnimatePlayLineEvent treats that cue
    // as a line on which fielders and ball stay where they are while the runners move.
    if (p.cue[L + 1] == 0) p.cue[L] = 13;
  }
  if (p.sacrificeBunt && p.firstBasemanTags && bf == 3) {
    // He fields it and tags the bunter on the line.
    f.ballTargetX = (2.0 * f.baseX[1] + f.baseX[4]) / 3 - R(100);
    f.ballTargetY = (2.0 * f.baseY[1] + f.baseY[4]) / 3;
    f.targetX[3] = Round(f.ballTargetX + 50);
    f.targetY[3] = Round(f.ballTargetY - 50);
    p.lineBallX[L] = Round(f.ballTargetX + 50);
    p.lineBallY[L] = Round(f.ballTargetY + 50);
  }
  if (p.sacrificeBunt && p.hitByOwnBunt) {
    f.ballTargetX = (5.0 * f.baseX[4] + f.baseX[1]) / 6 - R(100);
    f.ballTargetY = (5.0 * f.baseY[4] + f.baseY[1]) / 6;
    p.lineBallX[L] = Round(f.ballTargetX + 50);
    p.lineBallY[L] = Round(f.ballTargetY + 50);
  }
  // Taken once the ball's target has its last value. After a deflection FlightLoop steers the ball
  // from the pitcher to this x.
  f.deflectionTargetX = f.ballTargetX;
  const bool pitcherTakes =
      p.pitcherCoversFirst && (r.rfind("BANG", 0) == 0 || r == "GB" || p.sacrificeBunt);
  // Comes at the end because several branches above and in the flight methods set the step count
  // outright. FlightLoop divides every distance by it, so it must not change after this.
  f.steps = ScaleFlightSteps(f.steps, pitcherTakes, settings_, f.parkScaleY);
}

// Each step adds an equal share of the way to the piece's present whole coordinate and rounds the
// sum. The rest is not carried over, so a way of 100 in 30 steps moves 3 at a time and comes to
// 90; code that follows should not count on a piece standing exactly on its target.
void OnFieldAnimation::FlightLoop(PlaySnapshot& p, int line) {
  auto& f = frame_;
  SceneFrame& s = scene_.Frame();
  const std::size_t L = Z(line);
  const std::string& r = p.result;
  const int right = s.parkLeft + s.parkWidth;
  const int hand = std::clamp(p.batterHand, 1, 2);
  f.inFlight = true;
  for (f.step = 1; f.step <= f.steps; ++f.step) {
    const double t = static_cast<double>(f.step) / f.steps;
    const bool last = f.step == f.steps;
    if (last) s.Track().visible = false;
    if (r != "IBB")
      for (int k = 1; k <= 9; ++k) {
        if (f.targetX[Z(k)] <= 0) continue;
        if (In(r, {"GB", "GBE", "LO"}) && p.fielderDives && k == p.ballFielder) f.chaserPace = t >= 0.7 ? 2.6 : 0.5;
        Piece& icon = s.Fielder(k);
        int x = Round(icon.left + static_cast<double>(f.targetX[Z(k)] - f.homeX[Z(k)]) / f.steps * f.chaserPace);
        const int y = Round(icon.top + static_cast<double>(f.targetY[Z(k)] - f.homeY[Z(k)]) / f.steps * f.chaserPace);
        // The icon is kept inside the park's width, and a y of 20 or less is not applied at all,
        // so a fielder going back stops below the top of the picture.
        x = std::clamp(x, 0, std::max(0, right - 300));
        if (y > 20) MovePiece(icon, x, y);
      }
    for (int j = 1; j <= 3; ++j) {
      Piece& runner = s.Runner(j);
      // A runner's icon outside the window, or at a corner of 0, is not on the field and is
      // skipped, so LineTargets may write a target for a runner who does not exist.
      if (!(runner.left > 0 && runner.left < s.windowWidth && runner.top > 0 && runner.top < s.windowHeight)) continue;
      bool moves = true;
      if (In(r, {"GB", "GBE", "BANGS", "BANG", "ODD-BASES-EMPTY-OUT", "RUNDOWN-GB"})) {
        // The same force rule as in LineTargets has to be tested again, because the line may hold
        // a target for a runner who must stay, such as a lead written by the pitch.
        moves = j == 1 || (j == 2 && p.runnerOnBase[1] > 0) || (j == 3 && p.runnerOnBase[1] > 0 && p.runnerOnBase[2] > 0);
        if (j == 2 && p.secondRunnerHolds) moves = false;
        if (p.basesOccupied == "12" || (p.basesBeforePlay == "2" && (p.ballFielder == 3 || p.ballFielder == 4))) moves = true;
      }
      if (!moves || p.lineRunnerY[Z(j)][L] <= 0) continue;
      MovePiece(runner, Round(runner.left + (p.lineRunnerX[Z(j)][L] - f.runnerStartX[Z(j)]) / f.steps),
                Round(runner.top + (p.lineRunnerY[Z(j)][L] - f.runnerStartY[Z(j)]) / f.steps));
    }
    if (p.lineBallX[L] > 0 && p.lineBallY[L] > 0) {
      Piece& batter = s.Batter(hand);
      MovePiece(batter, Round(batter.left + (p.lineBallX[L] - f.batterStartX) / f.steps),
                Round(batter.top + (p.lineBallY[L] - f.batterStartY) / f.steps));
    }
    // These kinds and the ground balls get their height profile here on every step. Other kinds,
    // such as singles and extra-base hits, rely on the one their flight method has set.
    if (In(f.kind, {"FO", "FOE", "POE", "LOE", "PO", "LO"})) f.profile = "AIR";
    else if (GroundKind(f.kind)) f.profile = "GB";
    if (f.profile == "AIR") {
      // On the last step height and lift are cleared, so the ball lies on its target and does not
      // hang above it.
      if (last) f.arcHeight = f.arcSide = f.lift = 0;
      else f.lift = AirLift(t);
    } else if (f.profile == "MIX") {
      // The liner has three phases. Up to 42 percent of the way it rises on a height drawn anew at
      // each step, up to 84 percent it sinks with the way left, so at 60 percent the lift is 0.4,
      // and after that it rolls on the ground.
      f.lift = 0;
      if (t <= 0.42) {
        f.arcHeight = p.hitKind == "BLOOP" ? (-1500 - R(500)) * f.parkScaleY : -500 - R(500);
        f.lift = f.parkScaleY * t;
      } else if (t <= 0.84) {
        f.lift = 1 - t;
      }
      if (last) f.lift = 0;
    } else if (f.profile == "GB") {
      // The number of hops is drawn again on each step, so the bounce is uneven. Where the lift is
      // exactly 1 the track is hidden for that frame.
      int hops = R(3);
      if (R(3) == 1) hops = R(3) + 1;
      if (f.kind == "S") hops = R(2) + 3;
      f.lift = HopLift(hops, t);
      s.Track().visible = f.lift != 1.0;
    }
    f.ballEndPoint = {f.ballTargetX, f.ballTargetY};
    int x = Round(s.Track().left + (f.ballTargetX - f.ballStartX) / f.steps);
    const int y = Round(s.Track().top + (f.ballTargetY - f.ballStartY) / f.steps);
    // Without a batted ball the track and the ball go far off the left edge, while the loop goes
    // on to move the runners and the batter.
    if (Walked(r) || r == "JUST-MOVE-RUNNERS") x = -9999;
    x = std::min(x, right - 100);
    if (p.deflectedOffPitcher) {
      const Piece& pitcher = s.Fielder(1);
      const double c = pitcher.top + pitcher.height * 0.5;
      // Until the ball has risen to the middle of the pitcher's label, each step takes it half of
      // the remaining way toward his centre and notes the place. From then on the rest is spread
      // over the steps left: touched at step 10 of 40, it has 30 to reach the deflection target.
      if (c < s.Ball().top) {
        const Box frame = FrameOf(s, IconKind::Fielder, 1);
        x = Round((frame.left + frame.width / 2.0 + s.Ball().left - s.Ball().width / 2.0) / 2);
        f.deflectionX = x;
        f.deflectionStep = f.step;
      } else if (f.steps - f.deflectionStep > 0) {
        x = Round(s.Ball().left + (f.deflectionTargetX - f.deflectionX) / (f.steps - f.deflectionStep));
      }
    }
    // The track runs along the ground and holds the true path. The ball is placed from it plus the
    // lift, so its height never feeds into the next step.
    MovePiece(s.Track(), x, y);
    if (last) f.lift = 0;
    MovePiece(s.Ball(), Round(x + f.lift * f.arcSide), Round(y + f.lift * f.arcHeight));
    StepAnimationFrame();
  }
  f.inFlight = false;
}

void OnFieldAnimation::EndOfFlight(const PlaySnapshot& p) {
  auto& f = frame_;
  SceneFrame& s = scene_.Frame();
  const std::string& r = p.result;
  // An error on the catch or on fielding the ball is marked by the ball's colour for five frames.
  // A bad throw is left out, because AnimatePlayLineEvent colours the ball after the throw. The
  // colour lasts until a later step resets it.
  if (In(r, {"FOE", "LOE", "POE"}) || (f.kind == "GBE" && !p.grounderThrowError && !p.throwingError)) {
    for (int k = 0; k < 5; ++k) {
      s.Ball().colour = 0x0000FF;
      StepAnimationFrame();
    }
  }
  if (p.closeAtFirst || r == "S") f.ballAtFirst = true;
  const Piece& batter = s.Batter(std::clamp(p.batterHand, 1, 2));
  if (In(r, {"GBE", "GB", "BANGS", "BANG"}) && batter.top <= f.baseY[1] && batter.left >= f.baseX[2]) f.ballAtFirst = true;
  if (p.singleOutfieldError && r == "S" && p.outfieldMisplay) {
    const double u1 = U();
    // Drawn once, so the ball drifts off in one direction. Over the 15 frames it rises by about
    // three times its height.
    const double d = 20 * U() - 20 * u1;
    for (int k = 0; k < 15; ++k) {
      Piece& ball = s.Ball();
      ball.colour = 0x0000FF;
      MovePiece(ball, Round(ball.left + d), Round(ball.top - 0.2 * ball.height));
      StepAnimationFrame();
    }
  }
}

// --- the line events: throws, relays, runs to a base ---

// A line's move in steps: its own count slowed or hurried by the screen, the
// settings and the park.
int OnFieldAnimation::LineSteps(double n) {
  // Each setting shortens or lengthens the count by itself, rounded in between: 50 becomes 40 in
  // full screen and 32 with compatibility as well. A speed of 120 makes 53 out of 50, so a higher
  // number means a slower move.
  if (settings_.fullScreen) n = Round(n * 0.8);
  if (settings_.compatibility && settings_.fullScreen) n = Round(n * 0.8);
  if (settings_.compatibility && settings_.soundEffects) n = Round(n * 0.8);
  n = Round(n * (1 + (settings_.speed - 100) * 0.003));
  // The result is cut down and can be 0 in a very small park. The callers divide by it only inside
  // loops that then do not run. It is also stored in the frame.
  frame_.steps = static_cast<int>(std::floor(n * frame_.parkScaleY));
  return frame_.steps;
}

// One step of every fielder with a target on line `L` toward it, from where
// the line started him; whether any has a target.
bool OnFieldAnimation::StepFieldersToTargets(const PlaySnapshot& p, std::size_t L, const std::array<double, 10>& startX,
                                             const std::array<double, 10>& startY, int steps) {
  SceneFrame& s = scene_.Frame();
  bool moved = false;
  for (int k = 1; k <= 9; ++k) {
    if (p.lineFielderX[Z(k)][L] <= 0) continue;
    Piece& icon = s.Fielder(k);
    const int x = Round(icon.left + (p.lineFielderX[Z(k)][L] - startX[Z(k)]) / steps);
    const int y = Round(icon.top + (p.lineFielderY[Z(k)][L] - startY[Z(k)]) / steps);
    if (y > 20) MovePiece(icon, x, y);
    // Counts as moved as soon as he has a target, even when the limit near the top of the picture
    // held him back. The callers show a frame on this answer, so the timing of the line stays the
    // same.
    moved = true;
  }
  return moved;
}

void OnFieldAnimation::AnimatePlayLineEvent(PlaySnapshot& p, int line) {
  if (settings_.zooming || p.result == "IBB" || p.result == "CATCHERINT") return;
  if (line < 1 || line >= kLines) return;
  auto& f = frame_;
  SceneFrame& s = scene_.Frame();
  const std::size_t L = Z(line);
  const int cue = p.cue[L];
  const std::string& r = p.result;
  f.lineAnimated = true;
  ++f.lineAnimationCount;
  if (r != "GB" && r != "ODD-BASES-EMPTY-OUT" && (cue == 128 || cue == 129)) {
    const int pause = R(3) + 2;
    for (int k = 0; k < pause; ++k) StepAnimationFrame();
  }
  const int hand = std::clamp(p.batterHand, 1, 2);
  // The bases and the share of the way between two of them.
  const auto bx = [&](int b) { return static_cast<double>(f.baseX[Z(std::clamp(b, 1, 4))]); };
  const auto by = [&](int b) { return static_cast<double>(f.baseY[Z(std::clamp(b, 1, 4))]); };
  const auto batterTo = [&](double x, double y) {
    p.lineBallX[L] = Round(x);
    p.lineBallY[L] = Round(y);
  };
  const auto batterAlong = [&](int from, int to, double share) {
    batterTo((1 - share) * bx(from) + share * bx(to), (1 - share) * by(from) + share * by(to));
  };
  const auto runnerTo = [&](int b, double x, double y) {
    p.lineRunnerX[Z(b)][L] = Round(x);
    p.lineRunnerY[Z(b)][L] = Round(y);
  };
  const auto runnerAlong = [&](int b, double share) {
    runnerTo(b, (1 - share) * bx(b) + share * bx(b + 1), (1 - share) * by(b) + share * by(b + 1));
  };
  const auto throwFollows = [&] {
    // Looks for a throw to a base within the next three lines, stopping at the end of the table.
    // Runners creep off their base only if such a throw is coming.
    for (std::size_t k = L + 1; k <= L + 3 && k < Z(kLines); ++k)
      if (p.cue[k] >= 101 && p.cue[k] <= 104) return true;
    return false;
  };
  const bool onBase[4] = {false, p.runnersBeforePlay[1] > 0, p.runnersBeforePlay[2] > 0, p.runnersBeforePlay[3] > 0};

  // Before the start points: the batter clear of the bag, the runners' starts on a hit or a tag-up.
  if (p.lineBallX[L] == f.baseX[1] && p.lineBallY[L] == f.baseY[1] && !f.batterOverranFirst && !f.batterReachedFirst &&
      !In(r, {"D", "T", "HR"}))
    batterTo(bx(1) - 25, by(1) - 25);
  if ((cue == 128 || cue == 129) && (r == "D" || r == "T")) {
    // Just past first while the outfielder gets to the ball.
    const double share = std::max(0.03, U() * 0.03 + 0.13 + (p.batterRunning - 6) * 0.015);
    // Running 8 with a draw of 0.5 gives 0.015 + 0.13 + 0.03, or 17.5 percent of the way to
    // second. The floor of 0.03 keeps a very slow batter just past first.
    batterAlong(1, 2, share);
  }
  if (cue >= 401 && cue <= 409 && r == "FO" && !p.internetGame && p.leadRunnerBase >= 1 && p.leadRunnerBase <= 3 &&
      throwFollows())
    runnerAlong(p.leadRunnerBase, U() * 0.03 + 0.11);
  if (cue >= 401 && cue <= 409 && r == "T") {
    // The share is drawn before the test, so the sequence of draws does not depend on whether a
    // throw follows.
    const double share = U() * 0.03 + 0.13;
    if (throwFollows()) batterAlong(2, 3, share);
  }

  s.Ball().colour = 0xFFFFFF;
  const bool photoStyle = settings_.iconStyle == 2 && s.looks;
  // Start points are read after the pauses above and before the loop. In the photo style the x is
  // the photo's, which may stand off the label box, so the way is measured from what the viewer
  // sees.
  f.batterStartX = photoStyle ? BatterNow(s, hand).photo.left : s.Batter(hand).left;
  f.batterStartY = s.Batter(hand).top;
  std::array<double, 10> startX{}, startY{};
  for (int b = 1; b <= 3; ++b) {
    f.runnerStartX[Z(b)] = s.Runner(b).left;
    f.runnerStartY[Z(b)] = s.Runner(b).top;
  }
  // On a pickoff the runners go back to their bases. This must come before the next block, which
  // fills only lines whose x is still 0 and would otherwise send them on to a target base.
  if (p.pickoffThrow)
    for (int b = 1; b <= 3; ++b)
      if (onBase[b]) runnerTo(b, bx(b), by(b));
  for (int b = 1; b <= 3; ++b)
    if (const int t = p.runnerTargetBase[Z(b)]; t >= 1 && t <= 4 && p.lineRunnerX[Z(b)][L] == 0) runnerTo(b, bx(t), by(t));
  for (int k = 1; k <= 9; ++k) {
    startX[Z(k)] = s.Fielder(k).left;
    startY[Z(k)] = s.Fielder(k).top;
  }
  s.Ball().visible = true;
  s.Track().visible = false;
  f.moveStartX = s.Ball().left;
  f.moveStartY = s.Ball().top;
  const auto fielderTo = [&](int k, double x, double y) {
    p.lineFielderX[Z(k)][L] = Round(x);
    p.lineFielderY[Z(k)][L] = Round(y);
  };
  // In the photo style the ball aims at the photos, which stand off their label boxes.
  const double pitcherPhotoOffset = photoStyle ? s.Fielder(1).left - FielderNow(s, 1).photo.left : 0;
  const auto photoWidth = [&](int k) { return photoStyle ? s.looks->fielder[Z(k)].photo.width : 0.0; };
  // Cue 13 and cue 199 leave the ball where it is. For a pickoff this is decided again below, just
  // before the loop.
  bool ballMoves = cue != 13 && cue != 199;
  if (cue == 13) {
    for (int k = 1; k <= 9; ++k) fielderTo(k, s.Fielder(k).left, s.Fielder(k).top);
  } else if (cue >= 91 && cue <= 99) {
    // His target, even none: then the ball flies to the picture's corner.
    const int n = cue - 90;
    f.moveTargetX = p.lineFielderX[Z(n)][L];
    f.moveTargetY = p.lineFielderY[Z(n)][L];
  } else if (cue >= 101 && cue <= 103) {
    const int b = cue - 100;
    // The photo width is 0 outside the photo style, so one formula serves all styles: there the
    // target is simply 20 to the left of the base.
    f.moveTargetX = f.baseX[Z(b)] - 20 + photoWidth(1) / 2;
    f.moveTargetY = f.baseY[Z(b)];
    if (r == "CATCHERPICKOFF") fielderTo(3, f.baseX[1] - 100, f.baseY[1]);
  } else if (cue == 104) {
    f.moveTargetX = s.Fielder(2).left + s.Fielder(2).width / 2.0 - pitcherPhotoOffset;
    f.moveTargetY = s.Fielder(2).top;
  } else if (cue == 105) {
    f.moveTargetX = (f.baseX[2] - 100) / 2.0 + (f.baseX[4] - 100) / 2.0 - 20;
    f.moveTargetY = (f.baseY[2] - 100) / 2.0 + f.baseY[4] / 2.0 - 100;
  } else if (cue == 107 || cue == 108) {
    f.moveTargetX = f.spotX[Z(cue - 100)] - 20;
    f.moveTargetY = f.spotY[Z(cue - 100)];
  } else if (cue == 128 || cue == 129) {
    // Cue 128 is the pick-up where the ball lies; 129 lets it come in a little further first. For
    // a ball not handled by an outfielder the target of the line before is kept and only
    // scattered.
    const double d = cue == 128 ? 0 : (R(50) + 50) * f.parkScaleY;
    if (p.ballFielder >= 7 && p.ballFielder <= 9) {
      f.moveTargetX = s.Ball().left + Spread(50);
      f.moveTargetY = s.Ball().top + d;
    }
    f.moveTargetX += Spread(50) * f.parkScaleX;
    const int wall = WallLine(f.marks, p.ballLocation);
    if (wall > 0 && f.moveTargetY < wall) f.moveTargetY = wall + R(400) * f.parkScaleY;
    if (p.ballFielder >= 1 && p.ballFielder <= 9) {
      // His label box and his photo where they stand now (he has run to the ball already).
      const double off = photoStyle ? std::fabs(s.Fielder(p.ballFielder).left - FielderNow(s, p.ballFielder).photo.left) : 0;
      fielderTo(p.ballFielder, f.moveTargetX - off, f.moveTargetY);
    }
  } else if (cue >= 300 && cue <= 399) {
    // The fielder is the first digit of the cue's last two, the runner the last digit.
    const int rest = cue - 300, runner = cue % 10;
    // Cue 352 is fielder 5 on runner 2. A cue with one digit after the 300 uses it for both, so
    // 303 is fielder 3 on runner 3. Numbers outside 1 to 9 and 1 to 3 set no target.
    const int fielder = rest >= 10 ? rest / 10 : rest;
    if (runner >= 1 && runner <= 3) {
      f.moveTargetX = s.Runner(runner).left - pitcherPhotoOffset;
      f.moveTargetY = s.Runner(runner).top;
    }
    if (fielder >= 1 && fielder <= 9) fielderTo(fielder, f.moveTargetX - photoWidth(fielder) / 2, f.moveTargetY);
  } else if (cue >= 400 && cue <= 499) {
    // The last digit names the fielder who gets the ball: 408 is the center fielder, and 400 is
    // raised to 1 by the clamp.
    const int k = std::clamp(cue % 10, 1, 9);
    f.moveTargetX = s.Fielder(k).left - 10 - pitcherPhotoOffset;
    f.moveTargetY = s.Fielder(k).top - 10;
  }

  // The runners' and the batter-runner's targets by the result.
  if (cue != 13) {
    if (r == "K" || r == "KE") {
      if (r == "KE") batterTo(bx(1), by(1));
      else batterAlong(4, 1, 0.7);
      fielderTo(3, f.baseX[1] - 100, f.baseY[1]);
    } else if (r == "RUNDOWN-GB") {
      for (int b = 1; b <= 3; ++b) {
        const double x = (bx(b) + bx(b + 1)) / 2 + U() * 100 - U() * 100;
        const double y = (by(b) + by(b + 1)) / 2 + U() * 100 - U() * 100;
        if (onBase[b]) runnerTo(b, x, y);
      }
      if (p.basesOccupied == "23") runnerTo(2, bx(2), by(2));
      if (p.attemptSafe) {
        if (p.basesOccupied == "2") runnerTo(2, bx(2), by(2));
        if (p.basesOccupied == "3" || p.basesOccupied == "23") runnerTo(3, bx(3), by(3) - 200 * f.parkScaleY);
      }
    } else if (r == "BANG" || r == "BANGS") {
      for (int b = 1; b <= 3; ++b)
        if (onBase[b]) runnerTo(b, bx(b + 1), by(b + 1));
    } else if (In(r, {"GB", "GBE", "GOODBUNT", "BADBUNT", "ODD-BASES-EMPTY-OUT"}) &&
               p.initialResult != "WACKY-EMPTY-SORGB") {
      for (int b = 1; b <= 3; ++b)
        if (onBase[b]) runnerAlong(b, 0.85);
      // How far the batter gets while the ball is fielded: a quick one hurries on a hard grounder.
      std::string pace = p.hitStrength;
      // Running is compared with a draw, so even a slow batter sometimes gains ground. The grade
      // is then lowered step by step: S stands for 85 percent of the way to first, M for 75 and L
      // for 60. One time in three it becomes S in any case, and a double play try sets it to M at
      // the end.
      if (p.batterRunning >= R(7) + 3) {
        if (R(3) == 1 && pace == "M") pace = "S";
        if (R(3) == 1 && pace == "L") pace = "M";
      }
      if (R(3) == 1) pace = "S";
      if (p.doublePlayTry) pace = "M";
      if (r != "GB" || cue == 101 || cue == 199) {
        if (cue != 199 && !f.batterReachedFirst)
          batterAlong(4, 1, pace == "S" ? 0.85 : (pace == "L" || pace == "L+") ? 0.6 : 0.75);
        // After a throw to second the batter has come 80 percent of the way when the relay leaves.
        // The lines below replace this if he is on first in the end or the play was an error.
        if (p.cue[L - 1] == 102 && !f.batterReachedFirst) batterAlong(4, 1, 0.8);
        if (r == "GB" && p.batterOnFirst) batterTo(bx(1) + 100, by(1) - 100);
        if (r == "GBE") batterTo(bx(1), by(1));
      } else if (!p.pickoffThrow && !f.batterReachedFirst && p.lineBallX[L] == 0) {
        batterAlong(4, 1, 0.5);
      }
      // A batter still below the bag is brought all the way to it on a close play, whatever share
      // was chosen above. The two flags keep him from being pulled back after he has passed it.
      if (s.Batter(hand).top > by(1) && p.closeAtFirst && !f.batterOverranFirst && !f.batterReachedFirst)
        batterTo(bx(1), by(1));
      if (r == "GB" && p.runnerTargetBase[3] == 4 && p.attemptSafe) runnerTo(3, bx(4), by(4));
      if (p.firstBasemanCovers) fielderTo(3, f.baseX[1] - 100, f.baseY[1]);
    }
    if (cue == 101) {
      // The catcher backs up the throw to first on a slow grounder with the bases empty.
      const int draw = R(3);
      const std::string& grade = p.hitStrength;
      if (r == "GB" && p.basesOccupied.empty() && !p.sacrificeBunt && p.ballLocation != 2 && p.ballFielder != 2 &&
          (grade == "S" || (grade == "M" && draw == 1)) && In(std::to_string(p.ballLocation), {"4", "5", "6", "43", "50", "56", "64"}))
        fielderTo(2, (3 * bx(1) + bx(4)) / 4, (1.5 * by(4) + by(1)) / 2.5);
    }
  }
  if (r == "S" && !p.sacrificeBunt && !p.closeAtFirst && !f.batterRoundedFirst) {
    // A single's turn round first.
    f.batterRoundedFirst = true;
    const double x = bx(1) - (bx(1) - bx(2)) / 6 + Spread(100);
    const double y = by(1) - (by(4) - by(1)) / 7 + Spread(100);
    batterTo(x, y);
  }
  if (p.continuation == "STRETCH-S" && cue == 102 && p.runnerSent) batterTo(bx(2), by(2));
  if (s.Batter(hand).top > by(1) && (p.closeAtFirst || r == "BANGS" || r == "BANG") && cue != 199 && !f.batterOverranFirst)
    batterTo(bx(1), by(1));

  // A bad throw is aimed past its base: to the right at first, further down at second and home,
  // and at third away from the side the throw came from. If a fielder is already noted as getting
  // to the ball on this line, the throw keeps its target.
  if (cue >= 101 && cue <= 104 && p.throwingError && p.lineFielderToBall[L] == 0) {
    if (cue == 101) f.moveTargetX += 500 + R(500);
    if (cue == 102 || cue == 104) f.moveTargetY += 400 + R(400);
    if (cue == 103) {
      const int from = p.ballFielder;
      if (from == 3 || from == 4) f.moveTargetX -= 500 + R(500);
      else if (from == 5 || from == 6) f.moveTargetX += 500 + R(500);
    }
  }

  // The step count is the pace of the line, before the settings. For a throw it starts from 60: on
  // a double, with an outfielder's arm of 9 and a throw to second, it goes to 78, then 78 x 21 /
  // 24 = 68, then 54. A stronger arm means fewer steps and so a faster ball.
  double n = (r == "K" || r == "KE") ? 60 : 50;
  if (cue == 128 || cue == 129) n = 23;
  if (cue == 105) n = Round(n * 0.6);
  if (cue == 106) n = Round(n * 0.4);
  if (cue >= 101 && cue <= 104) {
    n = 60;
    if (r == "D" || r == "T") n = Round(n * 1.3);
    else if ((r == "FO" || r == "FOE") && p.relayFielder == 0) {
      if (p.hitDepth == "L+" || p.hitDepth == "L++") n = Round(n * 1.5);
      else if (p.hitDepth == "M") n = Round(n * 1.3);
    }
    if (p.ballFielder > 6 && p.ballFielder <= 9) n = Round(n * (30 - p.arm[Z(p.ballFielder)]) / 24.0);
    if (cue <= 103) n = Round(n * 0.8);
  }
  if (p.sacrificeBunt && r == "FOUL") {
    // The corners charge a foul bunt.
    fielderTo(5, (bx(3) + bx(4)) / 2, (by(3) + by(4)) / 2);
    fielderTo(3, (bx(1) + bx(4)) / 2, (by(1) + by(4)) / 2);
  }
  if (photoStyle)
    // A fielder taking a base stands with his photo on the base as the park's layout places it.
    for (int b = 1; b <= 3; ++b)
      for (int k = 1; k <= 6; ++k) {
        const int tx = p.lineFielderX[Z(k)][L], ty = p.lineFielderY[Z(k)][L];
        if (std::abs(tx - f.baseX[Z(b)]) > 100 || std::abs(ty - f.baseY[Z(b)]) > 100) continue;
        const IconLook& look = s.looks->fielder[Z(k)];
        p.lineFielderX[Z(k)][L] = Round(f.layoutBaseX[Z(b)] - look.shape.width - look.photo.width / 2);
      }
  if (r == "PICKOFF") n = 25;
  if (cue == 13) n = 60;
  // The limits keep a line visible at the low end and bearable at the high end; they apply before
  // the quick-move factor and the settings, so the final count may still lie outside them.
  n = std::clamp(n, 15.0, 300.0);
  // The quick walk goes by the last line written, not the one shown.
  const std::size_t last = Z(std::clamp(p.lineCount, 0, kLines - 1));
  if (r == "S" && p.hitKind == "GROUNDER-THROW-RARE") p.lineQuickMove[last] = 0;
  if (p.lineQuickMove[last] == 1) n = Round(n * 0.7);
  const int steps = LineSteps(n);
  if (r == "PICKOFF") ballMoves = cue != 199;
  // On these results nobody runs from the plate, so neither the loop nor the follow-ups may move
  // the batter, even if his line holds a target.
  const bool batterRuns = !In(r, {"STEAL", "PICKOFF", "PITCHOUT", "WP", "PB", "BALL-WP", "BALL-PB"});
  const bool forcedOnly = In(r, {"GB", "GBE", "BANGS", "BANG", "ODD-BASES-EMPTY-OUT", "RUNDOWN-GB"});
  for (f.step = 1; f.step <= steps; ++f.step) {
    // With cue 13 the test stops before the call, so the fielders are not stepped at all.
    bool moved = cue != 13 && StepFieldersToTargets(p, L, startX, startY, steps);
    for (int b = 1; b <= 3; ++b) {
      const int tx = p.lineRunnerX[Z(b)][L], ty = p.lineRunnerY[Z(b)][L];
      if (tx <= 0 || ty <= 0) continue;
      if (forcedOnly) {
        // Later tests override earlier ones. A runner who is not forced still goes if the runner
        // from third is bound for home, or, for the man on third, if his target is his own base or
        // the plate.
        bool forced = b == 1;
        if (p.runnerOnBase[1] > 0 && b == 2) forced = true;
        if (p.runnerOnBase[2] > 0 && b == 3 && p.runnerOnBase[1] > 0) forced = true;
        if (b == 2 && p.secondRunnerHolds) forced = false;
        if (p.basesOccupied == "12") forced = true;
        if (r == "RUNDOWN-GB") forced = b == 3;
        if (p.runnerTargetBase[3] == 4) forced = true;
        if (b == 3 && (tx == f.baseX[3] || tx == f.baseX[4])) forced = true;
        if (!forced) continue;
      }
      // The runner whose attempt the play shows: early when he will be safe, late when out.
      double pace = 1;
      // The pace is drawn anew at each step. At a steady 1.3 he covers a way of 40 steps in about
      // 31 and then waits on the base; at 0.7 he has come only 70 percent of it when the line
      // ends, and is out.
      if (b == p.attemptRunner) {
        if (p.attemptSafe) {
          pace = 1 + U() * 0.2;
          if (p.attemptMargin == "CLOSE") pace = 1;
          if (p.attemptMargin == "EASY") pace = 1.2 + U() * 0.2;
        } else {
          pace = 0.8 + U() * 0.2;
          if (p.attemptMargin == "CLOSE") pace = 1;
          if (p.attemptMargin == "DEAD") pace = 0.6 + U() * 0.2;
        }
      }
      Piece& runner = s.Runner(b);
      const bool left = f.runnerStartX[Z(b)] > tx;
      int x = Round(runner.left + pace * (tx - f.runnerStartX[Z(b)]) / steps);
      int y = Round(runner.top + pace * (ty - f.runnerStartY[Z(b)]) / steps);
      // Because the pace can exceed 1, a runner who has reached his target's x is set on the
      // target in both coordinates. Without this he would run on past the base for the rest of the
      // line.
      if ((!left && x >= tx) || (left && tx >= x)) {
        x = tx;
        y = ty;
      }
      MovePiece(runner, x, y);
      moved = true;
    }
    if (batterRuns && cue != 199 && p.lineBallX[L] > 0 && p.lineBallY[L] > 0) {
      Piece& batter = s.Batter(hand);
      // On a grounder he stops once he has reached first.
      const bool held = r == "GB" && batter.top <= f.baseY[1] && batter.left > f.baseX[2] && f.baseY[1] >= p.lineBallY[L];
      if (!held) {
        if (!PickoffHoldsBatter(p))
          MovePiece(batter, Round(batter.left + (p.lineBallX[L] - f.batterStartX) / steps),
                    Round(batter.top + (p.lineBallY[L] - f.batterStartY) / steps));
        moved = true;
        // Stays set for the following lines of the play. They test it before giving the batter a
        // share of the way to first, which would otherwise bring him back toward the plate.
        if (batter.top <= f.baseY[1]) f.batterReachedFirst = true;
      }
    }
    if (ballMoves) {
      Piece& ball = s.Ball();
      int x = Round(ball.left + (f.moveTargetX - f.moveStartX) / steps);
      // The rounded steps may end beside the target, so the x is set outright at the end. With 50
      // steps that is the last one alone, with 200 the last three.
      if (f.step >= 0.99 * steps) x = Round(f.moveTargetX);
      int y = Round(ball.top + (f.moveTargetY - f.moveStartY) / steps);
      // A pickoff's runners-only line leaves the ball where the throw put it.
      if (cue == 13) {
        x = ball.left;
        y = ball.top;
      }
      MovePiece(ball, x, y);
      moved = true;
    }
    // A line on which nothing has to move shows no frames and takes no time.
    if (moved) StepAnimationFrame();
  }
  // The ball changes colour after it has arrived, so the error shows at the end of the throw. The
  // next line event sets it back at its start.
  if (p.throwingError || p.grounderThrowError) s.Ball().colour = 0x0000FF;
  if (batterRuns) BatterFollowUps(p, cue, steps);
  if (line == p.lineCount) {
    StepAnimationFrame();
    StepAnimationFrame();
  }
  if (r == "STEAL")
    for (int k = 0; k < 3; ++k) StepAnimationFrame();
}

// --- the batter-runner after the line's walk ---

// A follow-up run's steps: the walk's count through the speed and the park once more.
int OnFieldAnimation::FollowUpSteps(int steps) const {
  constexpr double kSpeedShare = 0.003;
  constexpr int kMiddleSpeed = 100;
  // The count passed in has already been through LineSteps, so speed and park act on it twice: 50
  // steps at speed 120 and a park scale of 0.5 become 53 and then 26.
  const int a = Round(steps * (1 + (settings_.speed - kMiddleSpeed) * kSpeedShare));
  return static_cast<int>(std::floor(a * frame_.parkScaleY));
}

void OnFieldAnimation::WalkBatter(const PlaySnapshot& p, double targetX, double targetY, int steps, bool slowed) {
  // Guards the divisions below, as a small park or a short line can bring the count down to 0. He
  // then stays where he is.
  if (steps <= 0) return;
  Piece& batter = scene_.Frame().Batter(std::clamp(p.batterHand, 1, 2));
  const double startX = batter.left, startY = batter.top;
  for (int k = 1; k <= steps; ++k) {
    if (!PickoffHoldsBatter(p))
      MovePiece(batter, Round(batter.left + (targetX - startX) / steps), Round(batter.top + (targetY - startY) / steps));
    StepAnimationFrame();
    // The same way is shown with two frames a step, so the run takes twice as long without a
    // change in its path.
    if (slowed) StepAnimationFrame();
  }
}

// He runs on past first into foul ground, or on a clean single reaches the
// bag and rounds it; each once a play.
void OnFieldAnimation::BatterFollowUps(const PlaySnapshot& p, int cue, int steps) {
  auto& f = frame_;
  const int hand = std::clamp(p.batterHand, 1, 2);
  const std::string& first = p.initialResult;
  const double b1x = f.baseX[1], b1y = f.baseY[1], b2x = f.baseX[2], b4y = f.baseY[4];
  if (cue != 128 && cue != 129 && (cue == 101 || cue == 93 || p.closeAtFirst)) {
    bool runs = In(first, {"BANG", "BANGS", "GB", "GBE", "GOODBUNT", "BADBUNT", "ODD-BASES-EMPTY-OUT", "IF-CHANCE"}) ||
                (first == "S" && p.sacrificeBunt);
    // The three conditions from here on are in rising order of weight: a bunt makes him run,
    // pickoff mode stops him, a close play makes him run again. The flags tested last stop a
    // batter who has already rounded or overrun the base.
    if (p.sacrificeBunt) runs = true;
    if (p.pitchingMode == "PICKOFF") runs = false;
    if (p.closeAtFirst) runs = true;
    if (f.batterRoundedFirst || f.batterOverranFirst) runs = false;
    if (runs) {
      f.batterOverranFirst = true;
      const double y = b1y - (b4y - b1y) / 13 + Spread(100);
      // The point lies on the far side of first as seen from second: with first at 14000 and
      // second at 10000 he runs to about 14667, plus scatter.
      const double x = b1x + (b1x - b2x) / 6 + Spread(100);
      // The run of a batter who is out is slower.
      WalkBatter(p, x, y, FollowUpSteps(steps), !p.batterOnFirst && (p.groundedIntoDoublePlay || first == "GB"));
    }
  }
  // Read after the block above, as that run may have carried him past the bag. Only a batter still
  // below first's y is sent to it and round it.
  const bool shortOfFirst = scene_.Frame().Batter(hand).top > b1y;
  if (first != "BANG" && first != "IF-CHANCE" && p.result == "S" && !p.scoringDecision.starts_with("E") &&
      !f.batterRoundedFirst && !p.sacrificeBunt && p.result != "PICKOFF" && p.result != "BK" && shortOfFirst) {
    constexpr double kToTheBag = 0.4, kRound = 0.5;
    // The second leg is worked out from the first one's count, not from the line's: at speed 100
    // and a scale of 1, 50 steps give 20 to the bag and 10 for the turn.
    const int toBag = Round(kToTheBag * FollowUpSteps(steps));
    WalkBatter(p, b1x, b1y, toBag, false);
    f.batterRoundedFirst = true;
    const double y = b1y - (b4y - b1y) / 7 + Spread(100);
    const double x = b1x - (b1x - b2x) / 6 + Spread(100);
    WalkBatter(p, x, y, Round(kRound * FollowUpSteps(toBag)), false);
  }
}

// --- the awarded advance ---

void OnFieldAnimation::AnimateRunnerAdvance(const PlaySnapshot& p, int line) {
  // Shows an advance without a throw: only players move, the ball stays. The targets must already
  // be in the line, since the snapshot is read-only here, and anyone whose entry is 0 stands
  // still.
  if (settings_.zooming || p.result == "CATCHERINT" || line < 1 || line >= kLines) return;
  auto& f = frame_;
  SceneFrame& s = scene_.Frame();
  const std::size_t L = Z(line);
  const std::string& r = p.result;
  const int hand = std::clamp(p.batterHand, 1, 2);
  std::array<double, 10> startX{}, startY{};
  for (int k = 1; k <= 9; ++k) {
    startX[Z(k)] = s.Fielder(k).left;
    startY[Z(k)] = s.Fielder(k).top;
  }
  for (int b = 1; b <= 3; ++b) {
    f.runnerStartX[Z(b)] = s.Runner(b).left;
    f.runnerStartY[Z(b)] = s.Runner(b).top;
  }
  f.batterStartX = settings_.iconStyle == 2 && s.looks ? BatterNow(s, hand).photo.left : s.Batter(hand).left;
  f.batterStartY = s.Batter(hand).top;
  double n = (r == "HR" || (r == "FOUL" && p.foulKind == "HR-REVIEW")) ? 75 : 55;
  const int steps = LineSteps(n);
  for (f.step = 1; f.step <= steps; ++f.step) {
    // On a home run the fielders are left where they are, and the call is skipped.
    bool moved = r != "HR" && StepFieldersToTargets(p, L, startX, startY, steps);
    for (int b = 1; b <= 3; ++b) {
      Piece& runner = s.Runner(b);
      const int tx = p.lineRunnerX[Z(b)][L], ty = p.lineRunnerY[Z(b)][L];
      if (!runner.visible || tx <= 0 || ty <= 0) continue;
      const int x = Round(runner.left + (tx - f.runnerStartX[Z(b)]) / steps);
      const int y = Round(runner.top + (ty - f.runnerStartY[Z(b)]) / steps);
      // Moves of 10 or less a step are dropped, so a runner who is already close to his target
      // does not tremble. With 55 steps a target 500 away would mean 9 a step, and he stays where
      // he is.
      if (std::abs(x - runner.left) > 10 || std::abs(y - runner.top) > 10) {
        MovePiece(runner, x, y);
        moved = true;
      }
    }
    if (f.step == steps && r != "HR")
      for (int b = 1; b <= 3; ++b)
        if (p.lineRunnerX[Z(b)][L] == f.baseX[4] && p.lineRunnerX[Z(b)][L] > 0) s.Runner(b).visible = false;
    if (p.lineBallX[L] > 0 && p.lineBallY[L] > 0) {
      Piece& batter = s.Batter(hand);
      const bool held = In(r, {"PB", "WP", "BK", "BALL-WP", "BALL-PB"}) || (r == "GB" && batter.top <= p.lineBallY[L]) ||
                        ((r == "D" || r == "T") && p.lineBallX[L] == f.baseX[1]) ||
                        (r.rfind("BANG", 0) == 0 && p.lineBallY[L] == f.baseY[1] && batter.top <= f.baseY[1]);
      // A batter who is held has either not left the plate on this play or has already got to the
      // base the line names.
      if (!held) {
        if (!PickoffHoldsBatter(p))
          MovePiece(batter, Round(batter.left + (p.lineBallX[L] - f.batterStartX) / steps),
                    Round(batter.top + (p.lineBallY[L] - f.batterStartY) / steps));
        moved = true;
      }
    }
    if (moved) StepAnimationFrame();
  }
}

// --- the ball's drift and the run to it ---

void OnFieldAnimation::MoveBlackBall(int drift) {
  if (settings_.zooming) return;
  SceneFrame& s = scene_.Frame();
  // Each step is shown for two frames and moves the ball 25 down, so 12 steps make 300. The
  // distances do not follow the park scale.
  const int steps = 10 + R(5);
  const int shift = drift == 3 ? -30 : 0;
  for (int k = 0; k < steps; ++k) {
    Piece& ball = s.Ball();
    ball.colour = 0x0000FF;
    MovePiece(ball, ball.left + shift, ball.top + 25);
    MovePiece(s.Track(), ball.left + shift, s.Track().top);
    StepAnimationFrame();
    StepAnimationFrame();
  }
}

void OnFieldAnimation::AnimateLineEventMoves(int k) {
  if (settings_.zooming || k < 1 || k > 9) return;
  auto& f = frame_;
  SceneFrame& s = scene_.Frame();
  scene_.Sleep(200);
  for (int n = 0; n < 3; ++n) StepAnimationFrame();
  Piece& icon = s.Fielder(k);
  const Piece& ball = s.Ball();
  // The default is measured from the label box, whose middle is brought to the middle of the ball.
  // The photo style replaces the x and the start below.
  f.moveStartX = icon.left;
  f.moveStartY = icon.top;
  const double shapeOffsetY = s.looks ? s.looks->labelShapeOffsetY : 0;
  f.moveTargetX = ball.left + ball.width / 2.0 - icon.width / 2.0;
  f.moveTargetY = ball.top + 0.5 * ball.height + shapeOffsetY;
  if (settings_.iconStyle == 2 && s.looks) {
    // The photo, not the label box, comes to stand centred on the ball: the
    // run is measured from the photo, and the label box carries it.
    const Box photo = FielderNow(s, k).photo;
    f.moveTargetY -= s.looks->fielder[1].photo.height / 2;
    f.moveTargetX = ball.left + ball.width / 2.0 - photo.width / 2;
    f.moveStartX = photo.left;
    f.moveStartY = photo.top;
  }
  // The run always has 20 steps of two frames, however far away the ball lies, so a longer way
  // looks faster.
  for (int step = 1; step <= 20; ++step) {
    MovePiece(icon, Round(icon.left + (f.moveTargetX - f.moveStartX) / 20), Round(icon.top + (f.moveTargetY - f.moveStartY) / 20));
    StepAnimationFrame();
    StepAnimationFrame();
  }
  // The ball goes back to its plain colour once he has reached it.
  s.Ball().colour = 0xFFFFFF;
}

// --- the scramble and the catcher's visit ---

void OnFieldAnimation::AnimateFielderToBall(int k) {
  if (settings_.zooming || k < 1 || k > 9) return;
  SceneFrame& s = scene_.Frame();
  Piece& icon = s.Fielder(k);
  // How far he may stray from his place, for every fielder taken from the pitcher's label height:
  // 600 gives 180 in each direction. The clamps below hold him to it over all frames, as the jumps
  // build on one another.
  const double r = 0.3 * s.Fielder(1).height;
  const double x0 = icon.left, y0 = icon.top;
  for (int frame = 1; frame <= 11; ++frame) {
    double x = Round(icon.left + r * U() - r * U());
    double y = Round(icon.top + r * U() - r * U());
    x = std::clamp(x, x0 - r, x0 + r);
    y = std::clamp(y, y0 - r, y0 + r);
    // The last frame puts him back exactly where he started, so the scramble leaves no trace in
    // his position.
    if (frame == 11) {
      x = x0;
      y = y0;
    }
    MovePiece(icon, Round(x), Round(y));
    // The ball hops over his marker shape (a ring or frame off the label box
    // in most styles), laid out where the icon now stands.
    Box shape{static_cast<double>(icon.left), static_cast<double>(icon.top), static_cast<double>(icon.width),
              static_cast<double>(icon.height)};
    if (s.looks) shape = PlacedFielderIcon(*s.looks, k, icon.left, icon.top).shape;
    Piece& ball = s.Ball();
    const double w = ball.width, h = ball.height;
    const double a = U(), b = U(), c = U();
    // The ball stands 0.5 to 0.8 of its height above the shape, scattered sideways, for a draw
    // between 0 and 1.
    MovePiece(ball, Round(shape.left + shape.width / 2 - 0.3 * w + a * w - 0.3 * b * w), Round(shape.top - (0.3 * c + 0.5) * h));
    // The colour changes on each of the 11 frames. As that is an odd number, a ball in either of
    // these two colours ends in the other one.
    if (ball.colour == 0x0000FF) ball.colour = 0xFFFFFF;
    else if (ball.colour == 0xFFFFFF) ball.colour = 0x0000FF;
    // Its own pace: the speed setting does not apply and nothing is recorded.
    scene_.Present();
    scene_.Wait(100);
  }
}

void OnFieldAnimation::AnimateCatcherVisit() {
  if (settings_.zooming) return;
  SceneFrame& s = scene_.Frame();
  Piece& catcher = s.Fielder(2);
  const Piece& pitcher = s.Fielder(1);
  const double x0 = catcher.left, y0 = catcher.top;
  // He stops 1.2 label heights below the top of the pitcher's label, so his icon stands below the
  // pitcher's and does not cover it.
  const double x1 = pitcher.left, y1 = pitcher.top + 1.2 * pitcher.height;
  for (int k = 1; k <= 30; ++k) {
    MovePiece(catcher, Round(catcher.left + (x1 - x0) / 30), Round(catcher.top + (y1 - y0) / 30));
    StepAnimationFrame();
  }
  scene_.Wait(1000 + R(1000));
  for (int k = 1; k <= 30; ++k) {
    // The last step sets y to its starting value outright, because the rounded steps may not add
    // up to it. The x is put right after the pause below, without a frame of its own.
    MovePiece(catcher, Round(catcher.left + (x0 - x1) / 30), k == 30 ? Round(y0) : Round(catcher.top + (y0 - y1) / 30));
    StepAnimationFrame();
  }
  scene_.Wait(1000);
  catcher.left = Round(x0);
}

// --- a player leaving the field ---

void OnFieldAnimation::AnimatePlayerExit(const PlaySnapshot& p, int code, int battingSide, int fieldingSide) {
  if (settings_.zooming) return;
  auto& f = frame_;
  SceneFrame& s = scene_.Frame();
  Piece* icon = nullptr;
  // Code 100 is the batter, 101 to 103 are the runners and 1 to 9 the fielders. Any other code has
  // no icon: the method then keeps the pace of an exit without showing anyone.
  if (code == 100) icon = &s.Batter(std::clamp(p.batterHand, 1, 2));
  else if (code >= 101 && code <= 103) icon = &s.Runner(code - 100);
  else if (code >= 1 && code <= 9) icon = &s.Fielder(code);
  if (icon) {
    f.moveStartX = icon->left;
    f.moveStartY = icon->top;
    // The blinks keep their own pace: no speed wait, no replay frame. The
    // photo blinks in the photo style, the label box in the others.
    bool& hidden = settings_.iconStyle == 2 ? icon->photoHidden : icon->labelHidden;
    // Five blinks of twice 200 milliseconds take 2000. The branch without an icon waits just as
    // long, so both kinds of exit last the same.
    for (int k = 0; k < 5; ++k) {
      hidden = true;
      scene_.Present();
      scene_.Wait(200);
      hidden = false;
      scene_.Present();
      scene_.Wait(200);
    }
  } else {
    scene_.Wait(2000);
  }
  const int side = code >= 100 && code <= 103 ? battingSide : fieldingSide;
  // Side 1 leaves over the left edge at a height half way between plate and third, any other side
  // over the right edge half way between plate and first. The targets lie 500 beyond the park, so
  // the icon is out of it at the end.
  if (side == 1) {
    f.moveTargetX = -500;
    f.moveTargetY = (f.baseY[4] + f.baseY[3]) / 2.0;
  } else {
    f.moveTargetX = s.parkWidth + 500;
    f.moveTargetY = (f.baseY[4] + f.baseY[1]) / 2.0;
  }
  const int steps = ExitSteps(f.moveStartX, f.moveStartY, f.moveTargetX, f.moveTargetY, f.baseX[4], f.baseY[4],
                              f.baseY[1]);
  // A batter's icon stays put during a pickoff: his steps are shown without him.
  if (code == 100 && PickoffHoldsBatter(p)) icon = nullptr;
  // The position is worked out afresh from start and target on each step, so no rounding builds up
  // and the last step lands exactly on the target. At step 10 of 40 he is a quarter of the way.
  for (int k = 1; k <= steps; ++k) {
    if (icon)
      MovePiece(*icon, Round(((steps - k) * f.moveStartX + k * f.moveTargetX) / steps),
                Round(((steps - k) * f.moveStartY + k * f.moveTargetY) / steps));
    StepAnimationFrame();
  }
}

}  // namespace halvar::game::animation
