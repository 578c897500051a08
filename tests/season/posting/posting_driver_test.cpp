// Seeded headless games of the bundled 1927 American League posted through the
// club saves: one posting per game, nothing for a game still being played, and
// a league left as it was or fully posted whichever write fails.
#include "season/posting/posting_driver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/core/game_state.h"
#include "engine/core/game_services_more.h"
#include "engine/pitch/headless_game.h"
#include "formulas/random.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/posting_journal.h"
#include "league/loader/team_saver.h"
#include "league/files/team_slots.h"
#include "platform/dialogs.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/playoff_record.h"
#include "records/team_record.h"
#include "season/box/box_state.h"
#include "season/posting/posting_state.h"
#include "season/posting/posting_transaction.h"
#include "platform/seam.h"
#include "support/fresh_state.h"
#include "engine/pitch/step_view.h"
#include "support/posted_league.h"
#include "support/test_dialogs.h"

namespace halvar::season {
namespace {

namespace fs = std::filesystem;
using Files = testing::LeagueFiles;
using testing::LeagueDir;
using testing::SaveSlot;

Files Snapshot() { return testing::SnapshotLeague(); }
std::uint64_t Length(std::string_view name) { return testing::LeagueFileLength(name); }

// Turns the disk syncs off for a test that posts many times; a lost sync there loses nothing.
struct NoDiskSync {
  NoDiskSync() { platform::SetDiskSync(false); }
  ~NoDiskSync() { platform::SetDiskSync(true); }
  NoDiskSync(const NoDiskSync&) = delete;
  NoDiskSync& operator=(const NoDiskSync&) = delete;
};

// The messages a person is shown are kept: a posting that fails says why.
class PostingDriverTest : public testing::PostedLeagueTest {
 protected:
  void SetUp() override {
    testing::PostedLeagueTest::SetUp();
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs_);
  }
  void TearDown() override { dialogsBound_.reset(); }
  // Every message shown so far, one a line.
  std::string Told() const {
    std::string text;
    for (const auto& m : dialogs_.messages) text += m + "\n";
    return text;
  }
  testing::TestDialogs dialogs_;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;
};

TEST_F(PostingDriverTest, AFinishedGameIsPostedOnceAndCompletely) {
  int boxes = 0;
  const platform::ScopedSeam countedBoxes(posting_seam::WriteBoxOfPostedGame, [&] { ++boxes; });
  PlayGame(1927, true);
  ASSERT_EQ(Told(), "");
  const int runs1 = engine::TheGame().RunsBySide[1], runs2 = engine::TheGame().RunsBySide[2];

  EXPECT_EQ(Length("BBSCORES"), 744u);  // the last record is written short
  EXPECT_EQ(Length("BBWL"), 72u);
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(Posting().GameNumber, 1);
  EXPECT_EQ(engine::TheGame().BoxFileName, "BOX1");
  EXPECT_FALSE(platform::FileJournalPending(league::PostingJournalPath()));
  EXPECT_TRUE(engine::TheGame().GameDoneShown);
  EXPECT_FALSE(league::Game().GameInProgress);

  const auto& teams = league::League().teams.TeamTable;
  const auto& winner = teams[runs1 > runs2 ? kVisitor : kHome];
  const auto& loser = teams[runs1 > runs2 ? kHome : kVisitor];
  EXPECT_EQ(winner.Get(records::team::Wins), 1);
  EXPECT_EQ(loser.Get(records::team::Losses), 1);
  EXPECT_EQ(winner.Get(records::team::LastTenResults, 1), 2);
  EXPECT_EQ(loser.Get(records::team::LastTenResults, 1), 1);

  // A later save of either club posts nothing more.
  const Files posted = Snapshot();
  league::Game().GameInProgress = true;
  SaveSlot(1);
  SaveSlot(2);
  EXPECT_EQ(Length("BBSCORES"), 744u);  // the last record is written short
  EXPECT_EQ(Length("BBWL"), 72u);
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(league::League().teams.TeamTable[kVisitor].Get(records::team::Wins) +
                league::League().teams.TeamTable[kHome].Get(records::team::Wins),
            1);
  (void)posted;
}

// The club's save caps the game's earned runs of each pitcher who threw, from
// the game's own list however long it grew: here the starter listed again as
// the 35th of a long game's 40.
TEST_F(PostingDriverTest, TheClubsSaveCapsEarnedRunsOfEveryPitcherTheGameListed) {
  namespace pl = records::pitching_line;
  PlayGame(7);
  ASSERT_TRUE(league::Game().GameInProgress);
  auto& g = engine::TheGame();
  const int starter = g.PitchersUsed[1][1];
  ASSERT_GT(starter, 0);
  g.PitchesThrown[1][static_cast<std::size_t>(starter)] = 95;  // the stand-in plate appearances throw none
  g.PitchersUsed[1] = {};
  g.PitchersUsed[1][35] = starter;
  g.PitchersUsedCount[1] = 40;
  const auto line = league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(starter)].Pitching(records::stat_set::kGame);
  const int runs = line.Get(pl::RunsAllowed);
  line.Set(pl::EarnedRuns, static_cast<std::uint16_t>(runs + 2));
  SaveSlot(1);
  EXPECT_EQ(line.Get(pl::EarnedRuns), runs);
}

