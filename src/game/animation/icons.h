// The player icons restyled before a shown play: chalkboard rings with short
// texts, the screen's own labels, or photos with or without names. Each icon
// is five controls (label box, text label, second text, ring or frame,
// photo); the steps set their places, sizes, texts and visibility, never
// their colours. Positions in twips.
#pragma once

#include <array>
#include <string>

#include "game/animation/animation.h"

namespace halvar::game::animation {

enum class ShapeKind { Rectangle, RoundedSquare, Circle };

struct IconLook {
  Box labelBox, text, shape, photo;
  bool labelBoxShown = false, textShown = true, secondShown = false, shapeShown = false, photoShown = false;
  bool centred = true;
  bool fitText = true;  // the window's own label: as wide as its text
  bool filled = true;  // the text label's own background (the chalkboard's is clear)
  std::string caption;  // UTF-8
  double fontSize = 8;
  ShapeKind kind = ShapeKind::Rectangle;
  int borderWidth = 1;
};

struct FieldIconLooks {
  std::array<IconLook, 10> fielder{};  // positions 1..9
  std::array<IconLook, 4> runner{};    // bases 1..3
  std::array<IconLook, 3> batter{};    // boxes 1 (left-handed) and 2
  // Measured by the set-up; the placing of a moving icon adds them.
  double fielderPhotoOffsetX = 0, runnerPhotoOffsetX = 0, iconImageOffsetY = 0;
  double labelShapeOffsetX = 0, labelShapeOffsetY = 0;
  std::array<int, 2> ball{};  // where the ball waits beside the pitcher
  bool recorded = false;      // the set-up keeps the play's first frame
  int style = 0;              // the style the set-up drew
  // The pictures the icons showed as the play began (file names): a replay
  // shows the play's players, not those on the screen since.
  std::array<std::string, 10> fielderPhoto{};  // positions 1..9
  std::array<std::string, 4> runnerPhoto{};    // bases 1..3
  std::string batterPhoto;
};

// Who the icons show, read from the play as it stands.
struct IconPerson {
  bool present = false;
  std::string firstName, lastName;  // UTF-8
  int positionRating = 0, runningRating = 0, uniform = 100;
  bool hurt = false;
  char bats = 'R', throws = 'R';
};
struct IconPeople {
  std::array<IconPerson, 10> fielder{};  // by position, of the fielding side
  std::array<IconPerson, 4> runner{};    // by base: who stood there before the play
  IconPerson batter;                     // present = false when the play has none
  char pitcherThrows = 'R';
};

struct IconSetup {
  int style = 0;  // 0 "Small Icons" .. 3 "Player Photo + Name"
  bool intentionalWalk = false;
  bool recording = true;  // the chalkboard shows: the set-up keeps a frame
  // Chalkboard
  ChalkboardItems items;
  bool smallCircle = true;
  double chalkboardIconSize = 480, ringSize = 480;
  double labelShapeOffsetX = 0, labelShapeOffsetY = 0;
  double rightBatterLabelEdge = 0;
  // Photos
  int fielderFontSize = 0;  // 0 "Average", 1 "Very Small", 2 "Small", 3 "Large", 4 "Very Large"
  bool hideStats = false;
  // The first fielder's text label as the window lays it out, so the
  // photo-and-name height never shrinks from play to play.
  double laidOutLabelHeight = 200, laidOutFontSize = 8;
  int batterHand = 2;
  bool namesOnLabels = false;
  double ballWidth = 90;
};

// Initials: the first letters of the first and the last name.
std::string Initials(const IconPerson& p);
// The chalkboard text of a fielder by the items switched on ("SS-7", "JS-24", "7-24").
std::string ChalkboardText(const ChalkboardItems& items, int position, const IconPerson& p);
// The label width of the photo-and-name style by the label font choice.
double NameLabelWidth(int fielderFontSize);
// A player's last name and, unless stats are hidden, his rating.
std::string NameText(const std::string& lastName, int rating, bool hideStats);

void ChalkboardIcons(FieldIconLooks& looks, const IconSetup& setup, const IconPeople& people);
void PhotoNameIcons(FieldIconLooks& looks, const IconSetup& setup, const IconPeople& people);
void PhotoIcons(FieldIconLooks& looks, const IconSetup& setup, const IconPeople& people);
// The whole set-up: offsets, the style's step, the photos shown or hidden
// and the ball put beside the pitcher. `looks` comes in as the window laid it out.
void DrawFieldIcons(FieldIconLooks& looks, const IconSetup& setup, const IconPeople& people);

// A moving icon laid out round its label box put at (x, y), as each step of
// an animation places it: the photo and the shape by the style and the
// offsets the set-up measured. A runner's and the batter's photo is centred
// on the name label, a fielder's on the label box; the catcher's hangs below his.
IconLook PlacedFielderIcon(const FieldIconLooks& looks, int position, double x, double y);
IconLook PlacedRunnerIcon(const FieldIconLooks& looks, int base, double x, double y);
IconLook PlacedBatterIcon(const FieldIconLooks& looks, int hand, double x, double y);

}  // namespace halvar::game::animation
