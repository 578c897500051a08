// The tools: what each marks or renames, what it refuses, and that the
// careers are marked to be built again.
#include <gtest/gtest.h>

#include <functional>

#include "encyclopedia/maintenance.h"
#include "encyclopedia_fixture.h"
#include "league/files/league_state.h"
#include "platform/file_transaction.h"
#include "records/game_setup_record.h"

namespace halvar::encyclopedia {
namespace {

namespace pl = records::player;
namespace tm = records::team;
using testing::AppendImage;
using testing::MakeSeason;
using testing::MakeTeam;

// Fills slot 1 with three player seasons and two team seasons. The tests rely on this order, with
// records numbered from 1: players 1 and 2 are Ruth in 1927 and 1928, player 3 is Cobb in 1927,
// and teams 1 and 2 are New York in the same two years.
class MaintenanceTest : public testing::EncyclopediaTest {
 protected:
  MaintenanceTest() {
    std::string players, teams;
    AppendImage(players, MakeSeason({.last = "Ruth", .first = "Babe", .year = 1927, .atBats = 540}));
    AppendImage(players, MakeSeason({.last = "Ruth", .first = "Babe", .year = 1928, .atBats = 536}));
    AppendImage(players, MakeSeason({.last = "Cobb", .first = "Ty", .year = 1927, .atBats = 490, .abbreviation = "PHA"}));
    AppendImage(teams, MakeTeam("New York", "NYA", 1927, 110, 44));
    AppendImage(teams, MakeTeam("New York", "NYA", 1928, 101, 53));
    Write(paths.players, players);
    Write(paths.teams, teams);
    // The careers start out marked as current, so a test can tell whether a tool cleared the mark
    // or left it alone.
    MarkCareers(1, true);
  }
  // The file is read again on each call, so a check after a tool sees what reached the disk.
  records::PlayerRecord Player(int n) { return RecordAt<records::PlayerRecord>(Read(paths.players), n); }
  records::TeamRecord Team(int n) { return RecordAt<records::TeamRecord>(Read(paths.teams), n); }
};

TEST_F(MaintenanceTest, DeletingAYearMarksItsSeasonsInPlace) {
  // A refused year must return before anything is marked, which is why the careers are still
  // current on the next line.
  for (int year : {1870, 1875, 2051}) EXPECT_EQ(DeleteYear(1, paths, year).message, "Enter A Valid Year!");
  EXPECT_TRUE(CareersCurrent(1));
  const ToolResult r = DeleteYear(1, paths, 1927);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.message, "Year Deleted!");
  EXPECT_EQ(Read(paths.players).size(), 3 * kPlayerRecordLength);  // nothing removed
  // A player season is deleted by setting its team number to 0. Record 2 is from 1928 and keeps
  // its team.
  EXPECT_EQ(Player(1).Get(pl::TeamNumber), 0);
  EXPECT_EQ(Player(2).Get(pl::TeamNumber), 1);
  // A team season has its year set to 0 and its abbreviation blanked instead, and it also stays in
  // the file.
  EXPECT_EQ(Team(1).Get(tm::Year), 0);
  EXPECT_EQ(Team(1).Get(tm::Abbreviation), "   ");
  EXPECT_FALSE(CareersCurrent(1));
}

TEST_F(MaintenanceTest, AbbreviationsAndNamesChangeAndLeaveTheCareerMark) {
  // The typed abbreviation matches whatever its case, "nya" finding "NYA". The year limits the
  // change to 1928, so one team and one player season change and record 1 keeps "NYA".
  ToolResult r = ChangeAbbreviation(1, paths, "nya", "NYY", 1928, 0);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.message, "Changes Made:\r\rTeams: 1\rPlayers: 1");
  EXPECT_EQ(Player(1).Get(kSeasonTeam), "NYA");
  EXPECT_EQ(Player(2).Get(kSeasonTeam), "NYY");
  EXPECT_TRUE(CareersCurrent(1));  // rebuilt only when asked
  EXPECT_EQ(ChangeAbbreviation(1, paths, "XXX", "YYY", 0, 0).message, "No matches found!");

