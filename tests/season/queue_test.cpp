// The queue's order and marks over small schedules held in memory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_state.h"
#include "league/files/league_state.h"
#include "league/files/schedule_dates.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "records/box_summary_record.h"
#include "records/schedule_game_record.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/queue.h"
#include "support/fresh_state.h"
#include "support/temp_drive.h"

namespace halvar::season {
namespace {

namespace sg = records::schedule_game;

// One row of a test's schedule. The last fields may be left out: a game is then marked to play,
// with club 1 visiting club 2.
struct Game {
  int month, day;
  const char* managers;  // visitor then home, "CC", "HC", ...
  int slot;              // start slot
  char status = kMarked;
  int visitor = 1, home = 2;
};

class QueueTest : public testing::FreshStateTest {
 protected:
  // Writes the games to rows 1 and up, so the first in the list is game 1, the number the tests
  // expect back. Rows beyond the new count keep what an earlier case wrote, and so do fields not
  // set here, such as the game of the day and the box file name.
  void Schedule(const std::vector<Game>& games) {
    auto& s = league::League().schedule;
    s.ScheduleCount = static_cast<int>(games.size());
    for (std::size_t i = 0; i < games.size(); ++i) {
      auto& r = s.ScheduleTable[i + 1];
      r.Set(sg::Month, games[i].month);
      r.Set(sg::Day, games[i].day);
      // Each side's manager is a field of one character, so the text must hold at least two: "HC"
      // is a human visitor against a computer home club.
      r.Set(sg::ManagerKinds, 1, std::string(1, games[i].managers[0]));
      r.Set(sg::ManagerKinds, 2, std::string(1, games[i].managers[1]));
      r.Set(sg::Status, std::string(1, games[i].status));
      r.Set(sg::VisitorTeam, games[i].visitor);
      r.Set(sg::HomeTeam, games[i].home);
      s.GameStartOrder[i + 1] = static_cast<std::uint8_t>(games[i].slot);
    }
  }
};

// Each case gives a schedule and the number of the game to be taken, 0 when there is none.
TEST_F(QueueTest, TakesTheEarliestDateThenTheStartSlot) {
  struct Case {
    const char* name;
    std::vector<Game> games;
    int humanLast;
    int expected;
  };
  // Ties depend on the mode. With human games last, two equal computer games give the higher
  // number, but two equal human games the lower: in the third case games 2 and 3 tie on 4/12 and 2
  // is taken. Date comes before everything else, so even a game with slot 21 beats a later day's
  // regular slot.
  const std::vector<Case> cases = {
      {"earlier date first, whatever its slot", {{4, 13, "CC", 1}, {4, 12, "CC", 9}}, 1, 2},
      {"a later date's pick gives way to an earlier date's fallback", {{4, 13, "CC", 1}, {4, 12, "CC", 21}}, 1, 2},
      {"human games last: an earlier date's human game over a later computer game",
       {{4, 13, "CC", 1}, {4, 12, "HC", 3}, {4, 12, "HC", 3}}, 1, 2},
      {"day game before night game", {{4, 12, "CC", 7}, {4, 12, "CC", 1}}, 1, 2},
      {"first game of a doubleheader before the second", {{4, 12, "CC", 4}, {4, 12, "CC", 0}}, 1, 2},
      {"computer ties go to the higher number", {{4, 12, "CC", 1}, {4, 12, "CC", 1}}, 1, 2},
      {"human games last: a computer game goes first", {{4, 12, "HC", 0}, {4, 12, "CC", 5}}, 1, 2},
      {"a human game of an earlier date before a later computer game", {{4, 13, "CC", 0}, {4, 12, "CH", 5}}, 1, 2},
      {"without human games last the slot decides", {{4, 12, "HC", 0}, {4, 12, "CC", 5}}, 0, 1},
      {"without it ties go to the lower number", {{4, 12, "CC", 1}, {4, 12, "HC", 1}}, 0, 1},
      {"unmarked games are not taken", {{4, 12, "CC", 0, kUnplayed}, {4, 12, "CC", 1, kPlayed}, {4, 14, "CC", 3}}, 1, 3},
      {"a later date's human pick gives way to an earlier date's", {{4, 13, "HC", 0}, {4, 12, "CC", 21}, {4, 12, "HC", 5}},
       1, 3},
      {"without human games last a later date's pick gives way too", {{4, 13, "CC", 0}, {4, 12, "HC", 5}}, 0, 2},
      {"a slot outside 0 to 20 only as the fallback", {{4, 12, "CC", 21}}, 1, 1},
      {"nothing marked", {{4, 12, "CC", 0, kUnplayed}}, 1, 0},
  };
  for (const auto& c : cases) {
    Schedule(c.games);
    Autoplay().PlayHumanGamesLast = c.humanLast;
    EXPECT_EQ(NextQueuedGame(), c.expected) << c.name;
  }
}

TEST_F(QueueTest, PlayCommandsMarkTheirRangeOfTheShownLeagues) {
  // The dates lie on both sides of 4/1, the day shown, and of April's ends. Game 5 is already
  // played and must stay so under every command. Clubs 1 to 3 stand for one league and 41 to 45
  // for the other, which makes game 7 a game between the two.
  const std::vector<Game> games = {
      {3, 31, "CC", 1, kUnplayed},  {4, 1, "CC", 1, kUnplayed}, {4, 2, "CC", 1, kUnplayed},
      {5, 1, "CC", 1, kUnplayed},   {4, 1, "CC", 1, kPlayed},   {4, 1, "CC", 1, kUnplayed, 41, 42},
      {4, 1, "CC", 1, kUnplayed, 3, 45},
  };
  struct Case {
    PlayRange range;
    int display;
    std::string marks;  // status of each game afterwards
  };
  // One letter a game: N marked, U unplayed, P played. Day takes only 4/1 (games 2, 6 and 7);
  // Through adds the earlier 3/31; Month takes 4/2 as well but neither 3/31 nor 5/1.
  const std::vector<Case> cases = {
      {PlayRange::Day, 0, "UNUUPNN"},
      {PlayRange::Through, 0, "NNUUPNN"},
      {PlayRange::Month, 0, "UNNUPNN"},
      {PlayRange::AllGames, 0, "NNNNPNN"},
      // One league shown: the other league's games stay, games between the two go.
      {PlayRange::Day, 1, "UNUUPUN"},
      {PlayRange::Day, 2, "UUUUPNN"},
  };
  for (const auto& c : cases) {
    // The schedule is written afresh for each case, since marks left by the one before would pass
    // for this one's.
    Schedule(games);
    engine::TheGame().Today.month = 4;
    engine::TheGame().Today.day = 1;
    Autoplay().LeagueDisplay = c.display;
    MarkGamesToPlay(c.range);
    std::string marks;
    for (int i = 1; i <= 7; ++i) marks += GameStatus(i);
    EXPECT_EQ(marks, c.marks) << static_cast<int>(c.range) << " with display " << c.display;
  }
}

TEST_F(QueueTest, NothingMarkedTellsSoAndEndsNoRun) {
  // The only game is unplayed but not marked, so the play command finds nothing to take although
  // the schedule is not empty.
  Schedule({{4, 12, "CC", 1, kUnplayed}});
  EXPECT_EQ(PlayCommandChosen(), StepResult::NothingSelected);
  EXPECT_FALSE(Autoplay().AutoplayOn);
}

TEST_F(QueueTest, AutoRefusesAHumanManagedGame) {
  Schedule({{4, 12, "CH", 1, kUnplayed}});
  // One human manager, here the home club's, is enough for a refusal, and the refused game must
  // not be left marked.
  EXPECT_EQ(GameAutoCommand(1), StepResult::Refused);
  EXPECT_EQ(GameStatus(1), kUnplayed);
}

TEST_F(QueueTest, PlayMarksAComputerGameForTheScreenWithHumanManagers) {
  Schedule({{4, 12, "CC", 1, kUnplayed}, {4, 12, "CH", 1, kUnplayed}});
  GamePlayCommand(1);
  GamePlayCommand(2);
  for (int i : {1, 2}) EXPECT_EQ(GameStatus(i), kMarked);
  // Only the game without a human manager has its managers changed, both to human; one that
  // already has a human keeps its pair.
  EXPECT_EQ(ScheduledGame(1).Get(sg::ManagerKinds, 1) + ScheduledGame(1).Get(sg::ManagerKinds, 2), "HH");
  EXPECT_EQ(ScheduledGame(2).Get(sg::ManagerKinds, 1) + ScheduledGame(2).Get(sg::ManagerKinds, 2), "CH");
}

TEST_F(QueueTest, AGameWithAHumanManagerIsHandedToTheScreenAndStopsTheRun) {
  Schedule({{4, 12, "HC", 1}, {4, 13, "CC", 1}});
  int handed = 0;
  // The callback writes to a local of this test, so it must not be called after the test returns.
  // No game has number 0, so 0 means that none was handed over.
  AutoplayWindow().GameHandedToScreen = [&](int g) { handed = g; };
  EXPECT_EQ(PlayCommandChosen(), StepResult::HandedToScreen);
  EXPECT_EQ(handed, 1);
  EXPECT_FALSE(Autoplay().AutoplayOn);
  // The second game could be played by the computer, but it stays marked: the run stops at the
  // handover and does not go on past it.
  EXPECT_EQ(GameStatus(2), kMarked);
}

TEST_F(QueueTest, AKeptNextGameNoLongerMarkedIsPassedOver) {
  Schedule({{4, 12, "HC", 1, kPlayed}, {4, 13, "HC", 1}});
  int handed = 0;
  AutoplayWindow().GameHandedToScreen = [&](int g) { handed = g; };
  // Game 1 is kept as the next game though it is already played. The kept number is checked
  // against the status when it is used, and a new search then finds game 2.
  KeepNextQueuedGame(1);
  EXPECT_EQ(PlayCommandChosen(), StepResult::HandedToScreen);
  EXPECT_EQ(handed, 2);
}

TEST_F(QueueTest, AKeptNextGameIsTakenOnceOnly) {
  Schedule({{4, 12, "HC", 1}, {4, 13, "HC", 1}});
  int handed = 0;
  AutoplayWindow().GameHandedToScreen = [&](int g) { handed = g; };
  // A search would give game 1, the earlier date, so a 2 can only come from the kept number.
  KeepNextQueuedGame(2);
  EXPECT_EQ(PlayCommandChosen(), StepResult::HandedToScreen);
  EXPECT_EQ(handed, 2);
  EXPECT_EQ(PlayCommandChosen(), StepResult::HandedToScreen);
  EXPECT_EQ(handed, 1);  // searched again: the earlier date
}

TEST_F(QueueTest, AnOpenWindowThatStopsRunsTurnsTheClockOff) {
  Schedule({{4, 12, "CC", 1}});
  // The run is switched on first, so that finding it off shows the tick did it. A marked game is
  // waiting, so the refusal comes from the window and not from an empty queue.
  Autoplay().AutoplayOn = true;
  AutoplayWindow().BlockingWindowVisible = [] { return true; };
  EXPECT_EQ(TimerTick(), StepResult::Refused);
  EXPECT_FALSE(Autoplay().AutoplayOn);
}

// The later game of a doubleheader keeps the weather the first game's box
// stored; any other game keeps none.
TEST_F(QueueTest, ASecondGameKeepsTheFirstGamesWeatherFromItsBox) {
  const testing::TempDrive drive;
  std::filesystem::create_directories(drive.Drive('C') / "League");
  league::League().folders.LeagueFolder = "C:\\League\\";
  records::BoxSummaryRecord summary;
  namespace bs = records::box_summary;
  summary.Set(bs::Temperature, std::uint8_t{71});
  summary.Set(bs::WindSpeed, std::uint8_t{14});
  summary.Set(bs::WindDirection, "In from LCF");
  summary.Set(bs::Precipitation, "Threatening");
  // The record's bytes are copied by length, not as text up to a zero, so zero bytes inside it
  // reach the file. This box file holds the summary record and nothing more.
  const std::string box(reinterpret_cast<const char*>(summary.bytes.data()), summary.bytes.size());
  ASSERT_TRUE(platform::WriteFileAtomically(drive.Drive('C') / "League" / "BOX1.BOX", box));

  struct Case {
    const char* name;
    char firstStatus;
    const char* firstBox;
    int secondGameOfDay;
    int game;
    bool kept;
  };
  // The first case meets every condition, and each later one breaks a single condition. Keep it
  // first: the weather it checks cannot then be left over from another case.
  const Case cases[] = {
      {"the second game after the first was played", kPlayed, "BOX1", 2, 2, true},
      {"the first game itself", kPlayed, "BOX1", 2, 1, false},
      {"a second game before the first is played", kUnplayed, "BOX1", 2, 2, false},
      {"a first game whose box is not on file", kPlayed, "BOX9", 2, 2, false},
      {"two games of a date that are no doubleheader", kPlayed, "BOX1", 1, 2, false},
  };
  for (const auto& c : cases) {
    Schedule({{5, 28, "CC", 1, c.firstStatus}, {5, 28, "CC", 2}});
    auto& table = league::League().schedule.ScheduleTable;
    // These fields are set after Schedule, which does not touch them, so each case must give them
    // again.
    table[1].Set(sg::GameOfDay, 1);
    table[1].Set(sg::BoxFileName, c.firstBox);
    table[2].Set(sg::GameOfDay, c.secondGameOfDay);
    league::ScheduleDatesChanged();
    // Set to 1 beforehand so that a 0 afterwards shows the call cleared it. A 1 alone would prove
    // nothing, which is why the kept case also compares the weather itself.
    engine::TheGame().FirstGameBoxLoaded = 1;
    KeepFirstGameWeather(c.game);
    const auto& g = engine::TheGame();
    EXPECT_EQ(g.FirstGameBoxLoaded, c.kept ? 1 : 0) << c.name;
    if (!c.kept) continue;
    EXPECT_EQ(g.FirstGameTemperature, 71) << c.name;
    EXPECT_EQ(g.FirstGameWindSpeed, 14) << c.name;
    EXPECT_EQ(platform::Trim(g.FirstGameWindDirection), "In from LCF") << c.name;
    EXPECT_EQ(platform::Trim(g.FirstGamePrecipitation), "Threatening") << c.name;
  }
}

}  // namespace
}  // namespace halvar::season
