// The second screen beside the game screen: when it is shown, refreshed and
// hidden, and which of its six tabs is chosen. The window follows the game
// screen's repaints; the tabs are built from a snapshot (game_snapshot.h).
#pragma once

#include <string>

namespace halvar::game::second_screen {

enum class Tab { Game = 0, Box, Scoresheet, Standings, BattingLeaders, PitchingLeaders };
inline constexpr int kTabs = 6;
inline constexpr const char* kTabCaptions[kTabs] = {"Game", "Box", "Scoresheet", "Standings", "Batting Leaders",
                                                    "Pitching Leaders"};
inline constexpr const char* kWindowCaption = "Halvar! PC Baseball Screen 2";
inline constexpr const char* kBenchToolTip = "Double-click to view, right-click to pinch hit";
inline constexpr const char* kBullpenToolTip = "Double-click to view, right-click to pitch";

struct SecondScreenState {
  // 1 once the window was shown for the game, until a hiding rule clears it.
  // It is not the window's visibility: a window the user closed stays closed.
  int SecondScreenShown = 0;
  Tab CurrentTab = Tab::Game;
};
SecondScreenState& SecondScreen();

// What the window does after a repaint of the game screen.
struct RepaintStep {
  bool show = false;     // shown, modeless, once for the game
  bool refresh = false;  // the current tab rebuilt
  bool hide = false;
};
// The game screen's repaint: `visible` is the window's visibility now.
RepaintStep AfterGameScreenRepaint(bool visible);
// The game is over: true when the window is to be hidden.
bool GameEnded();
// The game screen closed with the game ended by the person: hidden when
// visible; the shown mark stays.
bool GameLeft(bool visible);
// The main window became active: true when the window is to be hidden.
bool MainWindowActivated();

// "Dual Monitor Display" in the program setup, and its switch.
bool PreferenceOn();
void TogglePreference();

}  // namespace halvar::game::second_screen
