// A small game for the pitch step's tests: nine players a side in team slots
// 1 and 2, lineups and fielders set, a game in progress, no hooks, a scripted
// result finder and draws that can be queued as whole numbers.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/pitch/pitch_step.h"
#include "formulas/random.h"
#include "engine/pitch/result_dispatch.h"
#include "engine/phrasing/commentary.h"
#include "engine/core/after_play_view.h"
#include "engine/pitch/step_view.h"
#include "league/loader/daily_status.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"
#include "records/stat_lines.h"
#include "support/fresh_state.h"
#include "support/stub_results.h"
#include "support/test_dialogs.h"

namespace halvar::engine::testing {

// The uniform value that makes formulas::RandomNumber(n) return k.
inline double Draw(int k, int n) { return (k - 0.5) / n; }

// Queues RandomNumber results: {k, n} pairs in the order they are drawn.
inline void QueueNumbers(std::initializer_list<std::pair<int, int>> draws) {
  std::vector<double> values;
  for (const auto& [k, n] : draws) values.push_back(Draw(k, n));
  formulas::QueueRandomValues(values);
}

// The words of the procedures the recorders were called for, in order.
inline std::vector<std::string>& PlayedProcedures() {
  static std::vector<std::string> played;
  return played;
}

// One recorder per slot of the dispatch table: a procedure is a plain function,
// so each slot gets its own instance that knows which word it stands for.
template <std::size_t Slot>
void RecordPlayed() {
  if constexpr (Slot < kResultCodeCount)
    PlayedProcedures().emplace_back(ResultCodeWord(static_cast<ResultCode>(Slot)));
  else
    PlayedProcedures().emplace_back(ExtraProcedureWord(static_cast<ExtraProcedure>(Slot - kResultCodeCount)));
}
template <std::size_t... Slots>
constexpr auto MakeRecorders(std::index_sequence<Slots...>) {
  return std::array<ResultProcedure, sizeof...(Slots)>{&RecordPlayed<Slots>...};
}
inline constexpr auto kRecorders = MakeRecorders(std::make_index_sequence<kResultCodeCount + kExtraProcedureCount>{});

class StepFixture : public halvar::testing::FreshStateTest {
 protected:
  void SetUp() override {
    formulas::SeedRandom(7);
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs);
    PlayedProcedures().clear();

    league::League().rules.LeagueRules.Set(records::league_rules::Inning, std::uint8_t{9});
    league::Game().SideTeamNumber[1] = 1;
    league::Game().SideTeamNumber[2] = 2;
    league::Game().GameInProgress = true;
    auto& g = TheGame();
    g.GameType = league::GameKind::League;
    g.ResultCode = ResultCode::None;
    for (int side = 1; side <= 2; ++side) {
      for (int slot = 1; slot <= 9; ++slot) {
        Player(side, slot).Set(records::player::LastName, (side == 1 ? "Visitor" : "Home") + std::to_string(slot));
        Player(side, slot).Set(records::player::Bats, "R");
        Player(side, slot).Set(records::player::Throws, "R");
        g.BattingOrder[S(side)][S(slot)] = slot;
        g.SlotPositions[S(side)][S(slot)] = slot;
        g.FieldersByPosition[S(side)][S(slot)] = slot;
      }
      g.BattingSlot[S(side)] = 1;
      g.ScorecardColumn[S(side)] = 1;
      g.PitchersUsedCount[S(side)] = 1;
      g.LineupSize[S(side)] = 1;
      g.ManagerKind[S(side)] = league::ManagerKind::Computer;
    }
    g.CurrentPitcher = 1;
    g.CurrentBatter = 1;
    g.Temperature = 70;
  }

  static std::size_t S(int i) { return static_cast<std::size_t>(i); }
  static records::PlayerRecord& Player(int side, int index) {
    return league::TeamLoader().GamePlayers[S(side)][S(index)];
  }
  // Puts player `runner` of the batting side on `base` and refreshes the bases text.
  static void PutRunner(int base, int runner) {
    auto& g = TheGame();
    g.RunnerOnBase[S(base)] = runner;
    g.BasesOccupied = OccupiedBasesText();
  }
  // Registers a procedure that records the word of each call in `played`.
  void Record(ResultCode code) { standIns.Put(code, kRecorders[CodeIndex(code)]); }
  void Record(ExtraProcedure which) {
    standIns.Put(which, kRecorders[kResultCodeCount + static_cast<std::size_t>(which)]);
  }

  DispatchStandIns standIns;
  halvar::testing::TestDialogs dialogs;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
  std::deque<ResultCode> scripted;  // codes the scripted finder hands out
  int finderCalls = 0;
  // The step's own calls are under test, not the computer manager's answers.
  const platform::ScopedSeam<void(int)> noPinchRunner_{step_seam::DecidePinchRunner, [](int) {}};
  const platform::ScopedSeam<void()> noBunt_{step_seam::DecideBunt, [] {}};
  const platform::ScopedSeam<void()> noSteal_{step_seam::DecideSteal, [] {}};
  const platform::ScopedSeam<void()> noPickoff_{step_seam::DecidePickoff, [] {}};
  const platform::ScopedSeam<void()> noIntentionalWalk_{step_seam::DecideIntentionalWalk, [] {}};
  const platform::ScopedSeam<void()> noPitchingChange_{after_play_seam::DecidePitchingChange, [] {}};
  const platform::ScopedSeam<void()> noPinchHitter_{after_play_seam::DecidePinchHitter, [] {}};
  const platform::ScopedSeam<void()> noAlignment_{after_play_seam::SetDefensiveAlignment, [] {}};
  const platform::ScopedSeam<void()> scriptedFinder_{step_seam::FindResult, [this] {
                                                       ++finderCalls;
                                                       if (!scripted.empty()) {
                                                         TheGame().ResultCode = scripted.front();
                                                         scripted.pop_front();
                                                       }
                                                     }};
  std::vector<std::string>& played = PlayedProcedures();
};

}  // namespace halvar::engine::testing
