// A small game for the scoring tests: visitors in team slot 1 (club 1) with
// batters 1 to 9 and a pitcher, the home side in slot 2 (club 2) with its
// pitcher 20 and catcher 21, first inning, nobody on.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "engine/scoring/scoring.h"
#include "league/loader/daily_status.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/loader/load_pitch_counts.h"
#include "league/files/team_slots.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "records/player_record.h"
#include "support/fresh_state.h"
#include "support/test_dialogs.h"

namespace halvar::engine::scoring_test {

// The numbers lie above 9, clear of the batters. The reliever gets a name in SetUp but no position
// and no place among the pitchers used, so a test that brings him in must set those itself.
inline constexpr int kHomePitcher = 20;
inline constexpr int kHomeCatcher = 21;
inline constexpr int kReliever = 22;
inline constexpr int kVisitingPitcher = 30;

// The engine functions work on shared global state, so the helpers are static and write straight
// into it. A test arranges runners and records first, then calls the engine through Advance, Score
// or ScoreFrom, or directly.
class ScoringTest : public halvar::testing::FreshStateTest {
 public:
  void SetUp() override {
    platform::ResetAllState();  // the tests call SetUp again to start a case afresh
    // On a repeated SetUp, emplace destroys the old binding before it makes the new one, so
    // bindings do not pile up.
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs_);
    ResetReplayBalanceFactors();
    formulas::SeedRandom(7);
    league::Game().SideTeamNumber[1] = 1;
    league::Game().SideTeamNumber[2] = 2;
    engine::TheGame().Today.playoff = false;
    for (int i = 1; i <= 9; ++i) Name(1, i, "Runner" + std::to_string(i));
    Name(1, kVisitingPitcher, "Visitor");
    Name(2, kHomePitcher, "Hurler");
    Name(2, kHomeCatcher, "Backstop");
    Name(2, kReliever, "Fireman");
    GameState& g = TheGame();
    g.BattingSide = 1;
    g.FieldingSide = 2;
    g.Inning = 1;
    g.RegulationInnings = 9;
    // The second index is the fielding position, 1 for the pitcher and 2 for the catcher. The
    // pitcher also has to agree with PitchersUsed and CurrentPitcher below.
    g.FieldersByPosition[2][1] = kHomePitcher;
    g.FieldersByPosition[2][2] = kHomeCatcher;
    g.FieldersByPosition[1][1] = kVisitingPitcher;
    g.PitchersUsed[2][1] = kHomePitcher;
    g.PitchersUsedCount[2] = 1;
    g.PitchersUsed[1][1] = kVisitingPitcher;
    g.PitchersUsedCount[1] = 1;
    g.CurrentPitcher = kHomePitcher;
    // With player 9 at bat, players 1 to 8 can be put on base without one man being both batter
    // and runner.
    g.CurrentBatter = 9;
    g.PlateAppearanceBatter = 9;
    g.BatterHand = 2;
    g.PitcherHand = 1;
    g.DayNightCode = 1;
    // These are copies of the names given above, not lookups; a test that changes the pitcher or
    // batter has to change them too.
    Finder().PitcherName = "Hurler";
    Finder().BatterName = "Runner9";
  }
  static records::PlayerRecord& P(int side, int player) {
    return league::TeamLoader().GamePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(player)];
  }
  static records::PlayerExtraRecord& X(int side, int player) {
    return league::TeamLoader().GamePlayers2[static_cast<std::size_t>(side)][static_cast<std::size_t>(player)];
  }
  static records::PlayoffStatsRecord& PO(int side, int player) {
    return league::TeamLoader().GamePlayoffStats[static_cast<std::size_t>(side)][static_cast<std::size_t>(player)];
  }
  static void Name(int side, int player, const std::string& last) {
    P(side, player).Set(records::player::LastName, last);
    // The slot number serves as the club number because SetUp gives slot 1 club 1 and slot 2 club
    // 2.
    P(side, player).Set(records::player::TeamNumber, side);
  }

  // A runner of the batting side on `base`, charged and responsible to `pitcher`.
  static void PutRunner(int base, int player, int pitcher = kHomePitcher) {
    GameState& g = TheGame();
    const auto b = static_cast<std::size_t>(base);
    g.RunnerOnBase[b] = player;
    g.ResponsiblePitcher[b] = pitcher;
    g.ChargedPitcher[b] = pitcher;
    // The text is rebuilt from all three bases, so calls may come in any order: runners on third
    // and then first still give "13". Passing player 0 empties a base and drops its digit.
    std::string bases;
    for (std::size_t i = 1; i <= 3; ++i)
      if (g.RunnerOnBase[i] > 0) bases += static_cast<char>('0' + i);
    g.BasesOccupied = bases;
    // The runners before the play are kept for bases 1 to 3 only; other slots, such as 4 for home,
    // are left out.
    if (base >= 1 && base <= 3) g.RunnersBeforePlay[b] = player;
  }

  // The engine call takes no argument and reads the slot from BaseNumber, so that must be set just
  // before it.
  static void Advance(int slot) {
    TheGame().BaseNumber = slot;
    AdvanceRunnerOneBase();
  }
  static void Score(int slot) {
    TheGame().BaseNumber = slot;
    RecordScoringPlay();
  }
  // Moves the runner of `base` home and scores him.
  static void ScoreFrom(int base) {
    // From first this advances slots 1, 2 and 3, then scores from slot 4; from third it advances
    // once.
    for (int slot = base; slot <= 3; ++slot) Advance(slot);
    Score(4);
  }

  // Declared before the binding because members are destroyed in reverse order: the binding goes
  // first, while the dialogs it refers to still exist.
  halvar::testing::TestDialogs dialogs_;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
};

}  // namespace halvar::engine::scoring_test
