// A person at the game screen fills a field position his side left open (a
// fielder hurt or sent off) from the bench before his next call, the
// newcomer in the open batting spot, and replaces a runner of his who is out
// of the game: the call is refused until he does.
// Header-only so every layer's test program can use it.
#pragma once

#include <algorithm>

#include "engine/core/game_state.h"
#include "engine/manager/manager_common.h"
#include "game/dialogs/bench.h"
#include "game/game_session.h"

namespace halvar::testing {

// A runner of his side who is out of the game (hurt on the play) gets the
// first pinch runner the bench offers: his call is refused until then too.
inline void ReplaceRunnersOutOfTheGame(game::GameSession& session) {
  const auto& g = engine::TheGame();
  const int side = g.BattingSide;
  if (side != session.CallingSide()) return;
  for (int base = 1; base <= 3; ++base) {
    const int runner = g.RunnerOnBase[base];
    if (runner <= 0 || engine::tactics::OutOfGame(side, runner) != 1) continue;
    const auto rows = game::dialogs::PinchRunnerRows(false);
    if (rows.empty()) return;
    if (game::dialogs::PinchRun(base, rows.front().player, game::dialogs::Person{}).made) session.ManagerChangeMade(false);
  }
}

inline void FillOpenPositions(game::GameSession& session) {
  ReplaceRunnersOutOfTheGame(session);
  const auto& g = engine::TheGame();
  const int side = g.FieldingSide;
  if (side != session.CallingSide()) return;
  for (int position = 2; position <= 9; ++position) {
    if (g.FieldersByPosition[side][position] != 0) continue;
    int open = 0;
    for (int slot = 1; slot <= 9; ++slot)
      if (g.BattingOrder[side][slot] == 0) open = slot;
    const auto lines = game::dialogs::FielderLines(position, false);
    const auto line = std::find_if(lines.begin(), lines.end(), [](const auto& l) { return !l.inLineup; });
    if (open == 0 || line == lines.end()) return;
    game::dialogs::Person person;
    person.chooseSlot = [open](int, int, int) { return game::dialogs::SwitchChoice{.slot = open}; };
    if (game::dialogs::ReplaceFielder(position, *line, person).made) session.ManagerChangeMade(false);
  }
}

}  // namespace halvar::testing
