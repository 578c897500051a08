// The status labels, the bullpen panel, the day list, the animation spots and
// the menus' state.
#include "game/screen_paint_status.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/phrasing/ball_marker.h"
#include "platform/basic.h"
#include "platform/state_reset.h"

namespace halvar::game {

namespace p = records::park;
using platform::RoundHalfEven;
using platform::Trim;

namespace {
// Turns a signed side, base or list number into a container index. A negative number would become
// a huge index, so callers keep to the range themselves.
std::size_t Z(int i) { return static_cast<std::size_t>(i); }
// The size test has to come first: with a tail longer than the text, the unsigned subtraction
// would wrap and substr would throw.
bool EndsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}
}  // namespace

// Starts from the defaults of StatusLabels, so an item that no branch sets keeps its default. With
// a person on either side, for example, the pause button stays Hidden and not wide.
StatusLabels PaintStatusLabels(const StatusInput& in) {
  StatusLabels s;
  s.quickPitchEnabled = in.pitchByPitch;
  s.pitchMode = in.pitchByPitch ? " Pitch Mode " : " Ab Mode ";
  s.pitchModeColour = in.pitchByPitch ? kRed : kBlack;

  // The pause button is the spectator's: shown wide in a watched computer game, hidden with a person's side.
  if (in.bothComputer) {
    // A computer game that is not watched play by play reports Unchanged, which tells the caller
    // to leave the button as it stands instead of hiding it.
    s.pause = in.viewPlays ? Shown::Visible : Shown::Unchanged;
    s.pauseWide = in.viewPlays;
  }

  // Whose turn it is, for the machine that manages one side of a head-to-head game.
  s.controlShown = in.localSide != 0;
  // Green needs both conditions: the local side is the one deciding and the first play button is
  // enabled. A shown label is red otherwise, and a label that is not shown keeps the default
  // black.
  if (s.controlShown) s.controlColour = in.localSide == in.decidingSide && in.firstPlayButtonEnabled ? kGreen : kRed;

  s.pitchCountShown = in.showPitchCount && in.pitcherPresent;
  if (s.pitchCountShown) {
    s.pitchCount = " " + std::to_string(in.pitches) + " ";
    // The background turns red past the estimate, not at it: with an estimate of 80, pitch 80 is
    // still white and pitch 81 is red. Without displayEstimates it stays white.
    s.pitchCountBack = in.displayEstimates && in.pitches > in.estimate ? kRed : kWhite;
  }

  s.countShown = in.pitchByPitch && !in.pitchSequence.empty();
  if (s.countShown) s.count = " " + in.pitchSequence + " ";

  const std::string alignment(engine::InfieldAlignWord(in.infield));
  s.infield = "Infield: " + alignment;
  s.extraInfield = "Infield: " + alignment;
  // Full screen shortens the texts. The main label keeps the "IF: " prefix just for the normal
  // alignment and otherwise shows the bare word, while the extra label has the prefix in both
  // cases.
  if (in.fullScreen) {
    s.infield = in.infield == engine::InfieldAlign::Normal ? "IF: " + alignment : alignment;
    s.extraInfield = "IF: " + alignment;
  }
  s.extraInfieldColour = in.infield == engine::InfieldAlign::Normal ? kBlack : kRed;

  // An empty text clears a name painted earlier, so the field is written on both paths.
  s.pitcherName = in.displayEstimates && in.pitcherPresent ? Trim(in.pitcherLastName) : "";

  // The white ball at the pitcher's throwing hand.
  const Rect& d = in.pitcherLabel;
  // The ball hangs near the label's lower edge, 95 percent of the way down.
  s.ballTop = d.top + 0.95 * d.height;
  const bool left = Trim(in.pitcherThrows) == "L";
  // A left-hander's ball goes to the label's right end, a right-hander's to its left. With names
  // shown it moves inward by a fifth of the width. For a label at 1000, 1000 wide, and a ball of
  // 120, the left-hander's ball stands at 1880 without names and 1680 with them, the
  // right-hander's at 1000 and 1320.
  if (!in.fielderNamesShown) s.ballLeft = left ? d.left + d.width - in.ballWidth : d.left;
  else s.ballLeft = left ? d.left + d.width - 0.2 * d.width - in.ballWidth : d.left + 0.2 * d.width + in.ballWidth;
  return s;
}

