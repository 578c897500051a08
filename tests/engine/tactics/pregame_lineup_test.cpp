#include <gtest/gtest.h>

#include <array>
#include <set>

#include "engine/manager/lineups.h"
#include "engine/manager/manager_common.h"
#include "records/lineup_record.h"
#include "league/loader/daily_status.h"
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
    G().GameUnderway = false;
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
    // The visitors, made before the home starter stood, are checked with
    // the saved lineup's gap (slot 1): that verdict stands, though the computer
    // then completes the lineup. The home side was completed with its starter.
    EXPECT_EQ(M().lineups.LineupComplete[Z(side)], side == 1 ? "N" : "Y");
    EXPECT_EQ(G().FieldersByPosition[Z(side)][1], 1);
  }
  // The saved lineup against a right-hander is the one played.
  EXPECT_EQ(G().BattingOrder[1][6], 6);
  EXPECT_EQ(G().SlotPositions[1][6], 6);
}

// The repairs are made in the players' records, for good: of two players at
// one position the later loses his place, and half an entry is cleared.
TEST_F(PregameLineupTest, TwoPlayersAtOnePositionAreRepairedInTheRecords) {
  Clubs();
  Clear(1);
  P(1, 12).Set(pr::SavedLineupOrder, 6, std::uint8_t{9});
  P(1, 12).Set(pr::SavedLineupPosition, 6, std::uint8_t{6});
  P(1, 13).Set(pr::SavedLineupOrder, 6, std::uint8_t{4});  // a slot without a position
  G().FieldersByPosition[1][1] = G().FieldersByPosition[2][1] = 1;
  engine::ApplySavedLineup(1, 6);
  EXPECT_EQ(G().FieldersByPosition[1][6], 6);
  EXPECT_EQ(P(1, 12).Get(pr::SavedLineupOrder, 6), 0);
  EXPECT_EQ(P(1, 12).Get(pr::SavedLineupPosition, 6), 0);
  EXPECT_EQ(P(1, 13).Get(pr::SavedLineupOrder, 6), 0);
  // The first player at the position keeps his.
  EXPECT_EQ(P(1, 6).Get(pr::SavedLineupOrder, 6), 6);
  EXPECT_EQ(P(1, 6).Get(pr::SavedLineupPosition, 6), 6);
}

// The verdict is left as it was set before the entries were read.
TEST_F(PregameLineupTest, ADailyLineupWithADesignatedHitterInAGameWithoutOneLeavesTheLineupCleared) {
  Clubs();
  G().UseDH = false;
  Rule(records::league_rules::UseDailyLineups, 1);
  engine::TheGame().Today.month = 5;
  engine::TheGame().Today.day = 10;
  auto& teams = league::League().teams;
  for (int s = 1; s <= 9; ++s)
    records::SetDailyLineupEntry(teams.ManagerTable[1], teams.LineupTable[1], 5, 10, s, 1,
                                 {static_cast<std::uint8_t>(s), static_cast<std::uint8_t>(s == 9 ? 10 : s)});
  engine::ApplyDailyLineup(1);
  EXPECT_EQ(G().BattingOrder[1][1], 0);
  EXPECT_EQ(G().FieldersByPosition[1][1], 0);
  EXPECT_EQ(M().lineups.LineupComplete[1], "Y");
}

// Eight fielders bat first to eighth, slot 9 is empty and the pitcher is
// slot 10's: the pitcher bats ninth only where the game's setting has no DH,
// whatever the club's league plays.
TEST_F(PregameLineupTest, ADailyLineupWithAnEmptyNinthSlotFollowsTheGamesDesignatedHitterSetting) {
  struct Case {
    const char* what;
    bool gameInProgress;
    bool gameUsesDH;  // the setting as it stands
    int leagueDH;     // the club's league rule
    bool pitcherBatsNinth;
  };
  const Case cases[] = {
      {"before a game, no DH set, in a league with the DH", false, false, 1, true},
      {"before a game, the DH set, in a league without it", false, true, 0, false},
      {"a game without the DH in a league with it", true, false, 1, true},
      {"a game with the DH in a league without it", true, true, 0, false},
  };
  for (const auto& c : cases) {
    Clubs();
    league::Game().GameInProgress = c.gameInProgress;
    G().UseDH = c.gameUsesDH;
    Rule(records::league_rules::UseDailyLineups, 1);
    league::League().rules.LeagueRules.Set(records::league_rules::UseDH, 1, static_cast<std::uint8_t>(c.leagueDH));
    engine::TheGame().Today.month = 5;
    engine::TheGame().Today.day = 10;
    auto& teams = league::League().teams;
    for (int s = 1; s <= 8; ++s)
      records::SetDailyLineupEntry(teams.ManagerTable[1], teams.LineupTable[1], 5, 10, s, 1,
                                   {static_cast<std::uint8_t>(s + 1), static_cast<std::uint8_t>(s + 1)});
    records::SetDailyLineupEntry(teams.ManagerTable[1], teams.LineupTable[1], 5, 10, 10, 1, {1, 1});
    engine::ApplyDailyLineup(1);
    EXPECT_EQ(G().FieldersByPosition[1][1], 1) << c.what;
    EXPECT_EQ(G().BattingOrder[1][9], c.pitcherBatsNinth ? 1 : 0) << c.what;
  }
}

