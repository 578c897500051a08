// The editor's changes to the schedule in memory and its sorted save.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "league/files/league_state.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/game_score_record.h"
#include "records/league_rules_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "season/schedule/schedule_editing.h"
#include "season/schedule/schedule_games.h"
#include "support/fixture_league.h"
#include "support/fresh_state.h"
#include "support/test_dialogs.h"

namespace halvar::season {
namespace {

namespace sg = records::schedule_game;
namespace gs = records::game_score;

// Gives direct access to the global schedule table by 1-based place, so the tests prepare and
// inspect the same records that the editing and saving functions change. The reference belongs to
// a place and not to a game: after a sorted save G(1) may hold another game than before. PutGame
// writes through it, and the tests then call one editing function and read the result back from
// memory, or from the league folder where a file was saved.
records::ScheduleGameRecord& G(int i) { return league::League().schedule.ScheduleTable[static_cast<std::size_t>(i)]; }

void PutGame(int i, int month, int day, const char* status, int visitor = 1, int home = 2, const char* loaded = "U") {
  auto& g = G(i);
  // Clearing the whole record first keeps fields of an earlier game at this place from leaking
  // into the new one.
  g = {};
  g.Set(sg::Month, month);
  g.Set(sg::Day, day);
  g.Set(sg::Status, status);
  g.Set(sg::StatusAtLoad, loaded);
  g.Set(sg::VisitorTeam, visitor);
  g.Set(sg::HomeTeam, home);
  g.Set(sg::DayNight, "N");
  g.Set(sg::GameOfDay, 1);
  g.Set(sg::ManagerKinds, 1, "C");
  g.Set(sg::ManagerKinds, 2, "C");
  auto& s = league::League().schedule;
  // The count only grows here, so rewriting a lower place does not cut off the games after it.
  s.ScheduleCount = std::max(s.ScheduleCount, i);
}

class ScheduleEditingTest : public testing::FreshStateTest {
 protected:
  // The dialogs are bound for the whole test, so questions asked by the code land in the test's
  // object. Members are destroyed in reverse order of declaration, so the binding has to stay
  // declared after dialogs, or it would outlive the object it points to.
  void SetUp() override { dialogsBound_.emplace(platform::DialogsBinding(), dialogs); }
  testing::TestDialogs dialogs;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
};

TEST_F(ScheduleEditingTest, ASeriesRunsOverMonthEndsAsNightGamesOfComputerManagers) {
  // Visitor 5 meets home club 45 for three games from April 29, so the series must cross into May.
  // Each game gets its own record and date.
  const ScheduleEdit e = AddScheduleSeries(4, 29, 5, 45, 3);
  ASSERT_TRUE(e.changed);
  ASSERT_EQ(league::League().schedule.ScheduleCount, 3);
  const int dates[3][2] = {{4, 29}, {4, 30}, {5, 1}};
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(G(i).Get(sg::Month), dates[i - 1][0]);
    EXPECT_EQ(G(i).Get(sg::Day), dates[i - 1][1]);
    // The league kind comes from both clubs: 3 for the mixed pair 5 and 45, 1 for the pair 3 and
    // 7, and 2 for the pair 43 and 47.
    EXPECT_EQ(G(i).Get(sg::LeagueKind), 3);
    EXPECT_EQ(G(i).Get(sg::DayNight), "N");
    EXPECT_EQ(G(i).Get(sg::ManagerKinds, 1) + G(i).Get(sg::ManagerKinds, 2), "CC");
    EXPECT_EQ(G(i).Get(sg::Status), "U");
    EXPECT_EQ(G(i).Get(sg::GameOfDay), 1);
    EXPECT_EQ(G(i).Get(sg::ParkNumber), sg::kHomePark);
  }
  EXPECT_EQ(LeagueKindOf(3, 7), 1);
  EXPECT_EQ(LeagueKindOf(43, 47), 2);
}

TEST_F(ScheduleEditingTest, RefusedSeriesAddNothing) {
  struct Case {
    int month, day, visitor, home, length;
    const char* message;
  };
  // Each row breaks one rule, with 0 standing for a choice not made. In the last row the first two
  // dates would fit, yet the count must stay 0: a series is added whole or not at all.
  const Case cases[] = {
      {0, 5, 1, 2, 3, "You must select a month for this game."},
      {4, 0, 1, 2, 3, "You must select a day for this game."},
      {4, 5, 0, 2, 3, "You must select both a Visiting and Home team"},
      {4, 5, 2, 2, 3, "Visiting and Home teams must be different."},
      {12, 30, 1, 2, 3, "The series runs past December 31: it was not added."},
  };
  for (const Case& c : cases) {
    const ScheduleEdit e = AddScheduleSeries(c.month, c.day, c.visitor, c.home, c.length);
    EXPECT_FALSE(e.changed) << c.message;
    EXPECT_EQ(e.message, c.message);
    EXPECT_EQ(league::League().schedule.ScheduleCount, 0) << c.message;
  }
  EXPECT_TRUE(AddScheduleSeries(12, 30, 1, 2, 2).changed);  // ends on December 31
}

TEST_F(ScheduleEditingTest, StatusClicksAskOnlyForLoadedGamesOnceTheSeasonBegan) {
  // With no posted game in the table the season has not begun, so the clicks switch U to D and
  // back without a question.
  PutGame(1, 4, 10, "U");
  EXPECT_TRUE(ClickScheduleCell(1, kStatusColumn).edit.changed);
  EXPECT_EQ(G(1).Get(sg::Status), "D");
  EXPECT_TRUE(ClickScheduleCell(1, kStatusColumn).edit.changed);
  EXPECT_EQ(G(1).Get(sg::Status), "U");
  EXPECT_TRUE(dialogs.questions.empty());

  // One posted game is enough to begin the season. From here a click on the status of a game that
  // was there at the load asks two questions, while game 3, marked X at load, is still deleted
  // without any.
  PutGame(2, 4, 9, "P");
  PutGame(3, 4, 11, "U", 1, 2, "X");  // added since the load
  // The test dialogs now reply with the answer set here instead of each question's default.
  dialogs.useDefault = false;
  dialogs.answer = true;
  EXPECT_TRUE(ClickScheduleCell(1, kStatusColumn).edit.changed);
  EXPECT_EQ(dialogs.questions.size(), 2u);
  // Both asked under the critical-stop mark, as the season's loss it is.
  EXPECT_EQ(dialogs.irreversibleQuestions,
            (std::vector<std::string>{"The season has already begun! Delete this game?", "Please Confirm!"}));
  EXPECT_TRUE(ClickScheduleCell(3, kStatusColumn).edit.changed);
  EXPECT_EQ(dialogs.questions.size(), 2u);
  // The count of questions goes from 2 to 4, so a yes to both is still not enough to delete a
  // posted game.
  EXPECT_FALSE(ClickScheduleCell(2, kStatusColumn).edit.changed);  // asked, and the posted game stays
  EXPECT_EQ(dialogs.questions.size(), 4u);
  EXPECT_EQ(G(2).Get(sg::Status), "P");
  dialogs.answer = false;
  // Game 1 is already deleted, so this click would restore it; the refusal leaves it at D.
  EXPECT_FALSE(ClickScheduleCell(1, kStatusColumn).edit.changed);
  EXPECT_EQ(G(1).Get(sg::Status), "D");
}

TEST_F(ScheduleEditingTest, APostedGameIsNeverChangedByTheGrid) {
  PutGame(1, 4, 9, "P");
  // Comparing the raw bytes catches a change in any field of the record, not just in those the
  // clicked columns show.
  const std::string before(G(1).bytes.begin(), G(1).bytes.end());
  for (int column : {kTimeColumn, kVisitorManagerColumn, kHomeManagerColumn, kLocationColumn, kGameOfDayColumn}) {
    const GridClick c = ClickScheduleCell(1, column);
    EXPECT_EQ(c.edit.message, "This game has been played") << column;
    EXPECT_FALSE(c.wantsLocation);
  }
  EXPECT_EQ(std::string(G(1).bytes.begin(), G(1).bytes.end()), before);
  // Column 2 leads to the box score of a played game, while column 7 of an unplayed one only gives
  // a message.
  EXPECT_TRUE(ClickScheduleCell(1, 2).wantsBox);

  PutGame(2, 4, 10, "U");
  EXPECT_EQ(ClickScheduleCell(2, 7).edit.message, "This game has not been played");
  // Each click moves one field on from the value PutGame gave it: N to D, C to H for the home
  // manager, and game 1 to game 2 of the day.
  ClickScheduleCell(2, kTimeColumn);
  ClickScheduleCell(2, kHomeManagerColumn);
  ClickScheduleCell(2, kGameOfDayColumn);
  EXPECT_EQ(G(2).Get(sg::DayNight), "D");
  EXPECT_EQ(G(2).Get(sg::ManagerKinds, 2), "H");
  EXPECT_EQ(G(2).Get(sg::GameOfDay), 2);
}

TEST_F(ScheduleEditingTest, BulkToolsAndTheFavouriteTeam) {
  // Club 2 is at home in the first game and visits in the second, so making it human managed must
  // set a different side in each: CH, then HC. SetAllManagers comes before that to wipe out the H
  // left by the home manager tool.
  PutGame(1, 4, 9, "U", 1, 2);
  PutGame(2, 4, 10, "U", 2, 3);
  SetAllHomeManagers('H');
  EXPECT_EQ(G(1).Get(sg::ManagerKinds, 1) + G(1).Get(sg::ManagerKinds, 2), "CH");
  SetAllManagers('C');
  MakeTeamHumanManaged(2);
  EXPECT_EQ(G(1).Get(sg::ManagerKinds, 1) + G(1).Get(sg::ManagerKinds, 2), "CH");
  EXPECT_EQ(G(2).Get(sg::ManagerKinds, 1) + G(2).Get(sg::ManagerKinds, 2), "HC");
  SetAllGameTimes('D');
  EXPECT_EQ(G(2).Get(sg::DayNight), "D");
}

// On a league folder: the file written and the scores that follow their games.
class SortedSaveTest : public testing::FreshStateTest {
 protected:
  std::string FileBytes() {
    // A missing or unreadable file becomes an empty string, so the comparisons on it fail instead
    // of the test crashing.
    return platform::ReadWholeFile(platform::HostPath(league::ScheduleFilePath())).value_or("");
  }
  std::vector<int> FileDays() {
    const std::string bytes = FileBytes();
    std::vector<int> days;
    // The loop takes whole records only, so a cut record at the end is left out. Dates come back
    // as month * 100 + day in file order, which shows the sorting as well as the choice of games.
    for (std::size_t at = 0; at + sg::kRecordLength <= bytes.size(); at += sg::kRecordLength)
      days.push_back(static_cast<unsigned char>(bytes[at + 5]) * 100 + static_cast<unsigned char>(bytes[at + 6]));
    return days;
  }
  testing::FixtureLeague fixture;
};

TEST_F(SortedSaveTest, WritesByDateWithoutDeletedOrOffCalendarGames) {
  // Only games 1 and 3 may survive: 2 and 4 have the statuses X and D, 5 has month 13, 6 has day
  // 32 and 7 has no visitor. The two are left in date order, in the file and in memory alike.
  PutGame(1, 5, 2, "U");
  PutGame(2, 4, 30, "X");
  PutGame(3, 4, 30, "U");
  PutGame(4, 5, 2, "D");
  PutGame(5, 13, 1, "U");
  PutGame(6, 4, 32, "U");
  PutGame(7, 4, 1, "U", 0, 2);
  ASSERT_TRUE(SaveSortedSchedule());
  EXPECT_EQ(FileDays(), (std::vector<int>{430, 502}));
  EXPECT_EQ(league::League().schedule.ScheduleCount, 2);
}

TEST_F(SortedSaveTest, EachScoreFollowsItsGameToItsNewPlace) {
  PutGame(1, 5, 2, "P");
  PutGame(2, 4, 30, "P");
  PutGame(3, 4, 29, "D");
  auto& s = league::League().schedule;
  s.ScoresCount = 3;
  // Each score starts at the game of its own number. Sorting puts April 30 first and May 2 second,
  // and drops the deleted April 29 game, so the references 1, 2 and 3 become 2, 1 and 0. The
  // scores keep their own places; just the reference changes, and 0 means no game.
  const int pointsAt[4] = {0, 1, 2, 3};
  for (int k = 1; k <= 3; ++k) {
    s.ScoresTable[static_cast<std::size_t>(k)].Set(gs::FormatMark, 99);
    s.ScoresTable[static_cast<std::size_t>(k)].Set(gs::ScheduleGameIndex, pointsAt[k]);
  }
  ASSERT_TRUE(SaveSortedSchedule());
  EXPECT_EQ(s.ScoresTable[1].Get(gs::ScheduleGameIndex), 2);
  EXPECT_EQ(s.ScoresTable[2].Get(gs::ScheduleGameIndex), 1);
  EXPECT_EQ(s.ScoresTable[3].Get(gs::ScheduleGameIndex), 0);
  // The scores file holds the same numbers.
  const auto scores = platform::ReadWholeFile(
      platform::HostPath(league::League().folders.LeagueFolder + std::string(league::kScoresFileName)));
  ASSERT_TRUE(scores.has_value());
  ASSERT_GE(scores->size(), 2 * gs::kRecordLength);
  auto index = [&](int k) {
    const std::size_t at = static_cast<std::size_t>(k - 1) * gs::kRecordLength + gs::ScheduleGameIndex.offset;
    // The index is stored low byte first, and the casts keep a byte above 127 from turning
    // negative.
    return static_cast<unsigned char>((*scores)[at]) | static_cast<unsigned char>((*scores)[at + 1]) << 8;
  };
  EXPECT_EQ(index(1), 2);
  EXPECT_EQ(index(2), 1);
}

TEST_F(SortedSaveTest, EraseKeepsThePostedGamesOfABegunSeason) {
  PutGame(1, 4, 10, "U");
  PutGame(2, 4, 9, "P");
  // The headline marks the posted game, so the test can tell that the whole record moved from
  // place 2 to place 1 and not just its date.
  G(2).Set(sg::Headline, "Harrowgate wins");
  const ScheduleEdit e = EraseSchedule();
  EXPECT_NE(e.message.find("1 posted game was kept"), std::string::npos) << e.message;
  EXPECT_EQ(FileDays(), (std::vector<int>{409}));
  EXPECT_EQ(TrimBlanks(G(1).Get(sg::Headline)), "Harrowgate wins");
}

TEST_F(SortedSaveTest, ANewScheduleIsMadeTheLeaguesOnlyWhenItsFileIsWritten) {
  PutGame(1, 4, 10, "U");
  ASSERT_TRUE(SaveSortedSchedule());
  const std::string saved = FileBytes();
  // A name with a backslash is refused, and the league goes on with the schedule file it had.
  ScheduleEdit e = NewScheduleFile("a\\b", false);
  EXPECT_FALSE(e.changed);
  EXPECT_EQ(league::League().schedule.ScheduleFileName, "SKED.SKD");
  // The disk failure is made on purpose, and the call with 0 ends it before the next attempt. In
  // between, the league must still name SKED.SKD, because a new name without a written file would
  // leave it with no schedule to load.
  platform::FailDiskWrite(1, true);
  e = NewScheduleFile("Second", true);
  platform::FailDiskWrite(0);
  EXPECT_FALSE(e.changed);
  EXPECT_NE(e.message.find("keeps its schedule SKED.SKD"), std::string::npos) << e.message;
  EXPECT_EQ(league::League().schedule.ScheduleFileName, "SKED.SKD");
  // The blanks around the name are trimmed and .skd is added. The true argument asks for a copy of
  // the current schedule, where false starts an empty one.
  e = NewScheduleFile(" Second ", true);
  ASSERT_TRUE(e.changed) << e.message;
  EXPECT_EQ(league::League().schedule.ScheduleFileName, "Second.skd");
  EXPECT_EQ(FileBytes().size(), saved.size());  // the copy, as the load then repairs it
  // An empty name box gives the name ".skd", made empty and taken.
  e = NewScheduleFile("  ", false);
  ASSERT_TRUE(e.changed) << e.message;
  EXPECT_EQ(league::League().schedule.ScheduleFileName, ".skd");
  EXPECT_EQ(league::League().schedule.ScheduleCount, 0);
}

// A schedule far shorter than the season would read as a cut file at the next
// start-up: the season's length follows it down, in the same commit.
TEST_F(SortedSaveTest, ASchedulesShortOfTheSeasonShortensTheSeason) {
  struct Case {
    int season, games, seasonAfter;
    bool told;
  };
  // 154 games against 3 scheduled cuts the season to 3 and tells the user. A season of 4 is only
  // one game short and stays, and a length of 0 is left at 0 without a message.
  const Case cases[] = {{154, 3, 3, true}, {4, 3, 4, false}, {0, 3, 0, false}};
  // All games here pair clubs 1 and 2, so with just these two active every club plays each
  // scheduled game and 3 games are a season of 3.
  for (const int club : {1, 2}) league::League().teams.TeamTable[club].Set(records::team::Active, 1);
  for (const Case& c : cases) {
    auto& rules = league::League().rules.LeagueRules;
    rules.Set(records::league_rules::SeasonGames, c.season);
    for (int i = 1; i <= c.games; ++i) PutGame(i, 4, 10 + i, "U");
    // Messages pile up in the fixture, so the one from the first case would otherwise count for
    // the cases that must stay silent.
    fixture.dialogs.messages.clear();
    ASSERT_TRUE(SaveSortedSchedule());
    EXPECT_EQ(rules.Get(records::league_rules::SeasonGames), c.seasonAfter) << c.season;
    EXPECT_EQ(!fixture.dialogs.messages.empty(), c.told) << c.season;
  }
  // A failed write leaves the season's length as it was.
  auto& rules = league::League().rules.LeagueRules;
  rules.Set(records::league_rules::SeasonGames, 154);
  // Five games would shorten the season of 154 if the save went through. The length must stay 154
  // in memory when the write fails, or it would no longer agree with the files.
  for (int i = 1; i <= 5; ++i) PutGame(i, 5, 10 + i, "U");
  platform::FailDiskWrite(1, true);
  EXPECT_FALSE(SaveSortedSchedule());
  platform::FailDiskWrite(0);
  EXPECT_EQ(rules.Get(records::league_rules::SeasonGames), 154);
}

}  // namespace
}  // namespace halvar::season
