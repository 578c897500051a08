// The game screen's arrangement as plain geometry: every control's place and
// size worked out from the window's size, the game preferences and the park,
// for the three-quarter and the full-screen layouts, with no window toolkit.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "league/files/manager_kind.h"
#include "records/game_setup_record.h"
#include "records/park_record.h"

namespace halvar::game {

// The reference window the layouts scale from, in twips, and the
// play-by-play box's width in it.
inline constexpr double kReferenceWidth = 14400;
inline constexpr double kReferenceHeight = 10800;
inline constexpr double kPbpReferenceWidth = 5210;

// Twips from the inner top-left corner of the control's container.
struct Rect {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
  double Right() const { return left + width; }
  double Bottom() const { return top + height; }
};

// One control as the layout sees it. A size below 0 cannot be applied to a
// control, so the setters clamp it at 0 and the layout goes on.
struct Control {
  Rect at;
  bool visible = true;
  double fontSize = 0;
  int borderStyle = 0;
  std::string caption;
  std::string toolTip;

  void SetWidth(double w) { at.width = w < 0 ? 0 : w; }
  void SetHeight(double h) { at.height = h < 0 ? 0 : h; }
  void MoveTo(double left, double top) {
    at.left = left;
    at.top = top;
  }
};

inline constexpr int kSides = 2;  // index 0 the visitors, 1 the home side
inline constexpr bool IsSideNumber(int side) { return side == 1 || side == 2; }

struct ScreenControls {
  Rect window{0, 0, 14400, 10800};  // outer size; left and top unused
  Control parkImage, playCallPicture, dateLabel, scorePicture, scoreGrid;
  Control pbpPicture, picture2Shape, batterLabel2011, tinyBatterImage;
  Control pitcherBattingLabel, newPitcherLabel, chanceGrid, newsLabel;
  std::array<Control, 8> command2{};  // play buttons 1 to 8
  Control boxCommand, replayCommand, videoReplayCommand, quickPitchHitCommand, cpuCommand;
  Control infieldLabel, outfieldLabel, extraInfieldLabel, extraOutfieldLabel;
  Control noThrowCheck, pitchByPitchLabel;
  std::array<Control, kSides> teamBox{}, teamImage{}, picture1{}, playerFrameShape{};
  std::array<Control, kSides> playerFrame{}, grid{}, ratingLabel{};
  std::array<double, kSides> gridColWidth{};
  Control extraBatterImage, extraPitcherImage, batterDayPicture, fatigueLabel;
  Control extraBatterLabel, extraPitcherLabel;
  std::array<Control, kSides> batterLabel2{}, batterLabelShape{};
};

// Game preferences that arrange the screen, as the setup record stores them.
struct LayoutSettings {
  int screenSize = 0;        // 0 three-quarter, 1 full screen
  int playCallBoxSide = 0;   // 0 right, 1 left
  int playCallBoxType = 0;   // 0 tall, 1 wide
  int playCallBoxSize = 3;   // 1 extra small .. 5 extra large
  int playByPlayBoxSize = 2; // 0 extra small .. 4 extra large
  int statBoxSize = 2;       // 0 extra small .. 4 extra large
  int batterStatBox = 0;     // 0 none, 1 below scoreboard, 2 top corner, 3 bottom corner
  int pitcherStatBox = 0;
  int lineupBox = 0;         // 0 none, 1 team at bat, 2 both, 3 human-managed teams
  int lineupFontSize = 8;
};

// The arrangement's preferences as the game set-up holds them.
LayoutSettings LayoutSettingsOf(const records::GameSetupRecord& setup);

// What the current park tells the full-screen layout.
struct ParkPlacement {
  double scoreboardLeftPercent = 0;
  double scoreboardTopPercent = 0;
  int playByPlayBoxAdjust = 2;  // 2 no change; each step adds or removes two lines
};
ParkPlacement ParkPlacementOf(const records::ParkRecord& park);

struct LayoutGame {
  bool zoomRunning = false;  // a quick zoom: the layouts do nothing
  bool gameUnderway = false;
  int battingSide = 0;       // 1 or 2; 0 before any game state
  int fieldingSide = 0;
  std::array<league::ManagerKind, kSides> managerKind{league::ManagerKind::Computer, league::ManagerKind::Computer};
  int parkIndex = 1;
  std::array<int, kSides> sideTeamNumber{1, 1};
};

struct ScreenLayout {
  ScreenControls controls;
  LayoutSettings settings;
  LayoutGame game;
  ParkPlacement park;
  double screenHeightRatio = 1;
  double panelScale = 1;
  int playByPlayBoxLineCount = 10;
  // The stat panels' own placement in the full screen, the painter's; none by default.
  std::function<void(ScreenLayout&)> arrangeGamePanels;
};

// The whole pass: the screen-size layout, the panels' contents, the team
// pictures beside the scoreboard, and the screen-size layout again. False
// when a quick zoom runs or an underway window is too low: nothing is laid out.
bool DisplayPlayCallPanel(ScreenLayout& layout);
// The sides a pass gave a game state that had none yet ("Team At Bat" reads
// the visitors at bat) become the game state's. A game once set up always
// has its sides, headless as on the screen, so this writes only before it.
// So do the park and the clubs the pass put in place of none.
void TakeLayoutSides(const LayoutGame& game);

void LayOutThreeQuarterScreen(ScreenLayout& layout);
void ArrangeThreeQuarterPlayCallBox(ScreenLayout& layout, double heightRatio, double boxWidth);
void LayOutFullScreen(ScreenLayout& layout);
void ArrangeFullScreenPlayCallBox(ScreenLayout& layout);

// The full-screen scale quantities, shared by the full-screen layout and its box.
struct FullScreenScale {
  double heightRatio;
  double widthRatio;
  double boxScale;
  double buttonFontSize;
  double baseWidth;
};
FullScreenScale FullScreenScaleOf(const ScreenLayout& layout);

}  // namespace halvar::game
