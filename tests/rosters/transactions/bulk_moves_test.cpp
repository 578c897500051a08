// The moves of several players at once over the fixture's club 1: the
// questions, who is offered, and what each move leaves in the files.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "league/files/league_state.h"
#include "league/files/posting_journal.h"
#include "league/files/team_slots.h"
#include "platform/file_transaction.h"
#include "records/stat_lines.h"
#include "rosters/transactions/player_moves.h"
#include "support/fixture_league.h"

namespace halvar::rosters {
namespace {

namespace player = records::player;
namespace team = records::team;
using testing::FixtureLeague;

// The count picks singular or plural, and the wording differs by move: Trade writes "player" in
// lower case, while the other moves capitalise it. The texts are compared whole, so a change of
// case or punctuation fails here.
TEST(BulkMoves, Questions) {
  const struct {
    BulkMove move;
    int count;
    const char* text;
  } cases[] = {
      {BulkMove::Activate, 5, "Make 5 Players Active?"},
      {BulkMove::Deactivate, 1, "Make 1 Player Inactive?"},
      {BulkMove::Delete, 2, "Delete 2 Players From The League Folder?"},
      {BulkMove::Release, 1, "Release 1 Player To The Free Agent Pool?"},
      {BulkMove::Trade, 1, "Trade 1 player?"},
      {BulkMove::Trade, 3, "Trade 3 players?"},
  };
  for (const auto& c : cases) EXPECT_EQ(BulkMoveQuestion(c.move, c.count), c.text);
}

// Each test gets a newly written league with club 1 loaded. Read and Entry go back to the files,
// so they show what a move saved and not merely what it changed in memory.
class BulkMovesTest : public ::testing::Test {
 protected:
  BulkMovesTest() {
    // Place 3 played for the club; place 5 is a former player kept on its roster.
    league.Player(3).BattingExtra(2).Set(records::batting_extras::Games, 4);
    // Place 4 needs zero games in both the batting and the pitching line. A release has to see him
    // as someone who never played, which sends him down the other path from place 3.
    league.Player(4).BattingExtra(2).Set(records::batting_extras::Games, 0);
    league.Player(4).Pitching(2).Set(records::pitching_line::Games, 0);
    // The mark and the name are set as a pair, so that the release test can tell a first club that
    // was kept ("OLD") from one filled in by the release.
    league.Player(4).Set(player::OriginalTeamMark, 99);
    league.Player(4).Set(player::OriginalTeam, "OLD");
    league.Player(5).Set(player::TeamNumber, 101);
    // The field changes above must come before Write, because the tests compare and read the files
    // it produces.
    league.Write();
    league.dialogs.useDefault = true;
    // A constructor cannot use the ASSERT macros, since they return from the function, so a failed
    // load is reported here and the test body still runs.
    EXPECT_TRUE(league.Load(1));
  }
  static records::PlayerRecord Read(int n) { return FixtureLeague::ReadRecord<records::PlayerRecord>(player::kFileName, n); }
  // Gives the record number that club 1's stored roster holds at a place; 0 means the place is
  // empty.
  static int Entry(int place) {
    return FixtureLeague::ReadRecord<records::TeamRecord>(team::kFileName, 1).Get(team::RosterRecordNumbers,
                                                                                  static_cast<std::size_t>(place));
  }
  FixtureLeague league;
};

TEST_F(BulkMovesTest, OnlyMembersAreOfferedInTheGridsOrder) {
  // Place 5 carries team number 101, a former player, so he drops out. The rest keep the order
  // given and are not sorted by place: 5, 3, 1, 4 becomes 3, 1, 4.
  const int order[] = {5, 3, 1, 4};
  EXPECT_EQ(BulkMovePlaces(1, 1, order), (std::vector<int>{3, 1, 4}));
}

TEST_F(BulkMovesTest, NothingSelectedOrANoChangesNothing) {
  const std::string before = FixtureLeague::Contents(player::kFileName);
  EXPECT_FALSE(ApplyBulkMove(1, 1, {}, BulkMove::Delete));
  EXPECT_TRUE(league.dialogs.Mentions("No Players Selected!"));
  // The fixture turned useDefault on. It goes off here so that the scripted No is the answer to
  // the delete question.
  league.dialogs.useDefault = false;
  league.dialogs.answer = false;
  EXPECT_FALSE(ApplyBulkMove(1, 1, {1, 2}, BulkMove::Delete));
  EXPECT_EQ(FixtureLeague::Contents(player::kFileName), before);
}

TEST_F(BulkMovesTest, SetInactiveClearsAlwaysActiveAndSetActiveKeepsIt) {
  // The flags are set only on the loaded records. Reading them back from the file below therefore
  // also shows that a move saves the loaded record, with whatever else was changed in it.
  FixtureLeague::Loaded(1).Set(player::AlwaysActiveIfAvailable, std::uint8_t{1});
  FixtureLeague::Loaded(2).Set(player::AlwaysActiveIfAvailable, std::uint8_t{1});
  ASSERT_TRUE(ApplyBulkMove(1, 1, {1}, BulkMove::Deactivate));
  ASSERT_TRUE(ApplyBulkMove(1, 1, {2}, BulkMove::Activate));
  EXPECT_EQ(Read(1).Get(player::Inactive), 1);
  EXPECT_EQ(Read(1).Get(player::AlwaysActiveIfAvailable), 0);
  // Deactivating must reach the loaded side's own table as well as the player record; the indexes
  // are side 1, place 1.
  EXPECT_EQ(league::TeamLoader().OutOfGame[1][1], 1);
  EXPECT_EQ(Read(2).Get(player::AlwaysActiveIfAvailable), 1);
}

TEST_F(BulkMovesTest, DeleteAsksTwiceAndKeepsTheRecord) {
  const auto size = FixtureLeague::Contents(player::kFileName).size();
  ASSERT_TRUE(ApplyBulkMove(1, 1, {1, 2}, BulkMove::Delete));
  // The second question is the first one's text with "Please confirm. " put in front, so both
  // follow the count and the move in the same way.
  EXPECT_EQ(league.dialogs.questions.back(), "Please confirm. Delete 2 Players From The League Folder?");
  EXPECT_EQ(league.dialogs.irreversibleQuestions.size(), 2u) << "both asked with the stop sign";
  // A deleted player is detached by two changes: his team number becomes 0 and his roster place
  // becomes 0. His record stays where it is, so the numbers of the records after it do not shift.
  EXPECT_EQ(Read(1).Get(player::TeamNumber), 0);
  EXPECT_EQ(Entry(1), 0);
  EXPECT_EQ(Entry(2), 0);
  EXPECT_EQ(FixtureLeague::Contents(player::kFileName).size(), size) << "the player file does not shrink";
}

TEST_F(BulkMovesTest, ReleaseByReplayGamesAndTheFirstOriginalTeam) {
  // Taken before the release, because the copy is expected right after the last record: with 1200
  // bytes a record, the file size gives the number of records, and the copy is one past it.
  const auto records = FixtureLeague::Contents(player::kFileName).size() / 1200;
  const auto extras = FixtureLeague::Contents(records::player_extra::kFileName).size();
  // Both players go in one call, so the path that appends a copy and the path that changes the
  // record in place run in the same release.
  ASSERT_TRUE(ApplyBulkMove(1, 1, {3, 4}, BulkMove::Release));
  EXPECT_EQ(FixtureLeague::Contents(records::player_extra::kFileName).size(), extras)
      << "the free-agent copy is a player record alone";
  EXPECT_TRUE(league.dialogs.irreversibleQuestions.empty()) << "a release is asked without the stop sign";
  // Place 3 played: he stays as a former player, a free-agent copy at the end.
  EXPECT_EQ(Read(3).Get(player::TeamNumber), 101);
  // The old club's roster still names record 3. Only the team number of 101 tells that he is no
  // longer a member.
  EXPECT_EQ(Entry(3), 3);
  const auto copy = Read(static_cast<int>(records) + 1);
  EXPECT_EQ(copy.Get(player::TeamNumber), 99);
  EXPECT_EQ(platform::Trim(copy.Get(player::LastName)), platform::Trim(league.Player(3).Get(player::LastName)));
  // Only place 4 was given an original team by the fixture, so this copy is expected to take the
  // releasing club as its first one.
  EXPECT_EQ(copy.Get(player::OriginalTeam), "HAR");
  EXPECT_EQ(copy.Get(player::OriginalTeamMark), 99);
  // Place 4 did not: he himself becomes the free agent, his first club kept.
  EXPECT_EQ(Read(4).Get(player::TeamNumber), 99);
  EXPECT_EQ(Read(4).Get(player::OriginalTeam), "OLD");
  EXPECT_EQ(Entry(4), 0);
}

// A player file that ends in a part record: the free-agent copy of a played
// player released among several counts it from a tenth of a record on.
TEST(BulkMovesRelease, APartRecordAtTheFilesEndCountsFromATenth) {
  const struct {
    // With 1200-byte records a tenth is 120 bytes. A tail of 119 bytes is ignored and the copy
    // takes the first number past the fixture's players; from 120 bytes the tail counts as a
    // record and the copy goes one further.
    int extraBytes, past;
  } cases[] = {{0, 1}, {119, 1}, {120, 2}, {700, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.extraBytes);
    FixtureLeague league;
    league.Player(3).BattingExtra(2).Set(records::batting_extras::Games, 4);
    league.Write();
    league.dialogs.useDefault = true;
    // The tail is added after Write and before Load, so the release meets an uneven file. The
    // stream is a temporary that closes at the end of the statement, which puts the bytes on disk
    // before anything reads them.
    std::ofstream(FixtureLeague::File(player::kFileName), std::ios::binary | std::ios::app)
        << std::string(static_cast<std::size_t>(c.extraBytes), '\0');
    ASSERT_TRUE(league.Load(1));
    ASSERT_TRUE(ApplyBulkMove(1, 1, {3}, BulkMove::Release));
    const auto copy = FixtureLeague::ReadRecord<records::PlayerRecord>(player::kFileName, FixtureLeague::kPlayerCount + c.past);
    EXPECT_EQ(copy.Get(player::TeamNumber), 99);
    // The number stored inside the record must agree with its position in the file, also when a
    // part record was counted.
    EXPECT_EQ(copy.Get(player::RecordNumber), FixtureLeague::kPlayerCount + c.past);
  }
}

TEST(BulkMovesCommit, AWriteFailedAnywhereLeavesTheFilesBeforeOrAfter) {
  auto files = [] {
    return FixtureLeague::Contents(player::kFileName) + "|" + FixtureLeague::Contents(team::kFileName) + "|" +
           FixtureLeague::Contents(records::player_extra::kFileName);
  };
  // A fresh league each run; the release of a player who played appends a record.
  auto run = [&](std::uint64_t failAt, std::string& before, std::string& now) {
    FixtureLeague league;
    league.Player(3).BattingExtra(2).Set(records::batting_extras::Games, 4);
    league.Write();
    EXPECT_TRUE(league.Load(1));
    before = files();
    // The count restarts after the league is written and loaded, so that write 1 is the first
    // write of the release itself.
    platform::ResetDiskWriteCount();
    platform::FailDiskWrite(failAt, true);
    ApplyBulkMove(1, 1, {3, 4}, BulkMove::Release);
    // Fewer writes than failAt means that the release finished before the failure was due. If it
    // needs 12 writes, the run with 13 is the first to report this. The count is read before the
    // replay can add to it.
    const bool reached = platform::DiskWriteCount() < failAt;
    // The failure is switched off before the replay, so that the recovery can write. The files are
    // read only after it, since a release cut off midway may be completed or undone there.
    platform::FailDiskWrite(0);
    platform::CloseFileJournal();
    league::ReplayPostingJournal();
    now = files();
    return reached;
  };
  std::string before, after;
  // A failAt of 0 lets the release run undisturbed and supplies the finished state that the later
  // runs are compared with.
  run(0, before, after);
  // If the release changed nothing, before and after would be equal and the loop below would prove
  // nothing.
  ASSERT_NE(before, after);
  bool reachedTheEnd = false;
  // The failing write moves on by one each time until a run gets through. The limit of 100 only
  // keeps the loop from running on, and the last check fails if it was hit first.
  for (std::uint64_t n = 1; !reachedTheEnd && n < 100; ++n) {
    SCOPED_TRACE("failed write " + std::to_string(n));
    std::string was, now;
    reachedTheEnd = run(n, was, now);
    EXPECT_TRUE(now == was || now == after);
  }
  EXPECT_TRUE(reachedTheEnd);
}

}  // namespace
}  // namespace halvar::rosters
