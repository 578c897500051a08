// The sacrifice and bunt-for-hit ratings: real lines, eligibility, the caps by
// real sacrifices and base running, pitchers, seasons without sacrifice data
// and the repairs written to the entry.
#include "league/ratings/bunting.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "league/ratings/ratings_fixture.h"

namespace halvar::league {
namespace {

namespace player = records::player;
namespace bl = records::batting_line;
namespace pl = records::pitching_line;
namespace pos = records::position;
using records::PlayerRecord;
using testing::EraRates;
using testing::MakePlayer;
using testing::SeasonLine;
using testing::SetBatting;
using testing::SetFielding;

class BuntingRatingsTest : public testing::RatingsTable {
 protected:
  // Rates both ratings of one player; gives the entry.
  static const PlayerRecord& Rate(const PlayerRecord& p) {
    const int n = Add(p);
    GenerateDefaultBuntingRatings();
    return Entry(n);
  }
};

const SeasonLine kColeman{151, 636, 170, 20, 10, 1, 40, 110, 25, 50, 115, 0, 5, 1};  // colemvi01 1985
const SeasonLine kGooden{35, 93, 21, 2, 0, 1, 9, 0, 0, 5, 15, 0, 9, 0};              // goodedw01 1985, batting

PlayerRecord Pitcher(const SeasonLine& line, int runner) {
  PlayerRecord p = MakePlayer();
  SetBatting(p, line);
  p.Set(player::BaseRunningRating, runner);
  SetFielding(p, pos::kPitcher, 35, 25, 38);
  p.Pitching(1).Set(pl::Games, 35);
  p.Pitching(1).Set(pl::OutsPitched, 830);
  return p;
}

// 1985 lines of league 1 with the base-running ratings they get. League
// sacrifice rate 13.689 / 1122.155 = .0122, singles rate .1804.
TEST_F(BuntingRatingsTest, RealSeasonLinesGetTheirRatings) {
  struct Case {
    const char* who;
    SeasonLine line;
    int runner;
    int position, games;
    int sacrifice, hit;
  };
  const std::vector<Case> cases = {
      // 5 sacrifices in 693 chances: (0.59)^0.8 = 0.657, 5 x 0.657 = 3.3 rounds to 3; singles at 1.11 times
      // the league's, times 10 / 5, cut to his running of 10.
      {"colemvi01", kColeman, 10, pos::kLeftField, 138, 103, 110},
      {"backmwa01", {145, 520, 142, 24, 5, 1, 38, 30, 12, 36, 72, 1, 14, 3}, 9, pos::kSecondBase, 140, 109, 109},
      {"smithoz01", {158, 537, 148, 22, 3, 6, 54, 31, 8, 65, 27, 2, 9, 2}, 8, pos::kShortstop, 158, 106, 108},
      // No sacrifice at all; singles 5.12 halved without sacrifices, and running 5 caps it at 3: 2.56.
      {"murphda05", {162, 616, 185, 32, 2, 37, 111, 10, 3, 90, 141, 1, 0, 5}, 5, pos::kCenterField, 161, 100, 103},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    SetUp();
    PlayerRecord p = MakePlayer();
    SetBatting(p, c.line);
    p.Set(player::BaseRunningRating, c.runner);
    SetFielding(p, c.position, c.games, 100, 100);
    const PlayerRecord& r = Rate(p);
    EXPECT_EQ(r.Get(player::BuntSacRating), c.sacrifice);
    EXPECT_EQ(r.Get(player::BuntHitRating), c.hit);
  }

  // goodedw01 1985, a pitcher: 9 in 108 is 6.8 times the league, 3.5 x 4.65 = 16, halved for his 35
  // games pitched; for a hit his running of 1 leaves 1, less 3 for a pitcher.
  SetUp();
  const PlayerRecord& r = Rate(Pitcher(kGooden, 1));
  EXPECT_EQ(r.Get(player::BuntSacRating), 108);
  EXPECT_EQ(r.Get(player::BuntHitRating), 100);
}

TEST_F(BuntingRatingsTest, SacrificeRatingAdjustments) {
  // League sacrifice rate 10 / 1100; 5 sacrifices in 550 chances is the league's rate: v = 1.
  EraRates rates;
  rates.sacrificeHits = 10;
  rates.walks = 80;
  rates.hitByPitch = 5;
  rates.sacrificeFlies = 5;
  const SeasonLine atLeagueRate{150, 500, 130, 20, 3, 5, 50, 5, 5, 40, 80, 0, 5, 4};
  struct Case {
    const char* name;
    std::function<void(PlayerRecord&)> edit;
    int sacrifice;
  };
  const std::vector<Case> cases = {
      {"the league's rate", [](PlayerRecord&) {}, 105},
      {"exactly 1 real sacrifice", [](PlayerRecord& p) { p.RealBattingTotals().Set(bl::SacrificeHits, 1); }, 103},
      {"exactly 2", [](PlayerRecord& p) { p.RealBattingTotals().Set(bl::SacrificeHits, 2); }, 104},
      {"exactly 3", [](PlayerRecord& p) { p.RealBattingTotals().Set(bl::SacrificeHits, 3); }, 105},
      {"none", [](PlayerRecord& p) { p.RealBattingTotals().Set(bl::SacrificeHits, 0); }, 100},
      {"11 games pitched halve it", [](PlayerRecord& p) { p.Pitching(1).Set(pl::Games, 11); }, 102},  // 2.5 to even
      {"a season up to 1920", [](PlayerRecord& p) { p.Set(player::Year, 1920); }, 106},             // 6.5 to even
      {"51 sacrifices against right-handers", [](PlayerRecord& p) { p.Batting(4).Set(bl::SacrificeHits, 51); }, 100},
      {"no team", [](PlayerRecord& p) { p.Set(player::TeamNumber, 0); }, 100},
      {"team 81", [](PlayerRecord& p) { p.Set(player::TeamNumber, 81); }, 100},
      {"released (99)", [](PlayerRecord& p) { p.Set(player::TeamNumber, 99); }, 105},
      {"a primary pitcher gets 3.5 times", [](PlayerRecord& p) { SetFielding(p, pos::kPitcher, 200, 1, 1); }, 104},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    testing::SetEra(1985, 1, rates);
    testing::SetEra(1920, 1, rates);
    PlayerRecord p = MakePlayer();
    SetBatting(p, atLeagueRate);
    p.Set(player::BaseRunningRating, 5);
    c.edit(p);
    EXPECT_EQ(Rate(p).Get(player::BuntSacRating), c.sacrifice);
  }
}

TEST_F(BuntingRatingsTest, PitchersOfTheDesignatedHitterLeagueWhoBarelyBat) {
  struct Case {
    int team, year;
    int sacrifice;
  };
  // Six plate appearances and no sacrifice: 0 from his figures, 5 on a team above 40 from 1973.
  for (const Case& c : {Case{45, 1985, 105}, Case{12, 1985, 100}, Case{45, 1972, 100}}) {
    SCOPED_TRACE(::testing::Message() << "team " << c.team << ", " << c.year);
    SetUp();
    testing::SetEra(1972, 1, EraRates{});
    PlayerRecord p = MakePlayer(c.year, 1, c.team);
    SetBatting(p, {30, 5, 1, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0});
    SetFielding(p, pos::kPitcher, 30, 5, 10);
    p.Pitching(1).Set(pl::Games, 30);
    EXPECT_EQ(Rate(p).Get(player::BuntSacRating), c.sacrifice);
  }
}

TEST_F(BuntingRatingsTest, ASeasonWithoutSacrificeDataRatesFromRunningAndPositions) {
  EraRates rates;
  rates.sacrificeHits = 0;
  struct Case {
    const char* name;
    std::function<void(PlayerRecord&)> edit;
    int sacrifice;
  };
  const std::vector<Case> cases = {
      {"shortstop with 5 games at second", [](PlayerRecord& p) {
         SetFielding(p, pos::kShortstop, 140, 200, 400);
         SetFielding(p, pos::kSecondBase, 5, 10, 10);
       }, 108},
      {"3 games at second do not count", [](PlayerRecord& p) {
         SetFielding(p, pos::kShortstop, 140, 200, 400);
         SetFielding(p, pos::kSecondBase, 3, 5, 5);
       }, 107},
      {"a catcher who played first", [](PlayerRecord& p) {
         SetFielding(p, pos::kCatcher, 100, 600, 60);
         SetFielding(p, pos::kFirstBase, 20, 150, 10);
       }, 104},
      {"11 outs pitched", [](PlayerRecord& p) { p.Pitching(1).Set(pl::OutsPitched, 11); }, 107},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    testing::SetEra(1985, 1, rates);
    PlayerRecord p = MakePlayer();
    SetBatting(p, kColeman);
    p.Set(player::BaseRunningRating, 6);
    c.edit(p);
    EXPECT_EQ(Rate(p).Get(player::BuntSacRating), c.sacrifice);
  }
}

TEST_F(BuntingRatingsTest, BuntForAHitIsHeldByBaseRunning) {
  struct Case {
    const char* name;
    int runner;
    bool pitcher;
    int hit;
  };
  // goodedw01's line: singles at 1.06 times the league's, 5.31 before running.
  const std::vector<Case> cases = {
      {"running 3 never above 1", 3, false, 101}, {"running 4", 4, false, 102},
      {"running 5", 5, false, 103},               {"running 6", 6, false, 104},
      {"running 7: 7 x 1.06 = 7.4, at most 7", 7, false, 107},
      {"a pitcher computed 2 loses 3", 4, true, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    PlayerRecord p = c.pitcher ? Pitcher(kGooden, c.runner) : MakePlayer();
    if (!c.pitcher) {
      SetBatting(p, kGooden);
      p.Set(player::BaseRunningRating, c.runner);
    }
    EXPECT_EQ(Rate(p).Get(player::BuntHitRating), c.hit);
  }

  // Fewer than 10 hits cap at 3; a line out of range is 100.
  SetUp();
  PlayerRecord few = MakePlayer();
  SetBatting(few, {20, 40, 9, 0, 0, 0, 2, 0, 0, 3, 8, 0, 2, 0});
  few.Set(player::BaseRunningRating, 10);
  EXPECT_EQ(Rate(few).Get(player::BuntHitRating), 103);
  SetUp();
  PlayerRecord corrupt = MakePlayer();
  SetBatting(corrupt, kColeman);
  corrupt.RealBattingTotals().Set(bl::Walks, 401);
  corrupt.Set(player::BaseRunningRating, 10);
  EXPECT_EQ(Rate(corrupt).Get(player::BuntHitRating), 100);
}

TEST_F(BuntingRatingsTest, SeasonsOutsideTheTableAndTheirSubstitutes) {
  // 1865: the sacrifice reads 2020, the bunt for a hit 2009 (the table starts in 1876).
  testing::SetEra(2020, 1, EraRates{});
  testing::SetEra(2009, 1, EraRates{});
  PlayerRecord p = MakePlayer(1865, 1);
  SetBatting(p, kColeman);
  p.Set(player::BaseRunningRating, 10);
  const PlayerRecord& r = Rate(p);
  EXPECT_EQ(r.Get(player::BuntSacRating), 104);  // 3 x 1.3 for a season up to 1920
  EXPECT_EQ(r.Get(player::BuntHitRating), 110);

  // Without a singles rate anywhere the bunt for a hit is neutral.
  SetUp();
  testing::ClearEra(1985, 1);
  PlayerRecord q = MakePlayer();
  SetBatting(q, kColeman);
  q.Set(player::BaseRunningRating, 10);
  EXPECT_EQ(Rate(q).Get(player::BuntHitRating), 100);
}

TEST_F(BuntingRatingsTest, AtBatsAbove1000AgainstAHandAreCleared) {
  PlayerRecord p = MakePlayer();
  SetBatting(p, kColeman);
  p.Batting(4).Set(bl::AtBats, 1001);
  p.Batting(1).Set(bl::AtBats, 1000);
  const int n = Add(p);
  SetPlayerBuntingRating(Entry(n));
  EXPECT_EQ(Entry(n).Batting(4).Get(bl::AtBats), 0);
  EXPECT_EQ(Entry(n).Batting(1).Get(bl::AtBats), 1000);
}

}  // namespace
}  // namespace halvar::league