std::string BullpenLineText(const BullpenPitcher& p, bool displayEstimates) {
  std::string state = p.warmState == 1 ? "Warming" : p.warmState == 2 ? "Ready" : "";
  // Adds one mark for each threshold reached: a warm count of 7 gives "!", 8 gives "!!", and 9 or
  // more gives "!!!".
  for (int marks = 7; marks <= 9; ++marks)
    if (p.warmCount >= marks) state += "!";
  std::string estimate;
  // An estimate below 1 is printed even when the league hides estimates. Others are rounded to the
  // nearest five: 12 becomes (10) and 13 becomes (15). A computed estimate carries "-s".
  if (p.estimate < 1 || displayEstimates) {
    const int rounded = static_cast<int>(std::floor(p.estimate / 5.0 + 0.5)) * 5;
    estimate = "(" + std::to_string(rounded) + (p.estimateComputed ? "-s" : "") + ")";
  }
  // Cuts or pads the name to exactly 11 characters, so the estimate after it starts in the same
  // column on lines whose first two fields have equal widths.
  std::string name = p.shortName.substr(0, std::min<std::size_t>(11, p.shortName.size()));
  name.resize(11, ' ');
  // The club's and the hand's fields keep their blanks, so the columns line up.
  const std::string line = p.abbreviation + " " + p.throws + " " + name + estimate;
  // The cut at 22 comes before the state is added, so "Warming" or "Ready" is never shortened.
  // With a three-letter club and a one-letter hand, 17 characters are used before the estimate,
  // which leaves room for "(100)".
  return line.substr(0, std::min<std::size_t>(22, line.size())) + " " + state;
}

BullpenPanel PaintBullpen(const std::vector<BullpenPitcher>& pitchers, bool warmUpRule, bool panelClosed,
                          bool displayEstimates) {
  BullpenPanel panel;
  // Without the warm-up rule the panel is returned empty and hidden, whatever the pitchers'
  // states.
  if (!warmUpRule) return panel;
  for (const BullpenPitcher& p : pitchers) {
    if (p.cannotWarm || p.warmState == 0) continue;
    panel.lines.push_back({BullpenLineText(p, displayEstimates), p.side, p.player});
  }
  const std::size_t c = panel.lines.size();
  // The flag covers display alone. The lines stay in the panel when it is closed or has too many
  // of them, each with its side and player number to identify the pitcher.
  panel.shown = !panelClosed && c >= 1 && c <= 4;
  return panel;
}

std::string InningOrdinal(int inning) {
  switch (inning) {
    case 1: return "1st";
    case 2: return "2nd";
    case 3: return "3rd";
    default: return std::to_string(inning) + "th";
  }
}

DayList BatterDayList(const std::vector<DayPlay>& log, int batter, int side, std::string_view lastName) {
  DayList list;
  const std::string name = Trim(lastName);
  // An entry is his when batter number and side agree and the description begins with his trimmed
  // last name. The comparison starts at the first character, so a description with a leading blank
  // does not match, and one shorter than the name simply fails to match.
  const auto his = [&](const DayPlay& e) {
    return e.batter == batter && e.side == side && e.description.compare(0, name.size(), name) == 0;
  };
  // Taken over the whole log, fouls included, so a batter who has so far just fouled pitches off
  // has batted set and no lines.
  list.batted = std::any_of(log.begin(), log.end(), his);
  if (!list.batted) return list;
  for (const DayPlay& e : log) {
    if (!his(e)) continue;
    std::string t = Trim(e.description);
    // Fouls are skipped before the limit is tested, so they use up none of the kDayLines places.
    if (EndsWith(t, "a foul ball")) continue;
    if (static_cast<int>(list.lines.size()) == kDayLines) break;
    // Drops the last seven characters, the length of " is out". A shorter text becomes empty
    // instead of wrapping the size below zero.
    if (EndsWith(t, "out")) t.resize(t.size() >= 7 ? t.size() - 7 : 0);
    // Removes the name from the front. The test is needed because the cut above can leave less
    // text than the name is long.
    t = t.size() > name.size() ? t.substr(name.size()) : "";
    // What follows the name normally starts with a blank, so two characters are raised to reach
    // the first letter: " flies to left" becomes " Flies to left". The cast to unsigned char is
    // needed because toupper is undefined for negative values.
    for (std::size_t k = 0; k < 2 && k < t.size(); ++k)
      t[k] = static_cast<char>(std::toupper(static_cast<unsigned char>(t[k])));
    list.lines.push_back(t + " " + InningOrdinal(e.inning));
  }
  return list;
}

