// The game screen's zoom options and the rules window's inning pauses each
// keep their own bytes: the options are the program setup's, the inning
// pauses the rules file's, and neither side's change reaches the other's.
#include <gtest/gtest.h>

#include <string>

#include "formulas/random.h"
#include "game/game_session.h"
#include "league/files/league_state.h"
#include "league/files/rules.h"
#include "maintenance/rules_model.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "support/game_fixture.h"

namespace halvar::game {
namespace {

namespace gs = records::game_setup;
namespace lr = records::league_rules;

// Each test runs on an installed season with its own files, because the rules are saved to disk
// and sessions are set up from them.
class PauseOptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(season.Installed());
    formulas::SeedRandom(5);
  }
  // Returns the file as it is on disk, so that a comparison also catches a write that never
  // touched the record in memory. A file that cannot be read gives an empty string.
  std::string RulesFile() const {
    return platform::ReadWholeFile(platform::HostPath(league::LeagueRulesFilePath())).value_or("");
  }
  // Both records have a field named PauseSettings, indexed from 1. The tests set the two
  // differently, so that reading or writing the wrong one shows.
  records::GameSetupRecord& SetupRecord() { return league::League().setup.GameSetup; }
  records::LeagueRulesRecord& Rules() { return league::League().rules.LeagueRules; }
  halvar::testing::SeasonGame season;
};

TEST_F(PauseOptionsTest, AZoomOptionSwitchedLeavesTheInningPauses) {
  // All the inning pauses are on and all the zoom options off. The file is read back only after
  // the save, so it holds these values.
  for (int k = 1; k <= kPauseOptions; ++k) Rules().Set(lr::PauseSettings, k, std::uint8_t{1});
  ASSERT_TRUE(league::SaveLeagueRules());
  const std::string rulesBefore = RulesFile();
  for (int k = 1; k <= kPauseOptions; ++k) SetupRecord().Set(gs::PauseSettings, k, std::uint8_t{0});
  // Without the marker the session's setup would apply the one-time default and switch the last
  // option on, and the loop below would fail.
  SetupRecord().Set(gs::PauseSettingsMarker, gs::kPauseSettingsDone);

  GameSession session;
  // An empty string means the setup succeeded; otherwise the text is shown in the failure.
  ASSERT_EQ(session.SetUpExhibition(1, 3, Managed::Visitor), "");
  for (int k = 1; k <= kPauseOptions; ++k) EXPECT_FALSE(session.PauseOption(k)) << "an inning pause read as option " << k;
  session.TogglePauseOption(2);
  EXPECT_TRUE(session.PauseOption(2));
  EXPECT_EQ(SetupRecord().Get(gs::PauseSettings, 2), 1);
  for (int k = 1; k <= kPauseOptions; ++k) EXPECT_EQ(Rules().Get(lr::PauseSettings, k), 1);
  EXPECT_EQ(RulesFile(), rulesBefore);
}

TEST_F(PauseOptionsTest, InningPausesSavedLeaveTheZoomOptions) {
  SetupRecord().Set(gs::PauseSettingsMarker, gs::kPauseSettingsDone);
  for (int k = 1; k <= kPauseOptions; ++k) SetupRecord().Set(gs::PauseSettings, k, static_cast<std::uint8_t>(k == 3 ? 1 : 0));
  // A copy, not a reference: compared with the live record after the save, it shows a change in
  // any field.
  const records::GameSetupRecord setupBefore = SetupRecord();
  maintenance::RulesWindowModel model;
  model.Open(5);
  // The lists numbered 7 and 9 are stored as inning pauses 3 and 5, as the checks after the save
  // show.
  ASSERT_TRUE(model.SetValue("ScoreWithinList7", 4).ok);
  ASSERT_TRUE(model.SetValue("ScoreWithinList9", 2).ok);
  ASSERT_TRUE(model.Save().ok);
  EXPECT_EQ(Rules().Get(lr::PauseSettings, 3), 4);
  EXPECT_EQ(Rules().Get(lr::PauseSettings, 5), 2);
  EXPECT_EQ(SetupRecord(), setupBefore);

  GameSession session;
  ASSERT_EQ(session.SetUpExhibition(1, 3, Managed::Visitor), "");
  // Option 3 is on because the setup holds 1, not because the rules hold 4 there. Option 5 stays
  // off although the rules now hold 2.
  for (int k = 1; k <= kPauseOptions; ++k) EXPECT_EQ(session.PauseOption(k), k == 3) << k;
}

// The score-margin options hold 0 or 1: another stored value is off and
// written back so; the runners-on and no-hitter options are left as stored.
TEST_F(PauseOptionsTest, AMarginOptionStoredAboveOneIsOffAndCorrected) {
  SetupRecord().Set(gs::PauseSettingsMarker, gs::kPauseSettingsDone);
  for (int k = 1; k <= kPauseOptions; ++k) SetupRecord().Set(gs::PauseSettings, k, std::uint8_t{2});
  GameSession session;
  ASSERT_EQ(session.SetUpExhibition(1, 3, Managed::Visitor), "");
  // Options 2 to 4 are the score margins. The first and the last lie outside this range and must
  // still hold 2 afterwards.
  for (int k = 2; k <= 4; ++k) {
    EXPECT_FALSE(session.PauseOption(k)) << k;
    EXPECT_EQ(SetupRecord().Get(gs::PauseSettings, k), 0) << k;
  }
  EXPECT_EQ(SetupRecord().Get(gs::PauseSettings, 1), 2);
  EXPECT_EQ(SetupRecord().Get(gs::PauseSettings, kPauseOptions), 2);
}

// The one-time default turns the no-hitter option on once; switched off, it stays off.
TEST_F(PauseOptionsTest, TheNoHitterOptionIsOnceOnByDefault) {
  // A marker of 0 says the default has not been applied yet, so the option stored as off must come
  // up on.
  SetupRecord().Set(gs::PauseSettingsMarker, std::uint8_t{0});
  SetupRecord().Set(gs::PauseSettings, kPauseOptions, std::uint8_t{0});
  {
    GameSession session;
    ASSERT_EQ(session.SetUpExhibition(1, 3, Managed::Visitor), "");
    EXPECT_TRUE(session.PauseOption(kPauseOptions));
    // This switches the option off again after the default. The second session finds the default
    // already applied and must leave the choice alone.
    session.TogglePauseOption(kPauseOptions);
  }
  GameSession again;
  ASSERT_EQ(again.SetUpExhibition(1, 3, Managed::Visitor), "");
  EXPECT_FALSE(again.PauseOption(kPauseOptions));
}

}  // namespace
}  // namespace halvar::game
