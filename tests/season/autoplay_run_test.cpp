// Seeded autoplay of a bundled season: what the run leaves in the schedule,
// the won-lost and the scores, an interrupted run resumed, and the questions
// a headless run answers with their defaults.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/headless_run.h"
#include "season/autoplay/queue.h"
#include "season/autoplay/run_controls.h"
#include "platform/seam.h"
#include "support/game_fixture.h"
#include "support/stand_in_posting.h"
#include "season/autoplay/calendar.h"
#include "engine/core/game_state.h"
#include "league/files/startup.h"
#include "league/files/teams.h"

namespace halvar::season {
namespace {

namespace sg = records::schedule_game;
using testing::Postings;

class AutoplayRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!season.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
    standIn.emplace();
    Autoplay().Seeded = true;
    Autoplay().Seed = 7;
  }
  testing::SeasonGame season{"1927", "AL"};
  std::optional<testing::StandInPosting> standIn;
};

int Wins(int team) { return league::League().teams.TeamTable[static_cast<std::size_t>(team)].Get(records::team::Wins); }
int Losses(int team) {
  return league::League().teams.TeamTable[static_cast<std::size_t>(team)].Get(records::team::Losses);
}

TEST_F(AutoplayRunTest, AFewSeededDaysLeaveScheduleWonLostAndScoresInAgreement) {
  const RunReport report = RunHeadlessAutoplay({.kind = RunRequest::Kind::Days, .days = 3});
  ASSERT_FALSE(report.failed);
  ASSERT_GT(report.gamesToPlay, 0);
  EXPECT_EQ(report.gamesPlayed, report.gamesToPlay);

  // Every played game was posted once for each side, and nothing else was.
  std::map<int, std::multiset<int>> sides;
  for (auto [game, slot] : Postings().posts) sides[game].insert(slot);
  EXPECT_EQ(static_cast<int>(sides.size()), report.gamesPlayed);
  for (const auto& [game, slots] : sides) EXPECT_EQ(slots, (std::multiset<int>{1, 2})) << "game " << game;

  // What is on file: every posted game played with a decided score, no
  // game left marked, and the won-lost of each club equal to its scores.
  league::LoadSchedule();
  league::LoadLeagueTeams();
  std::map<int, int> wins, losses;
  int played = 0;
  for (int i = 1; i <= league::League().schedule.ScheduleCount; ++i) {
    EXPECT_NE(GameStatus(i), kMarked);
    if (GameStatus(i) != kPlayed) {
      EXPECT_EQ(sides.count(i), 0u) << "game " << i;
      continue;
    }
    ++played;
    EXPECT_EQ(sides.count(i), 1u) << "game " << i;
    const auto& g = ScheduledGame(i);
    const int v = g.Get(sg::TeamTotals, sg::kVisitorRuns), h = g.Get(sg::TeamTotals, sg::kHomeRuns);
    EXPECT_NE(v, h) << "game " << i;
    ++(v > h ? wins : losses)[g.Get(sg::VisitorTeam)];
    ++(h > v ? wins : losses)[g.Get(sg::HomeTeam)];
  }
  EXPECT_EQ(played, report.gamesPlayed);
  for (int team = 1; team <= 8; ++team) {
    EXPECT_EQ(Wins(team), wins[team]) << "club " << team;
    EXPECT_EQ(Losses(team), losses[team]) << "club " << team;
  }
}

TEST_F(AutoplayRunTest, AnInterruptedRunResumedLeavesTheSameFilesAsOneNeverStopped) {
  // The range must not move with the resumption: it is given by its last date.
  int lastMonth = 0, lastDay = 0;
  {
    MarkNextDays(2);
    for (int i = 1; i <= league::League().schedule.ScheduleCount; ++i) {
      if (GameStatus(i) != kMarked) continue;
      if (GameDateKey(i) > DateKey(lastMonth, lastDay)) lastMonth = ScheduledGame(i).Get(sg::Month), lastDay = ScheduledGame(i).Get(sg::Day);
      SetGameStatus(i, kUnplayed);
    }
  }
  const RunRequest through{.kind = RunRequest::Kind::Through, .month = lastMonth, .day = lastDay};
  const RunReport whole = RunHeadlessAutoplay(through);
  ASSERT_FALSE(whole.failed);
  ASSERT_GT(whole.gamesPlayed, 3);
  const auto uninterrupted = testing::LeagueFiles();

  // The same season again, stopped after three games and resumed by a fresh start.
  testing::SeasonGame again{"1927", "AL"};
  ASSERT_TRUE(again.Installed());
  Postings() = {};
  Autoplay().Seeded = true;
  Autoplay().Seed = 7;
  const RunReport first = RunHeadlessAutoplay(through, [](const RunReport& r) {
    if (r.gamesPlayed == 3) Autoplay().InterruptRequested = 1;
  });
  EXPECT_TRUE(first.interrupted);
  EXPECT_EQ(first.gamesPlayed, 3);
  const std::string folder = league::League().folders.LeagueFolder;
  platform::ResetAllState();
  league::LoadProgramAtStartUp(HALVAR_SOURCE_DATA "/program");
  ASSERT_TRUE(league::SwitchLeague(folder));
  Postings() = {};
  Autoplay().Seeded = true;
  Autoplay().Seed = 7;
  const RunReport rest = RunHeadlessAutoplay(through);
  EXPECT_FALSE(rest.interrupted);
  EXPECT_EQ(first.gamesPlayed + rest.gamesPlayed, whole.gamesPlayed);

  const auto resumed = testing::ComparableLeagueFiles(testing::LeagueFiles());
  const auto expected = testing::ComparableLeagueFiles(uninterrupted);
  ASSERT_EQ(resumed.size(), expected.size());
  for (const auto& [name, bytes] : expected) {
    ASSERT_EQ(resumed.count(name), 1u) << name;
    EXPECT_TRUE(resumed.at(name) == bytes) << name << " differs";
  }
}

