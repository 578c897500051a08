// The full-screen arrangement and its play-call box.
#include "game/screen_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "engine/core/game_state.h"

namespace halvar::game {
namespace {

// Places worked out from fractional shares are compared within this tolerance. Values the layout
// rounds or assigns whole are compared with EXPECT_EQ.
constexpr double kTol = 1e-6;

// Builds the starting point for the full-screen tests: a game under way, side 1 batting, and sizes
// for the controls whose own width or height the arrangement needs. The play-call settings stay at
// their defaults, which the tests below rely on as tall, medium and on the right. A changed
// default in the settings type would therefore shift expectations here. Sides are numbered from 1
// but the control arrays from 0, so side 1 owns picture1[0] and teamBox[0].
ScreenLayout FullScreen(double width = 14400, double height = 10800) {
  ScreenLayout l;
  l.settings.screenSize = 1;
  l.game.gameUnderway = true;
  l.game.battingSide = 1;
  l.game.fieldingSide = 2;
  ScreenControls& c = l.controls;
  c.window = {0, 0, width, height};
  c.scorePicture.at = {0, 0, 3000, 700};
  c.chanceGrid.at = {0, 0, 1500, 1100};
  c.newsLabel.at = {0, 0, 2000, 300};
  c.tinyBatterImage.at = {0, 0, 0, 600};
  c.pitcherBattingLabel.at = {0, 0, 2500, 250};
  c.noThrowCheck.at = {0, 0, 1000, 300};
  c.extraInfieldLabel.at = {0, 0, 900, 250};
  for (auto& p : c.picture1) p.at = {0, 0, 3000, 1506};
  return l;
}

// Width and font step with the box size around medium: 2750.88 is 0.8 and 4126.32 is 1.2 times
// 3438.6, while the font goes 6, 8, 10. Button height follows the font, at 34 per point in the
// tall box (8 * 34 = 272) and 32 in the wide one (8 * 32 = 256).
TEST(FullScreenPlayCallBox, SizesByBoxSizeAndType) {
  struct Case {
    const char* name;
    int type;
    int size;
    double boxWidth, buttonHeight, buttonWidthShare, font;
  } cases[] = {
      {"tall, medium", 0, 3, 3438.6, 272, 0.42, 8},
      {"wide, medium", 1, 3, 4845.3, 256, 0.1825, 8},
      {"tall, extra small", 0, 1, 2750.88, 6 * 34, 0.42, 6},
      {"tall, extra large", 0, 5, 4126.32, 10 * 34, 0.42, 10},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    ScreenLayout l = FullScreen();
    l.settings.playCallBoxType = k.type;
    l.settings.playCallBoxSize = k.size;
    ArrangeFullScreenPlayCallBox(l);
    const ScreenControls& c = l.controls;
    EXPECT_NEAR(c.playCallPicture.at.width, k.boxWidth, kTol);
    EXPECT_NEAR(c.command2[0].at.height, k.buttonHeight, kTol);
    EXPECT_NEAR(c.command2[0].at.width, k.buttonWidthShare * k.boxWidth, kTol);
    EXPECT_NEAR(c.command2[0].fontSize, k.font, kTol);
    EXPECT_NEAR(c.outfieldLabel.fontSize, k.font, kTol);
    EXPECT_FALSE(c.dateLabel.visible);
    // Both arrangements put the alignment buttons on buttons 7 and 8.
    EXPECT_NEAR(c.infieldLabel.at.left, c.command2[6].at.left, kTol);
    EXPECT_NEAR(c.infieldLabel.at.top, c.command2[6].at.top, kTol);
    EXPECT_NEAR(c.outfieldLabel.at.left, c.command2[7].at.left, kTol);
    EXPECT_NEAR(c.outfieldLabel.at.top, c.command2[7].at.top, kTol);
    // The extra outfield label is not hidden but parked at negative coordinates, which puts it
    // outside a window that starts at 0, 0.
    EXPECT_EQ(c.extraOutfieldLabel.at.left, -999);
    EXPECT_EQ(c.extraOutfieldLabel.at.top, -999);
  }
}

TEST(FullScreenPlayCallBox, TallStacksTheSmallButtonsInOneColumn) {
  ScreenLayout l = FullScreen();
  // The caption is seeded with the short form so that the check below shows the tall arrangement
  // does not put "CPU" back, as the three-quarter one does.
  l.controls.cpuCommand.caption = "C";
  ArrangeFullScreenPlayCallBox(l);
  const ScreenControls& c = l.controls;
  // The array order is the expected order from top to bottom. The loop compares each button with
  // the one before it, so it starts at index 1 and the first button is tied to command2[4]
  // separately.
  const Control* column[] = {&c.boxCommand, &c.replayCommand, &c.videoReplayCommand, &c.quickPitchHitCommand,
                             &c.cpuCommand};
  EXPECT_NEAR(c.boxCommand.at.top, c.command2[4].at.top, kTol);
  for (int i = 1; i < 5; ++i) {
    EXPECT_NEAR(column[i]->at.top, column[i - 1]->at.Bottom() + 20, kTol);
    EXPECT_EQ(column[i]->at.left, c.boxCommand.at.left);
  }
  EXPECT_EQ(c.cpuCommand.caption, "C");
  EXPECT_EQ(c.command2[3].at.left, c.command2[0].at.left);
  // The box gets its height from its contents: the bottom of the fourth play button plus 1.35 *
  // 300 = 405 for what stands below the buttons.
  EXPECT_NEAR(c.playCallPicture.at.height, c.command2[3].at.Bottom() + 1.35 * 300, kTol);
  EXPECT_NEAR(c.pbpPicture.at.width, c.playCallPicture.at.width, kTol);
}

// Four play buttons share a row here, so command2[3] is level with command2[0] and command2[4]
// opens the second row, 0.01 * 4845.3 = 48.453 lower. The small buttons are spaced 20 apart,
// except that the CPU button touches the quick-pitch button with no gap.
TEST(FullScreenPlayCallBox, WideSetsTwoRowsOfSmallButtons) {
  ScreenLayout l = FullScreen();
  l.settings.playCallBoxType = 1;
  l.controls.cpuCommand.caption = "CPU";
  ArrangeFullScreenPlayCallBox(l);
  const ScreenControls& c = l.controls;
  EXPECT_NEAR(c.command2[4].at.top, c.command2[0].at.Bottom() + 0.01 * 4845.3, kTol);
  EXPECT_NEAR(c.command2[3].at.top, c.command2[0].at.top, kTol);
  EXPECT_NEAR(c.replayCommand.at.left, c.boxCommand.at.Right() + 20, kTol);
  EXPECT_NEAR(c.videoReplayCommand.at.left, c.replayCommand.at.Right() + 20, kTol);
  EXPECT_NEAR(c.cpuCommand.at.left, c.quickPitchHitCommand.at.Right(), kTol);
  EXPECT_NEAR(c.quickPitchHitCommand.at.top, c.command2[4].at.top, kTol);
  // Seeded as "CPU", the caption must come out as "C", so the wide arrangement writes it itself.
  // The tool tip carries the full meaning.
  EXPECT_EQ(c.cpuCommand.caption, "C");
  EXPECT_EQ(c.cpuCommand.toolTip, " Computer Play Call ");
  // The play-by-play box is narrower than a wide play-call box, 4845.3 / 1.4 or about 3460.9,
  // whereas under the tall type both have the same width.
  EXPECT_NEAR(c.pbpPicture.at.width, 4845.3 / 1.4, kTol);
}

TEST(FullScreenPlayCallBox, AnUnknownTypeChangesOnlyTheFonts) {
  ScreenLayout l = FullScreen();
  l.settings.playCallBoxType = 2;
  // Four different numbers make any overwritten or swapped field show up. The font of 8 at the end
  // proves that the call still ran and set fonts for the default medium size.
  l.controls.command2[0].at = {5, 6, 7, 8};
  l.controls.pbpPicture.at.width = 1234;
  ArrangeFullScreenPlayCallBox(l);
  EXPECT_EQ(l.controls.command2[0].at.left, 5);
  EXPECT_EQ(l.controls.command2[0].at.width, 7);
  EXPECT_EQ(l.controls.pbpPicture.at.width, 1234);
  EXPECT_EQ(l.controls.command2[0].fontSize, 8);
}

// The line count comes from the preference and the park's adjustment together. Seven lines give
// 1995 and four give 1140, both 285 a line, but fifteen give 4276 and not 4275, so the line height
// must not be rounded to 285 before it is multiplied. The name line keeps its font and height
// whatever the count.
TEST(FullScreen, NameLineAndPlayByPlayLines) {
  struct Case {
    int pbpSize;
    int parkAdjust;
    int lines;
    double height;
  } cases[] = {{2, 2, 7, 1995}, {0, 0, 4, 1140}, {4, 4, 15, 4276}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.lines);
    ScreenLayout l = FullScreen();
    l.settings.playByPlayBoxSize = k.pbpSize;
    l.park.playByPlayBoxAdjust = k.parkAdjust;
    LayOutFullScreen(l);
    EXPECT_EQ(l.playByPlayBoxLineCount, k.lines);
    EXPECT_EQ(l.controls.pbpPicture.at.height, k.height);
    EXPECT_EQ(l.controls.batterLabel2011.fontSize, 9);
    EXPECT_EQ(l.controls.batterLabel2011.at.height, 281);
  }
}

TEST(FullScreen, BoxSideDecidesTheCorner) {
  ScreenLayout left = FullScreen();
  left.settings.playCallBoxSide = 1;
  LayOutFullScreen(left);
  EXPECT_EQ(left.controls.playCallPicture.at.left, 30);
  EXPECT_EQ(left.controls.pbpPicture.at.left, 30);
  EXPECT_EQ(left.controls.chanceGrid.at.Right(), 14400 - 40);

  ScreenLayout right = FullScreen();
  LayOutFullScreen(right);
  const ScreenControls& c = right.controls;
  // The box's left edge is rounded to a whole number while its width is fractional, so the right
  // edge can miss the margin by up to half a unit.
  EXPECT_NEAR(c.playCallPicture.at.Right(), 14400 - 30, 0.5);
  EXPECT_NEAR(c.pbpPicture.at.Right(), c.playCallPicture.at.Right(), kTol);
  EXPECT_EQ(c.pbpPicture.at.Bottom(), c.playCallPicture.at.top - 40);
  EXPECT_EQ(c.playCallPicture.at.top, std::nearbyint(10800 - c.playCallPicture.at.height - 100) + 20);
  EXPECT_EQ(c.chanceGrid.at.left, 10);
  EXPECT_EQ(c.batterLabel2011.at.Bottom(), c.pbpPicture.at.top - 10);
  EXPECT_EQ(c.newsLabel.at.Bottom(), c.batterLabel2011.at.top - 20);

  // Another side value leaves the box, the play-by-play box, the chance grid
  // and the tiny picture; the name and news lines still follow the play-by-play box.
  ScreenLayout other = FullScreen();
  other.settings.playCallBoxSide = 2;
  for (Control* each : {&other.controls.playCallPicture, &other.controls.pbpPicture, &other.controls.chanceGrid,
                        &other.controls.tinyBatterImage}) {
    // Recognisable values that no corner would give, so an untouched control can be told from one
    // that was placed.
    each->at.left = 777;
    each->at.top = 888;
  }
  LayOutFullScreen(other);
  for (const Control* each : {&other.controls.playCallPicture, &other.controls.pbpPicture,
                              &other.controls.chanceGrid, &other.controls.tinyBatterImage}) {
    EXPECT_EQ(each->at.left, 777);
    EXPECT_EQ(each->at.top, 888);
  }
  EXPECT_EQ(other.controls.batterLabel2011.at.Bottom(), 888 - 10);
}

TEST(FullScreen, ScoreboardAtTheParksSpot) {
  // In the first row the left edge starts at 30 percent of 14400, which is 4320. The scoreboard is
  // then centred in a span of 4511 / 12000 * 14400 = 5413.2, adding (5413.2 - 3000) / 2 = 1206.6,
  // and 5526.6 rounds to 5527. Three percent of 10800 would be a top of 324, but the layout moves
  // it to 0.
  struct Case {
    const char* name;
    double leftPercent, topPercent;
    double left, top;
  } cases[] = {
      {"a spot on the picture", 30, 10, 4320 + (4511.0 / 12000 * 14400 - 3000) / 2, 1080},
      {"three per cent from the top snaps to the edge", 30, 3, 4320 + (4511.0 / 12000 * 14400 - 3000) / 2, 0},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    ScreenLayout l = FullScreen();
    l.park.scoreboardLeftPercent = k.leftPercent;
    l.park.scoreboardTopPercent = k.topPercent;
    LayOutFullScreen(l);
    EXPECT_EQ(l.controls.scorePicture.at.left, std::nearbyint(k.left));
    EXPECT_EQ(l.controls.scorePicture.at.top, k.top);
  }
}

TEST(FullScreen, LineupBoxesBySetting) {
  // Setting 1 follows the batting side, setting 2 shows both boxes and setting 3 shows those whose
  // manager letter is 'H'. The kinds are all 'C' in the rows for 1 and 2, so these boxes cannot be
  // shown on account of a human manager.
  struct Case {
    const char* name;
    int setting;
    int battingSide;
    char kind1, kind2;
    bool show1, show2;
  } cases[] = {
      {"none", 0, 1, 'H', 'H', false, false},
      {"team at bat before any game state", 1, 0, 'C', 'C', true, false},
      {"team at bat, home batting", 1, 2, 'C', 'C', false, true},
      {"both", 2, 1, 'C', 'C', true, true},
      {"human-managed teams", 3, 1, 'C', 'H', false, true},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    ScreenLayout l = FullScreen();
    l.settings.lineupBox = k.setting;
    l.game.battingSide = k.battingSide;
    // The sides are 1 and 2, so 3 minus one gives the other. Zero means no side yet and has to
    // stay zero for both.
    l.game.fieldingSide = k.battingSide == 0 ? 0 : 3 - k.battingSide;
    // A single char has no terminating null, so the view is given its length of 1 explicitly.
    const auto kind = [](char letter) { return league::ManagerKindOfLetter(std::string_view(&letter, 1)); };
    l.game.managerKind = {kind(k.kind1), kind(k.kind2)};
    LayOutFullScreen(l);
    EXPECT_EQ(l.controls.teamBox[0].visible, k.show1);
    EXPECT_EQ(l.controls.teamBox[1].visible, k.show2);
    // The layout does not just assume side 1 is batting; it writes both sides into its own game
    // data, from where TakeLayoutSides can pass them on.
    if (k.battingSide == 0) {
      EXPECT_EQ(l.game.battingSide, 1);
      EXPECT_EQ(l.game.fieldingSide, 2);
    }
  }
}

// "Team At Bat" before any game state: the visitors at bat become the game's
// sides too; a game with its sides keeps them.
TEST(FullScreen, TeamAtBatGivesAGameWithoutSidesItsSides) {
  // This must be a reference to the shared game object, because the test checks what
  // TakeLayoutSides writes there. The old sides are kept and put back at the end so that other
  // tests see them unchanged; the EXPECT macros do not leave the function, so a failed check does
  // not skip that.
  auto& g = engine::TheGame();
  const int batting = g.BattingSide, fielding = g.FieldingSide;
  for (const int before : {0, 2}) {
    g.BattingSide = before;
    g.FieldingSide = before == 0 ? 0 : 3 - before;
    ScreenLayout l = FullScreen();
    l.settings.lineupBox = 1;
    l.game.battingSide = g.BattingSide;
    l.game.fieldingSide = g.FieldingSide;
    LayOutFullScreen(l);
    TakeLayoutSides(l.game);
    EXPECT_EQ(g.BattingSide, before == 0 ? 1 : 2) << before;
    EXPECT_EQ(g.FieldingSide, before == 0 ? 2 : 1) << before;
  }
  g.BattingSide = batting;
  g.FieldingSide = fielding;
}

// The lineup font sets the box height, and the width is 1.15 times that: 2886.84 * 1.15 =
// 3319.866. The boxes take the two top corners, 1 in from each side of the window.
TEST(FullScreen, LineupBoxSizeAndCorners) {
  ScreenLayout l = FullScreen();
  l.settings.lineupFontSize = 8;
  LayOutFullScreen(l);
  const ScreenControls& c = l.controls;
  EXPECT_NEAR(c.teamBox[0].at.height, 2886.84, kTol);
  EXPECT_NEAR(c.teamBox[0].at.width, 3319.866, kTol);
  EXPECT_EQ(c.teamBox[1].at.height, c.teamBox[0].at.height);
  EXPECT_EQ(c.teamBox[0].at.left, 1);
  EXPECT_EQ(c.teamBox[0].at.top, 0);
  EXPECT_NEAR(c.teamBox[1].at.Right(), 14400 - 1, kTol);

  // The pitcher's panel in the top corner with side 1 fielding pushes lineup box 1 down.
  ScreenLayout under = FullScreen();
  under.settings.pitcherStatBox = 2;
  under.game.battingSide = 2;
  under.game.fieldingSide = 1;
  // The hook receives the layout being arranged, so it can fix where panel 1 stands. Its bottom at
  // 1506 plus a gap of 20 gives the 1526 below, while box 2 on the other side stays at the top.
  under.arrangeGamePanels = [](ScreenLayout& s) { s.controls.picture1[0].at = {0, 0, 3000, 1506}; };
  LayOutFullScreen(under);
  EXPECT_EQ(under.controls.teamBox[0].at.top, 1526);
  EXPECT_EQ(under.controls.teamBox[1].at.top, 0);
}

// A panel belongs to a side, and whether the batter's or the pitcher's setting governs it depends
// on who is batting. With side 2 at bat, batter setting 0 hides picture1[1], and pitcher setting 1
// shows picture1[0].
TEST(FullScreen, PanelsAndChanceGridByStatBoxSettings) {
  ScreenLayout none = FullScreen();
  none.settings.batterStatBox = 0;
  none.settings.pitcherStatBox = 1;
  none.game.battingSide = 2;
  none.game.fieldingSide = 1;
  LayOutFullScreen(none);
  EXPECT_FALSE(none.controls.picture1[1].visible);
  EXPECT_TRUE(none.controls.picture1[0].visible);

  ScreenLayout both = FullScreen();
  both.settings.batterStatBox = 3;
  both.settings.pitcherStatBox = 3;
  both.controls.picture1[0].at.top = 9000;  // batting side 1
  both.controls.picture1[1].at.top = 8000;  // fielding side 2
  LayOutFullScreen(both);
  // Panel 2 starts higher than panel 1, at 8000 against 9000, so the chance grid has to end 20
  // above panel 2 to clear both.
  EXPECT_EQ(both.controls.chanceGrid.at.Bottom(), 8000 - 20);
}

TEST(FullScreen, BeforeTheGameTheDetailsAreHidden) {
  ScreenLayout l = FullScreen();
  l.game.gameUnderway = false;
  // Both settings ask for a panel, so it is the game not being under way that hides them.
  l.settings.batterStatBox = 1;
  l.settings.pitcherStatBox = 1;
  LayOutFullScreen(l);
  const ScreenControls& c = l.controls;
  for (const Control* each : {&c.batterLabel2011, &c.picture1[0], &c.picture1[1], &c.chanceGrid, &c.teamImage[0],
                              &c.teamImage[1], &c.fatigueLabel, &c.batterLabelShape[1]}) {
    EXPECT_FALSE(each->visible);
  }
}

// At left 13000 a label 2500 wide would end at 15500, beyond the window's 14400. It is shifted
// left until its right edge is at 14360, while the new-pitcher label keeps the name line's 13000.
// Places are worked out even for a label that stays hidden.
TEST(FullScreen, PitcherBattingLabelIsPulledInsideTheWindow) {
  ScreenLayout l = FullScreen();
  l.controls.batterLabel2011.at.left = 13000;
  l.controls.batterLabel2011.at.top = 5000;
  LayOutFullScreen(l);
  EXPECT_EQ(l.controls.pitcherBattingLabel.at.Right(), 14400 - 40);
  EXPECT_FALSE(l.controls.pitcherBattingLabel.visible);
  EXPECT_EQ(l.controls.newPitcherLabel.at.left, 13000);
}

// The side margin grows with the window's width, about 16.7 at 8000 and 50 at 24000, but the
// bottom margin stays 80 at either height. The whole pass runs here, so the later steps must not
// move the box out of its corner either.
TEST(FullScreen, TallAndWideWindowsKeepTheBoxInsideItsCorner) {
  for (const auto& [w, h] : {std::pair{8000.0, 16000.0}, std::pair{24000.0, 9000.0}}) {
    SCOPED_TRACE(w);
    ScreenLayout l = FullScreen(w, h);
    DisplayPlayCallPanel(l);
    const ScreenControls& c = l.controls;
    EXPECT_EQ(c.parkImage.at.width, w);
    EXPECT_EQ(c.parkImage.at.height, h);
    EXPECT_NEAR(c.playCallPicture.at.Right(), w - 30 * w / 14400, 0.5);
    EXPECT_NEAR(c.playCallPicture.at.Bottom(), h - 80, 0.5);
    EXPECT_LE(c.pbpPicture.at.Bottom(), c.playCallPicture.at.top);
  }
}

}  // namespace
}  // namespace halvar::game
