// The league games summary: one line a game in date order, dashed lines between dates.
#include <gtest/gtest.h>

#include "league/files/league_state.h"
#include "season/box/games_summary.h"
#include "support/fresh_state.h"

namespace halvar::season {
namespace {

namespace gs = records::game_score;

// Checks the text of the league games summary from records built in memory, so no league files are
// read by the checks themselves. SetUp puts month and city names in the shared league state,
// because a summary line is built from a game record that holds just team and month numbers. Game
// then fills numbered records, and the tests pass them with the highest number used to the list
// builder, whose result feeds both the report and the lookup of a box file. The long-city test
// needs none of this state.
class GamesSummaryTest : public ::testing::Test, private testing::FreshProgramState {
 protected:
  void SetUp() override {
    auto& lg = league::League();
    const char* months[] = {"", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int m = 0; m <= 12; ++m) lg.names.MonthNames[static_cast<std::size_t>(m)] = months[m];
    lg.teams.TeamTable[1].Set(records::team::City, "Boston");
    lg.teams.TeamTable[2].Set(records::team::City, "Chicago");
    scores_.resize(10);
  }

  // Game n: Boston at Chicago on month/day, game `ofDay` of the day.
  void Game(int n, int month, int day, int ofDay, int innings = 9, const char* kind = "L") {
    auto& r = scores_[static_cast<std::size_t>(n)];
    r.Set(gs::VisitorTeam, 1);
    r.Set(gs::HomeTeam, 2);
    r.Set(gs::Month, month);
    r.Set(gs::Day, day);
    r.Set(gs::GameOfDay, ofDay);
    r.Set(gs::Innings, innings);
    r.Set(gs::GameKind, kind);
    // The visitors' runs equal the game's number and the home team has 2, so game 1 reads as a 1-2
    // score.
    r.Set(gs::TeamTotals, 1, n);
    r.Set(gs::TeamTotals, 2, 2);
    r.Set(gs::TeamTexts, 1, " 45-32 ");
    r.Set(gs::TeamTexts, 2, " 32-45 ");
    r.Set(gs::PitcherLines, 1, "Grove 12-4");
    r.Set(gs::PitcherLines, 2, "Lyons 8-9");
    r.Set(gs::PitcherLines, 3, "");
    count_ = std::max(count_, n);
  }

