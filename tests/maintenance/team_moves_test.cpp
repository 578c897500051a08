// A club of the 1927 American League moved to a free place: what names it by
// its place follows, the old place is left unused, a refusal changes
// nothing, and a move failed at each of its writes leaves the league as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/posting_journal.h"
#include "league/files/teams.h"
#include "maintenance/team_moves.h"
#include "platform/basic.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/draft_log_record.h"
#include "records/manager_record.h"
#include "league/files/league_backup.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "support/game_fixture.h"

namespace halvar::maintenance {
namespace {

namespace fs = std::filesystem;
namespace tm = records::team;
using Files = std::map<std::string, std::string>;

fs::path LeagueDir() { return platform::HostPath(league::League().folders.LeagueFolder); }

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

class TeamMoveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(season_.Installed());
    const auto& teams = league::League().teams.TeamTable;
    for (int t = 1; t <= tm::kLeagueTeams; ++t) {
      const bool used = teams[static_cast<std::size_t>(t)].Get(tm::Active) == 1;
      if (used && from_ == 0) from_ = t;
      if (!used && to_ == 0 && t > 40) to_ = t;
    }
    ASSERT_GT(from_, 0);
    ASSERT_GT(to_, 0);
  }
  halvar::testing::SeasonGame season_;
  int from_ = 0, to_ = 0;
};

TEST_F(TeamMoveTest, TheClubAndAllThatNamesItFollowAndTheOldPlaceIsFree) {
  const Files before = Snapshot();
  const std::string city = league::League().teams.TeamTable[static_cast<std::size_t>(from_)].Get(tm::City);
  int games = 0;
  for (std::size_t at = 0; at + 200 <= before.at("SKED.SKD").size(); at += 200)
    games += static_cast<std::uint8_t>(before.at("SKED.SKD")[at]) == from_ ||
             static_cast<std::uint8_t>(before.at("SKED.SKD")[at + 1]) == from_;
  ASSERT_GT(games, 0);
  const ResetOutcome out = MoveTeam(from_, to_);
  ASSERT_TRUE(out.done) << out.message;
  const auto& teams = league::League().teams.TeamTable;
  EXPECT_EQ(teams[static_cast<std::size_t>(to_)].Get(tm::City), city);
  EXPECT_NE(teams[static_cast<std::size_t>(from_)].Get(tm::Active), 1);
  EXPECT_EQ(MoveListEntry(from_).substr(2), " *** Available Location ***");
  const Files after = Snapshot();
  int moved = 0, left = 0;
  for (std::size_t at = 0; at + 200 <= after.at("SKED.SKD").size(); at += 200)
    for (int k : {0, 1}) {
      const int club = static_cast<std::uint8_t>(after.at("SKED.SKD")[at + static_cast<std::size_t>(k)]);
      moved += club == to_;
      left += club == from_;
    }
  EXPECT_EQ(moved, games);
  EXPECT_EQ(left, 0);
  // Every player the club lists carries the new place; the old place keeps
  // its record with the names emptied, its list among the fields kept.
  records::TeamRecord club, freed;
  league::leaguefile::GetRecord(after.at("Teamdata"), tm::kRecordLength, to_, club.span());
  league::leaguefile::GetRecord(after.at("Teamdata"), tm::kRecordLength, from_, freed.span());
  records::PlayerRecord player;
  int listed = 0;
  for (int p = 1; p <= tm::kRosterPlaces; ++p) {
    EXPECT_EQ(freed.Get(tm::RosterRecordNumbers, static_cast<std::size_t>(p)),
              club.Get(tm::RosterRecordNumbers, static_cast<std::size_t>(p)));
    const int r = club.Get(tm::RosterRecordNumbers, static_cast<std::size_t>(p));
    if (r <= 0) continue;
    league::leaguefile::GetRecord(after.at("BBPLAYER"), records::player::kRecordLength, r, player.span());
    EXPECT_EQ(player.Get(records::player::TeamNumber), to_);
    ++listed;
  }
  EXPECT_GT(listed, 20);
  records::TeamRecord expected = club;
  league::FreeTeamRecord(expected);
  EXPECT_TRUE(std::equal(freed.span().begin(), freed.span().end(), expected.span().begin()));
  EXPECT_EQ(freed.Get(tm::Active), 0);
  EXPECT_EQ(platform::Trim(freed.Get(tm::City)), "");
  EXPECT_EQ(freed.Get(tm::Year), club.Get(tm::Year));
  // The manager and lineup records are copied to the new place; the old place keeps its own.
  const std::size_t m = records::manager::kRecordLength;
  for (int k : {0, 80}) {
    // A record past the file's end reads as zeros.
    const auto record = [&](const std::string& file, int n) {
      std::string r = file.size() > m * static_cast<std::size_t>(n + k - 1) ? file.substr(m * static_cast<std::size_t>(n + k - 1), m) : "";
      r.resize(m, '\0');
      return r;
    };
    EXPECT_TRUE(record(after.at("BBManager"), to_) == record(before.at("BBManager"), from_)) << k;
    EXPECT_TRUE(record(after.at("BBManager"), from_) == record(before.at("BBManager"), from_)) << k;
  }
}

