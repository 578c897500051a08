// The league file tools over the bundled 1927 American League: the zip's
// names, members and order; the copy, failed at each file it writes, leaving
// both folders and the current league as they were; the export's keys.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <map>
#include <string>

#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "league/files/posting_journal.h"
#include "maintenance/league_copy.h"
#include "maintenance/league_folders.h"
#include "maintenance/league_zip.h"
#include "maintenance/player_export.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/zip.h"
#include "records/playoff_record.h"
#include "records/team_record.h"
#include "reports/league_lists.h"
#include "support/game_fixture.h"

namespace halvar::maintenance {
namespace {

namespace fs = std::filesystem;
namespace pl = records::player;
using Files = std::map<std::string, std::string>;

// Maps the name of each regular file directly in the folder to its whole contents, so two
// snapshots compare equal only if no file was added, removed or altered. Subfolders are not
// entered. A folder that cannot be opened gives an empty map through the error code instead of an
// exception, but a file that cannot be read has no value to dereference, so every file in the
// folder must be readable.
Files Snapshot(const fs::path& dir) {
  Files files;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (e.is_regular_file()) files[e.path().filename().string()] = *platform::ReadWholeFile(e.path());
  return files;
}

// Worked out anew at each call from the league state, so the result follows whichever folder is
// the current league's at that moment.
fs::path LeagueDir() { return platform::HostPath(league::League().folders.LeagueFolder); }

TEST(LeagueZipNames, NameDateAndFilmNames) {
  std::tm day{};
  // The tm structure counts years from 1900 and months from 0, so month 6 is July, the 07 in the
  // names below. Noon keeps an hour's daylight-saving shift in mktime from moving the date.
  day.tm_year = 2021 - 1900, day.tm_mon = 6, day.tm_mday = 4, day.tm_hour = 12;
  EXPECT_EQ(ProposedZipName("  My League ", std::mktime(&day)), "BBMy League-LeagueFile-07-04-2021.zip");
  // The mark goes in front of every name, one that has it already included.
  EXPECT_EQ(ProposedZipName("BB1927AmericanLeague", std::mktime(&day)), "BBBB1927AmericanLeague-LeagueFile-07-04-2021.zip");
  // Club names are trimmed before they are joined. The last argument numbers films of the same
  // pairing and day: 1 adds nothing, 2 adds "-2".
  EXPECT_EQ(FilmFileName(7, 4, "Avon", "Brill ", 1), "0704 Jul 4 Avon at Brill.flm");
  EXPECT_EQ(FilmFileName(7, 4, "Avon", "Brill", 2), "0704 Jul 4 Avon at Brill-2.flm");
  // The name is trimmed and gets ".zip" only when it lacks that ending, whatever the letter case.
  EXPECT_EQ(ZipFileName(" league "), "league.zip");
  EXPECT_EQ(ZipFileName("league.ZIP"), "league.ZIP");
  // A blank name, a slash of either kind or a drive colon is refused, since the zip must be a
  // plain name inside the league folder. A space within the name is allowed.
  for (const char* bad : {"", "  ", "..\\x.zip", "a/b.zip", "C:x.zip", "sub\\x"})
    EXPECT_FALSE(ZipNameRefusal(bad).empty()) << bad;
  EXPECT_EQ(ZipNameRefusal("fine name.zip"), "");
  // The counts on offer go up in steps of 25 and stop at the number available: 24 gives none, 50
  // gives 25 and 50.
  EXPECT_EQ(MostRecentCounts(24), std::vector<int>{});
  EXPECT_EQ(MostRecentCounts(50), (std::vector<int>{25, 50}));
}

class LeagueFileTools : public ::testing::Test {
 protected:
  // The season member is constructed before SetUp runs, so its result can be asked for here. A
  // skip in SetUp also keeps the test body from running.
  void SetUp() override {
    if (!season_.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
  }
  testing::SeasonGame season_{"1927", "AL"};
};

TEST_F(LeagueFileTools, ZipHoldsThePlayoffsAndDraftLogAlwaysAndNamesWhatIsMissing) {
  ZipChoices none;
  none.players = none.schedule = none.managers = none.rules = none.records = none.addressBook = none.boxScores =
      none.logos = false;
  EXPECT_EQ(ZipMemberNames(none), (std::vector<std::string>{"BBPLAYOFFS", "DRAFTLOG"}));
  const ZipChoices all;
  const auto names = ZipMemberNames(all);
  ASSERT_GE(names.size(), 16u);
  EXPECT_EQ(names[0], "BBPLAYER");
  EXPECT_EQ(names[10], "BbLeaders");
  // The schedule's file name belongs to the league's own state, so it is compared with that and
  // not with a fixed text.
  EXPECT_EQ(names[11], league::League().schedule.ScheduleFileName);
  EXPECT_EQ(names[12], "BBManager");

  const ZipOutcome done = ZipLeague(all, "pack.zip", false, 0);
  ASSERT_TRUE(done.written) << done.message;
  const auto members = platform::ReadZipMembers(LeagueDir() / "pack.zip");
  ASSERT_TRUE(members);
  EXPECT_EQ(members->front().name, "BBPLAYER");
  // The wanted names may repeat, but a zip member may not. Names packed plus names missing must
  // therefore equal the number of distinct names: 20 wanted with one repeated and 2 missing would
  // leave 17 members.
  EXPECT_EQ(members->size() + done.missing.size(), [&] {
    std::vector<std::string> unique;
    for (const auto& n : names)
      if (std::find(unique.begin(), unique.end(), n) == unique.end()) unique.push_back(n);
    return unique.size();
  }());
  // A missing file is skipped without a word: the message ends at the folder.
  EXPECT_FALSE(done.missing.empty());
  EXPECT_EQ(done.message, "The file 'pack.zip' has been saved in the folder " + league::League().folders.LeagueFolder);
  // No ".part" file may stay beside the finished zip.
  EXPECT_FALSE(fs::exists(LeagueDir() / "pack.zip.part"));
  // The same name again is left alone unless replacing was asked for.
  EXPECT_FALSE(ZipLeague(none, "pack.zip", false, 0).written);
  ASSERT_TRUE(ZipLeague(none, "pack.zip", true, 0).written);
  // At most two, not exactly two, because either file may be missing from the league folder. Had
  // the new members been added to the old zip, BBPLAYER and the rest would still be counted.
  EXPECT_LE(platform::ReadZipMembers(LeagueDir() / "pack.zip")->size(), 2u) << "replaced whole";
}

TEST_F(LeagueFileTools, ZipTakesALogoFromTheLeagueFolderOnly) {
  auto& team = league::League().teams.TeamTable[1];
  ASSERT_EQ(team.Get(records::team::Active), 1);
  // The logo name is set on the table in memory only, and the zip is expected to take it from
  // there.
  team.Set(records::team::LogoName, "OwnLogo.bmp");
  const fs::path logos = platform::HostPath(league::League().folders.TeamLogosFolder);
  fs::create_directories(logos);
  ASSERT_TRUE(platform::WriteFileAtomically(logos / "OwnLogo.bmp", "logo"));
  ZipChoices onlyLogos;
  onlyLogos.players = onlyLogos.schedule = onlyLogos.managers = onlyLogos.rules = onlyLogos.records =
      onlyLogos.addressBook = onlyLogos.boxScores = false;
  // Packs again with replacing on, so it can be called twice on one name, and tells whether the
  // logo went in. It uses EXPECT because a failing ASSERT returns no value, which a lambda
  // returning bool cannot do.
  auto packed = [&] {
    EXPECT_TRUE(ZipLeague(onlyLogos, "logos.zip", true, 0).written);
    const auto members = platform::ReadZipMembers(LeagueDir() / "logos.zip");
    std::vector<std::string> names;
    if (members)
      for (const auto& m : *members) names.push_back(m.name);
    return std::find(names.begin(), names.end(), "OwnLogo.bmp") != names.end();
  };
  EXPECT_FALSE(packed()) << "a logo kept only in the logos folder is not found";
  ASSERT_TRUE(platform::WriteFileAtomically(LeagueDir() / "OwnLogo.bmp", "logo"));
  EXPECT_TRUE(packed());
}

TEST_F(LeagueFileTools, ACopyFailedAtAnyFileLeavesBothFoldersAsTheyWere) {
  const std::string source = league::League().folders.LeagueFolder;
  const Files before = Snapshot(LeagueDir());
  const std::string target = CopyTargetFolder("CopyOf1927");
  ASSERT_EQ(CopyRefusal(target), "");
  // One write is counted for each copied file, so this number is also the last write the loop
  // makes fail.
  const std::size_t files = CopiedFiles(false).size();
  ASSERT_GT(files, 5u);
  for (std::size_t n = 1; n <= files; ++n) {
    platform::FailDiskWrite(n, true);
    const CopyOutcome out = CopyLeague(target, false);
    // The failure is switched off before any assertion, because a failing ASSERT leaves the test
    // at once and would leave it armed for later writes.
    platform::FailDiskWrite(0);
    ASSERT_FALSE(out.done) << "write " << n;
    EXPECT_NE(out.message.find("could not be copied"), std::string::npos) << out.message;
    // The folder itself must be gone, not just emptied: each round and the final copy use the same
    // target again.
    EXPECT_FALSE(fs::exists(platform::HostPath(target))) << "write " << n;
    EXPECT_EQ(league::League().folders.LeagueFolder, source);
    EXPECT_EQ(Snapshot(LeagueDir()), before) << "write " << n;
  }
  const CopyOutcome done = CopyLeague(target, false);
  ASSERT_TRUE(done.done) << done.message;
  EXPECT_EQ(done.folder, target);
  EXPECT_EQ(league::League().folders.RecentLeagues[1], target);
  EXPECT_FALSE(CopyRefusal(target).empty()) << "a folder holding files is refused: no merge of two leagues";
  EXPECT_FALSE(CopyRefusal(league::SeasonsFolderPath()).empty());
  // A file standing at the path typed is there already: refused before anything is made.
  const std::string file = CopyTargetFolder("AFileNotAFolder");
  std::string name = file;
  // The target folder ends in a backslash. Dropping it gives the same path as a file name, which
  // is also the form the refusal quotes.
  name.pop_back();
  ASSERT_TRUE(platform::WriteFileAtomically(platform::HostPath(name), "x"));
  EXPECT_EQ(CopyRefusal(file), name + " already exists!");
  EXPECT_EQ(FolderRefusalTitle(CopyRefusal(file), ""), "Folder already exists!");
}

TEST_F(LeagueFileTools, APlayoffCopyLeavesTheBoxFilesOutAndTheOriginalAlone) {
  // The bracket in use lists clubs 3 and 7 alone.
  auto& playoffs = league::League().playoffs;
  playoffs.CurrentBracket = 1;
  auto& bracket = playoffs.PlayoffTable[1];
  // Every slot is cleared first, since a club left in any of them would count as an entrant and
  // stay active in the copy.
  for (std::size_t i = 0; i < 16; ++i) {
    bracket.Set(records::playoff::FirstEntrants[i], std::int16_t{0});
    bracket.Set(records::playoff::SecondEntrants[i], std::int16_t{0});
  }
  bracket.Set(records::playoff::FirstEntrants[0], std::int16_t{3});
  bracket.Set(records::playoff::SecondEntrants[0], std::int16_t{7});
  // Taken before the box file is written, which is why that file is erased from the later snapshot
  // of the original.
  const Files before = Snapshot(LeagueDir());
  std::string box = "BOX1.BOX";
  ASSERT_TRUE(platform::WriteFileAtomically(LeagueDir() / box, "box"));
  const CopyOutcome done = CopyLeague(CopyTargetFolder("Playoff1927"), true);
  ASSERT_TRUE(done.done) << done.message;
  EXPECT_FALSE(fs::exists(platform::HostPath(done.folder) / box));
  EXPECT_TRUE(fs::exists(platform::HostPath(done.folder) / "BBPLAYER"));
  const auto teams = *platform::ReadWholeFile(platform::HostPath(done.folder) / "Teamdata");
  for (int t = 1; t <= 8; ++t) {
    records::TeamRecord team;
    // Teamdata is fixed-length records end to end with no header, so club t starts at (t - 1)
    // times the record length: club 3 begins after two records.
    std::copy_n(teams.data() + static_cast<std::size_t>(t - 1) * records::team::kRecordLength, records::team::kRecordLength,
                reinterpret_cast<char*>(team.span().data()));
    EXPECT_EQ(team.Get(records::team::Active), t == 3 || t == 7 ? 1 : 0) << "club " << t;
  }
  // The original is reached by its own path, so the check does not depend on which league is
  // current after the copy.
  Files original = Snapshot(platform::HostPath(league::SeasonsFolderPath() + "BB1927AmericanLeague\\"));
  original.erase(box);
  for (const auto& [name, bytes] : before) {
    if (name != "League.lock") {
      // Indexing the map with a name that is gone yields an empty string, so a deleted file fails
      // here as well, unless it was empty before.
      EXPECT_EQ(original[name], bytes) << name;
    }
  }
}

TEST_F(LeagueFileTools, ExportWritesEachPlayerOnceWithItsOwnRecordNumber) {
  // Fills the player table that the export and the lines below read by record number.
  ASSERT_TRUE(reports::LoadLeaguePlayerTable());
  const std::string target = ExportTargetFolder("Other");
  EXPECT_EQ(ExportRefusal(league::SeasonsFolderPath()), "Select a valid season folder!");
  EXPECT_EQ(ExportRefusal(league::League().folders.LeagueFolder),
            "The folder " + league::League().folders.LeagueFolder +
                " is the current league's own: its players are there already; choose another season's folder.");
  EXPECT_FALSE(ExportRefusal(target).empty()) << "a folder that does not exist";
  fs::create_directories(platform::HostPath(target));
  // 2500 bytes: two records and a tail the league's load does not read.
  std::string existing(2500, '\0');
  // Only the first record is a real player, a byte copy of player 1. The second stays all zeros
  // and matches none of the three exported.
  std::copy_n(reinterpret_cast<const char*>(league::League().rules.DatabasePlayers[1].span().data()), pl::kRecordLength,
              existing.data());
  ASSERT_TRUE(platform::WriteFileAtomically(platform::HostPath(target) / "BBPLAYER", existing));
  const ExportOutcome first = ExportPlayers({1, 2, 3}, target);
  ASSERT_TRUE(first.done) << first.message;
  EXPECT_EQ(first.written, 2) << "player 1 is there already";
  EXPECT_EQ(first.matched, 1);
  const auto bytes = *platform::ReadWholeFile(platform::HostPath(target) / "BBPLAYER");
  // Two records were there and players 2 and 3 follow them, which makes four. The short tail is
  // overwritten, not kept as a gap.
  ASSERT_EQ(bytes.size(), 4 * pl::kRecordLength);
  records::PlayerRecord r;
  // The third record is player 2 of the current league. Its record number is its new place in this
  // file, 3, and not the number it came from.
  std::copy_n(bytes.data() + 2 * pl::kRecordLength, pl::kRecordLength, reinterpret_cast<char*>(r.span().data()));
  EXPECT_EQ(r.Get(pl::RecordNumber), 3);
  EXPECT_EQ(r.Get(pl::TeamNumber), 99);
  // The first export put players 2 and 3 into the target, so a second one matches all three and
  // adds nothing.
  const ExportOutcome again = ExportPlayers({1, 2, 3}, target);
  EXPECT_EQ(again.written, 0);
  EXPECT_EQ(again.matched, 3);
  // A changed year is another player.
  records::PlayerRecord changed = league::League().rules.DatabasePlayers[1];
  EXPECT_EQ(PlayerMatchKey(changed), PlayerMatchKey(league::League().rules.DatabasePlayers[1]));
  changed.Set(pl::Year, static_cast<std::int16_t>(changed.Get(pl::Year) + 1));
  EXPECT_NE(PlayerMatchKey(changed), PlayerMatchKey(league::League().rules.DatabasePlayers[1]));
  EXPECT_EQ(ExportQuestion(1, "X\\"), "Export 1 player to X\\?");
}

// A tail of a tenth of a record or more counts as a record: new ones follow it.
TEST_F(LeagueFileTools, ExportCountsATailOfATenthRecordAsARecord) {
  ASSERT_TRUE(reports::LoadLeaguePlayerTable());
  const struct {
    std::size_t length;
    std::size_t firstNew;
  } cases[] = {{2400, 2}, {2500, 2}, {2519, 2}, {2520, 3}, {2600, 3}};
  // A record is 1200 bytes, so a tenth is 120. At 2519 the tail is 119 bytes and the new player
  // takes index 2, over the tail. At 2520 it is 120, so he takes index 3, at byte 3600, and the
  // file ends at 4800.
  for (const auto& c : cases) {
    const std::string target = ExportTargetFolder("Tail" + std::to_string(c.length));
    fs::create_directories(platform::HostPath(target));
    ASSERT_TRUE(platform::WriteFileAtomically(platform::HostPath(target) / "BBPLAYER", std::string(c.length, '\x01')));
    const ExportOutcome out = ExportPlayers({2}, target);
    ASSERT_TRUE(out.done) << out.message;
    const auto bytes = *platform::ReadWholeFile(platform::HostPath(target) / "BBPLAYER");
    EXPECT_EQ(bytes.size(), (c.firstNew + 1) * pl::kRecordLength) << c.length;
    // The filler bytes are all 1, so a 99 at this place can only come from the newly written
    // record.
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[c.firstNew * pl::kRecordLength + pl::TeamNumber.offset]), 99) << c.length;
  }
}

// Into the current league's own folder nothing goes: a player the table
// holds in another form (his two clubs' stints as one entry) would come back
// as another copy of him.
TEST_F(LeagueFileTools, ExportIntoTheCurrentLeagueIsRefusedAndWritesNothing) {
  ASSERT_TRUE(reports::LoadLeaguePlayerTable());
  const std::string own = league::League().folders.LeagueFolder;
  const fs::path file = platform::HostPath(own) / "BBPLAYER";
  const std::string before = *platform::ReadWholeFile(file);
  auto& table = league::League().rules.DatabasePlayers;
  // With his year changed, player 2 no longer matches his own record on file, so an export that
  // went ahead would have something to write.
  table[2].Set(pl::Year, static_cast<std::int16_t>(table[2].Get(pl::Year) + 1));
  // The folder must be recognised in either form: as stored, or in lower case without its closing
  // backslash.
  for (const std::string& typed : {own, platform::LCase(own.substr(0, own.size() - 1))}) {
    SCOPED_TRACE(typed);
    const ExportOutcome out = ExportPlayers({1, 2, 3}, typed);
    EXPECT_FALSE(out.done);
    EXPECT_EQ(out.written, 0);
    EXPECT_NE(out.message.find("is the current league's own"), std::string::npos) << out.message;
  }
  EXPECT_EQ(*platform::ReadWholeFile(file), before);
}

}  // namespace
}  // namespace halvar::maintenance
