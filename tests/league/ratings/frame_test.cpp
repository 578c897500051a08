// The generators' frame: the era lookup and its fallbacks, stores, the runs
// in order (what one generator leaves for the next), and the regeneration
// the league rules load runs on a player file in the old coding.
#include "league/ratings/frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "league/files/rules.h"
#include "platform/files.h"
#include "league/ratings/ratings_fixture.h"
#include "records/league_rules_record.h"
#include "support/fixture_league.h"

namespace halvar::league {
namespace {

namespace player = records::player;
namespace bl = records::batting_line;
namespace era = records::era;
namespace pos = records::position;
using records::EraRecord;
using records::PlayerRecord;
using testing::EraRates;
using testing::MakePlayer;
using testing::SetBatting;
using testing::SetFielding;

class RatingsFrameTest : public testing::RatingsTable {};

bool HasHits(const EraRecord& r) { return r.Get(era::Hits) > 0; }

TEST_F(RatingsFrameTest, TheEraRecordOfASeasonAndItsFallbacks) {
  EraRates y2000;
  y2000.hits = 270;
  testing::SetEra(2000, 1, y2000);
  const ratings::Season substitute{2000, 1};
  auto hitsOf = [&](ratings::Season s) {
    const EraRecord* r = ratings::EraFor(s, substitute, HasHits);
    return r ? r->Get(era::Hits) : -1.0;
  };
  EXPECT_DOUBLE_EQ(hitsOf({1985, 1}), 252.15);
  EXPECT_DOUBLE_EQ(hitsOf({1985, 4}), 252.15);  // an empty league: league 1 of the year
  EXPECT_DOUBLE_EQ(hitsOf({1990, 1}), 270);     // an empty year: the substitute season
  EXPECT_DOUBLE_EQ(hitsOf({1850, 1}), 270);     // before the table
  EXPECT_DOUBLE_EQ(hitsOf({1985, 21}), 270);
  testing::ClearEra(2000, 1);
  EXPECT_DOUBLE_EQ(hitsOf({1990, 1}), -1);      // nothing to be had

  PlayerRecord p = MakePlayer(2051, 1);
  EXPECT_EQ(ratings::SeasonOf(p, ratings::kSeason2000).year, 2000);
  p.Set(player::Year, 1990);
  p.Set(player::League, 3);
  EXPECT_EQ(ratings::SeasonOf(p, ratings::kSeason2000).league, 1);
  EXPECT_EQ(ratings::SeasonOf(p, ratings::kSeasonDurability).league, 3);
  EXPECT_EQ(ratings::SeasonOf(p, ratings::kSeasonHitAndRun).year, 2009);
}

TEST_F(RatingsFrameTest, StoresRoundHalvesToEvenWithinTheRange) {
  EXPECT_EQ(ratings::Store(2.5, 0, 10), 2);
  EXPECT_EQ(ratings::Store(3.5, 0, 10), 4);
  EXPECT_EQ(ratings::Store(-4, 0, 10), 0);
  EXPECT_EQ(ratings::Store(112, 100, 110), 110);
  EXPECT_EQ(ratings::Store(std::numeric_limits<double>::infinity(), 0, 9), 9);
  EXPECT_EQ(ratings::Store(std::nan(""), 100, 110), 100);
  EXPECT_DOUBLE_EQ(ratings::RoundUpAtHalf(2.5), 3);
  EXPECT_DOUBLE_EQ(ratings::RoundUpAtHalf(2.49), 2);
}

TEST_F(RatingsFrameTest, TheFullRunPassesEachGeneratorWhatTheEarlierOnesLeft) {
  // A speedy right fielder who caught a few games: bunting reads the base running of the same
  // run, the passed-ball rate overwrites the catcher arm's, and the range raises the arm.
  PlayerRecord p = MakePlayer();
  SetBatting(p, {151, 636, 170, 20, 10, 1, 40, 110, 25, 50, 115, 0, 5, 1});  // colemvi01 1985
  SetFielding(p, pos::kRightField, 15, 30, 0);  // too few games for the historical arm floors
  SetFielding(p, pos::kCatcher, 11, 60, 2);
  p.Set(player::PassedBalls, 1, 1);
  p.Set(player::BaseRunningRating, 2);
  PlayerRecord other = MakePlayer();
  SetFielding(other, pos::kLeftField, 100, 200, 30);
  SetFielding(other, pos::kCatcher, 100, 600, 80);
  const int n = Add(p);
  Add(other);
  Ratings().PositionRangeNorms = {0, 1.8, 6.6, 9.5, 4.9, 2.9, 4.7, 2.0, 2.6, 2.1};
  GenerateAllDefaultRatings();
  const PlayerRecord& r = Entry(n);
  EXPECT_EQ(r.Get(player::BaseRunningRating), 10);
  EXPECT_EQ(r.Get(player::BuntHitRating), 110);    // with running 2 it would be 101
  EXPECT_EQ(r.Get(player::PassedBallRate), 3);     // 0.25 / (1 / 11) = 2.75; the catcher arm left 5
  EXPECT_EQ(r.Get(player::OutfieldArm), 3);        // no assists gives 1, raised for a regular right fielder
}

TEST_F(RatingsFrameTest, RegenerationLeavesEveryCodedRatingInItsRange) {
  PlayerRecord junk = MakePlayer();
  SetBatting(junk, {151, 636, 170, 20, 10, 1, 40, 110, 25, 50, 115, 0, 5, 1});
  for (auto f : {player::StealJumpRating, player::PitcherType, player::BatterType, player::BuntHitRating,
                 player::BuntSacRating})
    junk.Set(f, 7);
  PlayerRecord corrupt = junk;
  corrupt.RealBattingTotals().Set(bl::Hits, -3);
  corrupt.RealPitchingTotals().Set(bl::Walks, 999);
  PlayerRecord empty;
  empty.Set(player::BatterType, 255);
  const std::vector<PlayerRecord> players = {junk, corrupt, empty, MakePlayer(1850, 9, 99)};
  for (bool withEra : {true, false}) {
    SCOPED_TRACE(withEra ? "era table" : "empty era table");
    SetUp();
    if (!withEra) testing::ClearEra(1985, 1);
    for (const auto& p : players) Add(p);
    RegenerateCodedRatings();
    for (int n = 1; n <= 4; ++n) {
      for (auto f : {player::StealJumpRating, player::PitcherType, player::BatterType, player::BuntHitRating,
                     player::BuntSacRating}) {
        EXPECT_GE(Entry(n).Get(f), 100) << n;
        EXPECT_LE(Entry(n).Get(f), 110) << n;
      }
    }
  }
}

TEST(RatingRegenerationTest, TheRulesLoadRegeneratesAPlayerFileInTheOldCoding) {
  testing::FixtureLeague league;
  ResetRatingsState();
  league.Write();  // the fixture's players carry jump, pitcher and batter types of 0
  const std::vector<std::uint8_t> rules = records::EncodeLeagueRules(records::LeagueRulesRecord{});
  ASSERT_TRUE(platform::WriteFileAtomically(testing::FixtureLeague::File("BBRULES"),
                                            std::string(rules.begin(), rules.end())));
  LoadLeagueRules();
  for (int n = 1; n <= testing::FixtureLeague::kPlayerCount; ++n) {
    const auto p = testing::FixtureLeague::ReadRecord<PlayerRecord>(player::kFileName, n);
    for (auto f : {player::StealJumpRating, player::PitcherType, player::BatterType, player::BuntHitRating,
                   player::BuntSacRating}) {
      EXPECT_GE(p.Get(f), 100) << n;
      EXPECT_LE(p.Get(f), 110) << n;
    }
    EXPECT_EQ(p.Get(player::LastName), league.Player(n).Get(player::LastName));
  }
}

}  // namespace
}  // namespace halvar::league
