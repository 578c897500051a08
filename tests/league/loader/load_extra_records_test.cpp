// The extra-record stage of the team load: the one-time upgrades and their
// markers, the derived ratings and flags, the plausibility clears, and the
// club-level checks, on single records and through a load of the fixture league.
#include "league/loader/load_extra_records.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "support/fixture_league.h"

namespace halvar::league {
namespace {
namespace player = records::player;
namespace extra = records::player_extra;
namespace team = records::team;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
namespace tp = records::team_pitching;
using records::PlayerExtraRecord;
using records::PlayerRecord;
using testing::FixtureLeague;

// OwnPlayer and Context both use this number, so a player made here counts as the club's own until
// a case changes his team number.
constexpr int kClub = 1;

// The cases reach some bytes by offset instead of by a named field. Offsets count from 0, so the
// marker at 0 is the record's first byte.
std::uint8_t ByteAt(const PlayerExtraRecord& e, std::size_t offset) { return e.Get(records::At<std::uint8_t>{offset}); }
void SetByteAt(PlayerExtraRecord& e, std::size_t offset, int v) { e.Set(records::At<std::uint8_t>{offset}, v); }

// Every marker at its value: only what a case sets up is still due.
PlayerExtraRecord UpgradedExtra() {
  PlayerExtraRecord e;
  // Each marker has its own finished value, such as 33 at 4201 or 199 at 4529, so one value cannot
  // stand for them all. A case that tests one upgrade sets that marker back to 0 after calling
  // this.
  for (auto [offset, value] : std::initializer_list<std::pair<std::size_t, int>>{
           {0, 123},    {3904, 99}, {3914, 99}, {3920, 111}, {3922, 99}, {4201, 33}, {4222, 99},
           {4223, 99},  {4224, 99}, {4261, 99}, {4304, 99},  {4316, 88}, {4515, 99}, {4517, 99},
           {4523, 55},  {4529, 199}, {4538, 99}, {4540, 123}, {4546, 99}, {4575, 99}, {4578, 88}})
    SetByteAt(e, offset, value);
  // Set apart from the byte list because the value depends on the season. 155 is current for a
  // year up to 2018; for a 2019 or 2020 player this record still has the notes version due.
  e.Set(extra::NotesVersion, 155);
  return e;
}

// The default year lies between the season rules: past 1980, where the closer rule stops, and
// before 2018, where the opener limit and the kept biography begin. A case that needs one of those
// rules passes its own year.
PlayerRecord OwnPlayer(int year = 1990) {
  PlayerRecord p;
  p.Set(player::TeamNumber, kClub);
  p.Set(player::Year, year);
  // This marker lives in the player record, so UpgradedExtra cannot cover it. Left at 0 it would
  // make the injury upgrade due in each case.
  p.Set(player::PostGameInjuriesMarker, 99);
  // Ten replay batting games keep the fielding extras from being cleared as those of a man who
  // never played. Cases about that clear set the count back to 0.
  p.BattingExtra(2).Set(be::Games, 10);
  return p;
}

void RealPitching(PlayerRecord& p, int g, int gs, int cg, int sv, int outs) {
  records::PitchingLineView r = p.Pitching(1);
  r.Set(pl::Games, g);
  r.Set(pl::GamesStarted, gs);
  r.Set(pl::CompleteGames, cg);
  r.Set(pl::Saves, sv);
  r.Set(pl::OutsPitched, outs);
}

// Only the club and its games are filled in. A case that depends on the date or on a game in
// progress sets those fields itself, as the suspension cases do.
ExtraCheckContext Context() {
  ExtraCheckContext c;
  c.club = kClub;
  c.clubGames = 20;
  return c;
}

TEST(ExtraRecordChecksTest, AnEmptyRecordGetsEveryUpgradeOnce) {
  // Year 0 counts as a season before 2019, which is why the notes version below comes out as 155.
  PlayerRecord p = OwnPlayer(0);
  PlayerExtraRecord e;
  // A leftover key, so that the blank expected below shows the upgrade erasing text and not a
  // field that was blank from the start.
  e.Set(extra::ImportKey, "abcdefghi");
  // The result says whether anything in the two records changed; the second pass below must give
  // false.
  EXPECT_TRUE(CheckExtraRecord(p, e, Context()));

  // The markers, by their stated offsets.
  for (auto [offset, value] : std::initializer_list<std::pair<std::size_t, int>>{
           {0, 123},   {3904, 99}, {3914, 99}, {3920, 111}, {3922, 99}, {4201, 33}, {4222, 99}, {4223, 99},
           {4224, 99}, {4261, 99}, {4304, 99}, {4316, 88},  {4515, 99}, {4517, 99}, {4523, 55}, {4529, 199},
           {4538, 99}, {4546, 99}, {4575, 99}, {4578, 88}}) {
    EXPECT_EQ(ByteAt(e, offset), value) << "marker at " << offset;
  }
  EXPECT_EQ(e.Get(extra::BuntRatingMarker), 0);  // set only for a pitcher
  EXPECT_EQ(e.Get(extra::NotesVersion), 155);
  EXPECT_EQ(platform::Trim(e.Get(extra::ImportKey)), "");
  EXPECT_EQ(p.Get(player::PostGameInjuriesMarker), 99);
  EXPECT_EQ(p.Get(player::DisplayWithBatters), 1);

  // A second pass finds nothing left to do.
  const PlayerExtraRecord once = e;
  const PlayerRecord playerOnce = p;
  // Both records are compared whole with copies, so a changed field is caught even where no marker
  // covers it. The bunt marker is still 0 here, which shows that an unset marker alone does not
  // count as a change.
  EXPECT_FALSE(CheckExtraRecord(p, e, Context()));
  EXPECT_EQ(e, once);
  EXPECT_EQ(p, playerOnce);
}

// Seasons up to 2018 share 155. After that the version is the year less 2018, so 2019 gives 1 and
// 2020 gives 2.
TEST(ExtraRecordChecksTest, NotesVersionFollowsTheSeason) {
  EXPECT_EQ(NotesVersionFor(2018), 155);
  EXPECT_EQ(NotesVersionFor(1927), 155);
  EXPECT_EQ(NotesVersionFor(2019), 1);
  EXPECT_EQ(NotesVersionFor(2020), 2);
  PlayerRecord p = OwnPlayer(2020);
  PlayerExtraRecord e = UpgradedExtra();
  // The record still holds 155 while a 2020 player needs 2, so the difference alone makes the
  // check report a change.
  EXPECT_TRUE(CheckExtraRecord(p, e, Context()));
  EXPECT_EQ(e.Get(extra::NotesVersion), 2);
}

TEST(ExtraRecordChecksTest, BiographyIsKeptOnlyWhenPlausible) {
  struct Case {
    const char* name;
    int year, salary, feet, inches, weight;
    bool kept;
  };
  // Each rejected case breaks a single condition, and the salary and weight cases sit one step
  // from their limit: 499999 against 500000, and 99 pounds. The 2017 case has good figures
  // throughout and is cleared for its year alone.
  for (const Case& c : {Case{"salary below the floor", 2018, 499999, 6, 2, 200, false},
                        Case{"plausible", 2018, 500000, 6, 2, 200, true},
                        Case{"too light", 2018, 900000, 6, 2, 99, false},
                        Case{"inches past a foot", 2019, 900000, 6, 12, 200, false},
                        Case{"before 2018", 2017, 900000, 6, 2, 200, false}}) {
    SCOPED_TRACE(c.name);
    PlayerRecord p = OwnPlayer(c.year);
    PlayerExtraRecord e = UpgradedExtra();
    // With this marker at 88 the biography would not be judged at all, and the rejected cases
    // would keep their values.
    SetByteAt(e, 4316, 0);
    e.Set(extra::Salary, c.salary);
    SetByteAt(e, 4510, c.feet);
    SetByteAt(e, 4511, c.inches);
    e.Set(records::At<std::int16_t>{4512}, c.weight);
    // This count and the value at 4361 are not part of the biography, yet they stand or fall with
    // it: one implausible figure clears them too.
    e.Set(extra::DefenseCounts(3, 2), 17);
    e.Set(records::At<std::int16_t>{4361}, 9);
    CheckExtraRecord(p, e, Context());
    // The marker is set whether the values were kept or cleared, so the judgement is made once and
    // a biography entered later is not judged again.
    EXPECT_EQ(e.Get(extra::BiographyMarker), 88);
    EXPECT_EQ(e.Get(extra::Salary), c.kept ? c.salary : 0);
    EXPECT_EQ(ByteAt(e, 4510), c.kept ? c.feet : 0);
    EXPECT_EQ(e.Get(records::At<std::int16_t>{4512}), c.kept ? c.weight : 0);
    EXPECT_EQ(e.Get(extra::DefenseCounts(3, 2)), c.kept ? 17 : 0);
    EXPECT_EQ(e.Get(records::At<std::int16_t>{4361}), c.kept ? 9 : 0);
  }
}

// This clear runs apart from the biography upgrade, whose marker is already at 88 here. It depends
// on the replay games alone, so it can apply on a later load as well.
TEST(ExtraRecordChecksTest, NoReplayBattingGamesClearsTheFieldingExtrasButNotTheSalary) {
  PlayerRecord p = OwnPlayer(2018);
  p.BattingExtra(2).Set(be::Games, 0);
  PlayerExtraRecord e = UpgradedExtra();
  e.Set(extra::Salary, 700000);
  SetByteAt(e, 4510, 6);
  e.Set(extra::DefenseCounts(1, 2), 5);
  // The last byte before the notes version. Together with the check of 4409 it fixes where the
  // cleared range ends; one byte more would wipe the version and make it due again.
  SetByteAt(e, 4408, 3);
  CheckExtraRecord(p, e, Context());
  EXPECT_EQ(e.Get(extra::Salary), 700000);
  EXPECT_EQ(ByteAt(e, 4510), 6);
  EXPECT_EQ(e.Get(extra::DefenseCounts(1, 2)), 0);
  EXPECT_EQ(ByteAt(e, 4408), 0);
  EXPECT_EQ(ByteAt(e, 4409), 155);  // the notes version right after them stays
}

// A pitcher who has pitched, or a man who has fielded, without batting (the
// designated hitter's leagues) keeps his outs in the field.
TEST(ExtraRecordChecksTest, AManWhoPlayedWithoutBattingKeepsTheFieldingExtras) {
  struct Case {
    const char* name;
    int pitched, fielded;
  };
  // Pitching games or fielding games above 0 are each enough on their own, as the second and third
  // cases show. Testing only one of the two would clear the outs of a man known by the other.
  for (const Case& c : {Case{"a pitcher of a designated hitter's league", 2, 2}, Case{"games pitched alone", 1, 0},
                        Case{"games in the field alone", 0, 1}}) {
    SCOPED_TRACE(c.name);
    PlayerRecord p = OwnPlayer(2018);
    p.BattingExtra(2).Set(be::Games, 0);
    p.Pitching(2).Set(records::pitching_line::Games, c.pitched);
    p.Fielding(1, 2).Set(records::fielding_line::Games, c.fielded);
    PlayerExtraRecord e = UpgradedExtra();
    e.Set(extra::DefenseCounts(1, 2), 54);
    CheckExtraRecord(p, e, Context());
    EXPECT_EQ(e.Get(extra::DefenseCounts(1, 2)), 54);
  }
}

TEST(ExtraRecordChecksTest, OldPitchersArePulledForTheCloserUnlessTheyFinishedOrSaved) {
  struct Case {
    const char* name;
    int year, g, gs, cg, sv, outs;
    int expected;
  };
  // The starter completed 15 of 35 starts and the reliever saved 20, so both come out as 0. The
  // ordinary pitcher has one of each and is marked. Five saves do not help the fourth man, whose 8
  // starts in 3 games cannot be right.
  for (const Case& c : {Case{"complete-game starter", 1975, 35, 35, 15, 0, 750, 0},
                        Case{"reliever with saves", 1975, 60, 0, 0, 20, 240, 0},
                        Case{"ordinary pitcher", 1975, 40, 10, 1, 1, 300, 1},
                        Case{"more starts than games", 1975, 3, 8, 0, 5, 30, 1},
                        Case{"after 1980 untouched", 1981, 35, 35, 15, 0, 750, 7}}) {
    SCOPED_TRACE(c.name);
    PlayerRecord p = OwnPlayer(c.year);
    // 7 is neither of the rule's results, so finding it afterwards proves the field was left
    // alone, as in the 1981 case.
    p.Set(player::PullForCloser, 7);
    RealPitching(p, c.g, c.gs, c.cg, c.sv, c.outs);
    PlayerExtraRecord e = UpgradedExtra();
    SetByteAt(e, 4578, 0);
    CheckExtraRecord(p, e, Context());
    EXPECT_EQ(p.Get(player::PullForCloser), c.expected);
    // The marker is set for the 1981 pitcher too, although his setting was not touched.
    EXPECT_EQ(e.Get(extra::CloserRuleMarker), 88);
  }
}

TEST(ExtraRecordChecksTest, ModernShortStartersGetAnOpenerLimit) {
  struct Case {
    const char* name;
    int year, g, gs, cg, outs;
    int expected;
  };
  // The limit is in outs. 45 outs in 10 starts average 4.5 and give 5; 24 outs average 2.4 and
  // give 3. One complete game is enough to rule a man out as an opener.
  for (const Case& c : {Case{"1.5 innings a start", 2018, 10, 10, 0, 45, 5},
                        Case{"0.8 innings a start", 2019, 10, 10, 0, 24, 3},
                        Case{"a complete game", 2019, 10, 10, 1, 24, 0},
                        Case{"before 2018", 2017, 10, 10, 0, 24, 0},
                        Case{"full starter", 2019, 30, 30, 0, 540, 0}}) {
    SCOPED_TRACE(c.name);
    PlayerRecord p = OwnPlayer(c.year);
    RealPitching(p, c.g, c.gs, c.cg, 0, c.outs);
    PlayerExtraRecord e = UpgradedExtra();
    SetByteAt(e, 4517, 0);
    // Starting from 9 shows that a pitcher who does not qualify has his old limit reset to 0, even
    // one from before 2018.
    SetByteAt(e, 4518, 9);
    CheckExtraRecord(p, e, Context());
    EXPECT_EQ(ByteAt(e, 4518), c.expected);
    EXPECT_EQ(ByteAt(e, 4517), 99);
  }
}

TEST(ExtraRecordChecksTest, DisplayFlagsListRegularsWithTheBattersEvenWhenTheyPitched) {
  struct Case {
    const char* name;
    int pitchersBefore, g, bf, ab;
    int batters, pitchers;
  };
  // The first two cases differ only in the earlier pitcher mark and end the same, so that mark
  // does not decide. At bats are weighed against batters faced: 110 at bats against 1262 faced
  // leaves a pitcher alone, while 116 against 16 lists the man with both groups.
  for (const Case& c : {Case{"regular who pitched, marked a pitcher", 1, 2, 8, 417, 1, 1},
                        Case{"regular who pitched, no marks", 0, 2, 8, 417, 1, 1},
                        Case{"regular who pitched fifteen or more", 1, 5, 16, 116, 1, 1},
                        Case{"everyday batter who pitched a few games", 1, 4, 22, 329, 1, 1},
                        Case{"pitcher with over a hundred at bats", 1, 39, 1262, 110, 0, 1},
                        Case{"few at bats, fifteen or more faced", 1, 3, 16, 90, 0, 1},
                        Case{"pitcher who batted a little", 1, 30, 900, 80, 0, 1},
                        Case{"batter who faced a few", 0, 1, 12, 60, 1, 1},
                        Case{"batter who faced a few, marked a pitcher", 1, 1, 5, 68, 1, 1},
                        Case{"reliever who batted a little", 1, 10, 40, 20, 0, 1},
                        Case{"batter only", 0, 0, 0, 300, 1, 0}}) {
    SCOPED_TRACE(c.name);
    PlayerRecord p = OwnPlayer();
    // A third of the batters faced, in whole numbers, stands in for the outs: 8 gives 2 and 1262
    // gives 420. It keeps a man who faced batters from having no outs at all.
    RealPitching(p, c.g, 0, 0, 0, c.bf / 3);
    p.Pitching(1).Set(pl::BattersFaced, c.bf);
    p.RealBattingTotals().Set(bl::AtBats, c.ab);
    p.Set(player::DisplayWithPitchers, c.pitchersBefore);
    PlayerExtraRecord e = UpgradedExtra();
    SetByteAt(e, 4222, 0);
    CheckExtraRecord(p, e, Context());
    EXPECT_EQ(p.Get(player::DisplayWithBatters), c.batters);
    EXPECT_EQ(p.Get(player::DisplayWithPitchers), c.pitchers);
  }
}

TEST(ExtraRecordChecksTest, PitchersGetABuntRatingFromTheirBatting) {
  struct Case {
    const char* name;
    int ab, bb, h;
    int catcherGames;
    int rating;  // 0: kept, marker left unset
  };
  // Trips are at bats plus walks: 15 and 4 make 19, one short of the 20 that the second case has.
  // There 4 hits in 16 at bats is .250 and gives 105, while 1 in 16 gives 104. The fourth case has
  // hits but no at bats, so the average must not be divided out.
  for (const Case& c : {Case{"19 trips, .200", 15, 4, 3, 0, 104}, Case{"20 trips, .250", 16, 4, 4, 0, 105},
                        Case{"20 trips, one hit", 16, 4, 1, 0, 104}, Case{"hits without at bats", 0, 0, 3, 0, 103},
                        Case{"a catcher who pitched twice", 16, 4, 4, 100, 0}}) {
    SCOPED_TRACE(c.name);
    PlayerRecord p = OwnPlayer();
    // 107 lies outside the 103 to 105 that these cases can produce, so a kept rating cannot be
    // mistaken for a new one.
    p.Set(player::BuntSacRating, 107);
    RealPitching(p, c.catcherGames ? 2 : 30, 0, 0, 0, 60);
    // A hundred games at position 2 against two pitched make him a catcher. He keeps his rating
    // and the marker stays 0, so the rule looks at him again on the next load.
    p.Fielding(2, 1).Set(fl::Games, c.catcherGames);
    records::BattingLineView b = p.RealBattingTotals();
    b.Set(bl::AtBats, c.ab);
    b.Set(bl::Walks, c.bb);
    b.Set(bl::Hits, c.h);
    PlayerExtraRecord e = UpgradedExtra();
    SetByteAt(e, 4540, 0);
    CheckExtraRecord(p, e, Context());
    EXPECT_EQ(p.Get(player::BuntSacRating), c.rating ? c.rating : 107);
    EXPECT_EQ(e.Get(extra::BuntRatingMarker), c.rating ? 123 : 0);
  }
  // A pitcher with a sacrifice hit keeps his rating.
  PlayerRecord p = OwnPlayer();
  RealPitching(p, 30, 0, 0, 0, 60);
  // One sacrifice hit is a real bunting record, so the rating he already has must win over one
  // worked out from his average.
  p.RealBattingTotals().Set(bl::SacrificeHits, 1);
  p.Set(player::BuntSacRating, 107);
  PlayerExtraRecord e = UpgradedExtra();
  SetByteAt(e, 4540, 0);
  CheckExtraRecord(p, e, Context());
  EXPECT_EQ(p.Get(player::BuntSacRating), 107);
}

TEST(ExtraRecordChecksTest, SuspensionsAndMissedGames) {
  struct Case {
    const char* name;
    bool inGame;
    int month, day, untilMonth, untilDay;
    int suspended;
  };
  // During a game a suspension stands if it ends at most ten days ahead in the same month: from
  // June 5, the 15th stays and the 16th goes. An end in the next month stands only while today is
  // the 7th or earlier, so July 2 is kept from June 7 and dropped from June 8. Month 99 is no date
  // and is left alone.
  for (const Case& c : {Case{"ten days ahead", true, 6, 5, 6, 15, 1}, Case{"eleven days ahead", true, 6, 5, 6, 16, 0},
                        Case{"next month in the first week", true, 6, 7, 7, 2, 1},
                        Case{"next month after the first week", true, 6, 8, 7, 2, 0},
                        Case{"needs rest only", true, 6, 8, 99, 20, 1},
                        Case{"not during a game", false, 6, 5, 6, 30, 1}}) {
    SCOPED_TRACE(c.name);
    PlayerRecord p = OwnPlayer();
    p.Set(player::InjuredUntilMonth, c.untilMonth);
    p.Set(player::InjuredUntilDay, c.untilDay);
    PlayerExtraRecord e = UpgradedExtra();
    SetByteAt(e, 4528, 1);
    ExtraCheckContext context = Context();
    context.gameInProgress = c.inGame;
    context.currentMonth = c.month;
    context.currentDay = c.day;
    CheckExtraRecord(p, e, context);
    EXPECT_EQ(ByteAt(e, 4528), c.suspended);
  }
  // The highest count that is kept is 15. Anything implausible falls back to 1 and not to 0, so 16
  // becomes 1.
  for (auto [missed, expected] : {std::pair{16, 1}, std::pair{15, 15}}) {
    PlayerRecord p = OwnPlayer();
    PlayerExtraRecord e = UpgradedExtra();
    e.Set(extra::MissedSuspended, missed);
    CheckExtraRecord(p, e, Context());
    EXPECT_EQ(e.Get(extra::MissedSuspended), expected);
  }
}

TEST(ExtraRecordChecksTest, OpponentStatisticsAreClearedWhenDamagedOrBeforeTheUpgrade) {
  // 210 is the highest plausible value. A single 211, for one opponent, clears the figures of the
  // other opponents too, which is why the at bats against club 3 go with it.
  for (auto [value, cleared] : {std::pair{211, true}, std::pair{210, false}}) {
    PlayerRecord p = OwnPlayer();
    PlayerExtraRecord e = UpgradedExtra();
    e.Set(extra::VsTeamStrikeoutsPitched(80), value);
    e.Set(extra::VsTeamAtBats(3), 40);
    e.BattingDayNight(1).Set(bl::Hits, 12);
    CheckExtraRecord(p, e, Context());
    EXPECT_EQ(e.Get(extra::VsTeamStrikeoutsPitched(80)), cleared ? 0 : value);
    EXPECT_EQ(e.Get(extra::VsTeamAtBats(3)), cleared ? 0 : 40);
    EXPECT_EQ(e.BattingDayNight(1).Get(bl::Hits), 12);  // the split lines are not per opponent
  }
  // Before the upgrade: the split lines lose all but their intentional walks.
  PlayerRecord p = OwnPlayer();
  PlayerExtraRecord e = UpgradedExtra();
  // The marker at offset 0 belongs to the opponent statistics. With it unset the block is cleared
  // however plausible its values are.
  SetByteAt(e, 0, 0);
  e.Set(extra::VsTeamGames(1), 5);
  // Opponent 80 lies at the far end of the block and opponent 1 near its start. With the control
  // count just behind them, they show that the clear covers the block and stops there.
  e.Set(extra::VsTeamPitchingSpare(80, 5), 5);
  e.Set(extra::GameControlCount, 7);  // the first field past the block
  // The views are copied into the loop but write through to the record, so the values set here are
  // in place when the check runs.
  for (records::BattingLineView line : {e.BattingDayNight(2), e.PitchingAllowedDayNight(1)}) {
    line.Set(bl::AtBats, 30);
    line.Set(bl::SacrificeFlies, 2);
    line.Set(bl::IntentionalWalks, 4);
  }
  CheckExtraRecord(p, e, Context());
  EXPECT_EQ(e.Get(extra::VsTeamGames(1)), 0);
  EXPECT_EQ(e.Get(extra::VsTeamPitchingSpare(80, 5)), 0);
  for (records::BattingLineView line : {e.BattingDayNight(2), e.PitchingAllowedDayNight(1)}) {
    EXPECT_EQ(line.Get(bl::AtBats), 0);
    EXPECT_EQ(line.Get(bl::SacrificeFlies), 0);
    EXPECT_EQ(line.Get(bl::IntentionalWalks), 4);
  }
  EXPECT_EQ(e.Get(extra::GameControlCount), 7);
}

TEST(ExtraRecordChecksTest, RangeRatingsAreCappedAtThePrimaryPosition) {
  PlayerRecord p = OwnPlayer();
  p.Fielding(6, 1).Set(fl::Games, 90);
  p.Fielding(4, 1).Set(fl::Games, 90);  // a tie: the first position wins
  p.Fielding(8, 1).Set(fl::Games, 10);
  // Positions 4 and 6 tie at 90 games and the lower number wins, so the cap is 5. Position 6 drops
  // from 8 to 5, and position 8 stays at 4 because a cap never raises a rating. Had 6 won the tie,
  // its 8 would have stayed.
  p.Set(player::RangeRating, 4, 5);
  p.Set(player::RangeRating, 6, 8);
  p.Set(player::RangeRating, 8, 4);
  PlayerExtraRecord e = UpgradedExtra();
  SetByteAt(e, 4223, 0);
  CheckExtraRecord(p, e, Context());
  EXPECT_EQ(p.Get(player::RangeRating, 6), 5);
  EXPECT_EQ(p.Get(player::RangeRating, 8), 4);

  // Without fielding games there is no primary position.
  PlayerRecord none = OwnPlayer();
  // With no position to take a cap from, even a 9 is left as it is.
  none.Set(player::RangeRating, 3, 9);
  PlayerExtraRecord e2 = UpgradedExtra();
  SetByteAt(e2, 4223, 0);
  CheckExtraRecord(none, e2, Context());
  EXPECT_EQ(none.Get(player::RangeRating, 3), 9);
}

TEST(ExtraRecordChecksTest, OwnPlayerUpgradesAndCaps) {
  PlayerRecord p = OwnPlayer();
  p.Pitching(2).Set(pl::Games, 12);
  p.Pitching(2).Set(pl::DoublePlaysInduced, 200);
  p.Fielding(1, 1).Set(fl::GamesStarted, 8);
  p.Fielding(9, 2).Set(fl::GamesStarted, 3);
  p.Set(player::PostGameInjuriesMarker, 0);
  p.Set(player::PostGameInjuries, 4);
  PlayerExtraRecord e = UpgradedExtra();
  // These five upgrades are due together. The values set below are what they should clear, so each
  // needs a start other than its cleared value.
  for (std::size_t offset : {3904u, 3914u, 3920u, 3922u, 4201u}) SetByteAt(e, offset, 0);
  e.Set(extra::InheritedRunners, 30);
  e.Set(extra::PitcherStreaks, 4, -3);
  e.HighGame(30).Set(records::high_game::Value, 14);
  e.HighGame(30).Set(records::high_game::ReservedText, "zz");
  e.Set(extra::GameLogTotals, 2, 1.5);
  CheckExtraRecord(p, e, Context());
  // The double plays are cut to a ceiling of 150 and not cleared, unlike the games started below,
  // which go to 0 in both the real and the replay line.
  EXPECT_EQ(p.Pitching(2).Get(pl::DoublePlaysInduced), 150);
  EXPECT_EQ(p.Fielding(1, 1).Get(fl::GamesStarted), 0);
  EXPECT_EQ(p.Fielding(9, 2).Get(fl::GamesStarted), 0);
  EXPECT_EQ(p.Get(player::PostGameInjuries), 0);
  EXPECT_EQ(e.Get(extra::InheritedRunnersLate), 1);
  EXPECT_EQ(e.Get(extra::InheritedRunners), 0);
  EXPECT_EQ(e.Get(extra::PitchTotalsLate), 1);
  EXPECT_EQ(e.Get(extra::GamesStartedLate), 1);
  EXPECT_EQ(e.Get(extra::PitcherStreaks, 4), 0);
  EXPECT_EQ(e.HighGame(30).Get(records::high_game::Value), 0);
  EXPECT_EQ(e.HighGame(30).Get(records::high_game::ReservedText), "  ");
  EXPECT_EQ(e.Get(extra::GameLogTotals, 2), 0.0);

  // Another club's player keeps all of it.
  PlayerRecord other = OwnPlayer();
  // Context still names club 1, so this man is someone else's. His 200 double plays stay above the
  // ceiling, and his inherited runners stay although the marker at 3904 is unset.
  other.Set(player::TeamNumber, 2);
  other.Pitching(2).Set(pl::DoublePlaysInduced, 200);
  PlayerExtraRecord e2 = UpgradedExtra();
  SetByteAt(e2, 3904, 0);
  e2.Set(extra::InheritedRunners, 30);
  CheckExtraRecord(other, e2, Context());
  EXPECT_EQ(other.Pitching(2).Get(pl::DoublePlaysInduced), 200);
  EXPECT_EQ(e2.Get(extra::InheritedRunners), 30);
}

TEST(ExtraRecordChecksTest, RunSupportIsResetUnlessPlausibleAndUpgraded) {
  struct Case {
    int marker, games, runs;
    bool kept;
  };
  // Both limits are inclusive: 1000 games and 2000 runs are kept, and one more of either resets
  // the pair. The last case is plausible but not yet upgraded, which alone is enough for a reset.
  for (const Case& c : {Case{99, 1000, 2000, true}, Case{99, 1001, 10, false}, Case{99, 10, 2001, false},
                        Case{0, 10, 10, false}}) {
    PlayerRecord p = OwnPlayer();
    PlayerExtraRecord e = UpgradedExtra();
    e.Set(extra::RunSupportMarker, c.marker);
    e.Set(extra::RunSupportGames, c.games);
    e.Set(extra::RunSupportRuns, c.runs);
    CheckExtraRecord(p, e, Context());
    EXPECT_EQ(e.Get(extra::RunSupportMarker), 99);
    EXPECT_EQ(e.Get(extra::RunSupportGames), c.kept ? c.games : 0);
    EXPECT_EQ(e.Get(extra::RunSupportRuns), c.kept ? c.runs : 0);
  }
}

// --- through a team load ------------------------------------------------------------

TEST(ExtraRecordStageTest, ReadsTheRosterExtraRecordsAndChecksTheClub) {
  FixtureLeague league;
  league.Extra(3).Set(extra::Nickname, "'Tiny'");
  // Its stamp current: the nickname lookup, which would decide it anew, does not run.
  const int year = league.Player(3).Get(player::Year);
  // The current stamp depends on the season: 2018 gives 124 and 2020 gives 126, while an earlier
  // year uses a fixed 123.
  league.Extra(3).Set(extra::NicknameCode, year >= 2018 ? year - 1894 : 123);
  // A salary of 123456 is under the 500000 floor. It survives the load only because this record's
  // biography marker already stands at its value.
  league.Extra(4) = UpgradedExtra();
  league.Extra(4).Set(extra::Salary, 123456);
  league.Team(1).TeamPitching(2).Set(tp::CompleteGames, 12);
  // The pitchers' 5 and 4 add up to 9, and the load lowers the club's 12 to that sum.
  league.Player(1).Pitching(2).Set(pl::CompleteGames, 5);
  league.Player(2).Pitching(2).Set(pl::CompleteGames, 4);
  league.Player(3).Set(player::OriginalTeam, "XYZ");
  // With the marker set, the stored code XYZ is respected. Player 1 has no marker and receives the
  // club's code instead.
  league.Player(3).Set(player::OriginalTeamMarker, 99);
  league.Write();
  // A slot club left from an earlier game does not give the players its code.
  Game().SideTeamNumber[1] = 2;

  ASSERT_TRUE(league.Load(1));
  // Indexed by slot first and then by roster place, so extras[3] is the third man on the roster.
  const auto& extras = TeamLoader().GamePlayers2[1];
  EXPECT_EQ(extras[3].Get(extra::Nickname), league.Extra(3).Get(extra::Nickname));
  EXPECT_EQ(extras[4].Get(extra::Salary), 123456);
  EXPECT_EQ(extras[3].Get(extra::OpponentStatsMarker), 123);
  EXPECT_EQ(FixtureLeague::LoadedTeam(1).TeamPitching(2).Get(tp::CompleteGames), 9);
  EXPECT_EQ(platform::Trim(FixtureLeague::Loaded(3).Get(player::OriginalTeam)), "XYZ");
  EXPECT_EQ(platform::Trim(FixtureLeague::Loaded(1).Get(player::OriginalTeam)), "HAR");
  EXPECT_EQ(FixtureLeague::Loaded(1).Get(player::OriginalTeamMarker), 99);
  // Nothing is written back by the load.
  EXPECT_EQ(FixtureLeague::ReadRecord<PlayerExtraRecord>(extra::kFileName, 3).Get(extra::OpponentStatsMarker), 0);
}

TEST(ExtraRecordStageTest, SkippingTheExtraRecordsStillChecksTheClub) {
  FixtureLeague league;
  league.Team(1).TeamPitching(2).Set(tp::CompleteGames, 12);
  league.Player(1).Pitching(2).Set(pl::CompleteGames, 9);
  league.Extra(2).Set(extra::Salary, 654321);
  league.Write();
  // The value in memory differs from the one in the file, 42 against 654321, so a record that was
  // read in spite of the flag would show.
  PlayerExtraRecord before;
  before.Set(extra::Salary, 42);
  TeamLoader().GamePlayers2[1][2] = before;
  // The flag stops the reading of the extra records only. The club's 12 complete games are still
  // lowered to the 9 its pitchers have.
  TeamLoader().SkipExtraRecordsFlag = 1;

  ASSERT_TRUE(league.Load(1));
  EXPECT_EQ(TeamLoader().GamePlayers2[1][2], before);
  EXPECT_EQ(FixtureLeague::LoadedTeam(1).TeamPitching(2).Get(tp::CompleteGames), 9);
}

TEST(ExtraRecordStageTest, ALowerClubTotalStays) {
  FixtureLeague league;
  // The sum of the pitchers is a ceiling for the club total and not its new value: 7 against 9
  // stays 7.
  league.Team(1).TeamPitching(2).Set(tp::CompleteGames, 7);
  league.Player(1).Pitching(2).Set(pl::CompleteGames, 9);
  league.Write();
  ASSERT_TRUE(league.Load(1));
  EXPECT_EQ(FixtureLeague::LoadedTeam(1).TeamPitching(2).Get(tp::CompleteGames), 7);
}

}  // namespace
}  // namespace halvar::league