namespace {
ReferencePoints gPoints;
// Resetting puts zeros into the saved runner spots as well, so the next CaptureLabelPoints takes
// the runner spots from the labels again.
const platform::StateResetRegistrar kPointsReset{"animation spots", [] { gPoints = ReferencePoints{}; }};
// Location codes for the park's five fence marks, in the order the park record keeps them. The
// fielder spots use the same codes: 78 lies between fielders 7 and 8, and 89 between 8 and 9.
constexpr int kFenceCode[5] = {70, 78, 8, 89, 90};
// Subtracted from the fence and stand tops and from the stand lefts, but not from fenceX.
constexpr double kDrop = 209;
}  // namespace

ReferencePoints& AnimationPoints() { return gPoints; }

// Park positions are percentages of the picture, turned into screen positions by its size and
// origin. With a picture 8000 wide at left 100, a FenceBottomX of 25 gives 2100. A height of 25 on
// the same figures gives 2100 less kDrop, 1891.
void PlaceFenceAndStandPoints(ReferencePoints& r, const records::ParkRecord& park, const Rect& img) {
  const double W = img.width, H = img.height, L = img.left, T = img.top;
  for (int k = 1; k <= 5; ++k) {
    const std::size_t c = Z(kFenceCode[k - 1]);
    r.fenceX[c] = RoundHalfEven(park.Get(p::FenceBottomX, k) / 100.0 * W + L);
    r.fenceBottomY[c] = RoundHalfEven(park.Get(p::FenceBottomY, k) / 100.0 * H + T - kDrop);
    r.fenceTopY[c] = RoundHalfEven(park.Get(p::FenceTopY, k) / 100.0 * H + T - kDrop);
  }
  // The layout keeps the stands as x, y pairs: left field, right field, first base, third base, backstop.
  const auto stand = [&](int spot, int pair) {
    // Pairs are numbered from 1, so pair 3 reads entries 5 and 6 of the stand positions.
    r.standX[Z(spot)] = RoundHalfEven(park.Get(p::GrandstandPositions, 2 * pair - 1) / 100.0 * W + L - kDrop);
    r.standY[Z(spot)] = RoundHalfEven(park.Get(p::GrandstandPositions, 2 * pair) / 100.0 * H + T - kDrop);
  };
  // The fence loop must have run by now, because the test that follows reads fenceBottomY[90].
  // That test also uses the runner spots already in r, from an earlier capture or animation.
  stand(1, 3);
  // A first-base stand laid out above the right-field fence or left of the runner goes into foul ground by first.
  if (r.standY[1] < r.fenceBottomY[90] || r.standX[1] < r.runnerX[1]) {
    r.standX[1] = RoundHalfEven(r.runnerX[1] + 0.15 * W);
    r.standY[1] = r.runnerY[1];
  }
  // Spots are numbered like the fielding positions while pairs follow the park's own order, so the
  // two numbers differ for every stand.
  stand(2, 5);
  stand(3, 4);
  stand(7, 1);
  stand(9, 2);
}

