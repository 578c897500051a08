// The side panels' row texts and which players the bench and bullpen take.
#include "game/panel_rows.h"

#include <gtest/gtest.h>

namespace halvar::game {
namespace {

TEST(PanelRows, FixedWidthFields) {
  struct Case {
    const char* name;
    std::string got;
    const char* want;
  } cases[] = {
      {"count of one digit", CountField(5), "  5"},
      {"count of three digits", CountField(512), "512"},
      {"count above 999 keeps its last three digits", CountField(1234), "234"},
      {"negative count", CountField(-5), " -5"},
      {"playoff average of .004", PlayoffAverageText(1, 250), " .004"},
      {"playoff average without at-bats", PlayoffAverageText(0, 0), " .000"},
      {"playoff average of 1", PlayoffAverageText(3, 3), "1.000"},
      {"playoff average .333", PlayoffAverageText(1, 3), " .333"},
      {"playoff average rounding up to 1", PlayoffAverageText(1999, 2000), "1.000"},
      {"right-aligned cut on the left", RightAligned("12.345", 5), "2.345"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
}

TEST(PanelRows, LineupAndPitcherRows) {
  // Names come in padded with blanks and are trimmed. The true flag puts "i-" in front, and the
  // name is then cut to nine letters, "Vanderhof". A one-letter position is filled out to two
  // places.
  EXPECT_EQ(LineupRowStart(3, 'L', false, "Tolvane        ", "1B"), " 3 L Tolvane 1B");
  EXPECT_EQ(LineupRowStart(9, 'R', true, "Vanderhoffen   ", "P"), " 9 R i-Vanderhof P ");
  EXPECT_EQ(PitcherRow("Brask          ", 87, false, 0), " P Brask(87)");
  // The estimate shows only when the flag is true; the row above passes false and ends after the
  // pitch count.
  EXPECT_EQ(PitcherRow("Brask          ", 87, true, 95), " P Brask(87)       EPC-95");
}

// Games and position games are fixed at values that pass the bench tests, so that the at-bats
// alone decide.
BenchPlayer Hitter(int atBats) {
  BenchPlayer p;
  p.realBattingGames = 100;
  p.positionGames = 90;
  p.realAtBats = atBats;
  return p;
}

TEST(PanelRows, BenchTestsAndItsRisingThreshold) {
  // He has 40 at-bats, enough to pass on hitting, but 30 of his 35 games were pitched and none
  // played at a position. Only the include flag lets him in.
  BenchPlayer pitcher = Hitter(40);
  pitcher.realPitchingGames = 30;
  pitcher.realBattingGames = 35;
  pitcher.positionGames = 0;
  pitcher.realBattingTotals = true;
  struct Case {
    const char* name;
    BenchPlayer player;
    bool include;
    bool want;
  } cases[] = {
      {"a hitter on the bench", Hitter(10), false, true},
      {"no at-bats and no run is not above 0", Hitter(0), false, false},
      {"a pitcher who bats, pitchers not included", pitcher, false, false},
      {"a pitcher who bats, pitchers included", pitcher, true, true},
  };
  for (const auto& c : cases) EXPECT_EQ(IsBenchCandidate(c.player, 0, c.include), c.want) << c.name;
  // At a threshold of 0 a hitter without at-bats fails, but a single run is enough to pass.
  BenchPlayer withRun = Hitter(0);
  withRun.realRuns = 1;
  EXPECT_TRUE(IsBenchCandidate(withRun, 0, false));
  BenchPlayer used = Hitter(10);
  used.appearedInGame = true;
  EXPECT_FALSE(IsBenchCandidate(used, 0, false));

  // Twelve hitters: the threshold rises by ten until ten or fewer remain.
  std::vector<BenchPlayer> roster;
  // At-bats run from 5 to 115. A threshold of 0 keeps twelve, 10 keeps eleven and 20 keeps ten,
  // where the rise stops.
  for (int i = 0; i < 12; ++i) roster.push_back(Hitter(5 + 10 * i));
  const auto picked = PickWithRisingThreshold(roster, 10, [](const BenchPlayer& p, int t) {
    return IsBenchCandidate(p, t, false);
  });
  ASSERT_EQ(picked.size(), 10u);
  EXPECT_EQ(picked.front(), 2u);  // 5 and 15 at-bats fall under a threshold of 20
}

TEST(PanelRows, BullpenTestsAndItsRisingThreshold) {
  auto reliever = [](int games, int starts) {
    BullpenPlayer p;
    p.realPitchingGames = games;
    p.realGamesStarted = starts;
    return p;
  };
  // A reliever needs nine tenths of his games to exceed his starts: 36 against 2 passes, 9 against
  // 9 does not. With 60 games and 30 starts, 54 against 30 would pass, so the thirty starts
  // themselves rule him out.
  struct Case {
    const char* name;
    BullpenPlayer player;
    bool want;
  } cases[] = {
      {"a reliever", reliever(40, 2), true},
      {"a starter with thirty starts", reliever(60, 30), false},
      {"nine tenths of his games not above his starts", reliever(10, 9), false},
      {"no relief games", reliever(5, 5), false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsBullpenCandidate(c.player, 0), c.want) << c.name;

  std::vector<BullpenPlayer> staff;
  // Games run from 10 to 21, and a player must be above the threshold. At 10 eleven remain; at 11
  // the ten with 12 or more do, the first of them at index 2.
  for (int i = 0; i < 12; ++i) staff.push_back(reliever(10 + i, 0));
  const auto picked = PickWithRisingThreshold(staff, 1, IsBullpenCandidate);
  ASSERT_EQ(picked.size(), 10u);
  EXPECT_EQ(picked.front(), 2u);  // the threshold stops at 11, one at a time
}

TEST(PanelRows, RowsSortLeftThenRightThenSwitch) {
  // The hand letter leads the text, so L, R, S is also the alphabetical order, and names decide
  // within a hand: Carter before Young. Each player number must move with its text.
  std::vector<KeyedRow> rows = {{"S Adams", 1}, {"R Baker", 2}, {"L Young", 3}, {"R Adams", 4}, {"L Carter", 5}};
  SortPanelRows(rows);
  std::vector<std::size_t> order;
  for (const auto& r : rows) order.push_back(r.player);
  EXPECT_EQ(order, (std::vector<std::size_t>{5, 3, 4, 2, 1}));
}

}  // namespace
}  // namespace halvar::game
