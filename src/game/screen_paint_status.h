// The game screen's small items around the park and the play-call box: the
// play-mode and status labels, the bullpen panel, the batter's plays of the
// day and the spots the on-field animation moves between. Texts, colours and
// twip positions as functions of their inputs; nothing here changes the game.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/screen_layout.h"
#include "game/screen_paint_markers.h"
#include "records/park_record.h"

namespace halvar::game {

inline constexpr unsigned kBlack = 0, kRed = 255, kGreen = 65280, kWhite = 16777215;

// --- play-mode and status labels ---

struct StatusInput {
  bool pitchByPitch = false;
  std::string pitchSequence;        // the pitch letters of the plate appearance
  bool fullScreen = false;
  bool wideCallBox = false;         // the play-call box's wide shape (full screen)
  bool pitcherPresent = true;
  bool showPitchCount = false;      // the "Pitch Count" display option
  bool displayEstimates = false;    // the league shows estimated pitch counts
  int pitches = 0, estimate = 0;
  engine::InfieldAlign infield = engine::InfieldAlign::Normal;
  int localSide = 0, decidingSide = 0;
  bool firstPlayButtonEnabled = true;
  bool bothComputer = false;
  bool viewPlays = false;           // a computer game watched play by play
  bool scoreboardShown = true;
  bool fielderNamesShown = false;
  std::string pitcherThrows = "R";
  std::string pitcherLastName;
  Rect pitcherLabel;                // the frame of the pitcher's label on the field
  double ballWidth = 120;
};

// Where a shown-or-hidden item stands after the repaint.
enum class Shown { Hidden, Visible, Unchanged };

struct StatusLabels {
  std::string pitchMode;            // " Pitch Mode " or " Ab Mode "
  unsigned pitchModeColour = kBlack;
  bool quickPitchEnabled = false;   // the play-call box's fourth small button
  std::string count;                // " BSF " letters; shown only pitch by pitch
  bool countShown = false;
  std::string pitchCount;           // " 87 "
  bool pitchCountShown = false;
  unsigned pitchCountBack = kWhite;
  std::string infield, extraInfield;
  unsigned extraInfieldColour = kBlack;
  bool controlShown = false;
  unsigned controlColour = kBlack;
  Shown pause = Shown::Hidden;
  bool pauseWide = false;           // as wide as the scoreboard
  std::string pitcherName;          // emptied when the league shows no estimates
  double ballLeft = 0, ballTop = 0;
};
StatusLabels PaintStatusLabels(const StatusInput& in);

// --- bullpen ---

struct BullpenPitcher {
  int side = 1, player = 0;
  std::string abbreviation, throws, shortName;
  int warmState = 0;                // 0 sitting, 1 warming, 2 ready
  int warmCount = 0;
  int estimate = 0;
  bool estimateComputed = false;
  bool cannotWarm = false;          // not on the club, in the game, in the lineup or no pitcher
};
struct BullpenLine {
  std::string text;
  int side = 0, player = 0;
};
struct BullpenPanel {
  std::vector<BullpenLine> lines;
  bool shown = false;
};
// One line for each warming or ready pitcher who may still come in. A list
// of five or more is hidden.
BullpenPanel PaintBullpen(const std::vector<BullpenPitcher>& pitchers, bool warmUpRule, bool panelClosed,
                          bool displayEstimates);
std::string BullpenLineText(const BullpenPitcher& p, bool displayEstimates);

// --- the batter's plays today ---

struct DayPlay {
  int inning = 0, batter = 0, side = 0;
  std::string description;
};
inline constexpr int kDayLines = 20;
struct DayList {
  bool batted = false;              // any entry of his: the header is set and the pop-up may show
  std::vector<std::string> lines;   // at most kDayLines
};
// "1st", "2nd", "3rd", then "4th", "11th", "21th".
std::string InningOrdinal(int inning);
DayList BatterDayList(const std::vector<DayPlay>& log, int batter, int side, std::string_view lastName);

// --- animation reference points ---

struct ReferencePoints {
  std::array<double, 100> fenceX{}, fenceBottomY{}, fenceTopY{};  // by location code
  std::array<double, 10> standX{}, standY{};                      // 1, 2, 3, 7, 9
  std::array<double, 5> runnerX{}, runnerY{};                     // 1..3 bases, 4 the batter
  std::array<double, 5> savedRunnerX{}, savedRunnerY{};
  std::array<double, 100> fielderX{}, fielderY{};
  int pitcherHand = 2;  // 1 left, 2 right: the last placement's
};
// The run's spots, kept from placement to placement (reset with the program state).
ReferencePoints& AnimationPoints();
// The fence and grandstand spots from the park's layout, before the labels are placed.
void PlaceFenceAndStandPoints(ReferencePoints& r, const records::ParkRecord& park, const Rect& parkImage);
// The runner, batter and fielder spots from the placed labels, and the first capture kept.
void CaptureLabelPoints(ReferencePoints& r, const FieldMarkers& m);
// The ball marker's spots (the engine's marker geometry) from the same:
// the fielder and zone spots, the fence marks, the bases, the pitcher's and
// the catcher's frames and the park picture's width.
void KeepMarkerGeometry(const ReferencePoints& r, const FieldMarkers& m, const Rect& parkImage);
// The bases' spots (1..3, 4 the plate) as an animation left them or the
// screen-size capture took them, kept in the run's spots and the marker's.
void KeepBaseSpots(const std::array<int, 5>& x, const std::array<int, 5>& y);
// The fielders' and the zones' spots as the screen-size capture took them.
void KeepFielderSpots(const std::array<int, 100>& x, const std::array<int, 100>& y);

// --- team pictures beside the line score ---

struct TeamPictureInput {
  bool fullScreen = false;
  int batterBox = 0, pitcherBox = 0;  // 0 none, 1 below the line score, 2 top corner, 3 bottom corner
  int battingSide = 1;
  Rect scoreboard;
  double parkWidth = 0;
  Rect batterPhoto, pitcherPhoto;     // the stat boxes' corner photos
  bool batterPhotoShown = false, pitcherPhotoShown = false;
};
// The visitors' and the home club's square pictures, as high as the line
// score; in the full-screen layout they make way for a stat box in a top corner.
std::array<Rect, 2> PlaceTeamPictures(const TeamPictureInput& in);

// --- the large photos of the batter and the pitcher ---

// The batter's photo at the top corner of the park on his side (the
// visitors' at the left), the pitcher's at his; each sized from the park's
// width, the park's own size choice and the preference's.
struct MainPhotoInput {
  double parkLeft = 0, parkWidth = 0;
  int parkAdjust = 2;  // the park's: 0 much smaller .. 2 no change .. 4 much larger
  int size = 2;        // the preference: 0 extra small .. 2 medium .. 4 extra large
  int side = 1;        // the player's side: 1 the park's left corner, 2 its right
  bool fullScreen = false;
  int statBox = 0;     // where the player's stat box stands: 2 a top corner
  bool lineupShown = false;  // the side's lineup box, over the park at full screen
  Rect lineup;
  bool statBoxShown = false;  // the side's stat box
  Rect statBoxAt;
};
Rect PlaceMainPhoto(const MainPhotoInput& in);

// --- the stat boxes at full screen ---

struct StatBox {
  Rect at;
  bool visible = false;
};
struct StatBoxInput {
  int pitcherBox = 1, batterBox = 1;  // 0 none, 1 below the line score, 2 top corner, 3 bottom corner
  int playCallSide = 0;               // 0 right, 1 left
  int fieldingSide = 2, battingSide = 1;
  double windowWidth = 0, windowHeight = 0;
  Rect scoreboard;
  double parkHeight = 0;
  bool zooming = false;
};
// Moves the pitcher's and the batter's boxes (by side, 1 and 2) where the
// preferences put them; a box not named keeps its place. Sizes never change.
void ArrangeGamePanels(const StatBoxInput& in, std::array<StatBox, 3>& boxes);

// --- the defence's field labels ---

struct FielderLabelInput {
  int position = 1;
  bool vacant = false;
  bool showPosition = false, showName = true, showRange = false, showPct = false, showArm = false, showUniform = false;
  bool hideReal = false, showStealPercent = false;
  std::string positionName, shortName, lastName, throws;  // as stored
  int hold = 0, catcherArm = 0, outfieldArm = 0, uniform = 100;
  int putouts = 0, assists = 0, errors = 0;  // the real-life line at the position
  int range = 0;
  bool hurt = false;
  int style = 1;                 // the moving label: 0 the whole text, 1 a number
  bool narrowUniform = true;
};
struct FielderLabelText {
  std::string text;              // the label on the park
  std::string narrow;            // the moving label's caption
  std::string toolTip;
};
// "Flagstead  12 .975 a7", "(L) Wiltse H3", "7" when no part is chosen.
FielderLabelText PaintFielderLabel(const FielderLabelInput& in);

// --- the display menus' state the repaint writes ---

struct ZoomBatterItem {
  std::string caption;
  bool enabled = true;
};
// "At Bat: Boston 3 - John Smith"; 99 dashes for an empty slot.
std::string ZoomBatterCaption(std::string_view city, int slot, std::string_view first, std::string_view last,
                              bool empty);
struct MenuState {
  std::array<bool, 10> zoomInningEnabled{};      // items 1..9
  bool lineupDisplayEnabled = false;
  bool pitchByPitchEnabled = true;
};
MenuState PaintMenuState(int inning, bool fullScreen, bool headToHead, bool joiningComputer, bool pitchByPitch);

}  // namespace halvar::game
