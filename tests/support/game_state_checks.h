// The invariants every pitch keeps, for the tests that play games step by
// step, and the scorecard cell the result writers write.
#pragma once

#include <cstdint>
#include <numeric>
#include <string>

#include "engine/core/game_state.h"

namespace halvar::testing {

// Outs 0-3, balls 0-4, strikes 0-3, base digits 1-3 ascending without
// repeats, each side's runs equal to the sum of its line score, and the sides
// 1 and 2 opposed.
inline bool GameStateIsValid(const engine::GameState& game = engine::TheGame()) {
  if (game.Outs < 0 || game.Outs > 3) return false;
  if (game.Balls < 0 || game.Balls > 4) return false;
  if (game.Strikes < 0 || game.Strikes > 3) return false;
  char last = '0';
  for (char c : game.BasesOccupied) {
    if (c < '1' || c > '3' || c <= last) return false;
    last = c;
  }
  const bool sidesOpposed = (game.BattingSide == 1 && game.FieldingSide == 2) ||
                            (game.BattingSide == 2 && game.FieldingSide == 1);
  if (!sidesOpposed) return false;
  for (int side = 1; side <= engine::kSides; ++side) {
    const auto& line = game.RunsByInning[static_cast<std::size_t>(side)];
    const std::int64_t sum = std::accumulate(line.begin(), line.end(), std::int64_t{0});
    if (sum != game.RunsBySide[static_cast<std::size_t>(side)]) return false;
  }
  return true;
}

// The cell of a side's player in the side's current column, as the result
// writers find it ("" past the last column or out of range).
inline std::string PlateAppearanceCell(int side, int player) {
  const engine::GameState& game = engine::TheGame();
  if (side < 1 || side > engine::kSides) return {};
  const int column = game.ScorecardColumn[static_cast<std::size_t>(side)];
  if (column < 1 || column > 20) return {};
  const std::string* cell = engine::PlateAppearanceTextCell(game, side, column, player);
  return cell ? *cell : std::string{};
}

}  // namespace halvar::testing