  MarkCareers(1, true);
  EXPECT_EQ(ChangePlayerName(1, paths, "", "Ruth", "George", "Ruth").message, "You Must Specify A First Name!");
  // The old name is matched without regard to case and in every year, so both Ruth seasons are
  // renamed.
  r = ChangePlayerName(1, paths, "babe", "RUTH", "George", "Ruth");
  EXPECT_EQ(r.message, "Modification Complete!");
  EXPECT_EQ(r.players, 2);
  EXPECT_EQ(platform::Trim(Player(2).Get(pl::FirstName)), "George");
  EXPECT_TRUE(CareersCurrent(1));  // rebuilt only when asked
}

TEST_F(MaintenanceTest, FoundRecordsAreDeletedOnlyAfterASeasonSearch) {
  SearchResult teams;
  teams.source = SearchSource::TeamSeasons;
  // Number 1 would also name a player season, so the refusal has to come from the source of the
  // search and not from the numbers found.
  teams.found = {1};
  EXPECT_FALSE(DeleteFoundRecords(1, paths, teams).ok);
  SearchResult seasons;
  seasons.source = SearchSource::PlayerSeasons;
  seasons.found = {0, 3, 99};  // 0 and a number past the file name no season
  const ToolResult r = DeleteFoundRecords(1, paths, seasons);
  ASSERT_TRUE(r.ok);
  // Of 0, 3 and 99 only 3 names a record. The other two are passed over without making the whole
  // call fail.
  EXPECT_EQ(r.players, 1);
  EXPECT_EQ(Player(1).Get(pl::TeamNumber), 1);
  EXPECT_EQ(Player(3).Get(pl::TeamNumber), 0);
  EXPECT_EQ(Player(3).Get(kSeasonTeam), "PHA") << "only the team number marks the deletion";
  EXPECT_FALSE(CareersCurrent(1));
  // Run again over seasons already deleted: no record changes, the careers are marked all the same.
  MarkCareers(1, true);
  ASSERT_TRUE(DeleteFoundRecords(1, paths, seasons).ok);
  EXPECT_FALSE(CareersCurrent(1));
}

TEST_F(MaintenanceTest, AFailedWriteChangesNothing) {
  const std::string players = Read(paths.players), teams = Read(paths.teams);
  platform::ResetDiskWriteCount();
  // The count is reset first so that 1 means the first write made by the tool below.
  platform::FailDiskWrite(1, true);
  const ToolResult r = DeleteYear(1, paths, 1927);
  // The failure is switched off before the journal is replayed, because the replay may have to
  // write too. The files are compared only after that replay.
  platform::FailDiskWrite(0);
  platform::ReplayFileJournal(JournalPath());
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(Read(paths.players), players);
  EXPECT_EQ(Read(paths.teams), teams);
}

TEST_F(MaintenanceTest, ARenameTakesTheFilesAlongOverFilesNoSlotNames) {
  // The array counts from 0 and the slots from 1, so names[0] is the box of slot 1.
  std::array<std::string, kSlots> names{};
  names[0] = "Enc";
  // Names that differ only in case count as the same name.
  names[1] = "enc";
  EXPECT_FALSE(SaveEncyclopediaNames(names).ok);  // the same name twice
  names[1] = "a\\..\\Seasons";
  EXPECT_FALSE(SaveEncyclopediaNames(names).ok);
  // The refused name is cleared so that it cannot make the later save fail. Slot 1 still has its
  // old name, as neither refused save stored anything for it.
  names[1] = "";
  EXPECT_EQ(SlotName(1), "Enc");
  // Files a former name left behind are replaced by the copies.
  Write(PathsOf("Renamed")->players, "x");
  Write(PathsOf("Renamed")->teams, "y");
  names[0] = "Renamed";
  const ToolResult r = SaveEncyclopediaNames(names);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(SlotName(1), "Renamed");
  // The paths member still names the files of "Enc", so this compares the copies with the files
  // they came from.
  EXPECT_EQ(Read(PathsOf("Renamed")->players), Read(paths.players));
  EXPECT_EQ(Read(PathsOf("Renamed")->teams), Read(paths.teams));
  EXPECT_FALSE(CareersCurrent(1));
}

