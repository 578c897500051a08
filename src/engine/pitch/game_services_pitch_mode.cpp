// The runners code before each batter and the once-per-plate-appearance choice
// between pitch-by-pitch and at-bat mode.
#include <cstdlib>
#include <string>

#include "engine/core/game_services.h"
#include "engine/core/game_services_more.h"
#include "engine/core/game_state.h"
#include "league/files/league_state.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"

namespace halvar::engine {
namespace {

// Turns the mode off when the inning is before the chosen inning (0 never)
// or the score is further apart than the margin (0 any score).
void ApplyModeLimits(GameState& g, int basesEmptyInning, int runnersOnInning, int margin) {
  const int n = g.BasesOccupied.empty() ? basesEmptyInning : runnersOnInning;
  if (g.Inning < n || n == 0) g.PitchByPitchMode = 0;
  if (margin > 0 && std::abs(g.RunsBySide[1] - g.RunsBySide[2]) > margin) g.PitchByPitchMode = 0;
}

}  // namespace

void RefreshRunnersAndPitchMode() {
  GameState& g = TheGame();
  g.BasesOccupied.clear();
  for (int base = 1; base <= 3; ++base)
    if (g.RunnerOnBase[static_cast<std::size_t>(base)] > 0) g.BasesOccupied += static_cast<char>('0' + base);

  if (g.QuickPlayOn == 1 || engine::TheGame().Today.headToHead) return;
  GameServicesView& view = TheGameServicesView();
  view.ShowPitchMode(g.PitchByPitchMode);
  if (g.PitchModeDecided == 1) return;
  g.PitchModeDecided = 1;

  g.PitchByPitchMode = 1;
  if (g.Inning == 0) g.Inning = 1;
  const auto& setup = league::League().setup.GameSetup;
  namespace gs = records::game_setup;
  ApplyModeLimits(g, setup.Get(gs::PauseBasesEmpty), setup.Get(gs::PauseRunnersOn), setup.Get(gs::PauseScoreWithin));
  const auto& rules = league::League().rules.LeagueRules;
  namespace lr = records::league_rules;
  if (rules.Get(lr::LeaguePitchByPitch) == 1) {
    g.PitchByPitchMode = 1;
    ApplyModeLimits(g, rules.Get(lr::BasesEmpty), rules.Get(lr::RunnersOn), rules.Get(lr::ScoreWithin));
  }
  view.ShowPitchMode(g.PitchByPitchMode);
  view.PlacePitchModeLabel(setup.Get(gs::DiamondDisplay), setup.Get(gs::PlayCallBoxType));
}

}  // namespace halvar::engine