void KeepMarkerGeometry(const ReferencePoints& r, const FieldMarkers& m, const Rect& parkImage) {
  const auto whole = [](double v) { return static_cast<int>(RoundHalfEven(v)); };
  engine::MarkerGeometry& g = engine::TheMarkerGeometry();
  // The geometry's own array sets the number of spots copied. The sources hold 100 entries, so
  // that array must not be longer than they are.
  for (std::size_t k = 0; k < g.FielderSpotX.size(); ++k) {
    g.FielderSpotX[k] = whole(r.fielderX[k]);
    g.FielderSpotY[k] = whole(r.fielderY[k]);
    g.FenceBottomY[k] = whole(r.fenceBottomY[k]);
    g.FenceTopY[k] = whole(r.fenceTopY[k]);
  }
  // Entry 0 is left alone, since bases are numbered from 1 and 4 is the batter's spot.
  for (std::size_t base = 1; base <= 4; ++base) {
    g.BaseSpotX[base] = whole(r.runnerX[base]);
    g.BaseSpotY[base] = whole(r.runnerY[base]);
  }
  for (std::size_t k = 1; k <= 2; ++k) {
    // The marker list counts from 0 and DlabShape from 1: the pitcher's frame is fielder[0] and
    // goes to entry 1, the catcher's to entry 2.
    const Rect& f = m.fielder[k - 1];
    g.DlabShape[k] = {whole(f.left), whole(f.top), whole(f.width), whole(f.height)};
  }
  g.ParkImageWidth = whole(parkImage.width);
}

// Writes both copies of the spots together so that the animation and the ball marker agree. The
// saved runner spots are not touched, so the first capture survives.
void KeepBaseSpots(const std::array<int, 5>& x, const std::array<int, 5>& y) {
  engine::MarkerGeometry& g = engine::TheMarkerGeometry();
  for (std::size_t base = 1; base <= 4; ++base) {
    gPoints.runnerX[base] = g.BaseSpotX[base] = x[base];
    gPoints.runnerY[base] = g.BaseSpotY[base] = y[base];
  }
}

void KeepFielderSpots(const std::array<int, 100>& x, const std::array<int, 100>& y) {
  engine::MarkerGeometry& g = engine::TheMarkerGeometry();
  // Stops at the shorter of the two arrays, so entries past the marker geometry's end are not
  // written on either side.
  for (std::size_t k = 0; k < x.size() && k < g.FielderSpotX.size(); ++k) {
    gPoints.fielderX[k] = g.FielderSpotX[k] = x[k];
    gPoints.fielderY[k] = g.FielderSpotY[k] = y[k];
  }
}

void CaptureLabelPoints(ReferencePoints& r, const FieldMarkers& m) {
  const auto mean = [](double a, double b) { return RoundHalfEven((a + b) / 2); };
  // The runner spots come from the labels just until a first capture is saved. Later calls leave
  // them as they are, including spots that KeepBaseSpots has written since.
  if (r.savedRunnerX[1] == 0) {
    r.runnerX[4] = m.batterBox[0].left - 200;
    r.runnerY[4] = m.fielderBox[1].top - 10;
    for (int n = 1; n <= 3; ++n) {
      r.runnerY[Z(n)] = m.runner[Z(n - 1)].top;
      r.runnerX[Z(n)] = m.runner[Z(n - 1)].left + 100;
    }
    // Raises first base's spot alone, and must follow the loop, which sets that entry.
    r.runnerY[1] -= 100;
  }
  auto& X = r.fielderX;
  auto& Y = r.fielderY;
  // The label boxes, where the animation moves the fielders from and to.
  for (int i = 1; i <= 9; ++i) {
    Y[Z(i)] = m.fielderBox[Z(i - 1)].top;
    X[Z(i)] = m.fielderBox[Z(i - 1)].left;
  }
  // The spots from here on are zones derived from the nine label positions, so the loop above has
  // to come first. Codes 70 and 90 lie outside and below fielders 7 and 9.
  Y[70] = Y[7] + 800;
  X[70] = m.fielderBox[6].left - 800;
  Y[90] = Y[9] + 800;
  X[90] = X[9] + m.fielderBox[8].width + 700;
  // A zone between two fielders is the midpoint of their labels: tops of 1000 and 1400 give 1200.
  Y[78] = mean(Y[8], Y[7]);
  X[78] = mean(X[8], X[7]);
  Y[89] = mean(Y[9], Y[8]);
  X[89] = mean(X[9], X[8]);
  Y[50] = Y[5] + 50;
  X[50] = m.runner[2].left + 20;
  Y[56] = mean(Y[6], Y[5]);
  X[56] = mean(X[6], X[5]);
  // Second base's Top is taken from two Left values, as the screen has always placed it.
  Y[64] = mean(X[8], X[2]);
  X[64] = m.runner[1].left;
  Y[43] = mean(Y[4], Y[3]);
  X[43] = mean(X[4], X[3]);
  Y[30] = Y[3] + 50;
  X[30] = m.runner[0].left - 20;
  // Done last, when all four runner spots are complete. Zero stands for not yet captured, so once
  // both entries for first base are nonzero the saved set is no longer replaced.
  if (r.savedRunnerY[1] == 0 || r.savedRunnerX[1] == 0) {
    r.savedRunnerX = r.runnerX;
    r.savedRunnerY = r.runnerY;
  }
}

