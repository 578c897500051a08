// The mouse-over player card.
#include "game/player_popup.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/state_reset.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "support/fresh_state.h"

namespace halvar::game {
namespace {

namespace pr = records::player;
// Sides, slots, positions and players count from 1 here and are held as int, so this cast lets
// them index the containers without a signed-to-unsigned conversion at each use.
std::size_t Z(int i) { return static_cast<std::size_t>(i); }
engine::GameState& G() { return engine::TheGame(); }

records::PlayerRecord& Player(int side, int player) { return league::TeamLoader().GamePlayers[Z(side)][Z(player)]; }

// Sets only the fields the card tests need. The club number follows the side, 5 for side 1 and
// otherwise 6, and must agree with the SideTeamNumber values in Stage: the "released" case gets no
// card just by changing it.
void Name(int side, int player, const char* first, const char* last, int uniform, const char* throws = "R") {
  auto& p = Player(side, player);
  p.Set(pr::FirstName, first);
  p.Set(pr::LastName, last);
  p.Set(pr::UniformNumber, static_cast<std::uint8_t>(uniform));
  p.Set(pr::Throws, throws);
  p.Set(pr::TeamNumber, static_cast<std::uint8_t>(side == 1 ? 5 : 6));
}

// Club 5 bats (slot 4 up) against club 6; pop-ups on.
void Stage() {
  // The reset has to come first, since everything below writes into the same global state.
  platform::ResetAllState();
  // The index is the position number, so "?" fills the unused place 0. Position 6 gives "SS" and
  // position 1 gives "P", the headings the tests expect.
  league::League().names.PositionNames = {"?", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "PH", "PR"};
  league::League().setup.GameSetup.Set(records::game_setup::MouseOverPlayerDisplay, std::uint8_t{1});
  league::Game().SideTeamNumber[1] = 5;
  league::Game().SideTeamNumber[2] = 6;
  auto& g = G();
  g.BattingSide = 1;
  g.FieldingSide = 2;
  for (int slot = 1; slot <= 9; ++slot) {
    g.BattingOrder[1][Z(slot)] = slot;
    // Batters carry their slot number as player number, while fielders are 11 to 19: the pitcher
    // at position 1 is player 11 and the shortstop at position 6 is player 16.
    g.FieldersByPosition[2][Z(slot)] = 10 + slot;
  }
  g.BattingSlot[1] = 4;
  Name(1, 4, "Lou", "Gehrig", 4);
  Name(1, 5, "Bob", "Meusel", 0);
  Name(1, 1, "Earle", "Combs", 1);
  Name(2, 11, "Lefty", "Grove", 10, "L");
  // 120 still fits the byte the record stores but lies above 99, which is what makes the title
  // leave the number out.
  Name(2, 16, "Joe", "Boley", 120);
  // The strip shows this rating as 3 and the sacrifice rating of 105 as 5, without the hundred.
  // The two differ so that a test can tell which one was picked.
  Player(1, 4).Set(pr::BuntHitRating, std::uint8_t{103});
  Player(1, 4).Set(pr::BuntSacRating, std::uint8_t{105});
  Player(1, 4).Set(pr::HitAndRunRating, std::uint8_t{6});
}

class PlayerPopupTest : public halvar::testing::FreshStateTest {
 protected:
  // GoogleTest builds a new fixture object for each test, so every test body starts from this
  // staging.
  PlayerPopupTest() { Stage(); }
};

TEST_F(PlayerPopupTest, EachTargetNamesItsPlayerAndTag) {
  const struct {
    const char* what;
    HoverTarget target;
    // For a fielder the index is the position number. For a batter it says whose card is wanted: 1
    // is the man at bat, 3 the man on deck.
    int index;
    int side, player, position;
    const char* heading;
  } cases[] = {
      {"the batter picture", HoverTarget::BatterPicture, 1, 1, 4, 0, "At Bat:"},
      {"the on-deck label", HoverTarget::BatterLabel, 3, 1, 5, 0, "On Deck:"},
      {"the shortstop", HoverTarget::FielderLabel, 6, 2, 16, 6, "SS"},
      {"the pitcher's picture", HoverTarget::FielderPicture, 1, 2, 11, 1, "P"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HideMouseOverPopup();
    const PopupRequest r = HoverPopupRequest(c.target, c.index, false);
    ASSERT_TRUE(r.show);
    EXPECT_EQ(r.side, c.side);
    EXPECT_EQ(r.player, c.player);
    EXPECT_EQ(r.position, c.position);
    EXPECT_EQ(r.heading, c.heading);
  }
}

TEST_F(PlayerPopupTest, TheSamePlayerIsDrawnOnceUntilTheCardIsHidden) {
  EXPECT_TRUE(HoverPopupRequest(HoverTarget::BatterPicture, 1, false).show);
  // The picture and the label both lead to player 4, so the second request is refused: the repeat
  // is judged by player, not by control.
  EXPECT_FALSE(HoverPopupRequest(HoverTarget::BatterLabel, 1, false).show);
  HideMouseOverPopup();
  EXPECT_TRUE(HoverPopupRequest(HoverTarget::BatterLabel, 1, false).show);
  // Player 16 differs from the one just shown, so the refusal can come only from the last argument
  // and not from the repeat rule.
  EXPECT_FALSE(HoverPopupRequest(HoverTarget::FielderLabel, 6, true).show);  // a play is being shown
}

TEST_F(PlayerPopupTest, TheOnDeckBatterAfterTheNinthIsTheFirst) {
  // Slot 9 is the last in the order, so the next batter wraps round to slot 1, which holds player
  // 1.
  G().BattingSlot[1] = 9;
  const PopupRequest r = HoverPopupRequest(HoverTarget::BatterLabel, 3, false);
  EXPECT_EQ(r.player, 1);
}

TEST_F(PlayerPopupTest, TheTitleLeadsWithTheTagAtBatAndEndsWithThePositionInTheField) {
  HideMouseOverPopup();
  PopupCard batter = BuildPopupCard(HoverPopupRequest(HoverTarget::BatterPicture, 1, false));
  ASSERT_TRUE(batter.drawn);
  EXPECT_EQ(batter.title, "At Bat: 4 Lou Gehrig");
  EXPECT_EQ(batter.strip.substr(0, 17), "Bunt: 3  H/R: 6  ");
  EXPECT_EQ(batter.realColumn.front(), "       Real");
  EXPECT_EQ(batter.replayColumn.front(), " Replay");
  EXPECT_EQ(batter.stock, StockPicture::BatterRight);

  // No hide is needed between these requests, because each names a different player: 4, then 16,
  // then 11.
  PopupCard fielder = BuildPopupCard(HoverPopupRequest(HoverTarget::FielderLabel, 6, false));
  EXPECT_EQ(fielder.title, "Joe Boley SS");  // no number above 99
  EXPECT_EQ(fielder.stock, StockPicture::FielderRight);

  PopupCard pitcher = BuildPopupCard(HoverPopupRequest(HoverTarget::FielderLabel, 1, false));
  EXPECT_EQ(pitcher.title, "10 Lefty Grove P");
  // Grove is the one player staged as throwing "L", which selects the left-handed picture.
  EXPECT_EQ(pitcher.stock, StockPicture::PitcherLeft);
  EXPECT_EQ(pitcher.realColumn.back(), "Fastball 0");  // no pitch yet: no average
}

TEST_F(PlayerPopupTest, TheBattersStripFollowsTheRunnersAndOuts) {
  auto& g = G();
  // With the bases empty the strip takes the hit rating, 103 shown as 3. A runner on first with
  // one out switches it to the sacrifice rating, 105 shown as 5. With two outs it goes back to 3,
  // with one more space before H/R.
  const struct {
    const char* bases;
    int outs;
    const char* strip;
  } cases[] = {{"", 0, "Bunt: 3  H/R: 6"}, {"1", 1, "Bunt: 5  H/R: 6"}, {"1", 2, "Bunt: 3   H/R: 6"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.strip);
    g.BasesOccupied = c.bases;
    g.Outs = c.outs;
    // Every case asks for the same batter, so without this the second request would be refused as
    // a repeat.
    HideMouseOverPopup();
    const PopupCard card = BuildPopupCard(HoverPopupRequest(HoverTarget::BatterPicture, 1, false));
    // Only the start of the strip is compared, up to the length of the expected text.
    EXPECT_EQ(card.strip.substr(0, std::string(c.strip).size()), c.strip);
  }
}

TEST_F(PlayerPopupTest, NoCardWhenTheOptionIsOffRealStatsAreHiddenOrHeLeftTheClub) {
  const struct {
    const char* what;
    // A plain function pointer takes only lambdas without captures, so each case makes its change
    // through the global state.
    void (*stage)();
  } cases[] = {
      {"the option off", [] { league::League().setup.GameSetup.Set(records::game_setup::MouseOverPlayerDisplay, std::uint8_t{0}); }},
      {"real statistics hidden", [] { league::League().rules.LeagueRules.Set(records::league_rules::HideRealStats, std::uint8_t{1}); }},
      {"released", [] { Player(1, 4).Set(pr::TeamNumber, std::uint8_t{99}); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Staging again turns the option back on, so the first case cannot be the reason the later
    // ones have no card.
    Stage();
    c.stage();
    EXPECT_FALSE(BuildPopupCard(HoverPopupRequest(HoverTarget::BatterPicture, 1, false)).drawn);
  }
}

TEST_F(PlayerPopupTest, AThirdColourThatHoldsNoColourDrawsBlackAndIsPutRightInTheTable) {
  // This must be a reference: building the card writes the corrected colour into the table, and a
  // copy would not show it.
  auto& manager = league::League().teams.ManagerTable[5];
  manager.Set(records::manager::ThirdColor, std::int32_t{30000000});
  const PopupCard card = BuildPopupCard(HoverPopupRequest(HoverTarget::BatterPicture, 1, false));
  EXPECT_EQ(card.borderColour, 0);
  EXPECT_EQ(manager.Get(records::manager::ThirdColor), 0);
  // A colour that is one stays as it is.
  manager.Set(records::manager::ThirdColor, std::int32_t{24000000});
  // Index 2 leads to the same batter as index 1, so the card must be hidden before it can be asked
  // for again.
  HideMouseOverPopup();
  const PopupCard again = BuildPopupCard(HoverPopupRequest(HoverTarget::BatterPicture, 2, false));
  EXPECT_EQ(again.borderColour, 24000000);
  EXPECT_EQ(manager.Get(records::manager::ThirdColor), 24000000);
}

TEST_F(PlayerPopupTest, TheCardStaysOnTheParkPicture) {
  const Rect park{0, 0, 10000, 8000};
  // Anchors are left, top, width and height. The first is centred at 4000 + 500 = 4500, less half
  // of 3210. The second would end at 8145 + 3210 = 11355, past 10000, so it is pulled back to
  // 6690. The third would reach 7300 + 2640 = 9940, past 8000, so it goes up to 4380. The last
  // would start at -1505 and is held at 100.
  const struct {
    const char* what;
    Rect anchor;
    double top;
    double left, placedTop;
  } cases[] = {
      {"centred under its control", {4000, 1000, 1000, 300}, 1300, 4500 - 1605, 1300},
      {"past the right edge", {9500, 1000, 500, 300}, 1300, 10000 - 3210 - 100, 1300},
      {"past the bottom: above the control", {4000, 7000, 1000, 300}, 7300, 4500 - 1605, 7300 - 2640 - 280},
      {"never left of 100", {0, 1000, 200, 300}, 1300, 100, 1300},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const PopupPlace at = PlacePopup(c.anchor, c.top, park, 3210, 2640);
    EXPECT_DOUBLE_EQ(at.left, c.left);
    EXPECT_DOUBLE_EQ(at.top, c.placedTop);
  }
}

// A panel row names its player (the bullpen's and the pitcher's on their
// pitching); an empty row none.
TEST_F(PlayerPopupTest, APanelRowNamesItsPlayer) {
  // Player 11 gets "P" without the pitching flag because Stage has him at position 1. Player 30
  // has no place in the field, so his "P" comes from the flag. Player 0 stands for an empty row.
  const struct {
    const char* what;
    PopupRequest request;
    bool show;
    int side, player, position;
    const char* heading;
  } cases[] = {
      {"a lineup row", PanelRowCard(1, 5, false), true, 1, 5, 0, ""},
      {"the pitcher's lineup row", PanelRowCard(2, 11, false), true, 2, 11, 1, "P"},
      {"a bullpen row", PanelRowCard(2, 30, true), true, 2, 30, 1, "P"},
      {"an empty row", PanelRowCard(1, 0, false), false, 0, 0, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.request.show, c.show);
    if (!c.show) continue;
    EXPECT_EQ(c.request.side, c.side);
    EXPECT_EQ(c.request.player, c.player);
    EXPECT_EQ(c.request.position, c.position);
    EXPECT_EQ(c.request.heading, c.heading);
  }
}

// The card's texts do not wait for the mouse-over option, but real
// statistics hidden still show none; the hover waits for the option.
TEST_F(PlayerPopupTest, TheCardsTextsIgnoreTheHoverOption) {
  league::League().setup.GameSetup.Set(records::game_setup::MouseOverPlayerDisplay, std::uint8_t{0});
  // The request is granted even with the option off. The option is looked at when the hover card
  // is built, so this one request can serve both builders below.
  const PopupRequest batter = HoverPopupRequest(HoverTarget::BatterLabel, 2, false);
  ASSERT_TRUE(batter.show);
  EXPECT_FALSE(BuildPopupCard(batter).drawn);
  const PopupCard card = BuildClickedCard(batter);
  ASSERT_TRUE(card.drawn);
  EXPECT_NE(card.title.find("Gehrig"), std::string::npos);
  league::League().rules.LeagueRules.Set(records::league_rules::HideRealStats, std::uint8_t{1});
  EXPECT_FALSE(BuildClickedCard(batter).drawn);
}

}  // namespace
}  // namespace halvar::game
