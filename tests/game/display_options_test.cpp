// The display settings' menus and clicks.
#include "game/display_options.h"

#include <gtest/gtest.h>

#include <string>

#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "records/park_record.h"
#include "platform/state_reset.h"
#include "records/game_setup_record.h"
#include "support/fresh_state.h"

namespace halvar::game {
namespace {

namespace gs = records::game_setup;
// Clicks display menu items by number and checks two results: the effect the click returns, and
// the league's shared setup record, which this reference reaches and the menus' check marks
// follow. A typical test presets a field, clicks, then reads the field or asks for the menu
// afresh. Item numbers count from 1, while the returned lists are indexed from 0.
records::GameSetupRecord& SetupRecord() { return league::League().setup.GameSetup; }

class DisplayOptionsTest : public halvar::testing::FreshStateTest {
 protected:
  // One shape and one label are on before each test, so a single further label reaches the limit
  // of two.
  DisplayOptionsTest() {
    SetupRecord().Set(gs::ChalkboardCircle, std::uint8_t{1});
    SetupRecord().Set(gs::ChalkboardIconRating, std::uint8_t{1});
  }
};

TEST_F(DisplayOptionsTest, EachMiscItemTogglesItsOwnSetting) {
  const auto items = DisplayMenuItems(DisplayMenu::Misc);
  ASSERT_EQ(items.size(), 14u);
  EXPECT_EQ(items[9].caption, "Mouse-Over Player Pop-Ups");
  // Items 1 to 13 are toggles and item 14 opens more options, so the loop stops before it. The
  // menu is fetched again around each click because the list above keeps its old check marks.
  for (int index = 1; index <= 13; ++index) {
    SCOPED_TRACE(index);
    const bool before = DisplayMenuItems(DisplayMenu::Misc)[static_cast<std::size_t>(index - 1)].checked;
    EXPECT_EQ(ClickDisplayItem(DisplayMenu::Misc, index).effect, DisplayEffect::Changed);
    EXPECT_NE(DisplayMenuItems(DisplayMenu::Misc)[static_cast<std::size_t>(index - 1)].checked, before);
  }
  EXPECT_EQ(SetupRecord().Get(gs::MouseOverPlayerDisplay), 1);
  EXPECT_EQ(ClickDisplayItem(DisplayMenu::Misc, 14).effect, DisplayEffect::MoreOptions);
  EXPECT_EQ(ClickDisplayItem(DisplayMenu::Misc, 1, {.turnLightRed = true}).effect, DisplayEffect::Beep);
}

TEST_F(DisplayOptionsTest, TheScoreboardSizeIsOneOfThree) {
  // Sizes are stored from 0, so item 2 stores 1 and is then the one item checked.
  ClickDisplayItem(DisplayMenu::Scoreboard, 2);
  const auto items = DisplayMenuItems(DisplayMenu::Scoreboard);
  EXPECT_FALSE(items[0].checked);
  EXPECT_TRUE(items[1].checked);
  EXPECT_FALSE(items[2].checked);
  EXPECT_EQ(SetupRecord().Get(gs::ScoreboardType), 1);
}

TEST_F(DisplayOptionsTest, LargeIconsStepDownFromPhotoAndName) {
  SetupRecord().Set(gs::ChalkboardSize, std::uint8_t{3});
  // Three clicks step 3 down to 0; the fourth goes from 0 to 1, not round to 3 again.
  for (int expected : {2, 1, 0, 1}) {
    ClickDisplayItem(DisplayMenu::ChalkboardLabels, 1);
    EXPECT_EQ(SetupRecord().Get(gs::ChalkboardSize), expected);
  }
  // With large icons the label items hide; the icon submenu checks its size.
  EXPECT_FALSE(DisplayMenuItems(DisplayMenu::ChalkboardLabels)[1].visible);
  EXPECT_TRUE(DisplayMenuItems(DisplayMenu::ChalkboardIcon)[1].checked);
  ClickDisplayItem(DisplayMenu::ChalkboardIcon, 3, {.turnLightRed = true});
  EXPECT_EQ(SetupRecord().Get(gs::ChalkboardSize), 3);
}

TEST_F(DisplayOptionsTest, AtMostTwoChalkboardLabelsAndExactlyOneShape) {
  EXPECT_EQ(ClickDisplayItem(DisplayMenu::ChalkboardLabels, 2).effect, DisplayEffect::Changed);  // position
  // The fixture turned the rating on and the click above the position, so initials would be a
  // third label and its setting stays 0.
  const DisplayClick third = ClickDisplayItem(DisplayMenu::ChalkboardLabels, 3);                  // initials
  EXPECT_EQ(third.effect, DisplayEffect::Message);
  EXPECT_EQ(third.message, "A maximum of two chalkboard items may be selected!");
  EXPECT_EQ(SetupRecord().Get(gs::ChalkboardIconInitials), 0);

  ClickDisplayItem(DisplayMenu::ChalkboardLabels, 7);  // the square on: the circle goes
  EXPECT_EQ(SetupRecord().Get(gs::ChalkboardSquare), 1);
  EXPECT_EQ(SetupRecord().Get(gs::ChalkboardCircle), 0);
  ClickDisplayItem(DisplayMenu::ChalkboardLabels, 7);  // and off: the circle comes back
  EXPECT_EQ(SetupRecord().Get(gs::ChalkboardSquare), 0);
  EXPECT_EQ(SetupRecord().Get(gs::ChalkboardCircle), 1);

  // The clicks above left the square off, so clearing the circle leaves no shape until the repair
  // picks the circle.
  SetupRecord().Set(gs::ChalkboardCircle, std::uint8_t{0});  // an old setup with neither
  KeepOneChalkboardShape();
  EXPECT_EQ(SetupRecord().Get(gs::ChalkboardCircle), 1);
}

TEST_F(DisplayOptionsTest, TheScreenSizeSwapsAndItsCaptionFollows) {
  SetupRecord().Set(gs::DiamondDisplay, std::uint8_t{1});
  EXPECT_EQ(ScreenSizeCaption(), "Switch to 3/4 Screen");
  ToggleScreenSize();
  EXPECT_EQ(ScreenSizeCaption(), "Switch to Full Screen");
  // 7 is neither screen size, and the toggle leaves such a value as it stands.
  SetupRecord().Set(gs::DiamondDisplay, std::uint8_t{7});
  ToggleScreenSize();
  EXPECT_EQ(SetupRecord().Get(gs::DiamondDisplay), 7);
  EXPECT_EQ(ToggleScreenSize({.turnLightRed = true}).effect, DisplayEffect::Beep);
}

// The other size lays out the game park's markers afresh (here, with no
// layout file, the default spots).
TEST_F(DisplayOptionsTest, TheScreenSizeLaysOutTheParksMarkersAgain) {
  league::Game().ParkIndex = 0;
  auto& park = league::League().parks.ParkTable[1];
  // The default spot is 30, so a planted 77 shows whether the toggle wrote the marker again. The
  // toggle also moves the park index from 0 to 1, the slot checked here.
  park.Set(records::park::FielderX, 3, std::uint8_t{77});
  EXPECT_EQ(ToggleScreenSize().effect, DisplayEffect::Changed);
  EXPECT_EQ(league::Game().ParkIndex, 1);
  EXPECT_EQ(park.Get(records::park::FielderX, 3), 30);
}

// The park image answers the right button but not button 1, so the menu depends on both part and
// button.
TEST_F(DisplayOptionsTest, OnlyTheRightButtonOpensAMenu) {
  EXPECT_EQ(PopUpMenuFor(ScreenPart::ParkImage, kRightButton), PopUpMenu::Quick);
  EXPECT_EQ(PopUpMenuFor(ScreenPart::ParkImage, 1), PopUpMenu::None);
  EXPECT_EQ(PopUpMenuFor(ScreenPart::ScoreGrid, kRightButton), PopUpMenu::Scoreboard);
  EXPECT_EQ(PopUpMenuFor(ScreenPart::PlayLine, kRightButton), PopUpMenu::Options);
  EXPECT_EQ(PopUpMenuFor(ScreenPart::RunnerPicture, kRightButton), PopUpMenu::PlayerPhotos);
}

}  // namespace
}  // namespace halvar::game
