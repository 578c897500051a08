// The smaller correction passes and their lists: the 2010 home park lookup,
// the 1979 catchers, daily lineup repairs, listed switch hitters, nickname and
// first-name corrections, the list files' problems, and the markers that keep
// the chain from applying a pass twice.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "league/corrections/correction_test_fixture.h"
#include "league/corrections/home_parks.h"
#include "league/corrections/list_files.h"
#include "league/corrections/name_passes.h"
#include "league/corrections/corrections.h"
#include "records/manager_record.h"
#include "records/stat_lines.h"

namespace halvar::league::testing {
namespace {

namespace bl = records::batting_line;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
namespace manager = records::manager;

// A name field as stored: the text, blank-padded to 15.
std::string Field(std::string_view text) { return platform::FixedText(text, 15); }

// Forgets the lists at both ends of a test, because what has been read is kept outside the fixture
// and would otherwise pass from one test to the next.
class CorrectionListTest : public CorrectionTest {
 protected:
  // The base SetUp comes first, since it creates the program folder and points the league state at
  // it.
  void SetUp() override {
    CorrectionTest::SetUp();
    corrections::lists::ResetCorrectionLists();
  }
  void TearDown() override {
    corrections::lists::ResetCorrectionLists();
    CorrectionTest::TearDown();
  }
  // Writes one of the lists (UTF-8, CRLF) and forgets the lists read before.
  void Write(std::string_view fileName, const std::string& lines) {
    std::ofstream out(drive_.Drive('C') / "Halvar" / std::string(fileName), std::ios::binary);
    out << "# test list\r\n" << lines;
    // Closed before the reset so that the whole text is on disk when the next use reads the file.
    out.close();
    corrections::lists::ResetCorrectionLists();
  }
};

// --- home park lookup ------------------------------------------------------------------

TEST_F(CorrectionListTest, HomeParkOf2010Players) {
  // Each row holds a name, a sum and the park to set. The sum is the player's games pitched plus
  // his real at-bats and tells apart players who share a name.
  Write(corrections::kHomeParkListFileName,
        "\"Abel Stone\",120,31\r\n"
        "\"Cy Marr\",40,158\r\n"
        "\"Dane Orr\",12,44\r\n"
        "\"Dane Orr\",13,45\r\n"
        "\"Eli Van Tosh\",25,77\r\n");
  // For "blanks round the names" the sum is 20 + 100 = 120. Dane Orr with 13 at-bats stays at 158
  // although a row with 13 exists, because the search ends at his first row, whose sum is 12.
  struct Case {
    const char* name;
    const char* first;
    const char* last;
    int year, park, pitchingGames, atBats;
    int want;
  } const cases[] = {
      {"listed, sum of at bats", "Abel", "Stone", 2010, 158, 0, 120, 31},
      {"listed, sum of games pitched", "Abel", "Stone", 2010, 158, 120, 0, 31},
      {"blanks round the names", "  Abel ", " Stone  ", 2010, 158, 20, 100, 31},
      {"not listed", "Abe", "Stone", 2010, 158, 0, 120, 158},
      {"another sum: the first equal name decides", "Dane", "Orr", 2010, 158, 0, 13, 158},
      {"letter case", "abel", "Stone", 2010, 158, 0, 120, 158},
      {"two blanks inside", "Eli", " Van  Tosh", 2010, 158, 0, 25, 158},
      {"a name of three words", "Eli", "Van Tosh", 2010, 158, 0, 25, 77},
      {"another season", "Abel", "Stone", 2011, 158, 0, 120, 158},
      {"another park", "Abel", "Stone", 2010, 157, 0, 120, 157},
      {"an entry of park 158", "Cy", "Marr", 2010, 158, 40, 0, 158},
  };
  for (const auto& c : cases) {
    // A record of its own for each case, not one in a game slot, since the correction works on
    // whatever record it is handed.
    records::PlayerRecord p;
    p.Set(player::FirstName, c.first);
    p.Set(player::LastName, c.last);
    p.Set(player::Year, c.year);
    p.Set(player::HomePark, c.park);
    p.Pitching(1).Set(pl::Games, c.pitchingGames);
    p.RealBattingTotals().Set(bl::AtBats, c.atBats);
    // Kept so that the names can be compared afterwards: the blanks are dropped for the lookup key
    // only and must not be written back to the record.
    const records::PlayerRecord before = p;
    corrections::CorrectHomePark2010(p);
    EXPECT_EQ(p.Get(player::HomePark), c.want) << c.name;
    EXPECT_EQ(p.Get(player::FirstName), before.Get(player::FirstName)) << c.name;
    EXPECT_EQ(p.Get(player::LastName), before.Get(player::LastName)) << c.name;
  }
  // The lookup itself writes its result only on a match.
  TeamLoaderState& s = TeamLoader();
  s.CorrectionLookupName = "Nobody Here";
  // No usable row can hold a negative park, so -5 still standing proves that nothing was written.
  s.CorrectionLookupValue = -5;
  LookupPlayerCorrectionValue();
  EXPECT_EQ(s.CorrectionLookupValue, -5);
  s.CorrectionLookupName = "Dane Orr";
  // Name and sum go in through the loader state, and the result comes back the same way in
  // CorrectionLookupValue. With sum 12 the first Dane Orr row matches and gives 44.
  s.CorrectionLookupSum = 12;
  LookupPlayerCorrectionValue();
  EXPECT_EQ(s.CorrectionLookupValue, 44);
  EXPECT_TRUE(dialogs_.messages.empty());
}

// --- catcher corrections -------------------------------------------------------------------

TEST(PassedBallRating, ByPassedBallsPerGameCaught) {
  // With passed balls the rating is 0.05 divided by the passed balls per game, times 5: 8 in 100
  // games gives 0.05 / 0.08 x 5 = 3.125, so 3. With none it goes by games caught: over 120 gives
  // 10, over 100 gives 9, over 50 gives 8, over 30 gives 7, over 10 gives 6, and fewer give 5. A
  // player who never caught gets 5 whatever his count, so there is no division by zero games.
  struct Case {
    int passedBalls, games, want;
  } const cases[] = {
      {10, 100, 2},  // 2.5 goes to the even 2
      {8, 100, 3},   // 3.125
      {1, 100, 10},  // 25, held to 10
      {0, 121, 10}, {0, 120, 9}, {0, 101, 9}, {0, 100, 8}, {0, 51, 8}, {0, 50, 7},
      {0, 31, 7},   {0, 30, 6},  {0, 11, 6},  {0, 10, 5},  {0, 1, 5},
      {7, 0, 5},  // never caught
  };
  for (const auto& c : cases)
    EXPECT_EQ(corrections::PassedBallRating(c.passedBalls, c.games), c.want) << c.passedBalls << "/" << c.games;
}

TEST_F(CorrectionListTest, CatcherPassedBallsAndRating) {
  // The key here is last name, comma and first name with no blank between, unlike the other lists.
  // A count of 0 is a real entry and replaces the stored 4.
  Write(corrections::kCatcherListFileName,
        "\"Stone,Abel\",10\r\n"
        "\"Marr,Cy\",0\r\n");
  // The rating is worked out from the count after the lookup: Abel Stone's 4 becomes 10, and 10 in
  // 100 games gives 2. A catcher who is not listed keeps his 8 and still has his rating computed,
  // which gives 3.
  struct Case {
    const char* name;
    const char* first;
    const char* last;
    int passedBalls, games;
    int wantPassedBalls, wantRating;
  } const cases[] = {
      {"listed", "Abel", "Stone", 4, 100, 10, 2},
      {"listed with none", "Cy", "Marr", 4, 121, 0, 10},
      {"blanks round the names", "  Abel", "Stone ", 4, 100, 10, 2},
      {"not listed keeps his count", "Abel", "Stones", 8, 100, 8, 3},
      {"letter case", "Abel", "STONE", 8, 100, 8, 3},
  };
  for (const auto& c : cases) {
    Named(c.first, c.last, 1979);
    P().Set(player::PassedBalls, 1, c.passedBalls);
    P().Fielding(2, 1).Set(fl::Games, c.games);
    // 99 lies outside the ratings the formula gives, so it would show if the rating were not
    // written.
    P().Set(player::PassedBallRate, 99);
    ApplyCatcherCorrections(P());
    EXPECT_EQ(P().Get(player::PassedBalls, 1), c.wantPassedBalls) << c.name;
    EXPECT_EQ(P().Get(player::PassedBallRate), c.wantRating) << c.name;
  }
  // The last case's stored name is unchanged, still in capitals and padded to 15.
  EXPECT_EQ(P().Get(player::LastName), Field("STONE"));
  EXPECT_EQ(corrections::CatcherKey(Named("  Abel", "Stone ")), "Stone,Abel");
}

// --- daily lineup corrections ----------------------------------------------------------------

std::uint8_t LineupPlayer(const records::ManagerRecord& m, int month, int day, int slot, int game) {
  // The indexes run month, day, batting slot, game. The value is the batter's place on the roster,
  // and 0 means the slot is empty.
  return m.Get(manager::DailyLineupPlayers(month, day, slot, game));
}
std::uint8_t LineupPosition(const records::ManagerRecord& m, int month, int day, int slot, int game) {
  return m.Get(manager::DailyLineupPositions(month, day, slot, game));
}
// Writes the two halves of a lineup slot together: spot is the roster place and position the
// fielding position. The passes read both, so a slot with only one of them would not be a
// realistic lineup.
void Bat(records::ManagerRecord& m, int month, int day, int slot, int game, int spot, int position) {
  m.Set(manager::DailyLineupPlayers(month, day, slot, game), spot);
  m.Set(manager::DailyLineupPositions(month, day, slot, game), position);
}

TEST(LineupRules, FillEmptyBattingSlotsOfWholeSeasons) {
  struct Case {
    const char* city;
    int year, openingDay, spot, position;
  } const cases[] = {{"Milwaukee", 1954, 13, 18, 9}, {"San Francisco", 1959, 25, 5, 6}};
  // One rule applies to one city and season, and it fills every gap with the same spot and
  // position. For Milwaukee that is place 18 at position 9.
  for (const auto& c : cases) {
    records::ManagerRecord m;
    // A first batter on the opening date is what switches the rule on for the whole season, so
    // this line is needed for the later dates to be filled.
    Bat(m, 4, c.openingDay, 1, 1, 3, 8);
    Bat(m, 6, 2, 1, 1, 7, 4);
    Bat(m, 6, 2, 5, 1, 9, 2);
    Bat(m, 6, 3, 2, 1, 9, 2);  // no first batter: skipped
    Bat(m, 6, 4, 1, 2, 7, 4);  // second games are not touched
    // The copy takes the calls that must do nothing, so m is still untouched when the matching
    // city and season are run.
    records::ManagerRecord other = m;
    corrections::FillLineupGaps(other, c.city, c.year + 1);
    EXPECT_EQ(other.bytes, m.bytes) << c.city << ": another season";
    corrections::FillLineupGaps(other, "Springfield", c.year);
    EXPECT_EQ(other.bytes, m.bytes) << c.city << ": another city";

    corrections::FillLineupGaps(m, c.city, c.year);
    // Slots 2 to 8 are filled where they are empty. Slot 5 already holds place 9 and is left out
    // here because it must keep it.
    for (int slot : {2, 3, 4, 6, 7, 8}) {
      EXPECT_EQ(LineupPlayer(m, 6, 2, slot, 1), c.spot) << c.city << " slot " << slot;
      EXPECT_EQ(LineupPosition(m, 6, 2, slot, 1), c.position) << c.city << " slot " << slot;
      EXPECT_EQ(LineupPlayer(m, 4, c.openingDay, slot, 1), c.spot) << c.city;
    }
    EXPECT_EQ(LineupPlayer(m, 6, 2, 5, 1), 9);
    EXPECT_EQ(LineupPlayer(m, 6, 2, 1, 1), 7);
    // Filling ends at slot 8, so slots 9 and 10 stay empty even on a date that qualifies.
    for (int slot : {9, 10}) EXPECT_EQ(LineupPlayer(m, 6, 2, slot, 1), 0) << c.city;
    EXPECT_EQ(LineupPlayer(m, 6, 3, 3, 1), 0) << c.city;
    EXPECT_EQ(LineupPlayer(m, 6, 4, 3, 2), 0) << c.city;

    // Without a first batter on the opening date nothing is filled.
    records::ManagerRecord closed;
    // The June date alone would qualify, but with no first batter on the opening date the season
    // is left as it is.
    Bat(closed, 6, 2, 1, 1, 7, 4);
    const records::ManagerRecord before = closed;
    corrections::FillLineupGaps(closed, c.city, c.year);
    EXPECT_EQ(closed.bytes, before.bytes) << c.city;
  }
}

TEST(LineupRules, TheMissingPitcherOf1969RunsOnce) {
  records::ManagerRecord m;
  // The date 4/10 acts as the gate: the rule runs while it has a first batter and its ninth slot
  // is empty.
  Bat(m, 4, 10, 1, 1, 2, 8);
  Bat(m, 5, 1, 1, 1, 2, 8);
  Bat(m, 5, 2, 1, 1, 2, 8);
  // A ninth batter is already there, so 22 must survive while the other two dates get place 14 as
  // pitcher.
  Bat(m, 5, 2, 9, 1, 22, 1);
  corrections::FillLineupGaps(m, "Chicago (N)", 1969);
  EXPECT_EQ(LineupPlayer(m, 4, 10, 9, 1), 14);
  EXPECT_EQ(LineupPlayer(m, 5, 1, 9, 1), 14);
  EXPECT_EQ(LineupPosition(m, 5, 1, 9, 1), 1);
  EXPECT_EQ(LineupPlayer(m, 5, 2, 9, 1), 22);

  // Once the opening date has its ninth batter, later dates are left as they are.
  Bat(m, 5, 3, 1, 1, 2, 8);
  // The first run stored 14 in the ninth slot of 4/10, which now closes the gate. The new date of
  // 5/3 therefore stays without a ninth batter.
  corrections::FillLineupGaps(m, "Chicago (N)", 1969);
  EXPECT_EQ(LineupPlayer(m, 5, 3, 9, 1), 0);
  // Nor does an opening date without a first batter open it.
  records::ManagerRecord empty;
  Bat(empty, 5, 1, 1, 1, 2, 8);
  corrections::FillLineupGaps(empty, "Chicago (N)", 1969);
  EXPECT_EQ(LineupPlayer(empty, 5, 1, 9, 1), 0);
}

TEST_F(CorrectionListTest, LineupSlotsOfPlayersFoundByName) {
  // A "slot" row holds city, season, key form and key, then month, day, batting slot, game and
  // fielding position. So 7,4,3,1,6 puts Abel Stone third in the first game of 7/4, playing
  // position 6.
  Write(corrections::kLineupListFileName,
        "\"slot\",\"Springfield\",1990,\"JOINED\",\"ABELSTONE\",7,4,3,1,6\r\n"
        "\"slot\",\"Springfield\",1990,\"joined\",\"CyMarr\",6,9,9,1,1\r\n"
        "\"slot\",\"Springfield\",1990,\"joined\",\"DaneOrr\",6,9,9,2,1\r\n"
        "\"slot\",\"Shelbyville\",1990,\"joined\",\"CyMarr\",6,10,9,1,1\r\n");
  // The city is stored with blanks after it, which do not count, but its letter case does, as the
  // second half of this test shows.
  T().Set(team::City, "Springfield    ");
  auto& roster = TeamLoader().GamePlayers[1];
  roster[4].Set(player::FirstName, "Abel");
  roster[4].Set(player::LastName, "Stone");
  // The JOINED form ignores letter case and outer blanks, so this record matches ABELSTONE just as
  // place 4 does.
  roster[30].Set(player::FirstName, " abel");
  roster[30].Set(player::LastName, "STONE ");
  roster[12].Set(player::FirstName, "Cy");
  roster[12].Set(player::LastName, "Marr");
  roster[50].Set(player::FirstName, "cy");  // another case: not found by the exact key
  roster[50].Set(player::LastName, "Marr");
  ApplyTeamQualifiedCorrections(kTeam, 1);
  const records::ManagerRecord& m = League().teams.ManagerTable[kTeam];
  EXPECT_EQ(LineupPlayer(m, 7, 4, 3, 1), 30);  // the higher of the two matching places
  EXPECT_EQ(LineupPosition(m, 7, 4, 3, 1), 6);
  EXPECT_EQ(LineupPlayer(m, 6, 9, 9, 1), 12);
  EXPECT_EQ(LineupPosition(m, 6, 9, 9, 1), 1);
  // When the key finds nobody, the position is not written either. Otherwise the slot would have a
  // fielding position and no batter.
  EXPECT_EQ(LineupPlayer(m, 6, 9, 9, 2), 0);  // the second player is not on the roster
  EXPECT_EQ(LineupPosition(m, 6, 9, 9, 2), 0);
  EXPECT_EQ(LineupPlayer(m, 6, 10, 9, 1), 0);  // another club's row

  // A city in another letter case, or another season, gets nothing.
  T().Set(team::City, "SPRINGFIELD");
  // Empties the lineups filled by the first call, so a later 0 means that nothing was written this
  // time.
  League().teams.ManagerTable[kTeam] = records::ManagerRecord{};
  ApplyTeamQualifiedCorrections(kTeam, 1);
  EXPECT_EQ(LineupPlayer(League().teams.ManagerTable[kTeam], 6, 9, 9, 1), 0);
  T().Set(team::City, "Springfield");
  T().Set(team::Year, 1991);
  ApplyTeamQualifiedCorrections(kTeam, 1);
  EXPECT_EQ(LineupPlayer(League().teams.ManagerTable[kTeam], 6, 9, 9, 1), 0);
}

TEST_F(CorrectionListTest, MissingPitcherFilledByName) {
  // A "pitcher" row names no date. It covers each game of the season that has a first and a second
  // batter but nobody at position 1, and it puts the named player in the ninth slot.
  Write(corrections::kLineupListFileName, "\"pitcher\",\"Springfield\",1990,\"joined\",\"CyMarr\"\r\n");
  TeamLoader().GamePlayers[1][12].Set(player::FirstName, "Cy");
  TeamLoader().GamePlayers[1][12].Set(player::LastName, "Marr");
  records::ManagerRecord& m = League().teams.ManagerTable[kTeam];
  Bat(m, 5, 1, 1, 1, 2, 8);  // no pitcher: filled, in both games
  Bat(m, 5, 1, 2, 1, 3, 4);
  // The ninth slot is taken, but by place 40 at position 7, so the game still has no pitcher. The
  // row replaces him with place 12 at position 1.
  Bat(m, 5, 1, 9, 1, 40, 7);
  Bat(m, 5, 1, 1, 2, 2, 8);
  Bat(m, 5, 1, 2, 2, 3, 4);
  // The pitcher is looked for in the whole batting order and not just in the ninth slot, so place
  // 21 batting fourth is enough to leave this game alone.
  Bat(m, 5, 2, 1, 1, 2, 8);  // a pitcher batting fourth: left alone
  Bat(m, 5, 2, 2, 1, 3, 4);
  Bat(m, 5, 2, 4, 1, 21, 1);
  Bat(m, 5, 3, 1, 1, 2, 8);  // no second batter: left alone
  ApplyTeamQualifiedCorrections(kTeam, 1);
  EXPECT_EQ(LineupPlayer(m, 5, 1, 9, 1), 12);
  EXPECT_EQ(LineupPosition(m, 5, 1, 9, 1), 1);
  EXPECT_EQ(LineupPlayer(m, 5, 1, 9, 2), 12);
  EXPECT_EQ(LineupPlayer(m, 5, 2, 9, 1), 0);
  EXPECT_EQ(LineupPlayer(m, 5, 3, 9, 1), 0);
}

// --- listed switch hitters -------------------------------------------------------------------

TEST_F(CorrectionListTest, ListedSwitchHitters) {
  // The key is last name, one blank, first name. Names of two words make it ambiguous to read but
  // not to match, since the whole text is compared.
  Write(corrections::kSwitchHitterListFileName, "\"Stone Abel\"\r\n\"Van Tosh Eli Jo\"\r\n");
  struct Case {
    const char* name;
    const char* first;
    const char* last;
    const char* want;
  } const cases[] = {
      {"listed", "Abel", "Stone", "S"},
      {"blanks round the names", "  Abel", " Stone ", "S"},
      {"names of two words", "Eli Jo", "Van Tosh", "S"},
      {"first name first", "Stone", "Abel", "R"},
      {"letter case", "Abel", "STONE", "R"},
  };
  for (const auto& c : cases) {
    Named(c.first, c.last, 1936);
    // The same record serves each case, so an S from the one before has to be put back to R.
    P().Set(player::Bats, "R");
    SetListedSwitchHitters(P());
    EXPECT_EQ(P().Get(player::Bats), c.want) << c.name;
  }
  // The match is made on trimmed names, and only the batting hand is written.
  Named("  Abel", " Stone ", 1936);
  SetListedSwitchHitters(P());
  EXPECT_EQ(P().Get(player::LastName), Field(" Stone "));  // the stored field keeps its blanks
  // The key is last name, one blank, first name; a blank inside a name stays.
  EXPECT_EQ(corrections::SwitchHitterKey(Named("Abel", "Van  Tosh")), "Van  Tosh Abel");
}

TEST_F(CorrectionListTest, OnlyRightHandedBattersOfLeague5In1934To1938AreListedSwitchHitters) {
  // SetListedSwitchHitters looks only at the name: the test above never sets a league and still
  // gets S. The limits on league, season and batting hand belong to ApplySpacedNameCorrections,
  // which is therefore the one called here.
  Write(corrections::kSwitchHitterListFileName, "\"Stone Abel\"\r\n");
  struct Case {
    int year, league;
    const char* bats;
    const char* want;
  } const cases[] = {{1934, 5, "R", "S"}, {1938, 5, "R", "S"}, {1933, 5, "R", "R"},
                     {1939, 5, "R", "R"}, {1936, 4, "R", "R"}, {1936, 5, "L", "L"}};
  // 1933 and 1939 lie just outside the span, so the cases hold both of its ends.
  for (const auto& c : cases) {
    Named("Abel", "Stone", c.year);
    P().Set(player::League, c.league);
    P().Set(player::Bats, c.bats);
    ApplySpacedNameCorrections(who_);
    EXPECT_EQ(P().Get(player::Bats), c.want) << c.year << " " << c.league << " " << c.bats;
  }
}

// --- nickname and first-name corrections ---------------------------------------------------------

class NicknameTest : public CorrectionListTest {
 protected:
  // The first field says what a row changes: "first" the first name, "last" the last and short
  // names, "last-only" the last name alone, "first-last" all three. The closing field limits the
  // season, with "" for every season. A "duplicate" row has only a name.
  void SetUp() override {
    CorrectionListTest::SetUp();
    Write(corrections::kNicknameListFileName,
          "\"first\",\"William Tarp\",\"Billy\",\"<=1928\"\r\n"
          "\"first\",\"Bill Tarp\",\"Billy\",\"<=1928\"\r\n"
          "\"first\",\"Jos Keel\",\"Joe\",\"=1920\"\r\n"
          "\"first\",\"Al Brin\",\"Alvin\",\"\"\r\n"
          "\"last\",\"Ned Vaux\",\"Vauxe\",\"<=1935\"\r\n"
          "\"last-only\",\"Ned Pike\",\"Pyke\",\"<=1935\"\r\n"
          "\"first-last\",\"Ike Zell\",\"Isaac\",\"Zelle\",\"<=1935\"\r\n"
          "\"duplicate\",\"Joe Keel\"\r\n");
    // The club has to be in use, because the pass also clears the team number of a player whose
    // club is not.
    T().Set(team::Active, 1);
  }
};

TEST_F(NicknameTest, NamesBySeason) {
  // Both parts of a row must hold: William Tarp becomes Billy in 1928 under "<=1928" but stays
  // William in 1929. Names that are not corrected keep their stored blanks.
  struct Case {
    const char* name;
    const char* first;
    const char* last;
    int year;
    const char* wantFirst;
    const char* wantLast;
    const char* wantShort;
  } const cases[] = {
      {"within the limit", "William", "Tarp", 1928, "Billy", "Tarp", "Tarp"},
      {"past the limit", "William", "Tarp", 1929, "William", "Tarp", "Tarp"},
      {"a second key of the entry", "Bill", "Tarp", 1910, "Billy", "Tarp", "Tarp"},
      {"blanks round the names", " William ", "Tarp  ", 1928, "Billy", "Tarp  ", "Tarp  "},
      {"one season only", "Jos", "Keel", 1921, "Jos", "Keel", "Keel"},
      {"every season", "Al", "Brin", 2001, "Alvin", "Brin", "Brin"},
      {"last name and short name", "Ned", "Vaux", 1930, "Ned", "Vauxe", "Vauxe"},
      {"last name alone", "Ned", "Pike", 1930, "Ned", "Pyke", "Pike"},
      {"first and last names", "Ike", "Zell", 1935, "Isaac", "Zelle", "Zelle"},
      {"letter case", "william", "Tarp", 1928, "william", "Tarp", "Tarp"},
  };
  for (const auto& c : cases) {
    Named(c.first, c.last, c.year);
    ApplyNicknameCorrections(P());
    // Compared with the padded form, so a correction that left part of a longer old name behind,
    // such as the end of "William", would fail.
    EXPECT_EQ(P().Get(player::FirstName), Field(c.wantFirst)) << c.name;
    EXPECT_EQ(P().Get(player::LastName), Field(c.wantLast)) << c.name;
    // Named gives the short name the same text as the last name, so Pike beside Pyke shows that
    // "last-only" leaves the short name alone.
    EXPECT_EQ(P().Get(player::ShortName), Field(c.wantShort)) << c.name;
  }
  // Run again, a corrected name is not found again.
  Named("Al", "Brin", 2001);
  ApplyNicknameCorrections(P());
  // A copy, because P() returns the record that the second run writes to. After the first run the
  // name is Alvin Brin, which no row lists.
  const records::PlayerRecord once = P();
  ApplyNicknameCorrections(P());
  EXPECT_EQ(P().bytes, once.bytes);
}

TEST_F(NicknameTest, TeamNumbersOfClubsNotInUseAreCleared) {
  // Only kTeam's record has its in-use flag set here. The other numbers belong to no club in use
  // and end as 0.
  struct Case {
    int team;
    bool active;
    int want;
  } const cases[] = {{kTeam, true, kTeam}, {kTeam, false, 0}, {99, false, 0}, {0, false, 0}, {150, false, 0}};
  for (const auto& c : cases) {
    Named("Abel", "Stone");
    T().Set(team::Active, c.active ? 1 : 0);
    P().Set(player::TeamNumber, c.team);
    ApplyNicknameCorrections(P());
    EXPECT_EQ(P().Get(player::TeamNumber), c.want) << c.team << " " << c.active;
  }
}

TEST_F(NicknameTest, DuplicateRecordOf1920) {
  // The duplicate row applies after the name rows: Jos Keel of 1920 first becomes Joe Keel and is
  // then found under that name. With 1 game the record is emptied, with 12 it becomes 13 games and
  // 224 outs, and any other count leaves it alone.
  struct Case {
    const char* name;
    const char* first;
    int year, games;
    bool emptied;
    int wantGames, wantOuts;
  } const cases[] = {
      {"one game: emptied", "Joe", 1920, 1, true, 0, 0},
      {"keyed by the name the entries leave", "Jos", 1920, 1, true, 0, 0},
      {"twelve games: thirteen", "Joe", 1920, 12, false, 13, 224},
      {"other counts stay", "Joe", 1920, 5, false, 5, 40},
      {"another season", "Joe", 1921, 1, false, 1, 40},
  };
  for (const auto& c : cases) {
    Named(c.first, "Keel", c.year);
    P().Set(player::TeamNumber, kTeam);
    P().Pitching(1).Set(pl::Games, c.games);
    P().Pitching(1).Set(pl::OutsPitched, 40);
    // These counts are nonzero so that emptying the record is visible in the batting totals, the
    // pitching totals and the extra batting line.
    P().RealBattingTotals().Set(bl::AtBats, 30);
    P().RealPitchingTotals().Set(bl::AtBats, 120);
    P().BattingExtra(1).Set(records::batting_extras::Games, 14);
    ApplyNicknameCorrections(P());
    EXPECT_EQ(P().Pitching(1).Get(pl::Games), c.wantGames) << c.name;
    // Emptying sets the game count to 0 but does not touch the outs, which stay at 40. For those
    // cases the table's 0 is not used.
    EXPECT_EQ(P().Pitching(1).Get(pl::OutsPitched), c.emptied ? 40 : c.wantOuts) << c.name;
    EXPECT_EQ(P().Get(player::TeamNumber), c.emptied ? 0 : kTeam) << c.name;
    EXPECT_EQ(Text(P().Get(player::LastName)), c.emptied ? "" : "Keel") << c.name;
    EXPECT_EQ(Text(P().Get(player::ShortName)), c.emptied ? "" : "Keel") << c.name;
    EXPECT_EQ(P().RealBattingTotals().Get(bl::AtBats), c.emptied ? 0 : 30) << c.name;
    EXPECT_EQ(P().RealPitchingTotals().Get(bl::AtBats), c.emptied ? 0 : 120) << c.name;
    EXPECT_EQ(P().BattingExtra(1).Get(records::batting_extras::Games), c.emptied ? 0 : 14) << c.name;
  }
}

// --- the lists' files ---------------------------------------------------------------------------

TEST_F(CorrectionListTest, RowsThatCannotBeUsedAreLeftOutAndReportedOnce) {
  Write(corrections::kCatcherListFileName,
        "\"Stone,Abel\",300\r\n"
        "\"Stone,Abel\"\r\n"
        "\"\",4\r\n"
        "\"Marr,Cy\",x\r\n"
        "\"Orr,Dane\",6\r\n");
  Named("Dane", "Orr", 1979);
  P().Fielding(2, 1).Set(fl::Games, 60);
  ApplyCatcherCorrections(P());
  // The second call uses the list already read, so the report must not be raised again.
  ApplyCatcherCorrections(P());
  EXPECT_EQ(P().Get(player::PassedBalls, 1), 6);
  ASSERT_EQ(dialogs_.messages.size(), 1u);
  EXPECT_NE(dialogs_.messages[0].find("BB-Catcher-Passed-Balls-1979.txt"), std::string::npos);
  EXPECT_NE(dialogs_.messages[0].find("line 2"), std::string::npos);
  EXPECT_EQ(dialogs_.messages[0].find("line 6"), std::string::npos);

  // A missing list corrects nothing and says nothing.
  std::filesystem::remove(drive_.Drive('C') / "Halvar" / std::string(corrections::kCatcherListFileName));
  // Forgets the rows read earlier, so this half starts from a folder with no list.
  corrections::lists::ResetCorrectionLists();
  Named("Abel", "Stone", 1979);
  P().Set(player::PassedBalls, 1, 2);
  ApplyCatcherCorrections(P());
  EXPECT_EQ(P().Get(player::PassedBalls, 1), 2);
  // Still the one report from the first half: the absent file added none.
  EXPECT_EQ(dialogs_.messages.size(), 1u);
}

TEST(CorrectionNameLists, ShapesOfTheRows) {
  // Each row is checked alone against its list's shape, without a folder, a player or a dialog.
  struct Case {
    const corrections::lists::ListShape& shape;
    const char* row;
    bool usable;
  } const cases[] = {
      {corrections::HomeParkListShape(), "\"Abel Stone\",12,31", true},
      {corrections::HomeParkListShape(), "\"Abel Stone\",12,-1", false},
      {corrections::HomeParkListShape(), "\"Abel Stone\",12", false},
      {corrections::LineupListShape(), "\"slot\",\"Brooklyn\",1948,\"joined\",\"AbelStone\",5,1,9,1,1", true},
      {corrections::LineupListShape(), "\"slot\",\"Brooklyn\",1948,\"joined\",\"AbelStone\",11,1,9,1,1", false},
      {corrections::LineupListShape(), "\"slot\",\"Brooklyn\",1948,\"spaced\",\"Abel Stone\",5,1,9,1,1", false},
      {corrections::LineupListShape(), "\"pitcher\",\"Brooklyn\",1948,\"JOINED\",\"ABELSTONE\"", true},
      {corrections::LineupListShape(), "\"pitcher\",\"\",1948,\"JOINED\",\"ABELSTONE\"", false},
      {corrections::SwitchHitterListShape(), "\"Stone Abel\"", true},
      {corrections::SwitchHitterListShape(), "\"Stone Abel\",\"R\"", false},
      {corrections::NicknameListShape(), "\"first\",\"Abel Stone\",\"Abe\",\"<=1935\"", true},
      {corrections::NicknameListShape(), "\"first\",\"Abel Stone\",\"Abe\",\">=1935\"", false},
      {corrections::NicknameListShape(), "\"first\",\"Abel Stone\",\"Abelardo Maximilian\",\"\"", false},
      {corrections::NicknameListShape(), "\"duplicate\",\"Abel Stone\"", true},
      {corrections::NicknameListShape(), "\"nick\",\"Abel Stone\",\"Abe\",\"\"", false},
  };
  // A row can have the right number of fields and still be refused for a value: a park of -1,
  // month 11, an empty city, a ">=" season limit, or a new name of 19 characters where the field
  // holds 15.
  for (const auto& c : cases) {
    std::vector<corrections::lists::ListProblem> problems;
    // Held by value, because the parsed list is a temporary that ends with this statement.
    const auto rows =
        corrections::lists::ParseCorrectionList(std::string("# header\r\n") + c.row + "\r\n", c.shape, problems)
            .Table("");
    EXPECT_EQ(rows.size(), c.usable ? 1u : 0u) << c.row;
    // A refused row yields exactly one problem, even if more than one thing is wrong with it, and
    // a usable row yields none.
    EXPECT_EQ(problems.size(), c.usable ? 0u : 1u) << c.row;
  }
  // UTF-8 in the file, the program's own text in the rows.
  std::vector<corrections::lists::ListProblem> problems;
  const auto rows =
      corrections::lists::ParseCorrectionList("\"Ren\xC3\xA9 Abel\"\n", corrections::SwitchHitterListShape(), problems)
          .Table("");
  ASSERT_EQ(rows.size(), 1u);
  // The two bytes C3 A9 in the file become the single byte E9. Player records hold one byte per
  // character, so a key left in UTF-8 would not equal the stored name.
  EXPECT_EQ(rows[0].values[0], "Ren\xE9 Abel");
  // A byte-order mark before the first row is no part of it.
  const auto marked =
      corrections::lists::ParseCorrectionList("\xEF\xBB\xBF\"Stone Abel\"\n", corrections::SwitchHitterListShape(), problems)
          .Table("");
  ASSERT_EQ(marked.size(), 1u);
  // With the mark kept, the row would not begin with its quote, and the first name in a list saved
  // with a mark could not match.
  EXPECT_EQ(marked[0].values[0], "Stone Abel");
}

TEST_F(CorrectionListTest, ListsAreReadAgainWhenTheProgramFoldersDriveMoves) {
  Write(corrections::kSwitchHitterListFileName, "\"Stone Abel\"\r\n");
  Named("Abel", "Stone", 1936);
  P().Set(player::Bats, "R");
  SetListedSwitchHitters(P());
  EXPECT_EQ(P().Get(player::Bats), "S");
  // Drive C: now stands for another folder, which holds no list.
  std::filesystem::create_directories(drive_.Root() / "other" / "Halvar");
  // The folder's name is still C:\Halvar, and only what drive C: stands for has changed.
  // ResetCorrectionLists is not called, so the lookup has to notice the move by itself.
  platform::MapDrive("C:", drive_.Root() / "other");
  P().Set(player::Bats, "R");
  SetListedSwitchHitters(P());
  EXPECT_EQ(P().Get(player::Bats), "R");
  // The mapping was made by this test and not by a scoped object, so it is undone by hand before
  // the next test.
  platform::ClearDriveMappings();
}

TEST_F(CorrectionListTest, AHeldSourceKeepsItsFolderUntilItEnds) {
  Write(corrections::kSwitchHitterListFileName, "\"Stone Abel\"\r\n");
  Named("Abel", "Stone", 1936);
  std::filesystem::create_directories(drive_.Root() / "other" / "Halvar");
  {
    // The hold lasts as long as this object, up to the closing brace. It needs a name, since an
    // unnamed temporary would end the hold at once.
    const corrections::lists::HeldListSource held;
    P().Set(player::Bats, "R");
    SetListedSwitchHitters(P());
    EXPECT_EQ(P().Get(player::Bats), "S");
    // Moved while held: the lists read stay the ones of the folder the hold began with.
    platform::MapDrive("C:", drive_.Root() / "other");
    // Back to R, so the S below must come from a new lookup and not from the call before the move.
    P().Set(player::Bats, "R");
    SetListedSwitchHitters(P());
    EXPECT_EQ(P().Get(player::Bats), "S");
  }
  // Once the hold ends, the moved drive's folder (no list) is the one read.
  P().Set(player::Bats, "R");
  // Nothing is reset between the hold's end and this call, so the source is compared with the
  // current drive again as soon as it is free.
  SetListedSwitchHitters(P());
  EXPECT_EQ(P().Get(player::Bats), "R");
  platform::ClearDriveMappings();
}

// --- through the chain ------------------------------------------------------------------------------

TEST_F(NicknameTest, TheChainAppliesTheNameCorrectionsOncePerRecord) {
  // Two entries that undo each other: run twice without its marker, a name
  // would flip back.
  Write(corrections::kNicknameListFileName,
        "\"first\",\"Bob Tarp\",\"Robert\",\"\"\r\n"
        "\"first\",\"Robert Tarp\",\"Bob\",\"\"\r\n");
  // The catchers run before the name corrections: the key is his name as loaded.
  Write(corrections::kCatcherListFileName, "\"Tarp,Bob\",12\r\n");
  TeamLoaderState& s = TeamLoader();
  // Place 1 is a 1979 player of the club, place 2 a club player of another season, and place 3
  // another club's player in the same slot, whom the loop must leave alone.
  struct Case {
    int place;
    const char* first;
    int year;
    int team;
  } const cases[] = {{1, "Bob", 1979, kTeam}, {2, "Bob", 1980, kTeam}, {3, "Bob", 1979, kTeam + 1}};
  for (const auto& c : cases) {
    records::PlayerRecord& p = s.GamePlayers[1][static_cast<std::size_t>(c.place)];
    p.Set(player::FirstName, c.first);
    p.Set(player::LastName, "Tarp");
    p.Set(player::Year, c.year);
    p.Set(player::TeamNumber, c.team);
    p.Fielding(2, 1).Set(fl::Games, 100);  // a catcher whose passed balls equal his double plays (0)
  }
  // Within one pass Bob becomes Robert, and the second row does not turn him back. Only another
  // pass over the new name could do that.
  ASSERT_TRUE(ApplyCorrectionChainToTeam(kTeam, 1, false));
  for (const auto& c : cases) {
    const records::PlayerRecord& p = s.GamePlayers[1][static_cast<std::size_t>(c.place)];
    const records::PlayerExtraRecord& x = s.GamePlayers2[1][static_cast<std::size_t>(c.place)];
    const bool club = c.team == kTeam;
    EXPECT_EQ(Text(p.Get(player::FirstName)), club ? "Robert" : "Bob") << c.place;
    // The name corrections keep a marker of their own, 123, beside the chain's 99. Both are stored
    // only for players of this club.
    EXPECT_EQ(x.Get(corrections::NicknameCorrectionsApplied), club ? 123 : 0) << c.place;
    EXPECT_EQ(x.Get(corrections::CorrectionsApplied), club ? 99 : 0) << c.place;
  }
  // The 1979 catcher's passed balls come from the list.
  EXPECT_EQ(s.GamePlayers[1][1].Get(player::PassedBalls, 1), 12);
  EXPECT_EQ(s.GamePlayers[1][1].Get(player::PassedBallRate), 2);  // 0.05 / 0.12 x 5 = 2.08
  // Place 2 has the same name and games caught but is of 1980, so the 1979 list is not used for
  // him.
  EXPECT_EQ(s.GamePlayers[1][2].Get(player::PassedBalls, 1), 0);

  // The next load finds both markers set: the names stand.
  ASSERT_TRUE(ApplyCorrectionChainToTeam(kTeam, 1, false));
  // An unmarked second pass would find Robert Tarp and write Bob.
  EXPECT_EQ(Text(s.GamePlayers[1][1].Get(player::FirstName)), "Robert");
  EXPECT_EQ(Text(s.GamePlayers[1][2].Get(player::FirstName)), "Robert");
  EXPECT_TRUE(dialogs_.messages.empty());
}

}  // namespace
}  // namespace halvar::league::testing
