// Where the markers stand on the park picture: the runner, fielder,
// batter's-box and on-deck labels and the fence distance markers, from the
// park's per-cent layout, moved by the defence's alignment, the shift against
// the batter and the hold on a runner. Twips from the game window's corner.
#pragma once

#include <array>
#include <string>

#include "engine/core/game_state_types.h"
#include "game/screen_layout.h"
#include "records/park_record.h"

namespace halvar::game {

// What moves the fielders' anchors.
struct AlignmentInput {
  engine::InfieldAlign infield = engine::InfieldAlign::Normal;
  engine::OutfieldAlign outfield = engine::OutfieldAlign::Normal;
  int outs = 0;
  bool fullScreen = false;
  bool holding = false;        // "H" with a runner on first
  char pitcherThrows = 'R';
  char batterBats = 'R';
  int battedBallType = 0;      // 0 spray, 1 pull, 2 dead pull
  bool matchUp = true;         // batter, pitcher and batting side all set
  int previousPitcherHand = 2; // kept where the pitcher's hand is neither letter
};
struct Hands {
  int pitcher = 2;  // 1 left, 2 right
  int batter = 2;
};
Hands HandsOf(const AlignmentInput& in, int previousPitcherHand = 2);
// The offset (dx, dy) in twips that alignment, outfield depth and shift give
// position 1..9, rounded as the anchor moves (the hold is applied apart).
struct Offset {
  double dx = 0, dy = 0;
};
// The anchor (x, y) moved: each addition rounded to a whole twip, halves to even.
void ApplyAlignment(int position, const AlignmentInput& in, double& x, double& y);

struct MarkerSettings {
  int screenSize = 0;        // 0 three-quarter, 1 full
  int photoSize = 3;         // 1..5
  int labelBorder = 0;       // 0 rectangle, 1 rounded, 2 oval, 3 none
  int labelFont = 0;         // 0..4
  int labelStyle = 0;        // 0 whole label, 1 a number
  bool lastName = false, throwingArm = false, fieldingPct = false;
  bool fenceMarkers = true;
  double iconSize = 375;      // the chalkboard icon's width (ChalkboardMetrics)
  double holdLabelWidth = 200;
  // The runner labels' borders as last painted (twips; 0 none yet).
  std::array<double, 3> runnerShapeWidth{};
};
// Label font size in points for the font setting (an unknown one is 0's).
int LabelFontSize(int setting);

struct FieldMarkers {
  double photoWidth = 0, photoHeight = 0;
  int fontSize = 10;
  std::array<Rect, 3> runner{};      // bases 1..3
  // Where the repaint then puts them for the runners' labels: 60 twips right
  // of the park's point, pulled 200 twips in at the right edge.
  std::array<Rect, 3> runnerShown{};
  // The placement's own, which the animation's spots were taken from, once the repaint's stand in `runner`.
  std::array<Rect, 3> runnerPlaced{};
  std::array<Rect, 9> fielder{};     // positions 1..9: the label's border, its text centred in it
  std::array<Rect, 9> fielderBox{};  // the same: the box the label moves in, the animation's spot
  std::array<Rect, 2> batterBox{};   // LHB, RHB
  std::array<Rect, 2> onDeck{};      // visitors, home
  std::array<Rect, 5> fence{};       // LF .. RF
  std::array<std::string, 5> fenceCaption, fenceToolTip;
  bool fenceShown = false;
  double leftBatterBoxX = 0, rightBatterBoxEdge = 0;
};
// The fielder's label box width (the box the animation moves) by the settings.
double FielderBoxWidth(const MarkerSettings& settings);

// The chalkboard icon's sizes (twips): the text's width and the ring round
// it, and how far left of and above its text the ring stands, so that the
// ring is centred on the text.
struct ChalkboardMetrics {
  double iconSize = 375, markerSize = 375 * 1.17;
  double ringLeftOfText = 0, ringAboveText = 0;
};
// `iconChoice` the icon style (1 "Playing Field Label" takes the label box's
// width), `items` how many of the four chalkboard items are on, the box the
// first fielder's label box.
ChalkboardMetrics ChalkboardIconMetrics(int iconChoice, int items, bool smallCircle, double boxWidth, double boxHeight);

// `park` is the picture's place on the window. A park whose markers are all 0
// puts them at the picture's top-left corner.
FieldMarkers PlaceFieldMarkers(const records::ParkRecord& park, const Rect& parkImage, const MarkerSettings& settings,
                               const AlignmentInput& alignment);

}  // namespace halvar::game
