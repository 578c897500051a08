// The team table load: record repairs, the manager record checks, counts and
// season factors, the files it leaves, and the cases where it must not write.
#include "league/files/team_slots.h"
#include "league/files/teams.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "league/files/era.h"
#include "league/files/game_globals.h"
#include "league/files/league_file_fixture.h"
#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "platform/basic.h"
#include "platform/files.h"

namespace halvar::league {
namespace {
namespace team = records::team;
namespace manager = records::manager;
using records::ManagerRecord;
using records::TeamRecord;

// Tests fill `stored_`, write it out with `WriteTeamFile`, run the load, then compare the table in
// memory with the file read back. Both sides matter, since a repair that reaches just one of them
// would be lost or undone at the next load.
class TeamTableTest : public testing::LeagueFileTest {
 protected:
  void SetUp() override {
    LeagueFileTest::SetUp();
    // A factor of 1 leaves season lengths unscaled. At 0 the load gives factor 1 to clubs of
    // unequal seasons, so the season test sets its own value per case.
    League().teams.SeasonLengthFactor = 1;
  }

  // Club `n` as the file will hold it before the load.
  TeamRecord& Stored(int n) { return stored_[n]; }
  // The values pass the load's checks for a club in slots 1 to 40, so whatever a case changes
  // afterwards is the one thing left to repair. A new check in the load may need a new field here.
  static TeamRecord ActiveClub(std::string_view city, int year = 1990) {
    TeamRecord r;
    r.Set(team::City, city);
    r.Set(team::Active, 1);
    r.Set(team::Year, year);
    r.Set(team::League, 1);
    r.Set(team::ParkNumber, 5);
    return r;
  }
  // Writes all 80 slots, including those a test never filled, because a file shorter than 80
  // records counts as damaged. Unfilled slots go out as zero bytes and so are inactive.
  void WriteTeamFile() {
    platform::RecordFile f(LeagueFile("Teamdata"), TeamRecord::kRecordLength);
    // A failed ASSERT leaves this helper, not the calling test, which goes on with the failure
    // recorded.
    for (int n = 1; n <= kLeagueTeams; ++n) ASSERT_TRUE(f.Write(n, stored_[n].span()));
  }
  // Opens the file anew at each call, so the result shows what is on disk and not what the table
  // holds.
  static TeamRecord ReadTeam(int n) {
    platform::RecordFile f(LeagueFile("Teamdata"), TeamRecord::kRecordLength);
    TeamRecord r;
    f.Read(n, r.span());
    return r;
  }
  // Puts a season length into the era file in the program folder, not the league's. Games is the
  // one field set; the rest of the record stays zero.
  static void WriteEraGames(int year, int league, int games) {
    platform::RecordFile f(ProgramFile(kEraFileName), records::EraRecord::kRecordLength);
    records::EraRecord r;
    r.Set(records::era::Games, games);
    ASSERT_TRUE(f.Write(records::era::RecordNumber(year, league), r.span()));
  }
  // Returns a reference into the live table, so what it shows changes with the next load.
  static const TeamRecord& Loaded(int n) { return League().teams.TeamTable[n]; }

