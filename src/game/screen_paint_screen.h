// The whole painted game screen as one value: what a repaint shows after a
// pitch, read from the game, the league and the preferences. The window
// draws it; a test can compare it. Reading it never changes the game: the
// chances are worked out with the game's state and draws put back, and the
// remark and the phrase draw from the display's own source.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/screen_layout.h"
#include "game/screen_paint.h"
#include "game/screen_paint_markers.h"
#include "game/screen_paint_panels.h"
#include "game/screen_paint_status.h"
#include "records/park_record.h"

namespace halvar::game {

// What a repaint keeps for the next one: the fatigue phrase once shown.
struct PaintMemory {
  FatigueLabel fatigue;
  std::string fatigueLastCaption;  // the last phrase drawn, shown or hidden since
  std::string pitchSequence;  // the plate appearance's pitch letters, as the presenter grows them
  bool firstPlayButtonEnabled = true;  // play button 1 as the window has it: off turns the turn light red
  // As the window painted them last (twips): the runner labels' borders and the hold label.
  std::array<double, 3> runnerShapeWidth{};
  double holdLabelWidth = 200;
  // The chance grid as last painted: before the game is under way it stays as it was.
  bool chanceShown = false;
  ChanceGridText chances;
};

struct PanelPaint {
  bool shown = false;
  std::string caption;              // the panel's caption line (UTF-8)
  std::string ratingLine;
  std::array<std::string, 4> grid;  // header and rows 1..3
};

struct BaseLabel {
  bool occupied = false;
  std::string text;                 // the runner's label (UTF-8)
  std::string narrow;               // the caption of the box on his icon (UTF-8)
  std::string toolTip;              // "Click to pinch run for ..."
  std::string photo;                // his photo file's name as stored, trimmed
  double widestTwips = 0;           // a cut of the label's width; 0 none
};

struct FielderLabel {
  std::string text;                 // UTF-8
  std::string narrow;               // the caption the animation's moving label takes
  std::string toolTip;
  bool vacant = true;
  std::string photo;
  bool left = false;                // throws left
};

struct PaintedScreen {
  bool painted = false;             // false: a zoom or a screenless game, nothing shown
  bool gameUnderway = false;        // before it, the fielders' labels show only beside their pictures
  std::string title, date, wind;
  bool weatherShown = false;
  int weatherIcon = 0;
  ScoreboardCells scoreboard;
  bool chanceShown = false;
  ChanceGridText chances;
  PanelPaint batter, pitcher;
  int battingSide = 1, fieldingSide = 2;
  int batterBoxSide = 2;            // 1 the left-handed box, 2 the right-handed
  std::string batterBox, onDeck;    // name boxes (UTF-8)
  // The batter's name box stands once the game is under way; his photo stands before it too.
  bool batterBoxShown = false;
  std::string batterBoxToolTip;     // "Click to pinch hit for ..."
  std::string buntLabel;            // " Bunt: 6  H/R: 5 ", beside or below the batter as chosen ("" none)
  // The batter's name line over the play-by-play box, the pinch hitter's
  // line over it, and whether the pitcher bats.
  std::string nameLine;
  bool pinchHitting = false;
  std::string pinchHittingLine;
  bool pitcherBatting = false;
  std::string batterToolTip, pitcherToolTip;  // the stat boxes' captions' tips
  std::string batterPhoto;
  // The large photos at the park's top corners: the batter's on his side's,
  // the pitcher's on his. Not wanted: the preference is off or no one plays.
  struct MainPhoto {
    bool wanted = false;
    int side = 1;
    std::string photo;    // the file's name, trimmed
    std::string toolTip;  // " First Last "
    bool left = false;    // bats (the batter) or throws (the pitcher) left
  };
  MainPhoto mainBatter, mainPitcher;
  std::array<std::string, 3> teamLogo;  // by side: the logo file's name, trimmed
  int onDeckSide = 1;
  std::string milestone;            // "" none
  std::string pitcherCount;         // the count beside the pitcher's label in a pitch-by-pitch game ("2-1"; "" none)
  FatigueLabel fatigue;
  FieldMarkers markers;
  ChalkboardMetrics chalkboard;
  // The park's record as this picture lays it out (a drawn picture has its own spots).
  records::ParkRecord park;
  std::array<BaseLabel, 3> runners;
  std::array<FielderLabel, 9> fielders;
  std::array<unsigned, 3> teamColours{};  // batting side's back colour per side (RGB, red low)
  std::array<unsigned, 3> teamTextColours{};
  // The home club's third colour, which borders its players' labels on the
  // park (the visitors' take their road text colour).
  unsigned homeThirdColour = 0;
  StatusLabels status;
  BullpenPanel bullpen;
  DayList dayList;                  // the batter's plays today, for the pop-up over his name
  MenuState menus;
  std::array<ZoomBatterItem, 28> zoomBatters;  // the zoom menu's items 10..27
};

// The date label's and the window title's texts of the game in progress,
// as the screen paints them.
std::string CurrentDateCaption();
std::string CurrentGameTitle();

// The line score of the game in progress, as the preferences show it.
ScoreboardInput ScoreboardOfGame();

// The chance grid's figures as another computer worked them out: a game
// followed over a link shows the host's grid, never a pass of its own finder.
struct SentChances {
  bool arrived = false;  // false: none yet, the grid shows the figures at nought
  ChanceValues values;
};

// The screen for a park picture placed at `parkImage` (twips). On a drawn
// picture (`drawnPicture`, its file name `shownPicture`) the markers follow
// the layout arranged for that picture in the field layout editor, else the
// drawing's own. With `sent` the grid shows those figures; without, the finder's own.
PaintedScreen PaintGameScreen(PaintMemory& memory, const Rect& parkImage, bool drawnPicture = false,
                              const SentChances* sent = nullptr, std::string_view shownPicture = {});

}  // namespace halvar::game
