// The runners code before each batter and the choice of pitch-by-pitch or at-bat mode.
#include <gtest/gtest.h>

#include "engine/pitch/game_services_test_support.h"
#include "platform/binding.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"

namespace halvar::engine::testing_services {
namespace {

namespace gs = records::game_setup;
namespace lr = records::league_rules;

// Stands in for the screen and records each mode it is told to show, in order, so a test can check
// both the calls and their absence.
struct ModeView : GameServicesView {
  void ShowPitchMode(int mode) override { shown.push_back(mode); }
  std::vector<int> shown;
};

class PitchModeTest : public ServicesTest {
 protected:
  void Runners(bool first, bool second, bool third) {
    // A base is occupied when it holds a player's number and empty at 0; which player stands there
    // does not matter to the code.
    TheGame().RunnerOnBase[1] = first ? 11 : 0;
    TheGame().RunnerOnBase[2] = second ? 12 : 0;
    TheGame().RunnerOnBase[3] = third ? 13 : 0;
  }
};

TEST_F(PitchModeTest, TheRunnersCodeListsTheOccupiedBases) {
  const struct { bool a, b, c; const char* code; } cases[] = {
      {false, false, false, ""}, {true, false, true, "13"}, {false, true, false, "2"}, {true, true, true, "123"}};
  for (const auto& c : cases) {
    Runners(c.a, c.b, c.c);
    RefreshRunnersAndPitchMode();
    EXPECT_EQ(TheGame().BasesOccupied, c.code);
  }
}

TEST_F(PitchModeTest, PreferencesAndLeagueRuleDecideTheMode) {
  // The two innings are the first in which play goes pitch by pitch, one for empty bases and one
  // for runners on. The rule fields have the same meaning and replace the preferences when rule is
  // 1.
  struct Case {
    int emptyInning, runnersInning, margin;  // preferences
    int rule, ruleEmpty, ruleRunners, ruleMargin;
    int inning, visitorRuns, homeRuns;
    bool runnerOn;
    int mode;
  };
  // With 9 and 7 in the 8th, a runner on gives mode 1 because 8 has reached 7, and empty bases
  // give 0 because 8 is short of 9. A margin of 3 includes a difference of 3 (5-2) but not 4
  // (6-2).
  const Case cases[] = {
      {0, 0, 0, 0, 0, 0, 0, 9, 0, 0, false, 0},  // both innings 0: at-bat mode
      {0, 0, 0, 0, 0, 0, 0, 9, 0, 0, true, 0},
      {9, 7, 0, 0, 0, 0, 0, 8, 0, 0, true, 1},   // 8th with a runner on: pitch by pitch
      {9, 7, 0, 0, 0, 0, 0, 8, 0, 0, false, 0},  // 8th with bases empty: at-bat
      {1, 1, 3, 0, 0, 0, 0, 5, 5, 2, false, 1},  // margin 3, 5-2
      {1, 1, 3, 0, 0, 0, 0, 5, 6, 2, false, 0},  // margin 3, 6-2
      {0, 0, 0, 1, 1, 1, 0, 2, 0, 0, false, 1},  // the league rule overrides the preferences
      {1, 1, 0, 1, 0, 0, 0, 2, 0, 0, false, 0},
  };
  for (const auto& c : cases) {
    auto& setup = league::League().setup.GameSetup;
    setup.Set(gs::PauseBasesEmpty, c.emptyInning);
    setup.Set(gs::PauseRunnersOn, c.runnersInning);
    setup.Set(gs::PauseScoreWithin, c.margin);
    auto& rules = league::League().rules.LeagueRules;
    rules.Set(lr::LeaguePitchByPitch, c.rule);
    rules.Set(lr::BasesEmpty, c.ruleEmpty);
    rules.Set(lr::RunnersOn, c.ruleRunners);
    rules.Set(lr::ScoreWithin, c.ruleMargin);
    GameState& g = TheGame();
    g.Inning = c.inning;
    g.RunsBySide[1] = c.visitorRuns;
    g.RunsBySide[2] = c.homeRuns;
    Runners(c.runnerOn, false, false);
    // Must be cleared for each case, or the decision made for the case before would stand.
    g.PitchModeDecided = 0;
    // Starts from the opposite mode, so a case passes only if the refresh really sets it.
    g.PitchByPitchMode = 1 - c.mode;
    RefreshRunnersAndPitchMode();
    EXPECT_EQ(g.PitchByPitchMode, c.mode) << "inning " << c.inning << " margin " << c.margin << " rule " << c.rule;
    EXPECT_EQ(g.PitchModeDecided, 1);
  }
}

TEST_F(PitchModeTest, TheModeIsDecidedOncePerPlateAppearance) {
  ModeView view;
  const platform::ScopedBinding<GameServicesView> bound{GameServicesViewBinding(), view};
  league::League().setup.GameSetup.Set(gs::PauseBasesEmpty, 1);
  GameState& g = TheGame();
  // Before the first inning the number is 0. The refresh raises it to 1, which then meets the
  // preference of 1 and gives pitch by pitch.
  g.Inning = 0;
  RefreshRunnersAndPitchMode();
  EXPECT_EQ(g.Inning, 1);
  EXPECT_EQ(g.PitchByPitchMode, 1);
  g.PitchByPitchMode = 0;  // the user's menu choice lasts the plate appearance
  RefreshRunnersAndPitchMode();
  EXPECT_EQ(g.PitchByPitchMode, 0);
  // The first refresh shows the mode it found (0) and then the one it decided (1); the second
  // shows only the user's 0, as nothing is decided again.
  EXPECT_EQ(view.shown, (std::vector<int>{0, 1, 0}));
}

TEST_F(PitchModeTest, QuickAndHeadToHeadGamesOnlyRebuildTheRunnersCode) {
  ModeView view;
  const platform::ScopedBinding<GameServicesView> bound{GameServicesViewBinding(), view};
  league::League().setup.GameSetup.Set(gs::PauseBasesEmpty, 1);
  GameState& g = TheGame();
  Runners(true, false, true);
  g.QuickPlayOn = 1;
  RefreshRunnersAndPitchMode();
  // Quick play goes off before head-to-head comes on, so each of the two has to prevent the
  // decision by itself.
  g.QuickPlayOn = 0;
  engine::TheGame().Today.headToHead = true;
  RefreshRunnersAndPitchMode();
  EXPECT_EQ(g.BasesOccupied, "13");
  // Still 0, so the choice was skipped; a mode of 0 alone could also mean that at-bat mode had
  // been chosen.
  EXPECT_EQ(g.PitchModeDecided, 0);
  EXPECT_EQ(g.PitchByPitchMode, 0);
  EXPECT_TRUE(view.shown.empty());
}

}  // namespace
}  // namespace halvar::engine::testing_services
