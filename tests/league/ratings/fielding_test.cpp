// Fielding range: real lines against position norms, small samples and the
// season factor, floors and caps, secondary positions held to the main one,
// the right fielder's arm, innings mode, missing norms and repairs.
#include "league/ratings/fielding.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <functional>
#include <vector>

#include "league/ratings/fielding_adjustments.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "league/ratings/ratings_fixture.h"

namespace halvar::league {
namespace {

namespace player = records::player;
namespace bl = records::batting_line;
namespace fl = records::fielding_line;
namespace pl = records::pitching_line;
namespace pos = records::position;
using records::PlayerRecord;
using testing::MakePlayer;
using testing::SeasonLine;
using testing::SetBatting;
using testing::SetFielding;

using Ranges = std::array<int, 10>;  // entry 0 unused

class RangeRatingsTest : public testing::RatingsTable {
 protected:
  void SetUp() override {
    RatingsTable::SetUp();
    // Chances per game at each position, as a league of the 1980s might have them.
    Ratings().PositionRangeNorms = {0, 1.8, 6.6, 9.5, 4.9, 2.9, 4.7, 2.0, 2.6, 2.1};
  }
  static Ranges RangesOf(const PlayerRecord& p) {
    Ranges r{};
    for (int position = 1; position <= 9; ++position)
      r[static_cast<std::size_t>(position)] = p.Get(player::RangeRating, static_cast<std::size_t>(position));
    return r;
  }
  // A fielder without a batting line (no playing-time scaling) in a season from 2000.
  static PlayerRecord Fielder(int year = 2005) { return MakePlayer(year); }
  static Ranges Rate(const PlayerRecord& p) {
    const int n = Add(p);
    GenerateDefaultFieldingRangeRatings();
    return RangesOf(Entry(n));
  }
};

// 1985 lines of league 1 (fielding by position from the public database's
// outfield split), worked out by hand against the norms above.
TEST_F(RangeRatingsTest, RealSeasonLinesGetTheirRanges) {
  struct Case {
    const char* who;
    SeasonLine line;
    std::vector<std::array<int, 4>> fielding;  // position, games, putouts, assists
    Ranges ranges;
  };
  const std::vector<Case> cases = {
      // 813 chances in 158 games, 3.80 plate appearances a game (no scaling), 0.95 before 2000: q = 1.04.
      {"smithoz01", {158, 537, 148, 22, 3, 6, 54, 31, 8, 65, 27, 2, 9, 2}, {{6, 158, 264, 549}},
       {0, 0, 0, 0, 0, 0, 6, 0, 0, 0}},
      // Second base q = 0.89; one game at short: 1 less 3, raised to the floor of 1.
      {"backmwa01", {145, 520, 142, 24, 5, 1, 38, 30, 12, 36, 72, 1, 14, 3}, {{4, 140, 272, 370}, {6, 1, 1, 0}},
       {0, 0, 0, 0, 3, 0, 1, 0, 0, 0}},
      // 4.51 plate appearances a game scale by 0.91. Left q = 0.86; centre 0.59 raised to 3 (17 games);
      // right 0.58 raised to 2 (10 games).
      {"colemvi01", {151, 636, 170, 20, 10, 1, 40, 110, 25, 50, 115, 0, 5, 1},
       {{7, 138, 265, 9}, {8, 17, 30, 0}, {9, 10, 12, 2}}, {0, 0, 0, 0, 0, 0, 0, 3, 3, 2}},
      {"mcgeewi01", {152, 612, 216, 26, 18, 10, 82, 56, 16, 34, 86, 0, 1, 5}, {{7, 3, 0, 0}, {8, 146, 378, 10}},
       {0, 0, 0, 0, 0, 0, 0, 1, 5, 0}},
      // Centre field q = 0.74, raised to 3 by the centre fielder's floor.
      {"murphda05", {162, 616, 185, 32, 2, 37, 111, 10, 3, 90, 141, 1, 0, 5}, {{8, 161, 337, 8}},
       {0, 0, 0, 0, 0, 0, 0, 0, 3, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    SetUp();
    PlayerRecord p = MakePlayer();
    SetBatting(p, c.line);
    for (const auto& f : c.fielding) SetFielding(p, f[0], f[1], f[2], f[3]);
    EXPECT_EQ(Rate(p), c.ranges);
  }

  // goodedw01 1985: 63 chances in 35 games, scaled 1.25 for 2.7 plate appearances a game and 0.5
  // for 7.7 innings a start: q = 0.59, raised to 3 for more than 30 games.
  SetUp();
  PlayerRecord p = MakePlayer();
  SetBatting(p, {35, 93, 21, 2, 0, 1, 9, 0, 0, 5, 15, 0, 9, 0});
  SetFielding(p, pos::kPitcher, 35, 25, 38);
  p.Pitching(1).Set(pl::Games, 35);
  p.Pitching(1).Set(pl::OutsPitched, 830);
  EXPECT_EQ(Rate(p), (Ranges{0, 3, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(RangeRatingsTest, SmallSamplesAndTheSeasonFactor) {
  struct Case {
    const char* name;
    int year, position, games, chances;
    int rating;
  };
  // Chances chosen for q well above 1.23 (a 9 before the caps).
  const std::vector<Case> cases = {
      {"one game at short", 2005, pos::kShortstop, 1, 10, 3},
      {"one game in left", 2005, pos::kLeftField, 1, 10, 3},
      {"three games", 2005, pos::kThirdBase, 3, 20, 4},
      {"seven games", 2005, pos::kThirdBase, 7, 40, 5},
      {"twelve games", 2005, pos::kThirdBase, 12, 60, 6},
      {"20 games", 2005, pos::kThirdBase, 20, 100, 9},
      // 1981: 12 games count 17.64, capped at 7 and then at 6; 13 count 19.11 and keep 7.
      {"12 games of 1981", 1981, pos::kThirdBase, 12, 48, 6},
      {"13 games of 1981", 1981, pos::kThirdBase, 13, 52, 7},
      {"13 games of 1990", 1990, pos::kThirdBase, 13, 52, 6},
      // One game of 1981 counts 1.47, between the bands: no small-sample cut, the final caps give 4.
      {"one game of 1981 in left", 1981, pos::kLeftField, 1, 10, 4},
      {"one game of 1981 at short", 1981, pos::kShortstop, 1, 10, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    PlayerRecord p = Fielder(c.year);
    SetFielding(p, c.position, c.games, c.chances, 0);
    EXPECT_EQ(Rate(p)[static_cast<std::size_t>(c.position)], c.rating);
  }
  EXPECT_DOUBLE_EQ(ratings::RangeSeasonFactor(1994), 1.42);
  EXPECT_DOUBLE_EQ(ratings::RangeSeasonFactor(1995), 1.12);
  EXPECT_DOUBLE_EQ(ratings::RangeSeasonFactor(1996), 1.0);
}

TEST_F(RangeRatingsTest, SecondaryPositionsFollowTheMainOne) {
  struct Case {
    const char* name;
    int leftFieldChances;
    int leftField;
  };
  // A regular shortstop (705 chances in 150 games: q = 1.0, rated 5) with 12 games in left.
  const std::vector<Case> cases = {
      {"rated 2 in left, raised to 5 less 2", 19, 3},
      {"rated 7 in left, lowered to 5", 27, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    PlayerRecord p = Fielder();
    SetFielding(p, pos::kShortstop, 150, 300, 405);
    SetFielding(p, pos::kLeftField, 12, c.leftFieldChances, 0);
    const Ranges r = Rate(p);
    EXPECT_EQ(r[pos::kShortstop], 5);
    EXPECT_EQ(r[pos::kLeftField], c.leftField);
  }

  // At least 3 games at second, third and short: at least 3 at each.
  SetUp();
  PlayerRecord utility = Fielder();
  for (int position : {pos::kSecondBase, pos::kThirdBase, pos::kShortstop}) SetFielding(utility, position, 3, 0, 0);
  EXPECT_EQ(Rate(utility), (Ranges{0, 0, 0, 0, 3, 3, 3, 0, 0, 0}));
}

TEST_F(RangeRatingsTest, FloorsByPositionAndGames) {
  struct Case {
    const char* name;
    int position, games, chances;
    int rating;
  };
  const std::vector<Case> cases = {
      {"a poor centre fielder of 11 games", pos::kCenterField, 11, 0, 3},
      {"a poor left fielder of 11 games", pos::kLeftField, 11, 0, 2},
      {"a poor left fielder of 4 games", pos::kLeftField, 4, 0, 1},
      {"a pitcher of 31 games", pos::kPitcher, 31, 0, 3},
      {"a pitcher never above 7", pos::kPitcher, 40, 400, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    PlayerRecord p = Fielder();
    SetFielding(p, c.position, c.games, c.chances, 0);
    EXPECT_EQ(Rate(p)[static_cast<std::size_t>(c.position)], c.rating);
  }
}

TEST_F(RangeRatingsTest, ARegularRightFielderHasAnArmOfAtLeast3) {
  // Few games and no assists, so the historical floors of the arm do not come in.
  for (int arm : {1, 5}) {
    SCOPED_TRACE(arm);
    SetUp();
    PlayerRecord p = Fielder();
    SetFielding(p, pos::kRightField, 15, 30, 0);
    SetFielding(p, pos::kLeftField, 10, 20, 0);
    p.Set(player::OutfieldArm, arm);
    const int n = Add(p);
    GenerateDefaultFieldingRangeRatings();
    EXPECT_EQ(Entry(n).Get(player::OutfieldArm), std::max(arm, 3));
  }
  // A main position elsewhere leaves the arm alone.
  SetUp();
  PlayerRecord p = Fielder();
  SetFielding(p, pos::kLeftField, 150, 300, 0);
  p.Set(player::OutfieldArm, 1);
  const int n = Add(p);
  GenerateDefaultFieldingRangeRatings();
  EXPECT_EQ(Entry(n).Get(player::OutfieldArm), 1);
}

// The corrections need a main position (games at 2 to 9): a pure pitcher
// keeps the rating of his position pass, one who also played first gets his.
TEST_F(RangeRatingsTest, HistoricalCorrectionsNeedAMainPosition) {
  for (const bool fielded : {false, true}) {
    SCOPED_TRACE(fielded ? "a game at first too" : "pitcher only");
    SetUp();
    const std::string folder = League().folders.ProgramFolder;
    std::filesystem::create_directories(platform::HostPath(folder));
    ASSERT_TRUE(platform::WriteFileAtomically(platform::HostPath(platform::JoinWindows(folder, kFieldingAdjustmentsFileName)),
                                              "Arvel - Quintrand - PitcherRange - = - 10\r\n"));
    PlayerRecord p = Fielder();
    p.Set(player::FirstName, "Arvel");
    p.Set(player::LastName, "Quintrand");
    SetFielding(p, pos::kPitcher, 35, 20, 30);
    if (fielded) SetFielding(p, pos::kFirstBase, 1, 10, 0);
    EXPECT_EQ(Rate(p)[pos::kPitcher], fielded ? 10 : 7);
  }
}

// The caps by games are a fielder's: a pure pitcher keeps his position
// pass's rating, one who also played a position has his pitching capped.
TEST_F(RangeRatingsTest, APurePitcherIsNotCappedByGames) {
  for (const bool fielded : {false, true}) {
    SCOPED_TRACE(fielded ? "a game at first too" : "pitcher only");
    SetUp();
    PlayerRecord p = Fielder();
    SetFielding(p, pos::kPitcher, 12, 40, 0);  // q far above 1.23; 12 games cap it at 7
    if (fielded) SetFielding(p, pos::kFirstBase, 1, 10, 0);
    EXPECT_EQ(Rate(p)[pos::kPitcher], fielded ? 6 : 7);
  }
}

TEST_F(RangeRatingsTest, TheHistoricalImportWindowCountsGamesTwoAndAHalfTimesAndCapsAt8) {
  Ratings().BbImportNegroLeagueDataFormVisible = true;
  PlayerRecord p = Fielder();
  SetFielding(p, pos::kShortstop, 60, 600, 0);
  SetFielding(p, pos::kThirdBase, 4, 40, 0);  // 10 games' worth: not cut, capped at 7 and then 6
  const Ranges r = Rate(p);
  EXPECT_EQ(r[pos::kShortstop], 8);
  EXPECT_EQ(r[pos::kThirdBase], 6);
}

TEST_F(RangeRatingsTest, PerInningModeAndMissingNorms) {
  Ratings().PositionRangeNorms[pos::kShortstop] = 0.5;
  PlayerRecord p = Fielder();
  SetFielding(p, pos::kShortstop, 150, 300, 405);
  p.Set(player::InningsAtPosition, pos::kShortstop, 1300);
  const int n = Add(p);
  Ratings().RangeByInningsMode = 1;
  GenerateDefaultFieldingRangeRatings();
  EXPECT_EQ(RangesOf(Entry(n))[pos::kShortstop], 7);  // 705 / 1301 = 0.542 an inning: q = 1.08
  Ratings().RangeByInningsMode = 0;
  GenerateDefaultFieldingRangeRatings();
  EXPECT_EQ(RangesOf(Entry(n))[pos::kShortstop], 9);  // 4.7 a game

  // A norm still 0 is taken as 5 and left so in the table.
  Ratings().PositionRangeNorms[pos::kShortstop] = 0;
  GenerateDefaultFieldingRangeRatings();
  EXPECT_EQ(RangesOf(Entry(n))[pos::kShortstop], 4);  // 4.7 / 5 = 0.94
  EXPECT_DOUBLE_EQ(Ratings().PositionRangeNorms[pos::kShortstop], 5.0);
}

TEST_F(RangeRatingsTest, CorruptCountsAreClearedInTheEntry) {
  PlayerRecord p = Fielder();
  SetFielding(p, pos::kFirstBase, 150, 3501, -1);
  SetFielding(p, pos::kSecondBase, 10, 20, 2000);
  p.RealBattingTotals().Set(bl::AtBats, 1001);
  p.RealBattingTotals().Set(bl::Walks, -5);
  const int n = Add(p);
  GenerateDefaultFieldingRangeRatings();
  const PlayerRecord& r = Entry(n);
  EXPECT_EQ(r.Fielding(pos::kFirstBase, 1).Get(fl::Putouts), 0);
  EXPECT_EQ(r.Fielding(pos::kFirstBase, 1).Get(fl::Assists), 0);
  EXPECT_EQ(r.Fielding(pos::kSecondBase, 1).Get(fl::Putouts), 20);
  EXPECT_EQ(r.Fielding(pos::kSecondBase, 1).Get(fl::Assists), 2000);
  EXPECT_EQ(r.RealBattingTotals().Get(bl::AtBats), 0);
  EXPECT_EQ(r.RealBattingTotals().Get(bl::Walks), 0);
}

TEST_F(RangeRatingsTest, TheRatioLadder) {
  const std::vector<std::pair<double, int>> ladder = {
      {1.2301, 9}, {1.23, 8}, {1.15, 7}, {1.08, 6}, {1.03, 5}, {0.97, 4}, {0.92, 3}, {0.85, 2}, {0.77, 1}, {0.7701, 2}};
  for (auto [q, rating] : ladder) EXPECT_EQ(ratings::RangeFromRatio(q), rating) << q;
}

}  // namespace
}  // namespace halvar::league
