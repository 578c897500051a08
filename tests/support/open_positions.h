// A person at the game screen fills a field position his side left open (a
// fielder hurt or sent off, a pinch hitter's or runner's) before his next
// call, and replaces a runner of his who is out of the game: the call is
// refused until he does.
// Header-only so every layer's test program can use it.
#pragma once

#include <algorithm>

#include "engine/core/game_state.h"
#include "engine/manager/manager_common.h"
#include "game/dialogs/bench.h"
#include "game/dialogs/bullpen.h"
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

// A mound his pitcher left (hurt on the play) gets the first pitcher his
// bullpen lists, relievers before starters: the offence's call is refused
// until the fielding side has one, so a person managing both sides fills it
// whichever side calls.
inline void FillOpenMound(game::GameSession& session) {
  const auto& g = engine::TheGame();
  const int side = g.FieldingSide;
  // With "Human Subs Only" the person fills the computer's mound as well.
  if ((session.ManagerKind(side) != league::ManagerKind::Human && g.NoComputerSubs != 1) || g.FieldersByPosition[side][1] != 0)
    return;
  for (const bool starters : {false, true})
    for (int group = 1; group <= 2; ++group)
      for (const auto& row : game::dialogs::BullpenRows(side, group, starters))
        if (game::dialogs::ChangePitcher(side, row.player, game::dialogs::Person{}).made) {
          session.ManagerChangeMade(false);
          return;
        }
}

// A position his pinch hitter or runner left open is his to fill as well:
// the pinch hitter himself when the quick fielder lists him for it (he stays
// in his spot), otherwise a bench player into the open spot or the pinch
// hitter's or runner's.
inline void FillOpenPositions(game::GameSession& session) {
  ReplaceRunnersOutOfTheGame(session);
  const auto& g = engine::TheGame();
  const int side = g.FieldingSide;
  // With "Human Subs Only" the person fills the computer's places as well.
  if (side != session.CallingSide() && g.NoComputerSubs != 1) return;
  const auto withoutPosition = [&](int slot) {
    const int p = g.SlotPositions[side][slot];
    return g.BattingOrder[side][slot] > 0 && (p == 0 || p == 11 || p == 12);
  };
  for (int position = 2; position <= 9; ++position) {
    if (g.FieldersByPosition[side][position] != 0) continue;
    const auto lines = game::dialogs::FielderLines(position, false);
    const auto own = std::find_if(lines.begin(), lines.end(), [&](const auto& l) {
      if (!l.inLineup) return false;
      for (int slot = 1; slot <= 9; ++slot)
        if (g.BattingOrder[side][slot] == l.player && withoutPosition(slot)) return true;
      return false;
    });
    if (own != lines.end()) {
      if (game::dialogs::ReplaceFielder(position, *own, game::dialogs::Person{}).made) session.ManagerChangeMade(false);
      continue;
    }
    int open = 0;
    for (int slot = 1; slot <= 9; ++slot)
      if (g.BattingOrder[side][slot] == 0) open = slot;
    for (int slot = 1; slot <= 9 && open == 0; ++slot)
      if (withoutPosition(slot)) open = slot;
    const auto line = std::find_if(lines.begin(), lines.end(), [](const auto& l) { return !l.inLineup; });
    if (open == 0 || line == lines.end()) return;
    game::dialogs::Person person;
    person.chooseSlot = [open](int, int, int) { return game::dialogs::SwitchChoice{.slot = open}; };
    if (game::dialogs::ReplaceFielder(position, *line, person).made) session.ManagerChangeMade(false);
  }
}

}  // namespace halvar::testing