std::array<Rect, 2> PlaceTeamPictures(const TeamPictureInput& in) {
  const Rect& sb = in.scoreboard;
  // The width is taken from the floored height, which keeps the pictures square.
  const double h = std::floor(sb.height), w = std::floor(h);
  std::array<Rect, 2> at{};
  if (!in.fullScreen) {
    at[0] = {sb.left - w, 0, w, h};
    at[1] = {sb.left + sb.width, 0, w, h};
    return at;
  }
  // Indexed by side, 1 and 2. It outlives one turn of the loop because a drop by either side moves
  // both pictures under the line score.
  std::array<bool, 3> below{};
  for (int s = 1; s <= 2; ++s) {
    // The batting side is tied to the batter's box and photo, the other side to the pitcher's.
    const bool batting = s == in.battingSide;
    const int own = batting ? in.batterBox : in.pitcherBox;
    const int other = batting ? in.pitcherBox : in.batterBox;
    const Rect& photo = batting ? in.batterPhoto : in.pitcherPhoto;
    const bool photoShown = batting ? in.batterPhotoShown : in.pitcherPhotoShown;
    double top = sb.top, left = s == 1 ? sb.left - w : sb.left + sb.width;
    const double underTop = sb.top + sb.height + 10;
    const double underLeft = s == 1 ? sb.left : sb.left + sb.width - w;
    // A box in the top corner takes the picture's usual place. The picture moves beside the photo
    // if the other box is below the line score, and under the line score if that place is free.
    if (own == 2) {
      top = photo.top;
      // A photo 1500 wide puts the left picture at 1520; without a photo it starts at 1.
      if (s == 1) left = photoShown ? photo.width + 20 : 1;
      else left = in.parkWidth - w - 1 - (photoShown ? photo.width - 20 : 0);
      if (other != 1) below[Z(s)] = true;
    }
    // Side 1 is placed before side 2 is examined, so it works out ahead whether the home side will
    // drop. Without this, the visitors' picture would stay up while the home picture went below.
    if (s == 1) {
      const bool homeFields = in.battingSide == 1, homeBats = in.battingSide == 2;
      if ((homeFields && in.pitcherBox == 2 && in.batterBox != 1) || (homeBats && in.batterBox == 2 && in.pitcherBox != 1))
        below[1] = true;
    }
    if (below[1] || below[2]) {
      top = underTop;
      left = underLeft;
    }
    at[Z(s - 1)] = {left, top, w, h};
  }
  return at;
}

Rect PlaceMainPhoto(const MainPhotoInput& in) {
  // Both choices are neutral at 2. The park's changes the size by 30 percent a step and the
  // preference's by 20. A park 10200 wide gives a photo 750 by 1125; a park choice of 3 with a
  // preference of 1 gives 750 x 1.3 x 0.8 = 780 wide.
  const double parkFactor = (in.parkAdjust - 2) * 0.3 + 1, sizeFactor = (in.size - 2) * 0.2 + 1;
  const double w = std::max(0.0, in.parkWidth / 10200 * 750 * parkFactor * sizeFactor), h = 1.5 * w;
  double top = 1;
  const double left = in.side == 2 ? in.parkLeft + in.parkWidth - w - 1 : in.parkLeft;
  if (in.fullScreen) {
    // Each later rule, where it holds, overrides the one before.
    if (in.lineupShown) top = in.lineup.Bottom() + 20;
    // With a lineup bottom of 3000 and a stat box 2000 high, top goes from 3020 to 2020 here and
    // back to 3020 on the next line, so a shown lineup wins over the stat box.
    if (in.statBox == 2 && in.statBoxShown) top = in.statBoxAt.height + 20;
    if (in.statBox == 2 && in.lineupShown) top = in.lineup.Bottom() + 20;
  }
  return {left, top, w, h};
}

