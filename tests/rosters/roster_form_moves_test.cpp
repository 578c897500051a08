// The roster moves: which records each one leaves in the league files, and
// that a move cut off at any of its writes leaves the league before or after it.
#include "rosters/roster_form_moves.h"
#include "rosters/transactions/record_numbers.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>

#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/posting_journal.h"
#include "league/files/team_slots.h"
#include "platform/file_transaction.h"
#include "records/extra_player_record.h"
#include "records/lineup_record.h"
#include "records/manager_record.h"
#include "records/pitch_count_record.h"
#include "records/player_record.h"
#include "records/playoff_stats_record.h"
#include "records/team_record.h"
#include "rosters/roster_form_state.h"
#include "support/fixture_league.h"

namespace halvar::rosters {
namespace {

namespace player = records::player;
namespace team = records::team;
using testing::FixtureLeague;

// Performs each roster move on a fixture league and then compares the club in memory with the
// records in the league files. MovesLeague writes the files and loads club 1 into slot 1; Pick
// chooses the player a move acts on, Place and RecordAt look at memory, and Read goes to the
// files. Keeping the two apart matters, because several tests put figures in memory just to prove
// that a move does or does not write them. The last test repeats the moves with one disk write
// after another failing and expects the files to match one of two whole states.
constexpr int kClub = 1;
// The slot comes first, then the club's number.
constexpr LoadedClub kShown{1, kClub};
constexpr int kPlayed = 3;    // a position player with replay games
constexpr int kUnplayed = 4;  // one with none

// Both counts must be zero: replay games as a pitcher or as a batter would each show that he has
// played.
void NeverPlayed(records::PlayerRecord& p) {
  p.Pitching(2).Set(records::pitching_line::Games, 0);
  p.BattingExtra(2).Set(records::batting_extras::Games, 0);
}

// A fixture league written and club 1 loaded into the form's slot 1.
struct MovesLeague {
  // The edits come before Write and Load so that the files and the loaded club start out the same.
  // EXPECT is used because a constructor cannot hold a fatal ASSERT.
  MovesLeague() {
    NeverPlayed(league.Player(kUnplayed));
    league.Extra(kUnplayed).Set(records::player_extra::Notes, "kept notes");
    league.Extra(kPlayed).Set(records::player_extra::Notes, "his notes");
    league.Write();
    EXPECT_TRUE(league.Load(kClub, 1));
    league::Game().SideTeamNumber[1] = kClub;
    league::Game().GameInProgress = false;
  }
  static records::PlayerRecord& Place(int p) { return FixtureLeague::Loaded(p); }
  // The record number the loaded club holds for a place, 0 when the place is empty. It can differ
  // from the file's until the club is written.
  static int RecordAt(int p) { return FixtureLeague::LoadedTeam(kClub).Get(team::RosterRecordNumbers, std::size_t(p)); }
  template <class Record>
  static Record Read(std::string_view word, std::int64_t n) {
    return FixtureLeague::ReadRecord<Record>(word, n);
  }
  // Counted from the file's size, so a record added at the end shows up at once.
  static std::uint64_t PlayerRecords() {
    return player::RecordCount(std::filesystem::file_size(FixtureLeague::File(player::kFileName)));
  }
  FixtureLeague league;
};

void Pick(int p) { RosterForm().HighlightedPlayer = p; }

// A played player is split in two: a new record numbered n for the free agent, and the old record
// 3 that stays with the club and keeps his statistics. The checks take the new record first, then
// the files beside it, then the old one.
TEST(RosterMovesTest, ReleasingAPlayedPlayerGivesTheFreeAgentHisPlayerRecordAlone) {
  MovesLeague m;
  const std::uint64_t before = MovesLeague::PlayerRecords();
  const auto extras = std::filesystem::file_size(FixtureLeague::File(records::player_extra::kFileName));
  // Asking for the number does not use it up: the release below still writes its new record at n,
  // and the file grows by one record only.
  const std::int64_t n = TakeNewPlayerRecordNumber().number;
  EXPECT_EQ(n, static_cast<std::int64_t>(before) + 1);
  // The 4 games here and the 42 pitches below are set in memory alone, so they would turn up in
  // the free agent's records if the release copied them.
  league::TeamLoader().GamePlayoffStats[1][kPlayed].BattingExtra().Set(records::batting_extras::Games, std::int16_t{4});
  league::TeamLoader().PitchCountRecords[1][kPlayed].Set(records::pitch_count::PitchesByDate(5, 3), std::uint8_t{42});
  Pick(kPlayed);
  ASSERT_EQ(ReleasePlayer(kShown), ReleaseOutcome::Released);
  EXPECT_EQ(MovesLeague::PlayerRecords(), before + 1);
  const auto freeAgent = MovesLeague::Read<records::PlayerRecord>(player::kFileName, n);
  // Team number 99 marks a free agent.
  EXPECT_EQ(freeAgent.Get(player::TeamNumber), 99);
  EXPECT_EQ(freeAgent.Get(player::RecordNumber), n);
  EXPECT_EQ(platform::Trim(freeAgent.Get(player::OriginalTeam)), "HAR");
  // His extra, playoff and pitch-count figures stay with the club's copy
  // alone, the playoff file reaching his new record with an empty one.
  EXPECT_EQ(std::filesystem::file_size(FixtureLeague::File(records::player_extra::kFileName)), extras);
  EXPECT_TRUE(MovesLeague::Read<records::PlayoffStatsRecord>(records::playoff_stats::kFileName, n) ==
              records::PlayoffStatsRecord{});
  EXPECT_TRUE(MovesLeague::Read<records::PitchCountRecord>(records::pitch_count::kFileName, n) ==
              records::PitchCountRecord{});
  // Records count from 1 at a fixed stride, so record n begins at (n - 1) * kRecordLength. The
  // file must reach the end of that record's data, not just its start.
  EXPECT_GE(std::filesystem::file_size(FixtureLeague::File(records::playoff_stats::kFileName)),
            static_cast<std::uintmax_t>(n - 1) * records::PlayoffStatsRecord::kRecordLength + records::PlayoffStatsRecord::kSize);
  // The club keeps him, with his statistics, in his old record.
  const auto kept = MovesLeague::Read<records::PlayerRecord>(player::kFileName, kPlayed);
  // A former player kept for his statistics carries the club's number plus 100, here 1 + 100 =
  // 101, and his place still points at his old record.
  EXPECT_EQ(kept.Get(player::TeamNumber), kClub + 100);
  EXPECT_EQ(MovesLeague::RecordAt(kPlayed), kPlayed);
  EXPECT_EQ(MovesLeague::Read<records::TeamRecord>(team::kFileName, kClub).Get(team::RosterRecordNumbers, std::size_t(kPlayed)),
            kPlayed);
  // The pick is dropped, so a second command cannot act on the man just released.
  EXPECT_EQ(RosterForm().HighlightedPlayer, 0);
}

// With no games to keep for the club there is nothing to split: record 4 itself becomes the free
// agent's, the player file keeps its length and the club's entry for the place goes to 0.
TEST(RosterMovesTest, ReleasingAnUnplayedPlayerRewritesHisRecordAndEmptiesThePlace) {
  MovesLeague m;
  const std::uint64_t before = MovesLeague::PlayerRecords();
  const auto playoffs = MovesLeague::Read<records::PlayoffStatsRecord>(records::playoff_stats::kFileName, kUnplayed);
  const auto pitches = MovesLeague::Read<records::PitchCountRecord>(records::pitch_count::kFileName, kUnplayed);
  // Figures in memory that the release is not to write.
  league::TeamLoader().GamePlayoffStats[1][kUnplayed].BattingExtra().Set(records::batting_extras::Games, std::int16_t{7});
  league::TeamLoader().PitchCountRecords[1][kUnplayed].Set(records::pitch_count::PitchesByDate(5, 3), std::uint8_t{42});
  Pick(kUnplayed);
  ASSERT_EQ(ReleasePlayer(kShown), ReleaseOutcome::Released);
  EXPECT_EQ(MovesLeague::PlayerRecords(), before);
  EXPECT_EQ(MovesLeague::Read<records::PlayerRecord>(player::kFileName, kUnplayed).Get(player::TeamNumber), 99);
  // His player and extra records are rewritten where they stand; nothing else.
  EXPECT_EQ(platform::Trim(MovesLeague::Read<records::PlayerExtraRecord>(records::player_extra::kFileName, kUnplayed)
                               .Get(records::player_extra::Notes)),
            "kept notes");
  EXPECT_TRUE(MovesLeague::Read<records::PlayoffStatsRecord>(records::playoff_stats::kFileName, kUnplayed) == playoffs);
  EXPECT_TRUE(MovesLeague::Read<records::PitchCountRecord>(records::pitch_count::kFileName, kUnplayed) == pitches);
  EXPECT_EQ(MovesLeague::Read<records::TeamRecord>(team::kFileName, kClub).Get(team::RosterRecordNumbers, std::size_t(kUnplayed)),
            0);
}

// Two entries belong to the player being deleted and one to another man. The third differs from
// the first in a single key and must survive, so the clearing has to go by player and not by date.
TEST(RosterMovesTest, ReleaseAndDeleteClearOnlyThePlayersDailyLineups) {
  MovesLeague m;
  auto& mgr = league::League().teams.ManagerTable[kClub];
  auto& lineups = league::League().teams.LineupTable[kClub];
  records::SetDailyLineupEntry(mgr, lineups, 5, 3, 1, 1, {kUnplayed, 7});
  records::SetDailyLineupEntry(mgr, lineups, 12, 3, 2, 1, {kUnplayed, 7});
  records::SetDailyLineupEntry(mgr, lineups, 5, 3, 2, 1, {kPlayed, 8});
  Pick(kUnplayed);
  ASSERT_TRUE(DeletePlayer(kShown));
  EXPECT_EQ(records::GetDailyLineupEntry(mgr, lineups, 5, 3, 1, 1), records::DailyLineupEntry{});
  EXPECT_EQ(records::GetDailyLineupEntry(mgr, lineups, 12, 3, 2, 1), records::DailyLineupEntry{});
  EXPECT_EQ(records::GetDailyLineupEntry(mgr, lineups, 5, 3, 2, 1), (records::DailyLineupEntry{kPlayed, 8}));
  const auto deleted = MovesLeague::Read<records::PlayerRecord>(player::kFileName, kUnplayed);
  // A deleted player gets team number 0, unlike a released one, who gets 99.
  EXPECT_EQ(deleted.Get(player::TeamNumber), 0);
  EXPECT_EQ(deleted.Batting(1).Get(records::batting_line::AtBats), 0) << "his statistics are cleared";

  // Place 3 has replay games, so the delete is refused with a message and returns false.
  Pick(kPlayed);
  EXPECT_FALSE(DeletePlayer(kShown));
  EXPECT_TRUE(m.league.dialogs.Mentions(" has already played games and may not be deleted!"));
}

TEST(RosterMovesTest, ReleaseAllSendsEveryPlayerOffInHisOwnRecordAndClearsTheDailyLineups) {
  MovesLeague m;
  auto& mgr = league::League().teams.ManagerTable[kClub];
  auto& lineups = league::League().teams.LineupTable[kClub];
  records::SetDailyLineupEntry(mgr, lineups, 6, 1, 1, 2, {9, 3});
  const std::uint64_t before = MovesLeague::PlayerRecords();
  m.league.dialogs.useDefault = false;
  m.league.dialogs.answer = false;
  EXPECT_FALSE(ReleaseAllPlayers(kShown));
  // Counting the questions shows that the No ended the command, where a later question would have
  // made it two.
  EXPECT_EQ(m.league.dialogs.questions.size(), 1u) << "a No to the first question stops at once";
  m.league.dialogs.answer = true;
  ASSERT_TRUE(ReleaseAllPlayers(kShown));
  // Played or not, no record stays with the club and none is added.
  for (int p : {kPlayed, kUnplayed}) {
    // Releasing everyone differs from releasing one: the played man is not split either, but
    // leaves in his own record 3 with his statistics, and both places end at 0.
    SCOPED_TRACE(p);
    EXPECT_EQ(MovesLeague::Place(p).Get(player::TeamNumber), 99);
    EXPECT_EQ(MovesLeague::RecordAt(p), 0);
    const auto written = MovesLeague::Read<records::PlayerRecord>(player::kFileName, p);
    EXPECT_EQ(written.Get(player::TeamNumber), 99);
    EXPECT_EQ(platform::Trim(written.Get(player::OriginalTeam)), "HAR");
  }
  EXPECT_GT(MovesLeague::Read<records::PlayerRecord>(player::kFileName, kPlayed).BattingExtra(2).Get(records::batting_extras::Games), 0)
      << "his statistics go with him";
  EXPECT_EQ(MovesLeague::PlayerRecords(), before);
  EXPECT_EQ(MovesLeague::Read<records::TeamRecord>(team::kFileName, kClub).Get(team::RosterRecordNumbers, std::size_t(kPlayed)), 0);
  EXPECT_EQ(records::GetDailyLineupEntry(mgr, lineups, 6, 1, 1, 2), records::DailyLineupEntry{});
}

// The new player is built on top of what the place holds in memory. Fields the setup names are
// replaced, the others carry over, and statistics, notes and nickname start empty. His record is a
// new one, so the former player's record in the file is left alone.
TEST(RosterMovesTest, CreateTakesAFormerPlayersPlaceKeepingWhatItsSetupDoesNotNameButFreshRecords) {
  MovesLeague m;
  // A former player released with his record kept: his place is free for a new one.
  MovesLeague::Place(kPlayed).Set(player::TeamNumber, std::uint8_t{kClub + 100});
  // These values are leftovers in memory: the speed of 97 should survive and the hold rating of 4
  // should not, which shows both sides of the rule.
  MovesLeague::Place(kPlayed).Set(player::FastballSpeed, std::uint8_t{97});
  MovesLeague::Place(kPlayed).Set(player::HoldRating, std::uint8_t{4});
  MovesLeague::Place(kPlayed).Set(player::DisplayWithBatters, std::uint8_t{1});
  MovesLeague::Place(kPlayed).Set(player::AvailableFromMonth, std::uint8_t{0});
  MovesLeague::Place(kPlayed).Set(player::AvailableToMonth, std::uint8_t{0});
  league::TeamLoader().PlayerNicknames[1][std::size_t(kPlayed)] = "'Slim'";
  const std::int64_t n = TakeNewPlayerRecordNumber().number;
  const int p = CreatePlayer(kShown, kPitchersTab);
  ASSERT_EQ(p, kPlayed) << "the lowest place not holding the club's own player";
  // The place now points at n instead of 3, in memory here and in the team file further down.
  EXPECT_EQ(MovesLeague::RecordAt(kPlayed), n);
  const auto made = MovesLeague::Read<records::PlayerRecord>(player::kFileName, n);
  EXPECT_EQ(platform::Trim(made.Get(player::ShortName)), "Noname");
  EXPECT_EQ(made.Get(player::TeamNumber), kClub);
  EXPECT_EQ(made.Get(player::DisplayWithPitchers), 1);
  // Only the pitchers' tab was asked for, so this flag can only come from the place's earlier
  // value.
  EXPECT_EQ(made.Get(player::DisplayWithBatters), 1) << "the other tab's flag is kept";
  EXPECT_EQ(made.Get(player::AvailableFromMonth), 0) << "an empty availability window is kept";
  EXPECT_EQ(made.Get(player::AvailableToMonth), 0);
  EXPECT_EQ(made.Get(player::FastballSpeed), 97) << "a field the setup does not name keeps the place's";
  EXPECT_EQ(made.Get(player::HoldRating), 0);
  EXPECT_EQ(made.BattingExtra(2).Get(records::batting_extras::Games), 0) << "his statistics are cleared";
  EXPECT_EQ(made.Fielding(3, 1).Get(records::fielding_line::Putouts), 0);
  EXPECT_EQ(MovesLeague::Read<records::TeamRecord>(team::kFileName, kClub).Get(team::RosterRecordNumbers, std::size_t(p)), n);
  EXPECT_EQ(platform::Trim(MovesLeague::Read<records::PlayerExtraRecord>(records::player_extra::kFileName, n)
                               .Get(records::player_extra::Notes)),
            "");
  EXPECT_EQ(league::TeamLoader().PlayerNicknames[1][std::size_t(kPlayed)], "") << "nor the former player's nickname";
  // The former player's own record is not written over.
  EXPECT_EQ(platform::Trim(MovesLeague::Read<records::PlayerRecord>(player::kFileName, kPlayed).Get(player::ShortName)), "Pellow");
}

TEST(RosterMovesTest, CreateFindsNoPlaceOnlyWhenEveryPlaceHoldsTheClubsOwnPlayer) {
  MovesLeague m;
  auto& club = league::League().teams.TeamTable[kClub];
  // A place counts as taken when its team number is the club's and its record number equals the
  // club's entry. Each place p gets 500 + p on both sides, so place 40 holds 540 twice.
  for (int p = 1; p <= league::kRosterPlaceCount; ++p) {
    auto& rec = MovesLeague::Place(p);
    rec.Set(player::TeamNumber, std::uint8_t{kClub});
    rec.Set(player::RecordNumber, static_cast<std::int16_t>(500 + p));
    club.Set(team::RosterRecordNumbers, std::size_t(p), 500 + p);
  }
  EXPECT_EQ(LowestFreePlace(1, kClub), 0);
  // A full club gives place 0 and a message, so callers must check for 0 before using the result
  // as a place.
  EXPECT_EQ(CreatePlayer(kShown, kBattersTab), 0);
  EXPECT_TRUE(m.league.dialogs.Mentions("This Team Is Full!"));
  // A place whose record number disagrees with the club's entry counts as free.
  MovesLeague::Place(40).Set(player::RecordNumber, std::int16_t{7});
  // With 7 in the record against 540 in the club's entry, place 40 fails the match though its team
  // number is still right.
  EXPECT_EQ(LowestFreePlace(1, kClub), 40);
}

// The copy is made from the file and not from memory, which is why the unsaved name "Edited" must
// not appear in it.
TEST(RosterMovesTest, CopyIsThePlayerAsSavedWithFreshExtraRecords) {
  MovesLeague m;
  // The released player's place is empty, his extra record still loaded there.
  Pick(kUnplayed);
  // The release frees place 4 for the copy. The old extra record with "kept notes" is still loaded
  // there, so the checks on the notes below would catch it being passed on.
  ASSERT_EQ(ReleasePlayer(kShown), ReleaseOutcome::Released);
  MovesLeague::Place(kPlayed).Set(player::ShortName, "Edited");  // not saved: the copy does not see it
  Pick(kPlayed);
  const std::int64_t n = TakeNewPlayerRecordNumber().number;
  const int p = CopyPlayer(kShown);
  ASSERT_EQ(p, kUnplayed);
  const auto copy = MovesLeague::Read<records::PlayerRecord>(player::kFileName, n);
  // The suffix goes on the short and the last name; the first name is unchanged.
  EXPECT_EQ(platform::Trim(copy.Get(player::ShortName)), "Pellow(2)");
  EXPECT_EQ(platform::Trim(copy.Get(player::LastName)), "Pellow(2)");
  EXPECT_EQ(platform::Trim(copy.Get(player::FirstName)), "Orrin");
  EXPECT_EQ(copy.Get(player::TeamNumber), kClub);
  // His replay games stay his own: the copy has played for nobody.
  ASSERT_GT(MovesLeague::Place(kPlayed).BattingExtra(2).Get(records::batting_extras::Games), 0);
  // Index 2 holds the replay figures and index 1 the real ones: the first are cleared in the copy,
  // the second carried over.
  EXPECT_EQ(copy.BattingExtra(2).Get(records::batting_extras::Games), 0);
  EXPECT_EQ(copy.BattingExtra(1).Get(records::batting_extras::Games),
            MovesLeague::Place(kPlayed).BattingExtra(1).Get(records::batting_extras::Games));
  EXPECT_EQ(platform::Trim(league::TeamLoader().GamePlayers2[1][std::size_t(p)].Get(records::player_extra::Notes)), "");
  EXPECT_EQ(platform::Trim(MovesLeague::Read<records::PlayerExtraRecord>(records::player_extra::kFileName, n)
                               .Get(records::player_extra::Notes)),
            "");
}

// The reset works on the loaded club alone. Afterwards memory shows 0 replay games while the file
// still has the old count, and neither the real figures nor the club's wins move.
TEST(RosterMovesTest, ResetStatsClearsTheLoadedPlayersReplayFiguresOnly) {
  MovesLeague m;
  const int played = MovesLeague::Place(kPlayed).BattingExtra(2).Get(records::batting_extras::Games);
  ASSERT_GT(played, 0);
  const int wins = league::League().teams.TeamTable[kClub].Get(team::Wins);
  ASSERT_TRUE(ResetStats(kShown));
  EXPECT_EQ(MovesLeague::Place(kPlayed).BattingExtra(2).Get(records::batting_extras::Games), 0);
  EXPECT_GT(MovesLeague::Place(kPlayed).BattingExtra(1).Get(records::batting_extras::Games), 0) << "real kept";
  EXPECT_EQ(league::League().teams.TeamTable[kClub].Get(team::Wins), wins) << "the club's figures stay";
  // The files wait for the club's next save.
  EXPECT_EQ(MovesLeague::Read<records::PlayerRecord>(player::kFileName, kPlayed)
                .BattingExtra(2)
                .Get(records::batting_extras::Games),
            played);
}

// The league's files a move may change, whole.
std::map<std::string, std::string> LeagueFiles() {
  // Whole contents are kept, so a comparison notices a single changed byte in any of these six
  // files.
  std::map<std::string, std::string> files;
  for (std::string_view word : {team::kFileName, player::kFileName, records::player_extra::kFileName,
                                records::playoff_stats::kFileName, records::pitch_count::kFileName,
                                records::manager::kFileName})
    files[std::string(word)] = FixtureLeague::Contents(word);
  return files;
}

// A plain function pointer is enough because the lambdas capture nothing. True means that the move
// reports success.
struct MoveCase {
  const char* name;
  bool (*move)();
};

// For each move, one undisturbed run records the files before and after. The move is then run
// again on a fresh league with write 1 failing, then write 2, and so on until it finishes before
// the failing write comes up.
TEST(RosterMovesTest, AMoveCutOffAtAnyWriteLeavesTheLeagueBeforeOrAfter) {
  const MoveCase cases[] = {
      {"release a played player", [] { Pick(kPlayed); return ReleasePlayer(kShown) == ReleaseOutcome::Released; }},
      {"release an unplayed player", [] { Pick(kUnplayed); return ReleasePlayer(kShown) == ReleaseOutcome::Released; }},
      {"create", [] { return CreatePlayer(kShown, kBattersTab) > 0; }},
      {"copy", [] { Pick(kPlayed); return CopyPlayer(kShown) > 0; }},
      {"release all", [] { return ReleaseAllPlayers(kShown); }},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::map<std::string, std::string> before, after;
    {
      MovesLeague m;
      before = LeagueFiles();
      ASSERT_TRUE(c.move());
      after = LeagueFiles();
      // If the move changed nothing, the two states would be equal and the check in the loop would
      // prove little.
      ASSERT_NE(before, after);
    }
    bool reachedTheEnd = false;
    // A move of five writes, say, is cut at n = 1 to 5; at n = 6 only five writes happen, 5 < 6,
    // and the loop ends. The limit of 200 keeps it from running forever.
    for (std::uint64_t n = 1; !reachedTheEnd && n < 200; ++n) {
      SCOPED_TRACE("failed write " + std::to_string(n));
      MovesLeague m;
      // The count is reset after the fixture has written its league, so that n counts the move's
      // own writes.
      platform::ResetDiskWriteCount();
      platform::FailDiskWrite(n, true);
      const bool moved = c.move();
      // Read before the replay below, whose writes could otherwise be counted as the move's.
      reachedTheEnd = platform::DiskWriteCount() < n;
      // The failure is switched off first, or it could also strike the replay that is meant to
      // repair the files.
      platform::FailDiskWrite(0);
      platform::CloseFileJournal();
      league::ReplayPostingJournal();  // as the next start does
      const auto files = LeagueFiles();
      // Either whole state will do, since a cut can come before or after the move is settled; a
      // mixture of the two will not.
      EXPECT_TRUE(files == before || files == after);
      if (!moved && !reachedTheEnd) {
        // The loaded club is as it was.
        EXPECT_EQ(MovesLeague::RecordAt(6), 0);
      }
    }
    // Shows that the loop ended with a complete run and not at its limit.
    EXPECT_TRUE(reachedTheEnd);
  }
}

}  // namespace
}  // namespace halvar::rosters
