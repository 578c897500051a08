// The as-played schedule and daily lineups of an early season.
#include "devtools/imports/early_lineups.h"

#include <gtest/gtest.h>

#include "devtools/imports/club_codes.h"
#include "devtools/imports/imports_fixture.h"
#include "league/corrections/corrections.h"
#include "league/corrections/list_files.h"
#include "league/files/rules.h"
#include "league/files/schedule.h"
#include "league/files/team_slots.h"
#include "records/league_rules_record.h"
#include "records/lineup_record.h"
#include "records/player_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"

namespace halvar::devtools::imports {
namespace {

namespace pr = records::player;
namespace sg = records::schedule_game;

class EarlyLineupsTest : public test::ImportsTest {
 protected:
  void SetUp() override {
    ImportsTest::SetUp();
    ASSERT_TRUE(Install("1927", "AL"));
    // The tool works in the season's own folder, BB1927: the installed league copied there.
    installed_ = league::League().folders.LeagueFolder;
    std::filesystem::copy(platform::HostPath(installed_), platform::HostPath(SeasonFolderOfYear(1927)),
                          std::filesystem::copy_options::recursive);
    // The recursive copy brings the installed league's lock file along. It is taken out before the
    // switch so that BB1927 does not open with a lock that was made for another folder.
    std::filesystem::remove(platform::HostPath(SeasonFolderOfYear(1927)) / "League.lock");
    ASSERT_TRUE(league::SwitchLeague(SeasonFolderOfYear(1927)));
    const auto dir = drive.Root() / "lineups";
    std::filesystem::create_directories(dir);
    // The tool reads its lineup file from LineupsFolder, a global, which is pointed at a folder
    // under the test drive. TearDown puts the default back so that later tests do not inherit it.
    platform::MapDrive("S:", dir);
    LineupsFolder = "S:\\";
    dir_ = dir;
    yankees_ = ClubWithCode("NYA");
    boston_ = ClubWithCode("BOS");
    detroit_ = ClubWithCode("DET");
    // A club number of zero would send the later table lookups to the wrong row, so the set-up
    // stops here if a code was not found.
    ASSERT_TRUE(yankees_ && boston_ && detroit_);
  }
  void TearDown() override {
    ImportsTest::TearDown();
    LineupsFolder = kDefaultLineupsFolder;
  }
  // The name of roster place `place` of club `t` as the tool will see it.
  static std::string NameAt(int t, int place) {
    // The roster list gives a record number and not a position in the file. Numbers count from 1,
    // so record n starts at (n - 1) times the record length.
    const int number = league::League().teams.TeamTable[static_cast<std::size_t>(t)].Get(records::team::RosterRecordNumbers,
                                                                                          static_cast<std::size_t>(place));
    const auto image = platform::ReadWholeFile(LeagueHost() / "BBPLAYER").value();
    records::PlayerRecord at;
    std::copy_n(image.begin() + static_cast<std::ptrdiff_t>((number - 1) * pr::kRecordLength), at.bytes.size(), at.bytes.begin());
    // The nickname corrections can change the name, so a lineup written with the uncorrected one
    // might not match.
    league::ApplyNicknameCorrections(at);
    return platform::Trim(at.Get(pr::FirstName)) + " " + platform::Trim(at.Get(pr::LastName));
  }
  // Writes nine batters as id, quoted name and position. Slots 1 to 8 take positions 2 to 9 and
  // slot 9 takes position 1, so slot 3 plays position 4. A name passed in replaces that of slot 9
  // alone.
  std::string Side(int t, const std::string& lastName = "") const {
    std::string s;
    for (int slot = 1; slot <= 9; ++slot) {
      const std::string name = slot == 9 && !lastName.empty() ? lastName : NameAt(t, slot);
      s += ",id" + std::to_string(slot) + ",\"" + name + "\"," + std::to_string(slot == 9 ? 1 : slot + 1);
    }
    return s;
  }
  // A row is eight leading fields, then 27 for the visitors and 27 for the home club, 62 in all.
  // The year is a field of its own beside the date, so both must be given for a game of another
  // season.
  std::string Game(const char* date, const char* visitor, const char* home, int year = 1927) const {
    return std::to_string(year) + "," + date + "," + visitor + "," + home + ",a,b,c,d" + Side(ClubWithCode(visitor)) +
           Side(ClubWithCode(home)) + "\n";
  }
  static std::string Header() {
    std::string h = "year";
    for (int i = 2; i <= kLineupFields; ++i) h += ",f" + std::to_string(i);
    return h + "\n";
  }
  // The stream is a temporary and closes at the end of the statement, so the whole text is on disk
  // before the tool opens it. Binary mode keeps the line ends as written.
  void Write(const std::string& text) { std::ofstream(dir_ / kEarlyLineupsFile, std::ios::binary) << text; }
  std::string Good() const {
    return Header() + Game("19270412", "NYA", "BOS") + Game("19260412", "NYA", "BOS", 1926) +
           Game("19270412", "NYA", "BOS") + Game("19271102", "BOS", "NYA");
  }
  // Reads one batter of a day's lineup as a pair of roster place and position. The entry is looked
  // up through both the manager and the lineup table, so the two must belong to the same club.
  static records::DailyLineupEntry Entry(int t, int month, int day, int slot, int game) {
    const auto& teams = league::League().teams;
    return records::GetDailyLineupEntry(teams.ManagerTable[static_cast<std::size_t>(t)],
                                        teams.LineupTable[static_cast<std::size_t>(t)], month, day, slot, game);
  }