// Before a game an incomplete lineup of one side starts both sides over and
// is applied against a right-handed nobody; the saved lineup names no pitcher,
// so the verdict stays "N".
TEST_F(PregameLineupTest, ValidatingOneSideBeforeAGameClearsBothSides) {
  Clubs();
  league::Game().GameInProgress = false;
  for (int k = 1; k <= 9; ++k) G().SlotPositions[1][Z(k)] = 3;  // one position nine times
  G().FieldersByPosition[1][1] = G().FieldersByPosition[2][1] = 1;
  G().BattingOrder[2][4] = G().FieldersByPosition[2][4] = 4;
  G().SlotPositions[2][4] = 4;
  P(2, 0).Set(pr::Throws, std::string("L"));
  engine::ValidateLineup(1);
  EXPECT_EQ(G().BattingOrder[2], decltype(G().BattingOrder)::value_type{});
  EXPECT_EQ(G().SlotPositions[2], decltype(G().SlotPositions)::value_type{});
  EXPECT_EQ(G().FieldersByPosition[2], decltype(G().FieldersByPosition)::value_type{});
  EXPECT_EQ(P(2, 0).Get(pr::Throws), "R");
  // Lineup 6, the one against the right-handed starter, is the one applied.
  EXPECT_EQ(G().BattingOrder[1][6], 6);
  EXPECT_EQ(G().SlotPositions[1][6], 6);
  EXPECT_EQ(G().FieldersByPosition[1][1], 0);
  EXPECT_EQ(M().lineups.LineupComplete[1], "N");
}

// Five rotation starters; the cases give each one's pitches on the four
// dates before today (element k of the list: k dates back).
TEST_F(PregameLineupTest, TheStarterIsTheRestedManOfTheRotation) {
  struct Case {
    const char* name;
    std::array<std::array<int, 4>, 5> recent;  // by rotation place 1..5
    int starter;
  };
  const int rotation[5] = {1, 10, 11, 12, 13};
  const Case cases[] = {
      {"the first man when all are rested", {}, 1},
      {"yesterday's starter rests", {{{100, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}, 10},
      {"the man whose turn it is",
       {{{0, 0, 0, 0}, {0, 0, 0, 100}, {0, 0, 100, 0}, {0, 100, 0, 0}, {100, 0, 0, 0}}},
       1},
      {"four days on from the first man",
       {{{0, 0, 0, 100}, {0, 0, 100, 0}, {0, 100, 0, 0}, {100, 0, 0, 0}, {0, 0, 0, 0}}},
       13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clubs();
    Clear(1);
    Clear(2);
    for (int k = 0; k < 5; ++k) {
      const int p = rotation[k];
      RealPitching(1, p, 35, 700, 35);
      P(1, p).Set(pr::RotationSlot, static_cast<std::uint8_t>(13 - k));
      league::DailyStatus().PermanentEPC[1][Z(p)] = 100;
      for (int d = 1; d <= 4; ++d)
        P(1, p).Set(pr::RecentPitches, Z(d), static_cast<std::uint8_t>(c.recent[Z(k)][Z(d - 1)]));
    }
    engine::SetComputerDailyLineup(1);
    EXPECT_EQ(G().FieldersByPosition[1][1], c.starter);
    EXPECT_EQ(G().PitchersUsed[1][1], c.starter);
  }
}

// Two rested starters of a historical club 100 games into its season: the first
// in the rotation has made all his 30 real starts already, the second is on his
// pace. The real pace puts the second one in unless a batter of the lineup that
// stands before the game is from another park; an empty lineup (the quick play
// clears it before the starter is chosen) is no such batter.
TEST_F(PregameLineupTest, AStarterAheadOfHisRealPaceWaitsWhateverTheEmptyLineupHolds) {
  struct Case {
    const char* name;
    int leadOffPark;  // 0: the lineup is empty
    int starter;
  };
  constexpr int kPark = 7;
  const Case cases[] = {
      {"an empty lineup", 0, 10},
      {"a lineup of the club", kPark, 10},
      {"a lineup led off from another park", kPark + 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clubs();
    Clear(1);
    Clear(2);
    auto& club = league::League().teams.TeamTable[1];
    club.Set(records::team::Wins, std::int16_t{50});
    club.Set(records::team::Losses, std::int16_t{50});
    club.Set(records::team::ParkNumber, std::int16_t{kPark});
    const struct {
      int p, priority, replayStarts;
    } starters[] = {{1, 13, 30}, {10, 12, 18}};
    for (const auto& s : starters) {
      RealPitching(1, s.p, 30, 600, 30);
      P(1, s.p).Pitching(2).Set(records::pitching_line::GamesStarted, static_cast<std::uint8_t>(s.replayStarts));
      P(1, s.p).Set(pr::GamesStartedTarget, std::uint8_t{30});
      P(1, s.p).Set(pr::RotationSlot, static_cast<std::uint8_t>(s.priority));
      P(1, s.p).Set(pr::HomePark, std::int16_t{kPark});
      league::DailyStatus().PermanentEPC[1][Z(s.p)] = 100;
    }
    if (c.leadOffPark != 0) {
      for (int slot = 1; slot <= 2; ++slot) {
        G().BattingOrder[1][Z(slot)] = slot + 1;
        P(1, slot + 1).Set(pr::HomePark, std::int16_t{kPark});
      }
      P(1, 2).Set(pr::HomePark, static_cast<std::int16_t>(c.leadOffPark));
    }
    engine::SetComputerDailyLineup(1);
    EXPECT_EQ(G().FieldersByPosition[1][1], c.starter);
  }
}

}  // namespace
}  // namespace halvar
