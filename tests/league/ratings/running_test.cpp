// Base running, stolen-base jump, double-play pivot, the arms against the
// table's averages and the passed-ball rates, with their threshold ladders.
#include "league/ratings/running.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "league/ratings/ratings_fixture.h"

namespace halvar::league {
namespace {

namespace player = records::player;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace fl = records::fielding_line;
namespace pos = records::position;
using records::PlayerRecord;
using testing::MakePlayer;
using testing::SeasonLine;
using testing::SetBatting;
using testing::SetFielding;

class RunningRatingsTest : public testing::RatingsTable {};

// A line of hits (singles), doubles, triples, walks, steals and times caught.
PlayerRecord Runner(int year, int hits, int doubles, int triples, int walks, int steals, int caught) {
  PlayerRecord p = MakePlayer(year);
  records::BattingLineView t = p.RealBattingTotals();
  t.Set(bl::Hits, hits);
  t.Set(bl::Doubles, doubles);
  t.Set(bl::Triples, triples);
  t.Set(bl::Walks, walks);
  p.BattingExtra(1).Set(be::StolenBases, steals);
  p.BattingExtra(1).Set(be::CaughtStealing, caught);
  return p;
}

// 1985 lines of league 1 from the public database.
TEST_F(RunningRatingsTest, RealSeasonLinesGetTheirRunningRatings) {
  struct Case {
    const char* who;
    SeasonLine line;
    int secondBaseGames, shortstopGames, doublePlays;
    int baseRunning, jump, pivot;
  };
  const std::vector<Case> cases = {
      // X = 0.9 x 3 + 1.05 x 10 + 2 = 15.2 over 276 times on base: 0.055; 13 attempts in 206 times on first.
      {"murphda05", {162, 616, 185, 32, 2, 37, 111, 10, 3, 90, 141, 1, 0, 5}, 0, 0, 0, 5, 101, 0},
      {"colemvi01", {151, 636, 170, 20, 10, 1, 40, 110, 25, 50, 115, 0, 5, 1}, 0, 0, 0, 10, 110, 0},
      {"mcgeewi01", {152, 612, 216, 26, 18, 10, 82, 56, 16, 34, 86, 0, 1, 5}, 0, 0, 0, 10, 110, 0},
      // 76 double plays in 142: a rating of 0.8, raised to 7 for 120 games or more.
      {"backmwa01", {145, 520, 142, 24, 5, 1, 38, 30, 12, 36, 72, 1, 14, 3}, 140, 1, 76, 9, 109, 7},
      // 111 in 159: 6.3, raised to 7.
      {"smithoz01", {158, 537, 148, 22, 3, 6, 54, 31, 8, 65, 27, 2, 9, 2}, 0, 158, 111, 8, 106, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    SetUp();
    PlayerRecord p = MakePlayer();
    SetBatting(p, c.line);
    if (c.secondBaseGames) SetFielding(p, pos::kSecondBase, c.secondBaseGames, 272, 370, c.doublePlays);
    if (c.shortstopGames)
      SetFielding(p, pos::kShortstop, c.shortstopGames, 264, 549, c.secondBaseGames ? 0 : c.doublePlays);
    const int n = Add(p);
    GenerateDefaultBaseRunningRatings();
    GenerateDefaultSBJumpRatings();
    GenerateDefaultDPPivotRatings();
    EXPECT_EQ(Entry(n).Get(player::BaseRunningRating), c.baseRunning);
    EXPECT_EQ(Entry(n).Get(player::StealJumpRating), c.jump);
    EXPECT_EQ(Entry(n).Get(player::DoublePlayPivot), c.pivot);
  }
}

TEST_F(RunningRatingsTest, BaseRunningCases) {
  struct Case {
    const char* name;
    std::function<PlayerRecord()> make;
    int rating;
  };
  const std::vector<Case> cases = {
      {"X = 20 over 201 times on base", [] { return Runner(1985, 150, 0, 5, 50, 10, 5); }, 6},
      {"18 times on base count 35 more", [] { return Runner(1985, 10, 0, 0, 8, 0, 0); }, 4},  // 1 / 54
      {"19 times on base do not", [] { return Runner(1985, 10, 0, 0, 9, 0, 0); }, 1},
      {"a pitcher who never batted", [] { return Runner(1985, 0, 0, 0, 0, 0, 0); }, 4},  // 1 / 36
      // Before 1900 triples count three times and doubles once; up to 1920 X is halved: 22.75 / 121.
      {"1899", [] { return Runner(1899, 100, 20, 5, 20, 10, 0); }, 8},
      {"1884 gets 1.35 times", [] { return Runner(1884, 100, 20, 5, 20, 10, 0); }, 10},
      {"1921 is not halved", [] { return Runner(1921, 150, 0, 5, 50, 10, 5); }, 6},
      {"1920 is", [] { return Runner(1920, 150, 0, 5, 50, 10, 5); }, 5},
      {"11 games in the middle infield add 1", [] {
         PlayerRecord p = Runner(1985, 150, 0, 0, 50, 0, 0);
         SetFielding(p, pos::kSecondBase, 6, 10, 10);
         SetFielding(p, pos::kShortstop, 5, 10, 10);
         return p;
       }, 2},  // 1 / 201 = 0.005 (without them 0, rated 1)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    const int n = Add(c.make());
    GenerateDefaultBaseRunningRatings();
    EXPECT_EQ(Entry(n).Get(player::BaseRunningRating), c.rating);
  }

  // More than 200 games at second base are cleared and add nothing.
  SetUp();
  PlayerRecord p = Runner(1985, 150, 0, 0, 50, 0, 0);
  SetFielding(p, pos::kSecondBase, 201, 10, 10);
  const int n = Add(p);
  GenerateDefaultBaseRunningRatings();
  EXPECT_EQ(Entry(n).Fielding(pos::kSecondBase, 1).Get(fl::Games), 0);

  const std::vector<std::pair<double, int>> ladder = {{0.3201, 10}, {0.32, 9},  {0.24, 8},   {0.17, 7},
                                                      {0.11, 6},    {0.071, 5}, {0.035, 4},  {0.015, 3},
                                                      {0.009, 2},   {0.003, 1}, {0.0031, 2}, {0, 1}};
  for (auto [r, rating] : ladder) EXPECT_EQ(ratings::BaseRunningFromRate(r), rating) << r;
}

TEST_F(RunningRatingsTest, StolenBaseJumpAndItsCapsByAttempts) {
  struct Case {
    const char* name;
    int hits, walks, steals, caught;
    int jump;
  };
  const std::vector<Case> cases = {
      {"no attempts", 150, 50, 0, 0, 100},
      // 30 times on first: 40 x 0.1^1.2 = 2.52.
      {"2 steals never caught", 20, 9, 2, 0, 103},
      // Two times on first: the jump is large and only the caps hold it.
      {"1 steal never caught (1.5 attempts)", 1, 0, 1, 0, 104},
      {"2 attempts", 1, 0, 1, 1, 104},
      {"3 attempts", 1, 0, 2, 0, 105},
      {"4 attempts", 1, 0, 2, 2, 105},
      {"5 attempts", 1, 0, 3, 2, 106},
      {"6 attempts", 1, 0, 4, 2, 106},
      {"7 attempts", 1, 0, 5, 2, 110},
      {"401 hits", 401, 50, 50, 10, 100},
      {"401 walks", 150, 401, 50, 10, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    const int n = Add(Runner(1985, c.hits, 0, 0, c.walks, c.steals, c.caught));
    GenerateDefaultSBJumpRatings();
    EXPECT_EQ(Entry(n).Get(player::StealJumpRating), c.jump);
  }
}

TEST_F(RunningRatingsTest, DoublePlayPivotFloorsAndCaps) {
  struct Case {
    const char* name;
    int secondBase, shortstop, doublePlays;
    int pivot;
  };
  const std::vector<Case> cases = {
      {"150 games at short, 100 double plays: 5.1 raised to 7", 0, 150, 100, 7},
      {"119 games (G 120) without double plays", 119, 0, 0, 7},
      {"89 games (G 90)", 0, 89, 0, 6},
      {"49 games", 0, 49, 0, 5},
      {"39 games", 39, 0, 0, 4},
      {"9 games (G 10)", 9, 0, 0, 3},
      {"8 games (G 9) with many double plays", 8, 0, 20, 4},
      {"3 games (G 4) with many double plays", 3, 0, 20, 3},
      {"15 games, computed 5.9, stays", 15, 0, 11, 6},
      {"15 games, computed 8, becomes 5", 15, 0, 12, 5},
      {"19 games (G 20) computed 8 keeps 8", 19, 0, 15, 8},  // (0.75 - 0.66) / 0.03 + 5
      {"no games in the middle infield", 0, 0, 0, 0},
      {"more than 255 games together are cleared", 150, 120, 100, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    PlayerRecord p = MakePlayer();
    SetFielding(p, pos::kSecondBase, c.secondBase, 10, 10, c.doublePlays);
    SetFielding(p, pos::kShortstop, c.shortstop, 10, 10, 0);
    const int n = Add(p);
    GenerateDefaultDPPivotRatings();
    EXPECT_EQ(Entry(n).Get(player::DoublePlayPivot), c.pivot);
  }
}

TEST_F(RunningRatingsTest, OutfieldArmsAgainstTheTablesAssistRate) {
  // 1985 outfield splits from the public database: colemvi01 (left 138 games, 9 assists; centre 17, 0;
  // right 10, 2), mcgeewi01 (left 3, 0; centre 146, 10), murphda05 (centre 161, 8); and an infielder.
  PlayerRecord coleman = MakePlayer();
  SetFielding(coleman, pos::kLeftField, 138, 265, 9);
  SetFielding(coleman, pos::kCenterField, 17, 30, 0);
  SetFielding(coleman, pos::kRightField, 10, 12, 2);
  PlayerRecord mcgee = MakePlayer();
  SetFielding(mcgee, pos::kLeftField, 3, 0, 0);
  SetFielding(mcgee, pos::kCenterField, 146, 378, 10);
  PlayerRecord murphy = MakePlayer();
  SetFielding(murphy, pos::kCenterField, 161, 337, 8);
  PlayerRecord infielder = MakePlayer();
  SetFielding(infielder, pos::kShortstop, 150, 250, 500);
  infielder.Set(player::OutfieldArm, 6);
  const int a = Add(coleman), b = Add(mcgee), c = Add(murphy), d = Add(infielder);
  GenerateDefaultOutfieldArmRatings();
  // Rate 29 / 475 + 0.001 = 0.0621: 5 x (11 / 166) / 0.0621 = 5.34, rounded up at a half 5, left field 3.75.
  EXPECT_EQ(Entry(a).Get(player::OutfieldArm), 4);
  EXPECT_EQ(Entry(b).Get(player::OutfieldArm), 5);
  EXPECT_EQ(Entry(c).Get(player::OutfieldArm), 4);  // 3.98 rounds up to 4
  EXPECT_EQ(Entry(d).Get(player::OutfieldArm), 0);

  // An outfielder at the table's rate: 5, then 3.75 in left (4) and 6.25 in right (6).
  SetUp();
  PlayerRecord left = MakePlayer();
  SetFielding(left, pos::kLeftField, 99, 150, 10);
  PlayerRecord right = MakePlayer();
  SetFielding(right, pos::kRightField, 99, 150, 10);
  const int l = Add(left), r = Add(right);
  GenerateDefaultOutfieldArmRatings();
  EXPECT_EQ(Entry(l).Get(player::OutfieldArm), 4);
  EXPECT_EQ(Entry(r).Get(player::OutfieldArm), 6);

  // A table without outfield games changes no arm.
  SetUp();
  const int e = Add(infielder);
  GenerateDefaultOutfieldArmRatings();
  EXPECT_EQ(Entry(e).Get(player::OutfieldArm), 6);
}

TEST_F(RunningRatingsTest, CatcherArmsAndPassedBalls) {
  // 1985 catchers of league 1 from the public database: cartega01 (143 games, 67 assists, 5 passed
  // balls) and davisjo02 (138, 84, 14); and a first baseman.
  PlayerRecord carter = MakePlayer();
  SetFielding(carter, pos::kCatcher, 143, 956, 67);
  carter.Set(player::PassedBalls, 1, 5);
  PlayerRecord davis = MakePlayer();
  SetFielding(davis, pos::kCatcher, 138, 694, 84);
  davis.Set(player::PassedBalls, 1, 14);
  PlayerRecord first = MakePlayer();
  SetFielding(first, pos::kFirstBase, 150, 1400, 100);
  first.Set(player::PassedBallRate, 4);
  first.Set(player::CatcherArm, 4);
  const int a = Add(carter), b = Add(davis), c = Add(first);

  // Rate 151 / 281 + 0.0001 = 0.5375: 5 x (67 / 144) / 0.5375 = 4.33 and 5 x (84 / 139) / 0.5375 = 5.62.
  GenerateDefaultCatcherArmRatings();
  EXPECT_EQ(Entry(a).Get(player::CatcherArm), 4);
  EXPECT_EQ(Entry(b).Get(player::CatcherArm), 6);
  EXPECT_EQ(Entry(c).Get(player::CatcherArm), 0);
  // 13 less 100 passed balls per game caught: 9.5 held at 9, and 2.9.
  EXPECT_EQ(Entry(a).Get(player::PassedBallRate), 9);
  EXPECT_EQ(Entry(b).Get(player::PassedBallRate), 3);
  EXPECT_EQ(Entry(c).Get(player::PassedBallRate), 4);  // never caught: left as it was

  // The passed-ball generator runs after it and its rates stand: 0.25 / (5 / 143) = 7.15.
  GenerateDefaultPassedBallRates();
  EXPECT_EQ(Entry(a).Get(player::PassedBallRate), 7);
  EXPECT_EQ(Entry(b).Get(player::PassedBallRate), 2);
  EXPECT_EQ(Entry(c).Get(player::PassedBallRate), 0);

  // No passed balls in 130 games: 10 from the passed-ball rates, 9 from the catcher arm.
  SetUp();
  PlayerRecord clean = MakePlayer();
  SetFielding(clean, pos::kCatcher, 130, 800, 60);
  const int n = Add(clean);
  GenerateDefaultPassedBallRates();
  EXPECT_EQ(Entry(n).Get(player::PassedBallRate), 10);
  GenerateDefaultCatcherArmRatings();
  EXPECT_EQ(Entry(n).Get(player::PassedBallRate), 9);
  EXPECT_EQ(Entry(n).Get(player::CatcherArm), 5);  // the table's own rate: 5 x 130 / 131, rounded up at a half

  // One passed ball every 20 games gives 5; the ladder without passed balls.
  SetUp();
  PlayerRecord every20 = MakePlayer();
  SetFielding(every20, pos::kCatcher, 100, 600, 50);
  every20.Set(player::PassedBalls, 1, 5);
  const int m = Add(every20);
  GenerateDefaultPassedBallRates();
  EXPECT_EQ(Entry(m).Get(player::PassedBallRate), 5);
  const std::vector<std::pair<int, int>> ladder = {{121, 10}, {120, 9}, {101, 9}, {100, 8}, {51, 8},
                                                   {50, 7},   {31, 7},  {30, 6},  {11, 6},  {10, 5}, {1, 5}};
  for (auto [games, rate] : ladder) EXPECT_EQ(ratings::PassedBallRateFromGames(games), rate) << games;
}

}  // namespace
}  // namespace halvar::league