// A box is taken only if its text, leading blanks aside, does not sort before "3". Digits 0 to 2,
// "#" and "(" come earlier in the character set, so "2nd" keeps the stored name while "3" and
// "Abc" replace it. A taken name is cut to 15 characters.
TEST_F(MaintenanceTest, ABoxBelowThreeKeepsTheStoredName) {
  struct Case {
    const char* typed;
    const char* stored;
  } const cases[] = {
      {"", "Enc"}, {"   ", "Enc"}, {"0Years", "Enc"}, {"2nd", "Enc"}, {"#Old", "Enc"}, {"(x)", "Enc"},
      {"3", "3"},  {"Abc", "Abc"}, {"A name far longer than fifteen", "A name far long"},
  };
  for (const Case& c : cases) {
    std::array<std::string, kSlots> names{};
    names[0] = c.typed;
    ASSERT_TRUE(SaveEncyclopediaNames(names).ok) << c.typed;
    EXPECT_EQ(SlotName(1), c.stored) << c.typed;
    // Each case must start from "Enc", or a kept name could be one that an earlier case stored.
    SetSlotName(1, "Enc");
  }
  // A taken box goes into the setup record as typed, its leading blank too;
  // a kept name stays as it was stored.
  std::array<std::string, kSlots> names{};
  names[0] = " Lead";
  // Box 2 stays empty in the array, so this stored name is the one to be kept, with its leading
  // blank.
  SetSlotName(2, " Kept");
  ASSERT_TRUE(SaveEncyclopediaNames(names).ok);
  const auto& setup = league::League().setup.GameSetup;
  EXPECT_EQ(setup.Get(records::game_setup::EncyclopediaNames[1]), " Lead          ");
  EXPECT_EQ(setup.Get(records::game_setup::EncyclopediaNames[2]), " Kept          ");
}

TEST_F(MaintenanceTest, OnlyASeasonFileOfMoreThanAHundredBytesGoesAlong) {
  std::array<std::string, kSlots> names{};
  // Exactly 100 bytes is still too short. The player file's size decides for both files, so the
  // team file stays behind as well, though the slot takes its new name.
  Write(paths.players, std::string(100, 'x'));
  names[0] = "Short";
  ASSERT_TRUE(SaveEncyclopediaNames(names).ok);
  EXPECT_EQ(SlotName(1), "Short");
  EXPECT_FALSE(std::filesystem::exists(PathsOf("Short")->players));
  EXPECT_FALSE(std::filesystem::exists(PathsOf("Short")->teams));
  // Slot 1 is now called "Short", so the file for the next rename has to lie under that name. One
  // byte more than before is enough for it to be copied.
  Write(PathsOf("Short")->players, std::string(101, 'x'));
  names[0] = "Long";
  ASSERT_TRUE(SaveEncyclopediaNames(names).ok);
  EXPECT_EQ(Read(PathsOf("Long")->players), std::string(101, 'x'));
}

// Unlike the fixture above, this one starts without seasons of its own: each test lays down its
// list through Seasons, runs a tool and reads the result back with All, in file order.
class FileToolsTest : public testing::EncyclopediaTest {
 protected:
  void Seasons(const std::vector<testing::SeasonSpec>& specs) {
    std::string players;
    for (const auto& s : specs) AppendImage(players, MakeSeason(s));
    Write(paths.players, players);
    Write(paths.teams, "");
    MarkCareers(1, true);
  }
  std::vector<records::PlayerRecord> All() {
    const std::string bytes = Read(paths.players);
    std::vector<records::PlayerRecord> all;
    for (std::int64_t i = 1; i <= RecordCount(bytes.size(), kPlayerRecordLength); ++i)
      all.push_back(RecordAt<records::PlayerRecord>(bytes, i));
    return all;
  }
};