// A player traded away stays on the club's list as its former player (its
// number + 100): moved, he is the new place's former player, so the league
// read again is not taken for damaged and the club's reports keep him.
TEST_F(TeamMoveTest, AFormerPlayerOnTheListFollowsAsTheNewPlacesFormerPlayer) {
  const auto host = LeagueDir() / records::player::kFileName;
  std::string players = *platform::ReadWholeFile(host);
  const int r = league::League().teams.TeamTable[static_cast<std::size_t>(from_)].Get(tm::RosterRecordNumbers, 1);
  ASSERT_GT(r, 0);
  records::PlayerRecord player;
  league::leaguefile::GetRecord(players, records::player::kRecordLength, r, player.span());
  player.Set(records::player::TeamNumber, static_cast<std::uint8_t>(from_ + records::player::kFormerPlayerOffset));
  league::leaguefile::PutRecord(players, records::player::kRecordLength, r, player.span());
  ASSERT_TRUE(platform::WriteFileAtomically(host, players));
  const ResetOutcome out = MoveTeam(from_, to_);
  ASSERT_TRUE(out.done) << out.message;
  league::leaguefile::GetRecord(*platform::ReadWholeFile(host), records::player::kRecordLength, r, player.span());
  EXPECT_EQ(player.Get(records::player::TeamNumber), to_ + records::player::kFormerPlayerOffset);
}

// The draft order's picks of the club go with it, with its general manager's
// settings; the players taken stay with their picks. The one commit is the
// whole safeguard: no copy of the league goes to the backups folder.
TEST_F(TeamMoveTest, TheDraftOrderFollowsTheClubAndNoCopyIsMade) {
  namespace dl = records::draft_log;
  records::DraftLogRecord log;
  log.Set(dl::DraftOrder(1, 3), static_cast<std::uint8_t>(from_));
  log.Set(dl::DraftOrder(2, 5), static_cast<std::uint8_t>(from_));
  log.Set(dl::DraftedPlayer(1, static_cast<std::size_t>(from_)), std::int16_t{77});
  log.Set(dl::GeneralManagerKind, static_cast<std::size_t>(from_), static_cast<std::uint8_t>(dl::kComputerManager));
  log.Set(dl::GeneralManagerPriority(from_, 2), std::uint8_t{4});
  std::string bytes(log.bytes.begin(), log.bytes.end());
  bytes.resize(dl::kRecordLength, '\0');
  ASSERT_TRUE(platform::WriteFileAtomically(LeagueDir() / std::string(dl::kFileName), bytes));
  const fs::path backups = platform::HostPath(league::BackupsFolderPath());
  const auto copies = [&] {
    std::error_code ec;
    return fs::exists(backups, ec) ? std::distance(fs::directory_iterator(backups), fs::directory_iterator{}) : 0;
  };
  const auto before = copies();
  ASSERT_TRUE(MoveTeam(from_, to_).done);
  EXPECT_EQ(copies(), before);
  const std::string after = *platform::ReadWholeFile(LeagueDir() / std::string(dl::kFileName));
  ASSERT_EQ(after.size(), dl::kRecordLength);
  std::copy_n(after.begin(), log.bytes.size(), log.bytes.begin());
  EXPECT_EQ(log.Get(dl::DraftOrder(1, 3)), to_);
  EXPECT_EQ(log.Get(dl::DraftOrder(2, 5)), to_);
  EXPECT_EQ(log.Get(dl::DraftedPlayer(1, static_cast<std::size_t>(from_))), 77) << "the pick's player stays";
  EXPECT_EQ(log.Get(dl::DraftedPlayer(1, static_cast<std::size_t>(to_))), 0);
  EXPECT_EQ(log.Get(dl::GeneralManagerKind, static_cast<std::size_t>(to_)), dl::kComputerManager);
  EXPECT_EQ(log.Get(dl::GeneralManagerPriority(to_, 2)), 4);
}

TEST_F(TeamMoveTest, ARefusedMoveChangesNothing) {
  const Files before = Snapshot();
  struct Case {
    int from, to;
    const char* message;
  };
  for (const Case c : {Case{to_, to_ + 1, "Please select a team to move!"}, Case{from_, from_, "Please select an available location!"},
                       Case{from_, 0, "Please select an available location!"}, Case{0, to_, "Please select a team to move!"}}) {
    const ResetOutcome out = MoveTeam(c.from, c.to);
    EXPECT_FALSE(out.done);
    EXPECT_EQ(out.message, c.message);
  }
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(TeamMoveTest, AMoveFailedAtEachWriteLeavesTheLeagueAsItWas) {
  const Files before = Snapshot();
  bool done = false;
  for (std::uint64_t n = 1; n < 200 && !done; ++n) {
    SCOPED_TRACE("write " + std::to_string(n));
    platform::ResetDiskWriteCount();
    platform::FailDiskWrite(n, true);
    const ResetOutcome out = MoveTeam(from_, to_);
    platform::FailDiskWrite(0);
    platform::CloseFileJournal();
    if (out.done) done = true;
    else if (platform::FileJournalPending(league::PostingJournalPath())) {
      done = league::ReplayPostingJournal();
      league::LoadLeagueTeams();
    }
    else ASSERT_EQ(Snapshot(), before);
  }
  EXPECT_TRUE(done);
  EXPECT_EQ(league::League().teams.TeamTable[static_cast<std::size_t>(to_)].Get(tm::Active), 1);
}

}  // namespace
}  // namespace halvar::maintenance
