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
#include "league/files/league_state.h"
#include "platform/files.h"
#include "records/game_setup_record.h"
#include "season/saves/saved_game.h"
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

TEST_F(InGameReportsTest, TheBoxSoFarAddsWhatTheBoxPreferencesAsk) {
  auto& setup = league::League().setup.GameSetup;
  setup.Set(gs::BoxScoresheet, std::uint8_t{0});
  setup.Set(gs::BoxPlayByPlay, std::uint8_t{0});
  const auto plain = InGameReportLines(InGameReport::BoxScore);
  ASSERT_FALSE(plain.empty());
  setup.Set(gs::BoxPlayByPlay, std::uint8_t{1});
  const auto withPlays = InGameReportLines(InGameReport::BoxScore);
  const auto plays = InGameReportLines(InGameReport::PlayByPlay);
  EXPECT_EQ(withPlays.size(), plain.size() + 3 + plays.size());
  EXPECT_EQ(withPlays[plain.size()], "");
  // Nothing is left in the league folder.
  EXPECT_FALSE(platform::FileExists(season::LeagueFolderFile("BoxTemp.Box")));
}

TEST_F(InGameReportsTest, TheLeagueReportsComeFromTheLeaguesFiles) {
  const auto standings = InGameReportLines(InGameReport::Standings);
  EXPECT_FALSE(standings.empty());
  const auto batting = InGameReportLines(InGameReport::BattingLeaders);
  EXPECT_TRUE(Holds(batting, "Batting Average"));
  EXPECT_TRUE(Holds(batting, "Stolen Bases"));
  const auto pitching = InGameReportLines(InGameReport::PitchingLeaders);
  EXPECT_TRUE(Holds(pitching, "Strikeouts"));
  // Header columns start at 1, 33 and 63.
  EXPECT_EQ(batting[1].find("Home Runs"), 32u + 3);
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
