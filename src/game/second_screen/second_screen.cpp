#include "game/second_screen/second_screen.h"

#include <cstdint>

#include "engine/core/game_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "platform/state_reset.h"
#include "records/game_setup_record.h"

namespace halvar::game::second_screen {
namespace {

SecondScreenState gState;
const platform::StateResetRegistrar kStateReset{"second screen", [] { gState = SecondScreenState{}; }};

bool GameOnScreen() {
  const auto& g = engine::TheGame();
  // A finished game shows no second screen: it left with the game's end.
  return league::Game().GameInProgress && g.GameUnderway && g.QuickPlayOn == 0 && !g.GameOver;
}

}  // namespace

SecondScreenState& SecondScreen() { return gState; }

bool PreferenceOn() { return league::League().setup.GameSetup.Get(records::game_setup::DualMonitorDisplay) == 1; }

void TogglePreference() {
  league::League().setup.GameSetup.Set(records::game_setup::DualMonitorDisplay,
                                       static_cast<std::int16_t>(PreferenceOn() ? 0 : 1));
}

RepaintStep AfterGameScreenRepaint(bool visible) {
  RepaintStep step;
  if (GameOnScreen() && PreferenceOn()) {
    step.show = gState.SecondScreenShown == 0;
    gState.SecondScreenShown = 1;
    step.refresh = true;
    return step;
  }
  // The preference switched off hides a window still up and clears the mark;
  // one the user closed stays closed for the game.
  if (visible && !PreferenceOn() && gState.SecondScreenShown == 1) {
    step.hide = true;
    gState.SecondScreenShown = 0;
  }
  return step;
}

bool GameEnded() {
  if (gState.SecondScreenShown != 1) return false;
  gState.SecondScreenShown = 0;
  return true;
}

bool GameLeft(bool visible) { return visible; }

bool MainWindowActivated() { return GameEnded(); }

}  // namespace halvar::game::second_screen