  // One entry more than there are clubs, so the club number is the index. Entry 0 is never
  // written.
  std::array<TeamRecord, kLeagueTeams + 1> stored_{};
};

TEST_F(TeamTableTest, LoadRepairsEachClubAndStoresTheRepairs) {
  struct Case {
    const char* what;
    // Must differ from case to case, and from 20, which is used below: all cases share one file
    // and one load, and a repeated number would overwrite the earlier club.
    int club;
    std::function<void(TeamRecord&)> before;
    // Runs twice, on the table's record and on the one read back from the file, so it must hold
    // for both.
    std::function<void(const TeamRecord&)> after;
  };
  // Trims the right side only. Leading blanks stay visible, which the cases about them depend on.
  auto city = [](const TeamRecord& r) { return platform::RTrim(r.Get(team::City)); };
  const std::vector<Case> cases = {
      {"blank city empties an active slot", 1, [](TeamRecord& r) { r.Set(team::City, ""); },
       [](const TeamRecord& r) { EXPECT_EQ(r.Get(team::Active), 0); }},
      {"active 2 becomes 0", 2, [](TeamRecord& r) { r.Set(team::Active, 2); },
       [](const TeamRecord& r) { EXPECT_EQ(r.Get(team::Active), 0); }},
      {"league 0 in the first league", 3, [](TeamRecord& r) { r.Set(team::League, 0); },
       [](const TeamRecord& r) { EXPECT_EQ(r.Get(team::League), 1); }},
      {"league 21 in the second league", 45, [](TeamRecord& r) { r.Set(team::League, 21); },
       [](const TeamRecord& r) { EXPECT_EQ(r.Get(team::League), 2); }},
      {"league 20 stays", 4, [](TeamRecord& r) { r.Set(team::League, 20); },
       [](const TeamRecord& r) { EXPECT_EQ(r.Get(team::League), 20); }},
      {"park below 1", 5, [](TeamRecord& r) { r.Set(team::ParkNumber, -3); },
       [](const TeamRecord& r) { EXPECT_EQ(r.Get(team::ParkNumber), 1); }},
      {"year 1875", 6, [](TeamRecord& r) { r.Set(team::Year, 1875); },
       [](const TeamRecord& r) { EXPECT_EQ(r.Get(team::Year), 1999); }},
      {"year 2026", 7, [](TeamRecord& r) { r.Set(team::Year, 2026); },
       [](const TeamRecord& r) { EXPECT_EQ(r.Get(team::Year), 1999); }},
      {"year 1876 stays", 8, [](TeamRecord& r) { r.Set(team::Year, 1876); },
       [](const TeamRecord& r) { EXPECT_EQ(r.Get(team::Year), 1876); }},
      {"year 2025 stays", 9, [](TeamRecord& r) { r.Set(team::Year, 2025); },
       [](const TeamRecord& r) { EXPECT_EQ(r.Get(team::Year), 2025); }},
      {"road text colour out of range", 10,
       [](TeamRecord& r) {
         // One past the highest accepted value, 16800000. The background of 255 is in range, yet
         // the pair is replaced together, giving black on white.
         r.Set(team::RoadForegroundColor, 16800001);
         r.Set(team::RoadBackgroundColor, 255);
       },
       [](const TeamRecord& r) {
         EXPECT_EQ(r.Get(team::RoadBackgroundColor), 16777215);
         EXPECT_EQ(r.Get(team::RoadForegroundColor), 0);
       }},
      {"road colour at the limit stays", 11,
       [](TeamRecord& r) {
         // The limit itself is accepted, and there is no lower bound: -5 comes through unchanged.
         r.Set(team::RoadForegroundColor, 16800000);
         r.Set(team::RoadBackgroundColor, -5);
       },
       [](const TeamRecord& r) {
         EXPECT_EQ(r.Get(team::RoadForegroundColor), 16800000);
         EXPECT_EQ(r.Get(team::RoadBackgroundColor), -5);
       }},
      {"home colour out of range sets road colours only", 12,
       [](TeamRecord& r) { r.Set(team::BackgroundColor, 16800001); },
       [](const TeamRecord& r) {
         // The bad home colour stays as it is; the road pair is set instead, to white on black,
         // the reverse of what a bad road colour gives.
         EXPECT_EQ(r.Get(team::BackgroundColor), 16800001);
         EXPECT_EQ(r.Get(team::RoadForegroundColor), 16777215);
         EXPECT_EQ(r.Get(team::RoadBackgroundColor), 0);
       }},
      {"home colour a little past white changes nothing", 19,
       [](TeamRecord& r) {
         // 16800000 is above white, 16777215, but not above the limit, so neither the home nor the
         // road colours are touched.
         r.Set(team::ForegroundColor, 16800000);
         r.Set(team::RoadForegroundColor, 255);
         r.Set(team::RoadBackgroundColor, 16800000);
       },
       [](const TeamRecord& r) {
         EXPECT_EQ(r.Get(team::ForegroundColor), 16800000);
         EXPECT_EQ(r.Get(team::RoadForegroundColor), 255);
         EXPECT_EQ(r.Get(team::RoadBackgroundColor), 16800000);
       }},
      {"trailing star of an active club", 13, [](TeamRecord& r) { r.Set(team::City, "Harbor*"); },
       [&](const TeamRecord& r) { EXPECT_EQ(city(r), "Harborx"); }},
      {"trailing star of an inactive club", 14,
       [](TeamRecord& r) {
         // Replacing the star also drops the blanks in front, even for an inactive club. Without a
         // star an inactive city keeps its leading blank, as the case with slot 16 shows.
         r.Set(team::City, "  Ridge* ");
         r.Set(team::Active, 0);
       },
       [&](const TeamRecord& r) { EXPECT_EQ(city(r), "Ridgex"); }},
      {"active city loses its leading blank and slashes", 15,
       [](TeamRecord& r) { r.Set(team::City, " North/South\\X"); },
       [&](const TeamRecord& r) { EXPECT_EQ(city(r), "North-South-X"); }},
      {"inactive city keeps them", 16,
       [](TeamRecord& r) {
         r.Set(team::City, " North/South");
         r.Set(team::Active, 0);
       },
       [&](const TeamRecord& r) { EXPECT_EQ(city(r), " North/South"); }},
      {"real record of 1969", 17,
       [](TeamRecord& r) {
         // The correction needs city, year, wins and losses to match together. 91-71 becomes
         // 85-77, which is still 162 games.
         r.Set(team::City, "Los Angeles");
         r.Set(team::Year, 1969);
         r.Set(team::RealWins, 91);
         r.Set(team::RealLosses, 71);
       },
       [](const TeamRecord& r) {
         EXPECT_EQ(r.Get(team::RealWins), 85);
         EXPECT_EQ(r.Get(team::RealLosses), 77);
       }},
      {"other real records stay", 18,
       [](TeamRecord& r) {
         // Same city and year but one win fewer, so the match fails and the record is left alone.
         r.Set(team::City, "Los Angeles");
         r.Set(team::Year, 1969);
         r.Set(team::RealWins, 90);
         r.Set(team::RealLosses, 72);
       },
       [](const TeamRecord& r) {
         EXPECT_EQ(r.Get(team::RealWins), 90);
         EXPECT_EQ(r.Get(team::RealLosses), 72);
       }},
  };
  // Starts from a healthy club and then applies the case's one change, so a failure points at a
  // single rule.
  for (const Case& c : cases) {
    Stored(c.club) = ActiveClub("Club " + std::to_string(c.club));
    c.before(Stored(c.club));
  }
  Stored(20) = ActiveClub("Kept");
  Stored(20).bytes[88] = 0x42;  // an unnamed byte travels with the record
  WriteTeamFile();
  // Must be taken before the load, which rewrites the file; the kept copy is compared with it
  // below.
  const std::string before = Contents(LeagueFile("Teamdata"));

  LoadLeagueTeams();

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.after(Loaded(c.club));
    c.after(ReadTeam(c.club));
  }
  // The byte belongs to no named field, so it survives only if the load writes back whole records
  // and does not rebuild them from fields.
  EXPECT_EQ(ReadTeam(20).bytes[88], 0x42);
  EXPECT_EQ(ReadTeam(20), Loaded(20));
  // The user is told, and the file as it was is kept beside it.
  EXPECT_EQ(MessagesMentioning("Teamdata was repaired"), 1);
  // The count is asserted first because the next lines use `copies[0]`.
  auto copies = KeptCopies(LeagueFile("Teamdata"));
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(Contents(copies[0]), before);
  EXPECT_TRUE(MessageMentions(copies[0].filename().string()));

