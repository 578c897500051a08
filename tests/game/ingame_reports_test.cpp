// The reports read during a game of the bundled 1927 American League, their
// permissions and the box panel's place; and the replay list's geometry.
#include "game/ingame_reports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/game_state.h"
#include "engine/pitch/headless_game.h"
#include "engine/pitch/pitch_step.h"
#include "formulas/random.h"
#include "game/replay_frame.h"
#include "game/second_screen/report_tabs.h"
#include "records/team_record.h"
#include "league/files/league_state.h"
#include "platform/files.h"
#include "records/game_setup_record.h"
#include "season/saves/saved_game.h"
#include "platform/basic.h"
#include "season/box/box_score.h"
#include "season/box/game_reports.h"
#include "support/game_fixture.h"
#include "season/setup/off_schedule_game.h"

namespace halvar::game {
namespace {

namespace gs = records::game_setup;

bool Holds(const std::vector<std::string>& lines, const std::string& text) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

class InGameReportsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(season_.Installed());
    formulas::SeedRandom(3);
    ASSERT_TRUE(season::SetUpOffScheduleGame({.visitor = 1, .home = 2, .reviewRosters = true}).Ok());
    for (int k = 0; k < 25 && !engine::TheGame().GameOver; ++k) engine::PlayNextPitch();
  }
  testing::SeasonGame season_;
};

// The box so far goes out as the box file "BoxTemp.Box" and comes back in:
// what is read back is the box the game in memory makes, with the score
// sheet and the plays the preferences add, at each stage of a game; the game
// goes on as it was, its draws and pitchers' exit marks untouched.
class InGameBoxFileTest : public ::testing::TestWithParam<int> {};

std::vector<std::string> Trimmed(std::vector<std::string> lines) {
  for (auto& line : lines) line = platform::RTrim(line);
  return lines;
}

TEST_P(InGameBoxFileTest, TheBoxReadBackIsTheBoxOfTheGameInMemory) {
  testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  formulas::SeedRandom(11);
  ASSERT_TRUE(season::SetUpOffScheduleGame({.visitor = 3, .home = 6, .reviewRosters = true}).Ok());
  for (int k = 0; k < GetParam() && !engine::TheGame().GameOver; ++k) engine::PlayNextPitch();
  auto& setup = league::League().setup.GameSetup;
  for (const auto& [sheet, plays] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
    setup.Set(gs::BoxScoresheet, static_cast<std::uint8_t>(sheet));
    setup.Set(gs::BoxPlayByPlay, static_cast<std::uint8_t>(plays));
    std::vector<std::string> memory = season::BoxScoreLines(season::BoxPreferencesOf(setup));
    if (sheet == 1) {
      memory.insert(memory.end(), 3, "");
      const auto card = ScorecardLinesForDisplay();
      memory.insert(memory.end(), card.begin(), card.end());
    }
    if (plays == 1) {
      memory.insert(memory.end(), 3, "");
      // Made for the game on the screen: a finished game's recap stops after its batters.
      const auto lines = season::PlayByPlayLines(true);
      memory.insert(memory.end(), lines.begin(), lines.end());
    }
    const auto exits = engine::TheGame().PitcherOutTexts;
    const int playLines = engine::TheGame().PlayLineCount;
    formulas::SeedRandom(99);
    const InGameBoxReport box = InGameBoxScore();
    const int next = formulas::RandomNumber(1000);
    formulas::SeedRandom(99);
    EXPECT_EQ(next, formulas::RandomNumber(1000)) << "the report drew from the game's sequence";
    ASSERT_EQ(box.problem, "");
    EXPECT_GE(box.lines.size(), 20u);
    EXPECT_EQ(Trimmed(box.lines), Trimmed(memory)) << "sheet " << sheet << ", plays " << plays;
    EXPECT_EQ(engine::TheGame().PitcherOutTexts, exits);
    EXPECT_EQ(engine::TheGame().PlayLineCount, playLines);
    EXPECT_TRUE(platform::FileExists(season::LeagueFolderFile(kInGameBoxFile)));
  }
  // The Now Playing panel's box: the live box first, then the same report.
  setup.Set(gs::BoxPlayByPlay, std::uint8_t{0});
  const auto screen = InGameBoxScore().lines;
  EXPECT_EQ(InGameBoxScore(kLiveBoxFile).lines, screen);
  EXPECT_TRUE(platform::FileExists(season::LeagueFolderFile(kLiveBoxFile)));
  EXPECT_EQ(InGameReportLines(InGameReport::BoxScore), screen);
}

// Before the first pitch, in the third inning, late and at the end.
INSTANTIATE_TEST_SUITE_P(Stages, InGameBoxFileTest, ::testing::Values(0, 60, 220, 400));

// A box file that cannot be written says so and shows nothing.
TEST_F(InGameReportsTest, ABoxFileThatCannotBeWrittenIsNamed) {
  ASSERT_TRUE(platform::MakeDirectory(season::LeagueFolderFile(kInGameBoxFile)));
  const InGameBoxReport box = InGameBoxScore();
  EXPECT_TRUE(box.lines.empty());
  EXPECT_NE(box.problem.find(kInGameBoxFile), std::string::npos) << box.problem;
}