void ArrangeGamePanels(const StatBoxInput& in, std::array<StatBox, 3>& boxes) {
  const auto side = [](int s) { return s == 1 || s == 2; };
  // The side numbers index boxes, so they are checked before the references are taken. While
  // zooming, nothing moves.
  if (in.zooming || !side(in.fieldingSide) || !side(in.battingSide)) return;
  StatBox& pitcher = boxes[Z(in.fieldingSide)];
  StatBox& batter = boxes[Z(in.battingSide)];
  const Rect& sb = in.scoreboard;
  // Placing a box also makes it visible. Its width and height are read and never changed.
  const auto place = [](StatBox& box, double left, double top) {
    box.at.left = RoundHalfEven(left);
    box.at.top = RoundHalfEven(top);
    box.visible = true;
  };
  const auto below = [&](StatBox& box) {
    place(box, sb.left + sb.width / 2 - box.at.width / 2, sb.top + sb.height + 20);
  };
  const auto topCorner = [&](StatBox& box, int s) {
    place(box, s == 1 ? 10 : in.windowWidth - box.at.width - 10, 10);
  };
  // Away from the play-call box; another side setting leaves the box where it is.
  const auto bottomCorner = [&](StatBox& box) {
    if (in.playCallSide == 0) place(box, 10, in.windowHeight - box.at.height - 20);
    else if (in.playCallSide == 1) place(box, in.windowWidth - box.at.width - 10, in.windowHeight - box.at.height - 20);
  };
  const int p = in.pitcherBox, b = in.batterBox;
  // The two settings written as digits side by side; a setting of two digits makes no code of the list.
  const int code = p >= 0 && p <= 9 && b >= 0 && b <= 9 ? p * 10 + b : -1;
  // Neither box wanted: both are hidden and keep their positions.
  if (p == 0 && b == 0) {
    pitcher.visible = batter.visible = false;
    return;
  }
  switch (code) {
    case 11:
      below(pitcher);
      // Stacked under the pitcher's box, so it must follow below(pitcher), whose new position it
      // reads.
      place(batter, pitcher.at.left, pitcher.at.top + pitcher.at.height + 30);
      break;
    case 22:
      topCorner(pitcher, in.fieldingSide);
      topCorner(batter, in.battingSide);
      break;
    // Both boxes share one bottom corner, so the batter's is placed first and the pitcher's is
    // stacked 40 above it. The bottom is measured from the park's height here, not from the
    // window's as in bottomCorner.
    case 33: {
      if (in.playCallSide != 0 && in.playCallSide != 1) break;
      const double left = in.playCallSide == 0 ? 10 : in.windowWidth - batter.at.width - 10;
      double top = in.parkHeight - batter.at.height - 60;
      if (in.windowHeight < kReferenceHeight) top -= 100;
      place(batter, left, top);
      place(pitcher, left, batter.at.top - pitcher.at.height - 40);
      break;
    }
    case 10: case 12: case 13:
      below(pitcher);
      break;
    case 1: case 21: case 31:
      below(batter);
      break;
    default:
      break;
  }
  // These lines serve the box that the switch did not place, such as the batter's for code 12. For
  // code 22 they repeat the same placement, which changes nothing.
  if (p == 2) topCorner(pitcher, in.fieldingSide);
  if (b == 2) topCorner(batter, in.battingSide);
  // A single box in the bottom corner is handled here; the pair was stacked under code 33 and must
  // not be moved again.
  if (p == 3 && b != 3) bottomCorner(pitcher);
  if (b == 3 && p != 3) bottomCorner(batter);
  // Covers combinations outside the switch: settings 4 and 1 match no case, so the batter's box is
  // shown where it already stands.
  if (b == 1) batter.visible = true;
}