// The box file keeps the game's headline, summary and star lines as the score
// record does: an import of the game takes them from the box.
TEST_F(PostingDriverTest, TheBoxFileHoldsTheScoreRecordsSummaryAndStarLines) {
  PlayGame(1927, true);
  ASSERT_EQ(Told(), "");
  const std::string box = platform::ReadWholeFile(LeagueDir() / "BOX1.BOX").value_or("");
  const std::string scores = platform::ReadWholeFile(LeagueDir() / "BBSCORES").value_or("");
  ASSERT_GE(box.size(), 29000u);
  ASSERT_GE(scores.size(), 744u);
  // Record 1 of the box: the headline at 28230, the summary lines at 28305 and
  // the star lines at 28405; the score record's at 203, 278 and 378.
  EXPECT_EQ(box.substr(28230, 75), scores.substr(203, 75));
  EXPECT_EQ(box.substr(28305, 100), scores.substr(278, 100));
  EXPECT_EQ(box.substr(28405, 360), scores.substr(378, 360));
}

// The score record's save line (offset 52) is the save, or 20 blanks in a
// game without one: never zero bytes.
TEST_F(PostingDriverTest, TheScoreRecordsSaveLineIsBlanksWithoutASave) {
  PlayGame(1927, true);
  ASSERT_EQ(Told(), "");
  const std::string scores = platform::ReadWholeFile(LeagueDir() / "BBSCORES").value_or("");
  ASSERT_GE(scores.size(), 744u);
  const std::string save = scores.substr(52, 20);
  if (engine::TheGame().SavePitcher == 0)
    EXPECT_EQ(save, std::string(20, ' '));
  else
    EXPECT_EQ(save.find('\0'), std::string::npos) << save;
}

TEST_F(PostingDriverTest, AGameStillBeingPlayedPostsNothingAndKeepsItsSavedGame) {
  PlayGame(7);
  engine::TheGame().GameOver = false;
  const fs::path saved = LeagueDir() / engine::SavedGameName();
  platform::WriteFileAtomically(saved, "the game so far");
  EXPECT_TRUE(PostBothClubs());
  EXPECT_EQ(Length("BBSCORES"), 0u);
  EXPECT_EQ(Length("BBWL"), 0u);
  EXPECT_EQ(*platform::ReadWholeFile(saved), "the game so far");
  EXPECT_TRUE(league::Game().GameInProgress);
  EXPECT_EQ(league::League().teams.TeamTable[kVisitor].Get(records::team::Wins) +
                league::League().teams.TeamTable[kVisitor].Get(records::team::Losses),
            0);
}

// A game finished on the screen leaves its saved game empty; while the
// scheduled-games window is up the saved game is kept as it stands.
TEST_F(PostingDriverTest, AFinishedGameKeepsItsSavedGameOnlyWhileTheScheduledGamesWindowIsUp) {
  for (const bool windowUp : {true, false}) {
    SCOPED_TRACE(windowUp ? "window up" : "window not shown");
    PlayGame(7);
    engine::TheGame().QuickPlayOn = 0;
    const fs::path saved = LeagueDir() / engine::SavedGameName();
    platform::WriteFileAtomically(saved, "the finished game");
    Posting().ScheduledGamesWindowVisible = windowUp;
    EXPECT_TRUE(PostBothClubs());
    EXPECT_EQ(*platform::ReadWholeFile(saved), windowUp ? "the finished game" : "");
  }
  Posting().ScheduledGamesWindowVisible = false;
  // A game never saved leaves an empty save under its name (listed as none).
  PlayGame(7);
  engine::TheGame().QuickPlayOn = 0;
  const fs::path saved = LeagueDir() / engine::SavedGameName();
  fs::remove(saved);
  EXPECT_TRUE(PostBothClubs());
  ASSERT_TRUE(fs::exists(saved));
  EXPECT_EQ(fs::file_size(saved), 0u);
}

TEST_F(PostingDriverTest, TheHomeClubAlonePostsNothing) {
  PlayGame(7);
  EXPECT_FALSE(SaveSlot(2));
  EXPECT_EQ(Length("BBSCORES"), 0u);
  EXPECT_FALSE(GamePostingOpen());
}

