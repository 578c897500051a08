#include <gtest/gtest.h>

#include <set>

#include "engine/manager/lineups.h"
#include "engine/manager/manager_common.h"
#include "records/lineup_record.h"
#include "records/manager_record.h"
#include "tactics_fixture.h"

namespace halvar {
namespace {

namespace pr = records::player;

class PregameLineupTest : public testing::TacticsTest {
 protected:
  // Both clubs with regulars at their positions and a saved lineup 6 (against
  // right-handers) that bats p in slot p at position p; 1 is the pitcher.
  void Clubs() {
    InGame({});
    G().GameUnderway = "N";
    for (int side = 1; side <= 2; ++side) {
      for (int p = 1; p <= 14; ++p) P(side, p).Set(pr::RecordNumber, static_cast<std::int16_t>(side * 100 + p));
      for (int p = 2; p <= 9; ++p) {
        RealGamesAt(side, p, p, 120);
        RealBatting(side, p, 450, 120, 130);
        P(side, p).Set(pr::SavedLineupOrder, 6, static_cast<std::uint8_t>(p));
        P(side, p).Set(pr::SavedLineupPosition, 6, static_cast<std::uint8_t>(p));
      }
      for (int p = 10; p <= 14; ++p) {
        RealGamesAt(side, p, p - 6, 30);
        RealBatting(side, p, 150, 35, 60);
      }
      RealPitching(side, 1, 30, 600, 30);
      P(side, 1).Set(pr::Throws, std::string("R"));
      league::League().teams.ManagerTable[Z(side)].Set(records::manager::NextLineupVsRight, std::uint8_t{6});
    }
  }
  static void Clear(int side) {
    G().BattingOrder[Z(side)] = {};
    G().SlotPositions[Z(side)] = {};
    G().FieldersByPosition[Z(side)] = {};
  }
  static void ExpectNine(int side) {
    std::set<int> fielders, batters;
    for (int k = 1; k <= 9; ++k) {
      fielders.insert(G().FieldersByPosition[Z(side)][Z(k)]);
      batters.insert(G().BattingOrder[Z(side)][Z(k)]);
      EXPECT_GT(G().BattingOrder[Z(side)][Z(k)], 0) << "slot " << k;
      EXPECT_GT(G().SlotPositions[Z(side)][Z(k)], 0) << "slot " << k;
    }
    EXPECT_EQ(fielders.size(), 9u);
    EXPECT_EQ(batters.size(), 9u);
    EXPECT_EQ(fielders.count(0), 0u);
  }
};

TEST_F(PregameLineupTest, BothSidesGoOutWithNineAndThePitcherBats) {
  Clubs();
  Clear(1);
  Clear(2);
  engine::PrepareBothLineups();
  for (int side = 1; side <= 2; ++side) {
    SCOPED_TRACE(side);
    ExpectNine(side);
    EXPECT_EQ(M().lineups.LineupComplete[Z(side)], "Y");
    EXPECT_EQ(G().FieldersByPosition[Z(side)][1], 1);
  }
  // The saved lineup against a right-hander is the one played.
  EXPECT_EQ(G().BattingOrder[1][6], 6);
  EXPECT_EQ(G().SlotPositions[1][6], 6);
}

TEST_F(PregameLineupTest, TwoPlayersAtOnePositionAreKeptOutOfTheGameNotOutOfTheRecords) {
  Clubs();
  Clear(1);
  P(1, 12).Set(pr::SavedLineupOrder, 6, std::uint8_t{9});
  P(1, 12).Set(pr::SavedLineupPosition, 6, std::uint8_t{6});
  G().FieldersByPosition[1][1] = G().FieldersByPosition[2][1] = 1;
  engine::tactics::SelectSide(1);
  engine::ApplySavedLineup(6);
  EXPECT_EQ(G().FieldersByPosition[1][6], 6);
  EXPECT_EQ(P(1, 12).Get(pr::SavedLineupOrder, 6), 9);
  EXPECT_EQ(P(1, 12).Get(pr::SavedLineupPosition, 6), 6);
}

TEST_F(PregameLineupTest, ADailyLineupWithADesignatedHitterInAGameWithoutOneIsNotComplete) {
  Clubs();
  G().UseDH = "N";
  Rule(records::league_rules::UseDailyLineups, 1);
  league::Session().CurrentMonth = 5;
  league::Session().CurrentDay = 10;
  auto& teams = league::League().teams;
  for (int s = 1; s <= 9; ++s)
    records::SetDailyLineupEntry(teams.ManagerTable[1], teams.LineupTable[1], 5, 10, s, 1,
                                 {static_cast<std::uint8_t>(s), static_cast<std::uint8_t>(s == 9 ? 10 : s)});
  engine::tactics::SelectSide(1);
  engine::ApplyDailyLineup();
  EXPECT_EQ(G().BattingOrder[1][1], 0);
  EXPECT_EQ(M().lineups.LineupComplete[1], "N");
}

TEST_F(PregameLineupTest, ValidatingOneSideBeforeAGameLeavesTheOtherAlone) {
  Clubs();
  league::Game().GameInProgress = "N";
  for (int k = 1; k <= 9; ++k) G().SlotPositions[1][Z(k)] = 3;  // one position nine times
  const auto other = G().BattingOrder[2];
  const auto otherFielders = G().FieldersByPosition[2];
  engine::tactics::SelectSide(1);
  engine::ValidateLineup();
  EXPECT_EQ(G().BattingOrder[2], other);
  EXPECT_EQ(G().FieldersByPosition[2], otherFielders);
  ExpectNine(1);
}

}  // namespace
}  // namespace halvar
