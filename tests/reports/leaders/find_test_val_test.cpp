/*
 * Checks how FindTestVal turns a category name and one player's record into the number that ranks
 * him. Each test fills records in memory and asks through Value, which passes no extra record, or
 * Valued, which adds one and, where needed, the sources for league-based figures. The results
 * follow a few conventions: 0 for a rate short of its minimum, 1000 less the figure where lower is
 * better, the batting average where a category stores nothing, and an empty optional where there
 * is nothing to rank. Many cases tell these apart, so the expected numbers depend on the default
 * of 100 team games.
 */
#include "reports/leaders/find_test_val.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace halvar::reports::leaders {
namespace {

namespace pl = records::player;
namespace px = records::player_extra;
namespace bl = records::batting_line;
namespace bx = records::batting_extras;
namespace pt = records::pitching_line;
namespace fl = records::fielding_line;
using records::PlayerRecord;

constexpr int kReal = 1, kReplay = 2;

// A batter with `pa` plate appearances, all at bats, a third of them hits.
PlayerRecord Batter(int pa, int set = kReplay) {
  PlayerRecord p;
  // An odd count puts its extra at bat on the right-handed side: 309 gives 154 and 155. The hits
  // all go to that side too and are rounded down, so 400 at bats have 133.
  p.BattingVsLeft(set).Set(bl::AtBats, static_cast<std::int16_t>(pa / 2));
  p.BattingVsRight(set).Set(bl::AtBats, static_cast<std::int16_t>(pa - pa / 2));
  p.BattingVsRight(set).Set(bl::Hits, static_cast<std::int16_t>(pa / 3));
  return p;
}

// With the default of 100 games the batting minimum is 310 plate appearances. The subject holds
// only a pointer to the player, which must live until the call returns.
std::optional<double> Value(const std::string& name, const PlayerRecord& p, int set = kReplay, double games = 100) {
  return FindTestVal(name, TestSubject{&p, nullptr, set, games});
}

TEST(FindTestVal, PlateAppearanceMinimumIsThreePointOneATeamGame) {
  struct Case {
    const char* why;
    int pa;
    bool ranked;
  } cases[] = {{"310 of 100 games qualifies", 310, true}, {"309 falls short", 309, false}};
  for (const auto& c : cases) {
    const auto v = Value("BATTING AVERAGE", Batter(c.pa));
    ASSERT_TRUE(v) << c.why;
    // Falling short gives a value of 0, not an empty optional. The 309 case has 103 hits, so
    // without the minimum it would come back as .333.
    EXPECT_EQ(*v > 0, c.ranked) << c.why;
  }
  // A split rate qualifies on the whole line's plate appearances.
  PlayerRecord p = Batter(1200);  // 600 against right-handers, 3 against left-handers
  // The whole line now has 603 plate appearances against a minimum of 3.1 * 162 = 502.2. The 3
  // against left-handers would never reach it alone, yet the 1 for 3 there still counts.
  p.BattingVsLeft(kReplay).Set(bl::AtBats, 3);
  p.BattingVsLeft(kReplay).Set(bl::Hits, 1);
  EXPECT_GT(*Value("ON BASE PCT VS LEFTY", p, kReplay, 162), 0);
}

TEST(FindTestVal, UnknownNamesAndCategoriesThatStoreNothingGiveTheBattingAverage) {
  const PlayerRecord p = Batter(400);  // 133 hits in 400 at bats
  const double average = 133.0 / 400.0;
  // No extra record: a streak of 0 is neither a winning nor a losing one.
  for (const char* name : {"NO SUCH CATEGORY", "PITCHER WIN STREAK", "PITCHER LOSS STREAK"})
    EXPECT_DOUBLE_EQ(*Value(name, p), average) << name;
  // No qualification base (a season or club outside the tables): the average in every column.
  for (const char* name : {"HOME RUNS", "EARNED RUN AVERAGE", "BATTING AVERAGE"})
    EXPECT_DOUBLE_EQ(*FindTestVal(name, TestSubject{&p, nullptr, kReplay, std::nullopt}), average) << name;
  // With no at bats the fallback average is 0 rather than a division by zero.
  EXPECT_DOUBLE_EQ(*Value("NO SUCH CATEGORY", PlayerRecord{}), 0);
  // Without a player there is no average to fall back on, so the optional is empty.
  EXPECT_FALSE(FindTestVal("HITS", TestSubject{nullptr, nullptr, kReplay, 1}));
}

TEST(FindTestVal, LowerIsBetterComesAsAThousandLess) {
  PlayerRecord p;
  // 60 outs are 20 innings, so 10 earned runs make 10 * 9 / 20 = 4.50 and the value is 1000 - 4.5.
  // The minimum is one inning a team game, which 20 innings in 20 games just meet.
  p.Pitching(kReplay).Set(pt::OutsPitched, 60);
  p.Pitching(kReplay).Set(pt::EarnedRuns, 10);
  EXPECT_DOUBLE_EQ(*Value("EARNED RUN AVERAGE", p, kReplay, 20), 995.5);
  p.Pitching(kReplay).Set(pt::OutsPitched, 27);
  p.Pitching(kReplay).Set(pt::EarnedRuns, 1);
  EXPECT_DOUBLE_EQ(*Value("EARNED RUN AVERAGE", p, kReplay, 9), 999);
  // One inning short of the team's games.
  EXPECT_DOUBLE_EQ(*Value("EARNED RUN AVERAGE", p, kReplay, 10), 0);
  // No out pitched: never ranked, whatever the base.
  EXPECT_DOUBLE_EQ(*Value("EARNED RUN AVERAGE", PlayerRecord{}, kReplay, 1), 0);

  struct Case {
    int sb, cs;
    double value;
  } steals[] = {{30, 20, 940}, {2, 1, 933.33}, {0, 0, 1000}};
  for (const auto& c : steals) {
    PlayerRecord cat;
    cat.Set(pl::CatcherStolenBases, kReplay, static_cast<std::uint8_t>(c.sb));
    cat.Set(pl::CatcherCaughtStealing, kReplay, static_cast<std::int16_t>(c.cs));
    EXPECT_NEAR(*Value("CATCHER STOLEN BASE PCT", cat), c.value, 1e-9) << c.sb << " of " << c.sb + c.cs;
  }
}

TEST(FindTestVal, FieldingAtAPositionAndOverAll) {
  PlayerRecord p;
  // The line returned here writes through to `p`, so the calls to Value below see what is set on
  // it.
  auto ss = p.Fielding(6, kReplay);
  ss.Set(fl::Putouts, 300);
  ss.Set(fl::Assists, 20);
  ss.Set(fl::Errors, 5);
  EXPECT_DOUBLE_EQ(*Value("CHANCES/SS", p), 325);
  // 320 of the 325 chances were handled without an error: .9846, rounded to three places.
  EXPECT_DOUBLE_EQ(*Value("FIELDING PCT/SS", p), 0.985);
  EXPECT_DOUBLE_EQ(*Value("FIELDING PCT/2B", p), 0);  // no chances there: 0, not 1.000
  p.Fielding(4, kReplay).Set(fl::Games, 100);
  p.Fielding(6, kReplay).Set(fl::Games, 20);
  EXPECT_DOUBLE_EQ(*Value("GAMES/TOTAL", p), 120);
  p.Fielding(4, kReplay).Set(fl::DoublePlays, 7);
  p.Fielding(6, kReplay).Set(fl::DoublePlays, 5);
  // The name table's spelling of the total.
  EXPECT_DOUBLE_EQ(*Value("DOUPLE PLAYS/TOTAL", p), 12);
  // Second base has games and double plays but no putouts, assists or errors, so it adds no
  // chances and the total equals the shortstop's figure.
  EXPECT_DOUBLE_EQ(*Value("FIELDING PCT/TOTAL", p), 0.985);
}

TEST(FindTestVal, RealSetHasNoStealsByBase) {
  PlayerRecord p = Batter(400, kReal);
  // The index is the base less one: 1 is second base and 2, further down, is third. The steals
  // carry no set number, so the real set must answer 0 although the bytes are filled.
  p.Set(pl::StealsByBase, 1, std::uint8_t{12});
  p.Set(pl::CaughtStealingByBase, 1, std::uint8_t{3});
  for (const char* name : {"STEALS OF 2ND", "CAUGHT STEALING 2ND", "STEALS OF 2ND PCT"})
    EXPECT_DOUBLE_EQ(*Value(name, p, kReal, 10), 0) << name;
  EXPECT_DOUBLE_EQ(*Value("STEALS OF 2ND", p, kReplay, 10), 12);
  // 12 steals in 12 + 3 attempts.
  EXPECT_DOUBLE_EQ(*Value("STEALS OF 2ND PCT", p, kReplay, 10), 80);
  // No steal of third: no percentage, whatever the attempts.
  p.Set(pl::CaughtStealingByBase, 2, std::uint8_t{4});
  EXPECT_DOUBLE_EQ(*Value("STEALS OF 3RD PCT", p, kReplay, 10), 0);
}

TEST(FindTestVal, SavePercentageLeavesTheRecordAsItIs) {
  PlayerRecord p;
  p.Set(pl::Year, 1999);
  p.Pitching(kReplay).Set(pt::Saves, 5);
  // With more saves than chances, the chances are counted as 5 for the figure, giving 100 instead
  // of 166.67 and no blown saves instead of -2. The byte comparison shows that the raised number
  // is not written back to the record.
  p.Pitching(kReplay).Set(pt::SaveOpportunities, 3);
  const PlayerRecord before = p;
  EXPECT_DOUBLE_EQ(*Value("SAVE%", p, kReplay, 10), 100);
  EXPECT_DOUBLE_EQ(*Value("BLOWN SAVES", p, kReplay, 10), 0);
  EXPECT_EQ(p.bytes, before.bytes);
  // The real set's pitching line was left empty, so there are no chances to divide by and the
  // result is 0.
  EXPECT_DOUBLE_EQ(*Value("SAVE%", p, kReal, 10), 0);
}

TEST(FindTestVal, SumsOfByteCountsDoNotWrap) {
  PlayerRecord p;
  // Each 200 fits in a byte, but a sum kept in one would come out as 400 - 256 = 144.
  p.BattingVsLeft(kReplay).Set(bl::Doubles, 200);
  p.BattingVsRight(kReplay).Set(bl::Doubles, 200);
  EXPECT_DOUBLE_EQ(*Value("DOUBLES", p), 400);
}

// Leaving out `sources` makes the league-based categories impossible to work out, which some tests
// use on purpose.
std::optional<double> Valued(const std::string& name, const PlayerRecord& p, const records::PlayerExtraRecord& x,
                             int set = kReplay, double games = 100, const TestSources* sources = nullptr) {
  return FindTestVal(name, TestSubject{&p, &x, set, games, sources});
}

TEST(FindTestVal, RatingsAndCountsOfThePlayersOwnRecord) {
  struct Case {
    const char* name;
    std::function<void(PlayerRecord&, records::PlayerExtraRecord&)> fill;
    double value;
  } cases[] = {
      {"SB JUMP", [](auto& p, auto&) { p.Set(pl::StealJumpRating, std::uint8_t{105}); }, 5},
      {"CATCHER PICKOFFS",
       [](auto& p, auto& x) {
         // The game at catcher is needed: without one the pickoffs are not stored and the batting
         // average stands.
         p.Fielding(2, kReplay).Set(fl::Games, 1);
         x.Set(px::CatcherBytes, 2, std::uint8_t{4});
       },
       4},
      {"PITCHES/G",
       [](auto& p, auto& x) {
         x.Set(px::Pitches, std::int16_t{1500});
         p.Pitching(kReplay).Set(pt::Games, 20);
       },
       75},
      {"HOME RUN%",
       [](auto& p, auto&) {
         p.BattingVsRight(kReplay).Set(bl::AtBats, 500);
         p.BattingVsRight(kReplay).Set(bl::HomeRuns, 40);
       },
       0.8},
      {"STRIKE%", [](auto&, auto&) {}, 0},
      {"STRIKE%",
       [](auto&, auto& x) {
         x.Set(px::Pitches, std::int16_t{100});
         x.Set(px::Balls, std::int16_t{38});
       },
       62},
      {"CATCHER SB%", [](auto& p, auto&) { p.Set(pl::CatcherCaughtStealing, kReplay, std::int16_t{5}); }, 0},
      {"CATCHER SB%",
       [](auto& p, auto&) {
         p.Set(pl::CatcherStolenBases, kReplay, std::uint8_t{30});
         p.Set(pl::CatcherCaughtStealing, kReplay, std::int16_t{10});
       },
       75},
      {"INHERITED RUNNERS SCORED%",
       [](auto&, auto& x) {
         x.Set(px::InheritedRunners, std::int16_t{12});
         x.Set(px::InheritedRunnersScored, std::int16_t{3});
       },
       25},
      {"TOTAL AVERAGE",
       [](auto& p, auto&) {
         p.BattingVsRight(kReplay).Set(bl::AtBats, 3);
         p.BattingVsRight(kReplay).Set(bl::Hits, 3);
       },
       0},
      {"HITS ON ROAD",
       [](auto& p, auto&) {
         p.BattingVsRight(kReplay).Set(bl::Hits, 90);
         p.BattingHome().Set(bl::Hits, 50);
       },
       40},
  };
  for (const auto& c : cases) {
    PlayerRecord p;
    records::PlayerExtraRecord x;
    c.fill(p, x);
    const auto v = Valued(c.name, p, x);
    ASSERT_TRUE(v) << c.name;
    EXPECT_NEAR(*v, c.value, 1e-9) << c.name;
  }
}

TEST(FindTestVal, CategoriesThatStoreNothingKeepTheBattingAverage) {
  struct Case {
    const char* name;
    std::function<void(PlayerRecord&, records::PlayerExtraRecord&)> fill;
  } cases[] = {
      {"SB JUMP", [](auto& p, auto&) { p.Set(pl::StealJumpRating, std::uint8_t{99}); }},
      {"BUNT RATING - HIT", [](auto&, auto&) {}},
      {"CATCHER PICKOFFS", [](auto&, auto& x) { x.Set(px::CatcherBytes, 2, std::uint8_t{4}); }},
      {"PITCHES/G", [](auto&, auto& x) { x.Set(px::Pitches, std::int16_t{1500}); }},
      {"PITCHES/IP", [](auto&, auto& x) { x.Set(px::Pitches, std::int16_t{1500}); }},
      // The real totals need not hold the replay's home games: a byte-wide road count below zero has no figure.
      {"DOUBLES ON ROAD", [](auto& p, auto&) { p.BattingHome().Set(bl::Doubles, 5); }},
      {"SLUGGING PCT ON ROAD", [](auto& p, auto&) { p.BattingHome().Set(bl::HomeRuns, 1); }},
  };
  for (const auto& c : cases) {
    // 300 plate appearances in 100 games are short of the 310 needed, so a batting average asked
    // for by name would be 0. Getting .333 shows that the fallback skips the minimum.
    PlayerRecord p = Batter(300);
    records::PlayerExtraRecord x;
    c.fill(p, x);
    EXPECT_DOUBLE_EQ(*Valued(c.name, p, x), 100.0 / 300.0) << c.name;
  }
  // Road hits are a full-width count: short of the home line they go below zero and rank nobody.
  PlayerRecord p = Batter(300);
  // The total has 100 hits, so the road count is 100 - 150.
  p.BattingHome().Set(bl::Hits, 150);
  EXPECT_DOUBLE_EQ(*Valued("HITS ON ROAD", p, records::PlayerExtraRecord{}), -50);
}

TEST(FindTestVal, TextRatingsRankNothingAndChangeNoRecord) {
  PlayerRecord p;
  p.Set(pl::SpecialtyPitch, std::uint8_t{0});
  p.Set(pl::BatterType, std::uint8_t{101});
  const PlayerRecord before = p;
  for (const char* name : {"BATTER TYPE", "PITCHER TYPE", "SPECIALTY PITCH", "STARTER RATING", "RELIEF RATING",
                           "CLOSER RATING"}) {
    // An unknown name falls back on the batting average; these names give an empty optional
    // instead, so callers must check before reading the value.
    EXPECT_FALSE(Value(name, p)) << name;
  }
  EXPECT_EQ(p.bytes, before.bytes);
}

TEST(FindTestVal, RunsCreatedHasItsOwnMinimum) {
  // The first source, for the league-adjusted figures, is not needed here. The second stands in
  // for the formula, and its 6.04 comes back rounded to one decimal.
  const TestSources sources{nullptr, [](const PlayerRecord&, int) -> std::optional<double> { return 6.04; }};
  const records::PlayerExtraRecord x;
  // 495 in 162 games is 30.56 tenths a game, rounded to 31: ranked, though short for the average.
  const PlayerRecord p495 = Batter(495);
  EXPECT_DOUBLE_EQ(*Valued("RC/27 OUTS", p495, x, kReplay, 162, &sources), 6.0);
  EXPECT_DOUBLE_EQ(*Value("BATTING AVERAGE", p495, kReplay, 162), 0);
  // 494 in 162 games is 30.49 tenths a game, which rounds down to 30 and misses the 31 needed.
  EXPECT_DOUBLE_EQ(*Valued("RUNS CREATED/27 OUTS", Batter(494), x, kReplay, 162, &sources), 0);
  // No figure from the formula: the batting average stands, its own minimum not run.
  EXPECT_DOUBLE_EQ(*Valued("RC/27 OUTS", p495, x, kReplay, 162, nullptr), 165.0 / 495.0);
}

TEST(FindTestVal, AdjustedFiguresAgainstTheLeague) {
  records::ParkRecord park;  // a byte of 100 is a neutral factor
  // Both hands and all four factor tables are filled for 1990, which is why the players below are
  // given that year.
  for (int hand = 1; hand <= 2; ++hand)
    for (auto table : {records::park::HitsFactor, records::park::DoublesFactor, records::park::TriplesFactor,
                       records::park::HomeRunsFactor})
      park.Set(table(hand, 1990), std::uint8_t{100});
  PlusInputs in{4.00, 0.250, 0.320, 0.400, &park, 1.0};
  // `in` is captured by reference, so the later changes to its fields reach the same `sources`.
  const TestSources sources{[&in](const PlayerRecord&, int) -> std::optional<PlusInputs> { return in; }, nullptr};
  const records::PlayerExtraRecord x;

  PlayerRecord ace;
  ace.Set(pl::Year, 1990);
  ace.Pitching(kReplay).Set(pt::OutsPitched, 300);
  // With no earned runs there is nothing to divide by, and 999 stands in. It is no ceiling: 4.00 /
  // 0.18 below gives 2222.
  EXPECT_DOUBLE_EQ(*Valued("EARNED RUN AVERAGE+", ace, x, kReplay, 10, &sources), 999);
  ace.Pitching(kReplay).Set(pt::EarnedRuns, 2);  // 0.18, no cap
  EXPECT_DOUBLE_EQ(*Valued("EARNED RUN AVERAGE+", ace, x, kReplay, 10, &sources), 2222);

  // A .800 hitter in a .250 league would be 320; in a .0797 one 1003.4, held at 999.
  PlayerRecord bat = Batter(1);
  bat.Set(pl::Year, 1990);
  bat.BattingVsRight(kReplay).Set(bl::AtBats, 500);
  bat.BattingVsRight(kReplay).Set(bl::Hits, 400);
  EXPECT_DOUBLE_EQ(*Valued("BATTING AVERAGE+", bat, x, kReplay, 100, &sources), 320);
  in.leagueBa = 0.0797;
  EXPECT_DOUBLE_EQ(*Valued("BATTING AVERAGE+", bat, x, kReplay, 100, &sources), 999);
  // Short of the plate appearances: 0, like the plain average.
  EXPECT_DOUBLE_EQ(*Valued("BATTING AVERAGE+", bat, x, kReplay, 200, &sources), 0);

  // No norm, no park or no source: the figure cannot be worked out, the batting average stands.
  in.leagueObp = 0;
  // One missing norm stops all four figures, even the batting one that has its own league average.
  // What remains is 400 / 500.
  for (const char* name : {"BATTING AVERAGE+", "ON BASE+", "SLUGGING+", "ON BASE + SLUGGING+"})
    EXPECT_DOUBLE_EQ(*Valued(name, bat, x, kReplay, 100, &sources), 0.8) << name;
  // The norm is put back first, so that the missing park alone causes the next fallback.
  in.leagueObp = 0.320;
  in.park = nullptr;
  EXPECT_DOUBLE_EQ(*Valued("SLUGGING+", bat, x, kReplay, 100, &sources), 0.8);
  EXPECT_DOUBLE_EQ(*Valued("SLUGGING+", bat, x, kReplay, 100, nullptr), 0.8);
  // No out pitched: the average is kept, then the innings minimum makes it 0.
  EXPECT_DOUBLE_EQ(*Valued("EARNED RUN AVERAGE+", bat, x, kReplay, 1, &sources), 0);
}

TEST(FindTestVal, BattingAgainstAPitcherByHandAndAtHome) {
  PlayerRecord p;
  auto left = p.PitchingAllowedVsLeft(kReplay);
  left.Set(bl::AtBats, 200);
  left.Set(bl::Hits, 50);
  // He has faced no right-handed batter, so the average is .000 and the value the full 1000.
  EXPECT_DOUBLE_EQ(*Value("OPPONENT BATTING AVERAGE ALLOWED VS RIGHTY", p), 1000);
  EXPECT_DOUBLE_EQ(*Value("BATTING AVERAGE ALLOWED VS LEFTY", p), 999.75);
  left.Set(bl::AtBats, 40);
  left.Set(bl::Hits, 10);
  // Both hands are added together, 10 for 40. No outs pitched are set, so no innings minimum
  // applies to this category.
  EXPECT_DOUBLE_EQ(*Value("BATTING AVERAGE ALLOWED", p), 999.75);

  auto home = p.PitchingAllowedHome();
  home.Set(bl::AtBats, 3);
  home.Set(bl::Hits, 1);
  // One third is rounded to .333 before it is taken from 1000.
  EXPECT_DOUBLE_EQ(*Value("BATTING AVERAGE ALLOWED AT HOME", p), 999.667);
  home.Set(bl::AtBats, 80);
  home.Set(bl::Hits, 20);
  home.Set(bl::Walks, 5);
  home.Set(bl::HitByPitch, 1);
  home.Set(bl::SacrificeFlies, 2);
  // One home line for every set.
  for (int set : {kReal, kReplay}) EXPECT_DOUBLE_EQ(*Value("ON BASE PCT ALLOWED AT HOME", p, set), 999.705) << set;

  auto right = p.PitchingAllowedVsRight(kReplay);
  right.Set(bl::Hits, 30), right.Set(bl::Doubles, 6), right.Set(bl::Triples, 1), right.Set(bl::HomeRuns, 4);
  left.Set(bl::Hits, 20), left.Set(bl::Doubles, 3), left.Set(bl::HomeRuns, 2);
  // Hits already count one base for each extra-base hit, so only the rest is added: 30 + 6 + 2 * 1
  // + 3 * 4 = 50.
  EXPECT_DOUBLE_EQ(*Value("TOTAL BASES ALLOWED VS RIGHTY", p), 50);
  // The left-handed side has 20 + 3 + 3 * 2 = 29, which with the 50 makes 79.
  EXPECT_DOUBLE_EQ(*Value("TOTAL BASES ALLOWED", p), 79);
  // The left-handed batters' family has its rates and total bases too.
  EXPECT_DOUBLE_EQ(*Value("TOTAL BASES ALLOWED VS LEFTY", p), 29);
  for (const char* name : {"ON BASE PCT ALLOWED VS LEFTY", "SLUGGING PCT ALLOWED VS LEFTY",
                           "ON BASE PCT ALLOWED VS RIGHTY", "SLUGGING PCT ALLOWED VS RIGHTY"})
    EXPECT_TRUE(Value(name, p)) << name;
}

}  // namespace
}  // namespace halvar::reports::leaders