  // Slot 0 stays unused because game number 0 marks a dashed line; Game can take 1 to 9 without
  // running past the ten records.
  std::vector<records::GameScoreRecord> scores_;
  int count_ = 0;
};

TEST_F(GamesSummaryTest, AGameLineStandsInItsColumns) {
  Game(1, 7, 4, 1);
  Game(2, 7, 5, 1, 12, "P");
  const std::string teams = "Boston(45-32) 1, Chicago(32-45) 2";
  const std::string line = GamesSummaryLine(scores_[1]);
  // The widths add up as 16 for date and innings, 50 for the teams, 2 spaces, then three pitcher
  // fields of 18 with a space after each: 16 + 50 + 2 + 57 = 125.
  EXPECT_EQ(line.size(), 125u);
  EXPECT_EQ(line, "  Jul  4        " + teams + std::string(50 - teams.size(), ' ') + "  " + "Grove 12-4" +
                      std::string(8, ' ') + " " + "Lyons 8-9" + std::string(9, ' ') + " " + std::string(18, ' ') + " ");
  // An extra-inning game fills the part that nine innings leave blank, and a kind of P adds a
  // prefix where L leaves two spaces.
  EXPECT_EQ(GamesSummaryLine(scores_[2]).substr(0, 16), "P-Jul  5 12 Inn ");
  EXPECT_EQ(GamesSummaryHeader().find("Win"), 68u);
  EXPECT_EQ(GamesSummaryHeader().find("Loss"), 87u);
  EXPECT_EQ(GamesSummaryHeader().find("Save"), 106u);
}

TEST_F(GamesSummaryTest, GamesComeInDateOrderWithDashesBetweenDates) {
  Game(1, 7, 4, 1);
  Game(2, 7, 4, 2);  // the second game of a doubleheader
  Game(3, 7, 3, 1);
  Game(4, 7, 4, 2);  // the same date and game of the day, posted later
  Game(5, 13, 1, 1);  // no such month: never listed
  const struct {
    bool oldestFirst;
    std::vector<int> games;
  } cases[] = {
      {false, {2, 4, 1, 0, 3}},
      {true, {3, 0, 1, 2, 4}},
  };
  for (const auto& c : cases) {
    // Oldest first is not the other list reversed: games 2 and 4 tie on date and game of the day
    // and keep their posting order both ways, while game 1 moves from behind them to the front of
    // its date.
    const auto summary = BuildGamesSummary(scores_, count_, c.oldestFirst);
    EXPECT_EQ(summary.gameOfLine, c.games) << c.oldestFirst;
    for (std::size_t i = 0; i < summary.lines.size(); ++i) {
      // Lines and game numbers run in parallel, so one index serves both.
      if (summary.gameOfLine[i] == 0) {
        EXPECT_EQ(summary.lines[i], std::string(150, '-'));
      }
    }
  }
  EXPECT_TRUE(BuildGamesSummary(scores_, 0, false).lines.empty());
}

TEST_F(GamesSummaryTest, TheReportAndTheBoxOfAChosenLine) {
  Game(1, 7, 3, 1);
  Game(2, 7, 4, 1);
  scores_[1].Set(gs::BoxFileName, "BOX1");
  scores_[2].Set(gs::BoxFileName, "BOX2");
  const auto summary = BuildGamesSummary(scores_, count_, false);
  const auto report = GamesSummaryReport(summary);
  // Two dates give two games and one dashed line, plus the header. The assertion stops the test
  // here on a wrong size, before begin() + 1 is used.
  ASSERT_EQ(report.size(), 4u);
  EXPECT_EQ(report[0], GamesSummaryHeader());
  EXPECT_EQ(std::vector<std::string>(report.begin() + 1, report.end()), summary.lines);
  // The game below the dashed line is the one shown; a dashed line or a
  // place past the list shows nothing.
  EXPECT_EQ(GameOfSummaryLine(summary, scores_, 0), "BOX2");
  EXPECT_EQ(GameOfSummaryLine(summary, scores_, 1), "");
  EXPECT_EQ(GameOfSummaryLine(summary, scores_, 2), "BOX1");
  EXPECT_EQ(GameOfSummaryLine(summary, scores_, 3), "");
  EXPECT_EQ(GamesSummaryReport(BuildGamesSummary(scores_, 0, false)), std::vector<std::string>{GamesSummaryHeader()});
}

TEST(GamesSummaryTeamsFieldTest, LongCitiesGiveWayBeforeTheScores) {
  const struct {
    const char* visitor;
    const char* visitorText;
    int visitorRuns;
    const char* home;
    const char* homeText;
    int homeRuns;
    std::string field;  // trimmed of the padding
  } cases[] = {
      {"Boston", "45-32", 1, "Chicago", "32-45", 2, "Boston(45-32) 1, Chicago(32-45) 2"},
      // 52 characters as they stand: the home runs used to be cut off.
      {"St. Louis Cardi", "22-14", 10, "Philadelphia Ph", "18-19", 4, "St. Louis Card(22-14) 10, Philadelphia Ph(18-19) 4"},
      {"Cincinnati Reds", "75-62", 12, "Philadelphia Ph", "65-74", 11, "Cincinnati Red(75-62) 12, Philadelphia P(65-74) 11"},
      {"San Francisco G", "86-75", 12, "Cincinnati Reds", "88-73", 10, "San Francisco (86-75) 12, Cincinnati Red(88-73) 10"},
  };
  for (const auto& c : cases) {
    const std::string field = TeamsField(c.visitor, c.visitorText, c.visitorRuns, c.home, c.homeText, c.homeRuns);
    // The field stays 50 wide. Cincinnati at Philadelphia needs 52, so each city loses one letter;
    // St. Louis needs 51, so just the visitors' name is cut.
    EXPECT_EQ(field.size(), 50u) << c.field;
    EXPECT_EQ(field.substr(0, c.field.size()), c.field);
    EXPECT_EQ(field.find_first_not_of(' ', c.field.size()), std::string::npos) << c.field;
  }
}

}  // namespace
}  // namespace halvar::season
