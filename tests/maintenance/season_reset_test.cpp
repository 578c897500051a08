// The season reset over the bundled 1927 American League: its injury draws
// with queued values, its deletions' refusals, and a reset failed at each of
// its writes in turn, which must leave the league's files as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "formulas/random.h"
#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "league/files/named_deletions.h"
#include "league/files/posting_journal.h"
#include "maintenance/season_reset.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/seam.h"
#include "platform/zip.h"
#include "records/player_record.h"
#include "records/schedule_game_record.h"
#include "support/game_fixture.h"

namespace halvar::maintenance {
namespace {

namespace fs = std::filesystem;
namespace pl = records::player;

using Files = std::map<std::string, std::string>;

fs::path LeagueDir() { return platform::HostPath(league::League().folders.LeagueFolder); }

// The league's files but the lock and the journals kept between commits.
Files Snapshot() {
  Files files;
  for (const auto& e : fs::directory_iterator(LeagueDir())) {
    const std::string name = e.path().filename().string();
    if (!e.is_regular_file() || name == "League.lock") continue;
    if (league::IsPostingJournalFile(name) &&
        !platform::FileJournalPending(e.path().parent_path() / league::kPostingJournalFileName))
      continue;
    files[name] = *platform::ReadWholeFile(e.path());
  }
  return files;
}

// A draw of n that gives v.
double Gives(int v, int n) { return (v - 0.5) / n; }

struct InjuryCase {
  const char* what;
  int durability, atBats, games;
  int year;
  std::vector<std::pair<int, int>> draws;  // (value, of n)
  int month, day;
};

TEST(PreseasonInjuryTest, DrawsGiveTheReturnDateOfEachRule) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  const std::vector<InjuryCase> cases = {
      // Durability 10 is hurt only by the third draw; April 1 to 5.
      {"durability 10", 10, 0, 0, 1927, {{5, 10}, {2, 6}, {1, 15}, {3, 5}, {10, 10}, {10, 10}, {4, 4}, {4, 4}}, 4, 3},
      // A regular drawn for June goes back to April 1 to 29.
      {"regular", 4, 301, 100, 1927, {{1, 10}, {1, 6}, {9, 15}, {15, 30}, {10, 10}, {10, 10}, {4, 4}, {4, 4}, {20, 29}}, 4, 20},
      // Day 31 only in the months that have one: May here.
      {"day 31", 6, 0, 100, 1927, {{1, 10}, {1, 6}, {9, 15}, {30, 30}, {10, 10}, {10, 10}, {4, 4}, {4, 4}, {1, 10}, {1, 10}}, 5, 31},
      // No injury: no draw past the first three.
      {"not hurt", 9, 0, 100, 1927, {{2, 10}, {1, 6}, {2, 15}}, 0, 0},
      // 100 games is a short season beside 2014's, which judges a year the table starts after.
      {"year 1870", 8, 0, 100, 1870, {{10, 10}, {6, 6}, {1, 15}, {12, 30}, {10, 10}, {10, 10}, {4, 4}, {4, 4}}, 4, 12},
  };
  for (const InjuryCase& c : cases) {
    SCOPED_TRACE(c.what);
    records::PlayerRecord player;
    records::PlayerExtraRecord extra;
    player.Set(pl::Year, c.year);
    player.Set(pl::Durability, c.durability);
    player.RealBattingTotals().Set(records::batting_line::AtBats, c.atBats);
    player.BattingExtra(1).Set(records::batting_extras::Games, c.games);
    player.Set(pl::InjuredUntilMonth, 9);
    std::vector<double> values;
    for (const auto& [v, n] : c.draws) values.push_back(Gives(v, n));
    values.push_back(0.999);  // a draw past the case's would show
    formulas::QueueRandomValues(values);
    DrawPreseasonInjury(player, extra);
    EXPECT_EQ(player.Get(pl::InjuredUntilMonth), c.month);
    EXPECT_EQ(player.Get(pl::InjuredUntilDay), c.day);
    EXPECT_EQ(formulas::RandomValue(), 0.999) << "a draw too many or too few";
    formulas::ClearQueuedRandomValues();
  }
}

TEST(NamedDeletionTest, RefusesWhatIsNoPlainFileOfTheFolder) {
  halvar::testing::TempDrive drive;
  const fs::path folder = drive.Root() / "league";
  fs::create_directories(folder / "Sub");
  std::ofstream(folder / "Game.HAL") << "x";
  std::ofstream(drive.Root() / "outside.HAL") << "x";
  fs::create_symlink(drive.Root() / "outside.HAL", folder / "Link.HAL");
  const std::vector<std::pair<std::string, bool>> cases = {
      {"Game.HAL", true}, {"game.hal", true}, {"..", false}, {"../outside.HAL", false}, {"Sub", false},
      {"Link.HAL", false}, {"*.HAL", false}, {"", false}, {"Missing.HAL", true},
  };
  for (const auto& [name, allowed] : cases)
    EXPECT_EQ(league::DeletionRefusal(folder, name).empty(), allowed) << name;
  EXPECT_EQ(league::FilesEndingIn(folder, ".hal"), (std::vector<std::string>{"Game.HAL"}));
}

TEST(NamedDeletionTest, AFailedDeletionKeepsTheListUntilItIsFinished) {
  halvar::testing::TempDrive drive;
  const fs::path folder = drive.Root() / "league";
  fs::create_directories(folder);
  std::ofstream(folder / "A.HAL") << "a";
  std::ofstream(folder / "B.flm") << "b";
  platform::BeginFileTransaction();
  ASSERT_TRUE(league::StageDeletions(folder, {"A.HAL", "b.FLM", "..", "C.HAL"}));
  ASSERT_EQ(platform::CommitFileTransaction(folder / "Test.jnl").outcome, platform::CommitOutcome::Committed);
  platform::CloseFileJournal();
  {
    platform::ScopedSeam fail(league::RemoveListedFile, [](const fs::path&) { return false; });
    EXPECT_FALSE(league::FinishDeletions(folder));
  }
  EXPECT_TRUE(fs::exists(folder / "A.HAL"));
  EXPECT_TRUE(league::DeletionsPending(folder));
  EXPECT_TRUE(league::FinishDeletions(folder));
  EXPECT_FALSE(fs::exists(folder / "A.HAL"));
  EXPECT_FALSE(fs::exists(folder / "B.flm"));
  EXPECT_FALSE(league::DeletionsPending(folder));
}

ResetOptions EveryOption() {
  ResetOptions o;
  o.originalActive = o.zeroStatistics = o.deleteInjuries = o.clearPreviousTeams = o.zeroLeagueRecords = true;
  o.allActive = o.preseasonInjuries = o.openingDayRosters = true;
  o.pitcherRest = 2;
  return o;
}

TEST(SeasonResetTest, AResetFailedAtEachWriteLeavesTheLeagueAsItWas) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  std::ofstream(LeagueDir() / "Saved1.HAL") << "a saved game";
  const Files before = Snapshot();
  const ResetOptions options = EveryOption();
  bool done = false;
  for (std::uint64_t n = 1; n < 400 && !done; ++n) {
    SCOPED_TRACE("write " + std::to_string(n));
    formulas::SeedRandom(7);
    platform::ResetDiskWriteCount();
    platform::FailDiskWrite(n, true);
    const ResetOutcome out = ResetLeague(options, 0);
    platform::FailDiskWrite(0);
    platform::CloseFileJournal();
    if (out.done) {
      done = true;
      break;
    }
    // A commit whose journal is written is finished by the replay: then it counts as done.
    if (platform::FileJournalPending(league::PostingJournalPath())) {
      ASSERT_TRUE(league::ReplayPostingJournal());
      done = true;
      break;
    }
    ASSERT_EQ(Snapshot(), before);
  }
  ASSERT_TRUE(done);
  const Files after = Snapshot();
  EXPECT_FALSE(after.contains("Saved1.HAL"));
  EXPECT_FALSE(after.contains(std::string(league::kDeletionListFileName)));
  EXPECT_EQ(after.at("BBSCORES"), "");
  EXPECT_NE(after.at("BBPLAYER"), before.at("BBPLAYER"));
}