TEST_F(AutoplayRunTest, TheOutOfOrderQuestionTakesItsDefaultHeadless) {
  // A game of the second date marked while the first date is unplayed.
  SetMonthDate();
  int later = 0;
  const int first = DateKey(engine::TheGame().Today.month, engine::TheGame().Today.day);
  for (int i = 1; i <= league::League().schedule.ScheduleCount && later == 0; ++i)
    if (GameDateKey(i) > first) later = i;
  ASSERT_NE(later, 0);
  SetGameStatus(later, kMarked);
  EXPECT_TRUE(OutOfOrderCheck());
  ASSERT_EQ(season.Dialogs().questions.size(), 1u);
  EXPECT_EQ(season.Dialogs().questions[0], "There are unplayed games for Apr 12. Continue out of order?");

  // Answered No, the marks stay and nothing is played.
  season.Dialogs().useDefault = false;
  season.Dialogs().answer = false;
  EXPECT_EQ(GameAutoCommand(later), StepResult::OutOfOrderStop);
  EXPECT_EQ(GameStatus(later), kMarked);
  EXPECT_TRUE(Postings().posts.empty());
}

// The program started with no league named opens the current one whole,
// its schedule too, and a run plays it.
TEST_F(AutoplayRunTest, TheCurrentLeaguesScheduleLoadsAtStartUp) {
  auto& schedule = league::League().schedule;
  const int games = schedule.ScheduleCount;
  ASSERT_GT(games, 0);
  schedule.ScheduleCount = 0;
  league::LoadProgramAtStartUp(HALVAR_SOURCE_DATA "/program");
  EXPECT_EQ(schedule.ScheduleCount, games);
  EXPECT_GT(RunHeadlessAutoplay({.kind = RunRequest::Kind::Days, .days = 1}).gamesPlayed, 0);
}

// A run that finds nothing to play plays nothing, asks nothing, and can say
// why: a date before the first game, a season played out, an empty schedule.
TEST_F(AutoplayRunTest, ARunWithNothingToPlaySaysWhy) {
  auto expectNothing = [&](const RunRequest& request, const std::string& reason) {
    const RunReport report = RunHeadlessAutoplay(request);
    EXPECT_EQ(report.gamesToPlay, 0);
    EXPECT_EQ(report.gamesPlayed, 0);
    EXPECT_FALSE(report.failed);
    EXPECT_TRUE(season.Dialogs().messages.empty()) << season.Dialogs().messages.front();
    EXPECT_EQ(NothingToPlayReason(request), reason);
  };
  expectNothing({.kind = RunRequest::Kind::Through, .month = 4, .day = 1},
                "no games on or before 4/1; the next is on 4/12");

  auto& schedule = league::League().schedule;
  for (int i = 1; i <= schedule.ScheduleCount; ++i) SetGameStatus(i, kPlayed);
  expectNothing({.kind = RunRequest::Kind::Season},
                "the season is over: all " + std::to_string(schedule.ScheduleCount) + " games are played");
  expectNothing({.kind = RunRequest::Kind::Days, .days = 3},
                "the season is over: all " + std::to_string(schedule.ScheduleCount) + " games are played");

  schedule.ScheduleCount = 0;
  expectNothing({.kind = RunRequest::Kind::Days, .days = 3}, "the league's schedule holds no games");
  EXPECT_TRUE(Postings().posts.empty());
}

TEST_F(AutoplayRunTest, ANewRunStartsClearOfAnEarlierExit) {
  ExitCommand();
  EXPECT_EQ(Autoplay().ExitRequested, 1);
  EXPECT_TRUE(engine::TheGame().GameOver);
  const RunReport report = RunHeadlessAutoplay({.kind = RunRequest::Kind::Days, .days = 1});
  EXPECT_FALSE(report.failed);
  EXPECT_GT(report.gamesPlayed, 0);
  EXPECT_EQ(report.gamesPlayed, report.gamesToPlay);
}

TEST_F(AutoplayRunTest, AGameThatIsNotPostedStopsTheRunInsteadOfBeingPlayedAgain) {
  // The clubs are saved, and nothing posts the game.
  const platform::ScopedSeam plainSaves(posting_seam::PostAndSaveSide, [](int club, int side) { return league::SaveTeam(club, side); });
  const RunReport report = RunHeadlessAutoplay({.kind = RunRequest::Kind::Days, .days = 1});
  EXPECT_TRUE(report.failed);
  EXPECT_EQ(report.gamesPlayed, 0);
  EXPECT_TRUE(season.Dialogs().Mentions("was played but not posted"));
  for (int i = 1; i <= league::League().schedule.ScheduleCount; ++i) EXPECT_NE(GameStatus(i), kMarked);
}

}  // namespace
}  // namespace halvar::season