// Each write to disk fails in turn, once as an error and once as a kill (every
// later write failing too); after the next start's journal replay the league
// folder is either exactly as before the posting or exactly as a clean posting
// leaves it.
TEST_F(PostingDriverTest, FailingAnyWriteLeavesTheLeagueAsBeforeOrFullyPosted) {
  constexpr std::uint64_t kSeed = 1927;
  const NoDiskSync noSync;  // hundreds of postings: the disk syncs would only make the test wait
  // The first game of a run settles manager defaults the later ones find set;
  // every run below is a later one.
  PlayGame(kSeed);
  PlayGame(kSeed);
  const Files before = Snapshot();
  platform::ResetDiskWriteCount();
  formulas::SeedRandom(kSeed);  // the posting's own draws start alike in every run
  ASSERT_TRUE(PostBothClubs());
  const std::uint64_t writes = platform::DiskWriteCount();
  Files after = Snapshot();
  ASSERT_GT(writes, 3u);
  ASSERT_NE(after, before);

  for (bool kill : {false, true}) {
    for (std::uint64_t n = 1; n <= writes; ++n) {
      PlayGame(kSeed);
      ASSERT_EQ(Snapshot(), before);
      platform::ResetDiskWriteCount();
      platform::FailDiskWrite(n, kill);
      formulas::SeedRandom(kSeed);
      PostBothClubs();
      platform::FailDiskWrite(0);
      league::ReplayPostingJournal();  // the next start
      Files now = Snapshot();
      // The score record's posted date is the clock's; the rest must match.
      if (now != before) {
        EXPECT_EQ(now.size(), after.size()) << "write " << n << (kill ? " (killed)" : "");
        for (const auto& [name, contents] : after)
          if (now[name] != contents) {
            std::size_t at = 0;
            while (at < contents.size() && at < now[name].size() && now[name][at] == contents[at]) ++at;
            ADD_FAILURE() << name << " after write " << n << (kill ? " killed" : " failed") << " differs at " << at
                          << " of " << contents.size() << "/" << now[name].size() << " before " << (before.count(name) && at < before.at(name).size() ? int(static_cast<unsigned char>(before.at(name)[at])) : -1)
                          << " now " << int(static_cast<unsigned char>(now[name][at])) << " clean " << int(static_cast<unsigned char>(contents[at]));
          }
      }
      EXPECT_FALSE(platform::FileJournalPending(league::PostingJournalPath())) << "write " << n;
      EXPECT_FALSE(GamePostingOpen());
    }
  }
}

// A box file that cannot be written (here a folder holds its place) fails the
// whole posting, with the box's own message, instead of posting a game without
// its box.
TEST_F(PostingDriverTest, ABoxFileThatCannotBeWrittenLeavesTheGameUnposted) {
  const Files before = Snapshot();
  const fs::path blocker = LeagueDir() / "BOX1.BOX";
  fs::create_directory(blocker);
  PlayGame(1927, true);
  EXPECT_TRUE(dialogs_.Mentions("BOX1.BOX")) << Told();
  fs::remove(blocker);
  // The injury history and the highlights are added to as the game is
  // played, not by its posting.
  Files now = Snapshot(), unposted = before;
  for (Files* files : {&now, &unposted})
    for (const char* played : {"BBInjuryHistory.txt", "Highlights"}) files->erase(played);
  EXPECT_TRUE(now == unposted);
  EXPECT_EQ(league::League().teams.TeamTable[kVisitor].Get(records::team::Wins) +
                league::League().teams.TeamTable[kHome].Get(records::team::Wins),
            0);
}

// A posting whose commit cannot write its journal is undone in memory: the
// team tables, every club's manager and line-up records among them, and both
// slots' records are as before it, and the files as well.
TEST_F(PostingDriverTest, APostingThatCannotBeWrittenIsUndoneInMemory) {
  constexpr std::uint64_t kSeed = 1927;
  const NoDiskSync noSync;
  PlayGame(kSeed);
  PlayGame(kSeed);
  const Files before = Snapshot();
  const auto& teams = league::League().teams;
  const auto& loader = league::TeamLoader();
  const auto clubs = teams.TeamTable;
  const auto managers = teams.ManagerTable;
  const auto lineups = teams.LineupTable;
  const auto players = loader.GamePlayers;
  const auto extras = loader.GamePlayers2;
  const auto playoff = loader.GamePlayoffStats;
  const auto pitchCounts = loader.PitchCountRecords;
  platform::FailDiskWrite(1);  // the journal: nothing is written
  formulas::SeedRandom(kSeed);
  EXPECT_FALSE(PostBothClubs());
  platform::FailDiskWrite(0);
  EXPECT_TRUE(clubs == teams.TeamTable);
  EXPECT_TRUE(managers == teams.ManagerTable);
  EXPECT_TRUE(lineups == teams.LineupTable);
  for (int slot = 1; slot <= 2; ++slot) {
    SCOPED_TRACE(slot);
    const auto at = static_cast<std::size_t>(slot);
    EXPECT_TRUE(players[at] == loader.GamePlayers[at]);
    EXPECT_TRUE(extras[at] == loader.GamePlayers2[at]);
    EXPECT_TRUE(playoff[at] == loader.GamePlayoffStats[at]);
    EXPECT_TRUE(pitchCounts[at] == loader.PitchCountRecords[at]);
  }
  EXPECT_TRUE(Snapshot() == before);
}

