// The "Default Manager" window's logic: the categories the user ticks, the
// strategy, roster and pitcher lists, and the run that gives one club (the
// roster window's) or every active club a default computer manager. The
// window itself calls these; they hold what its controls show.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "league/files/game_day.h"

namespace halvar::league {

inline constexpr std::string_view kDefaultManagerScopeOne = "ONE";
inline constexpr std::string_view kDefaultManagerScopeAll = "ALL";

// The category check boxes, in the order their routines run.
enum class DefaultManagerCategory : int {
  PitchingDepthChart,      // "Pitching Depth Chart"
  PositionDepthChart,      // "Position Depth Chart"
  Usage100,                // "Set Player Usage To 100%"
  Usage110,                // "Set Player Usage To 110%"
  PinchHittingDepthChart,  // "Pinch Hitting Depth Chart"
  EraseSavedLineups,       // "Erase Saved Lineups"
  CreateLineups,           // "Create Lineups"
  ManagerPreferences,      // "Manager Preferences": the club's strategy defaults
  GlobalPitcherSettings,   // "Global Pitcher Settings"
  OffenseSettings,         // "Offense Settings"
  DefenseSettings,         // "Defense Settings"
  RosterSettings,          // "Roster Settings"
  PlayerUsagePreferences,  // "Player Usage Preferences" (runs first, player by player)
  Count
};
inline constexpr std::size_t kDefaultManagerCategories = static_cast<std::size_t>(DefaultManagerCategory::Count);

// A list box: its entries and the one it shows (-1: none).
struct ListBox {
  std::vector<std::string> entries;
  int shown = -1;
  std::string ShownText() const;
};

inline constexpr int kStrategyLists = 20;  // `OffenseList`(1 to 20); 10 is not visible
inline constexpr int kRosterPrefLists = 5;

struct DefaultManagerWindow {
  std::string DefaultManagerScope;  // "ONE" or "ALL", set by the opener before showing
  bool Loaded = false;              // the window is hidden, not unloaded, when it closes
  bool Visible = false;
  std::array<bool, kDefaultManagerCategories> Ticked{};
  std::array<ListBox, kStrategyLists + 1> OffenseList{};      // entries 1 to 20
  std::array<ListBox, kRosterPrefLists + 1> RosterPrefList{};  // entries 1 to 5
  ListBox PullStarterList, PullRelieverList, PullWhenTiredList, StarterEpcList, RelieverEpcList;
  std::string CommandCaption;        // `Command1`
  std::string SettingsApplyCaption;  // `SettingsApplyLabel`
  std::int32_t SettingsApplyBackColor = 0xFFFFFF;
  std::int32_t SettingsApplyForeColor = 0;

  bool& Tick(DefaultManagerCategory c) { return Ticked[static_cast<std::size_t>(c)]; }
  bool IsTicked(DefaultManagerCategory c) const { return Ticked[static_cast<std::size_t>(c)]; }
};

DefaultManagerWindow& DefaultManagersWindow();
void ResetDefaultManagerWindow();
// The list words: entries 0 to 6 of the frequency and the inning lists.
extern const std::array<std::string_view, 7> kFrequencyWords;
extern const std::array<std::string_view, 7> kInningWords;
// True for the `OffenseList` boxes that choose an inning (7, 8, 9, 12, 13, 17, 18).
bool IsInningSetting(int i);

namespace default_managers {

// Opens the window with `scope` on club `club` (scope "ONE"; unread for
// "ALL"): loads it the first time, then activates it.
void Show(std::string_view scope, int club);
// `Form_Load`: fills every list and unticks every category.
void FormLoad();
// `Form_Activate`: the caption, the scope label and the lists from club `club`
// (scope "ONE", which repairs settings above 9 and era bytes above 5 to 3 in
// the manager record) or the all-clubs defaults.
void FormActivate(int club);
// The builder of "Create Lineups": the saved lineups of the club in the team
// slot it is given, made by the computer manager, which sits above this layer.
using CreateLineupsRoutine = bool(int slot);

// `Command1_Click`: after "Yes" to the warning, runs the ticked categories on
// club `club` in team slot `slot`, the roster window's (scope "ONE", no load or save) or on every active
// club, each loaded into slot 1, changed and saved; then hides the window.
// "Create Lineups" calls `createLineups`. False when the user said "No" or no
// club was changed.
bool GenerateClick(int club, int slot, CreateLineupsRoutine& createLineups, const GameDay& today);
// `CancelCommand_Click`: hides the window.
void CancelClick();

// The window's own settings, on `ManagerTable`(`club`) and, for the pitchers,
// club `club` in team slot `slot`; a list showing no entry leaves its field as it was.
void OffenseSettings(int club);
void DefenseSettings(int club);
void RosterSettings(int club);
void GlobalPitcherSettings(int club, int slot);

}  // namespace default_managers
}  // namespace halvar::league