FielderLabelText PaintFielderLabel(const FielderLabelInput& in) {
  const double factor = in.hurt ? 0.75 : 1;
  // An injury takes a quarter off the range, rounded down here for the label and the tool tip. The
  // moving label's number rounds to nearest instead: a hurt fielder with range 6 has 4.5, shown as
  // 4 here and 5 there.
  const int range = static_cast<int>(std::floor(in.range * factor));
  const auto left12 = [](const std::string& s) { return Trim(s.substr(0, std::min<std::size_t>(12, s.size()))); };
  std::string t;
  if (!in.vacant) {
    if (in.showPosition) t += Trim(in.positionName) + " ";
    if (in.showName) {
      t += left12(in.shortName) + " ";
      // A short name that ends in a comma gives way to the last name, and the text starts afresh
      // from it.
      if (EndsWith(Trim(t), ",")) t = left12(in.lastName) + " ";
    }
    if (!in.hideReal) {
      // At least one chance is assumed, so a fielder with no record gives 0 instead of a division
      // by zero. With 300 putouts, 90 assists and 10 errors the figure is 390 / 400, or .975.
      const int chances = std::max(1, in.putouts + in.assists + in.errors);
      const std::string pct = platform::Format(static_cast<double>(in.putouts + in.assists) / chances, "#.000");
      const auto ratings = [&] {
        if (in.showRange) t += " " + std::to_string(range);
        if (in.showPct) t += " " + pct;
      };
      ratings();
      // The pitcher's text is rebuilt from hand and name, which discards the ratings just added,
      // so they are added a second time. His hold rating gives way when showStealPercent is set.
      if (in.position == 1) {
        t = "(" + Trim(in.throws) + ") " + left12(in.shortName);
        ratings();
        if (!in.showStealPercent) t += " H" + std::to_string(in.hold);
      } else if (in.position == 2 && in.showArm) {
        t += " a" + std::to_string(in.catcherArm);
      } else if (in.position >= 7 && in.position <= 9 && in.showArm) {
        t += " a" + std::to_string(in.outfieldArm);
      }
      if (in.hurt) t += " Inj ";
      // Numbers of 100 and above mean no uniform number, which is also the field's default.
      if (in.uniform < 100 && in.showUniform) t = std::to_string(in.uniform) + " " + t;
    }
  }
  // With no part chosen, the bare position number replaces whatever was built, even for a vacant
  // position.
  if (!in.showName && !in.showRange && !in.showArm && !in.showPct) t = std::to_string(in.position);
  FielderLabelText out;
  out.text = Trim(t);
  // Style 0 repeats the finished text and style 1 shows a number; another style leaves the caption
  // empty.
  if (in.style == 0) out.narrow = " " + out.text;
  else if (in.style == 1)
    out.narrow = in.uniform < 100 && in.narrowUniform ? std::to_string(in.uniform)
                                                      : std::to_string(static_cast<int>(std::floor(in.range * factor + 0.5)));
  out.toolTip = Trim(in.shortName) + " " + std::to_string(range);
  if (in.hurt) out.toolTip += " Playing at reduce effectiveness! ";
  return out;
}

std::string ZoomBatterCaption(std::string_view city, int slot, std::string_view first, std::string_view last,
                              bool empty) {
  const std::string name = empty ? std::string(99, '-') : Trim(first) + " " + Trim(last);
  return "At Bat: " + Trim(city) + " " + std::to_string(slot) + " - " + name;
}

MenuState PaintMenuState(int inning, bool fullScreen, bool headToHead, bool joiningComputer, bool pitchByPitch) {
  MenuState m;
  m.lineupDisplayEnabled = fullScreen;
  // Innings already past are disabled, but item 9 stays available, so in the 11th inning it is the
  // one item left. Head to head, none is enabled. Entry 0 is unused.
  for (int i = 1; i <= 9; ++i) m.zoomInningEnabled[Z(i)] = (i >= inning || i == 9) && !headToHead;
  // The pitch setting is applied on the joining computer; elsewhere the item keeps its default,
  // enabled.
  if (joiningComputer) m.pitchByPitchEnabled = pitchByPitch;
  return m;
}

}  // namespace halvar::game
