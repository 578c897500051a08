// The box score's columns and notes follow the game preferences of the
// setup: each flag turns its column on and off, and a finished game's
// pitcher lines carry the EPC and form columns their heading names.
#include <gtest/gtest.h>

#include "engine/core/game_state.h"
#include "engine/pitch/headless_game.h"
#include "formulas/random.h"
#include "league/files/league_state.h"
#include "league/loader/daily_status.h"
#include "records/game_setup_record.h"
#include "season/box/box_score.h"
#include "season/box/box_state.h"
#include "support/game_fixture.h"
#include "season/setup/off_schedule_game.h"

namespace halvar::season {
namespace {

namespace gs = records::game_setup;

class BoxPreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!season_.Installed()) GTEST_SKIP() << "the bundled season is not available";
    formulas::SeedRandom(11);
    ASSERT_TRUE(season::SetUpOffScheduleGame({.visitor = 1, .home = 2, .reviewRosters = true}).Ok());
    ASSERT_GT(engine::PlayHeadlessGame(2000), 0);
  }
  static records::GameSetupRecord& Prefs() { return league::League().setup.GameSetup; }
  testing::SeasonGame season_;
};

TEST_F(BoxPreferencesTest, EachColumnFollowsItsFlag) {
  struct Case {
    records::At<std::uint8_t> flag;
    const char* piece;
    bool batting;
  };
  const Case cases[] = {
      {gs::BoxStrikeoutsAndWalks, " W  K ", true},  {gs::BoxExtraBaseHits, "2B 3B HR ", true},
      {gs::BoxBatterLob, "LOB ", true},              {gs::BoxBattingAverage, "  Avg ", true},
      {gs::BoxBattingOps, "  OPS ", true},           {gs::BoxFieldingStats, " PO  A  E", true},
      {gs::BoxHomeRunsAllowed, " HR  W", false},     {gs::BoxBallStrikeCount, "  S   B ", false},
      {gs::BoxEra, "   ERA", false},                 {gs::EndOfGameStuffReport, "     EPC  Stf", false},
      {gs::StartingPitcherGameScore, "  GSc", false},
  };
  for (const auto& c : cases) {
    for (int on : {0, 1}) {
      SCOPED_TRACE(std::string(c.piece) + (on ? " on" : " off"));
      Prefs().Set(c.flag, on);
      const BoxPreferences pref = CurrentBoxPreferences();
      const std::string header = c.batting ? BoxBattingHeader(pref, false) : BoxPitchingHeader(pref, true);
      EXPECT_EQ(header.find(c.piece) != std::string::npos, on == 1) << header;
      // The box score written for the game holds the heading as chosen.
      const auto lines = BoxScoreLines(pref);
      bool found = false;
      for (const auto& line : lines) found = found || line.find(header) != std::string::npos;
      EXPECT_TRUE(found);
    }
    Prefs().Set(c.flag, 1);
  }
}

TEST_F(BoxPreferencesTest, NotesAndStoredGameReportsFollowTheirFlags) {
  struct Case {
    records::At<std::uint8_t> flag;
    bool BoxPreferences::*choice;
  };
  const Case cases[] = {
      {gs::BoxSubDescriptions, &BoxPreferences::SubDescriptions}, {gs::BoxHomeRunHitOff, &BoxPreferences::HomeRunPitcher},
      {gs::BoxStealsOff, &BoxPreferences::StealsOff},             {gs::BoxPickoffs, &BoxPreferences::Pickoffs},
      {gs::BoxBatterRbiTotals, &BoxPreferences::RbiTotals},       {gs::BoxIntentionalWalksOff, &BoxPreferences::IntentionalWalksOff},
      {gs::BoxGreatPlays, &BoxPreferences::GreatPlays},           {gs::BoxOutfieldAssists, &BoxPreferences::OutfieldAssists},
      {gs::BoxBatterLobSummary, &BoxPreferences::LobSummary},     {gs::BoxScoresheet, &BoxPreferences::Scoresheet},
      {gs::BoxPlayByPlay, &BoxPreferences::PlayByPlay},
  };
  for (const auto& c : cases) {
    for (int on : {0, 1}) {
      Prefs().Set(c.flag, on);
      EXPECT_EQ(CurrentBoxPreferences().*c.choice, on == 1) << c.flag.offset;
    }
  }
  // A setup that was never loaded keeps the writer's own choices.
  records::GameSetupRecord unloaded;
  EXPECT_EQ(BoxPreferencesOf(unloaded).Era, BoxPreferences{}.Era);
}

TEST_F(BoxPreferencesTest, FinishedGamePitcherLinesHoldTheEpcAndFormColumns) {
  ASSERT_TRUE(engine::TheGame().GameOver);
  Prefs().Set(gs::EndOfGameStuffReport, 1);
  Prefs().Set(gs::StartingPitcherGameScore, 1);
  auto& daily = league::DailyStatus();
  const BoxPreferences pref = CurrentBoxPreferences();
  const std::string header = BoxPitchingHeader(pref, true);
  const std::size_t epc = 27 + header.find("     EPC  Stf");
  int pitchers = 0;
  const auto lines = BoxScoreLines(pref);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find(header) != 27) continue;
    // The pitcher lines up to the totals line, which starts in column 25.
    for (std::size_t j = i + 1; j < lines.size() && lines[j].substr(0, 24) != std::string(24, ' '); ++j) {
      ASSERT_GT(lines[j].size(), epc + 12) << lines[j];
      EXPECT_EQ(lines[j][epc + 8], ')') << lines[j];
      ++pitchers;
    }
  }
  EXPECT_GE(pitchers, 2);
  // The form of the day stands under "Stf".
  const int starter = engine::TheGame().PitchersUsed[1][1];
  daily.DailyForm[1][static_cast<std::size_t>(starter)] = -2;
  daily.PermanentEPC[1][static_cast<std::size_t>(starter)] = 95;
  daily.GameEPC[1][static_cast<std::size_t>(starter)] = 88;
  for (const auto& line : BoxScoreLines(pref)) {
    if (line.find("95(88)  --") != std::string::npos) return;
  }
  ADD_FAILURE() << "the starter's line shows no EPC and form";
}

}  // namespace
}  // namespace halvar::season
