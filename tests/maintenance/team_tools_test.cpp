// The team tools over the 1927 American League: new clubs in free places,
// clubs deleted before they play, clubs and colours taken from a copy of the
// league in another folder (which stays as it was), blank teams for a blank
// league, refusals that change nothing, and each tool failed at each write.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "league/files/folders.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/posting_journal.h"
#include "league/files/schedule.h"
#include "league/files/teams.h"
#include "maintenance/league_folders.h"
#include "maintenance/reset_commands.h"
#include "maintenance/team_moves.h"
#include "maintenance/team_tools.h"
#include "platform/dialogs.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/draft_log_record.h"
#include "records/extra_player_record.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "records/playoff_stats_record.h"
#include "records/team_record.h"
#include "support/game_fixture.h"
#include "support/test_dialogs.h"

namespace halvar::maintenance {
namespace {

namespace fs = std::filesystem;
namespace tm = records::team;
namespace pl = records::player;
namespace mg = records::manager;
namespace lf = league::leaguefile;
using Files = std::map<std::string, std::string>;

// Record numbers, places and roster places are plain ints here, while the tables and the indexed
// Get and Set take std::size_t. The value must not be negative, since the cast would turn it into
// a huge index.
std::size_t Z(int i) { return static_cast<std::size_t>(i); }
fs::path LeagueDir() { return platform::HostPath(league::League().folders.LeagueFolder); }
fs::path Seasons() { return platform::HostPath(league::SeasonsFolderPath()); }

// Maps each file name to its bytes, so two snapshots are equal only if the same files hold the
// same contents. Subfolders are not entered. The lock file is left out, as is a posting journal
// with nothing pending, because either may differ while the league itself is unchanged. A pending
// journal is kept and so shows up as a difference.
Files Snapshot(const fs::path& dir) {
  Files files;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (!e.is_regular_file() || name == "League.lock") continue;
    if (league::IsPostingJournalFile(name) &&
        !platform::FileJournalPending(e.path().parent_path() / league::kPostingJournalFileName))
      continue;
    files[name] = *platform::ReadWholeFile(e.path());
  }
  return files;
}

// This is a reference into the live table, so after a tool has run it shows the new contents. A
// test that needs the old values must copy the record first, or read it from a snapshot.
const records::TeamRecord& Club(int place) { return league::League().teams.TeamTable[Z(place)]; }
bool Used(int place) { return Club(place).Get(tm::Active) == 1; }

// Decodes a copy of one record out of the file's bytes. Records are numbered from 1, as in the
// roster lists. A change to the result reaches the league only through PutRecord and a write of
// the file.
records::PlayerRecord PlayerOf(const std::string& file, int record) {
  records::PlayerRecord p;
  lf::GetRecord(file, pl::kRecordLength, record, p.span());
  return p;
}

// A game is a 200-byte record whose first two bytes are the places of its two clubs. The bytes are
// read as unsigned because plain char may be signed. A game counts once whichever side the club is
// on, and a tail shorter than 200 bytes is ignored.
int GamesNaming(const std::string& schedule, int club) {
  int games = 0;
  for (std::size_t at = 0; at + 200 <= schedule.size(); at += 200)
    games += static_cast<std::uint8_t>(schedule[at]) == club || static_cast<std::uint8_t>(schedule[at + 1]) == club;
  return games;
}

class TeamToolsTest : public ::testing::Test {
 protected:
  // The places are walked upward, so both lists are in ascending order. The tests lean on this:
  // free_[0] is the lowest free place, where an imported club is expected to land.
  void SetUp() override {
    ASSERT_TRUE(season_.Installed());
    for (int t = 1; t <= tm::kLeagueTeams; ++t) (Used(t) ? clubs_ : free_).push_back(t);
    ASSERT_GE(clubs_.size(), 8u);
  }
  // The error code keeps a test that never made the folder from throwing here. Tests that make
  // other entries in the seasons folder remove them themselves.
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(Seasons() / "OtherLeague", ec);
  }
  // A copy of the league as another league folder.
  fs::path CopyAsOther() {
    // Copies only what Snapshot keeps, so the lock file and an idle journal do not travel. The
    // writes are checked with EXPECT because ASSERT returns without a value and cannot be used in
    // a function that returns a path.
    const fs::path other = Seasons() / "OtherLeague";
    fs::create_directories(other);
    for (const auto& [name, bytes] : Snapshot(LeagueDir())) EXPECT_TRUE(platform::WriteFileAtomically(other / name, bytes));
    return other;
  }
  // Reads the file afresh at each call, so it shows what a tool wrote and not what is held in
  // memory.
  std::string Schedule() const { return *platform::ReadWholeFile(platform::HostPath(league::ScheduleFilePath())); }

  halvar::testing::SeasonGame season_;
  std::vector<int> clubs_, free_;
};