  std::filesystem::path dir_;
  std::string installed_;  // the league installed, BB1927AmericanLeague
  int yankees_ = 0, boston_ = 0, detroit_ = 0;
};

TEST_F(EarlyLineupsTest, TheGamesLineupsReachBothClubsAndTheScheduleIsAsPlayed) {
  Write(Good());
  // A club with no game of the file still has its lineups emptied.
  auto& teams = league::League().teams;
  records::SetDailyLineupEntry(teams.ManagerTable[static_cast<std::size_t>(detroit_)],
                               teams.LineupTable[static_cast<std::size_t>(detroit_)], 5, 1, 1, 1, {3, 3});
  // The planted entry is saved so that it stands on disk as well; after the tool and the reload it
  // can be gone only if the tool emptied it there.
  ASSERT_TRUE(league::SaveLeagueTeams());
  ASSERT_EQ(SeamheadsDailysTool({}, out), 0) << out.Last();
  EXPECT_EQ(out.questions.front(), "Update DAILYS For 1927?");
  EXPECT_EQ(out.Last(), "DONE!");
  // Reloading makes the checks below read what was written and not what the tool left in memory.
  league::LoadLeagueTeams();
  // Side puts roster place n in slot n, so slot 1 is place 1 at position 2 and slot 9 is place 9
  // at position 1.
  EXPECT_EQ(Entry(yankees_, 4, 12, 1, 1), (records::DailyLineupEntry{1, 2}));
  EXPECT_EQ(Entry(yankees_, 4, 12, 9, 2), (records::DailyLineupEntry{9, 1}));  // the day's second game
  EXPECT_EQ(Entry(boston_, 4, 12, 3, 1), (records::DailyLineupEntry{3, 4}));
  EXPECT_EQ(Entry(boston_, 11, 2, 2, 1), (records::DailyLineupEntry{2, 3}));   // kept in the lineup record's months
  EXPECT_EQ(Entry(detroit_, 5, 1, 1, 1), (records::DailyLineupEntry{}));
  EXPECT_EQ(league::League().schedule.ScheduleFileName, "BB1927-AS-PLAYED-SCHEDULE.SKD");
  EXPECT_EQ(league::League().rules.LeagueRules.Get(records::league_rules::UseDailyLineups), 1);
  const auto& s = league::League().schedule;
  ASSERT_EQ(s.ScheduleCount, 3);
  EXPECT_EQ(s.ScheduleTable[1].Get(sg::VisitorTeam), yankees_);
  EXPECT_EQ(s.ScheduleTable[1].Get(sg::HomeTeam), boston_);
  // The second row of 12 April becomes game 2 of that day. The 1926 row between the two does not
  // disturb the count.
  EXPECT_EQ(s.ScheduleTable[2].Get(sg::GameOfDay), 2);
  EXPECT_EQ(s.ScheduleTable[3].Get(sg::Month), 11);
}


// A second run writes the as-played schedule over: no copy of the first is kept.
TEST_F(EarlyLineupsTest, ASecondRunKeepsNoCopyOfTheSchedule) {
  Write(Good());
  ASSERT_EQ(SeamheadsDailysTool({}, out), 0) << out.Last();
  ASSERT_EQ(SeamheadsDailysTool({}, out), 0) << out.Last();
  int schedules = 0;
  // Matching the start of the name also counts a copy kept under the same name with something
  // added to it.
  for (const auto& e : std::filesystem::directory_iterator(LeagueHost()))
    schedules += e.path().filename().string().starts_with("BB1927-AS-PLAYED-SCHEDULE.SKD");
  EXPECT_EQ(schedules, 1);
  EXPECT_EQ(league::League().schedule.ScheduleCount, 3);
}
// A batter the file names otherwise than his record takes the record's name
// from the program's lineup-name list, and the league-wide table holds the
// corrected records afterwards.
TEST_F(EarlyLineupsTest, ABatterNamedOtherwiseTakesTheListsName) {
  // Place 9 is the one Side writes in slot 9, so the renamed batter is looked for in that slot at
  // the end.
  const std::string last = NameAt(yankees_, 9);
  std::string game = Game("19270412", "NYA", "BOS");
  const std::string quoted = "\"" + last + "\"";
  // The quotes are part of the search, so a longer name containing this one is not hit. The
  // visitors come first in the row, so the first match is on the Yankees' side.
  ASSERT_NE(game.find(quoted), std::string::npos);
  game.replace(game.find(quoted), quoted.size(), "\"Kid Other\"");
  Write(Header() + game);
  const auto list = platform::HostPath(platform::JoinWindows(league::League().folders.ProgramFolder, kLineupNamesFile));
  // A row of the list gives the lineup file's name first and then the name on the record.
  std::ofstream(list, std::ios::binary) << "# one\n\"Kid Other\",\"" + last + "\"\n";
  // The lists are reset after the file is written so that the tool takes up the new one, and once
  // more after it is removed so that the substitution does not reach later tests.
  league::corrections::lists::ResetCorrectionLists();
  ASSERT_EQ(SeamheadsDailysTool({}, out), 0) << out.Last();
  league::LoadLeagueTeams();
  EXPECT_EQ(Entry(yankees_, 4, 12, 9, 1), (records::DailyLineupEntry{9, 1}));
  EXPECT_GT(league::League().rules.DatabasePlayerCount, 0);
  std::filesystem::remove(list);
  league::corrections::lists::ResetCorrectionLists();
}

// A game of two clubs the league lacks both (the other league's, in a
// one-league season) is left out; the league's own games are kept.
TEST_F(EarlyLineupsTest, TheOtherLeaguesGamesAreLeftOut) {
  // The row has the same 62 fields as one made by Game, but its batters are on no roster. An
  // unmatched name would stop the tool, so success also shows that these lineups were not looked
  // up.
  std::string other = "1927,19270412,BRO,PHI,a,b,c,d";
  for (int side = 0; side < 2; ++side)
    for (int slot = 1; slot <= 9; ++slot) other += ",id,\"Some One\"," + std::to_string(slot == 9 ? 1 : slot + 1);
  Write(Good() + other + "\n");
  ASSERT_EQ(SeamheadsDailysTool({}, out), 0) << out.Last();
  EXPECT_EQ(league::League().schedule.ScheduleCount, 3);
}

TEST_F(EarlyLineupsTest, AMalformedFileOrAnUnknownClubOrNameWritesNothing) {
  // With whole set, the last message must equal named exactly; otherwise it is enough that named
  // occurs in it.
  struct Case { const char* what; std::string text; const char* named; bool whole = false; };
  std::string shortRow = Game("19270413", "NYA", "BOS");
  // Cutting at the last comma drops the final position and leaves 61 fields.
  shortRow = shortRow.substr(0, shortRow.rfind(',')) + "\n";
  std::string position11 = Game("19270413", "NYA", "BOS");
  // The last ",1" before the line end is the position of the home club's ninth batter.
  position11.replace(position11.rfind(",1\n"), 3, ",11\n");
  std::string many = Header();
  // The loop runs from 0 through 2500 and so writes 2501 games, one more than the limit.
  for (int i = 0; i <= 2500; ++i) many += Game("19270501", "NYA", "BOS");
  // The bad row mostly comes after the good ones, so a tool that wrote as it read would already
  // have changed something. In the unknown club's row, offset 14 is where the visitor's code
  // begins, after the four-digit year, the eight-digit date and their commas.
  const Case cases[] = {
      {"short row", Good() + shortRow, "Line 6"},
      {"extra field", Good() + Game("19270413", "NYA", "BOS").insert(4, ",x"), "Line 6"},
      {"text in a position", Good() + std::string(Game("19270413", "NYA", "BOS")).replace(Game("19270413", "NYA", "BOS").rfind(",1\n"), 3, ",P\n"), "Line 6"},
      {"a position 11", Good() + position11, "Line 6"},
      {"a date of no day", Good() + Game("19270400", "NYA", "BOS"), "Line 6"},
      // The tool's own two stops: their message and nothing after it.
      {"an unknown club in the last row", Good() + Game("19270413", "NYA", "BOS").replace(14, 3, "ZZZ"),
       "Invalid Team Import:  1927 ZZZ", true},
      {"an unmatched name in the last row",
       Good() + "1927,19270414,NYA,BOS,a,b,c,d" + Side(yankees_, "Nobody Known") + Side(boston_) + "\n",
       "Apr 14 NYA PPP: 9: Nobody Known", true},
      {"more than 2500 games", many, "2500"},
  };
  // One snapshot of names and contents serves all the cases: each must leave the folder equal to
  // it, so the next starts from the same state.
  const auto before = Files(LeagueHost());
  for (const Case& c : cases) {
    Write(c.text);
    EXPECT_EQ(SeamheadsDailysTool({}, out), 1) << c.what;
    EXPECT_NE(out.Last().find(c.named), std::string::npos) << c.what << ": " << out.Last();
    if (c.whole) {
      EXPECT_EQ(out.Last(), c.named) << c.what;
    }
    EXPECT_EQ(Files(LeagueHost()), before) << c.what;
  }
  // The league in memory must be untouched as well and still name its old schedule.
  EXPECT_EQ(league::League().schedule.ScheduleFileName, "SKED.SKD");
}

// Run from another league of 1927, the tool opens BB1927 with its own rules
// and works there; the league that was open is not written. Without a BB1927
// folder it is refused and nothing is written.
TEST_F(EarlyLineupsTest, TheToolWorksInTheSeasonsOwnFolder) {
  Write(Good());
  ASSERT_TRUE(league::SwitchLeague(installed_));
  const auto other = Files(platform::HostPath(installed_));
  ASSERT_EQ(SeamheadsDailysTool({}, out), 0) << out.Last();
  EXPECT_TRUE(platform::EqualsIgnoreCase(league::League().folders.LeagueFolder, SeasonFolderOfYear(1927)))
      << league::League().folders.LeagueFolder;
  EXPECT_EQ(league::League().schedule.ScheduleCount, 3);
  EXPECT_TRUE(platform::FileExists(LeagueHost() / "BB1927-AS-PLAYED-SCHEDULE.SKD"));
  EXPECT_EQ(Files(platform::HostPath(installed_)), other);

  ASSERT_TRUE(league::SwitchLeague(installed_));
  // The installed league is opened first, so the folder being deleted is not that of the open
  // league.
  std::filesystem::remove_all(platform::HostPath(SeasonFolderOfYear(1927)));
  EXPECT_EQ(SeamheadsDailysTool({}, out), 1);
  EXPECT_EQ(out.Last(), "There is no season folder " + SeasonFolderOfYear(1927) + ". Nothing was written.");
  EXPECT_EQ(Files(platform::HostPath(installed_)), other);
  // The refusal must not create the folder it found missing.
  EXPECT_FALSE(platform::DirectoryExists(platform::HostPath(SeasonFolderOfYear(1927))));
}

TEST_F(EarlyLineupsTest, ASeasonBefore1901IsRefusedBeforeAnythingIsRead) {
  // The year is changed in memory alone; the tool takes the season from there. No lineup file has
  // been written, and the message must be about the year.
  league::League().teams.TeamTable[1].Set(records::team::Year, 1899);
  EXPECT_EQ(SeamheadsDailysTool({}, out), 1);
  EXPECT_TRUE(out.questions.empty());
  EXPECT_NE(out.Last().find("1901"), std::string::npos) << out.Last();
}

TEST_F(EarlyLineupsTest, EachFailedWriteLeavesTheLeagueAsItWas) {
  Write(Header() + Game("19270412", "NYA", "BOS"));
  // The last function reads rules, teams and schedule back from disk. Those are the parts of the
  // open league a run changes, so what a failed run left in memory does not carry over.
  FailEachWrite(LeagueHost(), [&] { return SeamheadsDailysTool({}, out); }, [] {
    league::LoadLeagueRules();
    league::LoadLeagueTeams();
    league::LoadSchedule();
  });
}

TEST_F(EarlyLineupsTest, TheLineupFileComesWholeFromAUrlOrNothingChanges) {
  using halvar::testing::LoopbackServer;
  // The file already in place holds a header and no games, so its bytes cannot be confused with
  // those of the fetched text.
  const std::string local = Header();
  Write(local);
  // Both folders are watched, because a bad fetch could spoil the lineup file as well as the
  // league.
  FailedFetchesChangeNothing(Good(), {LeagueHost(), dir_}, "/lineups.csv",
                             [&](const std::string& url) { return SeamheadsDailysTool(From(url), out); });
  LoopbackServer server(LoopbackServer::Ok(Good()));
  ASSERT_EQ(SeamheadsDailysTool(From(server.Url("/lineups.csv")), out), 0) << out.Last();
  EXPECT_EQ(league::League().schedule.ScheduleCount, 3);
  league::LoadLeagueTeams();
  EXPECT_EQ(Entry(yankees_, 4, 12, 1, 1), (records::DailyLineupEntry{1, 2}));
  // The body took the file's place; the file it replaced is kept beside it.
  EXPECT_EQ(platform::ReadWholeFile(dir_ / kEarlyLineupsFile).value_or(""), Good());
  int kept = 0;
  // Counts files under another name that still hold the old bytes. Exactly one is expected, from
  // the single successful fetch.
  for (const auto& [name, bytes] : Files(dir_)) kept += name != kEarlyLineupsFile && bytes == local;
  EXPECT_EQ(kept, 1);
}

}  // namespace
}  // namespace halvar::devtools::imports
