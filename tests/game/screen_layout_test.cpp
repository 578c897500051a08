// The game screen's arrangement worked out from window sizes and preferences.
#include "game/screen_layout.h"

#include <gtest/gtest.h>

namespace halvar::game {
namespace {

constexpr double kTol = 1e-6;

// A window with controls of plausible design-time sizes.
ScreenLayout Fixture(double width, double height, int screenSize) {
  ScreenLayout l;
  // 0 selects the three-quarter arrangement and 1 the full-screen one; other values match neither,
  // which one test below uses.
  l.settings.screenSize = screenSize;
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
  c.newPitcherLabel.at = {0, 0, 2000, 250};
  c.dateLabel.at = {0, 0, 2000, 250};
  c.noThrowCheck.at = {0, 0, 1000, 300};
  c.extraInfieldLabel.at = {0, 0, 900, 250};
  c.batterLabel2011.at = {0, 0, 5000, 261};
  for (auto& p : c.picture1) p.at = {0, 0, 3000, 1506};
  for (auto& t : c.teamImage) t.at = {0, 0, 600, 700};
  return l;
}

// Checks the four fields separately, so a failure names the one that is off and the others are
// still reported. The failure points at a line in this helper, which is why callers that loop add
// a SCOPED_TRACE.
void ExpectRect(const Control& control, Rect want) {
  EXPECT_NEAR(control.at.left, want.left, kTol);
  EXPECT_NEAR(control.at.top, want.top, kTol);
  EXPECT_NEAR(control.at.width, want.width, kTol);
  EXPECT_NEAR(control.at.height, want.height, kTol);
}

// --- the whole pass ---------------------------------------------------------

TEST(DisplayPlayCallPanel, DoesNothingWhileAZoomRunsOrAnUnderwayWindowIsTiny) {
  // The height limit counts only for a game under way: 999 stops the pass there but not before the
  // game, and 1000 is the first height accepted. The zoom row has a full-size window, so the zoom
  // alone must stop it.
  struct Case {
    const char* name;
    bool zoom;
    bool underway;
    double height;
    bool laidOut;
  } cases[] = {
      {"quick zoom", true, true, 10800, false},
      {"underway, 999 high", false, true, 999, false},
      {"not yet begun, 999 high", false, false, 999, true},
      {"underway, 1000 high", false, true, 1000, true},
      {"not yet begun, 1000 high", false, false, 1000, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenLayout l = Fixture(14400, c.height, 0);
    l.game.zoomRunning = c.zoom;
    l.game.gameUnderway = c.underway;
    l.game.parkIndex = 0;
    // A ratio of -1 cannot come from a window height, and park 0 is replaced by 1 during a pass.
    // If either is unchanged afterwards, the pass returned before it touched the layout.
    l.screenHeightRatio = -1;
    EXPECT_EQ(DisplayPlayCallPanel(l), c.laidOut);
    EXPECT_EQ(l.controls.parkImage.at.width > 0, c.laidOut);
    EXPECT_EQ(l.game.parkIndex == 1, c.laidOut);
    EXPECT_EQ(l.screenHeightRatio != -1, c.laidOut);
  }
}

// Zero means no park or team chosen. Each side is filled in on its own, so both end up with team
// 1.
TEST(DisplayPlayCallPanel, ReplacesNoParkAndNoTeamsByTheFirst) {
  ScreenLayout l = Fixture(14400, 10800, 0);
  l.game.parkIndex = 0;
  l.game.sideTeamNumber = {0, 0};
  DisplayPlayCallPanel(l);
  EXPECT_EQ(l.game.parkIndex, 1);
  EXPECT_EQ(l.game.sideTeamNumber[0], 1);
  EXPECT_EQ(l.game.sideTeamNumber[1], 1);
}

// Stat box size picks the three fonts, and the window height scales them: 12, 8 and 8 at 10800
// become 6, 4 and 4 at 5400. The play-call box size leaves these fonts alone and sets panelScale
// instead, 0.6, 1.0 and 1.4 for sizes 1, 3 and 5, but only on the full screen; three-quarter stays
// at 1.0 even with size 1.
TEST(DisplayPlayCallPanel, PanelFontsFollowHeightAndSizes) {
  struct Case {
    const char* name;
    int screenSize;
    double height;
    int statBoxSize;
    int playCallBoxSize;
    double title, bottom, grid, panelScale;
  } cases[] = {
      {"full screen, extra small stat boxes", 1, 10800, 0, 3, 8, 5, 6, 1.0},
      {"three-quarter at half height", 0, 5400, 2, 3, 6, 4, 4, 1.0},
      {"three-quarter ignores the play-call box size", 0, 10800, 2, 1, 12, 8, 8, 1.0},
      {"full screen keeps the box size's panel scale", 1, 10800, 2, 5, 12, 8, 8, 1.4},
      {"full screen, extra small box", 1, 10800, 4, 1, 15, 10, 10, 0.6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenLayout l = Fixture(14400, c.height, c.screenSize);
    l.settings.statBoxSize = c.statBoxSize;
    l.settings.playCallBoxSize = c.playCallBoxSize;
    DisplayPlayCallPanel(l);
    for (int i = 0; i < kSides; ++i) {
      EXPECT_EQ(l.controls.playerFrame[i].fontSize, c.title);
      EXPECT_EQ(l.controls.ratingLabel[i].fontSize, c.bottom);
      EXPECT_EQ(l.controls.grid[i].fontSize, c.grid);
    }
    EXPECT_NEAR(l.panelScale, c.panelScale, kTol);
    EXPECT_NEAR(l.screenHeightRatio, c.height / 10800, kTol);
  }
}

TEST(DisplayPlayCallPanel, PanelContentsStackAndBothGridsTakeGridOnesPlace) {
  ScreenLayout l = Fixture(14400, 10800, 1);
  l.controls.picture1[0].at = {0, 0, 3000, 1506};
  DisplayPlayCallPanel(l);
  const ScreenControls& c = l.controls;
  for (int i = 0; i < kSides; ++i) {
    SCOPED_TRACE(i);
    ExpectRect(c.playerFrame[i], {0, 0, 3000, 304});
    ExpectRect(c.grid[i], {30, 304, 2940, 1506 - 304 - 240 - 20});
    ExpectRect(c.ratingLabel[i], {0, 304 + 942, 3000, 240});
    EXPECT_EQ(c.gridColWidth[i], 2940);
  }
}

TEST(DisplayPlayCallPanel, TeamPicturesTouchTheScoreboardFromOutside) {
  ScreenLayout l = Fixture(14400, 10800, 0);
  DisplayPlayCallPanel(l);
  const ScreenControls& c = l.controls;
  EXPECT_EQ(c.teamImage[0].at.Right(), c.scorePicture.at.left);
  EXPECT_EQ(c.teamImage[1].at.left, c.scorePicture.at.Right());
  EXPECT_EQ(c.teamImage[0].at.top, c.scorePicture.at.top);
  // The shape starts at 1, 1 wherever the play-by-play box stands in the window, and takes only
  // its size from that box.
  ExpectRect(c.picture2Shape, {1, 1, c.pbpPicture.at.width, c.pbpPicture.at.height});
}

// Size 2 selects no arrangement, so the park picture keeps width 0, but the panel fonts are set
// after that choice and still come out.
TEST(DisplayPlayCallPanel, AnUnknownScreenSizeSkipsTheLayoutsButSizesThePanels) {
  ScreenLayout l = Fixture(14400, 10800, 2);
  DisplayPlayCallPanel(l);
  EXPECT_EQ(l.controls.parkImage.at.width, 0);
  EXPECT_EQ(l.controls.playerFrame[0].fontSize, 12);
}

TEST(DisplayPlayCallPanel, ASizeThatCannotBeAppliedClampsAtZeroAndTheRestIsDone) {
  // A window narrower than the play-call box's margins and lower than the panel's lines.
  ScreenLayout l = Fixture(50, 1000, 0);
  l.controls.picture1[0].at = {0, 0, 3000, 20};
  DisplayPlayCallPanel(l);
  const ScreenControls& c = l.controls;
  EXPECT_EQ(c.playCallPicture.at.width, 0);
  EXPECT_EQ(c.teamBox[0].at.width, 0);
  EXPECT_EQ(c.grid[0].at.height, 0);
  // Later steps still ran: the lineup boxes are shown and the rating line sits under the grid.
  EXPECT_TRUE(c.teamBox[1].visible);
  EXPECT_EQ(c.ratingLabel[0].at.top, c.grid[0].at.Bottom());
}

// --- three-quarter screen ---------------------------------------------------

TEST(ThreeQuarterScreen, ReferenceWindowRightSide) {
  ScreenLayout l = Fixture(14400, 10800, 0);
  DisplayPlayCallPanel(l);
  const ScreenControls& c = l.controls;
  // The park picture takes 0.71 of the window each way: 10224 by 7668. The play-call box gets the
  // rest less 100, 14400 - 10224 - 100 = 4076, and the band below starts 40 under the picture, at
  // 7708.
  ExpectRect(c.parkImage, {0, 0, 10224, 7668});
  EXPECT_NEAR(c.playCallPicture.at.width, 4076, kTol);
  EXPECT_NEAR(c.pbpPicture.at.width, 5210, kTol);
  EXPECT_NEAR(c.pbpPicture.at.height, 2800, kTol);
  EXPECT_EQ(c.batterLabel2011.at.top, 7708);
  EXPECT_EQ(c.playCallPicture.at.top, 7708);
  EXPECT_EQ(c.scorePicture.at.left + c.scorePicture.at.width / 2, 5112);
  // The band ends at the park picture's right edge; the box at the window's right.
  EXPECT_EQ(c.pbpPicture.at.Right(), 10224);
  EXPECT_EQ(c.batterLabel2011.at.Right(), 10224);
  EXPECT_EQ(c.playCallPicture.at.Right(), 14400 - 40);
  EXPECT_EQ(c.batterLabel2011.fontSize, 9);
  EXPECT_EQ(c.batterLabel2011.at.height, 261);
  EXPECT_EQ(c.teamBox[0].at.Right(), 14400 - 50);
  EXPECT_EQ(c.teamBox[1].at.Bottom(), 7668);
  EXPECT_NEAR(c.teamBox[0].at.height, 0.49 * 7668, kTol);
  EXPECT_EQ(c.chanceGrid.at.left, 40);
  EXPECT_FALSE(c.picture1[0].visible);
  EXPECT_FALSE(c.picture1[1].visible);
  // After the second pass the pitcher notes sit on the batter line's final place.
  EXPECT_EQ(c.pitcherBattingLabel.at.left, c.batterLabel2011.at.left);
  EXPECT_EQ(c.pitcherBattingLabel.at.Bottom(), c.batterLabel2011.at.top - 20);
  EXPECT_EQ(c.newPitcherLabel.at.left, c.pitcherBattingLabel.at.Right() + 100);
  // Measured against the box's height and not its bottom edge, because the date label's top counts
  // from the top of the play-call box.
  EXPECT_EQ(c.dateLabel.at.Bottom(), c.playCallPicture.at.height - 20);
}

// With the box on the left, the park picture moves right by 14400 - 10224 = 4176 and the name line
// and play-by-play box start at that same edge. The chance grid changes to the opposite side of
// the window.
TEST(ThreeQuarterScreen, LeftSideMirrors) {
  ScreenLayout l = Fixture(14400, 10800, 0);
  l.settings.playCallBoxSide = 1;
  DisplayPlayCallPanel(l);
  const ScreenControls& c = l.controls;
  EXPECT_EQ(c.parkImage.at.left, 4176);
  EXPECT_EQ(c.playCallPicture.at.left, 10);
  EXPECT_EQ(c.teamBox[0].at.left, 50);
  EXPECT_EQ(c.teamBox[1].at.left, 50);
  EXPECT_EQ(c.batterLabel2011.at.left, 4176);
  EXPECT_EQ(c.pbpPicture.at.left, 4176);
  EXPECT_EQ(c.chanceGrid.at.Right(), 14400 - 40);
  EXPECT_EQ(c.tinyBatterImage.at.left, c.batterLabel2011.at.left + 60);
}

// The order of steps shows in the numbers. The scoreboard is centred on the full 14200, at 7100,
// and then the picture shrinks to 0.99 of its size; centring after the shrink would give 7029. The
// layout function is called directly so that one pass is measured.
TEST(ThreeQuarterScreen, AWideWindowShrinksAfterTheScoreboardIsCentred) {
  ScreenLayout l = Fixture(20000, 10000, 0);
  LayOutThreeQuarterScreen(l);
  const ScreenControls& c = l.controls;
  EXPECT_NEAR(c.parkImage.at.height, 0.99 * 7100, kTol);
  EXPECT_NEAR(c.parkImage.at.width, 0.99 * 14200, kTol);
  EXPECT_EQ(c.scorePicture.at.left + c.scorePicture.at.width / 2, 7100);
  // A window a third wider than high does not shrink.
  ScreenLayout ref = Fixture(14400, 10800, 0);
  LayOutThreeQuarterScreen(ref);
  EXPECT_NEAR(ref.controls.parkImage.at.width, 10224, kTol);
}

TEST(ThreeQuarterScreen, TallWindow) {
  ScreenLayout l = Fixture(8000, 16000, 0);
  DisplayPlayCallPanel(l);
  const ScreenControls& c = l.controls;
  EXPECT_NEAR(c.parkImage.at.width, 5680, kTol);
  EXPECT_NEAR(c.parkImage.at.height, 11360, kTol);
  EXPECT_NEAR(c.playCallPicture.at.width, 8000 - 5680 - 100, kTol);
  EXPECT_EQ(c.batterLabel2011.fontSize, 13);
  EXPECT_EQ(c.batterLabel2011.at.top, 11419);
}

TEST(ThreeQuarterPlayCallBox, ButtonsAtTheReferenceAndHalfHeights) {
  struct Case {
    const char* name;
    double height;
    double buttonHeight, rowStep, playFont, alignFont;
  } cases[] = {
      {"reference window", 10800, 440, 480, 8.25, 8},
      {"half height", 5400, 220, 240, 4.125, 4},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    ScreenLayout l = Fixture(14400, k.height, 0);
    // Both cases pass the same box width of 4076, so halving the height changes heights, row steps
    // and fonts but no horizontal place.
    ArrangeThreeQuarterPlayCallBox(l, k.height / 10800, 4076);
    const ScreenControls& c = l.controls;
    // The margin is 0.03 of the box width. Four margins, two button columns of 0.385 and the small
    // column of 0.11 add up to the whole width, so changing one share means adjusting another.
    const double m = 122.28;
    // Buttons 0 to 3 run down the left column and 4 to 7 down the right. The right column starts
    // at two margins plus one button, 244.56 + 1569.26 = 1813.82. The gap between rows shrinks
    // with the height, from 40 to 20.
    for (int i = 0; i < 4; ++i) {
      ExpectRect(c.command2[i], {m, m + i * k.rowStep, 1569.26, k.buttonHeight});
      ExpectRect(c.command2[i + 4], {1813.82, m + i * k.rowStep, 1569.26, k.buttonHeight});
    }
    EXPECT_NEAR(c.command2[0].fontSize, k.playFont, kTol);
    EXPECT_NEAR(c.boxCommand.fontSize, k.playFont + 1, kTol);
    // Alignment fonts are whole numbers, 8 where the play buttons have 8.25, so they are compared
    // exactly.
    EXPECT_EQ(c.infieldLabel.fontSize, k.alignFont);
    EXPECT_EQ(c.noThrowCheck.fontSize, k.alignFont);
    // The small column: 0.11 b wide at 3m + 0.77 b, stacked 20 apart, Quick shorter.
    EXPECT_NEAR(c.boxCommand.at.left, 3505.36, kTol);
    EXPECT_NEAR(c.cpuCommand.at.width, 448.36, kTol);
    EXPECT_NEAR(c.quickPitchHitCommand.at.height, 0.85 * k.buttonHeight, kTol);
    // Four full buttons and one of 0.85 make 4.85 heights, and four gaps of 20 make 80: 4.85 * 440
    // + 80 = 2214. Unlike the row gap, these gaps do not shrink with the window.
    EXPECT_NEAR(c.cpuCommand.at.Bottom() - c.boxCommand.at.top, 4.85 * k.buttonHeight + 80, kTol);
    // The alignment buttons cover play buttons 7 and 8.
    ExpectRect(c.infieldLabel, c.command2[6].at);
    ExpectRect(c.outfieldLabel, c.command2[7].at);
    EXPECT_EQ(c.cpuCommand.caption, "CPU");
    EXPECT_EQ(c.cpuCommand.toolTip, " Computer Play Call ");
    // The distances of 100 here and 40 between the extra labels are also the same at both heights.
    EXPECT_NEAR(c.noThrowCheck.at.top, c.command2[3].at.Bottom() + 100, kTol);
    EXPECT_NEAR(c.extraOutfieldLabel.at.top, c.extraInfieldLabel.at.Bottom() + 40, kTol);
  }
}

}  // namespace
}  // namespace halvar::game