// A posting step that fails (the box file's place is taken) after the
// visitors' pass and much of the home pass have written both slots' records
// puts every record back as it was, those of players the game did not reach too.
TEST_F(PostingDriverTest, APostingStepThatFailsPutsBothSlotsRecordsBack) {
  constexpr std::uint64_t kSeed = 1927;
  PlayGame(kSeed);
  const auto& loader = league::TeamLoader();
  const auto players = loader.GamePlayers;
  const auto extras = loader.GamePlayers2;
  const auto pitchCounts = loader.PitchCountRecords;
  const fs::path blocker = LeagueDir() / "BOX1.BOX";
  fs::create_directory(blocker);
  EXPECT_FALSE(PostBothClubs());
  fs::remove(blocker);
  EXPECT_TRUE(dialogs_.Mentions("BOX1.BOX")) << Told();
  for (int slot = 1; slot <= 2; ++slot) {
    SCOPED_TRACE(slot);
    const auto at = static_cast<std::size_t>(slot);
    EXPECT_TRUE(players[at] == loader.GamePlayers[at]);
    EXPECT_TRUE(extras[at] == loader.GamePlayers2[at]);
    EXPECT_TRUE(pitchCounts[at] == loader.PitchCountRecords[at]);
  }
  // Posted again, it holds, and what it writes is kept afresh.
  formulas::SeedRandom(kSeed);
  EXPECT_TRUE(PostBothClubs()) << Told();
  EXPECT_FALSE(extras[1] == loader.GamePlayers2[1] && extras[2] == loader.GamePlayers2[2]);
}

// The brackets are copied for the undo only as a playoff game's posting is
// about to change them: a failed one puts them back all the same.
TEST_F(PostingDriverTest, AFailedPlayoffPostingPutsTheBracketsBack) {
  namespace po = records::playoff;
  constexpr std::uint64_t kSeed = 1927;
  const NoDiskSync noSync;
  PlayGame(kSeed);
  MakeFirstPlayoffSeries();
  auto& playoffs = league::League().playoffs;
  const auto& bracket = playoffs.PlayoffTable[1];
  const auto brackets = playoffs.PlayoffTable;
  const Files before = Snapshot();
  platform::FailDiskWrite(1);  // the journal: nothing is written
  EXPECT_FALSE(PostBothClubs());
  platform::FailDiskWrite(0);
  EXPECT_TRUE(brackets == playoffs.PlayoffTable);
  EXPECT_TRUE(Snapshot() == before);
  const records::TeamRecord empty{};
  EXPECT_TRUE(league::League().playoffs.PlayoffTeamTotals[kHome] == empty) << "the failed posting's totals are undone";
  // Posted again, the series takes the game, and the home club's playoff
  // totals its players' playoff lines with the game's decision.
  EXPECT_TRUE(PostBothClubs()) << Told();
  EXPECT_EQ(bracket.Get(po::FirstEntrantWins, 1) + bracket.Get(po::SecondEntrantWins, 1), 1);
  const records::TeamRecord& home = league::League().playoffs.PlayoffTeamTotals[kHome];
  int hits = 0;
  for (int p = 1; p <= 100; ++p)
    if (league::TeamLoader().GamePlayers[2][p].Get(records::player::TeamNumber) == kHome)
      hits += league::TeamLoader().GamePlayoffStats[2][p].Batting(1).Get(records::batting_line::Hits) +
              league::TeamLoader().GamePlayoffStats[2][p].Batting(2).Get(records::batting_line::Hits);
  EXPECT_EQ(home.Get(records::team::BattingSplits(records::team::kSplitHits, 2, 1)) +
                home.Get(records::team::BattingSplits(records::team::kSplitHits, 2, 2)),
            hits);
  namespace tp = records::team_pitching;
  EXPECT_EQ(home.TeamPitching(2).Get(tp::Wins) + home.TeamPitching(2).Get(tp::Losses), 1);
  EXPECT_TRUE(league::League().playoffs.PlayoffTeamTotals[kVisitor] == empty) << "the home club's pass sums the home club alone";
}

}  // namespace
}  // namespace halvar::season
