// The save after each play of a game a person manages: the save before it is
// kept as "Last-Play.hal" for "Delete Last Play", then the game is saved again.
#include "engine/core/game_services.h"
#include "engine/core/game_state.h"

namespace halvar::engine {

void AutoSaveGame() {
  const GameState& g = TheGame();
  const bool sides = g.FieldingSide == 1 || g.FieldingSide == 2;
  const bool pitcher = g.CurrentPitcher >= 0 && g.CurrentPitcher <= kLineupPlayers;
  // The undo point only once the pitcher in the field has thrown in this game.
  const bool keepUndo =
      sides && pitcher &&
      g.PitchesThrown[static_cast<std::size_t>(g.FieldingSide)][static_cast<std::size_t>(g.CurrentPitcher)] > 0;
  TheGameSaver().SaveGame(keepUndo);
}

}  // namespace halvar::engine
