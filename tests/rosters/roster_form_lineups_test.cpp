// Saved lineups in the players' records, the card saved into one, and the
// next lineups written to the manager file at once.
#include "rosters/roster_form_lineups.h"

#include <gtest/gtest.h>

#include "engine/core/game_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "rosters/lineup_peer.h"
#include "rosters/roster_form_state.h"
#include "support/fixture_league.h"

namespace halvar::rosters {
namespace {

namespace player = records::player;
namespace mr = records::manager;
using testing::FixtureLeague;

// Drives the saved-lineup functions on a small fixture league and reads the results back from the
// players' records, the card in the game state and the manager file. Each test starts with club 1
// loaded in slot 1, no game in progress and saved lineup 7 in view. A saved lineup has no record
// of its own: each player carries his slot and position in it, with 0 for neither. The game state
// is global, so a test that changes its flags sets them back.
class SavedLineupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    league_.Write();
    ASSERT_TRUE(league_.Load(1, 1));
    league::Game().SideTeamNumber[1] = 1;
    league::Game().GameInProgress = false;
    RosterForm().ViewedSavedLineup = 7;
  }
  static int SlotOf(int p) { return FixtureLeague::Loaded(p).Get(player::SavedLineupOrder, 7); }
  static int PositionOf(int p) { return FixtureLeague::Loaded(p).Get(player::SavedLineupPosition, 7); }
  FixtureLeague league_;
};

// Place 3 plays position 2 + 3 % 8 = 5 and gets it without being asked. Putting place 4 in the
// same slot must clear both of the first man's values, or two players would claim slot 2.
TEST_F(SavedLineupTest, APickedPlayerTakesTheSlotAtHisMostPlayedPosition) {
  RosterForm().HighlightedPlayer = 3;
  PutPickedInSavedLineup({1, 1}, 2);
  EXPECT_EQ(SlotOf(3), 2);
  EXPECT_EQ(PositionOf(3), 2 + 3 % 8) << "the fixture's batters play one position each";
  RosterForm().HighlightedPlayer = 4;
  PutPickedInSavedLineup({1, 1}, 2);
  EXPECT_EQ(SlotOf(4), 2);
  EXPECT_EQ(SlotOf(3), 0) << "the slot's holder loses it";
  EXPECT_EQ(PositionOf(3), 0);
}

TEST_F(SavedLineupTest, AnOutOfPositionChoiceIsAskedAndTheDHNeverIs) {
  RosterForm().HighlightedPlayer = 3;
  PutPickedInSavedLineup({1, 1}, 1);
  league_.dialogs.useDefault = false;
  league_.dialogs.answer = false;
  EXPECT_FALSE(SetSavedLineupPosition({1, 1}, 1, 6));
  EXPECT_EQ(league_.dialogs.questions.back(), "Play Pellow out of position?");
  // The dialog still answers No here, so success with position 10 shows that no question stood in
  // the way.
  EXPECT_TRUE(SetSavedLineupPosition({1, 1}, 1, 10));
  EXPECT_EQ(PositionOf(3), 10);
  // Slot 0 means that no slot is highlighted.
  EXPECT_FALSE(SetSavedLineupPosition({1, 1}, 0, 4));
  EXPECT_TRUE(league_.dialogs.Mentions("Highlight a lineup slot and then a position!"));
}

TEST_F(SavedLineupTest, SavingTheCardLeavesABattingPitcherOut) {
  engine::GameState& g = engine::TheGame();
  // Emptying the card first leaves two filled slots, which is what brings up the question about an
  // incomplete lineup.
  for (int k = 1; k <= 9; ++k) g.BattingOrder[1][std::size_t(k)] = 0;
  g.BattingOrder[1][1] = 3;
  g.SlotPositions[1][1] = 8;
  g.BattingOrder[1][9] = 1;
  g.SlotPositions[1][9] = 1;
  EXPECT_TRUE(SaveCardAsLineup({1, 1}, 7));
  EXPECT_TRUE(league_.dialogs.questions.back() == "This lineup is not complete. Save anyway?");
  EXPECT_EQ(SlotOf(3), 1);
  EXPECT_EQ(PositionOf(3), 8);
  EXPECT_EQ(SlotOf(1), 0) << "the pitcher batting for himself";
}

TEST_F(SavedLineupTest, TheNextLineupIsWrittenToTheManagerFileAtOnce) {
  ASSERT_TRUE(ChooseNextLineup({1, 1}, false, 3));
  ASSERT_TRUE(ChooseNextLineup({1, 1}, true, 2));
  ASSERT_TRUE(SetRotateNextLineup({1, 1}, true));
  const auto stored = FixtureLeague::ReadRecord<records::ManagerRecord>(mr::kFileName, mr::ManagerRecordNumber(1));
  // Lineups 1 to 5 are against left-handers and 6 to 10 against right-handers, so the third
  // against right is stored as 5 + 3 = 8 and the second against left as 2.
  EXPECT_EQ(stored.Get(mr::NextLineupVsRight), 8);
  EXPECT_EQ(stored.Get(mr::NextLineupVsLeft), 2);
  EXPECT_EQ(stored.Get(mr::RotateNextLineup), 1);
  EXPECT_FALSE(ChooseNextLineup({1, 1}, true, 6)) << "five a hand";
}

TEST_F(SavedLineupTest, ClearingTheCardSendsItHeadToHeadAndKeepsOffTheOtherSide) {
  struct CountingPeer : LineupPeer {
    int sent = 0;
    void SendLineup() override { ++sent; }
  } peer;
  // The binding lasts to the end of the test and is declared after the peer, so it is undone
  // before the peer is destroyed.
  const platform::ScopedBinding<LineupPeer> bound(LineupPeerBinding(), peer);
  engine::GameState& g = engine::TheGame();
  league::Game().GameInProgress = true;
  g.GameUnderway = false;
  g.BattingOrder[1][1] = 3;
  g.LocalSide = 2;
  EXPECT_FALSE(ClearLineupCard({1, 1})) << "the other computer's side";
  EXPECT_EQ(g.BattingOrder[1][1], 3);
  g.LocalSide = 1;
  EXPECT_TRUE(ClearLineupCard({1, 1}));
  EXPECT_EQ(g.BattingOrder[1][1], 0);
  // One in total also shows that the refused call above sent nothing.
  EXPECT_EQ(peer.sent, 1) << "the emptied card goes to the other computer";
  g.BattingOrder[1][1] = 3;
  g.GameUnderway = true;
  EXPECT_FALSE(ClearLineupCard({1, 1}));
  EXPECT_TRUE(league_.dialogs.Mentions("You can't change lineups after the game has started!"));
  EXPECT_EQ(g.BattingOrder[1][1], 3);
  g.LocalSide = 0;
  g.GameUnderway = false;
  league::Game().GameInProgress = false;
}

}  // namespace
}  // namespace halvar::rosters
