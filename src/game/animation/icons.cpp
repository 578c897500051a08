// The icon styles' steps before a shown play.
#include "game/animation/icons.h"

#include <algorithm>
#include <cmath>

#include "platform/basic.h"

namespace halvar::game::animation {

namespace {

std::size_t Z(int i) { return static_cast<std::size_t>(i); }
// nearbyint follows the current rounding mode, by default to the nearest whole with ties to even,
// so 2.5 becomes 2 and 3.5 becomes 4.
double Round(double v) { return std::nearbyint(v); }

void CentreOn(Box& a, const Box& b) {
  a.left = b.left + b.width / 2 - a.width / 2;
  a.top = b.top + b.height / 2 - a.height / 2;
}
// The left edge that puts a label's middle under the photo's middle: a photo at 1000, 300 wide,
// with a label 1100 wide gives 1000 + 150 - 550 = 600. The label's width must be final before this
// is called.
double CentredLeft(const Box& label, const Box& photo) { return Round(photo.left + photo.width / 2 - label.width / 2); }

std::string Trimmed(const std::string& s) { return platform::Trim(s); }

// The ring of a chalkboard icon around its text.
void Ring(IconLook& icon, const IconSetup& setup, const FieldIconLooks& looks) {
  // The ring hangs off the text's corner, so ChalkText has to place the text first; run the other
  // way round, the ring would stay at the icon's old spot.
  icon.borderWidth = 1;
  icon.kind = setup.smallCircle ? ShapeKind::Circle : ShapeKind::RoundedSquare;
  icon.shape.width = icon.shape.height = setup.ringSize;
  icon.shapeShown = true;
  icon.shape.left = icon.text.left - looks.labelShapeOffsetX;
  icon.shape.top = icon.text.top - looks.labelShapeOffsetY;
}
// The text of a chalkboard icon: on its label box's place, transparent, one width.
void ChalkText(IconLook& icon, const std::string& caption, double font, const IconSetup& setup) {
  // The position is taken from the label box, so a caller that wants the icon elsewhere moves
  // labelBox before calling.
  icon.text.left = icon.labelBox.left;
  icon.text.top = icon.labelBox.top;
  icon.fontSize = font;
  icon.filled = false;
  icon.fitText = false;
  icon.text.width = setup.chalkboardIconSize;
  icon.caption = caption;
  icon.labelBox.width = setup.chalkboardIconSize;
  icon.labelBoxShown = false;
  icon.secondShown = false;
  icon.textShown = true;
  icon.centred = true;
}
// The photo flag is not touched here; DrawFieldIcons clears photos separately for the styles
// without them.
void HideAll(IconLook& icon) {
  icon.secondShown = icon.textShown = icon.labelBoxShown = icon.shapeShown = false;
}
std::string RunnerText(const IconPerson& p, bool hideStats) {
  return hideStats ? Initials(p) : std::to_string(p.runningRating);
}

}  // namespace

std::string Initials(const IconPerson& p) {
  // A blank first or last name adds no letter, so the result can be one letter or empty.
  const std::string first = Trimmed(p.firstName), last = Trimmed(p.lastName);
  std::string s;
  if (!first.empty()) s += first[0];
  if (!last.empty()) s += last[0];
  return s;
}

// Each item adds its own trailing dash and the last dash is dropped at the end: position 6 with
// rating 7 builds "SS-7-" and returns "SS-7". A position outside 1..9 adds no name, and with no
// items the text is empty.
std::string ChalkboardText(const ChalkboardItems& items, int position, const IconPerson& p) {
  static const char* kNames[] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
  std::string t;
  if (items.position && position >= 1 && position <= 9) t = std::string(kNames[position]) + "-";
  if (items.initials) t += Initials(p) + "-";
  if (items.ratings) {
    if (items.hideRatings) {
      // Hidden ratings: the initials stand in when nothing else is shown.
      if (Trimmed(t).empty()) t = Initials(p) + "-";
    } else {
      // A hurt player shows three quarters of his rating, rounded down: 7 becomes 5.25 and shows
      // as 5.
      const double shown = std::floor(p.positionRating * (p.hurt ? 0.75 : 1.0));
      t += std::to_string(static_cast<int>(shown)) + "-";
    }
  }
  // The number is added after the hidden-ratings fallback, so hidden ratings with uniform 24 and
  // no other item read "JS-24". Uniform values of 100 and up are left out.
  if (items.uniform && p.uniform < 100) t += std::to_string(p.uniform) + "-";
  if (!t.empty() && t.back() == '-') t.pop_back();
  return Trimmed(t);
}

double NameLabelWidth(int fielderFontSize) {
  // Tenths of the 1100 base width by font choice, not in rising order: choice 0 gives 1100, 1
  // gives 880, 2 gives 990, 3 gives 1320 and 4 gives 1540. Choices outside 0..4 are clamped to the
  // nearest end.
  static constexpr int kTenths[] = {10, 8, 9, 12, 14};
  return 1100.0 * kTenths[std::clamp(fielderFontSize, 0, 4)] / 10;
}

std::string NameText(const std::string& lastName, int rating, bool hideStats) {
  std::string s = Trimmed(lastName);
  if (!hideStats) s += " " + std::to_string(rating);
  return s;
}

void ChalkboardIcons(FieldIconLooks& looks, const IconSetup& setup, const IconPeople& people) {
  const ChalkboardItems& it = setup.items;
  // Taken once from the pitcher before the loop writes font sizes back, so fielders, runners and
  // batter all share one size.
  double font = looks.fielder[1].fontSize;
  // Two or more items make a longer text, which gets nine tenths of the size.
  if (int{it.position} + int{it.initials} + int{it.ratings} + int{it.uniform} > 1) font *= 0.9;
  for (int p = 1; p <= 9; ++p) {
    IconLook& icon = looks.fielder[Z(p)];
    ChalkText(icon, ChalkboardText(it, p, people.fielder[Z(p)]), font, setup);
    Ring(icon, setup, looks);
  }
  for (int b = 1; b <= 3; ++b) {
    IconLook& icon = looks.runner[Z(b)];
    // On entry textShown says whether the base has a runner to draw; ChalkText sets it again for
    // those kept.
    if (!icon.textShown) {
      HideAll(icon);
      continue;
    }
    ChalkText(icon, RunnerText(people.runner[Z(b)], setup.hideStats), font, setup);
    Ring(icon, setup, looks);
  }
  // Box 0 matches neither batter icon, so without a batter both are hidden. A batter who is
  // neither 'L' nor 'R' stands opposite the pitcher's arm: box 2 against a left-hander, box 1
  // otherwise.
  int box = 0;
  if (people.batter.present) {
    const char bats = people.batter.bats;
    box = bats == 'L' ? 1 : bats == 'R' ? 2 : (people.pitcherThrows == 'L' ? 2 : 1);
  }
  for (int h = 1; h <= 2; ++h) {
    IconLook& icon = looks.batter[Z(h)];
    if (h != box) {
      HideAll(icon);
      continue;
    }
    // The right-hand box's text ends at the label edge, wherever its box stands.
    const double x = h == 2 ? Round(setup.rightBatterLabelEdge - setup.chalkboardIconSize) : Round(icon.labelBox.left);
    // Must be set before ChalkText, which copies it to the text. With a label edge of 5000 and an
    // icon size of 400 the right-hand text starts at 4600.
    icon.labelBox.left = x;
    ChalkText(icon, RunnerText(people.batter, setup.hideStats), font, setup);
    Ring(icon, setup, looks);
  }
}

// Sizes the name labels, then centres them on the photos of fielders and runners, which stay put.
// The batter goes the other way: his label stays and his photo moves.
void PhotoNameIcons(FieldIconLooks& looks, const IconSetup& setup, const IconPeople& people) {
  const double w = NameLabelWidth(setup.fielderFontSize);
  const double h = 0.9 * setup.laidOutLabelHeight, font = 0.9 * setup.laidOutFontSize;
  // Sets sizes and caption but no position, so it has to run before the centring, which reads the
  // new text width.
  const auto name = [&](IconLook& icon, const std::string& caption) {
    icon.fontSize = font;
    icon.caption = caption;
    icon.fitText = false;
    icon.text.width = icon.labelBox.width = w;
    icon.text.height = icon.shape.height = h;
  };
  for (int p = 1; p <= 9; ++p) {
    IconLook& icon = looks.fielder[Z(p)];
    const IconPerson& who = people.fielder[Z(p)];
    name(icon, NameText(who.lastName, who.positionRating, setup.hideStats));
    icon.shape.width = w;
    const double x = CentredLeft(icon.text, icon.photo);
    icon.shape.left = icon.labelBox.left = icon.text.left = x;
  }
  for (int b = 1; b <= 3; ++b) {
    IconLook& icon = looks.runner[Z(b)];
    // Cleared before the presence check, so an empty base keeps no photo from an earlier play.
    icon.photoShown = false;
    const IconPerson& who = people.runner[Z(b)];
    if (!who.present) continue;
    name(icon, NameText(who.lastName, who.runningRating, setup.hideStats));
    // The shape is a fifth wider than the text and needs its own centring: a 1000 wide text gets a
    // 1200 wide shape starting 100 to its left.
    icon.shape.width = 1.2 * icon.text.width;
    const double x = CentredLeft(icon.text, icon.photo);
    icon.labelBox.left = icon.text.left = x;
    icon.shape.left = icon.text.left + icon.text.width / 2 - icon.shape.width / 2;
    icon.photoShown = true;
  }
  const int hand = std::clamp(setup.batterHand, 1, 2);
  IconLook& icon = looks.batter[Z(hand)];
  name(icon, NameText(people.batter.lastName, people.batter.runningRating, setup.hideStats));
  icon.shape.width = 1.2 * icon.text.width;
  // The batter's photo stands on his label instead; the label stays.
  icon.photo.left = icon.text.left + icon.text.width / 2 - icon.photo.width / 2;
  icon.photo.top = icon.text.top - icon.photo.height;
  icon.shape.left = icon.photo.left + icon.photo.width / 2 - icon.shape.width / 2;
}

// The order matters: the fielders come first because the runners' and batter's frames copy the
// pitcher's finished frame and the batter stands beside the catcher's moved photo.
void PhotoIcons(FieldIconLooks& looks, const IconSetup& setup, const IconPeople& people) {
  // The frame is centred on the photo, so the photo must already be in its final place.
  const auto frame = [](IconLook& icon, ShapeKind kind, double width, double height) {
    icon.kind = kind;
    icon.shape.width = width;
    icon.shape.height = height;
    CentreOn(icon.shape, icon.photo);
    icon.shapeShown = true;
  };
  const auto hideTexts = [](IconLook& icon) { icon.textShown = icon.secondShown = icon.labelBoxShown = false; };
  for (int p = 1; p <= 9; ++p) {
    IconLook& icon = looks.fielder[Z(p)];
    hideTexts(icon);
    // Reads the shape's middle before frame() resizes it; the new frame is centred on the photo
    // and so keeps that middle.
    icon.photo.left = icon.shape.left + icon.shape.width / 2 - icon.photo.width / 2;
    icon.photo.top = icon.text.top + icon.text.height / 2 - icon.photo.height / 2;
    // A margin of 0.155 photo widths on every side.
    frame(icon, ShapeKind::Rectangle, 1.31 * icon.photo.width, icon.photo.height + 0.31 * icon.photo.width);
  }
  const IconLook& pitcher = looks.fielder[1];
  for (int b = 1; b <= 3; ++b) {
    if (!people.runner[Z(b)].present) continue;
    IconLook& icon = looks.runner[Z(b)];
    hideTexts(icon);
    // The gap between label and photo is measured before the photo moves. It is one shared value,
    // so the highest occupied base's gap is what PlacedRunnerIcon later uses.
    looks.runnerPhotoOffsetX = icon.labelBox.left - icon.photo.left;
    icon.photo.left = icon.text.left + icon.text.width / 2 - icon.photo.width / 2 + looks.runnerPhotoOffsetX;
    icon.photo.top = icon.text.top + icon.text.height / 2 - icon.photo.height / 2;
    frame(icon, pitcher.kind, pitcher.shape.width, pitcher.shape.height);
  }
  const int hand = std::clamp(setup.batterHand, 1, 2);
  IconLook& icon = looks.batter[Z(hand)];
  hideTexts(icon);
  // Centred on the text, then raised by a fifth of the photo's height: 100 for a photo 500 high.
  icon.photo.top = icon.text.top + icon.text.height / 2 - icon.photo.height / 2 - 0.2 * icon.photo.height;
  // Beside the catcher's photo as the fielders' step moved it.
  const Box& catcher = looks.fielder[2].photo;
  // Box 1 is to the catcher's right and box 2 to his left: with the catcher's photo at 5000 and a
  // batter's photo 400 wide, the left edge is 5480 or 4640.
  icon.photo.left = hand == 1 ? catcher.left + 1.2 * icon.photo.width : catcher.left - 0.9 * icon.photo.width;
  frame(icon, pitcher.kind, pitcher.shape.width, pitcher.shape.height);
  icon.photoShown = true;
}

// Lays out all icons for one play: it clears the old offsets, lets the style's own step place
// texts, photos and shapes, and puts the ball by the pitcher last. The style and offsets it leaves
// in looks are what the Placed... functions read when an icon moves, so it has to run before them.
// An intentional walk changes only the style and the recorded flag and keeps the layout as it was.
void DrawFieldIcons(FieldIconLooks& looks, const IconSetup& setup, const IconPeople& people) {
  looks.recorded = false;
  looks.style = setup.style;
  if (setup.intentionalWalk) return;
  looks.fielderPhotoOffsetX = looks.iconImageOffsetY = looks.runnerPhotoOffsetX = 0;
  const int style = setup.style;
  const int hand = std::clamp(setup.batterHand, 1, 2);
  if (style == 2) {
    looks.iconImageOffsetY = looks.fielder[1].labelBox.height;
    // Measured before PhotoIcons moves the photos; afterwards the laid-out gap is gone.
    looks.fielderPhotoOffsetX = looks.fielder[1].labelBox.left - looks.fielder[1].photo.left;
  }
  if (style == 0 || style == 1) {
    for (int p = 1; p <= 9; ++p) looks.fielder[Z(p)].photoShown = false;
    for (int b = 1; b <= 3; ++b) looks.runner[Z(b)].photoShown = false;
    looks.batter[Z(hand)].photoShown = false;
  }
  // Reads the pitcher's shape and photo, so it runs only after the style's step has placed them.
  const auto ballAt = [&](bool photoReference) {
    const IconLook& p = looks.fielder[1];
    looks.ball = BallAtPitcher(photoReference ? 2 : style, setup.namesOnLabels, people.pitcherThrows, p.shape, p.photo,
                               setup.ballWidth);
  };
  if (style != 0) {
    // With no offset, PlacedFielderIcon puts the shape's corner right on the icon's point.
    looks.labelShapeOffsetX = looks.labelShapeOffsetY = 0;
    if (style == 3) PhotoNameIcons(looks, setup, people);
    else if (style == 2) PhotoIcons(looks, setup, people);
    if (style == 2 || style == 3) {
      for (int p = 1; p <= 9; ++p) looks.fielder[Z(p)].photoShown = true;
      for (int b = 1; b <= 3; ++b)
        if (people.runner[Z(b)].present) looks.runner[Z(b)].photoShown = true;
      looks.batter[Z(hand)].photoShown = true;
    }
    ballAt(style == 2);
  } else {
    // Set before ChalkboardIcons, because Ring subtracts them from the text's corner.
    looks.labelShapeOffsetX = setup.labelShapeOffsetX;
    looks.labelShapeOffsetY = setup.labelShapeOffsetY;
    ChalkboardIcons(looks, setup, people);
    ballAt(false);
  }
  // Set last, so the flag is true only after a full layout with recording on.
  looks.recorded = setup.recording;
}

namespace {

constexpr int kPhotoStyle = 2;

// The label box and its name label at the icon's point.
IconLook AtPoint(IconLook look, double x, double y) {
  look.labelBox.left = look.text.left = x;
  look.labelBox.top = look.text.top = y;
  return look;
}

// A runner or the batter: the photo centred on the name label (on it in the
// photo style, standing on the label box otherwise).
IconLook PlacedBaseIcon(const FieldIconLooks& looks, IconLook look, double x, double y, double photoOffsetX) {
  look = AtPoint(look, x, y);
  if (looks.style == kPhotoStyle) {
    look.photo.left = look.labelBox.left + look.text.width / 2 - look.photo.width / 2 + photoOffsetX;
    look.photo.top = look.text.top + look.text.height / 2 - look.photo.height / 2;
    CentreOn(look.shape, look.photo);
  } else {
    look.photo.left = look.text.left + look.text.width / 2 - look.photo.width / 2;
    // The photo's bottom edge meets the label box's top, shifted by iconImageOffsetY.
    look.photo.top = look.labelBox.top - look.photo.height + looks.iconImageOffsetY;
    look.shape.left = look.text.left + look.text.width / 2 - look.shape.width / 2;
    look.shape.top = y - looks.labelShapeOffsetY;
  }
  return look;
}

}  // namespace

IconLook PlacedFielderIcon(const FieldIconLooks& looks, int position, double x, double y) {
  IconLook look = AtPoint(looks.fielder[Z(std::clamp(position, 1, 9))], x, y);
  if (looks.style == kPhotoStyle) {
    look.photo.left = look.labelBox.left + look.text.width / 2 - look.photo.width / 2 + looks.fielderPhotoOffsetX;
    look.photo.top = look.text.top + look.text.height / 2 - look.photo.height / 2;
    CentreOn(look.shape, look.photo);
  } else {
    constexpr int kCatcher = 2;
    // Cancels the photo's rise and adds the shape's height: with the label at 3000, a shape 200
    // high, a photo 600 high and no image offset, the catcher's photo starts at 3200 and another
    // fielder's at 2400.
    const double drop = position == kCatcher ? look.shape.height + look.photo.height : 0;
    look.photo.left = look.labelBox.left + look.labelBox.width / 2 - look.photo.width / 2;
    look.photo.top = look.labelBox.top - look.photo.height + looks.iconImageOffsetY + drop;
    look.shape.left = x - looks.labelShapeOffsetX;
    look.shape.top = y - looks.labelShapeOffsetY;
  }
  return look;
}

IconLook PlacedRunnerIcon(const FieldIconLooks& looks, int base, double x, double y) {
  return PlacedBaseIcon(looks, looks.runner[Z(std::clamp(base, 1, 3))], x, y, looks.runnerPhotoOffsetX);
}

IconLook PlacedBatterIcon(const FieldIconLooks& looks, int hand, double x, double y) {
  // The batter has no stored photo gap, so his photo is centred with an offset of 0.
  return PlacedBaseIcon(looks, looks.batter[Z(std::clamp(hand, 1, 2))], x, y, 0);
}

}  // namespace halvar::game::animation
