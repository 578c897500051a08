// Saved lineups built by the computer manager's routines (a stand-in here).
#include "league/ratings/saved_lineups.h"

#include <gtest/gtest.h>

#include <vector>

#include "league/ratings/default_manager_fixture.h"
#include "league/files/game_globals.h"
#include "support/fixture_league.h"

namespace halvar::testing {
namespace {

namespace player = records::player;

class SavedLineups : public DefaultManagerClub {
 protected:
  void SetUp() override {
    DefaultManagerClub::SetUp();
    platform::SetDialogs(&dialogs);
    league::ComputerLineupRoutines r;
    r.ClearGameLineups = [this] { ++clears; };
    r.PrepareComputerSide = [this] { ++prepares; };
    r.BuildLineup = [this](int hand) { return Build(hand); };
    league::SetComputerLineupRoutines(std::move(r));
    for (int k = 1; k <= 12; ++k) {
      Join(k);
      // Games of a game under way, which the builders must not see.
      P(k).BattingExtra(3).Set(dm::bx::Games, 1);
      P(k).Pitching(3).Set(dm::pl::Games, 1);
      for (int n = 1; n <= 10; ++n) {
        P(k).Set(player::SavedLineupOrder, static_cast<std::size_t>(n), 5);
        P(k).Set(player::SavedLineupPosition, static_cast<std::size_t>(n), 5);
      }
    }
  }

  // Against left-handers players 1 to 9 at positions 2 to 9 and designated
  // hitter; against right-handers player 11 bats second instead of player 2,
  // and the second slot's position is missing. Player 10 pitches (slot 10).
  league::ComputerSideLineup Build(int hand) {
    hands.push_back(hand);
    bool clean = true;
    for (int k = 1; k <= 100; ++k)
      if (P(k).BattingExtra(3).Get(dm::bx::Games) != 0 || P(k).Pitching(3).Get(dm::pl::Games) != 0) clean = false;
    sawCleanGames.push_back(clean);
    league::ComputerSideLineup l;
    for (int i = 1; i <= 9; ++i) {
      l.BattingOrder[static_cast<std::size_t>(i)] = i;
      l.SlotPositions[static_cast<std::size_t>(i)] = i == 9 ? 10 : i + 1;
    }
    l.BattingOrder[10] = 10;
    l.SlotPositions[10] = 1;
    if (hand == 2) {
      l.BattingOrder[2] = 11;
      l.SlotPositions[2] = 0;
    }
    return l;
  }
  int Slot(int k, int n) { return Byte(k, player::SavedLineupOrder, n); }
  int Position(int k, int n) { return Byte(k, player::SavedLineupPosition, n); }

  TestDialogs dialogs;
  int clears = 0, prepares = 0;
  std::vector<int> hands;
  std::vector<bool> sawCleanGames;
};

TEST_F(SavedLineups, TwoLineupsReplaceAllTen) {
  league::Game().GameInProgress = "N";
  league::TeamLoader().OutOfGame[2][5] = 1;
  ASSERT_TRUE(league::CreateSavedLineups());
  EXPECT_EQ(hands, (std::vector<int>{1, 2}));
  EXPECT_EQ(sawCleanGames, (std::vector<bool>{true, true}));
  EXPECT_EQ(clears, 2);
  EXPECT_EQ(prepares, 1);
  for (int k = 1; k <= 12; ++k) {
    SCOPED_TRACE(k);
    for (int n : {2, 3, 4, 5, 7, 8, 9, 10}) {
      EXPECT_EQ(Slot(k, n), 0);
      EXPECT_EQ(Position(k, n), 0);
    }
  }
  // Player 1 leads off at catcher in both; the designated hitter is stored as 10.
  EXPECT_EQ(Slot(1, 1), 1);
  EXPECT_EQ(Position(1, 1), 2);
  EXPECT_EQ(Slot(9, 6), 9);
  EXPECT_EQ(Position(9, 6), 10);
  // Player 2 only against left-handers; player 11 only against right-handers, without a position.
  EXPECT_EQ(Slot(2, 1), 2);
  EXPECT_EQ(Position(2, 1), 3);
  EXPECT_EQ(Slot(2, 6), 0);
  EXPECT_EQ(Position(2, 6), 0);
  EXPECT_EQ(Slot(11, 1), 0);
  EXPECT_EQ(Slot(11, 6), 2);
  EXPECT_EQ(Position(11, 6), 0);
  // The pitcher's tenth slot is stored with the rest; nobody else is in either lineup.
  for (int n : {1, 6}) {
    EXPECT_EQ(Slot(10, n), 10);
    EXPECT_EQ(Slot(12, n), 0);
  }
  EXPECT_EQ(league::TeamLoader().OutOfGame[2][5], 0);
  EXPECT_EQ(P(3).BattingExtra(3).Get(dm::bx::Games), 0);
  const auto& s = league::SavedLineups();
  EXPECT_EQ(s.SavedLineupNumber, 6);
  EXPECT_EQ(s.OpposingStarterHand, 2);
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(SavedLineups, NeverWhileAGameIsInProgress) {
  league::Game().GameInProgress = "Y";
  const records::PlayerRecord before = P(3);
  EXPECT_FALSE(league::CreateSavedLineups());
  EXPECT_FALSE(league::CreateLineups());
  EXPECT_TRUE(hands.empty());
  EXPECT_EQ(clears, 0);
  EXPECT_EQ(P(3).bytes, before.bytes);
  EXPECT_EQ(league::Game().GameInProgress, "Y");
  EXPECT_EQ(dialogs.messages.size(), 2u);
}

TEST_F(SavedLineups, NothingIsErasedWithoutTheComputerManagersRoutines) {
  league::SetComputerLineupRoutines({});
  const records::PlayerRecord before = P(3);
  EXPECT_FALSE(league::CreateSavedLineups());
  EXPECT_FALSE(league::CreateLineups());
  EXPECT_EQ(P(3).bytes, before.bytes);
}

TEST_F(SavedLineups, TheWindowsTenLineupsEachFromItsOwnRun) {
  league::TeamLoader().UnavailableToday[1][4] = 1;
  ASSERT_TRUE(league::CreateLineups());
  EXPECT_EQ(hands, (std::vector<int>{1, 1, 1, 1, 1, 2, 2, 2, 2, 2}));
  EXPECT_EQ(clears, 10);
  for (int n = 1; n <= 10; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(Slot(1, n), 1);
    EXPECT_EQ(Slot(2, n), n <= 5 ? 2 : 0);
    EXPECT_EQ(Slot(11, n), n <= 5 ? 0 : 2);
    EXPECT_EQ(Position(9, n), 10);
    EXPECT_EQ(Slot(10, n), 10);  // the pitcher's tenth slot is stored too
  }
  EXPECT_EQ(league::TeamLoader().UnavailableToday[1][4], 0);
  EXPECT_EQ(league::Game().SideTeamNumber[1], kTeam);
  EXPECT_EQ(league::SavedLineups().LineupToUse, 10);
  // The league rules were read again (no league folder here: the defaults, with a message).
  EXPECT_TRUE(dialogs.Mentions("BBRULES"));
}

TEST_F(SavedLineups, EraseEmptiesEveryPlace) {
  league::EraseLineups();
  for (int k = 1; k <= 100; ++k)
    for (int n = 1; n <= 10; ++n) ASSERT_EQ(Slot(k, n) + Position(k, n), 0) << k << " " << n;
  EXPECT_EQ(league::SavedLineups().LineupToUse, 11);
}

}  // namespace
}  // namespace halvar::testing
