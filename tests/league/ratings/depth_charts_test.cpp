// The depth charts: the shared ranking, each chart's weights worked out by
// hand, and whole charts of small clubs.
#include "league/ratings/depth_charts.h"

#include <gtest/gtest.h>

#include "league/ratings/default_manager_fixture.h"

namespace halvar::testing {
namespace {

namespace player = records::player;
using league::depth_charts::Column;

// --- the ranking ----------------------------------------------------------------

Column ColumnOf(std::initializer_list<std::pair<int, int>> values) {
  Column c{};
  for (auto [place, value] : values) c[static_cast<std::size_t>(place)] = value;
  return c;
}

TEST(DepthChartRanking, EqualValuesAreOrderedByTheExchangeRule) {
  const Column equal = ColumnOf({{2, 33}, {3, 33}, {6, 33}});
  Column closers{}, setup{};
  league::depth_charts::GivePlaces(closers, equal, league::depth_charts::RankPlaces(equal, true), 1, 5, 5);
  league::depth_charts::GivePlaces(setup, equal, league::depth_charts::RankPlaces(equal, false), 1, 5, 5);
  EXPECT_EQ(closers[6], 5);
  EXPECT_EQ(closers[3], 4);
  EXPECT_EQ(closers[2], 3);
  EXPECT_EQ(setup[2], 5);
  EXPECT_EQ(setup[3], 4);
  EXPECT_EQ(setup[6], 3);
  for (int place : {1, 4, 5, 7, 100}) EXPECT_EQ(closers[static_cast<std::size_t>(place)] + setup[static_cast<std::size_t>(place)], 0);
}

TEST(DepthChartRanking, SharesOfNinetyNineRoundUpAtAHalf) {
  Column c = ColumnOf({{1, 1}, {2, 1}, {5, 300}, {9, 0}});
  league::depth_charts::ToShares(c);
  // 99 / 302 = 0.33 and 300 x 99 / 302 = 98.3.
  EXPECT_EQ(c[1], 0);
  EXPECT_EQ(c[5], 98);
  Column halves = ColumnOf({{1, 1}, {2, 1}});
  league::depth_charts::ToShares(halves);
  EXPECT_EQ(halves[1], 50);  // 49.5 goes up
  EXPECT_EQ(halves[2], 50);
  Column empty{};
  league::depth_charts::ToShares(empty);
  EXPECT_EQ(empty, Column{});
}

TEST(DepthChartRanking, OnlyPositiveValuesTakePlacesAndTheRestHoldNone) {
  const Column c = ColumnOf({{4, 10}, {9, 3}});
  Column places{};
  league::depth_charts::GivePlaces(places, c, league::depth_charts::RankPlaces(c, false), 1, 7, 7);
  EXPECT_EQ(places[4], 7);
  EXPECT_EQ(places[9], 6);
  int given = 0;
  for (int v : places) given += v > 0;
  EXPECT_EQ(given, 2);
}

// --- the pitching chart -------------------------------------------------------------

class PitchingChart : public DefaultManagerClub {};

struct PitcherCase {
  const char* what;
  const char* throws;
  Pitched line;
  const char* era;
  league::depth_charts::PitcherWeights expected;
};

void ExpectWeights(const league::depth_charts::PitcherWeights& got, const league::depth_charts::PitcherWeights& want) {
  EXPECT_EQ(got.closerVsLeft, want.closerVsLeft);
  EXPECT_EQ(got.closerVsRight, want.closerVsRight);
  EXPECT_EQ(got.setupVsLeft, want.setupVsLeft);
  EXPECT_EQ(got.setupVsRight, want.setupVsRight);
  EXPECT_EQ(got.mopUp, want.mopUp);
  EXPECT_EQ(got.longRelief, want.longRelief);
  EXPECT_EQ(got.rotation, want.rotation);
}

// The staff of the whole-chart test below; weights by "Real Life Usage" in a
// 162-game season of 1990. Order of the weights: closer L, R, setup L, R,
// mop-up, long relief, rotation.
const PitcherCase kStaff[] = {
    {"ace", "R", {.g = 33, .gs = 33, .cg = 5, .er = 80, .outs = 660}, "3.27", {0, 0, 0, 0, 0, 0, 36}},
    {"second starter", "L", {.g = 30, .gs = 28, .cg = 1, .er = 90, .outs = 540}, "4.5", {0, 0, 0, 0, 0, 0, 31}},
    // Saves 30 by 0.3 and 0.7, plus 2 for 60 relief games; 26 middle games
    // at 1.25 innings: long relief 2.6 -> 3, a quarter -> 1; setup 25 x 0.9.
    {"closer", "R", {.g = 60, .sv = 30, .er = 20, .outs = 210}, "2.57", {11, 23, 7, 16, 0, 1, 0}},
    // Mop-up 70 x (3.46 / 4.5) squared = 41.4.
    {"setup lefty", "L", {.g = 70, .sv = 3, .er = 25, .outs = 195}, "3.46", {3, 4, 25, 37, 41, 1, 0}},
    // Long relief 35 x 0.1 = 3.5 -> 4, six times for a starter now and then;
    // mop-up 35 x (6 / 4.5) squared, held to his 40 games.
    {"swingman", "R", {.g = 40, .gs = 5, .er = 60, .outs = 270}, "6", {0, 0, 3, 6, 40, 24, 6}},
};

TEST_F(PitchingChart, WeightsOfEachRole) {
  double hand = 0;
  for (const PitcherCase& c : kStaff) {
    SCOPED_TRACE(c.what);
    Join(1, c.throws);
    Pitch(1, c.line);
    ExpectWeights(league::depth_charts::WeighPitcher(P(1), 0, 1990, 162, c.era, hand), c.expected);
  }
}

TEST_F(PitchingChart, SavesCountLessInOlderSeasons) {
  struct Case {
    int year, closerLeft, closerRight;
  };
  // 10 saves in 50 games of an inning: s = 10 x the season factor; below half
  // the saves it becomes (3 / 3.6) cubed. 50 relief games add 2 to both.
  for (const Case& c : {Case{1939, 2, 2}, Case{1940, 4, 6}, Case{1969, 4, 7}, Case{1970, 5, 9}}) {
    SCOPED_TRACE(c.year);
    Join(1);
    Pitch(1, {.g = 50, .sv = 10, .er = 20, .outs = 150});
    double hand = 0;
    const auto w = league::depth_charts::WeighPitcher(P(1), 0, c.year, 162, "3.6", hand);
    EXPECT_EQ(w.closerVsLeft, c.closerLeft);
    EXPECT_EQ(w.closerVsRight, c.closerRight);
  }
}

TEST_F(PitchingChart, AnOccasionalCloserKeepsBothClosingWeights) {
  struct Case {
    const char* throws;
    int left, right;
  };
  for (const Case& c : {Case{"R", 1, 2}, Case{"L", 2, 1}}) {
    Join(1, c.throws);
    Pitch(1, {.g = 5, .sv = 1, .er = 2, .outs = 15});
    double hand = 0;
    const auto w = league::depth_charts::WeighPitcher(P(1), 0, 1990, 162, "3.6", hand);
    EXPECT_EQ(w.closerVsLeft, c.left) << c.throws;
    EXPECT_EQ(w.closerVsRight, c.right) << c.throws;
  }
}

TEST_F(PitchingChart, PlayerQualityWeights) {
  double hand = 0;
  // (8 - 2.70) x 30 + 1 = 160, times 6.66 / 5 innings, times 0.3 = 63.98.
  Join(1);
  Pitch(1, {.g = 30, .gs = 30, .er = 60, .outs = 600});
  EXPECT_EQ(league::depth_charts::WeighPitcher(P(1), 1, 1990, 162, "2.7", hand).rotation, 64);
  // A short starter with a run average beyond 8 still has a rotation weight of 1.
  Pitch(1, {.g = 10, .gs = 2, .er = 40, .outs = 30});
  EXPECT_EQ(league::depth_charts::WeighPitcher(P(1), 1, 1990, 162, "36", hand).rotation, 1);
  // Three saves or more: (10 - 1.5) x 2 = 17 by 0.3 and 0.7, plus 2.
  Pitch(1, {.g = 50, .sv = 20, .er = 10, .outs = 180});
  const auto w = league::depth_charts::WeighPitcher(P(1), 1, 1990, 162, "1.5", hand);
  EXPECT_EQ(w.closerVsLeft, 7);
  EXPECT_EQ(w.closerVsRight, 14);
}

TEST_F(PitchingChart, RealLifeUsageCountsAPartSeasonForAFullOne) {
  Join(1);
  Pitch(1, {.g = 33, .gs = 33, .er = 80, .outs = 660});
  double hand = 0;
  // 36 x 162 / 81; a weight above 80 first counts 80, and three times at most.
  EXPECT_EQ(league::depth_charts::WeighPitcher(P(1), 0, 1990, 81, "3.27", hand).rotation, 72);
  EXPECT_EQ(league::depth_charts::WeighPitcher(P(1), 0, 1990, 30, "3.27", hand).rotation, 108);
  Pitch(1, {.g = 100, .gs = 100, .er = 80, .outs = 1800});
  EXPECT_EQ(league::depth_charts::WeighPitcher(P(1), 0, 1990, 40, "3.27", hand).rotation, 240);
  EXPECT_EQ(league::depth_charts::WeighPitcher(P(1), 0, 1990, 0, "3.27", hand).rotation, 240);
}

TEST_F(PitchingChart, AMopUpManCountsSevenAtMost) {
  Join(1);
  Pitch(1, {.g = 30, .er = 40, .outs = 90});
  double hand = 0;
  // 30 games, 1 inning each: (7 / 4.5) squared x 30 = 72.6.
  EXPECT_EQ(league::depth_charts::WeighPitcher(P(1), 0, 1990, 162, "12", hand).mopUp, 30);
  EXPECT_EQ(league::depth_charts::WeighPitcher(P(1), 1, 1990, 162, "12", hand).mopUp, 30);
  // At most his games, and 99.
  Pitch(1, {.g = 150, .er = 40, .outs = 450});
  EXPECT_EQ(league::depth_charts::WeighPitcher(P(1), 1, 1990, 162, "12", hand).mopUp, 99);
  EXPECT_EQ(league::depth_charts::WeighPitcher(P(1), 1, 1990, 162, "3", hand).mopUp, 67);
}

TEST_F(PitchingChart, AnUnknownHandTakesThePreviousPitchersShare) {
  Join(1, " ");
  Pitch(1, {.g = 60, .sv = 30, .er = 20, .outs = 210});
  double hand = 0;
  const auto first = league::depth_charts::WeighPitcher(P(1), 0, 1990, 162, "2.57", hand);
  EXPECT_EQ(first.closerVsLeft, 2);   // 0 + 2 for his relief games
  EXPECT_EQ(first.closerVsRight, 32);
  hand = 0.4;
  const auto afterLefty = league::depth_charts::WeighPitcher(P(1), 0, 1990, 162, "2.57", hand);
  EXPECT_EQ(afterLefty.closerVsLeft, 14);
  EXPECT_EQ(afterLefty.closerVsRight, 20);
}

TEST_F(PitchingChart, AWholeStaff) {
  int place = 1;
  for (const PitcherCase& c : kStaff) {
    Join(place, c.throws);
    Pitch(place, c.line);
    ++place;
  }
  Join(6);  // a position player
  Bat(6, {.ab = 500, .h = 140, .g = 150});
  // A pitcher of another club, with more starts than games.
  Join(7, "R", "R", kSlot, 2);
  Pitch(7, {.g = 10, .gs = 12, .sv = 9, .er = 5, .outs = 100});
  for (int k = 1; k <= 7; ++k) P(k).Set(player::RotationSlot, 9);

  league::BuildPitchingDepthChart(kTeam, kSlot);

  struct Expected {
    int rotation, mopUp, longRelief, setupLeft, setupRight, closerLeft, closerRight;
  };
  // Shares: rotation 49, 42, 8; closers 78 / 21 and 84 / 15; setup 20, 71, 8
  // and 27, 62, 10; long relief 4, 4, 91 (the strict order puts the setup
  // lefty before the closer); mop-up 50, 49.
  const Expected expected[] = {
      {14, 0, 0, 0, 0, 0, 0}, {13, 0, 0, 0, 0, 0, 0}, {0, 0, 3, 4, 4, 5, 5}, {0, 5, 4, 5, 5, 4, 4},
      {12, 4, 5, 3, 3, 0, 0}, {0, 0, 0, 0, 0, 0, 0},  {0, 0, 0, 0, 0, 0, 0},
  };
  for (int k = 1; k <= 7; ++k) {
    SCOPED_TRACE(k);
    const Expected& e = expected[k - 1];
    EXPECT_EQ(Byte(k, player::RotationSlot), e.rotation);
    EXPECT_EQ(Byte(k, player::ReliefRole, 1), e.mopUp);
    EXPECT_EQ(Byte(k, player::ReliefRole, 2), e.longRelief);
    EXPECT_EQ(Byte(k, player::SetupRole, 1), e.setupLeft);
    EXPECT_EQ(Byte(k, player::SetupRole, 2), e.setupRight);
    EXPECT_EQ(Byte(k, player::CloserRole, 1), e.closerLeft);
    EXPECT_EQ(Byte(k, player::CloserRole, 2), e.closerRight);
  }
  EXPECT_EQ(P(7).Pitching(1).Get(dm::pl::GamesStarted), 10);
}

TEST_F(PitchingChart, ARotationOfTwelveAndNoMore) {
  // Fourteen equal starters: the exchange of equal values puts the last first.
  for (int k = 1; k <= 14; ++k) {
    Join(k);
    Pitch(k, {.g = 30, .gs = 20, .er = 50, .outs = 500});
  }
  league::BuildPitchingDepthChart(kTeam, kSlot);
  const int expected[] = {0, 0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14};
  for (int k = 1; k <= 14; ++k) EXPECT_EQ(Byte(k, player::RotationSlot), expected[k - 1]) << k;
}

// --- the pinch-hitting chart -----------------------------------------------------------

class PinchHittingChart : public DefaultManagerClub {
 protected:
  static league::BattingLineTexts RunsCreated(const std::string& vsLeft, const std::string& vsRight) {
    league::BattingLineTexts t;
    t.RunsCreated = {vsLeft, vsRight, ""};
    return t;
  }
};

TEST_F(PinchHittingChart, WeightsOfEachKindOfBatter) {
  struct Case {
    const char* what;
    const char* bats;
    Batted line;
    int catcherGames, usage, hand;
    double expected;
  };
  const Case cases[] = {
      // 5 x 5 + 10 = 35, then 1.2 plate appearances a game: 35 x 6 + 6.
      {"left-handed bench bat vs right", "L", {.ab = 120, .g = 99}, 0, 0, 2, 216},
      {"the same vs left", "L", {.ab = 120, .g = 99}, 0, 0, 1, 36},
      {"switch hitter", "B", {.ab = 120, .g = 99}, 0, 0, 2, 36},
      {"1.5 a game", "L", {.ab = 150, .g = 99}, 0, 0, 2, 35 * 4 + 4},
      {"2 a game", "L", {.ab = 200, .g = 99}, 0, 0, 2, 35 * 2 + 2},
      {"2.5 a game", "L", {.ab = 250, .g = 99}, 0, 0, 2, 35 + 1},
      {"3 a game", "L", {.ab = 300, .g = 99}, 0, 0, 2, 35 * 0.4},
      {"3.5 a game", "L", {.ab = 350, .g = 99}, 0, 0, 2, 35 * 0.3},
      {"a regular of 4.2 a game", "L", {.ab = 420, .g = 99}, 0, 0, 2, 35 * 0.2},
      {"above 500 at bats", "L", {.ab = 510, .g = 99}, 0, 0, 2, 35 * 0.2 * 0.2},
      {"100 at bats: no playing-time factor", "L", {.ab = 100, .g = 99}, 0, 0, 2, 35},
      {"Player Quality from 26 at bats, 20 against right-handers", "L", {.ab = 26, .g = 99, .abVsLeft = 6}, 0, 1, 2,
       35 * 0.25 * 6 + 6},
      {"19 games", "L", {.ab = 60, .g = 19}, 0, 0, 2, 35 * 0.25},
      {"39 games", "L", {.ab = 60, .g = 39}, 0, 0, 2, 35 * 0.5},
      {"19 games, Player Quality: 3 a game", "L", {.ab = 60, .g = 19}, 0, 1, 2, 35 * 0.4},
      {"21 games caught", "L", {.ab = 60, .g = 99}, 21, 0, 2, 35 * 0.2},
      {"51 games caught", "L", {.ab = 60, .g = 99}, 51, 0, 2, 35 * 0.2 * 0.2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Join(1, "R", c.bats);
    Bat(1, c.line);
    Field(1, 2, c.catcherGames);
    EXPECT_NEAR(league::depth_charts::PinchHitWeight(P(1), RunsCreated("5", "5"), c.usage, c.hand), c.expected, 1e-9);
  }
  // No runs created: only the platoon advantage leaves a weight; 255 at most.
  Bat(1, {.ab = 60, .g = 99});
  Field(1, 2, 0);
  EXPECT_EQ(league::depth_charts::PinchHitWeight(P(1), RunsCreated("", ""), 0, 2), 10);
  EXPECT_EQ(league::depth_charts::PinchHitWeight(P(1), RunsCreated("", " 0.0"), 0, 1), 0);
  EXPECT_EQ(league::depth_charts::PinchHitWeight(P(1), RunsCreated("", "60"), 0, 2), 255);
}

TEST_F(PinchHittingChart, PitchersAndPlayersOfFewGamesStayOff) {
  const Batted bench{.ab = 120, .h = 36, .d = 8, .hr = 4, .bb = 12, .g = 110};
  Join(1, "R", "L");  // a pitcher who hits
  Bat(1, {.ab = 120, .h = 50, .hr = 10, .bb = 20, .g = 110});
  Pitch(1, {.g = 1, .er = 1, .outs = 3});
  Join(2, "R", "L");
  Bat(2, bench);
  Join(3, "R", "R");
  Bat(3, bench);
  Join(4, "R", "L");
  Bat(4, {.ab = 12, .h = 6, .g = 4});
  Join(5, "R", "R");  // a catcher
  Bat(5, bench);
  Field(5, 2, 60);
  Join(6, "R", "L", kSlot, 2);  // another club's
  Bat(6, bench);
  P(7).Set(player::PinchHitChoice, 1, 9);

  league::BuildPinchHittingDepthChart(kTeam, kSlot);
  const int vsLeft[] = {0, 14, 15, 0, 13, 0, 0};
  const int vsRight[] = {0, 15, 14, 0, 13, 0, 0};
  for (int k = 1; k <= 7; ++k) {
    EXPECT_EQ(Byte(k, player::PinchHitChoice, 1), vsLeft[k - 1]) << k;
    EXPECT_EQ(Byte(k, player::PinchHitChoice, 2), vsRight[k - 1]) << k;
  }
}

TEST_F(PinchHittingChart, AClubInTheThirdSlotGetsTheSameChart) {
  auto fill = [&](int slot) {
    Join(1, "R", "L", slot);
    Bat(1, {.ab = 120, .h = 40, .d = 8, .hr = 4, .bb = 12, .g = 110}, slot);
    Join(2, "R", "R", slot);
    Bat(2, {.ab = 300, .h = 84, .d = 20, .hr = 12, .bb = 30, .g = 110}, slot);
    Join(3, "R", "R", slot);
    Bat(3, {.ab = 90, .h = 20, .d = 2, .bb = 6, .g = 80}, slot);
  };
  fill(1);
  fill(3);
  league::BuildPinchHittingDepthChart(kTeam, 1);
  league::BuildPinchHittingDepthChart(kTeam, 3);
  for (int k = 1; k <= 3; ++k)
    for (int hand = 1; hand <= 2; ++hand)
      EXPECT_EQ(P(k, 3).Get(player::PinchHitChoice, static_cast<std::size_t>(hand)),
                P(k, 1).Get(player::PinchHitChoice, static_cast<std::size_t>(hand)))
          << k << " " << hand;
  EXPECT_EQ(P(1, 3).Get(player::PinchHitChoice, 2), 15);
}

// --- the position chart ------------------------------------------------------------------

class PositionChart : public DefaultManagerClub {
 protected:
  // On-base plus slugging .700 against left-handers, .850 against right-handers.
  static league::BattingLineTexts Ops() {
    league::BattingLineTexts t;
    t.OnBase = {" .300", " .350", ""};
    t.Slugging = {" .400", " .500", ""};
    return t;
  }
  // A fielder with `games` at `position` of `fielded` in all, and 600 at bats.
  records::PlayerRecord& Fielder(int position, int games, int fielded, int range, const std::string& bats = "R",
                                 int atBats = 600) {
    Join(1, "R", bats);
    for (int k = 1; k <= 9; ++k) Field(1, k, 0);
    Field(1, position, games);
    if (fielded > games) Field(1, position == 4 ? 5 : 4, fielded - games);
    Range(1, position, range);
    Bat(1, {.ab = atBats, .g = fielded});
    return P(1);
  }
  double Weight(int usage, double seasonGames, int position, int hand) {
    return league::depth_charts::PositionWeight(P(1), Ops(), usage, seasonGames, position, hand);
  }
};

TEST_F(PositionChart, WeightsAtEachPosition) {
  // Against right-handers b = 0.75 x 0.95 + 0.25 x 0.8 = 0.9125; against left-handers 0.8375.
  Fielder(6, 150, 150, 5);
  // 150 x 0.9125 x 0.3, a right-handed batter x 0.8, a regular x 1.3, x 0.3.
  EXPECT_NEAR(Weight(0, 162, 6, 2), 150 * 0.9125 * 0.3 * 0.8 * 1.3 * 0.3, 1e-9);
  EXPECT_NEAR(Weight(0, 162, 6, 1), 150 * 0.8375 * 0.3 * 1.3 * 0.3, 1e-9);
  // Player Quality: 162 from 10 games on; range (9 + 20) / 25; a share of 0.12
  // gives 0.6, raised halfway to 1.
  Fielder(3, 12, 100, 9, "L");
  EXPECT_NEAR(Weight(1, 162, 3, 2), 162 * 0.9125 * 0.3 * (29.0 / 25) * 0.8 * 0.3, 1e-9);
  // Below 10 games his own games, a share of 0.09 (0.4), and a weight of 1 at least.
  Fielder(3, 9, 100, 9, "L");
  EXPECT_EQ(Weight(1, 162, 3, 2), 1);
  // Designated hitter: 3 x (150 - 20) + 0.05 x 150, over a season of 81 games.
  Fielder(4, 20, 20, 5, "L", 500);
  Bat(1, {.ab = 500, .g = 150});
  EXPECT_NEAR(Weight(0, 81, 10, 2), 397.5 * 2 * 0.9125 * 0.3 * 0.3, 1e-9);
  // Range up the middle and at the corners.
  Fielder(8, 150, 150, 8);
  EXPECT_NEAR(Weight(1, 162, 8, 2), 162 * 0.9125 * 0.3 * (18.0 / 15) * 0.3, 1e-9);
  Fielder(9, 150, 150, 5);
  EXPECT_NEAR(Weight(1, 162, 9, 2), 162 * 0.9125 * 0.3 * (35.0 / 35) * 0.3, 1e-9);
  // A designated hitter of 300 games in a 30-game season is held to 255.
  Fielder(4, 0, 0, 0);
  Bat(1, {.ab = 600, .g = 300});
  EXPECT_EQ(Weight(0, 30, 10, 2), 255);
}

TEST_F(PositionChart, ShareOfFieldedGames) {
  struct Case {
    int games, fielded;
    double factor;
  };
  // 40 of 200 is 0.2, not above it; the weights of a switch hitter with no regular's bonus.
  for (const Case& c : {Case{40, 199, 1}, Case{40, 200, 0.8}, Case{30, 199, 0.8}, Case{30, 200, 0.6}}) {
    SCOPED_TRACE(c.games * 1000 + c.fielded);
    Fielder(6, c.games, c.fielded, 5, "B");
    EXPECT_NEAR(Weight(0, 162, 6, 2), c.games * 0.9125 * 0.3 * c.factor * 0.3, 1e-9);
  }
}

TEST_F(PositionChart, SampleSizeAndRegularsLadders) {
  struct Case {
    int hand, atBats;
    double factor;
  };
  for (const Case& c : {Case{1, 19, 0.25}, Case{1, 20, 0.5}, Case{1, 39, 0.5}, Case{1, 59, 0.75}, Case{1, 60, 1},
                        Case{2, 39, 0.5}, Case{2, 40, 0.75}, Case{2, 79, 0.75}, Case{2, 80, 1}}) {
    SCOPED_TRACE(c.hand * 1000 + c.atBats);
    Fielder(6, 150, 150, 5, "B", c.atBats);
    const double b = c.hand == 1 ? 0.8375 : 0.9125;
    EXPECT_NEAR(Weight(0, 162, 6, c.hand), 150 * b * 0.3 * c.factor * 1.3 * 0.3, 1e-9);
  }
  struct Regular {
    int games;
    double bonus;
  };
  for (const Regular& r : {Regular{121, 1.3}, Regular{120, 1.2}, Regular{101, 1.2}, Regular{100, 1.1},
                           Regular{81, 1.1}, Regular{80, 1}}) {
    SCOPED_TRACE(r.games);
    Fielder(6, r.games, r.games, 5, "B");
    EXPECT_NEAR(Weight(0, 162, 6, 2), r.games * 0.9125 * 0.3 * r.bonus * 0.3, 1e-9);
  }
}

TEST_F(PositionChart, WhoeverPlayedThePositionKeepsAWeight) {
  Fielder(7, 1, 150, 0, "L", 30);
  EXPECT_EQ(Weight(0, 162, 7, 1), 1);
  Fielder(6, 150, 150, 5);
  P(1).Set(player::NeverHitVsLefty, 1);
  EXPECT_EQ(Weight(0, 162, 6, 1), 1);  // a hundredth of 14.7
  Fielder(6, 0, 150, 5);
  EXPECT_EQ(Weight(0, 162, 6, 1), 0);
  EXPECT_EQ(Weight(1, 162, 6, 1), 0);
  EXPECT_EQ(Weight(2, 162, 6, 1), 0);  // an unknown preference ranks designated hitters only
  EXPECT_GT(Weight(2, 162, 10, 1), 0);
}

TEST_F(PositionChart, ACatchersChart) {
  // Eight catchers by games caught; an outfielder, who never caught.
  for (int k = 1; k <= 8; ++k) {
    Join(k);
    Field(k, 2, 30 * k);
    Bat(k, {.ab = 300, .h = 80, .bb = 30, .g = 30 * k});
    P(k).Set(player::PositionDepth(2, 1), 9);
  }
  Join(9);
  Field(9, 8, 150);
  Bat(9, {.ab = 600, .h = 180, .bb = 60, .g = 150});
  SeasonGames(9, 12);
  league::BuildPositionDepthChart(kTeam, kSlot);
  for (int hand = 1; hand <= 2; ++hand) {
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(P(k).Get(player::PositionDepth(2, hand)), k - 1) << k;
    EXPECT_EQ(P(9).Get(player::PositionDepth(2, hand)), 0);
    EXPECT_EQ(P(9).Get(player::PositionDepth(8, hand)), 7);
  }
  EXPECT_EQ(SeasonGamesOf(9), 30);
}

}  // namespace
}  // namespace halvar::testing
