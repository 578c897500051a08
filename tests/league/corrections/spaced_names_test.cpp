// The spaced-name correction pass: the nickname marker, its group guards and
// alternatives, the 2017 transaction-date block, the runs batted in estimate of
// projection seasons, and its entries in order.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "league/corrections/correction_test_fixture.h"
#include "league/corrections/rules.h"
#include "league/files/era.h"
#include "league/files/rules.h"

namespace halvar::league::testing {
namespace {

namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace pe = records::player_extra;

// Selects the real set in Pitching and BattingExtra. Batting and PitchingAllowed use their index
// differently: there 1 is the line against left-handers and 4 the line against right-handers, so
// those calls spell the number out.
constexpr int kReal = 1;

// Tests fill the fixture's player, write a list and call Run, which applies the spaced-name pass
// to whoever who_ points at. Named selects the player's name and season, P is his record, X his
// extra record and T his team.
class SpacedNameTest : public CorrectionTest {
 protected:
  void Run() { ApplySpacedNameCorrections(who_); }
  // An entry has five parts separated by commas: the group, the way of matching, the name, the
  // qualifiers and the assignments. Semicolons separate several qualifiers or assignments, and an
  // empty fourth part means the entry has no qualifier of its own.
  void List(const std::string& entries) { WriteList(corrections::lists::kSpacedNameListFileName, entries); }
};

// The pass leaves 123 in the extra record as its marker. A different value such as 77 does not
// count as done and is replaced by 123 on the next run.
TEST_F(SpacedNameTest, NicknameCorrectionsRunOncePerExtraRecord) {
  Named("Al", "Able");
  Run();
  EXPECT_EQ(X().Get(corrections::NicknameCorrectionsApplied), 123);
  X().Set(corrections::NicknameCorrectionsApplied, 77);
  Run();
  EXPECT_EQ(X().Get(corrections::NicknameCorrectionsApplied), 123);
}

TEST_F(SpacedNameTest, ThePassNeedsAnExtraRecord) {
  // Moves the target to a slot without an extra record; the pass must throw there and not carry on
  // without its marker.
  who_.slot = 4;
  EXPECT_THROW(Run(), std::out_of_range);
}

// The first entry turns Dooe into Doe, and both later matches depend on that new spelling. If the
// order changed, the second entry would look for Doe too early and neither the 4 nor the 50 would
// be written.
TEST_F(SpacedNameTest, EntriesRunInOrderAndSeeEarlierSpellings) {
  List("start,last,Dooe,Year=1961,LastName=Doe;ShortName=Doe\n"
       "start,last,Doe,Year=1961;BattingTotals.AtBats>500,BattingTotals.HitByPitch=4;Batting.L.Hits=50\n"
       "end,spaced-exact,Al Doe,Year=1961,Bats=L\n"
       "end,spaced-exact,al doe,Year=1961,Throws=L\n");  // letter case counts
  // The blanks before the first name and after the last name check that matching trims both parts,
  // as "Al Doe" has to fit.
  Named(" Al", "Dooe  ", 1961);
  P().RealBattingTotals().Set(bl::AtBats, 550);
  // Set to R beforehand so that a wrong match of the lower-case "al doe" entry, which writes L,
  // would be noticed.
  P().Set(player::Throws, "R");
  Run();
  EXPECT_EQ(Text(P().Get(player::LastName)), "Doe");
  EXPECT_EQ(P().RealBattingTotals().Get(bl::HitByPitch), 4);
  EXPECT_EQ(P().Batting(1).Get(bl::Hits), 50);
  EXPECT_EQ(P().Get(player::Bats), "L");
  EXPECT_EQ(P().Get(player::Throws), "R");
}

// The first entry is meant for a record that has not been saved yet: with marker 0 month 5 becomes
// 6, with 99 it stays 5. The age entry has no marker qualifier and therefore applies in both
// rounds.
TEST_F(SpacedNameTest, MarkerGuardedEntriesStopOnceTheRecordIsSaved) {
  List("start,spaced-exact,Win Dow,Year=1950;CorrectionsApplied<>99;Inactive.StartMonth=5,Inactive.StartMonth=6\n"
       "end,spaced-exact,Win Dow,Year=1950,Age=31\n");
  for (int marker : {0, 99}) {
    Named("Win", "Dow", 1950);
    // The guarded entry also asks for a start month of 5, so it is set in both rounds and leaves
    // the marker as the only difference.
    P().Set(player::InactiveStartMonth, 1, 5);
    P().Set(player::Age, 30);
    X().Set(corrections::CorrectionsApplied, marker);
    Run();
    EXPECT_EQ(P().Get(player::InactiveStartMonth, 1), marker == 99 ? 5 : 6);
    EXPECT_EQ(P().Get(player::Age), 31) << "unguarded entries apply at every load";
  }
}

// The word diff fills the right-handed line with the total minus the left-handed one: 700 - 300 =
// 400 at-bats and 190 - 80 = 110 hits. The other two entries check where a city is read from.
TEST_F(SpacedNameTest, DifferencesAndCityPrefixes) {
  List("after-switch-hitters,spaced-exact,Pete Two,Year=1962,Allowed.L.AtBats=300;Allowed.L.Hits=80;"
       "Allowed.R.AtBats=diff;Allowed.R.Hits=diff\n"
       "end,spaced-exact,Pete Two,Year=1962;Team.City7=Philade,AvailableFromMonth=5\n"
       "later,first-last,Pete|Two,SlotTeam.City=Bayport,AvailableToMonth=8\n");
  Named("Pete", "Two", 1962);
  P().RealPitchingTotals().Set(bl::AtBats, 700);
  P().RealPitchingTotals().Set(bl::Hits, 190);
  // City7 looks at the first seven letters only, so the longer name with its league suffix still
  // fits "Philade".
  T().Set(team::City, "Philadelphia (A)");
  // SlotTeam.City goes by way of the game's side: the side holds team number 9, and the city comes
  // from that entry in the team table, not from T().
  Game().SideTeamNumber[1] = 9;
  League().teams.TeamTable[9].Set(team::City, "Bayport");
  Run();
  EXPECT_EQ(P().PitchingAllowed(4).Get(bl::AtBats), 400);
  EXPECT_EQ(P().PitchingAllowed(4).Get(bl::Hits), 110);
  EXPECT_EQ(P().Get(player::AvailableFromMonth), 5);
  EXPECT_EQ(P().Get(player::AvailableToMonth), 8);
}

// --- groups behind one guard ------------------------------------------------------------

class PitchersBatting1927Test : public SpacedNameTest {
 protected:
  void SetUp() override {
    SpacedNameTest::SetUp();
    // Within this group the first entry that matches ends the search, so the second row for the
    // same name must not bring in its 99. The third row adds a condition of its own, 11 games
    // pitched.
    List("pitchers-batting-1927,spaced-exact,Cy First,,BattingTotals.AtBats=40;BattingTotals.Hits=8;Extras.Runs=3\n"
         "pitchers-batting-1927,spaced-exact,Cy First,,BattingTotals.AtBats=99\n"  // never reached
         "pitchers-batting-1927,spaced-exact,Cy Third,Pitching.Games=11,BattingTotals.AtBats=20\n");
  }
  // Prepares a pitcher who passes the group's guard if he has enough games. The name must begin
  // with "Cy ", since the first three characters are cut off to get the last name. Totals are
  // cleared and the shared state reset so that nothing from the previous case decides the next
  // one.
  void Pitcher(const char* name, int games, int battingGames = 0) {
    Named("Cy", std::string(name).substr(3), 1927);
    P().Pitching(kReal).Set(pl::Games, games);
    P().RealBattingTotals().Clear();
    P().BattingExtra(kReal).Set(be::Games, battingGames);
    corrections::ResetShared();
  }
};

// Covers both sides of the games rule: missing batting games are taken from the 12 games pitched,
// while a stored 7 is kept. The batting totals are written either way.
TEST_F(PitchersBatting1927Test, FirstMatchingAlternativeGetsItsTotals) {
  Pitcher("Cy First", 12);
  Run();
  EXPECT_EQ(P().RealBattingTotals().Get(bl::AtBats), 40);
  EXPECT_EQ(P().RealBattingTotals().Get(bl::Hits), 8);
  EXPECT_EQ(P().BattingExtra(kReal).Get(be::Runs), 3);
  EXPECT_EQ(P().BattingExtra(kReal).Get(be::Games), 12) << "batting games filled from games pitched";
  EXPECT_EQ(P().Batting(1).Get(bl::AtBats), 0) << "the split lines are not written";
  EXPECT_EQ(corrections::Shared().EditStatSet, 1);

  Pitcher("Cy First", 12, 7);
  Run();
  EXPECT_EQ(P().BattingExtra(kReal).Get(be::Games), 7);
  EXPECT_EQ(P().RealBattingTotals().Get(bl::AtBats), 40);
}

// The guard wants enough games pitched and no at bats yet; 2 games are too few, 10 are enough.
// Once it holds, the edit set becomes 1 even if no entry fits, as with 10 games against the
// entry's 11. If it fails, the set stays at the 0 left by the reset.
TEST_F(PitchersBatting1927Test, GuardDecidesAndSwitchesToTheRealSet) {
  struct Case {
    const char* name;
    int games;
    int atBats;      // his batting totals' at bats
    int expectedAb;  // afterwards
    int editStatSet;
  };
  const Case cases[] = {
      {"Cy Third", 11, 0, 20, 1},
      {"Cy Third", 10, 0, 0, 1},  // his own qualifier fails; the guard still held
      {"Cy First", 2, 0, 0, 0},   // too few games pitched
      {"Cy First", 12, 5, 5, 0},  // already has at bats
  };
  for (const Case& c : cases) {
    Pitcher(c.name, c.games);
    // Has to follow Pitcher, which clears the batting totals and would erase the at bats again.
    P().RealBattingTotals().Set(bl::AtBats, c.atBats);
    Run();
    EXPECT_EQ(P().RealBattingTotals().Get(bl::AtBats), c.expectedAb) << c.name << " " << c.games;
    EXPECT_EQ(corrections::Shared().EditStatSet, c.editStatSet) << c.name << " " << c.games;
  }
}

// The program's own list: the American League's 1927 pitchers whom the public
// database gives games and no plate appearance get that line, and the pitcher
// it gives both hands his right.
TEST_F(PitchersBatting1927Test, TheShippedListNamesTheLeaguesPitchersWithoutAtBats) {
  std::ifstream in(std::filesystem::path(HALVAR_SOURCE_DATA) / "program" /
                   std::string(corrections::lists::kSpacedNameListFileName));
  // The extra parentheses around the first iterator are needed: without them C++ reads the line as
  // the declaration of a function named shipped.
  const std::string shipped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  WriteList(corrections::lists::kSpacedNameListFileName, shipped);
  for (const char* name : {"Bob Cremins", "Hap Collard"}) {
    // Splits the name at fixed places, so this loop works only for first names of three letters.
    Named(std::string(name).substr(0, 3), std::string(name).substr(4), 1927);
    P().Pitching(kReal).Set(pl::Games, 4);
    P().RealBattingTotals().Clear();
    P().BattingExtra(kReal).Set(be::Games, 0);
    Run();
    EXPECT_EQ(P().BattingExtra(kReal).Get(be::Games), 4) << name;
    EXPECT_EQ(P().RealBattingTotals().Get(bl::AtBats), 0) << name;
  }
  // A pitcher the database gives both hands throws with a letter the program
  // knows, in a bundled season or one a league imports.
  const struct {
    const char* first;
    const char* last;
    int season;
    const char* letter;
  } bothHands[] = {{"Pat", "Venditte", 2019, "S"}, {"Tony", "Mullane", 1886, "B"}};
  // The letters S and B both stand for throwing with both hands here, and the list has to turn
  // each into R, in a recent season as well as in one from 1886.
  for (const auto& c : bothHands) {
    Named(c.first, c.last, c.season);
    P().Set(player::Throws, c.letter);
    Run();
    EXPECT_EQ(P().Get(player::Throws), "R") << c.last;
  }
}

// The three groups treat stored values differently. A salary of 1000 and 44 runs batted in are
// kept, because those groups only fill in what is missing. The double-play entry replaces a stored
// 9 with 0 as soon as its city fits.
TEST_F(SpacedNameTest, SalaryRunsBattedInAndDoublePlayGroups) {
  List("salaries-2018,spaced-exact,Sal Ary,,Salary=545000\n"
       "rbi-2017,spaced-exact,Rob Bie,,BattingTotals.RunsBattedIn=30;Batting.L.RunsBattedIn=10;"
       "Batting.R.RunsBattedIn=20\n"
       "double-plays-1950,spaced-exact,Dee Pee,,Extras.GroundedIntoDoublePlays=12\n"
       "double-plays-1950,spaced-exact,Dee Two,Team.City=Bayport,Extras.GroundedIntoDoublePlays=0\n");
  Named("Sal", "Ary", 2018);
  Run();
  EXPECT_EQ(X().Get(pe::Salary), 545000);
  X().Set(pe::Salary, 1000);
  Run();
  EXPECT_EQ(X().Get(pe::Salary), 1000) << "a salary already stored stays";

  Named("Rob", "Bie", 2017);
  Run();
  EXPECT_EQ(P().RealBattingTotals().Get(bl::RunsBattedIn), 30);
  P().RealBattingTotals().Set(bl::RunsBattedIn, 44);
  Run();
  EXPECT_EQ(P().RealBattingTotals().Get(bl::RunsBattedIn), 44);

  Named("Dee", "Two", 1950);
  P().BattingExtra(kReal).Set(be::GroundedIntoDoublePlays, 9);
  Run();
  EXPECT_EQ(P().BattingExtra(kReal).Get(be::GroundedIntoDoublePlays), 9) << "another city";
  T().Set(team::City, "Bayport");
  Run();
  EXPECT_EQ(P().BattingExtra(kReal).Get(be::GroundedIntoDoublePlays), 0);
  // This entry has no qualifier of its own, so the season 1951 is the only thing that keeps its 12
  // from being written.
  Named("Dee", "Pee", 1951);
  Run();
  EXPECT_EQ(P().BattingExtra(kReal).Get(be::GroundedIntoDoublePlays), 0) << "the group is for 1950 only";
}

// The dates move only if the league rule is on, the season is 2017 and the marker is not 99; each
// of the last three cases breaks one of these. The age entry asks for the season alone, so it
// applies even with the rule off or the marker at 99.
TEST_F(SpacedNameTest, TransactionDatesNeedTheRuleTheSeasonAndAnUnsavedRecord) {
  List("transaction-dates-2017,spaced-exact,Tom Trade,AvailableFromMonth=1;AvailableFromDay=1;AvailableToMonth=12;"
       "AvailableToDay=31,AvailableFromMonth=6;AvailableFromDay=2\n"
       "later,spaced-exact,Tom Trade,Year=2017,Age=29\n");
  struct Case {
    int rule, year, marker;
    bool applies;
  };
  const Case cases[] = {{1, 2017, 0, true}, {0, 2017, 0, false}, {1, 2016, 0, false}, {1, 2017, 99, false}};
  for (const Case& c : cases) {
    League().rules.LeagueRules.Set(records::league_rules::UseTransactionDates, c.rule);
    Named("Tom", "Trade", c.year);
    X().Set(corrections::CorrectionsApplied, c.marker);
    // The entry also demands availability from 1 January to 31 December. Setting all four values
    // in each round meets that and undoes the dates written in the round before.
    P().Set(player::AvailableFromMonth, 1);
    P().Set(player::AvailableFromDay, 1);
    P().Set(player::AvailableToMonth, 12);
    P().Set(player::AvailableToDay, 31);
    P().Set(player::Age, 28);
    Run();
    EXPECT_EQ(P().Get(player::AvailableFromMonth), c.applies ? 6 : 1) << c.rule << c.year << c.marker;
    EXPECT_EQ(P().Get(player::Age), c.year == 2017 ? 29 : 28) << "the later entries have no gate";
  }
}

// --- runs batted in of projection seasons -----------------------------------------------------

class ProjectionRunsTest : public SpacedNameTest {
 protected:
  // Provides what the estimate depends on: a league folder whose name marks a projection season,
  // and league norms for 2021. Tests switch the estimate off by changing one of these or the
  // player.
  void SetUp() override {
    SpacedNameTest::SetUp();
    League().folders.LeagueFolder = "C:\\Vantrel\\Seasons\\2021 Projection\\";
    records::EraRecord& norms = League().era.At(2021, 1);
    norms.Set(records::era::RunsPerGame, 4.5);
    norms.Set(records::era::Hits, 250.0);
  }
  // Sets up a 2021 batter with no runs batted in. Clearing the totals matters because the estimate
  // skips a batter who already has some, and the two split lines are cleared so that an earlier
  // estimate cannot pass for a new one.
  void Batter(const char* bats, int hits, int homeRuns, int doubles, int triples, int atBats) {
    Named("Rex", "Runs", 2021);
    P().Set(player::Bats, bats);
    auto t = P().RealBattingTotals();
    t.Clear();
    t.Set(bl::Hits, hits);
    t.Set(bl::HomeRuns, homeRuns);
    t.Set(bl::Doubles, doubles);
    t.Set(bl::Triples, triples);
    t.Set(bl::AtBats, atBats);
    P().Batting(1).Clear();
    P().Batting(4).Clear();
  }
};

// The batting hand changes only the split, not the total: the same numbers give 36 for both, as 12
// and 24 for the right-handed batter and 7 and 29 for the left-handed one. The two lines add up to
// the total in each case.
TEST_F(ProjectionRunsTest, EstimatedFromTheTotalsAndLeagueNorms) {
  struct Case {
    const char* bats;
    int hits, homeRuns, doubles, triples, atBats;
    int total, vsLeft, vsRight;
  };
  const Case cases[] = {
      {"R", 100, 10, 20, 2, 400, 36, 12, 24},
      {"L", 100, 10, 20, 2, 400, 36, 7, 29},
      {"S", 19, 0, 5, 0, 80, 5, 1, 4},  // no home run but enough hits and at bats
      {"R", 14, 0, 5, 0, 60, 0, 0, 0},  // too little to estimate
      {"R", 1, 1, 0, 0, 3, 1, 0, 1},    // any home run is estimated
  };
  for (const Case& c : cases) {
    Batter(c.bats, c.hits, c.homeRuns, c.doubles, c.triples, c.atBats);
    Run();
    EXPECT_EQ(P().RealBattingTotals().Get(bl::RunsBattedIn), c.total) << c.bats << " " << c.hits;
    EXPECT_EQ(P().Batting(1).Get(bl::RunsBattedIn), c.vsLeft) << c.bats << " " << c.hits;
    EXPECT_EQ(P().Batting(4).Get(bl::RunsBattedIn), c.vsRight) << c.bats << " " << c.hits;
  }
}

TEST_F(ProjectionRunsTest, OnlyForProjectionSeasonsWithoutRunsBattedIn) {
  Batter("R", 100, 10, 20, 2, 400);
  P().RealBattingTotals().Set(bl::RunsBattedIn, 50);
  Run();
  EXPECT_EQ(P().RealBattingTotals().Get(bl::RunsBattedIn), 50);

  // Batter is called again before each variation to return to a 2021 player without runs batted
  // in, so that one changed condition explains the result.
  Batter("R", 100, 10, 20, 2, 400);
  // The folder still names a projection, but of 2021, and the norms were set for 2021 too; a 2016
  // player gets no estimate.
  P().Set(player::Year, 2016);
  Run();
  EXPECT_EQ(P().RealBattingTotals().Get(bl::RunsBattedIn), 0);

  Batter("R", 100, 10, 20, 2, 400);
  League().folders.LeagueFolder = "C:\\Vantrel\\Seasons\\2021\\";
  Run();
  EXPECT_EQ(P().RealBattingTotals().Get(bl::RunsBattedIn), 0);

  // A season with no league norms has nothing to estimate from.
  League().folders.LeagueFolder = "C:\\Vantrel\\Seasons\\2022 projection\\";
  Batter("R", 100, 10, 20, 2, 400);
  // Must come after Batter, which puts the player back into 2021.
  P().Set(player::Year, 2022);
  Run();
  EXPECT_EQ(P().RealBattingTotals().Get(bl::RunsBattedIn), 0);
}

// --- through the whole chain -------------------------------------------------------------------

TEST_F(SpacedNameTest, ChainRunsBothPassesAndTheMarkersStopSecondApplications) {
  // One entry goes into each pass's list and each writes a different month, so the 5 and the 9
  // show that both passes ran. The first pass matches joined capitals, the second the name with
  // its space.
  WriteList(corrections::lists::kFirstPassListFileName,
            "first,joined-capitals,NEDWINDOW,Year=1987;CorrectionsApplied<>99,AvailableFromMonth=5\n");
  List("end,spaced-exact,Ned Window,Year=1987;CorrectionsApplied<>99,AvailableToMonth=9\n");
  Named("Ned", "Window", 1987);
  ApplyPlayerDataCorrections(who_);
  EXPECT_EQ(P().Get(player::AvailableFromMonth), 5);
  EXPECT_EQ(P().Get(player::AvailableToMonth), 9);
  EXPECT_EQ(X().Get(corrections::NicknameCorrectionsApplied), 123);

  // The load marks the player; a user's later change then stays.
  X().Set(corrections::CorrectionsApplied, 99);
  // The new months 4 and 10 differ from the lists' 5 and 9, so a second application of either
  // entry would be visible.
  P().Set(player::AvailableFromMonth, 4);
  P().Set(player::AvailableToMonth, 10);
  ApplyPlayerDataCorrections(who_);
  EXPECT_EQ(P().Get(player::AvailableFromMonth), 4);
  EXPECT_EQ(P().Get(player::AvailableToMonth), 10);
}

}  // namespace
}  // namespace halvar::league::testing