TEST(SeasonResetTest, ABackupHoldsTheLeagueAsItWasAndTheResetRepeats) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  const Files before = Snapshot();
  formulas::SeedRandom(11);
  const ResetOutcome first = ResetLeague(EveryOption(), 0);
  ASSERT_TRUE(first.done) << first.message;
  const Files once = Snapshot();
  std::string error;
  const auto members = platform::ReadZipMembers(first.backup.archive, &error);
  ASSERT_TRUE(members) << error;
  Files backed;
  for (const auto& m : *members) backed[m.name] = m.bytes;
  EXPECT_EQ(backed, before);
  // The same league reset with the same draws comes out the same.
  for (const auto& [name, bytes] : before) platform::WriteFileAtomically(LeagueDir() / name, bytes);
  for (const auto& [name, bytes] : once)
    if (!before.contains(name)) fs::remove(LeagueDir() / name);
  formulas::SeedRandom(11);
  ASSERT_TRUE(ResetLeague(EveryOption(), 0).done);
  EXPECT_EQ(Snapshot(), once);
}

// Zeroing the statistics: a game marked deleted leaves the schedule; a
// played or cancelled one is unplayed again and stays.
TEST(SeasonResetTest, ZeroedStatisticsUnplayEveryGameButTheDeleted) {
  namespace sg = records::schedule_game;
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  const fs::path file = platform::HostPath(league::ScheduleFilePath());
  std::string bytes = *platform::ReadWholeFile(file);
  ASSERT_GE(bytes.size(), 3 * sg::kRecordLength);
  const char* marks[] = {"P", "X", "D"};
  records::ScheduleGameRecord game;
  for (std::size_t n = 0; n < 3; ++n) {
    std::copy_n(bytes.data() + n * sg::kRecordLength, sg::kRecordLength, reinterpret_cast<char*>(game.span().data()));
    game.Set(sg::Status, marks[n]);
    std::copy_n(reinterpret_cast<const char*>(game.span().data()), sg::kRecordLength, bytes.data() + n * sg::kRecordLength);
  }
  ASSERT_TRUE(platform::WriteFileAtomically(file, bytes));
  ResetOptions o;
  o.zeroStatistics = true;
  ASSERT_TRUE(ResetLeague(o, 0).done);
  const std::string after = *platform::ReadWholeFile(file);
  ASSERT_EQ(after.size(), bytes.size() - sg::kRecordLength);
  for (std::size_t n = 0; n < 2; ++n) {
    std::copy_n(after.data() + n * sg::kRecordLength, sg::kRecordLength, reinterpret_cast<char*>(game.span().data()));
    EXPECT_EQ(game.Get(sg::Status), "U") << marks[n];
  }
}

