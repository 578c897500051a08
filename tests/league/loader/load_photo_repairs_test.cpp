// The photo-name and rating repairs of a club's own players at team load.
#include "league/loader/load_photo_repairs.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "support/fixture_league.h"

namespace halvar::league {
namespace {
namespace player = records::player;
namespace team = records::team;
namespace bl = records::batting_line;
using records::PlayerRecord;
using records::TeamRecord;
using testing::FixtureLeague;

// Fills the three fields the photo repair works from: both names feed the rebuilt file name, and
// the photo is the value under test. No other field is set here.
PlayerRecord Named(std::string_view first, std::string_view last, std::string_view photo) {
  PlayerRecord p;
  p.Set(player::FirstName, first);
  p.Set(player::LastName, last);
  p.Set(player::PhotoFile, photo);
  return p;
}

// Pins the three outcomes of RepairPhotoFile: a usable name stays with its letter case untouched,
// an unusable one is rebuilt as First_Last.jpg, and a few are blanked. The repair changes the
// record in place, so the result is read back from the same field.
TEST(PhotoRepairTest, UnusablePhotoNamesAreRebuiltOrBlanked) {
  struct Case {
    const char* photo;
    const char* expected;
  };
  // The extension test ignores case and accepts both jpg and jpeg. A path separator, a leading
  // blank or a drive colon spoils a name even when its extension is fine. The first character
  // decides the blanked cases: 0face.jpg and #face.jpg become empty and are not rebuilt, while
  // 7face.jpg stays.
  for (const Case& c : {Case{"ab.JPG", "ab.JPG"},
                        Case{"Reed.jPg", "Reed.jPg"},
                        Case{"photo.jpeg", "photo.jpeg"},
                        Case{"PHOTO.JPEG", "PHOTO.JPEG"},
                        Case{"x.gif", "Arvel_Quintrand.jpg"},    // five characters
                        Case{"face.png", "Arvel_Quintrand.jpg"},
                        Case{"pics\\face.jpg", "Arvel_Quintrand.jpg"},
                        Case{"pics/face.jpg", "Arvel_Quintrand.jpg"},
                        Case{" face.jpg", "Arvel_Quintrand.jpg"},
                        Case{"C:face.jpg", "Arvel_Quintrand.jpg"},  // not a plain file name
                        Case{"", "Arvel_Quintrand.jpg"},
                        Case{"0face.jpg", ""},
                        Case{"#face.jpg", ""},
                        Case{"7face.jpg", "7face.jpg"}}) {
    // Again and again: a name left as it was, or rebuilt, the first time is
    // not checked again, and another player's names must not come with it.
    for (const char* first : {"Arvel", "Bo", "Arvel"}) {
      // A new record each round, because the repair overwrites the photo. Reusing p would hand the
      // second round an already repaired name.
      PlayerRecord p = Named(first, "Quintrand", c.photo);
      RepairPhotoFile(p);
      std::string expected = c.expected;
      // The table's Arvel_Quintrand.jpg stands for "rebuilt", so in the round for Bo it becomes
      // Bo_Quintrand.jpg. Kept and blanked names do not depend on the player and are compared as
      // they stand.
      if (expected == "Arvel_Quintrand.jpg") expected = std::string(first) + "_Quintrand.jpg";
      EXPECT_EQ(platform::Trim(p.Get(player::PhotoFile)), expected) << "'" << c.photo << "' for " << first;
    }
  }
  // A rebuilt name is cut to 26 characters before its extension.
  PlayerRecord p = Named("Maximiliano", "Throckmorton-Villanueva", "");
  // Maximiliano and the underscore take 12 characters, which leaves 14 for the surname:
  // Throckmorton-V. With .jpg the whole name is 30 characters long.
  RepairPhotoFile(p);
  EXPECT_EQ(platform::Trim(p.Get(player::PhotoFile)), "Maximiliano_Throckmorton-V.jpg");
  // Names that make no usable file name leave it blank.
  for (auto [first, last] : {std::pair{"", "Quintrand"}, std::pair{"A/B", "Quintrand"}, std::pair{"Ar:", "Vel"}}) {
    // The photo is empty, so the repair has to try a rebuild. It fails on an empty first name, on
    // a slash and on a colon, and the field ends up blank instead of holding half a name.
    PlayerRecord q = Named(first, last, "");
    RepairPhotoFile(q);
    EXPECT_EQ(platform::Trim(q.Get(player::PhotoFile)), "") << first << " " << last;
  }
}

// Checks the type at its limits and the choice of era row. A line with too little or too much to
// judge yields 100, the same value as an average ratio, and 0 is kept for a season without a norm.
TEST(PhotoRepairTest, PitcherTypeFromExtraBaseHitsAgainstTheEraNorm) {
  FixtureLeague league;
  FixtureLeague::SetEraSeason(1975, 1, 250, 40, 5, 20);
  // The fallback row differs from 1975's on purpose, so the result tells which row was read. 60
  // doubles in 150 hits rate 100 against these figures but 108 against 1975's.
  FixtureLeague::SetEraSeason(2000, 1, 250, 50, 5, 50);
  struct Case {
    const char* name;
    int year, league;
    int ab, h, doubles, hr, bb;
    int expected;
  };
  // After the name, the values are year, league, at bats, hits, doubles, home runs, walks and the
  // expected type. The two 0.45 cases differ in at bats alone: 120 gives 102 and 200 gives 101, so
  // sample size matters as well as the ratio.
  for (const Case& c : {Case{"ratio 1.79", 1975, 1, 600, 150, 40, 25, 50, 108},
                        Case{"fewer than 30 at bats", 1975, 1, 20, 150, 40, 25, 50, 100},
                        Case{"ratio about 1.0", 1975, 1, 600, 149, 36, 0, 50, 100},
                        Case{"ratio 0.45, 120 at bats", 1975, 1, 120, 99, 10, 0, 40, 102},
                        Case{"ratio 0.45, 200 at bats", 1975, 1, 200, 99, 10, 0, 40, 101},
                        Case{"ratio about 0.9", 1975, 1, 600, 149, 32, 0, 50, 104},
                        Case{"too many hits to judge", 1975, 1, 1500, 401, 40, 25, 50, 100},
                        Case{"an old season takes 2000", 1880, 1, 600, 150, 60, 0, 50, 100},
                        Case{"a third league takes 2000", 1975, 3, 600, 150, 60, 0, 50, 100}}) {
    PlayerRecord p;
    p.Set(player::Year, c.year);
    p.Set(player::League, c.league);
    // The view writes through to p's own totals, so setting fields on it is enough for
    // DerivedPitcherType to see them.
    records::BattingLineView a = p.RealPitchingTotals();
    a.Set(bl::AtBats, c.ab);
    a.Set(bl::Hits, c.h);
    a.Set(bl::Doubles, c.doubles);
    a.Set(bl::HomeRuns, c.hr);
    a.Set(bl::Walks, c.bb);
    EXPECT_EQ(DerivedPitcherType(p, kLoadFirstEraYear), c.expected) << c.name;
  }
  // The card takes any year above 0 as its own: 1880 reads 1880's norm, year 0 2000's.
  FixtureLeague::SetEraSeason(1880, 1, 250, 40, 5, 20);
  // 1880 now has a row with 1975's figures, yet the load's limit must still pass it over. The same
  // record therefore gives 108 with the card's first year and 100 with the load's.
  for (const auto& [year, expected] : {std::pair{1880, 108}, std::pair{0, 100}}) {
    PlayerRecord p;
    p.Set(player::Year, year);
    p.Set(player::League, 1);
    records::BattingLineView a = p.RealPitchingTotals();
    a.Set(bl::AtBats, 600);
    a.Set(bl::Hits, 150);
    a.Set(bl::Doubles, 60);
    a.Set(bl::Walks, 50);
    EXPECT_EQ(DerivedPitcherType(p, kCardFirstEraYear), expected) << year;
    EXPECT_EQ(DerivedPitcherType(p, kLoadFirstEraYear), 100) << year << ": the load reads 2000's";
  }
  // A season the era table holds no norm for leaves the type to a later load.
  PlayerRecord p;
  // 1977 is recent enough to be looked up under its own year, so it does not fall back to 2000 as
  // 1880 does at load.
  p.Set(player::Year, 1977);
  p.Set(player::League, 1);
  p.RealPitchingTotals().Set(bl::AtBats, 600);
  p.RealPitchingTotals().Set(bl::Hits, 150);
  EXPECT_EQ(DerivedPitcherType(p, kLoadFirstEraYear), 0);
}

// Calls RepairOwnPlayer directly, without the checks that come before it in a team load. The club
// supplies the replacement values: year 1990, league 2 and park 5.
TEST(PhotoRepairTest, OwnPlayerRepairs) {
  FixtureLeague league;
  FixtureLeague::SetEraSeason(1990, 1, 250, 40, 5, 20);
  // A park with this name counts as unusable, which is what sends a player with home park 8 to the
  // club's park below.
  League().parks.ParkTable[8].Set(records::park::ParkName, "No Name");
  TeamRecord club;
  club.Set(team::Year, 1990);
  club.Set(team::League, 2);
  club.Set(team::ParkNumber, 5);

  // A starting record whose values shown here need no repair, so each block spoils just the fields
  // it tests. The league is 1 while the club's is 2, which makes a value taken from the club
  // visible.
  auto base = [] {
    PlayerRecord p;
    p.Set(player::Year, 1990);
    p.Set(player::League, 1);
    p.Set(player::HomePark, 5);
    p.Set(player::Bats, "L");
    p.Set(player::PitcherType, 104);
    p.Set(player::PitcherTypeMarker, 99);
    p.Set(player::AvailableFromMonth, 4);
    p.Set(player::AvailableFromDay, 2);
    p.Set(player::AvailableToMonth, 9);
    p.Set(player::AvailableToDay, 30);
    return p;
  };
  {
    PlayerRecord p = base();
    p.Set(player::Bats, "B");
    // Depths of 7 are kept and 8 or more are cleared to 0, for pitching and fielding positions
    // alike.
    p.Set(player::PitchingDepth, 1, 15);
    p.Set(player::PitchingDepth, 2, 8);
    p.Set(player::PitchingDepth, 7, 7);
    p.Set(player::PositionDepth(10, 2), 8);
    p.Set(player::PositionDepth(2, 1), 7);
    // A rating of 5 is reset to 100, and so is the bunt rating, which this block leaves unset. The
    // batter type 103 is already in range and stays.
    p.Set(player::StealJumpRating, 5);
    p.Set(player::BatterType, 103);
    RepairOwnPlayer(p, club);
    EXPECT_EQ(p.Get(player::Bats), "S");
    EXPECT_EQ(p.Get(player::PitchingDepth, 1), 0);
    EXPECT_EQ(p.Get(player::PitchingDepth, 2), 0);
    EXPECT_EQ(p.Get(player::PitchingDepth, 7), 7);
    EXPECT_EQ(p.Get(player::PositionDepth(10, 2)), 0);
    EXPECT_EQ(p.Get(player::PositionDepth(2, 1)), 7);
    EXPECT_EQ(p.Get(player::StealJumpRating), 100);
    EXPECT_EQ(p.Get(player::BatterType), 103);
    EXPECT_EQ(p.Get(player::BuntHitRating), 100);
    EXPECT_EQ(p.Get(player::PitcherType), 104);  // the user's choice stays
    EXPECT_EQ(p.Get(player::AvailableFromMonth), 4);
    EXPECT_EQ(p.Get(player::AvailableToDay), 30);
  }
  {
    // A type beyond the coding is derived again.
    PlayerRecord p = base();
    // The marker of 99 does not protect 109. The type is worked out from the totals against the
    // 1990 norm, giving 108, and the marker stays 99.
    p.Set(player::PitcherType, 109);
    p.RealPitchingTotals().Set(bl::AtBats, 600);
    p.RealPitchingTotals().Set(bl::Hits, 150);
    p.RealPitchingTotals().Set(bl::Doubles, 40);
    p.RealPitchingTotals().Set(bl::HomeRuns, 25);
    RepairOwnPlayer(p, club);
    EXPECT_EQ(p.Get(player::PitcherType), 108);
    EXPECT_EQ(p.Get(player::PitcherTypeMarker), 99);
  }
  {
    // No era norm for his season: the type and its marker wait.
    PlayerRecord p = base();
    // The era table has no row for 1991, so the derivation gives 0, which must not be stored as a
    // type. 109 stays in place and the marker drops from 99 to 0, leaving the type open for a
    // later load.
    p.Set(player::Year, 1991);
    p.Set(player::PitcherType, 109);
    p.RealPitchingTotals().Set(bl::AtBats, 600);
    p.RealPitchingTotals().Set(bl::Hits, 150);
    RepairOwnPlayer(p, club);
    EXPECT_EQ(p.Get(player::PitcherType), 109);
    EXPECT_EQ(p.Get(player::PitcherTypeMarker), 0);
  }
  struct ParkCase {
    int park, expected;
  };
  // Zero and negative parks become park 1, while the unnamed park 8 and the too high 1001 take the
  // club's park 5. Park 7 is kept although it is not the club's.
  for (const ParkCase& c : {ParkCase{0, 1}, ParkCase{-4, 1}, ParkCase{8, 5}, ParkCase{1001, 5}, ParkCase{7, 7}}) {
    PlayerRecord p = base();
    p.Set(player::HomePark, c.park);
    RepairOwnPlayer(p, club);
    EXPECT_EQ(p.Get(player::HomePark), c.expected) << c.park;
  }
  {
    PlayerRecord p = base();
    // Year 1875 and league 0 are replaced by the club's. Availability dates of all zeros open up
    // to the whole year, January 1 to December 31.
    p.Set(player::Year, 1875);
    p.Set(player::League, 0);
    for (auto f : {player::AvailableFromMonth, player::AvailableFromDay, player::AvailableToMonth,
                   player::AvailableToDay})
      p.Set(f, 0);
    RepairOwnPlayer(p, club);
    EXPECT_EQ(p.Get(player::Year), 1990);
    EXPECT_EQ(p.Get(player::League), 2);
    EXPECT_EQ(p.Get(player::AvailableFromMonth), 1);
    EXPECT_EQ(p.Get(player::AvailableFromDay), 1);
    EXPECT_EQ(p.Get(player::AvailableToMonth), 12);
    EXPECT_EQ(p.Get(player::AvailableToDay), 31);
  }
}

TEST(PhotoRepairTest, TwoWordSurnamesByNameAndBirthYear) {
  // The table is passed in, so this test does not depend on the built-in list. The birth year is
  // the season less the age: 1990 - 30 = 1960 matches, while 31 gives 1959 and leaves both the
  // surname and the short name alone.
  constexpr std::array fixes = {TwoWordSurnameFix{"Arvel", "Vanderhoot", 1960, "Van der Hoot"}};
  for (auto [age, fixed] : {std::pair{30, true}, std::pair{31, false}}) {
    PlayerRecord p = Named("Arvel", "Vanderhoot", "");
    p.Set(player::ShortName, "Vanderhoot");
    p.Set(player::Year, 1990);
    p.Set(player::Age, age);
    ApplyTwoWordSurnameFix(p, fixes);
    const std::string expected = fixed ? "Van der Hoot" : "Vanderhoot";
    EXPECT_EQ(platform::Trim(p.Get(player::LastName)), expected);
    EXPECT_EQ(platform::Trim(p.Get(player::ShortName)), expected);
  }
}

// --- through a team load ------------------------------------------------------------

TEST(PhotoRepairStageTest, OwnPlayersPhotosAndTheClubsRealRecord) {
  // Edits go to the fixture's records, Write puts them in the files the load reads, and Loaded
  // shows the player as the load left him.
  FixtureLeague league;
  league.Player(1).Set(player::PhotoFile, "a.bmp");
  league.Player(2).Set(player::PhotoFile, "Tavin_Moskby.jpg");
  league.Write();
  ASSERT_TRUE(league.Load(1));
  EXPECT_EQ(platform::Trim(FixtureLeague::Loaded(1).Get(player::PhotoFile)), "Arvel_Quintrand.jpg");
  EXPECT_EQ(platform::Trim(FixtureLeague::Loaded(2).Get(player::PhotoFile)), "Tavin_Moskby.jpg");
  EXPECT_EQ(FixtureLeague::LoadedTeam(1).Get(team::RealWins), 85);
}

// A player edited between two loads is repaired as he is now, not as the
// first load found him.
TEST(PhotoRepairStageTest, EditsBetweenLoadsAreRepairedAfresh) {
  // One league serves all the loads, so anything remembered from an earlier load would show up
  // here. The last case returns to the first input after two different ones.
  FixtureLeague league;
  league.Player(1).Set(player::PhotoFile, "a.bmp");
  league.Write();
  ASSERT_TRUE(league.Load(1));
  ASSERT_EQ(platform::Trim(FixtureLeague::Loaded(1).Get(player::PhotoFile)), "Arvel_Quintrand.jpg");
  struct Case {
    const char* name;
    const char* first;
    const char* photo;
    const char* expected;
  };
  for (const Case& c : {Case{"same photo, new first name", "Dorin", "a.bmp", "Dorin_Quintrand.jpg"},
                        Case{"a usable photo", "Dorin", "Own_Photo.jpg", "Own_Photo.jpg"},
                        Case{"back to the first", "Arvel", "a.bmp", "Arvel_Quintrand.jpg"}}) {
    SCOPED_TRACE(c.name);
    league.Player(1).Set(player::FirstName, c.first);
    league.Player(1).Set(player::PhotoFile, c.photo);
    league.Write();
    ASSERT_TRUE(league.Load(1));
    EXPECT_EQ(platform::Trim(FixtureLeague::Loaded(1).Get(player::PhotoFile)), c.expected);
  }
}

// The built-in two-word surname, keyed by his birth year; and a "B" for the
// batting hand, which the first player checks make "R" before this pass.
TEST(PhotoRepairStageTest, BuiltInTwoWordSurnameAndBatsB) {
  // 1927 - 27 = 1900 matches the built-in entry, and 28 gives 1899, which does not. The fixture is
  // made anew each round so the second starts from an unrepaired name.
  for (auto [age, fixed] : {std::pair{27, true}, std::pair{28, false}}) {
    FixtureLeague league;
    PlayerRecord& p = league.Player(1);
    p.Set(player::FirstName, "Clay");
    p.Set(player::LastName, "VanAlstyne");
    p.Set(player::ShortName, "VanAlstyne");
    p.Set(player::Year, 1927);
    p.Set(player::Age, age);
    p.Set(player::Bats, "B");
    league.Write();
    ASSERT_TRUE(league.Load(1));
    const std::string expected = fixed ? "Van Alstyne" : "VanAlstyne";
    EXPECT_EQ(platform::Trim(FixtureLeague::Loaded(1).Get(player::LastName)), expected) << age;
    EXPECT_EQ(platform::Trim(FixtureLeague::Loaded(1).Get(player::ShortName)), expected) << age;
    // RepairOwnPlayer alone would turn "B" into "S". In a full load the earlier checks have
    // already made it "R", so the order of the passes decides the result.
    EXPECT_EQ(FixtureLeague::Loaded(1).Get(player::Bats), "R");
  }
}

TEST(PhotoRepairStageTest, RealRecordOutOfRangeIsCleared) {
  FixtureLeague league;
  // Only the wins are pushed out of range, but the losses are cleared with them: the two are
  // treated as one record.
  league.Team(1).Set(team::RealWins, 163);
  league.Write();
  ASSERT_TRUE(league.Load(1));
  EXPECT_EQ(FixtureLeague::LoadedTeam(1).Get(team::RealWins), 0);
  EXPECT_EQ(FixtureLeague::LoadedTeam(1).Get(team::RealLosses), 0);
}

TEST(PhotoRepairStageTest, ShortSeasonClubsOf2008TakeLastNameFirst) {
  struct Case {
    const char* name;
    int wins, losses, park;
    bool lastFirst;
  };
  // All conditions must hold together. 30 and 25 make 55 games and qualify at park 1, but not at
  // park 2; 9 games are too few and 90 too many.
  for (const Case& c : {Case{"30 and 25 at park 1", 30, 25, 1, true}, Case{"5 and 4", 5, 4, 1, false},
                        Case{"park 2", 30, 25, 2, false}, Case{"a full season", 50, 40, 1, false}}) {
    SCOPED_TRACE(c.name);
    FixtureLeague league;
    league.Team(1).Set(team::Year, 2008);
    league.Team(1).Set(team::RealWins, c.wins);
    league.Team(1).Set(team::RealLosses, c.losses);
    league.Team(1).Set(team::ParkNumber, c.park);
    // Both parks get the same ordinary name, so the park number is what separates the first case
    // from the third.
    for (int park : {1, 2}) League().parks.ParkTable[static_cast<std::size_t>(park)].Set(records::park::ParkName, "Lot");
    league.Write();
    ASSERT_TRUE(league.Load(1));
    EXPECT_EQ(platform::Trim(FixtureLeague::Loaded(1).Get(player::PhotoFile)),
              c.lastFirst ? "Quintrand_Arvel.jpg" : "Arvel_Quintrand.jpg");
  }
}

}  // namespace
}  // namespace halvar::league
