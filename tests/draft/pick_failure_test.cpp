// Each write of a pick failed in turn, as if the program were killed there:
// the league ends with the pick whole or not at all (club record, player
// record and log agree), and the pick in memory matches what the files hold.
#include <gtest/gtest.h>

#include <vector>

#include "draft/draft_order.h"
#include "draft/draft_run.h"
#include "draft/draft_state.h"
#include "draft/placing.h"
#include "draft/managers.h"
#include "draft/pool.h"
#include "league/files/league_file_io.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/posting_journal.h"
#include "league/files/team_slots.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "draft/draft_fixture.h"

namespace halvar::draft {
namespace {

using namespace testing;
namespace pl = records::player;
namespace tm = records::team;

std::string Bytes(std::string_view name) {
  return platform::ReadWholeFile(league::leaguefile::InFolder(league::League().folders.LeagueFolder, name).host)
      .value_or("");
}

// What the files say of pick (round, pick) and the player: made in all three, or in none.
enum class OnFile { Made, NotMade, Torn };
OnFile PickOnFile(int round, int pick, int team, int record) {
  records::DraftLogRecord log;
  league::leaguefile::GetRecord(Bytes(log_fields::kFileName), log_fields::kRecordLength, 1, log.span());
  records::PlayerRecord player;
  league::leaguefile::GetRecord(Bytes(pl::kFileName), pl::kRecordLength, record, player.span());
  records::TeamRecord club;
  league::leaguefile::GetRecord(Bytes(tm::kFileName), tm::kRecordLength, team, club.span());
  bool rostered = false;
  for (int k = 1; k <= tm::kRosterPlaces; ++k) rostered = rostered || club.Get(tm::RosterRecordNumbers, Z(k)) == record;
  const bool logged = log.Get(log_fields::DraftedPlayer(round, pick)) == record;
  const bool his = player.Get(pl::TeamNumber) == team;
  if (logged && rostered && his) return OnFile::Made;
  if (!logged && !rostered && player.Get(pl::TeamNumber) == kFreeAgent) return OnFile::NotMade;
  return OnFile::Torn;
}

TEST(PickFailure, EveryWriteOfAPickFailedInTurnLeavesItWholeOrUndone) {
  DraftLeague league{true, 1, 1, 4};
  ASSERT_TRUE(league.Ready()) << league.Result().message;
  ASSERT_TRUE(ReadDraftLog());
  ASSERT_TRUE(LoadAgents());
  auto& log = Draft().Log;
  log.Set(log_fields::RoundCount, 10);
  FillOrderByCity();
  AllActiveClubs(log_fields::kComputerManager);
  ASSERT_TRUE(WriteDraftLog());
  bool reachedTheEnd = false;
  for (std::uint64_t n = 1; n <= 40 && !reachedTheEnd; ++n) {
    SCOPED_TRACE("write " + std::to_string(n) + " failed");
    ScanForOpenPick();
    const int round = Draft().DraftRound, pick = Draft().DraftPick, team = Draft().DraftTeamNumber;
    ASSERT_GT(team, 0);
    int record = 0;
    for (int i = 1; i <= PlayerCount() && record == 0; ++i)
      if (IsDraftable(i)) record = i;
    platform::ResetDiskWriteCount();
    platform::FailDiskWrite(n, true);
    const Placement placed = MakePick(round, pick, team, record);
    const std::uint64_t writes = platform::DiskWriteCount();
    platform::FailDiskWrite(0);
    reachedTheEnd = writes < n;
    // The next start finishes a journal that was written.
    league::ReplayPostingJournal();
    const OnFile state = PickOnFile(round, pick, team, record);
    ASSERT_NE(state, OnFile::Torn);
    if (placed == Placement::Placed) {
      EXPECT_EQ(state, OnFile::Made);
      EXPECT_EQ(PickedAt(round, pick), record);
    } else {
      EXPECT_EQ(state, OnFile::NotMade);
      EXPECT_EQ(PickedAt(round, pick), 0) << "the memory put back";
      EXPECT_TRUE(IsDraftable(record));
    }
  }
  EXPECT_TRUE(reachedTheEnd) << "a pick takes fewer than 40 writes";
}

// A run commits a round at a time: a write failed anywhere in it leaves each
// round whole or undone, the memory as the files, and tells no pick the files
// do not hold. Each run goes on from where the last one left the league.
TEST(PickFailure, ARunFailedAtEachWriteKeepsOrPutsBackWholeRounds) {
  DraftLeague league{true, 1, 1, 4};
  ASSERT_TRUE(league.Ready()) << league.Result().message;
  ASSERT_TRUE(ReadDraftLog());
  ASSERT_TRUE(LoadAgents());
  auto& log = Draft().Log;
  log.Set(log_fields::RoundCount, 3);
  log.Set(log_fields::PauseMode, log_fields::kPauseAfterDraft);
  FillOrderByCity();
  AllActiveClubs(log_fields::kComputerManager);
  ASSERT_TRUE(WriteDraftLog());
  bool completed = false;
  int failedRuns = 0;
  for (std::uint64_t n = 1; n <= 200 && !completed; ++n) {
    SCOPED_TRACE("write " + std::to_string(n) + " failed");
    std::vector<RunEvent> told;
    platform::ResetDiskWriteCount();
    platform::FailDiskWrite(n, true);
    const RunResult r = ContinueDraft([&](const RunEvent& e) {
      if (e.kind == RunEvent::Picked) told.push_back(e);
    });
    platform::FailDiskWrite(0);
    league::ReplayPostingJournal();
    completed = r.stop == RunStop::Complete;
    if (r.stop == RunStop::Failed) ++failedRuns;
    else EXPECT_EQ(r.stop, RunStop::Complete) << r.message;
    records::DraftLogRecord onFile;
    league::leaguefile::GetRecord(Bytes(log_fields::kFileName), log_fields::kRecordLength, 1, onFile.span());
    int made = 0;
    for (int round = 1; round <= 3; ++round)
      for (int pick = 1; pick <= 4; ++pick) {
        const int record = PickedAt(round, pick);
        EXPECT_EQ(onFile.Get(log_fields::DraftedPlayer(round, pick)), record) << "the memory as the file";
        if (record == 0) continue;
        ++made;
        EXPECT_EQ(PickOnFile(round, pick, OrderAt(round, pick), record), OnFile::Made) << round << "." << pick;
      }
    for (const auto& e : told) EXPECT_EQ(PickedAt(e.round, e.pick), e.record) << "told, so kept";
    EXPECT_EQ(made % 4, 0) << "a round is kept whole or not at all";
  }
  EXPECT_TRUE(completed);
  EXPECT_GT(failedRuns, 0);
}

// A take-back failed at each write in turn: done (the player free, the files
// as the memory) or not at all, with a message, the pick still made and team
// slot 1 still holding the club it held before.
TEST(PickFailure, ATakeBackFailedAtEachWriteIsWholeOrUndoneAndKeepsSlotOne) {
  DraftLeague league{true, 1, 1, 4};
  ASSERT_TRUE(league.Ready()) << league.Result().message;
  ASSERT_TRUE(ReadDraftLog());
  ASSERT_TRUE(LoadAgents());
  Draft().Log.Set(log_fields::RoundCount, 2);
  FillOrderByCity();
  ASSERT_TRUE(WriteDraftLog());
  const int club = OrderAt(1, 1), other = OrderAt(1, 2);
  bool reachedTheEnd = false;
  int refused = 0;
  for (std::uint64_t n = 1; n <= 60 && !reachedTheEnd; ++n) {
    SCOPED_TRACE("write " + std::to_string(n) + " failed");
    if (PickedAt(1, 1) == 0) {
      int record = 0;
      for (int i = 1; i <= PlayerCount() && record == 0; ++i)
        if (IsDraftable(i)) record = i;
      ASSERT_EQ(MakePick(1, 1, club, record), Placement::Placed);
    }
    const int record = PickedAt(1, 1);
    ASSERT_TRUE(LoadDraftingTeam(other, 1));
    const records::PlayerRecord firstPlace = league::TeamLoader().GamePlayers[1][1];
    platform::ResetDiskWriteCount();
    platform::FailDiskWrite(n, true);
    const std::string why = TakeBackPick(1, 1);
    const std::uint64_t writes = platform::DiskWriteCount();
    platform::FailDiskWrite(0);
    reachedTheEnd = writes < n;
    league::ReplayPostingJournal();
    const OnFile state = PickOnFile(1, 1, club, record);
    ASSERT_NE(state, OnFile::Torn);
    if (why.empty()) {
      EXPECT_EQ(state, OnFile::NotMade);
      EXPECT_EQ(league::TeamLoader().LoadedTeam[1], club);
      EXPECT_TRUE(IsDraftable(record));
    } else {
      ++refused;
      EXPECT_EQ(state, OnFile::Made) << why;
      EXPECT_EQ(PickedAt(1, 1), record) << "the memory put back";
      EXPECT_EQ(league::Game().SideTeamNumber[1], other);
      EXPECT_EQ(league::TeamLoader().LoadedTeam[1], other);
      EXPECT_EQ(league::TeamLoader().GamePlayers[1][1].bytes, firstPlace.bytes);
    }
  }
  EXPECT_TRUE(reachedTheEnd) << "a take-back takes fewer than 60 writes";
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace halvar::draft
