// The roster summary a game keeps of its clubs: gathered for the game set up
// and only once play is under way, and read by the bench count and the usual
// defence with the same results as the records read directly.
#include "engine/core/club_summary.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/finder/stages.h"
#include "engine/core/finder_state.h"
#include "engine/manager/bench.h"
#include "engine/manager/manager_common.h"
#include "engine/manager/manager_state.h"
#include "engine/manager/pitching/bullpen_situation.h"
#include "engine/manager/pitching/pitching_state.h"
#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "league/files/game_globals.h"
#include "league/files/position_ratings.h"
#include "league/files/team_slots.h"
#include "platform/kept_check.h"
#include "records/player_record.h"
#include "support/game_fixture.h"

namespace halvar::engine {
namespace {

namespace pr = records::player;

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

void SetUnderway(bool underway) { TheGame().GameUnderway = underway; }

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

// A record changed during the game (a person's edit of a depth chart, a
// rating or the roster): renewed, the kept summary and ratings of the game
// follow it and the check mode finds nothing; changed again without the
// renewal, the check mode names the stale value.
TEST_F(ClubSummaryTest, AChangeDuringTheGameIsRenewedAndOneLeftStaleIsSeen) {
  using Rec = records::PlayerRecord;
  struct Case {
    const char* what;
    std::function<void(Rec&, int)> set;
    int renewed, leftStale;
    bool wholeSide;  // renewed as the game screen renews a side
    std::function<bool(int place, int value)> follows;
  };
  const Case cases[] = {
      {"his depth at short against left-handers",
       [](Rec& r, int v) { r.Set(pr::PositionDepth(6, 1), static_cast<std::uint8_t>(v)); }, 9, 1, true,
       [](int place, int v) { return ClubSummary(1)->places[Z(place)].depthVsLeft[6] == v; }},
      {"his range at short", [](Rec& r, int v) { r.Set(pr::RangeRating, 6, static_cast<std::uint8_t>(v)); }, 1, 9,
       false,
       [](int place, int) {
         ClubSummary(1);
         const Rec& r = league::TeamLoader().GamePlayers[1][Z(place)];
         return league::RangeRatingOf(6, 1, place) == league::FreshPositionRatings(r).range[6];
       }},
      {"his club", [](Rec& r, int v) { r.Set(pr::TeamNumber, static_cast<std::uint8_t>(v)); }, 0, 5, false,
       [](int place, int) { return !ClubSummary(1)->places[Z(place)].onClub; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(season_.Start(5, 1));
    SetUnderway(true);
    ASSERT_NE(ClubSummary(1), nullptr);
    const int place = TheGame().FieldersByPosition[1][6];
    ASSERT_EQ(league::TeamLoader().GamePlayers[1][Z(place)].Get(pr::TeamNumber), league::Game().SideTeamNumber[1]);
    {
      platform::kept::CheckKeptValues check;
      c.set(league::TeamLoader().GamePlayers[1][Z(place)], c.renewed);
      if (c.wholeSide) RenewFixedForGame(1);
      else RenewFixedForGame(1, place);
      EXPECT_TRUE(c.follows(place, c.renewed));
      EXPECT_EQ(check.Differences(), std::vector<std::string>{});
    }
    platform::kept::CheckKeptValues check;
    c.set(league::TeamLoader().GamePlayers[1][Z(place)], c.leftStale);
    ClubSummary(1);
    EXPECT_FALSE(check.Differences().empty());
  }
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

// What the bullpen scan leaves, and the draws it took.
struct BullpenOutcome {
  std::int32_t bullpenPick = 0, setupPick = 0, lateRelief = 0, setupCandidate = 0;
  double lastInnings = 0;
  ReliefRole role = ReliefRole::Setup;
  std::uint64_t draws = 0;
  bool operator==(const BullpenOutcome&) const = default;
};

BullpenOutcome ScanBullpenSeeded(std::uint64_t seed) {
  formulas::SeedRandom(seed);
  formulas::ResetRandomDrawCount();
  AssessBullpenSituation();
  const PitchingManagerState& m = PitchingManager();
  return {m.BullpenPick, m.SetupPick, m.LateReliefCandidate, m.SetupCandidate, m.LastInningsPerAppearance,
          m.ReliefRoleNeeded, formulas::RandomDrawCount()};
}

TEST_F(ClubSummaryTest, BullpenScanMatchesTheRecordsReadAndSeesAnEditBetweenGames) {
  auto late = [] {
    GameState& g = TheGame();
    g.FieldingSide = 2;
    g.BattingSide = 1;
    g.Inning = 8;  // late and close: both the setup and the closer scores count
    g.RunsBySide[1] = 3;
    g.RunsBySide[2] = 4;
  };
  ASSERT_TRUE(season_.Start(5, 1));
  late();
  SetUnderway(false);
  std::vector<BullpenOutcome> read, kept;
  for (std::uint64_t seed : {3u, 11u, 29u}) read.push_back(ScanBullpenSeeded(seed));
  SetUnderway(true);
  ASSERT_NE(ClubSummary(2), nullptr);
  for (std::uint64_t seed : {3u, 11u, 29u}) kept.push_back(ScanBullpenSeeded(seed));
  EXPECT_EQ(kept, read);
  ASSERT_GT(read.front().draws, 5u);  // relievers were scanned
  // A reliever the scan looks at, fresh enough to close, made the club's
  // closer between games: the next game's scan must see it, not the last
  // game's figures.
  ASSERT_TRUE(season_.Start(5, 1));
  late();
  const tactics::SlotMarks marks(2);
  int closer = 0;
  for (const int p : ClubPlacesRead(2)) {
    if (p != TheGame().FieldersByPosition[2][1] && marks.Epc(p) >= 40 && marks.Pitches(p) == 0 &&
        marks.Entry(p) == 0 && marks.Out(p) == 0 && marks.Rest(p) == 0 && marks.Over(p) == 0 &&
        league::TeamLoader().GamePlayers[2][Z(p)].Get(pr::OneInningMax) == 0)
      closer = p;
  }
  ASSERT_NE(closer, 0);
  for (std::size_t hand = 1; hand <= 2; ++hand)
    league::TeamLoader().GamePlayers[2][Z(closer)].Set(pr::CloserRole[hand], std::uint8_t{9});
  SetUnderway(true);
  ASSERT_NE(ClubSummary(2), nullptr);
  const BullpenOutcome edited = ScanBullpenSeeded(3);
  EXPECT_EQ(edited.lateRelief, closer);
  SetUnderway(false);
  EXPECT_EQ(ScanBullpenSeeded(3), edited);
}

}  // namespace
}  // namespace halvar::engine