  // A second load finds nothing to repair: no message, no write, no copy.
  dialogs.messages.clear();
  // Club 12 still has its bad home colour, so its rule applies again, but it sets the road colours
  // they already have. A repair therefore has to mean a changed record, not a rule that applied.
  LoadLeagueTeams();
  EXPECT_EQ(MessagesMentioning("Teamdata"), 0);
  EXPECT_EQ(KeptCopies(LeagueFile("Teamdata")).size(), 1u);
}

TEST_F(TeamTableTest, ShortOrEmptyTeamFileIsReportedAndLeftAsItIs) {
  Stored(1) = ActiveClub("Harbor");
  Stored(2) = ActiveClub("Pell");
  WriteTeamFile();
  // The full 80000 bytes, from which each case cuts its damaged file.
  const std::string whole = Contents(LeagueFile("Teamdata"));
  // The schedule of the league is healthy and must not be touched either.
  records::ScheduleGameRecord game;
  // The game names clubs 1 and 2, which are missing from the table after a failed load. A schedule
  // check against that empty table must not drop the game.
  game.Set(records::schedule_game::VisitorTeam, 1);
  game.Set(records::schedule_game::HomeTeam, 2);
  game.Set(records::schedule_game::Year, 1990);
  const std::string schedule(reinterpret_cast<const char*>(game.bytes.data()), game.bytes.size());
  WriteFile(LeagueFile("SKED.SKD"), schedule);
  struct Case {
    const char* what;
    std::size_t length;
  };
  // Records are 1000 bytes: 1500 ends halfway through club 2, 2000 ends exactly after it, and the
  // last case lacks one byte. Whole records are thus not enough; all 80 must be there. An empty
  // file is damage too, unlike a missing one, which starts a new league.
  for (const Case c : {Case{"empty", 0}, Case{"cut inside club 2", 1500}, Case{"two clubs of 80", 2000},
                       Case{"cut inside club 80", whole.size() - 1}}) {
    SCOPED_TRACE(c.what);
    // The cases share one fixture, so messages and the damaged list are cleared to let the counts
    // below be per case.
    dialogs.messages.clear();
    League().files.DamagedFiles.clear();
    // Planted so that the check below can tell a cleared table from one the failed load left
    // alone.
    League().teams.TeamTable[5] = ActiveClub("Earlier league");
    const std::string damaged = whole.substr(0, c.length);
    WriteFile(LeagueFile("Teamdata"), damaged);
    LoadLeagueTeams();
    LoadSchedule();
    EXPECT_EQ(MessagesMentioning("Teamdata is damaged"), 1);
    EXPECT_EQ(Contents(LeagueFile("Teamdata")), damaged);
    EXPECT_TRUE(KeptCopies(LeagueFile("Teamdata")).empty());
    EXPECT_EQ(League().teams.ActiveTeamCount, 0);
    EXPECT_EQ(Loaded(5).Get(team::Active), 0);  // no other league's club stays behind
    // Saving is refused after a failed load; otherwise the emptied table would replace the clubs
    // that can still be read from the damaged file.
    EXPECT_FALSE(SaveLeagueTeams());
    EXPECT_EQ(Contents(LeagueFile("Teamdata")), damaged);
    EXPECT_EQ(Contents(LeagueFile("SKED.SKD")), schedule);
    EXPECT_FALSE(platform::FileExists(LeagueFile("BBPLAYOFFS")));
    // One entry for the team file: the refused save adds no second one, and the schedule is not
    // listed.
    EXPECT_EQ(League().files.DamagedFiles.size(), 1u);
  }
}

TEST_F(TeamTableTest, CountsLeaguesAndDivisions) {
  for (int n = 1; n <= 10; ++n) Stored(n) = ActiveClub("A");
  // These records carry league 1 from `ActiveClub`, yet they are counted in league 2 below: the
  // slot decides the league, not the field.
  for (int n = 41; n <= 45; ++n) Stored(n) = ActiveClub("B");
  WriteTeamFile();
  LoadLeagueTeams();
  const TeamTableState& t = League().teams;
  EXPECT_EQ(t.ActiveTeamCount, 15);
  EXPECT_EQ(t.LeagueTeamCount[1], 10);
  EXPECT_EQ(t.LeagueTeamCount[2], 5);
  EXPECT_EQ(t.LeagueDivisionCount[1], 1);
  EXPECT_EQ(t.LeagueDivisionCount[2], 1);
  // Indexed by division number, with 0 unused. Divisions are blocks of ten slots, so slots 1 to 10
  // are division 1 and 41 to 50 are division 5.
  const std::array<int, 9> divisions = {0, 10, 0, 0, 0, 5, 0, 0, 0};
  EXPECT_EQ(t.DivisionTeamCount, divisions);
  EXPECT_EQ(t.TeamDivision[10], 1);
  EXPECT_EQ(t.TeamDivision[41], 5);
  EXPECT_EQ(t.TeamDivision[11], 0);  // inactive clubs keep what they had
  // Slots 40, 41 and 80 are inactive here, so the league number is set for empty slots as well,
  // while the division is not.
  EXPECT_EQ(t.TeamLeagueNumber[40], 1);
  EXPECT_EQ(t.TeamLeagueNumber[41], 2);
  EXPECT_EQ(t.TeamLeagueNumber[80], 2);
  EXPECT_EQ(DivisionOf(40), 4);
  EXPECT_EQ(DivisionOf(41), 5);
  EXPECT_EQ(DivisionOf(80), 8);
}

// In the unscaled cases a club's factor is the longest season divided by its own: 154 games beside
// 162 give 162/154, about 1.052, and the club with 162 gets 1. The order of the clubs makes no
// difference there, but it does once lengths are scaled.
TEST_F(TeamTableTest, SeasonFactorsCompareWithTheLongestSeason) {
  struct Case {
    const char* what;
    double lengthFactor;
    std::vector<int> years;  // clubs 1, 2, ...
    std::vector<double> factors;
  };
  // There is no record for 1960, which the last case needs: an unknown length leaves both clubs at
  // 1.
  WriteEraGames(1950, 1, 154);
  WriteEraGames(1990, 1, 162);
  WriteEraGames(2020, 1, 60);
  const std::vector<Case> cases = {
      {"equal seasons", 1, {1950, 1950}, {1, 1}},
      {"shorter season first", 1, {1950, 1990}, {162.0 / 154, 1}},
      {"shorter season last", 1, {1990, 1950}, {1, 162.0 / 154}},
      {"no season length yet", 0, {1950, 1990}, {1, 1}},
      // The longest so far is scaled again when compared: the 60-game season
      // first stands as the longest (162 scaled), the 162-game one first holds.
      {"scaled seasons, short first", 162.0 / 60, {2020, 1990}, {1, 1}},
      {"scaled seasons, short last", 162.0 / 60, {1990, 2020}, {1, 1.5}},
      {"season missing from the era table", 1, {1990, 1960}, {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Empties all slots so that the club after the case's last one is inactive; its factor is
    // checked at the end of the loop.
    stored_ = {};
    for (std::size_t i = 0; i < c.years.size(); ++i) Stored(static_cast<int>(i) + 1) = ActiveClub("C", c.years[i]);
    WriteTeamFile();
    League().teams.SeasonLengthFactor = c.lengthFactor;
    LoadLeagueTeams();
    for (std::size_t i = 0; i < c.factors.size(); ++i) {
      EXPECT_NEAR(League().teams.TeamSeasonFactor[i + 1], c.factors[i], 1e-12) << "club " << i + 1;
    }
    // An inactive club gets 1, not 0, so multiplying by its factor changes nothing.
    EXPECT_EQ(League().teams.TeamSeasonFactor[c.years.size() + 1], 1);
  }
}

TEST_F(TeamTableTest, NewLeagueGetsFullTeamManagerAndPlayoffFiles) {
  LoadLeagueTeams();
  EXPECT_EQ(platform::FileLength(LeagueFile("Teamdata")), 80000u);
  // The first and last slot of each league's half, where an error in the split at 40 would show.
  for (int n : {1, 40, 41, 80}) {
    const TeamRecord& r = Loaded(n);
    EXPECT_EQ(r.Get(team::Active), 0);
    EXPECT_EQ(r.Get(team::League), n <= 40 ? 1 : 2);
    EXPECT_EQ(r.Get(team::ParkNumber), 1);
    EXPECT_EQ(r.Get(team::Year), 1999);
    EXPECT_EQ(ReadTeam(n), r);
  }
  EXPECT_EQ(League().teams.ActiveTeamCount, 0);
  EXPECT_TRUE(platform::FileExists(LeagueFile("BBManager")));
  EXPECT_GT(platform::FileLength(LeagueFile("BBPLAYOFFS")), 0u);
  // Blank records are given their starting values here without a word to the user; making a new
  // league is not a repair.
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(TeamTableTest, ManagerRecordsAreCheckedAndTheLineupsKept) {
  // 161 records of 20000 bytes. Team n is record n, at offset (n - 1) * 20000, and its lineup is
  // record n + 80: team 5 starts at 4 * 20000 and its lineup at 84 * 20000.
  std::string file(161 * 20000, '\0');
  ManagerRecord m;
  // Marks the time zone as already set. With the marker in place the load keeps the stored 3.
  m.Set(manager::TimeZoneMarker, 55);
  m.Set(manager::TimeZone, 3);
  m.Set(manager::ThirdColor, 16800001);  // well past white: no colour
  std::copy(m.bytes.begin(), m.bytes.end(), file.begin() + 4 * 20000);  // team 5
  m.Set(manager::ThirdColor, 16800000);  // a little past white is kept
  std::copy(m.bytes.begin(), m.bytes.end(), file.begin() + 5 * 20000);  // team 6
  file[84 * 20000 + 7] = 'L';                                           // team 5's lineup record
  WriteFile(LeagueFile("BBManager"), file);

  LoadLeagueTeams();

  auto& table = League().teams.ManagerTable;
  EXPECT_EQ(table[5].Get(manager::ThirdColor), 0);
  EXPECT_EQ(table[5].Get(manager::TimeZone), 3);
  EXPECT_EQ(table[6].Get(manager::ThirdColor), 16800000);
  std::string after = Contents(LeagueFile("BBManager"));
  // Asserted because the offsets read below depend on the file still having its full length.
  ASSERT_EQ(after.size(), file.size());
  ManagerRecord stored5;
  std::copy(after.begin() + 4 * 20000, after.begin() + 4 * 20000 + ManagerRecord::kSize, stored5.bytes.begin());
  EXPECT_EQ(stored5, table[5]);
  EXPECT_EQ(after[84 * 20000 + 7], 'L');
}

// A club's first time zone is the load's own work on a record that has none
// (a club the league just made): written quietly. A colour past the palette
// is damage: the file as it was is kept and the user told.
TEST_F(TeamTableTest, AClubsFirstTimeZoneIsNoRepairButAColourPastThePaletteIs) {
  Stored(2) = ActiveClub("Harbor");
  WriteTeamFile();
  std::string file(161 * 20000, '\0');
  file[7] = 'x';  // a file with something in it: not a new league's
  WriteFile(LeagueFile("BBManager"), file);
  LoadLeagueTeams();
  EXPECT_EQ(League().teams.ManagerTable[2].Get(manager::TimeZoneMarker), 55);
  EXPECT_EQ(Contents(LeagueFile("BBManager"))[20000 + manager::TimeZoneMarker.offset], 55);
  EXPECT_EQ(MessagesMentioning("BBManager was repaired"), 0);
  EXPECT_TRUE(KeptCopies(LeagueFile("BBManager")).empty());

  // Starts from the loaded record, whose marker is already 55, so the colour is the only thing
  // wrong with it at the second load.
  ManagerRecord m = League().teams.ManagerTable[2];
  m.Set(manager::ThirdColor, 16800001);
  // Read again because the first load wrote the time zone; the old string would take that back.
  file = Contents(LeagueFile("BBManager"));
  std::copy(m.bytes.begin(), m.bytes.end(), file.begin() + 20000);
  WriteFile(LeagueFile("BBManager"), file);
  LoadLeagueTeams();
  EXPECT_EQ(MessagesMentioning("BBManager was repaired"), 1);
  EXPECT_EQ(KeptCopies(LeagueFile("BBManager")).size(), 1u);
}

TEST_F(TeamTableTest, UnreadableManagerFileIsReportedAndTheTeamsStillLoad) {
  Stored(2) = ActiveClub("Harbor");
  WriteTeamFile();
  // A directory under the file's name exists but cannot be read as a file, which sets this case
  // apart from a missing file, where a new one is made.
  std::filesystem::create_directories(LeagueFile("BBManager"));
  LoadLeagueTeams();
  EXPECT_EQ(MessagesMentioning("BBManager"), 1);
  EXPECT_TRUE(std::filesystem::is_directory(LeagueFile("BBManager")));
  EXPECT_EQ(League().teams.ActiveTeamCount, 1);
  EXPECT_EQ(ReadTeam(2), Loaded(2));
}

TEST_F(TeamTableTest, NothingHappensWhileAnExhibitionGameIsPlayed) {
  League().teams.GameType = league::GameKind::Exhibition;
  // Stays true for the second load too, which shows that a game in progress stops the load only
  // together with the exhibition type.
  Game().GameInProgress = true;
  LoadLeagueTeams();
  EXPECT_FALSE(platform::FileExists(LeagueFile("Teamdata")));
  EXPECT_FALSE(platform::FileExists(LeagueFile("BBManager")));
  EXPECT_FALSE(platform::FileExists(LeagueFile("BBPLAYOFFS")));
  // Year 0 shows the table was not touched either; a load would have put 1999 there.
  EXPECT_EQ(Loaded(1).Get(team::Year), 0);

  League().teams.GameType = league::GameKind::League;  // a league game does not stop the load
  LoadLeagueTeams();
  EXPECT_TRUE(platform::FileExists(LeagueFile("Teamdata")));
}

TEST_F(TeamTableTest, UnreadableTeamFileIsReportedAndNeverWritten) {
  League().teams.TeamTable[3] = ActiveClub("Earlier");
  std::filesystem::create_directories(LeagueFile("Teamdata"));  // there, but no file to read
  LoadLeagueTeams();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(MessageMentions("Teamdata"));
  // The table holds no club of a league loaded before.
  EXPECT_EQ(platform::RTrim(Loaded(3).Get(team::City)), "");
  // An unreadable team file stops the load before the playoff file is made, whereas an unreadable
  // manager file still lets the teams load.
  EXPECT_FALSE(platform::FileExists(LeagueFile("BBPLAYOFFS")));

  // The table is not saved over the file it could not read.
  std::filesystem::remove(LeagueFile("Teamdata"));
  WriteFile(LeagueFile("Teamdata"), "kept");
  auto& t = League().teams;
  // Set by hand to the path the save is about to write, which is what makes it refuse.
  t.UnreadTeamFile = LeagueFile("Teamdata").string();
  EXPECT_FALSE(SaveLeagueTeams());
  EXPECT_EQ(Contents(LeagueFile("Teamdata")), "kept");
}

TEST_F(TeamTableTest, MissingLeagueFolderIsReported) {
  League().folders.LeagueFolder = "C:\\vantrel-data\\baseball\\Seasons\\Gone\\";
  LoadLeagueTeams();
  EXPECT_TRUE(MessageMentions("Gone\\Teamdata"));
  // The load must report the missing folder and not create it. The path goes through `HostPath`
  // because the folder is given in the program's own form.
  EXPECT_FALSE(std::filesystem::exists(platform::HostPath("C:\\vantrel-data\\baseball\\Seasons\\Gone")));
}

TEST_F(TeamTableTest, SaveKeepsRecordsPastTheLeagueAndMarksBlankSlots) {
  // 99 records, 19 more than the league has. The save must write the first 80 in place and neither
  // shorten the file nor clear what follows.
  std::string file(99 * 1000, '\0');
  file[98 * 1000] = 'F';  // club 99's record
  WriteFile(LeagueFile("Teamdata"), file);
  auto& t = League().teams;
  // Active is 1 but the city is blank; the save stores such a slot as inactive, by the same rule
  // as the load.
  t.TeamTable[7] = ActiveClub("");
  t.TeamTable[8] = ActiveClub("Harbor");
  ASSERT_TRUE(SaveLeagueTeams());
  std::string after = Contents(LeagueFile("Teamdata"));
  ASSERT_EQ(after.size(), file.size());
  EXPECT_EQ(after[98 * 1000], 'F');
  EXPECT_EQ(ReadTeam(7).Get(team::Active), 0);
  EXPECT_EQ(ReadTeam(8), t.TeamTable[8]);
}

TEST_F(TeamTableTest, ZeroTeamClearsTheReplaySeasonOnly) {
  auto& t = League().teams;
  TeamRecord& r = t.TeamTable[12];
  // No byte is zero beforehand, so a cleared byte can be told from one left alone.
  for (std::size_t i = 0; i < r.bytes.size(); ++i) r.bytes[i] = 0x11;
  const TeamRecord before = r;
  ZeroTeam(r);

  // File ranges, end exclusive, that the reset clears.
  const std::vector<std::pair<std::size_t, std::size_t>> cleared = {
      {89, 99},   {325, 349}, {373, 397}, {536, 544}, {548, 552}, {579, 603}, {627, 651}, {791, 793},
      {795, 829}, {830, 838}, {856, 869}, {875, 877}, {879, 881}, {883, 885}, {887, 889}, {889, 969},
      {971, 973}, {975, 977}, {979, 981}, {990, 1000}};
  std::vector<bool> zero(r.bytes.size(), false);
  // The end is exclusive: {89, 99} marks offsets 89 to 98, so 88 and 99 must survive.
  for (auto [from, to] : cleared)
    for (std::size_t i = from; i < to; ++i) zero[i] = true;
  // Compares the whole record, so clearing one byte too many fails just as one too few does. A
  // change to what `ZeroTeam` resets needs the same change in the ranges above.
  for (std::size_t i = 0; i < r.bytes.size(); ++i) {
    EXPECT_EQ(r.bytes[i], zero[i] ? 0 : before.bytes[i]) << "offset " << i;
  }
}

}  // namespace
}  // namespace halvar::league
