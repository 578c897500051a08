#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "engine/manager/manager_common.h"
#include "engine/manager/pitching/reliever.h"
#include "engine/manager/tactics.h"
#include "formulas/random.h"
#include "tactics_fixture.h"

namespace halvar {
namespace {

namespace pr = records::player;

class LineupTest : public testing::TacticsTest {
 protected:
  // Players 2 to 9 regulars at their own position, 10 to 14 spares who have
  // played a little everywhere; 1 is the starting pitcher, set by the caller.
  void Roster(int side) {
    for (int p = 1; p <= 14; ++p) P(side, p).Set(pr::RecordNumber, static_cast<std::int16_t>(p));
    RealPitching(side, 1, 30, 600, 30);
    RealGamesAt(side, 1, 1, 30);
    for (int p = 2; p <= 9; ++p) {
      RealGamesAt(side, p, p, 120);
      Range(side, p, p, 6);
      RealBatting(side, p, 450 + p, 120 + p, 130);
    }
    for (int p = 10; p <= 14; ++p) {
      for (int pos = 2; pos <= 9; ++pos) RealGamesAt(side, p, pos, pos == p - 6 ? 40 : 3);
      RealBatting(side, p, 150, 35, 60);
    }
  }
  void Build(int side) {
    G().FieldersByPosition[1][1] = G().FieldersByPosition[2][1] = 1;
    engine::AssignComputerDefense(side);
    engine::SetComputerBattingOrder(side);
  }
  // Nine (ten) positions of different players, and an order that names each fielder once.
  static void ExpectValidLineup(int side) {
    const int positions = G().UseDH ? 10 : 9;
    std::set<int> fielders;
    for (int pos = 1; pos <= positions; ++pos) {
      const int f = G().FieldersByPosition[Z(side)][Z(pos)];
      EXPECT_GT(f, 0) << "position " << pos;
      fielders.insert(f);
    }
    EXPECT_EQ(static_cast<int>(fielders.size()), positions);
    std::set<int> batters;
    for (int k = 1; k <= 9; ++k) {
      const int b = G().BattingOrder[Z(side)][Z(k)];
      const int at = G().SlotPositions[Z(side)][Z(k)];
      if (b == 0) {
        // Without the designated hitter one slot waits for the pitcher.
        EXPECT_EQ(positions, 9);
        EXPECT_EQ(at, 0);
        continue;
      }
      EXPECT_EQ(G().FieldersByPosition[Z(side)][Z(at)], b) << "slot " << k;
      batters.insert(b);
    }
    EXPECT_EQ(static_cast<int>(batters.size()), 8 + (positions == 10 ? 1 : 0));
  }
};

TEST_F(LineupTest, ComputerLineupsBeforeTheGame) {
  struct Case {
    const char* name;
    bool dh;
    std::function<void()> arrange;
    int position;  // a position to look at, and who must hold it
    int holder;
  };
  const Case cases[] = {
      {"regulars", false, [] {}, 6, 6},
      {"regulars with the designated hitter", true, [] {}, 6, 6},
      {"injured shortstop", false, [] { league::TeamLoader().UnavailableToday[1][6] = 1; }, 6, 12},
      {"inactive centre fielder", false, [] { Flag(1, 8, pr::Inactive); }, 8, 14},
      {"needs a rest day", true, [] { Flag(1, 4, pr::InjuredUntilMonth, 99); }, 4, 10},
      {"left-handed shortstop", false, [] { P(1, 6).Set(pr::Throws, std::string("L")); }, 6, 12},
      {"thin bench", false, [] { for (int p = 11; p <= 14; ++p) Flag(1, p, pr::TeamNumber, 0); league::TeamLoader().UnavailableToday[1][3] = 1; }, 3, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BeforeGame();
    Roster(1);
    league::League().rules.LeagueRules.Set(records::league_rules::UseDH, 1, static_cast<std::uint8_t>(c.dh ? 1 : 0));
    c.arrange();
    Build(1);
    EXPECT_EQ(G().UseDH, c.dh);
    ExpectValidLineup(1);
    EXPECT_EQ(G().FieldersByPosition[1][Z(c.position)], c.holder);
  }
}

// Two shortstops alike in every figure, sixty games into the season: the one
// behind his real pace of at bats gets the place, whichever he is.
TEST_F(LineupTest, ThePlayerBehindHisRealPaceOfAtBatsGetsThePlace) {
  for (const int behind : {6, 12}) {
    SCOPED_TRACE(behind);
    for (int seed = 1; seed <= 5; ++seed) {
      BeforeGame();
      Roster(1);
      league::League().teams.TeamTable[1].Set(records::team::Wins, std::int16_t{35});
      league::League().teams.TeamTable[1].Set(records::team::Losses, std::int16_t{25});
      for (int pos = 2; pos <= 9; ++pos) RealGamesAt(1, 12, pos, pos == 6 ? 120 : 0);
      Range(1, 12, 6, 6);
      for (const int p : {6, 12}) {
        RealBatting(1, p, 456, 126, 130);
        // 456 real at bats spread over 162 games: 169 due after 60.
        P(1, p).Batting(2).Set(records::batting_line::AtBats, static_cast<std::int16_t>(p == behind ? 100 : 260));
      }
      formulas::SeedRandom(static_cast<std::uint64_t>(seed));
      Build(1);
      EXPECT_EQ(G().FieldersByPosition[1][6], behind);
    }
  }
}

// With the shortstop and every spare inactive, eight active fielders are
// left for eight places: the main choice leaves one empty, and the fallback
// fill, wider on purpose, fills it with an inactive player.
TEST_F(LineupTest, TheFallbackFillTakesAnInactivePlayerWhenNobodyElseIsLeft) {
  BeforeGame();
  Roster(1);
  for (const int p : {6, 10, 11, 12, 13, 14}) Flag(1, p, pr::Inactive);
  Build(1);
  int inactive = 0;
  for (int pos = 2; pos <= 9; ++pos) {
    const int f = G().FieldersByPosition[1][Z(pos)];
    ASSERT_GT(f, 0) << "position " << pos;
    if (P(1, f).Get(pr::Inactive) == 1) ++inactive;
  }
  EXPECT_EQ(inactive, 1);
}

TEST_F(LineupTest, PreferredSpotsComeFirstAndTheLowerPositionWinsATie) {
  BeforeGame();
  Roster(1);
  P(1, 9).Set(pr::PreferredBattingSpot, 1, std::uint8_t{4});  // against left-handers
  P(1, 3).Set(pr::PreferredBattingSpot, 2, std::uint8_t{1});  // against right-handers
  P(1, 5).Set(pr::PreferredBattingSpot, 2, std::uint8_t{1});
  Build(1);  // the home starter throws left
  EXPECT_EQ(G().BattingOrder[1][4], 9);
  EXPECT_NE(G().BattingOrder[1][1], 3);
  ExpectValidLineup(1);

  BeforeGame();
  Roster(1);
  P(1, 3).Set(pr::PreferredBattingSpot, 2, std::uint8_t{1});
  P(1, 5).Set(pr::PreferredBattingSpot, 2, std::uint8_t{1});
  P(2, 1).Set(pr::Throws, std::string("R"));
  Build(1);
  EXPECT_EQ(G().BattingOrder[1][1], 3);
  ExpectValidLineup(1);
}

TEST_F(LineupTest, InAGameOnlyTheEmptiedSlotIsFilledAndCountsAsAnEntry) {
  InGame({});
  Roster(1);
  G().BattingSlot[1] = 4;
  G().BattingOrder[1][6] = 0;
  G().FieldersByPosition[1][6] = 0;
  G().SlotPositions[1][6] = 0;
  league::TeamLoader().OutOfGame[1][6] = 1;
  Build(1);
  const int newcomer = G().BattingOrder[1][6];
  EXPECT_EQ(newcomer, G().FieldersByPosition[1][6]);
  EXPECT_GE(newcomer, 10);
  EXPECT_EQ(G().SlotEntryCount[1][6], 1);
  EXPECT_EQ(G().LineupEntryByPlayer[1][Z(newcomer)], 121);
  for (int k = 1; k <= 9; ++k) {
    if (k == 6) continue;
    EXPECT_EQ(G().BattingOrder[1][Z(k)], k);
  }
}

// The slugger who played right field at home and left field on the road: a
// spare with the left fielder's figures in every field takes left as the
// visitor and right at home; with left open at home it is a toss-up.
TEST_F(LineupTest, TheFavouredFielderTakesLeftOnTheRoadAndRightAtHome) {
  struct Case {
    int side;
    int open;
    bool always;
  };
  for (const Case c : {Case{1, 7, true}, Case{2, 9, true}, Case{2, 7, false}}) {
    SCOPED_TRACE(c.side * 10 + c.open);
    int taken = 0;
    for (int seed = 1; seed <= 10; ++seed) {
      BeforeGame();
      Roster(c.side);
      for (int pos = 2; pos <= 9; ++pos) RealGamesAt(c.side, 14, pos, pos == c.open ? 120 : 0);
      RealGamesAt(c.side, c.open, c.open, 120);
      Range(c.side, 14, c.open, 6);
      RealBatting(c.side, 14, 450 + c.open, 120 + c.open, 130);
      P(c.side, 14).Set(pr::FirstName, std::string("Babe"));
      P(c.side, 14).Set(pr::LastName, std::string("Ruth"));
      for (int pos = 2; pos <= 9; ++pos) G().FieldersByPosition[Z(c.side)][Z(pos)] = pos == c.open ? 0 : pos;
      formulas::SeedRandom(static_cast<std::uint64_t>(seed));
      Build(c.side);
      if (G().FieldersByPosition[Z(c.side)][Z(c.open)] == 14) ++taken;
    }
    if (c.always) EXPECT_EQ(taken, 10);
    else EXPECT_LT(taken, 10);
  }
}

// Third base open, its first choice on the bench and the only one there who has
// played short: at the start of the game he takes third; during play he is kept
// as the cover for short and a spare goes in.
TEST_F(LineupTest, TheLoneCoverOfAnotherPlaceIsKeptOnTheBenchOnlyDuringPlay) {
  for (const bool underway : {false, true}) {
    SCOPED_TRACE(underway ? "during play" : "at the start");
    InGame({});
    G().GameUnderway = underway;
    Roster(1);
    for (int p = 10; p <= 14; ++p) RealGamesAt(1, p, 6, 0);
    RealGamesAt(1, 5, 6, 20);
    Depth(1, 5, 5, 7, 7);
    Depth(1, 5, 6, 3, 3);
    G().BattingOrder[1][5] = 0;
    G().FieldersByPosition[1][5] = 0;
    G().SlotPositions[1][5] = 0;
    Build(1);
    if (underway) EXPECT_NE(G().FieldersByPosition[1][5], 5);
    else EXPECT_EQ(G().FieldersByPosition[1][5], 5);
  }
}

// The rest rule at the start of a game: a designated hitter on a short pace
// rests after more than three days in a row, as a fielder does, not after three.
TEST_F(LineupTest, TheDesignatedHitterRestsByTheFieldersBands) {
  struct Case {
    int daysInRow;
    int hitter;
  };
  for (const Case c : {Case{3, 10}, Case{4, 11}}) {
    SCOPED_TRACE(c.daysInRow);
    InGame({});
    G().GameUnderway = false;
    G().UseDH = true;
    Rule(records::league_rules::RequireRest, 1);
    Roster(1);
    G().FieldersByPosition[1][10] = 0;
    // Two hitters: the first choice of the chart, and one the chart ranks low.
    for (int p : {10, 11})
      for (int pos = 2; pos <= 9; ++pos) RealGamesAt(1, p, pos, 0);
    RealGamesAt(1, 10, 3, 2);
    RealGamesAt(1, 11, 3, 2);
    Depth(1, 10, 10, 7, 7);
    Depth(1, 11, 10, 1, 1);
    RealBatting(1, 10, 40, 12, 10);  // a pace of fewer than 20 games a season
    P(1, 10).Set(pr::ConsecutiveDaysPlayed, static_cast<std::uint8_t>(c.daysInRow));
    engine::AssignComputerDefense(1);
    EXPECT_EQ(G().FieldersByPosition[1][10], c.hitter);
  }
}

// A pinch hitter for the pitcher who takes the open third base leaves the
// mound and the pitcher's slot open: the reliever bats in the slot the hurt
// third baseman left, and the pinch hitter stays in the game at third.
// The mound is open already when the pinch hitter's entry emptied position 1,
// or still holds the pitcher he batted for: the pitcher's slot goes either way.
TEST_F(LineupTest, APinchHitterWhoTakesTheFieldLeavesThePitchersSlotToTheReliever) {
  for (const bool moundEmptied : {false, true}) {
    SCOPED_TRACE(moundEmptied ? "mound emptied by the entry" : "the pitcher left at the mound");
    InGame({});
    const int fs = G().FieldingSide;
    Roster(fs);
    G().LineupSize[Z(fs)] = 1;  // the fixture's pitcher bats first
    G().BattingOrder[Z(fs)][1] = 12;
    G().SlotPositions[Z(fs)][1] = 11;
    if (moundEmptied) G().FieldersByPosition[Z(fs)][1] = 0;
    else league::TeamLoader().OutOfGame[Z(fs)][1] = 1;
    G().BattingOrder[Z(fs)][5] = 0;
    G().SlotPositions[Z(fs)][5] = 0;
    G().FieldersByPosition[Z(fs)][5] = 0;
    league::TeamLoader().OutOfGame[Z(fs)][5] = 1;
    engine::AssignComputerDefense(fs);
    EXPECT_EQ(G().FieldersByPosition[Z(fs)][5], 12);
    EXPECT_EQ(G().SlotPositions[Z(fs)][1], 5);
    EXPECT_EQ(G().FieldersByPosition[Z(fs)][1], 0);
    EXPECT_EQ(G().LineupSize[Z(fs)], 0);

    RealPitching(fs, 13, 40, 200);
    engine::ConfirmComputerReliever(13);
    EXPECT_EQ(G().FieldersByPosition[Z(fs)][1], 13);
    EXPECT_EQ(G().BattingOrder[Z(fs)][1], 12);
    EXPECT_EQ(league::TeamLoader().OutOfGame[Z(fs)][12], 0);
  }
}

TEST_F(LineupTest, SubstitutePositionsGoToTheFirstOpenPlaceHeCanPlay) {
  InGame({});
  Roster(1);
  // A pinch runner in slot 7 and the left fielder's place open.
  G().FieldersByPosition[1][7] = 0;
  G().BattingOrder[1][7] = 11;
  G().SlotPositions[1][7] = 12;
  Range(1, 11, 5, 0);
  Range(1, 11, 7, 4);
  // A pinch hitter in slot 3 with no range anywhere open.
  G().BattingOrder[1][3] = 12;
  G().SlotPositions[1][3] = 11;
  engine::AssignSubstitutePositions(1);
  EXPECT_EQ(G().FieldersByPosition[1][7], 11);
  EXPECT_EQ(G().SlotPositions[1][7], 7);
  EXPECT_EQ(G().BattingOrder[1][3], 0);
  EXPECT_EQ(league::TeamLoader().OutOfGame[1][12], 1);
}

}  // namespace
}  // namespace halvar
