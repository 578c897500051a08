// The batting ratings: real season lines rated against their era, the
// small-sample caps and guards, the season substitutes and the fallbacks of
// an era table without data, and the power refresh of a loaded player.
#include "league/ratings/batting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/ratings/frame.h"
#include "league/ratings/ratings_fixture.h"

namespace halvar::league {
namespace {

namespace player = records::player;
namespace bl = records::batting_line;
namespace pl = records::pitching_line;
using records::PlayerRecord;
using testing::EraRates;
using testing::MakePlayer;
using testing::SeasonLine;
using testing::SetBatting;

// The tests share one pattern: build a player, put him in the table with Add, run a generator over
// the table and read the result with Entry at the index that Add returned.
class BattingRatingsTest : public testing::RatingsTable {};

// Runs the five generators together for tests that check a whole season line. Tests of a single
// rule call their own generator instead.
void RunBattingGenerators() {
  GenerateDefaultPowerRatings();
  GenerateDefaultHitAndRunRatings();
  GenerateDefaultBattingTypes();
  GenerateDefaultBatterGBFlyRatings();
  GenerateDefaultInjuryRatings();
}

// 1985 lines of league 1 from the public database, worked out by hand against
// that season's rates (league slugging .374, contact .764, home runs per hit .0858).
TEST_F(BattingRatingsTest, RealSeasonLinesGetTheirRatings) {
  // One season line feeds all six ratings. Power is rated separately for each hand, so it has two
  // columns, while the other ratings have one.
  struct Case {
    const char* who;
    SeasonLine line;
    int powerLeft, powerRight, hitAndRun, battingType, batterType, durability;
  };
  // Walks weigh against contact. In the first row (616 - 141) / (616 + 90) = 0.673, and 5 x (0.673
  // / 0.764)^4 = 3.0. The fourth row has 179 bases in 520 at bats, about .344, so power is 5 x
  // (.344 / .374)^2 = 4.2. Its 145 games of 163 give 8.9, which rounds to 9.
  const std::vector<Case> cases = {
      // slugging .546/.536: 5 x (1.46)^2 clamps to 10; x = 0.438 pull; 37 HR in 185 hits is 2.3 times the league share.
      {"murphda05 1985", {162, 616, 185, 32, 2, 37, 111, 10, 3, 90, 141, 1, 0, 5}, 10, 10, 3, 1, 104, 10},
      // slugging .330/.337 give 3.9 and 4.1; contact 0.759 against 0.764 gives 4.9.
      {"colemvi01 1985", {151, 636, 170, 20, 10, 1, 40, 110, 25, 50, 115, 0, 5, 1}, 4, 4, 5, 0, 101, 9},
      // .500/.505 give 8.9 and 9.1; a .352 hitter with 10 home runs is a spray hitter.
      {"mcgeewi01 1985", {152, 612, 216, 26, 18, 10, 82, 56, 16, 34, 86, 0, 1, 5}, 9, 9, 6, 0, 101, 9},
      {"backmwa01 1985", {145, 520, 142, 24, 5, 1, 38, 30, 12, 36, 72, 1, 14, 3}, 4, 4, 6, 0, 101, 9},
      // Contact 0.872: 5 x (1.142)^4 = 7.56; 158 games of 163 give 9.7.
      {"smithoz01 1985", {158, 537, 148, 22, 3, 6, 54, 31, 8, 65, 27, 2, 9, 2}, 5, 5, 8, 0, 101, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    // The test framework calls SetUp once for each test, not for each row, so it is called again
    // here to give the row the fixture's starting state.
    SetUp();
    PlayerRecord p = MakePlayer();
    SetBatting(p, c.line);
    const int n = Add(p);
    RunBattingGenerators();
    const PlayerRecord& r = Entry(n);
    EXPECT_EQ(r.Get(player::PowerVsLeft), c.powerLeft);
    EXPECT_EQ(r.Get(player::PowerVsRight), c.powerRight);
    EXPECT_EQ(r.Get(player::HitAndRunRating), c.hitAndRun);
    EXPECT_EQ(r.Get(player::BattedBallType), c.battingType);
    EXPECT_EQ(r.Get(player::BatterType), c.batterType);
    EXPECT_EQ(r.Get(player::Durability), c.durability);
  }
}

// A hitter exactly at the league's slugging must get the middle rating: 5 x (.390 / .390)^2 = 5.
TEST_F(BattingRatingsTest, PowerComparesEachHandWithTheLeagueSlugging) {
  EraRates rates;
  rates.hits = 300;
  rates.doubles = 40;
  rates.triples = 10;
  rates.homeRuns = 10;  // league slugging (300 + 40 + 20 + 30) / 1000 = .390
  testing::SetEra(1985, 1, rates);
  PlayerRecord p = MakePlayer();
  p.Batting(1).Set(bl::AtBats, 100);
  p.Batting(1).Set(bl::Hits, 31);
  p.Batting(1).Set(bl::Doubles, 3);
  p.Batting(1).Set(bl::Triples, 1);
  p.Batting(1).Set(bl::HomeRuns, 1);  // 31 + 3 + 2 + 3 = 39 bases in 100: .390
  // An old rating is put in so that the 0 expected below has to be written by the generator and
  // cannot be a field left alone.
  p.Set(player::PowerVsRight, 7);
  const int n = Add(p);
  GenerateDefaultPowerRatings();
  EXPECT_EQ(Entry(n).Get(player::PowerVsLeft), 5);
  EXPECT_EQ(Entry(n).Get(player::PowerVsRight), 0);  // no at bats against right-handers
}

// A generator that does not accept the player's season rates him against another one. Here power
// for 1890 uses league 1 of 2000, while durability stays with 1890.
TEST_F(BattingRatingsTest, SeasonsOutsideAGeneratorsRangeUseItsSubstitute) {
  EraRates y2000;
  y2000.hits = 400;  // slugging (400 + 43.468 + 13.28 + 64.905) / 1000 = .522
  testing::SetEra(2000, 1, y2000);
  EraRates y1890;
  y1890.games = 99;
  testing::SetEra(1890, 3, y1890);
  EraRates y1890first;
  // League 1 of 1890 gets a different season length so that a wrong switch of league shows in the
  // durability result.
  y1890first.games = 139;
  testing::SetEra(1890, 1, y1890first);

  PlayerRecord p = MakePlayer(1890, 3);
  // Batting(4) is the real line against right-handers, so PowerVsRight is the rating to check.
  p.Batting(4).Set(bl::AtBats, 100);
  p.Batting(4).Set(bl::Hits, 40);
  p.Batting(4).Set(bl::Doubles, 6);
  p.Batting(4).Set(bl::HomeRuns, 2);  // 52 bases: .520 against .522 gives 4.96
  p.BattingExtra(1).Set(records::batting_extras::Games, 50);
  const int n = Add(p);
  GenerateDefaultPowerRatings();
  GenerateDefaultInjuryRatings();
  EXPECT_EQ(Entry(n).Get(player::PowerVsRight), 5);
  // Durability keeps league 3: 2 at bats a game scale 50 games to 60, and 10 x 60 / (99 + 1) = 6
  // (league 1 would give 600 / 140 = 4.3).
  EXPECT_EQ(Entry(n).Get(player::Durability), 6);
}

// The limits on at bats are inclusive: up to 5 the rating is held at 4, up to 15 at 5 and up to 30
// at 6. From 31 on just the general maximum of 10 applies. The rows sit on both sides of each
// limit.
TEST_F(BattingRatingsTest, HitAndRunCapsSmallSamplesAndRefusesCorruptLines) {
  struct Case {
    const char* name;
    int atBats, strikeouts, walks, hits;
    int rating;
  };
  // Without strikeouts and walks contact is 1.0: 5 x (1 / 0.764)^4 = 14.7, clamped to 10 unless capped.
  const std::vector<Case> cases = {
      {"4 at bats", 4, 0, 0, 1, 4},       {"5 at bats", 5, 0, 0, 1, 4},     {"6 at bats", 6, 0, 0, 1, 5},
      {"15 at bats", 15, 0, 0, 1, 5},     {"16 at bats", 16, 0, 0, 1, 6},   {"30 at bats", 30, 0, 0, 1, 6},
      {"31 at bats", 31, 0, 0, 1, 10},    {"no at bats", 0, 0, 0, 0, 0},
      {"1000 strikeouts", 1000, 1000, 0, 0, 0},
      {"1200 strikeouts", 1200, 1200, 0, 0, 0},
      {"1001 walks", 600, 100, 1001, 150, 0},
      // More strikeouts than at bats: no contact, not the fourth power of a negative one.
      {"40 strikeouts in 10 at bats", 10, 40, 0, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    PlayerRecord p = MakePlayer();
    // The old 9 differs from each expected rating, so a row that the generator skipped would fail.
    p.Set(player::HitAndRunRating, 9);
    // The view writes into the player's real totals, which is why it is filled before Add.
    records::BattingLineView t = p.RealBattingTotals();
    t.Set(bl::AtBats, c.atBats);
    t.Set(bl::Strikeouts, c.strikeouts);
    t.Set(bl::Walks, c.walks);
    t.Set(bl::Hits, c.hits);
    const int n = Add(p);
    GenerateDefaultHitAndRunRatings();
    EXPECT_EQ(Entry(n).Get(player::HitAndRunRating), c.rating);
  }
}

// Home runs and strikeouts give a share x that sets the type, and a high average can then lower it
// by one. The small-sample and few-home-runs rows come out as 0 despite their many strikeouts.
TEST_F(BattingRatingsTest, BattingTypeFromHomeRunsAndStrikeouts) {
  struct Case {
    const char* name;
    int atBats, homeRuns, strikeouts, hits;
    int type;
  };
  // 166 hits in 500 at bats is .332. With 35 home runs that lowers type 1 to 0, but with 40 the
  // type stays at 2, so the average alone does not decide.
  const std::vector<Case> cases = {
      {"x 0.51", 500, 45, 100, 130, 2},
      {"x 0.44, a .331 hitter goes one lower", 500, 35, 100, 166, 0},
      {"x 0.44, a .300 hitter", 500, 35, 100, 150, 1},
      {"a .331 hitter with 40 home runs keeps his type", 500, 40, 100, 166, 2},
      {"29 at bats", 29, 10, 20, 5, 0},
      {"4 home runs", 400, 4, 200, 80, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    PlayerRecord p = MakePlayer();
    // Type 2 is set beforehand so that the rows expecting 0 or 1 prove a write.
    p.Set(player::BattedBallType, 2);
    records::BattingLineView t = p.RealBattingTotals();
    t.Set(bl::AtBats, c.atBats);
    t.Set(bl::HomeRuns, c.homeRuns);
    t.Set(bl::Strikeouts, c.strikeouts);
    t.Set(bl::Hits, c.hits);
    const int n = Add(p);
    GenerateDefaultBattingTypes();
    EXPECT_EQ(Entry(n).Get(player::BattedBallType), c.type);
  }
  // Each upper limit belongs to the lower type: 0.45 is still type 1 and 0.3 is still type 0. The
  // values just above them move up one.
  EXPECT_EQ(ratings::BattingTypeFromShare(0.45), 1);
  EXPECT_EQ(ratings::BattingTypeFromShare(0.4501), 2);
  EXPECT_EQ(ratings::BattingTypeFromShare(0.3), 0);
  EXPECT_EQ(ratings::BattingTypeFromShare(0.3001), 1);
}

// The type compares the player's home runs per hit with the league's. Too few at bats or
// implausible totals give the neutral 100 before any ratio counts.
TEST_F(BattingRatingsTest, BatterGroundBallFlyBallType) {
  struct Case {
    const char* name;
    int atBats, hits, homeRuns, walks;
    int type;
  };
  // The 401-walks row shows why the guard matters. Its 30 home runs in 200 hits are 0.15, or 1.75
  // times the league's 0.0858, which would otherwise be type 104.
  const std::vector<Case> cases = {
      {"29 at bats whatever the home runs", 29, 10, 9, 0, 100},
      {"401 hits", 600, 401, 30, 50, 100},
      {"111 home runs", 600, 200, 111, 50, 100},
      {"401 walks", 600, 200, 30, 401, 100},
      {"no home runs", 400, 100, 0, 30, 101},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    PlayerRecord p = MakePlayer();
    p.Set(player::BatterType, 7);
    records::BattingLineView t = p.RealBattingTotals();
    t.Set(bl::AtBats, c.atBats);
    t.Set(bl::Hits, c.hits);
    t.Set(bl::HomeRuns, c.homeRuns);
    t.Set(bl::Walks, c.walks);
    const int n = Add(p);
    GenerateDefaultBatterGBFlyRatings();
    EXPECT_EQ(Entry(n).Get(player::BatterType), c.type);
  }
  // The codes do not rise with the ratio. From high to low they run 104, 103, 100, 102, 101. The
  // neutral band includes both its ends, 0.85 and 1.15, and exactly 1.4 still belongs to 103. A
  // player without home runs has ratio 0 and so gets 101.
  const std::vector<std::pair<double, int>> ladder = {{1.4001, 104}, {1.4, 103}, {1.1501, 103}, {1.15, 100},
                                                      {0.85, 100},   {0.8499, 102}, {0.6, 102}, {0.5999, 101}};
  for (auto [ratio, type] : ladder) EXPECT_EQ(ratings::BatterTypeFromRatio(ratio), type) << ratio;
}

// The rating is 10 x games / season, rounded and held at 10. The season is the era's games plus
// one, shortened by the months in which he is available.
TEST_F(BattingRatingsTest, DurabilityAgainstTheSeasonHeIsAvailableFor) {
  struct Case {
    const char* name;
    int games, pitchingGames, atBats, fromMonth, toMonth, eraGames;
    int durability;
  };
  // A pitching game counts as four, so 40 give 1600 / 163 = 9.8. From July it is 600 / 97.8 = 6.1,
  // and up to June 300 / 65.2 = 4.6. From September the 45-game minimum gives 200 / 45 = 4.4.
  const std::vector<Case> cases = {
      {"40 pitching games count 160 of 163", 0, 40, 0, 0, 0, 162, 10},
      {"80 games", 80, 0, 300, 0, 0, 162, 5},  // 800 / 163 = 4.9
      {"from July: a season of 97.8", 60, 0, 240, 7, 0, 162, 6},
      {"up to June: a season of 65.2", 30, 0, 120, 0, 6, 162, 5},
      {"from September: never fewer than 45", 20, 0, 80, 9, 0, 162, 4},
      {"1.25 at bats a game scale the games by 1.4", 80, 0, 100, 0, 0, 162, 7},  // 112 / 163
      {"no games to scale", 0, 0, 100, 0, 0, 162, 0},
      {"2.5 rounds up", 25, 0, 0, 0, 0, 99, 3},
      {"a pitcher's few at bats are not scaled", 0, 5, 60, 0, 0, 162, 1},  // 20 / 163
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    EraRates rates;
    // The rows with 162 divide by 163. The row with 99 divides by 100, so its 25 games give
    // exactly 2.5 and test the rounding of a half.
    rates.games = c.eraGames;
    testing::SetEra(1985, 1, rates);
    PlayerRecord p = MakePlayer();
    p.BattingExtra(1).Set(records::batting_extras::Games, c.games);
    p.Pitching(1).Set(pl::Games, c.pitchingGames);
    // The at bats are set on one hand alone, which is enough for the at bats per game.
    p.Batting(4).Set(bl::AtBats, c.atBats);
    p.Set(player::AvailableFromMonth, c.fromMonth);
    p.Set(player::AvailableToMonth, c.toMonth);
    const int n = Add(p);
    GenerateDefaultInjuryRatings();
    EXPECT_EQ(Entry(n).Get(player::Durability), c.durability);
  }
}

// There are two stages. A league without data borrows league 1 of the same season. When that is
// empty too, a generator must not divide by its zero rates.
TEST_F(BattingRatingsTest, AnEmptyLeagueFallsBackToLeagueOneAndAnEmptyTableDividesByNothing) {
  SeasonLine line{162, 616, 185, 32, 2, 37, 111, 10, 3, 90, 141, 1, 0, 5};
  PlayerRecord p = MakePlayer(1985, 2);  // league 2 of 1985 holds no data
  SetBatting(p, line);
  const int n = Add(p);
  RunBattingGenerators();
  // The line is that of the first real season above, so the same ratings must come back through
  // league 1.
  EXPECT_EQ(Entry(n).Get(player::PowerVsLeft), 10);
  EXPECT_EQ(Entry(n).Get(player::HitAndRunRating), 3);
  EXPECT_EQ(Entry(n).Get(player::BatterType), 104);
  EXPECT_EQ(Entry(n).Get(player::Durability), 10);

  // No data anywhere: power and hit-and-run are kept, the type is neutral,
  // and durability counts the season as the 45-game minimum.
  testing::ClearEra(1985, 1);
  // A reference into the table, so the new values are in place for the second run without another
  // Add.
  PlayerRecord& q = Entry(n);
  // 6, 3 and 2 differ from the 10, 10 and 3 of the first run, so kept values can be told from
  // recomputed ones.
  q.Set(player::PowerVsLeft, 6);
  q.Set(player::PowerVsRight, 3);
  q.Set(player::HitAndRunRating, 2);
  RunBattingGenerators();
  EXPECT_EQ(q.Get(player::PowerVsLeft), 6);
  EXPECT_EQ(q.Get(player::PowerVsRight), 3);
  EXPECT_EQ(q.Get(player::HitAndRunRating), 2);
  // The type is not kept but rewritten, from 104 to the neutral 100.
  EXPECT_EQ(q.Get(player::BatterType), 100);
  // 162 games against 45 give 10 x 162 / 45 = 36, which is held at 10.
  EXPECT_EQ(q.Get(player::Durability), 10);
}

TEST_F(BattingRatingsTest, RefreshRatesTheLoadedPlayerOnly) {
  TeamLoaderState& s = TeamLoader();
  // The loaded player lives in slot 3 at place 7, outside the ratings table. The refresh must
  // write to him there.
  PlayerRecord& p = s.GamePlayers[3][7];
  p = MakePlayer();
  SetBatting(p, {162, 616, 185, 32, 2, 37, 111, 10, 3, 90, 141, 1, 0, 5});
  // The table entry of the same index is not touched.
  PlayerRecord other = MakePlayer();
  other.Set(player::PowerVsLeft, 2);
  // Table indexes start at 1, so seven entries are needed for entry 7 to exist beside place 7.
  for (int i = 0; i < 7; ++i) Add(other);
  Ratings().PowerRatingTarget = "PLAYER";
  RefreshPlayerPowerRatings(3, 7);
  EXPECT_EQ(p.Get(player::PowerVsLeft), 10);
  EXPECT_EQ(p.Get(player::PowerVsRight), 10);
  // The refresh also leaves both sluggings as text, the left hand first, with a leading blank and
  // no zero before the point.
  EXPECT_EQ(Ratings().SluggingTexts[0], " .546");
  EXPECT_EQ(Ratings().SluggingTexts[1], " .536");
  EXPECT_EQ(Entry(7).Get(player::PowerVsLeft), 2);

  // Any other target, or a place outside the slots, changes nothing.
  p.Set(player::PowerVsLeft, 1);
  Ratings().PowerRatingTarget = "";
  RefreshPlayerPowerRatings(3, 7);
  // The target is made valid again so that the place alone, 301, is what stops the second call.
  Ratings().PowerRatingTarget = "PLAYER";
  RefreshPlayerPowerRatings(3, 301);
  EXPECT_EQ(p.Get(player::PowerVsLeft), 1);
}

}  // namespace
}  // namespace halvar::league
