/*
 * Places and sizes the game screen's controls from the window's height and the stored display
 * settings. One pass runs the layout for the chosen screen size, sizes the stat panels from what
 * it left, then runs that layout again. Its steps share one `ScreenLayout`, each reading what
 * earlier ones wrote, so their order matters. A pass fills in a missing park or club in the
 * layout's own copy of the game; `TakeLayoutSides` then carries those choices to the engine and
 * the league globals.
 */
#include "game/screen_layout.h"

#include "engine/core/game_state.h"
#include "league/files/game_globals.h"
#include "platform/basic.h"

namespace halvar::game {
namespace {

using platform::Int;
using platform::RoundHalfEven;

// Below this height a game under way is not laid out: the window is minimised.
constexpr double kSmallestUnderwayHeight = 1000;
// The stat panel's title and bottom lines, as shares of the panel's height.
constexpr double kPanelTitleShare = 304.0 / 1506.0;
constexpr double kPanelBottomShare = 240.0 / 1506.0;

// Small windows can drive a computed size below zero: a height ratio of 0.1 with `statBoxSize` 0
// gives the grid 0 + 0 - 2 = -2, held here at 0.
double Font(double points) { return points < 0 ? 0 : points; }

// A `screenSize` other than 0 or 1 moves nothing.
void RunScreenSizeLayout(ScreenLayout& layout) {
  if (layout.settings.screenSize == 0) {
    LayOutThreeQuarterScreen(layout);
  } else if (layout.settings.screenSize == 1) {
    LayOutFullScreen(layout);
  }
}

// The geometry of showing a team picture: the panels get one size and the
// font scale, the line score goes to the scoreboard's corner.
void SizeGamePanels(ScreenLayout& layout) {
  ScreenControls& c = layout.controls;
  c.scoreGrid.MoveTo(0, 0);
  c.picture1[1].SetWidth(c.picture1[0].at.width);
  c.picture1[1].SetHeight(c.picture1[0].at.height);
  layout.screenHeightRatio = c.window.height / kReferenceHeight;
  if (layout.settings.screenSize == 0) {
    layout.panelScale = 1;
  } else if (layout.settings.screenSize == 1 && layout.arrangeGamePanels) {
    layout.arrangeGamePanels(layout);
  }
}

// Needs the first panel's final size, since the title, bottom line and grid width of both panels
// derive from it. A panel 1506 high gets a title of 304, a bottom line of 240 and a grid of 1506 -
// 304 - 240 - 20 = 942.
void SizePanelContents(ScreenLayout& layout, double fontFactor) {
  ScreenControls& c = layout.controls;
  const double H = c.window.height;
  const double panel1Height = c.picture1[0].at.height;
  for (int i = 0; i < kSides; ++i) {
    Control& shape = c.playerFrameShape[i];
    shape.SetWidth(c.picture1[i].at.width);
    shape.SetHeight(c.picture1[i].at.height);
    shape.MoveTo(0, 0);
    layout.screenHeightRatio = H / kReferenceHeight;
    const double r = layout.screenHeightRatio;
    Control& title = c.playerFrame[i];
    title.SetHeight(kPanelTitleShare * panel1Height);
    title.SetWidth(shape.at.width);
    title.fontSize = Font(Int(r * 12 * fontFactor));
    title.MoveTo(0, 0);
    Control& bottom = c.ratingLabel[i];
    bottom.SetHeight(kPanelBottomShare * panel1Height);
    bottom.SetWidth(shape.at.width);
    bottom.fontSize = Font(Int(r * 8 * fontFactor));
    bottom.at.left = 0;
    Control& grid = c.grid[i];
    grid.fontSize = Font(Int(r * 8) + layout.settings.statBoxSize - 2);
    grid.SetHeight(c.picture1[i].at.height - title.at.height - bottom.at.height - 20);
    grid.at.top = title.at.top + title.at.height;
  }
  c.grid[0].SetWidth(0.98 * c.picture1[0].at.width);
  // Centres the grid, leaving 1% of the panel's width free on either side.
  c.grid[0].at.left = c.picture1[0].at.width / 2 - c.grid[0].at.width / 2;
  c.grid[1].SetWidth(c.grid[0].at.width);
  c.grid[1].at.left = c.grid[0].at.left;
  for (int i = 0; i < kSides; ++i) {
    c.gridColWidth[i] = RoundHalfEven(c.grid[i].at.width);
    c.grid[i].at.top = c.playerFrame[i].at.top + c.playerFrame[i].at.height;
    // The bottom line hangs from the grid's end, so it can be placed only once the grid's top and
    // height are set.
    c.ratingLabel[i].at.top = c.grid[i].at.top + c.grid[i].at.height;
  }
}

}  // namespace

LayoutSettings LayoutSettingsOf(const records::GameSetupRecord& setup) {
  namespace gs = records::game_setup;
  LayoutSettings s;
  s.screenSize = setup.Get(gs::DiamondDisplay);
  s.playCallBoxSide = setup.Get(gs::FieldOrientation);
  s.playCallBoxType = setup.Get(gs::PlayCallBoxType);
  s.playCallBoxSize = setup.Get(gs::PlayCallBoxSize);
  s.playByPlayBoxSize = setup.Get(gs::FullScreenPlayByPlaySize);
  s.statBoxSize = setup.Get(gs::StatBoxSize);
  s.batterStatBox = setup.Get(gs::BatterStatisticsDisplay);
  s.pitcherStatBox = setup.Get(gs::PitcherStatisticsDisplay);
  s.lineupBox = setup.Get(gs::FullScreenLineupDisplay);
  s.lineupFontSize = setup.Get(gs::LineupFontSize);
  return s;
}

ParkPlacement ParkPlacementOf(const records::ParkRecord& park) {
  namespace pk = records::park;
  return {static_cast<double>(park.Get(pk::ScoreboardX)), static_cast<double>(park.Get(pk::ScoreboardY)),
          park.Get(pk::PlayByPlayBoxSize)};
}

// Returns false, with nothing changed, while a zoom runs or when a game under way has too low a
// window; before a game, any height is laid out.
bool DisplayPlayCallPanel(ScreenLayout& layout) {
  ScreenControls& c = layout.controls;
  LayoutGame& g = layout.game;
  if (g.zoomRunning) return false;
  if (g.gameUnderway && c.window.height < kSmallestUnderwayHeight) return false;
  if (g.parkIndex == 0) g.parkIndex = 1;
  for (int& team : g.sideTeamNumber) {
    if (team == 0) team = 1;
  }

  RunScreenSizeLayout(layout);

  // Size 3 gives full scale and each step below takes off a fifth, so size 1 gives 0.6. On screen
  // size 0 `SizeGamePanels` puts the scale back to 1.
  layout.panelScale = 1 - (3 - layout.settings.playCallBoxSize) * 0.2;
  for (int side = 1; side <= kSides; ++side) SizeGamePanels(layout);

  c.picture2Shape.MoveTo(1, 1);
  c.picture2Shape.SetWidth(c.pbpPicture.at.width);
  c.picture2Shape.SetHeight(c.pbpPicture.at.height);
  c.picture2Shape.visible = true;

  // The team pictures touch the scoreboard's edges from outside.
  const Rect score = c.scorePicture.at;
  // The first picture's own width is subtracted so that its right edge meets the scoreboard: an
  // edge at 500 and a width of 120 put it at 380.
  c.teamImage[0].MoveTo(Int(score.left - c.teamImage[0].at.width), Int(score.top));
  c.teamImage[1].MoveTo(Int(score.left + score.width), Int(score.top));

  // On the full screen the fonts follow the stat box size instead: 2 leaves them as they are, 4
  // makes them 1.3 times as large.
  const double fontFactor =
      layout.settings.screenSize == 1 ? (layout.settings.statBoxSize - 2) * 0.15 + 1 : layout.panelScale;
  SizePanelContents(layout, fontFactor);

  // Again, so that what is placed beside another control sits beside its final place.
  RunScreenSizeLayout(layout);
  return true;
}

// Fills only what is still zero, so a park, club or batting side already set in the game is kept.
void TakeLayoutSides(const LayoutGame& game) {
  engine::GameState& g = engine::TheGame();
  // The park and the clubs a pass put in place of none are the game's too.
  auto& globals = league::Game();
  if (globals.ParkIndex == 0) globals.ParkIndex = game.parkIndex;
  for (int side = 1; side <= kSides; ++side)
    if (globals.SideTeamNumber[static_cast<std::size_t>(side)] == 0)
      globals.SideTeamNumber[static_cast<std::size_t>(side)] = game.sideTeamNumber[static_cast<std::size_t>(side - 1)];
  // The two sides are written as a pair, and only when the game has no batting side and the layout
  // has one.
  if (g.BattingSide != 0 || game.battingSide == 0) return;
  g.BattingSide = game.battingSide;
  g.FieldingSide = game.fieldingSide;
}

}  // namespace halvar::game