TEST_F(TeamToolsTest, NewClubsTakeTheLowestFreePlacesOfTheirDivisionsNumberedThroughTheCommand) {
  // Division 3 is empty in this league: its first places fill in order, and
  // division 8's first place takes the next number.
  ASSERT_FALSE(Used(21));
  // Divisions hold ten places each: division 3 has 21 to 30 and division 8 has 71 to 80. An empty
  // division therefore offers 10 free places.
  EXPECT_EQ(CreateTeamsRow(3).current, "None");
  EXPECT_EQ(CreateTeamsRow(3).free, 10);
  // Indexed by division number, so element 0 is unused and the array needs nine elements for eight
  // divisions.
  std::array<int, 9> counts{};
  counts[3] = 2;
  counts[8] = 1;
  std::vector<int> made;
  const ResetOutcome out = CreateTeams(counts, 0, &made);
  ASSERT_TRUE(out.done) << out.message;
  EXPECT_EQ(out.message, "Teams Created: 3");
  // Two clubs for division 3 take 21 and 22, and one for division 8 takes 71. The places come back
  // in the order they were filled.
  EXPECT_EQ(made, (std::vector<int>{21, 22, 71}));
  struct Case {
    int place;
    const char* city;
    const char* abbreviation;
  };
  // The name carries the running number of the club within the command, but the abbreviation
  // carries its place. The third club, at 71, is thus "New Team 3" and "N71".
  for (const Case c : {Case{21, "New Team 1", "N21"}, Case{22, "New Team 2", "N22"}, Case{71, "New Team 3", "N71"}}) {
    SCOPED_TRACE(c.place);
    EXPECT_TRUE(Used(c.place));
    EXPECT_EQ(platform::Trim(Club(c.place).Get(tm::City)), c.city);
    EXPECT_EQ(platform::Trim(Club(c.place).Get(tm::Nickname)), c.city);
    EXPECT_EQ(platform::Trim(Club(c.place).Get(tm::Abbreviation)), c.abbreviation);
    EXPECT_EQ(Club(c.place).Get(tm::Year), Club(1).Get(tm::Year));
    EXPECT_EQ(Club(c.place).Get(tm::BackgroundColor), 255);
    EXPECT_EQ(Club(c.place).Get(tm::RoadForegroundColor), 16777215);
    for (int r = 1; r <= tm::kRosterPlaces; ++r) EXPECT_EQ(Club(c.place).Get(tm::RosterRecordNumbers, Z(r)), 0);
    EXPECT_EQ(league::League().teams.ManagerTable[Z(c.place)].Get(records::manager::DHRuleMarker), 99);
  }
  // The row lists the abbreviations of the division's clubs, and the trailing space is part of the
  // expected text.
  EXPECT_EQ(CreateTeamsRow(3).current, "N21 - N22 ");
  // All on "None": nothing made, still a count.
  EXPECT_EQ(CreateTeams({}, 0).message, "Teams Created: 0");
}

// Listed by city, each place taking any later city before it: two clubs of
// one city swap when a city before both stood behind them.
TEST_F(TeamToolsTest, TheDeletionListSortsByCityAsEachPlaceTakesALaterSmallerCity) {
  ASSERT_GE(clubs_.size(), 4u);
  auto& teams = league::League().teams.TeamTable;
  const char* cities[] = {"B", "B", "A"};
  // The cities are set only in the live table, with nothing written, so the list has to come from
  // memory. The first three clubs get B, B and A. The rest get Z3, Z4 and so on, which sort as
  // text in their present order while the number has one digit.
  for (std::size_t k = 0; k < clubs_.size(); ++k)
    teams[Z(clubs_[k])].Set(tm::City, k < 3 ? std::string(cities[k]) : "Z" + std::to_string(k));
  const auto listed = DeletableTeams();
  ASSERT_EQ(listed.size(), clubs_.size());
  // The first place compares B with B and keeps it, then meets A and swaps, giving A, the second
  // B, the first B. The later places find nothing smaller. A stable sort would have put the first
  // B ahead of the second.
  EXPECT_EQ(listed[0], clubs_[2]);
  EXPECT_EQ(listed[1], clubs_[1]);
  EXPECT_EQ(listed[2], clubs_[0]);
  for (std::size_t k = 3; k < clubs_.size(); ++k) EXPECT_EQ(listed[k], clubs_[k]);
}

// Sets up a former player, deletes the club, then checks in turn the schedule, the players, the
// team record and the manager record. Last it makes a new club in the freed place, to show that
// nothing of the old one comes back.
TEST_F(TeamToolsTest, ADeletedClubFreesItsPlaceAndItsGamesAndItsPlayersLoseTheirClub) {
  const int gone = clubs_[2];
  {
    // One of its places holds a former player of the club (club + 100): he leaves it too.
    const records::TeamRecord club = Club(gone);
    std::string players = *platform::ReadWholeFile(LeagueDir() / "BBPLAYER");
    records::PlayerRecord former = PlayerOf(players, club.Get(tm::RosterRecordNumbers, 3));
    // Written straight to the player file and not through the game, so the deletion has to find
    // him by reading that file. He is still on the club's list at roster place 3 while his own
    // record says club + 100.
    former.Set(pl::TeamNumber, static_cast<std::uint8_t>(gone + 100));
    lf::PutRecord(players, pl::kRecordLength, club.Get(tm::RosterRecordNumbers, 3), former.span());
    ASSERT_TRUE(platform::WriteFileAtomically(LeagueDir() / "BBPLAYER", players));
  }
  // Taken after the former player is written, so that this edit does not count as a change made by
  // the tool.
  const Files before = Snapshot(LeagueDir());
  ASSERT_GT(GamesNaming(Schedule(), gone), 0);
  const auto deletable = DeletableTeams();
  EXPECT_EQ(deletable.size(), clubs_.size()) << "no club has played";
  const ResetOutcome out = DeleteTeams({gone}, 0);
  ASSERT_TRUE(out.done) << out.message;
  EXPECT_EQ(out.message, "Teams Deleted: 1");
  EXPECT_FALSE(Used(gone));
  EXPECT_EQ(MoveListEntry(gone).substr(2), " *** Available Location ***");
  const Files after = Snapshot(LeagueDir());
  const std::string schedule = Schedule();
  EXPECT_EQ(GamesNaming(schedule, gone), 0);
  for (int other : clubs_) {
    if (other == gone) continue;
    EXPECT_GT(GamesNaming(schedule, other), 0) << other;
  }
  // The old roster must come from the earlier snapshot, since the live record has been freed by
  // now.
  records::TeamRecord was;
  lf::GetRecord(before.at("Teamdata"), tm::kRecordLength, gone, was.span());
  for (int r = 1; r <= tm::kRosterPlaces; ++r) {
    // A roster place with no record number is empty and has no player to check. Place 3 is not
    // skipped, so the former player is held to the same result of 0 as the others.
    const int record = was.Get(tm::RosterRecordNumbers, Z(r));
    if (record <= 0) continue;
    EXPECT_EQ(PlayerOf(after.at("BBPLAYER"), record).Get(pl::TeamNumber), 0) << record;
  }
  // The freed record keeps every field but the names and the replay figures;
  // the manager record keeps all but its daily lineups.
  records::TeamRecord expected = was, freed;
  // The expected record is the old one put through the same two steps, then compared byte for
  // byte. Any further field the deletion touched would show up here.
  league::FreeTeamRecord(expected);
  league::ZeroTeam(expected);
  lf::GetRecord(after.at("Teamdata"), tm::kRecordLength, gone, freed.span());
  EXPECT_TRUE(std::equal(freed.span().begin(), freed.span().end(), expected.span().begin()));
  EXPECT_EQ(freed.Get(tm::Year), was.Get(tm::Year));
  EXPECT_EQ(freed.Get(tm::ParkNumber), was.Get(tm::ParkNumber));
  // Records are numbered from 1, so the record of place n starts at m * (n - 1).
  const std::size_t m = records::manager::kRecordLength, at = m * Z(gone - 1);
  EXPECT_TRUE(after.at("BBManager").substr(at, 747) == before.at("BBManager").substr(at, 747));
  // The daily lineups start at byte 747 of the record and take 8 * 31 * 10 * 2 = 4960 bytes, all
  // zero after the deletion.
  EXPECT_EQ(after.at("BBManager").substr(at + 747, 8 * 31 * 10 * 2), std::string(8 * 31 * 10 * 2, '\0'));
  // The place counts as free again: a club made there starts with no players,
  // and no player of the deleted club is given back to it.
  std::array<int, 9> counts{};
  // One club is asked for in the division of the deleted one. The result can be exactly this place
  // only because it is now the lowest free one there.
  counts[static_cast<std::size_t>(league::DivisionOf(gone))] = 1;
  std::vector<int> made;
  ASSERT_TRUE(CreateTeams(counts, 0, &made).done);
  EXPECT_EQ(made, std::vector<int>{gone});
  // Compared with the file as the deletion left it: making a club writes nothing to the players.
  EXPECT_EQ(Snapshot(LeagueDir()).at("BBPLAYER"), after.at("BBPLAYER"));
}

