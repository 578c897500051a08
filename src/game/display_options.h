// The game screen's display settings as a model: the Display and Quick menus'
// items with their captions and check marks, each a field of the program
// setup record, and what a click on one does to them. The window shows the
// menus from here, saves the setup and repaints after each change.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/substitution_rules.h"

namespace halvar::game {

// "Lineup Display" chooses the lineup panels' columns (`LineupDisplayType`, item - 1).
enum class DisplayMenu { FielderLabels, ChalkboardLabels, PlayerPhotos, LineupDisplay, Scoreboard, Misc, ChalkboardIcon };

// One item of a menu: its caption (which the handlers act on), whether it is
// checked and shown, as the settings stand.
struct DisplayItem {
  std::string caption;
  bool checked = false;
  bool visible = true;
};

// The items of a menu, numbered from 1 as the menu builds them (the
// "Chalkboard Icon" submenu from 0).
std::vector<DisplayItem> DisplayMenuItems(DisplayMenu menu);

// What a click asks of the window besides saving and repainting.
enum class DisplayEffect {
  None,          // nothing changed (a red turn light beeps)
  Beep,
  Changed,       // the setting changed: save and repaint
  MoreOptions,   // open the game preferences, then save and repaint
  Message,       // the chalkboard's third label: show `message`, then save and repaint
};
struct DisplayClick {
  DisplayEffect effect = DisplayEffect::None;
  std::string message;
};

// A click on item `index` of `menu` (the caption decides). The Display
// submenus beep while the turn light is red; the Chalkboard Icon submenu and
// "Video Chalkboard" do not look at it.
DisplayClick ClickDisplayItem(DisplayMenu menu, int index, const ScreenTurn& turn = {});
DisplayClick ToggleVideoChalkboard();
DisplayClick ToggleSoundEffects();
DisplayClick ToggleNarrator();
// The screen-size item: 0 and 1 swap, any other value stays.
DisplayClick ToggleScreenSize(const ScreenTurn& turn = {});
// "Switch to 3/4 Screen" at full screen, "Switch to Full Screen" at three-quarter.
std::string ScreenSizeCaption();

// Quick > "Team Lineup - Full Screen": items 0..3, which side panels the
// full-screen layout shows.
inline constexpr int kFullScreenLineupItems = 4;
const char* FullScreenLineupCaption(int item);  // "None", "Team At Bat", "Both Teams", "Human Coached Teams"
DisplayClick ChooseFullScreenLineup(int item);
int FullScreenLineupChoice();
// The submenu is offered only in the full-screen layout.
bool FullScreenLayout();
// With both chalkboard shapes off (an old setup) the circle comes back on;
// with both on the square goes: exactly one stays. The repaint calls it.
void KeepOneChalkboardShape();

// A 0/1 setting of the setup record by its name in the table ("MouseOverBoxScore").
int DisplaySetting(std::string_view name);

// The right mouse button on a part of the screen opens one of the menus.
enum class ScreenPart { RunnerPicture, PanelPhoto, ParkImage, PlayCallPicture, PlayLine, PlayByPlayPanel, ScoreGrid };
enum class PopUpMenu { None, PlayerPhotos, Quick, Options, Scoreboard };
inline constexpr int kRightButton = 2;
PopUpMenu PopUpMenuFor(ScreenPart part, int button);

}  // namespace halvar::game