TEST_F(FileToolsTest, CompressionKeepsTheClubsAndReleasedPlayersInOrder) {
  // The values sit on both sides of each limit: 80 stays and 81 goes, 100 goes and 101 stays, 180
  // stays and 181 goes. 99 is kept by itself between 98 and 100.
  const std::vector<int> kept = {1, 80, 99, 101, 180}, dropped = {0, 81, 98, 100, 181};
  std::vector<testing::SeasonSpec> specs;
  // Kept and dropped seasons alternate, so closing the gaps moves all but the first kept season.
  // Kept4 goes from ninth place to fifth, and a change of order would show.
  for (std::size_t i = 0; i < kept.size(); ++i) {
    specs.push_back({.last = "Kept" + std::to_string(i), .team = kept[i]});
    specs.push_back({.last = "Gone" + std::to_string(i), .team = dropped[i]});
  }
  Seasons(specs);
  const std::string before = Read(paths.players);
  const ToolResult r = CompressEncyclopedia(paths);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.message, "Compression Complete!");
  EXPECT_EQ(r.players, 5);
  const auto all = All();
  ASSERT_EQ(all.size(), kept.size());
  for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(platform::Trim(all[i].Get(pl::LastName)), "Kept" + std::to_string(i));
  EXPECT_EQ(Read(BackupPath(paths)), before);
  EXPECT_TRUE(CareersCurrent(1));  // the career build skips deleted seasons anyway

  const std::string now = Read(paths.players);
  ASSERT_TRUE(CompressEncyclopedia(paths).ok);  // nothing deleted: the same bytes
  EXPECT_EQ(Read(paths.players), now);
  // Each run replaces the backup. After the second one it holds the compressed file, and the
  // seasons dropped by the first run can no longer be recovered from it.
  EXPECT_EQ(Read(BackupPath(paths)), now);
}

TEST_F(FileToolsTest, CleanUpLeavesOneCopyOfEachListing) {
  // Seasons are copies of one another when name, year and club all agree. The first three form one
  // such group, and the season of 540 at-bats stands for it. The other three each differ in one
  // part, so four seasons remain.
  Seasons({{.last = "Ruth", .first = "Babe", .atBats = 100},
           {.last = "Ruth", .first = "Babe", .atBats = 540},
           {.last = "Ruth", .first = "Babe", .atBats = 540},
           {.last = "Ruth", .first = "Babe", .atBats = 90, .abbreviation = "BOS"},  // another club
           {.last = "Ruth", .first = "Babe", .year = 1928, .atBats = 536},
           {.last = "ruth", .first = "Babe", .atBats = 10}});  // names as stored: another man
  const ToolResult r = CleanEncyclopedia(1, paths);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.message, "Clean Complete!");
  const auto all = All();
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0].BattingVsRight(2).Get(records::batting_line::AtBats), 540);  // the heavier, first of equals
  EXPECT_EQ(all[1].Get(kSeasonTeam), "BOS");
  EXPECT_EQ(all[2].Get(pl::Year), 1928);
  EXPECT_EQ(platform::Trim(all[3].Get(pl::LastName)), "ruth");
  EXPECT_TRUE(CareersCurrent(1));  // rebuilt only when asked
}

TEST_F(FileToolsTest, PartialSeasonsKeepTheHeaviestStint) {
  Seasons({{.last = "Hopper", .atBats = 300, .abbreviation = "AAA"},
           {.last = "Hopper", .atBats = 200, .abbreviation = "BBB"},
           {.last = "Hopper", .atBats = 100, .abbreviation = "AAA"},
           {.last = "Even", .atBats = 150, .abbreviation = "AAA"},
           {.last = "Even", .atBats = 150, .abbreviation = "BBB"},
           {.last = "Idle", .atBats = 150, .abbreviation = "AAA"},
           {.last = "Idle", .atBats = 0, .abbreviation = "BBB"},
           {.last = "Same", .atBats = 150, .abbreviation = "AAA"},
           {.last = "Same", .atBats = 100, .abbreviation = "AAA"},
           {.last = "Aged", .age = 27, .atBats = 150, .abbreviation = "AAA"},
           {.last = "Aged", .age = 28, .atBats = 100, .abbreviation = "BBB"}});
  const ToolResult r = DeletePartialSeasons(1, paths);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.message, "Deletion Complete!");
  const auto all = All();
  ASSERT_EQ(all.size(), 11u);  // marked in place
  // Hopper's 300 at-bats win, and both other stints go, even the one with the same club as the
  // winner. Nothing else is marked: Even is a tie at 150, Idle's second stint has no at-bats, Same
  // never changed clubs, and the two Aged seasons differ in age and so are not joined.
  const std::vector<bool> deleted = {false, true, true, false, false, false, false, false, false, false, false};
  for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i].Get(pl::TeamNumber) == 0, deleted[i]) << "season " << i + 1;
  EXPECT_EQ(all[1].Get(kSeasonTeam), "   ");
  // Marking clears the batting of set 1 as well as the team number and abbreviation, but the 200
  // at-bats in set 2 survive.
  EXPECT_EQ(all[1].BattingVsRight(1).Get(records::batting_line::AtBats), 0);
  EXPECT_EQ(all[1].BattingVsRight(2).Get(records::batting_line::AtBats), 200);  // the replay set stays
  EXPECT_TRUE(CareersCurrent(1));  // rebuilt only when asked
}

