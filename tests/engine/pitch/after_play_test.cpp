// The game-over test, the plate-appearance end and the count for the next
// pitch, on the small game of the pitch step's tests.
#include <gtest/gtest.h>

#include "engine/core/after_play_view.h"
#include "engine/core/game_services.h"
#include "engine/finder/setup.h"
#include "engine/pitch/after_play_internal.h"
#include "engine/pitch/step_stages.h"
#include "engine/pitch/step_test_support.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "platform/binding.h"
#include "records/game_setup_record.h"
#include "support/calls.h"

namespace halvar::engine {
namespace {

using enum ResultCode;

using testing::StepFixture;

class AfterPlayTest : public StepFixture {
 protected:
  // A fresh game with the visitors' batter of `slot` up in the 3rd, both
  // sides the computer's, the play's code and the count as given.
  static GameState& BatterUp(int slot, ResultCode code, int balls, int strikes) {
    ClearGameState();
    auto& g = TheGame();
    for (int s = 1; s <= 9; ++s) g.BattingOrder[1][S(s)] = s;
    g.BattingSide = 1;
    g.FieldingSide = 2;
    g.Inning = 3;
    g.ScreenlessPlay = 1;
    g.ManagerKind[1] = g.ManagerKind[2] = league::ManagerKind::Computer;
    g.ScorecardColumn[1] = 1;
    g.BattingSlot[1] = slot;
    g.CurrentBatter = slot;
    g.ResultCode = code;
    g.Balls = balls;
    g.Strikes = strikes;
    return g;
  }
};

struct GameOverCase {
  const char* name;
  int regulation, inning, battingSide, outs, visitorRuns, homeRuns;
  bool over;
  const char* note;
};

TEST_F(AfterPlayTest, GameOverTestByInningScoreAndOuts) {
  const GameOverCase cases[] = {
      {"home ahead after the top of the 9th", 9, 9, 1, 3, 2, 3, true, ""},
      {"home ahead, top of the 9th, two outs", 9, 9, 1, 2, 2, 3, false, ""},
      {"home ahead after the top of the 8th", 9, 8, 1, 3, 2, 3, false, ""},
      {"visitors ahead after the bottom of the 9th", 9, 9, 2, 3, 4, 3, true, ""},
      {"tie after the bottom of the 9th goes on", 9, 9, 2, 3, 3, 3, false, ""},
      {"tie after the top of the 9th goes on", 9, 9, 1, 3, 3, 3, false, ""},
      {"walk-off in the 9th with no out", 9, 9, 2, 0, 3, 4, true, "0 out when winning run scored"},
      {"walk-off in the 10th with one out", 9, 10, 2, 1, 3, 4, true, "1 out when winning run scored"},
      {"home ahead in the bottom of the 8th goes on", 9, 8, 2, 1, 3, 4, false, ""},
      {"seven-inning game, home ahead after the top of the 7th", 7, 7, 1, 3, 0, 1, true, ""},
      {"seven-inning game, walk-off in the 7th", 7, 7, 2, 2, 0, 1, true, "2 out when winning run scored"},
      {"visitors ahead in the top of the 10th, three outs", 9, 10, 1, 3, 5, 3, false, ""},
  };
  for (const auto& c : cases) {
    auto& g = TheGame();
    g.GameOver = false;
    g.GameEndNote.clear();
    g.RegulationInnings = c.regulation;
    g.Inning = c.inning;
    g.BattingSide = c.battingSide;
    g.FieldingSide = 3 - c.battingSide;
    g.Outs = c.outs;
    g.RunsBySide[1] = c.visitorRuns;
    g.RunsBySide[2] = c.homeRuns;
    g.QuickZoomTarget = 3;
    EXPECT_EQ(RunGameOverTest(), c.over) << c.name;
    EXPECT_EQ(g.GameOver, c.over) << c.name;
    EXPECT_EQ(g.GameEndNote, c.note) << c.name;
    EXPECT_EQ(g.QuickZoomTarget, c.over ? std::nullopt : std::optional<int>(3)) << c.name;
  }
}

TEST_F(AfterPlayTest, AGameEndedByTheScoringKeepsEndingAndWrapsUp) {
  auto& g = TheGame();
  g.GameOver = true;  // a rain-out or a walk-off run set it during the play
  g.Inning = 3;
  EXPECT_TRUE(RunGameOverTest());
}

// The game-over test names the winners' most valuable player as it ends the game.
TEST_F(AfterPlayTest, TheGamesEndChoosesItsMostValuablePlayer) {
  auto& g = TheGame();
  league::Game().SideTeamNumber[2] = 4;
  auto& p = Player(2, 5);
  p.Set(records::player::TeamNumber, std::uint8_t{4});
  p.Set(records::player::FirstName, "Al");
  p.Set(records::player::LastName, "Foxx");
  p.BattingVsRight(records::stat_set::kGame).Set(records::batting_line::Hits, std::int16_t{2});
  g.LineupEntryByPlayer[2][5] = 3;
  g.RegulationInnings = 9;
  g.Inning = 9;
  g.BattingSide = 1;
  g.FieldingSide = 2;
  g.Outs = 3;
  g.RunsBySide[1] = 1;
  g.RunsBySide[2] = 2;
  ASSERT_TRUE(RunGameOverTest());
  EXPECT_EQ(g.MvpPlayer, 5);
  EXPECT_EQ(g.MvpPoints, 9);  // two hits: 2 x 3 x 1.5
  EXPECT_EQ(g.MvpName, "Al Foxx");
}

// The runners left on base as the game ends are the batters come up (the
// scorecard column and the batting slot count the one at the plate in) less
// the other side's pitchers' outs and the runs, less the batter at the plate
// when the last play did not end his appearance.
TEST_F(AfterPlayTest, LeftOnBaseAtTheGamesEndCountsOnlyTheAppearancesThatEnded) {
  struct Case {
    const char* name;
    int inning, battingSide, outs, visitorRuns, homeRuns;
    ResultCode code;
    const char* pickoff;
    int leftOnBase;
  };
  // 29 batters come up (three columns and the second slot), 27 outs or 25.
  const Case cases[] = {
      {"the batter makes the last out", 9, 1, 3, 1, 5, FlyOut, "N", 1},
      {"a pickoff makes the last out with the batter still up", 9, 1, 3, 1, 5, Steal, "Y", 0},
      {"a winning single with one out", 9, 2, 1, 2, 3, Single, "N", 1},
      {"the rain calls the game with the batter still up", 9, 1, 1, 1, 5, RainedOut, "N", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& g = TheGame();
    const int bat = c.battingSide, field = 3 - bat;
    g.GameOver = c.code == RainedOut;
    g.RegulationInnings = 9;
    g.Inning = c.inning;
    g.BattingSide = bat;
    g.FieldingSide = field;
    g.Outs = c.outs;
    g.RunsBySide[1] = c.visitorRuns;
    g.RunsBySide[2] = c.homeRuns;
    g.ResultCode = c.code;
    g.PickoffThrow = halvar::testing::CallOf(c.pickoff);
    g.ScorecardColumn[bat] = 4;
    g.BattingSlot[bat] = 2;
    g.LeftOnBase = {0, -7, -7};
    g.PitchersUsed[field][1] = 1;
    g.PitchersUsed[field][2] = 7;
    g.PitchersUsedCount[field] = 2;
    Player(field, 1).Pitching(records::stat_set::kGame).Set(records::pitching_line::OutsPitched, std::int16_t{20});
    Player(field, 7).Pitching(records::stat_set::kGame)
        .Set(records::pitching_line::OutsPitched, static_cast<std::int16_t>(c.outs == 3 ? 7 : 5));
    ASSERT_TRUE(RunGameOverTest());
    EXPECT_EQ(g.LeftOnBase[bat], c.leftOnBase);
    EXPECT_EQ(g.LeftOnBase[field], -7);
  }
}

// The game's time is taken in its last innings; a game the rain calls
// earlier gets it as it ends, and a time taken already stands.
TEST_F(AfterPlayTest, AGameCalledEarlyGetsItsTimeAsItEnds) {
  auto& g = TheGame();
  auto& f = Finder();
  for (const int taken : {0, 95}) {
    g.GameOver = true;
    g.Inning = 5;
    g.ResultCode = RainedOut;
    f.TimeOfGameHours = taken / 60;
    f.TimeOfGameMinutes = taken % 60;
    ASSERT_TRUE(RunGameOverTest());
    const int minutes = 60 * f.TimeOfGameHours + f.TimeOfGameMinutes;
    if (taken == 0) EXPECT_GE(minutes, 1);
    else EXPECT_EQ(minutes, taken);
  }
}

TEST_F(AfterPlayTest, LiveListGetsThePlayLinesAndASeparatorOnlyWhenWatched) {
  struct LiveView : AfterPlayView {
    bool watched = false;
    std::vector<std::string> lines;
    bool LiveListWatched() override { return watched; }
    void AddLiveLines(const std::vector<std::string>& l) override { lines = l; }
  } view;
  const platform::ScopedBinding<AfterPlayView> bound{AfterPlayViewBinding(), view};
  auto& g = TheGame();
  g.ScreenlessPlay = 1;
  SetPlayLine(g, 1, "Ruth homers.", 0);
  UpdateLiveList();
  EXPECT_TRUE(view.lines.empty());
  view.watched = true;
  UpdateLiveList();
  ASSERT_EQ(view.lines.size(), 2u);
  EXPECT_EQ(view.lines[0], "Ruth homers.");
  EXPECT_EQ(view.lines[1], std::string(99, '-'));
}

struct AppearanceCase {
  const char* name;
  ResultCode code;
  int balls, strikes, slot;
  bool batterOnFirst;
  int nextSlot, column, ballsAfter, strikesAfter, battersInInning;
};

TEST_F(AfterPlayTest, PlateAppearanceEndMovesTheOrderAndTheCount) {
  const AppearanceCase cases[] = {
      {"a single ends the appearance", Single, 1, 1, 4, true, 5, 1, 0, 0, 1},
      {"the ninth batter wraps to the first and a new column", Strikeout, 0, 2, 9, false, 1, 2, 0, 0, 1},
      {"a ball goes on", Ball, 1, 1, 4, false, 4, 1, 2, 1, 0},
      {"a foul goes on", Foul, 0, 2, 4, false, 4, 1, 0, 2, 0},
      {"a steal goes on with its count", Steal, 3, 1, 4, false, 4, 1, 3, 1, 0},
      {"a walk ends the appearance", Walk, 3, 1, 6, true, 7, 1, 0, 0, 1},
      {"a ball at four balls ends it", Ball, 4, 0, 2, true, 3, 1, 0, 0, 1},
      {"a wild pitch goes on", WildPitch, 1, 0, 3, false, 3, 1, 2, 0, 0},
  };
  for (const auto& c : cases) {
    auto& g = BatterUp(c.slot, c.code, c.balls, c.strikes);
    if (c.batterOnFirst) g.RunnerOnBase[1] = c.slot;
    EndPlateAppearance();
    UpdateCountForNextPitch();
    EXPECT_EQ(g.BattingSlot[1], c.nextSlot) << c.name;
    EXPECT_EQ(g.ScorecardColumn[1], c.column) << c.name;
    EXPECT_EQ(g.BattersByInning[1][3], c.battersInInning) << c.name;
    EXPECT_EQ(g.Balls, c.ballsAfter) << c.name;
    EXPECT_EQ(g.Strikes, c.strikesAfter) << c.name;
  }
}

// A pitch that adds a ball or a strike to a plate appearance going on adds
// nothing once the play's third out has cut the appearance off: the next
// half-inning's batter starts at no balls and no strikes.
TEST_F(AfterPlayTest, AThirdOutOnAPitchLeavesTheNextHalfInningAtNoCount) {
  for (const ResultCode code : {Pitchout, CatcherPickoff, WildPitch, PassedBall, Steal, Ball}) {
    auto& g = BatterUp(4, code, 1, 1);
    g.Outs = 3;
    RunPlateAppearanceEnd();
    UpdateCountForNextPitch();
    EXPECT_EQ(g.BattingSide, 2) << code;
    EXPECT_EQ(g.Balls, 0) << code;
    EXPECT_EQ(g.Strikes, 0) << code;
    // The half-inning over, the next pitch counts as ever.
    g.ResultCode = Ball;
    RunPlateAppearanceEnd();
    UpdateCountForNextPitch();
    EXPECT_EQ(g.Balls, 1) << code;
  }
}

TEST_F(AfterPlayTest, AFoulNeverMakesTheLastStrike) {
  auto& g = TheGame();
  for (int strikesForOut : {3, 4}) {
    g.StrikesForStrikeout = strikesForOut;
    g.Strikes = strikesForOut - 1;
    g.ResultCode = Foul;
    UpdateCountForNextPitch();
    EXPECT_EQ(g.Strikes, strikesForOut - 1);
  }
}

TEST_F(AfterPlayTest, CountUpdateByCode) {
  struct Case {
    ResultCode code;
    int balls, strikes;
  };
  const Case cases[] = {{Ball, 2, 1}, {Pitchout, 2, 1}, {Strike, 1, 2}, {Balk, 1, 1}, {Pickoff, 1, 1},
                        {Steal, 1, 1}, {CatcherDinged, 1, 2}, {GroundBall, 0, 0}, {None, 0, 0}};
  for (const auto& c : cases) {
    auto& g = TheGame();
    g.Balls = 1;
    g.Strikes = 1;
    g.ResultCode = c.code;
    UpdateCountForNextPitch();
    EXPECT_EQ(g.Balls, c.balls) << c.code;
    EXPECT_EQ(g.Strikes, c.strikes) << c.code;
  }
}

TEST_F(AfterPlayTest, AnEmptyCodeMovesToTheNextBatterWithoutANewColumn) {
  auto& g = TheGame();
  g.BattingSlot[1] = 9;
  g.CurrentBatter = 9;
  g.ResultCode = None;
  EndPlateAppearance();
  EXPECT_EQ(g.BattingSlot[1], 1);
  EXPECT_EQ(g.ScorecardColumn[1], 1);
  EXPECT_EQ(g.NewBatterUp, 1);
}

TEST_F(AfterPlayTest, HoldModeAfterTheAppearanceFollowsARunnerOnSecond) {
  struct HoldView : AfterPlayView {
    std::string caption, tooltip;
    void SetHoldLabel(const std::string& c, const std::string& t) override {
      caption = c;
      tooltip = t;
    }
  } view;
  const platform::ScopedBinding<AfterPlayView> bound{AfterPlayViewBinding(), view};
  auto& g = TheGame();
  g.ManagerKind[1] = league::ManagerKind::Human;
  g.ScreenlessPlay = 0;
  g.ResultCode = Single;
  g.RunnerOnBase[1] = 1;
  RunPlateAppearanceEnd();
  EXPECT_EQ(g.RunnerHoldMode, engine::RunnerHold::Holding);
  EXPECT_EQ(view.tooltip, "Holding the runner");
  g.ResultCode = Double;
  g.RunnerOnBase[1] = 0;
  g.RunnerOnBase[2] = 2;
  RunPlateAppearanceEnd();
  EXPECT_EQ(g.RunnerHoldMode, engine::RunnerHold::Behind);
  EXPECT_EQ(view.caption, "B");
  EXPECT_EQ(view.tooltip, "Playing behind the runner");
}

// The game setup's pitch-by-pitch innings decide each batter's mode: the mode
// chosen for the first batter of the game must not stand for the whole game.
TEST_F(AfterPlayTest, EachNewBatterGetsTheModeThePreferencesGiveHim) {
  namespace gs = records::game_setup;
  auto& setup = league::League().setup.GameSetup;
  setup.Set(gs::PauseBasesEmpty, 7);  // bases empty: pitch by pitch from the 7th
  setup.Set(gs::PauseRunnersOn, 7);
  setup.Set(gs::PauseScoreWithin, 0);
  auto& g = TheGame();
  g.ManagerKind[1] = league::ManagerKind::Human;
  g.ScreenlessPlay = 0;
  g.QuickPlayOn = 0;
  g.Inning = 6;
  g.PitchModeDecided = 0;
  RefreshRunnersAndPitchMode();
  EXPECT_EQ(g.PitchByPitchMode, 0);
  g.Inning = 7;
  g.ResultCode = FlyOut;
  RunPlateAppearanceEnd();
  RefreshRunnersAndPitchMode();
  EXPECT_EQ(g.PitchByPitchMode, 1) << "the batter after a plate appearance in the 7th";
}

// The hands of the match-up at bat are the game's once a shown step has
// repainted (the alignment pass sets them), a switch hitter batting against
// the pitcher's arm; a step nobody sees leaves them to the next pitch's set-up.
TEST_F(AfterPlayTest, AShownStepLeavesTheMatchUpsHandsInTheGame) {
  for (const int screenless : {0, 1}) {
    auto& g = BatterUp(4, Single, 0, 0);
    g.ScreenlessPlay = screenless;
    g.GameOver = true;  // no late-inning moves
    g.FieldersByPosition[2][1] = 1;
    g.CurrentPitcher = 1;
    Player(2, 1).Set(records::player::Throws, std::string("L"));
    Player(1, 4).Set(records::player::Bats, std::string("B"));
    g.PitcherHand = g.BatterHand = 0;
    RunStepEpilogue();
    EXPECT_EQ(g.PitcherHand, screenless ? 0 : 1) << screenless;
    EXPECT_EQ(g.BatterHand, screenless ? 0 : 2) << screenless;
  }
}

// Every repaint the engine calls for (a pinch hitter's, a reliever's) takes
// the hands of the match-up it paints; a zoom paints nothing and leaves them.
TEST_F(AfterPlayTest, TheEnginesRepaintTakesTheHandsOutsideAZoom) {
  for (const bool zooming : {false, true}) {
    auto& g = BatterUp(4, Single, 0, 0);
    g.FieldersByPosition[2][1] = 1;
    g.CurrentPitcher = 1;
    Player(2, 1).Set(records::player::Throws, std::string("R"));
    Player(1, 4).Set(records::player::Bats, std::string("B"));
    g.PitcherHand = g.BatterHand = 0;
    if (zooming) g.QuickZoomTarget = 5;
    RepaintGameScreen();
    EXPECT_EQ(g.PitcherHand, zooming ? 0 : 2) << zooming;
    EXPECT_EQ(g.BatterHand, zooming ? 0 : 1) << zooming;
  }
}

}  // namespace
}  // namespace halvar::engine
