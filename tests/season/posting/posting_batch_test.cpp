// A headless run's postings committed whole dates at a time, about a week of
// games together: a game whose posting fails part way through goes back alone
// while the games before it reach the files, a run killed before a commit,
// started again, ends as one never stopped, and what a kill leaves on file
// ends at a date.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "league/files/league_state.h"
#include "league/files/posting_journal.h"
#include "league/files/schedule.h"
#include "league/files/startup.h"
#include "platform/file_transaction.h"
#include "platform/state_reset.h"
#include "records/schedule_game_record.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/calendar.h"
#include "season/autoplay/headless_run.h"
#include "season/autoplay/queue.h"
#include "season/box/box_state.h"
#include "season/posting/posting_driver.h"
#include "season/posting/posting_transaction.h"
#include "platform/seam.h"
#include "support/game_fixture.h"
#include "support/stand_in_posting.h"

namespace halvar::season {
namespace {

namespace sg = records::schedule_game;
using Files = std::map<std::string, std::string>;

// The real posting, seeded (a box is stamped with its game's date and start,
// alike in every run).
void StartPosting() {
  Autoplay().Seeded = true;
  Autoplay().Seed = 1927;
}

Files Comparable(Files files) { return testing::ComparableLeagueFiles(std::move(files)); }

void ExpectSameFiles(const Files& now, const Files& expected, const std::string& what) {
  for (const auto& [name, bytes] : now) EXPECT_EQ(expected.count(name), 1u) << what << ": " << name << " is extra";
  ASSERT_EQ(now.size(), expected.size()) << what;
  for (const auto& [name, bytes] : expected) {
    ASSERT_EQ(now.count(name), 1u) << what << ": " << name;
    EXPECT_TRUE(now.at(name) == bytes) << what << ": " << name << " differs";
  }
}

int PlayedOnFile() {
  league::LoadSchedule();
  int played = 0;
  for (int i = 1; i <= league::League().schedule.ScheduleCount; ++i) played += GameStatus(i) == kPlayed ? 1 : 0;
  return played;
}

// The posting of the n-th game of the first date fails in its box score; the
// files then hold exactly the games before it, as a run stopped before it.
TEST(PostingBatchTest, AGameFailingLateInADateGoesBackAloneAndTheEarlierGamesArePosted) {
  for (const int failing : {1, 2, 3}) {
    SCOPED_TRACE(failing);
    Files expected;
    {
      testing::SeasonGame season{"1927", "AL"};
      if (!season.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
      StartPosting();
      if (failing > 1) {
        const RunReport report = RunHeadlessAutoplay({.kind = RunRequest::Kind::Days, .days = 1}, [&](const RunReport& r) {
          if (r.gamesPlayed == failing - 1) Autoplay().InterruptRequested = 1;
        });
        ASSERT_EQ(report.gamesPlayed, failing - 1);
      }
      expected = testing::LeagueFiles();
    }
    testing::SeasonGame season{"1927", "AL"};
    ASSERT_TRUE(season.Installed());
    StartPosting();
    int boxes = 0;
    const platform::ScopedSeam failingBox(posting_seam::WriteBoxOfPostedGame, [&boxes, failing] {
      if (++boxes == failing) throw std::runtime_error("the box file could not be written");
      WriteBoxOfPostedGame();
    });
    const RunReport report = RunHeadlessAutoplay({.kind = RunRequest::Kind::Days, .days = 1});
    EXPECT_TRUE(report.failed);
    EXPECT_EQ(report.gamesPlayed, failing - 1);
    EXPECT_TRUE(season.Dialogs().Mentions("the box file could not be written"));
    EXPECT_FALSE(platform::FileTransactionOpen());
    EXPECT_FALSE(platform::FileJournalPending(league::PostingJournalPath()));
    // The failed game was played: what its play saved (highlights, injuries)
    // stays, as it would once played by itself; only its posting goes back.
    Files now = testing::LeagueFiles();
    for (const char* played : {"Highlights", "BBInjuryHistory.txt"}) {
      now.erase(played);
      expected.erase(played);
    }
    ExpectSameFiles(now, expected, "after the failed game");
    EXPECT_EQ(PlayedOnFile(), failing - 1);
  }
}

// The program started again on the same drive, the league it had open open again.
bool RestartProgram() {
  const std::string folder = league::League().folders.LeagueFolder;
  platform::ResetAllState();
  league::LoadProgramAtStartUp(HALVAR_SOURCE_DATA "/program");
  return league::SwitchLeague(folder);
}

// Every write fails from the middle of the first date on, as if the program
// were killed there: nothing of that date is on file, and a fresh start of the
// same run ends with the files of a run never stopped.
TEST(PostingBatchTest, ARunKilledBeforeADatesCommitEndsAsOneNeverStoppedOnceStartedAgain) {
  int lastMonth = 0, lastDay = 0;
  Files uninterrupted;
  int whole = 0;
  {
    testing::SeasonGame season{"1927", "AL"};
    if (!season.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
    // Started again first, as the run below is: a program's first start
    // writes the parks it repaired, whose unknown fence heights the next
    // start fills further, so only from then on do the parks stay as they are.
    ASSERT_TRUE(RestartProgram());
    MarkNextDays(2);
    for (int i = 1; i <= league::League().schedule.ScheduleCount; ++i) {
      if (GameStatus(i) != kMarked) continue;
      if (GameDateKey(i) > DateKey(lastMonth, lastDay))
        lastMonth = ScheduledGame(i).Get(sg::Month), lastDay = ScheduledGame(i).Get(sg::Day);
      SetGameStatus(i, kUnplayed);
    }
    StartPosting();
    const RunReport report = RunHeadlessAutoplay({.kind = RunRequest::Kind::Through, .month = lastMonth, .day = lastDay});
    ASSERT_FALSE(report.failed);
    whole = report.gamesPlayed;
    ASSERT_GT(whole, 4);
    uninterrupted = testing::LeagueFiles();
  }
  const RunRequest through{.kind = RunRequest::Kind::Through, .month = lastMonth, .day = lastDay};
  testing::SeasonGame season{"1927", "AL"};
  ASSERT_TRUE(season.Installed());
  const Files before = testing::LeagueFiles();
  StartPosting();
  const RunReport killed = RunHeadlessAutoplay(through, [](const RunReport& r) {
    if (r.gamesPlayed == 2) platform::FailDiskWrite(1, true);
  });
  platform::FailDiskWrite(0);
  EXPECT_TRUE(killed.failed);
  EXPECT_EQ(killed.gamesPlayed, 0);
  ExpectSameFiles(Comparable(testing::LeagueFiles()), Comparable(before), "after the kill");

  ASSERT_TRUE(RestartProgram());
  StartPosting();
  const RunReport rest = RunHeadlessAutoplay(through);
  EXPECT_FALSE(rest.failed);
  EXPECT_EQ(rest.gamesPlayed, whole);
  ExpectSameFiles(Comparable(testing::LeagueFiles()), Comparable(uninterrupted), "started again");
}

// Every write fails once a run has played well over a commit's worth of
// games: the files hold the games of whole dates up to the first date's end
// past that many, and nothing of a later date.
TEST(PostingBatchTest, AKilledRunLeavesTheWholeDatesOfItsLastCommit) {
  testing::SeasonGame season{"1927", "AL"};
  if (!season.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
  StartPosting();
  const int killAt = static_cast<int>(kGamesPerCommit) + 40;
  const RunReport killed = RunHeadlessAutoplay({.kind = RunRequest::Kind::Days, .days = 60}, [&](const RunReport& r) {
    if (r.gamesPlayed == killAt) platform::FailDiskWrite(1, true);
  });
  platform::FailDiskWrite(0);
  EXPECT_TRUE(killed.failed);
  const int onFile = PlayedOnFile();
  EXPECT_GE(onFile, static_cast<int>(kGamesPerCommit));
  EXPECT_LT(onFile, killAt);
  EXPECT_EQ(killed.gamesPlayed, onFile);
  // The played games are all those before some date, none after it.
  int lastPlayed = 0, firstOpen = 1 << 30;
  for (int i = 1; i <= league::League().schedule.ScheduleCount; ++i) {
    if (GameStatus(i) == kPlayed) lastPlayed = std::max(lastPlayed, GameDateKey(i));
    else firstOpen = std::min(firstOpen, GameDateKey(i));
  }
  EXPECT_LT(lastPlayed, firstOpen);
  // The commit came at the first date's end with a commit's worth staged.
  int beforeLastDate = 0;
  for (int i = 1; i <= league::League().schedule.ScheduleCount; ++i)
    beforeLastDate += GameStatus(i) == kPlayed && GameDateKey(i) < lastPlayed ? 1 : 0;
  EXPECT_LT(beforeLastDate, static_cast<int>(kGamesPerCommit));
}

// A commit that fails after clubs have played more than one game of its
// batch puts every club's manager and line-up records back as its first game
// of the batch found them.
TEST(PostingBatchTest, AFailedCommitPutsTheClubsManagerRecordsBackAsTheBatchFoundThem) {
  testing::SeasonGame season{"1927", "AL"};
  if (!season.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
  StartPosting();
  const std::vector<records::ManagerRecord> managers = league::League().teams.ManagerTable;
  const std::vector<records::LineupRecord> lineups = league::League().teams.LineupTable;
  const RunReport killed = RunHeadlessAutoplay({.kind = RunRequest::Kind::Days, .days = 3}, [](const RunReport& r) {
    if (r.gamesPlayed == 9) platform::FailDiskWrite(1, true);
  });
  platform::FailDiskWrite(0);
  EXPECT_TRUE(killed.failed);
  EXPECT_EQ(killed.gamesPlayed, 0);
  const auto& now = league::League().teams;
  ASSERT_EQ(now.ManagerTable.size(), managers.size());
  for (std::size_t club = 0; club < managers.size(); ++club) {
    SCOPED_TRACE(club);
    EXPECT_TRUE(std::ranges::equal(now.ManagerTable[club].span(), managers[club].span()));
    EXPECT_TRUE(std::ranges::equal(now.LineupTable[club].span(), lineups[club].span()));
  }
}

}  // namespace
}  // namespace halvar::season