// Every write of each tool failed in turn, as if the program stopped there:
// once the journal is replayed the files are as before or wholly as after.
TEST_F(FileToolsTest, EachWriteOfEachToolFailedInTurn) {
  // The data gives the tools something to change: a duplicate for clean, a season of team 0 for
  // compress and a second club for partial. It is laid down afresh before every run, since the run
  // before may have altered it.
  auto start = [&] {
    Seasons({{.last = "Ruth", .atBats = 540}, {.last = "Ruth", .atBats = 540}, {.last = "Gone", .team = 0},
             {.last = "Ruth", .atBats = 100, .abbreviation = "BOS"}});
    // The career file must not be empty, or its emptying by delete could not be seen.
    Write(paths.careers, std::string(kPlayerRecordLength, 'c'));
    std::filesystem::remove(BackupPath(paths));
  };
  const std::vector<std::pair<const char*, std::function<ToolResult()>>> tools = {
      {"clean", [&] { return CleanEncyclopedia(1, paths); }},
      {"compress", [&] { return CompressEncyclopedia(paths); }},
      {"partial", [&] { return DeletePartialSeasons(1, paths); }},
      {"delete", [&] { return DeleteEncyclopedia(1, paths); }}};
  for (const auto& [name, tool] : tools) {
    start();
    const std::string before = Read(paths.players);
    // A run without failures supplies the finished state that the interrupted runs are compared
    // with.
    ASSERT_TRUE(tool().ok) << name;
    const std::string after = Read(paths.players), careersAfter = Read(paths.careers);
    // The loop needs no count of writes in advance. A tool that makes 5 writes fails at n = 1 to
    // 5, and at n = 6 it finishes untouched, which ends the loop.
    for (std::uint64_t n = 1;; ++n) {
      start();
      platform::ResetDiskWriteCount();
      platform::FailDiskWrite(n, true);
      const ToolResult r = tool();
      // The count is taken before the replay, whose own writes could otherwise make it look as if
      // write n had been reached.
      const bool reached = platform::DiskWriteCount() >= n;
      platform::FailDiskWrite(0);
      platform::ReplayFileJournal(JournalPath());
      const std::string now = Read(paths.players);
      EXPECT_TRUE(now == before || now == after) << name << " write " << n;
      if (std::string_view(name) == "delete") {
        // Delete empties several files, and they must change together: the players are in their
        // finished state exactly when the careers are.
        EXPECT_EQ(now == after, Read(paths.careers) == careersAfter) << " write " << n;
      }
      if (!reached) {
        EXPECT_TRUE(r.ok) << name;
        break;
      }
    }
  }
  // The last pass of the loop has already emptied these files, so this also shows that deleting an
  // empty encyclopedia succeeds. The files are left in place with no bytes and are not removed.
  const ToolResult r = DeleteEncyclopedia(1, paths);
  ASSERT_TRUE(r.ok) << r.message;
  for (const auto& p : {paths.players, paths.teams, paths.careers}) {
    EXPECT_TRUE(std::filesystem::exists(p));
    EXPECT_EQ(std::filesystem::file_size(p), 0u);
  }
}

}  // namespace
}  // namespace halvar::encyclopedia