TEST_F(InGameReportsTest, TheLeagueReportsComeFromTheLeaguesFiles) {
  const auto standings = InGameReportLines(InGameReport::Standings);
  EXPECT_FALSE(standings.empty());
  // The leaders: two tables of 20 ranks each, headers at columns 1, 33 and 63.
  const auto batting = second_screen::GameScreenLeaderLines(true);
  const auto pitching = second_screen::GameScreenLeaderLines(false);
  ASSERT_EQ(batting.size(), 45u);
  ASSERT_EQ(pitching.size(), 45u);
  EXPECT_TRUE(Holds(batting, "Batting Average"));
  EXPECT_TRUE(Holds(batting, "Stolen Bases"));
  EXPECT_TRUE(Holds(pitching, "Strikeouts"));
  EXPECT_EQ(batting[1].find("Home Runs"), 32u + 3);
  EXPECT_EQ(batting[21].substr(0, 5), "   20");
  // A batter's name takes 14 places before his club, a pitcher's 15.
  const auto clubAt = [](const std::string& line, std::size_t at) {
    for (const auto& club : league::League().teams.TeamTable)
      if (line.size() >= at + 3 && line.substr(at, 3) == club.Get(records::team::Abbreviation) &&
          !platform::Trim(club.Get(records::team::Abbreviation)).empty())
        return true;
    return false;
  };
  EXPECT_TRUE(clubAt(batting[2], 6 + 14)) << batting[2];
  EXPECT_TRUE(clubAt(pitching[2], 6 + 15)) << pitching[2];
}

// Showing the score sheet, alone or under the box, leaves the game as it was.
TEST_F(InGameReportsTest, TheScoreSheetLeavesThePitchersExitMarks) {
  auto& setup = league::League().setup.GameSetup;
  setup.Set(gs::BoxScoresheet, std::uint8_t{1});
  const auto before = engine::TheGame().PitcherOutTexts;
  for (const InGameReport shown : {InGameReport::ScoreSheet, InGameReport::BoxScore}) {
    EXPECT_FALSE(InGameReportLines(shown).empty());
    EXPECT_EQ(engine::TheGame().PitcherOutTexts, before);
  }
}

// The joining computer of a head-to-head game gets no versus logs.
TEST_F(InGameReportsTest, TheVersusLogsAreRefusedToTheRemotePlayer) {
  EXPECT_TRUE(TeamVersusTeamTest().Allowed());
  engine::TheGame().Today.headToHead = true;
  EXPECT_EQ(TeamVersusTeamTest().text, "Not available for remote player!");
  EXPECT_EQ(TeamVersusTeamTest().title, "");  // the program's name
  engine::TheGame().Today.headToHead = false;
}

TEST(InGameReportRules, TheTurnLightRefusesEachReportItsOwnWay) {
  const ScreenTurn red{.turnLightRed = true};
  EXPECT_EQ(InGameReportTest(InGameReport::BoxScore, red).verdict, Verdict::Silent);
  EXPECT_EQ(InGameReportTest(InGameReport::PlayByPlay, red).verdict, Verdict::Beep);
  EXPECT_TRUE(InGameReportTest(InGameReport::ScoreSheet, red).Allowed());
  EXPECT_TRUE(InGameReportTest(InGameReport::Standings, red).Allowed());  // the host
  engine::TheGame().Today.headToHead = true;
  EXPECT_EQ(InGameReportTest(InGameReport::Standings, red).verdict, Verdict::Beep);
  engine::TheGame().Today.headToHead = false;
  EXPECT_TRUE(InGameReportTest(InGameReport::BoxScore).Allowed());
}

TEST(InGameReportRules, TheBoxPanelFollowsTheWindow) {
  const BoxPanelLayout box = LayOutBoxPanel(InGameReport::BoxScore, 10000, 8000, 1000, 400);
  EXPECT_DOUBLE_EQ(box.panel.width, 9000);
  EXPECT_DOUBLE_EQ(box.panel.left, 500);
  EXPECT_DOUBLE_EQ(box.hideLeft, 4000);
  const BoxPanelLayout standings = LayOutBoxPanel(InGameReport::Standings, 10000, 8000, 1000, 400);
  EXPECT_DOUBLE_EQ(standings.panel.height, 7600);
  EXPECT_DOUBLE_EQ(standings.hideLeft, 9500 - 1000 - 200);
  EXPECT_DOUBLE_EQ(LayOutBoxPanel(InGameReport::ScoreSheet, 10000, 8000, 1000, 400).panel.height, 7200);
}

TEST(ReplayFrame, TheButtonsFrameIsShorterWithAWiderListAndKeepsItsButtonInside) {
  const Rect outline{0, 0, 5000, 3000}, pbp{200, 6000, 5000, 3000};
  const ReplayFrameLayout button = LayOutReplayFrame(outline, pbp, 800, 300);
  const ReplayFrameLayout menu = LayOutReplayMenuFrame(outline, pbp, 800, 300);
  EXPECT_DOUBLE_EQ(menu.frame.height - button.frame.height, 20);
  EXPECT_DOUBLE_EQ(button.list.width - menu.list.width, 40);
  EXPECT_DOUBLE_EQ(button.frame.left, 200);
  const ReplayFrameLayout tiny = LayOutReplayFrame({0, 0, 2000, 400}, pbp, 800, 300);
  EXPECT_LE(tiny.hide.top + tiny.hide.height, tiny.frame.height + 20);
}

}  // namespace
}  // namespace halvar::game