// Each case is refused for one reason only, its other conditions being met. All cases run before
// the league is compared once, so a change made by any of them would be seen.
TEST_F(TeamToolsTest, RefusalsNameWhatIsWrongAndChangeNothing) {
  const Files before = Snapshot(LeagueDir());
  CopyAsOther();
  // The link points at a sound copy of the league, so the only thing left to refuse is that it is
  // a link.
  fs::create_directory_symlink(Seasons() / "OtherLeague", Seasons() / "LinkedLeague");
  struct Case {
    const char* what;
    std::function<ResetOutcome()> run;
    // Held as a string and not a char pointer because one of the messages is built from the number
    // of free places.
    std::string message;
  };
  const std::vector<Case> cases = {
      {"no selection", [] { return DeleteTeams({}, 0); }, "No teams selected!"},
      {"a free place", [&] { return DeleteTeams({free_[0]}, 0); }, "is not in use"},
      {"blank teams in a league in use", [] { return CreateBlankTeams({}, 0); }, "This Tool Is Only Available For Blank Leagues."},
      {"no club chosen", [] { return ImportTeams("OtherLeague", {}, 0); }, "No teams have been selected!"},
      {"more clubs than free places", [&] { return ImportTeams("OtherLeague", std::vector<int>(free_.size() + 1, 1), 0); },
       "You may only import " + std::to_string(free_.size()) + " teams!"},
      {"a folder outside the seasons folder", [] { return ImportTeams("..", {1}, 0); }, "must be one folder name"},
      {"a path", [] { return ImportTeamColors("OtherLeague/../x", 0); }, "must be one folder name"},
      {"a link", [] { return ImportTeams("LinkedLeague", {1}, 0); }, "is a link"},
      {"a folder not there", [] { return ImportTeamColors("NoSuchLeague", 0); }, "There is no league folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ResetOutcome out = c.run();
    EXPECT_FALSE(out.done);
    // The expected text need only occur within the message, which may also name the place or the
    // folder.
    EXPECT_NE(out.message.find(c.message), std::string::npos) << out.message;
  }
  // Removes the link itself and not the folder it points to. TearDown does not know of this name,
  // so it has to go here.
  fs::remove(Seasons() / "LinkedLeague");
  EXPECT_EQ(Snapshot(LeagueDir()), before);
  // Headless without --yes: it says what it would do and changes nothing.
  EXPECT_EQ(ImportTeamsCommand({"import-teams", "OtherLeague", "1"}), 1);
  // The exit codes differ: 1 when the words are good but --yes is absent, 2 when a word names no
  // club, even with --yes.
  EXPECT_EQ(ImportTeamsCommand({"import-teams", "OtherLeague", "Nowhere", "--yes"}), 2);
  EXPECT_EQ(Snapshot(LeagueDir()), before);
}

// The current league's own folder lists its clubs, and one taken from it
// comes in as a copy at the lowest free place; the club itself stays.
TEST_F(TeamToolsTest, AClubOfTheCurrentLeagueItselfComesInAsACopy) {
  const std::string current = LeagueDir().filename().string();
  const auto clubs = ImportableTeams(current);
  ASSERT_EQ(clubs.size(), clubs_.size());
  const int from = clubs_[0], to = free_[0];
  // A copy and not a reference, because the import changes the live table and the comparison below
  // needs the club as it was.
  const records::TeamRecord original = Club(from);
  const std::string players = Snapshot(LeagueDir()).at("BBPLAYER");
  std::vector<ImportedClub> imported;
  const ResetOutcome out = ImportTeams(current, {from}, 0, &imported);
  ASSERT_TRUE(out.done) << out.message;
  ASSERT_EQ(imported.size(), 1u);
  EXPECT_EQ(imported[0].to, to);
  EXPECT_GT(imported[0].players, 0);
  EXPECT_EQ(Club(from).bytes, original.bytes);
  EXPECT_EQ(Club(to).Get(tm::City), original.Get(tm::City));
  // Only the old length of the file is compared. The imported players are added behind it, so the
  // file may grow but the bytes already there must not change.
  EXPECT_EQ(Snapshot(LeagueDir()).at("BBPLAYER").substr(0, players.size()), players) << "no player overwritten";
  // The colour import still refuses the league's own folder.
  EXPECT_NE(ImportTeamColors(current, 0).message.find("is the current league"), std::string::npos);
}

// Clubs are not copied from a league whose club files are damaged: the
// file is named, the run ends as a damaged file's does, nothing is written.
TEST_F(TeamToolsTest, AnImportFromADamagedLeagueNamesTheFileAndCopiesNothing) {
  const fs::path other = CopyAsOther();
  const Files whole = Snapshot(other);
  const Files before = Snapshot(LeagueDir());
  // Each entry gives a file and the length it is cut to. The lengths come from the whole files, so
  // the snapshot has to be taken first. One file is cut far down, the others lose their last 100
  // bytes.
  const struct {
    const char* file;
    std::size_t length;
  } cuts[] = {{"BBPLAYER", 5000}, {"Teamdata", whole.at("Teamdata").size() - 100},
              {"BBManager", whole.at("BBManager").size() - 100}, {"BBPLAYER2", whole.at("BBPLAYER2").size() - 100}};
  for (const auto& c : cuts) {
    SCOPED_TRACE(c.file);
    ASSERT_TRUE(platform::WriteFileAtomically(other / c.file, whole.at(c.file).substr(0, c.length)));
    const ResetOutcome out = ImportTeams("OtherLeague", {clubs_[0]}, 0);
    EXPECT_FALSE(out.done);
    // The message names the file with its folder in front, joined by a backslash, so the user can
    // tell it is not the current league's file of the same name.
    EXPECT_NE(out.message.find(std::string("OtherLeague\\") + c.file + " is damaged"), std::string::npos) << out.message;
    // The command ends with 3 for a damaged file, apart from 1 for a missing --yes and 2 for bad
    // words.
    EXPECT_EQ(ImportTeamsCommand({"import-teams", "OtherLeague", std::to_string(clubs_[0]), "--yes"}), 3);
    EXPECT_EQ(Snapshot(LeagueDir()), before);
    // Put back before the next round, so that only one file is damaged at a time and the name in
    // the message has one possible answer.
    ASSERT_TRUE(platform::WriteFileAtomically(other / c.file, whole.at(c.file)));
  }
  EXPECT_TRUE(ImportTeams("OtherLeague", {clubs_[0]}, 0).done) << "whole again, it is copied";
}

// Headless: a refusal or a run without --yes changes nothing; with it the
// clubs are made, then deleted again.
TEST_F(TeamToolsTest, TheCreateAndDeleteCommandsAskForYesAndRefuseBadWords) {
  const Files before = Snapshot(LeagueDir());
  const int full = league::DivisionOf(clubs_[0]);
  // Asks for one club more than the division has room for. With 2 places free in division 1 the
  // word would be "1=3". It is worked out from the row so that it fits whatever the league holds.
  const std::string tooMany = std::to_string(full) + "=" + std::to_string(CreateTeamsRow(full).free + 1);
  struct Case {
    std::vector<std::string> args;
    int exit;
  };
  // Exit 2 stands for words that cannot be carried out: no division or club, a division above 8, a
  // count of 0 or not a number, too many clubs, an unknown option, an unused place. Exit 1 stands
  // for good words without --yes.
  const std::vector<Case> cases = {
      {{"create-teams"}, 2},
      {{"create-teams", "3", "--yes"}, 2},
      {{"create-teams", "9=1", "--yes"}, 2},
      {{"create-teams", "3=0", "--yes"}, 2},
      {{"create-teams", "3=x", "--yes"}, 2},
      {{"create-teams", tooMany, "--yes"}, 2},
      {{"create-teams", "3=2", "--all"}, 2},
      {{"create-teams", "3=2"}, 1},
      {{"delete-teams"}, 2},
      {{"delete-teams", "Nowhere", "--yes"}, 2},
      {{"delete-teams", std::to_string(free_[0]), "--yes"}, 2},
      {{"delete-teams", std::to_string(clubs_[0])}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.size() > 1 ? c.args[0] + " " + c.args[1] : c.args[0]);
    EXPECT_EQ(c.args[0] == "create-teams" ? CreateTeamsCommand(c.args) : DeleteTeamsCommand(c.args), c.exit);
  }
  EXPECT_EQ(Snapshot(LeagueDir()), before);
  ASSERT_FALSE(Used(21));
  // The same division given twice adds up, so two clubs are made, at 21 and 22.
  ASSERT_EQ(CreateTeamsCommand({"create-teams", "3=1", "3=1", "--yes"}), 0);
  EXPECT_TRUE(Used(21));
  EXPECT_TRUE(Used(22));
  // Read before the deletion, since freeing a place empties the club's names.
  const std::string abbreviation = platform::Trim(Club(clubs_[1]).Get(tm::Abbreviation));
  // Clubs may be named by place or by abbreviation, mixed in one command. N22 is the abbreviation
  // the new club at place 22 was given.
  ASSERT_EQ(DeleteTeamsCommand({"delete-teams", "21", "N22", abbreviation, "--yes"}), 0);
  EXPECT_FALSE(Used(21));
  EXPECT_FALSE(Used(22));
  EXPECT_FALSE(Used(clubs_[1]));
}

// The other league is prepared with one roster place that names another club's player. That player
// must be left behind with a note, while the club's own players keep their order behind the
// league's last record.
TEST_F(TeamToolsTest, AnImportedClubTakesTheLowestFreePlaceItsPlayersAppendedAndTheOtherFolderIsOnlyRead) {
  const fs::path other = CopyAsOther();
  const int from = clubs_[0], stranger = clubs_[1];
  // One roster place of the club names a player of another club there.
  Files there = Snapshot(other);
  records::TeamRecord source, strangers;
  lf::GetRecord(there.at("Teamdata"), tm::kRecordLength, from, source.span());
  lf::GetRecord(there.at("Teamdata"), tm::kRecordLength, stranger, strangers.span());
  int emptyPlace = 0, listed = 0;
  // Walks downward so that the lowest empty place is the one left in emptyPlace, while the filled
  // places are counted for the number of players expected.
  for (int r = tm::kRosterPlaces; r >= 1; --r) {
    if (source.Get(tm::RosterRecordNumbers, Z(r)) == 0) emptyPlace = r;
    else ++listed;
  }
  ASSERT_GT(emptyPlace, 0);
  // From here on the source record lists a player at emptyPlace too. Later loops that want only
  // the club's own players have to pass over that place.
  source.Set(tm::RosterRecordNumbers, Z(emptyPlace), strangers.Get(tm::RosterRecordNumbers, 1));
  lf::PutRecord(there.at("Teamdata"), tm::kRecordLength, from, source.span());
  ASSERT_TRUE(platform::WriteFileAtomically(other / "Teamdata", there.at("Teamdata")));
  // The state the other folder must still have after the import, taken with the prepared team file
  // in it.
  there = Snapshot(other);

  const Files before = Snapshot(LeagueDir());
  // The number of player records before the import. The imported players get the numbers after it.
  const std::int64_t count = lf::CountWithSlack(before.at("BBPLAYER").size(), pl::kRecordLength, 600);
  const auto clubs = ImportableTeams("OtherLeague");
  ASSERT_EQ(clubs.size(), clubs_.size());
  EXPECT_EQ(clubs[0].text, std::to_string(source.Get(tm::Year)) + " " + source.Get(tm::City));
  std::vector<ImportedClub> imported;
  const ResetOutcome out = ImportTeams("OtherLeague", {from}, 0, &imported);
  ASSERT_TRUE(out.done) << out.message;
  ASSERT_EQ(imported.size(), 1u);
  const int to = free_[0];
  EXPECT_EQ(imported[0].to, to);
  // The count was taken before the other club's player was put in, so he is not among the imported
  // players.
  EXPECT_EQ(imported[0].players, listed);
  ASSERT_EQ(imported[0].notes.size(), 1u);
  EXPECT_NE(imported[0].notes[0].find("another club"), std::string::npos);
  EXPECT_EQ(Snapshot(other), there);

  const Files after = Snapshot(LeagueDir());
  // The highest roster place that holds one of the club's own players decides how far the file
  // grows. With 400 records and players at places 1, 2 and 4, the new ones are 401, 402 and 404.
  // Record 403 stays zero and the file ends at 404.
  int lastPlace = 0;
  for (int r = 1; r <= tm::kRosterPlaces; ++r)
    if (source.Get(tm::RosterRecordNumbers, Z(r)) > 0 && r != emptyPlace) lastPlace = r;
  EXPECT_EQ(lf::CountWithSlack(after.at("BBPLAYER").size(), pl::kRecordLength, 600), count + lastPlace);
  EXPECT_EQ(after.at("BBPLAYER").substr(0, before.at("BBPLAYER").size()), before.at("BBPLAYER")) << "no player overwritten";
  EXPECT_EQ(platform::Trim(Club(to).Get(tm::City)), platform::Trim(source.Get(tm::City)));
  for (int r = 1; r <= tm::kRosterPlaces; ++r) {
    const int record = Club(to).Get(tm::RosterRecordNumbers, Z(r));
    if (r == emptyPlace) {
      // The place left behind leaves its record unwritten: zero bytes, no club.
      EXPECT_EQ(record, 0);
      // A skipped record exists only when a later place was written behind it. Past the last place
      // the file simply ends, and there is nothing to read.
      if (r < lastPlace) {
        EXPECT_EQ(PlayerOf(after.at("BBPLAYER"), static_cast<int>(count) + r).Get(pl::TeamNumber), 0);
      }
    }
    if (record == 0) continue;
    // Each player at the league's last record plus his roster place.
    EXPECT_EQ(record, count + r);
    // The copied record must be renumbered as well as moved: its club and its own record number
    // follow the new place, while the name still matches the player in the other folder.
    const records::PlayerRecord p = PlayerOf(after.at("BBPLAYER"), record);
    EXPECT_EQ(p.Get(pl::TeamNumber), to);
    EXPECT_EQ(p.Get(pl::RecordNumber), record);
    EXPECT_EQ(p.Get(pl::LastName), PlayerOf(there.at("BBPLAYER"), source.Get(tm::RosterRecordNumbers, Z(r))).Get(pl::LastName));
  }
  // The extra and playoff files reach the new records, each one empty (what
  // the club had there stays behind); the pitch counts are left as they were.
  for (const auto& [name, x] : {std::pair<std::string, std::size_t>{"BBPLAYER2", records::player_extra::kRecordLength},
                                {"BBPLAYER-Playoff", records::playoff_stats::kRecordLength}}) {
    // A file that is absent, or shorter than the old number of players, is not checked: its new
    // part would not start at the old count.
    if (!before.count(name) || before.at(name).size() < static_cast<std::size_t>(count) * x) continue;
    ASSERT_EQ(after.at(name).size(), static_cast<std::size_t>(count + lastPlace) * x) << name;
    const std::string added = after.at(name).substr(static_cast<std::size_t>(count) * x);
    EXPECT_TRUE(std::all_of(added.begin(), added.end(), [](char c) { return c == '\0'; })) << name;
  }
  if (before.count("BBPitchCounts")) {
    EXPECT_TRUE(after.at("BBPitchCounts") == before.at("BBPitchCounts"));
  }
}

// Three clubs cover the cases: one that matches by city, one whose counterpart is not in use, and
// one whose city is not found. Only the first may change its names or colours.
TEST_F(TeamToolsTest, ColoursComeFromTheClubOfTheSameCityInUse) {
  const fs::path other = CopyAsOther();
  Files there = Snapshot(other);
  const int same = clubs_[0], unused = clubs_[1];
  records::TeamRecord a, b;
  lf::GetRecord(there.at("Teamdata"), tm::kRecordLength, same, a.span());
  a.Set(tm::Nickname, "Otters");
  a.Set(tm::BackgroundColor, 12345);
  // Changed along with the nickname and colours to show that the park is not taken over with them.
  a.Set(tm::ParkNumber, 7);
  lf::PutRecord(there.at("Teamdata"), tm::kRecordLength, same, a.span());
  lf::GetRecord(there.at("Teamdata"), tm::kRecordLength, unused, b.span());
  b.Set(tm::Nickname, "Unused");
  // The city still matches here, so only the missing active mark can keep this club from being
  // copied.
  b.Set(tm::Active, 0);
  lf::PutRecord(there.at("Teamdata"), tm::kRecordLength, unused, b.span());
  // A club whose city the other league does not have: nothing to copy, but
  // it is loaded and saved as every club in use, so the save's mark is set.
  const int lone = clubs_[2];
  records::TeamRecord c;
  lf::GetRecord(there.at("Teamdata"), tm::kRecordLength, lone, c.span());
  c.Set(tm::City, "Nowhere");
  lf::PutRecord(there.at("Teamdata"), tm::kRecordLength, lone, c.span());
  ASSERT_TRUE(platform::WriteFileAtomically(other / "Teamdata", there.at("Teamdata")));
  Files here = Snapshot(LeagueDir());
  records::ManagerRecord m;
  lf::GetRecord(here.at("BBManager"), mg::kRecordLength, mg::ManagerRecordNumber(lone), m.span());
  // Cleared in the current league's file so that finding 33 afterwards proves the club was saved
  // during this run.
  m.Set(mg::SavedMarker, 0);
  lf::PutRecord(here.at("BBManager"), mg::kRecordLength, mg::ManagerRecordNumber(lone), m.span());
  ASSERT_TRUE(platform::WriteFileAtomically(LeagueDir() / "BBManager", here.at("BBManager")));
  // Taken from the current league's file and not from the other league's, where this club has just
  // been renamed.
  records::TeamRecord loneBefore;
  lf::GetRecord(here.at("Teamdata"), tm::kRecordLength, lone, loneBefore.span());
  const std::string nickname = Club(unused).Get(tm::Nickname);
  const int park = Club(same).Get(tm::ParkNumber);
  std::vector<int> matched;
  const ResetOutcome out = ImportTeamColors("OtherLeague", 0, &matched);
  ASSERT_TRUE(out.done) << out.message;
  const Files after = Snapshot(LeagueDir());
  lf::GetRecord(after.at("BBManager"), mg::kRecordLength, mg::ManagerRecordNumber(lone), m.span());
  EXPECT_EQ(m.Get(mg::SavedMarker), 33);
  EXPECT_EQ(Club(lone).Get(tm::Nickname), loneBefore.Get(tm::Nickname));
  EXPECT_EQ(Club(lone).Get(tm::BackgroundColor), loneBefore.Get(tm::BackgroundColor));
  // The list holds only clubs that found a counterpart. Being loaded and saved is not enough to be
  // named in it.
  EXPECT_EQ(std::find(matched.begin(), matched.end(), lone), matched.end());
  EXPECT_EQ(platform::Trim(Club(same).Get(tm::Nickname)), "Otters");
  EXPECT_EQ(Club(same).Get(tm::BackgroundColor), 12345);
  EXPECT_EQ(Club(same).Get(tm::ParkNumber), park);
  EXPECT_EQ(Club(unused).Get(tm::Nickname), nickname);
  EXPECT_EQ(std::find(matched.begin(), matched.end(), unused), matched.end());
}

// Runs each tool again and again with the first, second, third write failing, until it gets
// through. After each failure the league must be either untouched or completed from its journal,
// never something between.
TEST_F(TeamToolsTest, EachToolFailedAtEachWriteLeavesTheLeagueAsItWas) {
  CopyAsOther();
  std::array<int, 9> counts{};
  counts[3] = 1;
  struct Case {
    const char* what;
    std::function<ResetOutcome()> run;
  };
  // The cases run one after another on the same league, each starting from the finished work of
  // the one before. The import can still bring in the club the second case deleted, because the
  // other folder was copied before any of them ran.
  const std::vector<Case> cases = {
      {"create", [&] { return CreateTeams(counts, 0); }},
      {"delete", [&] { return DeleteTeams({clubs_[0]}, 0); }},
      {"import", [&] { return ImportTeams("OtherLeague", {clubs_[0]}, 0); }},
      {"colours", [&] { return ImportTeamColors("OtherLeague", 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Taken anew for each tool, since the tool before it has changed the league for good.
    const Files before = Snapshot(LeagueDir());
    bool done = false;
    for (std::uint64_t n = 1; n < 200 && !done; ++n) {
      SCOPED_TRACE("write " + std::to_string(n));
      // The count starts again before the failure is set, so that n means the nth write of this
      // run.
      platform::ResetDiskWriteCount();
      platform::FailDiskWrite(n, true);
      const ResetOutcome out = c.run();
      // Switched off before the outcome is looked at, or the replay of the journal could fail on
      // its own writes.
      platform::FailDiskWrite(0);
      platform::CloseFileJournal();
      if (out.done) done = true;
      else if (platform::FileJournalPending(league::PostingJournalPath())) {
        // A journal still pending means the change was already settled when the write failed. It
        // is then carried through, not undone, and the tool counts as done.
        done = league::ReplayPostingJournal();
        // The replay works on the files, so the tables in memory have to be read again before the
        // next tool uses them.
        league::LoadLeagueTeams();
      } else {
        // Without a pending journal no file may differ. This also lets the next round start from
        // the same state, so its write n is reached along the same path.
        ASSERT_EQ(Snapshot(LeagueDir()), before);
      }
    }
    // Catches a tool that never got through within the 199 rounds, which would otherwise end the
    // loop quietly.
    EXPECT_TRUE(done);
  }
}

// The two options are run separately. The first releases the players and leaves the clubs in use
// with empty rosters; the second frees the places. The files are prepared so that each kind of
// player record has a case.
TEST_F(TeamToolsTest, TheDraftToolsReleaseEveryClubsPlayersAndFreeEveryPlace) {
  Files files = Snapshot(LeagueDir());
  // A player of an unused place stays as he is; one with an original team
  // marked keeps it, one unmarked takes his club's abbreviation.
  const int count = static_cast<int>(lf::CountWithSlack(files.at("BBPLAYER").size(), pl::kRecordLength, 600));
  records::PlayerRecord loose = PlayerOf(files.at("BBPLAYER"), 1), marked = PlayerOf(files.at("BBPLAYER"), 2),
                        unmarked = PlayerOf(files.at("BBPLAYER"), 3);
  // Place 45 is meant to be unused, so no club releases him and his record must come through byte
  // for byte.
  loose.Set(pl::TeamNumber, 45);
  marked.Set(pl::OriginalTeam, "XYZ");
  // A mark of 99 keeps the original team as it stands, while 0 lets it be replaced by the
  // abbreviation of the club he is released from. Both records hold the same text beforehand, so
  // only the mark can make the difference.
  marked.Set(pl::OriginalTeamMark, 99);
  unmarked.Set(pl::OriginalTeam, "XYZ");
  unmarked.Set(pl::OriginalTeamMark, 0);
  std::string players = files.at("BBPLAYER");
  lf::PutRecord(players, pl::kRecordLength, 1, loose.span());
  lf::PutRecord(players, pl::kRecordLength, 2, marked.span());
  lf::PutRecord(players, pl::kRecordLength, 3, unmarked.span());
  // An entry marked active with its city blank still releases its players.
  records::PlayerRecord cityless = PlayerOf(files.at("BBPLAYER"), 4);
  cityless.Set(pl::TeamNumber, 46);
  lf::PutRecord(players, pl::kRecordLength, 4, cityless.span());
  ASSERT_TRUE(platform::WriteFileAtomically(LeagueDir() / "BBPLAYER", players));
  {
    std::string teams = files.at("Teamdata");
    records::TeamRecord entry;
    lf::GetRecord(teams, tm::kRecordLength, 46, entry.span());
    // The place must be unused beforehand, or turning it into an active entry without a city would
    // spoil one of the clubs the test relies on.
    ASSERT_FALSE(Used(46));
    entry.Set(tm::Active, 1);
    entry.Set(tm::City, "");
    lf::PutRecord(teams, tm::kRecordLength, 46, entry.span());
    ASSERT_TRUE(platform::WriteFileAtomically(LeagueDir() / "Teamdata", teams));
  }
  records::DraftLogRecord log;
  // One drafted player that must be cleared and one round count that must stay, so the test can
  // tell a cleared list of picks from a cleared log.
  log.Set(records::draft_log::DraftedPlayer(3, 7), 123);
  log.Set(records::draft_log::RoundCount, 9);
  std::string logFile;
  lf::PutRecord(logFile, records::draft_log::kRecordLength, 1, log.span());
  ASSERT_TRUE(platform::WriteFileAtomically(LeagueDir() / "DRAFTLOG", logFile));
  // The club's number is taken from the record in memory, because the one in the file becomes 99
  // with the release.
  const int club3 = unmarked.Get(pl::TeamNumber);

  EXPECT_EQ(DraftToolsRefusal({}), "You must select at least one option!");
  int released = 0;
  // Set beforehand so that finding it false afterwards shows the tool cleared it.
  league::League().rules.AgentsLoaded = true;
  const ResetOutcome out = RunDraftTools({true, false}, 0, &released);
  ASSERT_TRUE(out.done) << out.message;
  EXPECT_FALSE(league::League().rules.AgentsLoaded) << "the draft's pool is built again";
  files = Snapshot(LeagueDir());
  EXPECT_EQ(files.at("BBPLAYER").substr(0, pl::kRecordLength), players.substr(0, pl::kRecordLength));
  EXPECT_EQ(platform::Trim(PlayerOf(files.at("BBPLAYER"), 2).Get(pl::OriginalTeam)), "XYZ");
  EXPECT_EQ(platform::Trim(PlayerOf(files.at("BBPLAYER"), 3).Get(pl::OriginalTeam)),
            platform::Trim(Club(club3).Get(tm::Abbreviation)));
  EXPECT_EQ(PlayerOf(files.at("BBPLAYER"), 4).Get(pl::TeamNumber), 99);
  int pool = 0;
  // Starts at 2 because record 1 is the player who must not be released. The total has to agree
  // with the number the tool reports, which includes the player of the entry without a city.
  for (int r = 2; r <= count; ++r) pool += PlayerOf(files.at("BBPLAYER"), r).Get(pl::TeamNumber) == 99;
  EXPECT_EQ(pool, released);
  EXPECT_GT(released, 200);
  for (int t : clubs_) {
    EXPECT_TRUE(Used(t));
    for (int k = 1; k <= tm::kRosterPlaces; ++k) EXPECT_EQ(Club(t).Get(tm::RosterRecordNumbers, Z(k)), 0);
  }
  records::DraftLogRecord after;
  lf::GetRecord(files.at("DRAFTLOG"), records::draft_log::kRecordLength, 1, after.span());
  EXPECT_EQ(after.Get(records::draft_log::DraftedPlayer(3, 7)), 0);
  EXPECT_EQ(after.Get(records::draft_log::RoundCount), 9) << "the rest of the log stays";

  // Read between the two runs, so the comparison further down shows only what freeing the places
  // changed.
  const std::string teamsBefore = *platform::ReadWholeFile(LeagueDir() / "Teamdata");
  testing::TestDialogs dialogs;
  // Catches the messages of the loads below. It is declared after the dialogs object and so is
  // destroyed first, which keeps the binding from outliving what it points to.
  std::optional<platform::ScopedBinding<platform::Dialogs>> bound{std::in_place, platform::DialogsBinding(), dialogs};
  ASSERT_TRUE(RunDraftTools({false, true}, 0).done);
  for (int t = 1; t <= tm::kLeagueTeams; ++t) EXPECT_FALSE(Used(t)) << t;
  // The file must be there and empty. ReadWholeFile gives an optional, and one without a value
  // would not equal an empty string.
  EXPECT_EQ(platform::ReadWholeFile(LeagueDir() / "BBManager"), "") << "no manager or lineup record is left";
  // The places the tool freed load as free places, not as a damaged team file:
  // no message, no copy kept, and another load finds nothing to change.
  league::LoadLeagueTeams();
  // The first load may still write to the file. The second is compared with what the first left,
  // so the test asks for a state that no longer changes.
  const std::string settled = *platform::ReadWholeFile(LeagueDir() / "Teamdata");
  league::LoadLeagueTeams();
  // The first message is fetched only when the check fails, and then the list is not empty, so
  // front() has something to return.
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
  EXPECT_EQ(*platform::ReadWholeFile(LeagueDir() / "Teamdata"), settled);
  // A copy of a damaged team file would be kept under a name that begins with Teamdata and a dot.
  for (const auto& [name, bytes] : Snapshot(LeagueDir())) EXPECT_FALSE(name.starts_with("Teamdata.")) << name;
  EXPECT_EQ(league::League().teams.ActiveTeamCount, 0);
  // A freed place keeps its year and road colours; its names, real record and park go.
  records::TeamRecord was, freed;
  lf::GetRecord(teamsBefore, tm::kRecordLength, clubs_[0], was.span());
  lf::GetRecord(*platform::ReadWholeFile(LeagueDir() / "Teamdata"), tm::kRecordLength, clubs_[0], freed.span());
  EXPECT_EQ(freed.Get(tm::Year), was.Get(tm::Year));
  EXPECT_EQ(freed.Get(tm::RoadBackgroundColor), was.Get(tm::RoadBackgroundColor));
  EXPECT_EQ(platform::Trim(freed.Get(tm::City)), "");
  EXPECT_EQ(freed.Get(tm::RealWins), 0);
  EXPECT_EQ(freed.Get(tm::BackgroundColor), 255);
  EXPECT_EQ(Schedule(), "");
  // An empty refusal means the blank teams tool is available: with no club left in use the league
  // counts as blank.
  EXPECT_EQ(BlankTeamsRefusal(), "");
}

// The places are worked out without any league, so they are checked first. Then a blank league is
// made and filled with the default layout.
TEST(BlankTeamsTest, TheLayoutsPlacesAndTheDefaultTeamsOfABlankLeague) {
  struct Case {
    BlankTeamsLayout layout;
    std::size_t count;
    int first, last;
  };
  // The first three numbers of a layout multiply to the number of teams: 1 * 4 * 10 = 40 and 2 * 4
  // * 10 = 80. The default gives 32, in four runs of eight that start at 1, 11, 41 and 51, so its
  // last place is 58.
  for (const Case c : {Case{{}, 32, 1, 58}, Case{{1, 4, 10, 2017}, 40, 1, 40}, Case{{2, 4, 10, 2017}, 80, 1, 80},
                       Case{{1, 1, 1, 2017}, 1, 1, 1}}) {
    const auto places = BlankTeamPlaces(c.layout);
    EXPECT_EQ(places.size(), c.count);
    EXPECT_EQ(places.front(), c.first);
    EXPECT_EQ(places.back(), c.last);
  }
  EXPECT_EQ(BlankTeamPlaces({}), (std::vector<int>{1,  2,  3,  4,  5,  6,  7,  8,  11, 12, 13, 14, 15, 16, 17, 18,
                                                   41, 42, 43, 44, 45, 46, 47, 48, 51, 52, 53, 54, 55, 56, 57, 58}));

  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  std::string message;
  // From here the checks look at the new league. In the one installed above, with its clubs in
  // use, the tool would refuse.
  ASSERT_TRUE(CreateBlankLeague("BlankTeamsLeague", &message)) << message;
  EXPECT_EQ(BlankTeamsRefusal(), "");
  const ResetOutcome out = CreateBlankTeams({}, 0);
  ASSERT_TRUE(out.done) << out.message;
  // Names follow the order of the teams and not their places. Place 11 comes ninth and is Team9
  // with T9, and place 58 is Team32.
  int running = 0;
  for (int place : BlankTeamPlaces({})) {
    ++running;
    SCOPED_TRACE(place);
    EXPECT_TRUE(Used(place));
    EXPECT_EQ(platform::Trim(Club(place).Get(tm::City)), "Team" + std::to_string(running));
    EXPECT_EQ(platform::Trim(Club(place).Get(tm::Abbreviation)), "T" + std::to_string(running));
    EXPECT_EQ(Club(place).Get(tm::Year), 2017);
    EXPECT_EQ(Club(place).Get(tm::ForegroundColor), 16777215);
    // The background is not one fixed value, so only its range is checked.
    EXPECT_GE(Club(place).Get(tm::BackgroundColor), 4);
    EXPECT_LE(Club(place).Get(tm::BackgroundColor), 128000);
    // On the road the two colours change sides: the home background becomes the foreground, and
    // the home foreground, 16777215, becomes the background.
    EXPECT_EQ(Club(place).Get(tm::RoadForegroundColor), Club(place).Get(tm::BackgroundColor));
    EXPECT_EQ(Club(place).Get(tm::RoadBackgroundColor), 16777215);
  }
  // The first run of the default layout ends at 8 and the next starts at 11, so place 9 stays
  // free.
  EXPECT_FALSE(Used(9));
  // The teams just made put the league in use, so the tool cannot be run on it a second time.
  EXPECT_EQ(BlankTeamsRefusal(), "This Tool Is Only Available For Blank Leagues.");
}

}  // namespace
}  // namespace halvar::maintenance
