// The league player table's category cells on a fixture player, family by
// family: the pictures, batting and its splits, home and road, real against
// replay, the playoff layouts, pitching, fielding and the totals, ratings and
// the pitcher extras. Sums are formed wide and no divisor of 0 divides.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "maintenance/player_table_categories.h"
#include "records/extra_player_record.h"
#include "records/player_record.h"
#include "records/playoff_stats_record.h"
#include "support/fresh_state.h"
#include "support/lopsided_park_league.h"

namespace halvar::maintenance::player_table {
namespace {

namespace pl = records::player;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pi = records::pitching_line;
namespace fl = records::fielding_line;
namespace px = records::player_extra;

// A "0" in the picture forces a digit and a "#" shows one just when needed, without padding:
// 0.3456 gives ".3" under "##.0" but "0.3" under "##0.0", and 1 gives "01" under "##00". A number
// too large for the picture is not cut, so 12.34 under "#.000" gives "12.340".
TEST(PlayerTablePicture, FormatsAsTheTableShows) {
  struct Case {
    const char* picture;
    double value;
    const char* shown;
  };
  const Case cases[] = {
      {"#.000", 0, ".000"},       {"#.000", 0.3456, ".346"},    {"#.000", 1, "1.000"},     {"#.000", 12.34, "12.340"},
      {"#.000", 105.4, "105.400"}, {"#####.000", 0.3456, ".346"}, {"#####0.00", 0, "0.00"},  {"#####0.00", 0.3456, "0.35"},
      {"#####0.00", 105.4, "105.40"}, {"##0.0", 0, "0.0"},       {"##0.0", 0.3456, "0.3"},  {"##0.0", 105.4, "105.4"},
      {"#0.0", 12.34, "12.3"},    {"##.0", 0, ".0"},            {"##.0", 0.3456, ".3"},    {"##.0", 1, "1.0"},
      {"##0", 0.3456, "0"},       {"##0", 12.34, "12"},         {"##0", 105.4, "105"},     {"##00", 0, "00"},
      {"##00", 1, "01"},          {"##00", 105.4, "105"},       {"###.000", 0.3456, ".346"}, {"##0.00", 0.3456, "0.35"},
  };
  for (const Case& c : cases) EXPECT_EQ(Picture(c.value, c.picture), c.shown) << c.picture << " " << c.value;
}

// The records a table row draws on. A case fills in just the fields it needs; the other expected
// values rely on the rest reading as 0.
struct Fixture {
  records::PlayerRecord player;
  records::PlayerExtraRecord extra;
  records::PlayoffStatsRecord playoff;
};

using Setter = std::function<void(Fixture&)>;

// One expected cell: the category name, the stat set of the row (1 real, 2 replay), a function
// that fills the records, and the text. Empty text and nullopt differ: the first blanks the cell,
// the second leaves it untouched.
struct Case {
  const char* what;
  const char* name;
  int set;
  Setter set_up;
  std::optional<std::string> shown;  // nullopt: the cell keeps what it held
};

// Each case gets fresh records, so nothing set by one can reach the next. They are filled before
// the row is formed from them.
void Check(const Case& c) {
  Fixture f;
  c.set_up(f);
  const RowPlayer who{f.player, f.extra, f.playoff, c.set, 1};
  EXPECT_EQ(CategoryValue(c.name, who), c.shown) << c.what;
}

// Fills just the line against right-handers. The line against left-handers stays 0, so categories
// that add both hands give exactly these numbers.
void Batting(Fixture& f, int set, int ab, int h, int d, int t, int hr, int bb) {
  auto l = f.player.BattingVsRight(set);
  // The line is a view into the player's record: setting its fields changes the player, with no
  // need to put it back.
  l.Set(bl::AtBats, static_cast<std::int16_t>(ab));
  l.Set(bl::Hits, static_cast<std::int16_t>(h));
  // Extra-base hits are kept in one byte each, so a case can't pass more than 255 here; at bats,
  // hits and walks have two bytes.
  l.Set(bl::Doubles, static_cast<std::uint8_t>(d));
  l.Set(bl::Triples, static_cast<std::uint8_t>(t));
  l.Set(bl::HomeRuns, static_cast<std::uint8_t>(hr));
  l.Set(bl::Walks, static_cast<std::int16_t>(bb));
}

TEST(PlayerTableCategories, Batting) {
  // HOME RUN% is ten times homers over at bats: 40 / 600 x 10 is 0.67, shown as 0.7. A rate
  // without a divisor shows its zero form. The on-base case has one walk and no at bats, so its
  // divisor is 1 and the rate is 1.000.
  const Case cases[] = {
      {"40 homers in 600 at bats: ten times the rate", "HOME RUN%", 1,
       [](Fixture& f) { Batting(f, 1, 600, 180, 0, 0, 40, 0); }, "0.7"},
      {"no at bats: no division", "HOME RUN%", 1, [](Fixture&) {}, "0.0"},
      {"no at bats: .000", "BATTING AVERAGE", 1, [](Fixture&) {}, ".000"},
      {"no times on base: .000", "ON BASE PCT", 1, [](Fixture&) {}, ".000"},
      {"30 of 40 steals", "STOLEN BASE PCT", 1,
       [](Fixture& f) {
         // Attempts are steals plus times caught, so 30 / (30 + 10) gives .750.
         f.player.BattingExtra(1).Set(be::StolenBases, std::uint8_t{30});
         f.player.BattingExtra(1).Set(be::CaughtStealing, std::uint8_t{10});
       },
       ".750"},
      {"no steals, five times caught", "STOLEN BASE PCT", 1,
       [](Fixture& f) { f.player.BattingExtra(1).Set(be::CaughtStealing, std::uint8_t{5}); }, ".000"},
      {"byte counts of both hands add past 255", "DOUBLES", 2,
       [](Fixture& f) {
         // 200 + 200 must give 400. Added in a byte, the sum would wrap to 144.
         f.player.BattingVsLeft(2).Set(bl::Doubles, std::uint8_t{200});
         f.player.BattingVsRight(2).Set(bl::Doubles, std::uint8_t{200});
       },
       "400"},
      {"steals of a base: nothing in the real set", "STEALS OF 2ND", 1, [](Fixture&) {}, std::nullopt},
      {"their per cent: empty in the real set", "STEALS OF HOME PCT", 1, [](Fixture&) {}, ""},
      {"no attempts in the replay set: empty", "STEALS OF 3RD PCT", 2, [](Fixture&) {}, ""},
      {"steals of home reach the batting rules", "STEALS OF HOME", 2,
       [](Fixture& f) { f.player.Set(pl::StealsByBase[3], std::uint8_t{2}); }, "2"},
      {"the hit streak is the replay one", "CURRENT HIT STREAK", 1,
       [](Fixture& f) { f.player.BattingExtra(2).Set(be::CurrentHitStreak, std::uint8_t{9}); }, "9"},
      {"batting average with runners in scoring position", "BATTING AVERAGE WITH RISP", 1,
       [](Fixture& f) {
         // 10 hits in 40 at bats give .250. These counts lie on the player itself and not in a
         // batting line.
         f.player.Set(pl::RispAtBats, std::int16_t{40});
         f.player.Set(pl::RispHits, std::uint8_t{10});
       },
       ".250"},
      {"vs lefty from the left line", "HOME RUNS VS LEFTY", 1,
       [](Fixture& f) { f.player.BattingVsLeft(1).Set(bl::HomeRuns, std::uint8_t{7}); }, "7"},
      {"a walk and no at bats vs righty", "ON BASE PCT VS RIGHTY", 1, [](Fixture& f) { Batting(f, 1, 0, 0, 0, 0, 0, 1); },
       "1.000"},
      {"the pinch line is one line", "HITS AS PINCH HITTER", 1,
       [](Fixture& f) { f.player.PinchHitting().Set(bl::Hits, std::int16_t{4}); }, "4"},
  };
  for (const Case& c : cases) Check(c);
}

TEST(PlayerTableCategories, HomeAndRoad) {
  // There is no road line in the record: road is the replay total less the home line. Here that
  // leaves 30 - 20 = 10 at bats, 9 - 6 = 3 hits, one double and one homer, so total bases are 7
  // and slugging is 7 / 10.
  auto road = [](Fixture& f) {
    Batting(f, 2, 30, 9, 2, 0, 2, 0);
    auto h = f.player.BattingHome();
    h.Set(bl::AtBats, std::int16_t{20});
    h.Set(bl::Hits, std::int16_t{6});
    h.Set(bl::Doubles, std::uint8_t{1});
    h.Set(bl::HomeRuns, std::uint8_t{1});
  };
  const Case cases[] = {
      {"real set: a dash for a home name", "AT BATS AT HOME", 1, road, "-"},
      {"real set: a dash for a road name", "HITS ON ROAD", 1, road, "-"},
      {"home line", "AT BATS AT HOME", 2, road, "20"},
      {"road total bases: 3 + 1 + 0 + 3", "TOTAL BASES ON ROAD", 2, road, "7"},
      {"road slugging", "SLUGGING PCT ON ROAD", 2, road, ".700"},
      {"no home games: home rate .000", "OPPONENT BATTING AVERAGE ALLOWED AT HOME", 2, [](Fixture&) {}, ".000"},
      {"runs allowed keep no home line", "RUNS ALLOWED AT HOME", 2, road, std::nullopt},
      {"a home figure above its total: the negative road figure (two bytes)", "AT BATS ON ROAD", 2,
       [](Fixture& f) { f.player.BattingHome().Set(bl::AtBats, std::int16_t{5}); }, "-5"},
      {"the same for a one-byte count", "HOME RUNS ON ROAD", 2,
       [](Fixture& f) { f.player.BattingHome().Set(bl::HomeRuns, std::uint8_t{2}); }, "-2"},
  };
  for (const Case& c : cases) Check(c);
}

TEST(PlayerTableCategories, RealAgainstReplay) {
  // The line goes into the replay set while the cases use a real row, because the prefix of the
  // name picks the set. 200 outs are 66 full innings and 2 outs, written 66.2.
  auto pitcher = [](Fixture& f) {
    auto p = f.player.Pitching(2);
    p.Set(pi::Games, std::uint8_t{10});
    p.Set(pi::OutsPitched, std::int16_t{200});
    p.Set(pi::EarnedRuns, std::int16_t{0});
  };
  const Case cases[] = {
      {"no replay games: empty", "REPLAY AB", 2, [](Fixture&) {}, std::nullopt},
      {"real at bats, whatever the set", "REAL AB", 2, [](Fixture& f) { Batting(f, 1, 12, 0, 0, 0, 0, 0); }, "12"},
      {"at bats and no hits: .000", "REAL AVG", 1, [](Fixture& f) { Batting(f, 1, 12, 0, 0, 0, 0, 0); }, ".000"},
      {"200 outs", "REPLAY PITCHING IP", 1, pitcher, "66.2"},
      {"outs and no earned runs", "REPLAY PITCHING ERA", 1, pitcher, "0.00"},
      {"games and no outs: no ERA", "REPLAY PITCHING ERA", 1,
       [](Fixture& f) { f.player.Pitching(2).Set(pi::Games, std::uint8_t{1}); }, std::nullopt},
      {"a bare prefix", "REPLAY", 2, [](Fixture&) {}, std::nullopt},
  };
  for (const Case& c : cases) Check(c);
}

TEST(PlayerTableCategories, PlayoffLayouts) {
  // One record is filled step by step, so later checks build on the fields set before them and the
  // order of the lines matters.
  records::PlayoffStatsRecord p;
  EXPECT_EQ(PlayoffBattingValue("HOME RUN%", p), "0.0");
  EXPECT_EQ(PlayoffPitchingValue("EARNED RUN AVERAGE", p), "0.00");
  p.Batting(1).Set(bl::AtBats, std::int16_t{40});
  p.Batting(2).Set(bl::HomeRuns, std::uint8_t{2});
  EXPECT_EQ(PlayoffBattingValue("HOME RUN%", p), "0.5");
  // Seven outs are two innings and one out. The digit after the point counts outs, not tenths.
  p.Pitching().Set(pi::OutsPitched, std::int16_t{7});
  EXPECT_EQ(PlayoffPitchingValue("INNINGS PITCHED", p), "2.1");
  p.Pitching().Set(pi::OutsPitched, std::int16_t{27});
  // 27 outs are nine innings, so two earned runs give exactly 2.00.
  p.Pitching().Set(pi::EarnedRuns, std::int16_t{2});
  EXPECT_EQ(PlayoffPitchingValue("EARNED RUN AVERAGE", p), "2.00");
  p.Pitching().Set(pi::SaveOpportunities, std::uint8_t{3});
  // Three chances less two saves leave one blown, and 2 / 3 gives .667.
  p.Pitching().Set(pi::Saves, std::uint8_t{2});
  EXPECT_EQ(PlayoffPitchingValue("BLOWN SAVES", p), "1");
  EXPECT_EQ(PlayoffPitchingValue("SAVE%", p), ".667");
  // No wins and three losses: the divisor is 3, so this .000 is a true rate and not the zero form
  // for a missing divisor.
  p.Pitching().Set(pi::Losses, std::uint8_t{3});
  EXPECT_EQ(PlayoffPitchingValue("WINNING PCT", p), ".000");
  EXPECT_EQ(PlayoffPitchingValue("AT BATS", p), std::nullopt) << "a batting name in the pitching layout";
}

TEST(PlayerTableCategories, Pitching) {
  // Returns a set-up function. It holds outs and earned runs by value, because it runs after this
  // call has ended.
  auto line = [](int outs, int er) {
    return [outs, er](Fixture& f) {
      f.player.Pitching(1).Set(pi::OutsPitched, static_cast<std::int16_t>(outs));
      f.player.Pitching(1).Set(pi::EarnedRuns, static_cast<std::int16_t>(er));
    };
  };
  // Earned run average is nine times the runs over outs / 3: ten in 90 outs is 90 / 30 = 3.00.
  // 4000 runs make 36000, past the 32767 of two signed bytes. One signed field serves both
  // streaks: 3 is a winning streak and leaves the loss cell alone, while -2 reads as a losing
  // streak of 2.
  const Case cases[] = {
      {"200 outs", "INNINGS PITCHED", 1, line(200, 0), "66.2"},
      {"no outs", "INNINGS PITCHED", 1, line(0, 0), "0.0"},
      {"10 earned runs in 90 outs", "EARNED RUN AVERAGE", 1, line(90, 10), "3.00"},
      {"earned runs and no outs", "EARNED RUN AVERAGE", 1, line(0, 5), "0.00"},
      {"nine times the earned runs is formed wide", "EARNED RUN AVERAGE", 1, line(3, 4000), "36000.00"},
      {"two strikeouts in no outs take a third of an inning", "STRIKEOUTS/9 INNINGS", 1,
       [](Fixture& f) { f.player.PitchingAllowedVsLeft(1).Set(bl::Strikeouts, std::int16_t{2}); }, "54.0"},
      {"more saves than chances", "BLOWN SAVES", 1,
       [](Fixture& f) {
         // 3 - 5 is below 0, so the cell is left alone; a difference of this kind is not shown as
         // a negative number.
         f.player.Pitching(1).Set(pi::Saves, std::uint8_t{5});
         f.player.Pitching(1).Set(pi::SaveOpportunities, std::uint8_t{3});
       },
       std::nullopt},
      {"five of three", "SAVE%", 1,
       [](Fixture& f) {
         // The same figures do give a save rate, which is not held at 1: 5 / 3 is 1.667.
         f.player.Pitching(1).Set(pi::Saves, std::uint8_t{5});
         f.player.Pitching(1).Set(pi::SaveOpportunities, std::uint8_t{3});
       },
       "1.667"},
      {"no chances", "SAVE%", 1, [](Fixture&) {}, ".000"},
      {"7 and 0", "WINNING PCT", 1, [](Fixture& f) { f.player.Pitching(1).Set(pi::Wins, std::uint8_t{7}); }, "1.000"},
      {"a win streak", "PITCHER WIN STREAK", 2, [](Fixture& f) { f.extra.Set(px::CurrentWinStreak, std::int16_t{3}); }, "3"},
      {"not a loss streak", "PITCHER LOSS STREAK", 2, [](Fixture& f) { f.extra.Set(px::CurrentWinStreak, std::int16_t{3}); },
       std::nullopt},
      {"a loss streak", "PITCHER LOSS STREAK", 1, [](Fixture& f) { f.extra.Set(px::CurrentWinStreak, std::int16_t{-2}); }, "2"},
      {"runs allowed vs a hand have no rule", "RUNS ALLOWED VS LEFTY", 1, [](Fixture&) {}, std::nullopt},
      {"no batters of the hand", "OPPONENT ON BASE PCT ALLOWED VS LEFTY", 1, [](Fixture&) {}, ".000"},
      {"walks and hits a third of an inning", "WALKS + HITS/9 INNINGS", 1,
       [](Fixture& f) {
         f.player.Pitching(1).Set(pi::OutsPitched, std::int16_t{450});
         // Walks and hits are put under different hands, so both allowed lines must be added: 200
         // over 450 / 3 = 150 innings gives 1.333.
         f.player.PitchingAllowedVsLeft(1).Set(bl::Walks, std::int16_t{50});
         f.player.PitchingAllowedVsRight(1).Set(bl::Hits, std::int16_t{150});
       },
       "1.333"},
  };
  for (const Case& c : cases) Check(c);
}

TEST(PlayerTableCategories, FieldingAndTotals) {
  // Chances are putouts, assists and errors: 250 + 40 + 10 = 300. The average leaves out the
  // errors on top: 290 / 300 gives .967.
  auto shortstop = [](Fixture& f) {
    // The first argument is the position, 6 for shortstop, and the second the stat set, so the
    // same category asked for set 2 finds 0.
    auto l = f.player.Fielding(6, 1);
    l.Set(fl::Putouts, std::int16_t{250});
    l.Set(fl::Assists, std::int16_t{40});
    l.Set(fl::Errors, std::uint8_t{10});
  };
  // Each kind of chance lies at another position, so the total has to visit all of them: 100 + 20
  // + 5 = 125, of which 120 without error give .960.
  auto spread = [](Fixture& f) {
    f.player.Fielding(3, 2).Set(fl::Putouts, std::int16_t{100});
    f.player.Fielding(4, 2).Set(fl::Assists, std::int16_t{20});
    f.player.Fielding(5, 2).Set(fl::Errors, std::uint8_t{5});
    // Nine times 200 is 1800, far more than the byte that holds each position's games.
    for (int p = 1; p <= 9; ++p) f.player.Fielding(p, 2).Set(fl::Games, std::uint8_t{200});
  };
  const Case cases[] = {
      {"chances at short", "CHANCES/SS", 1, shortstop, "300"},
      {"fielding average at short", "FIELDING PCT/SS", 1, shortstop, ".967"},
      {"the set of the row", "CHANCES/SS", 2, shortstop, "0"},
      {"no chances", "FIELDING PCT/C", 1, [](Fixture&) {}, ".000"},
      {"totals over the positions", "CHANCES/TOTAL", 2, spread, "125"},
      {"total fielding average", "FIELDING PCT/TOTAL", 2, spread, ".960"},
      {"nine games of 200 are not cut at a byte", "GAMES/TOTAL", 2, spread, "1800"},
      {"no chances at all", "FIELDING PCT/TOTAL", 1, [](Fixture&) {}, ".000"},
      {"catcher steals against", "CATCHER STOLEN BASE PCT", 1,
       [](Fixture& f) {
         // These arrays are indexed by stat set. 30 of 40 shows as 75.0, a per cent, where the
         // batter's own steal rate for the same numbers reads .750.
         f.player.Set(pl::CatcherStolenBases[1], std::uint8_t{30});
         f.player.Set(pl::CatcherCaughtStealing[1], std::int16_t{10});
       },
       "75.0"},
      {"no attempts", "PITCHER STOLEN BASE PCT", 1, [](Fixture&) {}, "0.0"},
      {"catcher SB% with 40 and 20", "CATCHER SB%", 2,
       [](Fixture& f) {
         // Steals of 40 and 20 caught make 60 attempts, and 40 / 60 gives 66.7. The two counts
         // differ in width, so they have to be widened before they are added.
         f.player.Set(pl::CatcherStolenBases[2], std::uint8_t{40});
         f.player.Set(pl::CatcherCaughtStealing[2], std::int16_t{20});
       },
       "66.7"},
  };
  for (const Case& c : cases) Check(c);
}

TEST(PlayerTableCategories, RatingsAndExtras) {
  // Makes a set-up that stores one code byte. Field and value are copied into it, since it is
  // called later by Check.
  auto byte = [](records::At<std::uint8_t> field, int v) {
    return [field, v](Fixture& f) { f.player.Set(field, static_cast<std::uint8_t>(v)); };
  };
  // Ratings turn stored codes into words or signs. A jump is stored with 100 added, so 107 shows
  // as 7, and 0 means not rated and leaves the cell alone. An unknown starter code such as 5 gives
  // empty text instead, which clears the cell.
  const Case cases[] = {
      {"fly ball, dead", "BATTER TYPE", 1,
       [](Fixture& f) {
         // Two codes make up this one cell, joined by a slash when both have a word to show.
         f.player.Set(pl::BatterType, std::uint8_t{103});
         f.player.Set(pl::BattedBallType, std::uint8_t{2});
       },
       "Fly/Dead"},
      {"standard, pull", "BATTER TYPE", 1,
       [](Fixture& f) {
         // Just one of the two codes has a word here, so it stands alone without a slash.
         f.player.Set(pl::BatterType, std::uint8_t{100});
         f.player.Set(pl::BattedBallType, std::uint8_t{1});
       },
       "Pull"},
      {"jump stored as 107", "SB JUMP", 1, byte(pl::StealJumpRating, 107), "7"},
      {"jump not rated", "SB JUMP", 1, byte(pl::StealJumpRating, 0), std::nullopt},
      {"starter ++", "STARTER RATING", 1, byte(pl::StarterRating, 2), "++"},
      {"starter -", "STARTER RATING", 1, byte(pl::StarterRating, 0), "-"},
      {"starter code 5", "STARTER RATING", 1, byte(pl::StarterRating, 5), ""},
      {"pitch code 50", "SPECIALTY PITCH", 1, byte(pl::SpecialtyPitch, 50), "Fastball"},
      {"pitch code 103", "SPECIALTY PITCH", 1, byte(pl::SpecialtyPitch, 103), "Knuckle"},
      {"pitcher type 105", "PITCHER TYPE", 1, byte(pl::PitcherType, 105), "Fly"},
      {"38 balls of 100 pitches", "STRIKE%", 1,
       [](Fixture& f) {
         // Strikes are not stored: they are pitches less balls, so 100 - 38 gives 62.0 per cent.
         f.extra.Set(px::Pitches, std::int16_t{100});
         f.extra.Set(px::Balls, std::int16_t{38});
       },
       "62.0"},
      {"no pitches", "STRIKE%", 1, [](Fixture&) {}, "0.0"},
      {"pitches per inning on the replay line", "PITCHES/IP", 1,
       [](Fixture& f) {
         f.extra.Set(px::Pitches, std::int16_t{1500});
         // The outs go into the replay line although the row shows the real set, because pitches
         // are set against replay innings: 1500 / (300 / 3) = 15.0.
         f.player.Pitching(2).Set(pi::OutsPitched, std::int16_t{300});
       },
       "15.0"},
      {"no replay games", "PITCHES/G", 1, [](Fixture&) {}, std::nullopt},
      {"no outs: no ERA+", "EARNED RUN AVERAGE+", 1, [](Fixture&) {}, std::nullopt},
      {"no at bats: no BA+", "BATTING AVERAGE+", 1, [](Fixture&) {}, std::nullopt},
  };
  for (const Case& c : cases) Check(c);
}

// The park's run level behind ERA+ is the blend of both hands, as the
// reference park's is: a park kind to left-handed hitters alone still raises
// a pitcher's figure there.
class PlayerTableEraPlus : public halvar::testing::FreshStateTest {};

TEST_F(PlayerTableEraPlus, ParkLevelBlendsBothHands) {
  // Earned run average+ compares the pitcher with his league and park, so the league has to be set
  // up before the cell is asked for. The fixture gives each such test a fresh state to do so.
  halvar::testing::SetUpLopsidedParkLeague();
  Fixture f;
  // The whole record is replaced by the matching pitcher; the extra and playoff records stay
  // blank.
  f.player = halvar::testing::LopsidedParkPitcher();
  const RowPlayer who{f.player, f.extra, f.playoff, 1, 1};
  EXPECT_EQ(CategoryValue("EARNED RUN AVERAGE+", who), "130");
}

}  // namespace
}  // namespace halvar::maintenance::player_table
