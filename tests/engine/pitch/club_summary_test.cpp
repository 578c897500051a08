// The roster summary a game keeps of its clubs: gathered for the game set up
// and only once play is under way, and read by the bench count and the usual
// defence with the same results as the records read directly.
#include "engine/pitch/club_summary.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/finder/stages.h"
#include "engine/finder/state.h"
#include "engine/manager/bench.h"
#include "engine/manager/manager_state.h"
#include "engine/pitch/game_state.h"
#include "formulas/random.h"
#include "league/files/game_globals.h"
#include "league/loader/team_slots.h"
#include "records/player_record.h"
#include "support/game_fixture.h"

namespace halvar::engine {
namespace {

namespace pr = records::player;

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

void SetUnderway(bool underway) { TheGame().GameUnderway = underway ? "Y" : "N"; }

std::vector<int> ClubPlacesRead(int side) {
  std::vector<int> places;
  const int club = league::Game().SideTeamNumber[Z(side)];
  for (int p = 1; p <= kSummaryPlaces; ++p)
    if (league::TeamLoader().GamePlayers[Z(side)][Z(p)].Get(pr::TeamNumber) == club) places.push_back(p);
  return places;
}

std::vector<int> ClubPlacesKept(const SideSummary& s) {
  return {s.clubPlaces.begin(), s.clubPlaces.begin() + s.clubCount};
}

class ClubSummaryTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(season_.Installed()); }
  halvar::testing::SeasonGame season_;
};

TEST_F(ClubSummaryTest, IsGatheredForTheGameSetUpOnceUnderway) {
  ASSERT_TRUE(season_.Start(5, 1));
  EXPECT_EQ(ClubSummary(1), nullptr);  // the review and the lineups may still move players
  SetUnderway(true);
  ASSERT_NE(ClubSummary(1), nullptr);
  EXPECT_EQ(ClubPlacesKept(*ClubSummary(1)), ClubPlacesRead(1));

  // The same clubs again, with a player moved off the club before the first
  // pitch: the new game's summary must not keep the last game's roster.
  ASSERT_TRUE(season_.Start(5, 1));
  const std::vector<int> before = ClubPlacesRead(1);
  ASSERT_FALSE(before.empty());
  league::TeamLoader().GamePlayers[1][Z(before.front())].Set(pr::TeamNumber, std::uint8_t{0});
  SetUnderway(true);
  ASSERT_NE(ClubSummary(1), nullptr);
  EXPECT_EQ(ClubPlacesKept(*ClubSummary(1)), ClubPlacesRead(1));
  EXPECT_EQ(ClubSummary(1)->clubCount + 1, static_cast<int>(before.size()));
}

// What the bench count leaves for a side, and the draws it took.
struct BenchOutcome {
  std::array<std::int32_t, 11> atPosition{};
  std::int32_t relievers = 0, pinchHitters = 0, noReliever = 0;
  std::array<std::int32_t, league::kStatusPlaces> reserve{};
  std::uint64_t draws = 0;
  bool operator==(const BenchOutcome&) const = default;
};

BenchOutcome CountBenchSeeded(int side) {
  formulas::SeedRandom(77);
  formulas::ResetRandomDrawCount();
  BuildAvailableBench(side);
  const GameState& g = TheGame();
  BenchOutcome o;
  o.atPosition = g.BenchAtPosition;
  o.relievers = g.RelieversAvailable[Z(side)];
  o.noReliever = g.NoRelieverAvailable;
  o.pinchHitters = ComputerManager().bench.AvailablePinchHitters;
  o.reserve = ComputerManager().bench.BenchReserve[Z(side)];
  o.draws = formulas::RandomDrawCount();
  return o;
}

TEST_F(ClubSummaryTest, BenchCountAndUsualDefenceMatchTheRecordsRead) {
  ASSERT_TRUE(season_.Start(5, 1));
  GameState& g = TheGame();
  g.FieldingSide = 2;
  g.BattingSide = 1;
  g.Inning = 8;  // late: relievers and the hand rules all count
  // A used bench player and a fielder playing hurt, so both paths meet them.
  const std::vector<int> visitors = ClubPlacesRead(1);
  ASSERT_GE(visitors.size(), 3u);
  g.LineupEntryByPlayer[1][Z(visitors.back())] = 41;
  g.PlayingHurt[2][Z(g.FieldersByPosition[2][6])] = "1";

  // The batting side: the one the fielding-now rule leaves alone either way.
  SetUnderway(false);
  const BenchOutcome read = CountBenchSeeded(1);
  FinderState& f = Finder();
  f.FieldingTeamKind = "PRO";
  f.HitsPer1000 = 0;
  ApplyDefenceAdjustments();
  const double defenceRead = f.HitsPer1000;

  SetUnderway(true);
  ASSERT_NE(ClubSummary(1), nullptr);
  EXPECT_EQ(CountBenchSeeded(1), read);
  EXPECT_GT(read.draws, 0u);
  f.HitsPer1000 = 0;
  ApplyDefenceAdjustments();
  EXPECT_EQ(f.HitsPer1000, defenceRead);
}

}  // namespace
}  // namespace halvar::engine
