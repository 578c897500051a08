// What the result finder's bookkeeping asks of the game screen (the one-line
// ticker label), and the small lookups its files share.
#pragma once

#include <string>

#include "engine/core/game_state.h"
#include "platform/binding.h"
#include "records/player_record.h"

namespace halvar::engine {

// The game screen's ticker label under the scoreboard. The default does nothing.
struct TickerView {
  virtual ~TickerView() = default;
  virtual void SetTickerCaption(const std::string& /*caption*/) {}
  // Centre the label under the scoreboard picture.
  virtual void CentreTickerLabel() {}
};
// Bound to the headless default; a window, a peer or a test puts its own in
// force for a while with a platform::ScopedBinding.
platform::Binding<TickerView>& TickerViewBinding();
TickerView& CurrentTickerView();

// Enough of the game is played for a rain-out to end it as a finished game
// with a side ahead: the home side ahead from the bottom of the fifth, or a
// side ahead from the sixth on (the visitors only at the start of an inning).
bool GameIsOfficial(const GameState& g);

// The bookkeeping values that live for one game, back to their start values
// (rain-out flag, simulated-count flag, time of game, starters, return mark).
void ResetBookkeepingForGame();

namespace bookkeeping {
// The player record of a game player of a side (team slot = side); a blank
// record for an index outside the slot.
records::PlayerRecord& SidePlayer(int side, int player);
// Whole values kept inside the index range of the side tables.
bool IsSide(int side);
bool IsPlayer(int player);  // 1 to 101
}  // namespace bookkeeping

}  // namespace halvar::engine