// The box files the scores name: one longer than 10 bytes goes, a shorter one
// stays, a missing one is left there empty, and a name not starting with
// "BOX" is passed over.
TEST(SeasonResetTest, ZeroedStatisticsTakeTheScoredBoxesLongerThanTenBytes) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  // The last name holds a NUL inside: no file is made under its first part.
  const std::string names[] = {"BOX71", "BOX72", "BOX73", "KEEP74", std::string("BOX75\0Z", 7)};
  std::string scores;
  for (const std::string& name : names) {
    std::string record(1000, '\0');
    std::string base = name;
    base.resize(11, ' ');
    record.replace(92, 11, base);
    scores += record;
  }
  ASSERT_TRUE(platform::WriteFileAtomically(LeagueDir() / "BBSCORES", scores));
  ASSERT_TRUE(platform::WriteFileAtomically(LeagueDir() / "BOX71.BOX", std::string(11, 'x')));
  ASSERT_TRUE(platform::WriteFileAtomically(LeagueDir() / "BOX72.BOX", std::string(10, 'x')));
  ASSERT_TRUE(platform::WriteFileAtomically(LeagueDir() / "KEEP74.BOX", std::string(40, 'x')));
  ResetOptions o;
  o.zeroStatistics = true;
  ASSERT_TRUE(ResetLeague(o, 0).done);
  EXPECT_FALSE(fs::exists(LeagueDir() / "BOX71.BOX"));
  EXPECT_EQ(platform::FileLength(LeagueDir() / "BOX72.BOX"), 10u);
  ASSERT_TRUE(fs::exists(LeagueDir() / "BOX73.BOX"));
  EXPECT_EQ(platform::FileLength(LeagueDir() / "BOX73.BOX"), 0u);
  EXPECT_EQ(platform::FileLength(LeagueDir() / "KEEP74.BOX"), 40u);
  EXPECT_FALSE(fs::exists(LeagueDir() / "BOX75"));
  EXPECT_FALSE(fs::exists(LeagueDir() / "BOX75.BOX"));
  EXPECT_EQ(platform::FileLength(LeagueDir() / "BBSCORES"), 0u);
}

// The all-time question comes when the reset reaches those records, after
// the statistics are wiped; No skips only them.
TEST(SeasonResetTest, TheAllTimeQuestionComesAtItsStepAndNoSkipsOnlyIt) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  const fs::path allTime =
      platform::HostPath(league::AllTimeRecordsFolder()) / std::string(league::kRecordsFileName);
  fs::create_directories(allTime.parent_path());
  ASSERT_TRUE(platform::WriteFileAtomically(allTime, "kept"));
  std::vector<std::string> captions;
  const ResetCaptions listen([&](const std::string& c) { captions.push_back(c); });
  ResetOptions o;
  o.zeroStatistics = true;
  o.zeroAllTimeRecords = true;
  o.allActive = true;
  bool wipedFirst = false;
  o.confirmAllTime = [&] {
    wipedFirst = std::find(captions.begin(), captions.end(), "Deleting Team Stats..") != captions.end();
    return false;
  };
  ASSERT_TRUE(ResetLeague(o, 0).done);
  EXPECT_TRUE(wipedFirst);
  EXPECT_EQ(*platform::ReadWholeFile(allTime), "kept");
  EXPECT_NE(std::find(captions.begin(), captions.end(), "Activating All Players.."), captions.end()) << "later steps run";
  EXPECT_EQ(league::FolderKey(league::League().records.RecordsFolder),
            league::FolderKey(league::League().folders.LeagueFolder));

  // Yes empties the all-time book, and it is the book read afterwards.
  o.confirmAllTime = [] { return true; };
  ASSERT_TRUE(ResetLeague(o, 0).done);
  EXPECT_EQ(*platform::ReadWholeFile(allTime), "");
  EXPECT_EQ(league::FolderKey(league::League().records.RecordsFolder), league::FolderKey(league::AllTimeRecordsFolder()));
}

}  // namespace
}  // namespace halvar::maintenance
