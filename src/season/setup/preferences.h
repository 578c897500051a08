// The game preferences: one table row per stored preference of the setup
// record (where it lies, what its control is, how it is stored and shown, and
// what a new setup gives it), and the work of the preferences window that
// needs no window: filling its controls, saving them, the rules it enforces
// and the reset to the new values.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/game_setup_record.h"

namespace halvar::season {

// The window's seven tabs, in their order on the window.
enum class PreferenceTab : std::uint8_t { GameDisplay, PlayerDisplays, VideoAndSound, PlayByPlay, ParkImage, BoxAndReports, Misc };
inline constexpr std::size_t kPreferenceTabs = 7;
std::string_view PreferenceTabCaption(PreferenceTab tab);

enum class PreferenceWidth : std::uint8_t { Byte, Integer, Long, Text };

// Item: one item of a multi-select list (the row's `control` names the list).
// Options: a row of option buttons, one per item. Hidden: a stored value with
// no control of its own (array elements beyond the controls).
enum class PreferenceControl : std::uint8_t { Check, List, Item, Scroll, Options, Colour, FileList, Hidden };

// Save: copied by `SaveSettings`; Ok: by the window's main button; Click: by
// the control's own handler, at once.
enum class StoredBy : std::uint8_t { Save, Ok, Click, SaveAndOk, SaveAndClick };

// New values that no constant gives.
inline constexpr int kNewByScreenWidth = INT_MIN;     // the opening page font size of the screen
inline constexpr int kNewByPlatformRule = INT_MIN + 1;  // set by the window's activation

struct GamePreference {
  std::string_view field;  // the setup record's field; "Name(i)" for element i of an array
  PreferenceWidth width;
  std::size_t offset;
  PreferenceTab tab;
  std::string_view frame;
  PreferenceControl kind;
  std::string_view control;  // the control's name (for an item, its list's)
  std::string_view caption;  // check caption, list label, item text or button caption
  std::string_view items;    // list or option items, "|" between; "%a..b" stands for the numbers a to b
  StoredBy storedBy;
  int newValue;
  std::string_view newText = {};  // the new value of a text field
  int indexOffset = 0;            // list index = stored value - indexOffset
  int low = 0, high = 0;          // a scroll bar's range
  // Shown: a stored value outside [shownLow, shownHigh] is shown, and saved
  // back, as shownWith.
  int shownLow = INT_MIN, shownHigh = INT_MAX, shownWith = 0;
  std::string_view toolTip = {};

  constexpr GamePreference Shown(int lowest, int highest, int with) const {
    GamePreference p = *this;
    p.shownLow = lowest, p.shownHigh = highest, p.shownWith = with;
    return p;
  }
  constexpr GamePreference Tip(std::string_view text) const {
    GamePreference p = *this;
    p.toolTip = text;
    return p;
  }
  constexpr bool SavedBySaveSettings() const {
    return storedBy == StoredBy::Save || storedBy == StoredBy::SaveAndOk || storedBy == StoredBy::SaveAndClick;
  }
  constexpr bool SavedByOk() const { return storedBy == StoredBy::Ok || storedBy == StoredBy::SaveAndOk; }
};

// Every stored preference, tab by tab in the window's order.
std::span<const GamePreference> GamePreferences();
// Its index in `GamePreferences()`; -1 when there is none.
int PreferenceIndex(std::string_view field);

// The items of a list or option row, the "%a..b" ranges written out.
std::vector<std::string> PreferenceItems(const GamePreference& row);

// The program setup the preferences window edits in place (its Ok, Play! and
// the choices kept at once write it).
records::GameSetupRecord& EditedPreferences();

int ReadPreference(const records::GameSetupRecord& setup, const GamePreference& row);
void WritePreference(records::GameSetupRecord& setup, const GamePreference& row, int value);

// The stored value as it is shown (the row's replacement applied).
int ShownValue(const GamePreference& row, int stored);
// The control state of a stored value: a list's index (-1 when the value is
// outside the list), a check's 0/1, a scroll bar's value.
int ControlValue(const GamePreference& row, int stored);
// The stored value of a control state.
int StoredValue(const GamePreference& row, int control);

// What the window's controls hold: one state per row of `GamePreferences()`
// (a list's index with -1 for no selection, 0/1 for a check or an item, a
// scroll bar's value, a colour), and the phrase file chosen.
struct PreferenceControls {
  std::vector<int> values;
  std::string phraseFile;

  int& operator[](std::string_view field);
  int operator[](std::string_view field) const;
};

// The activation's filling of the controls: each row's replacement of the
// Shown column and the colour pairs' rules are applied to `setup` first (the
// save that ends every showing writes them back); `voiceCount` is the number
// of installed voices (a voice beyond them becomes 0).
PreferenceControls FillPreferenceControls(records::GameSetupRecord& setup, int voiceCount);

inline constexpr std::string_view kOneChalkboardShape = "Only one chalkboard shape may be selected!";
inline constexpr std::string_view kTwoChalkboardIcons = "A maximum of two chalkboard icons may be selected!";
inline constexpr std::string_view kFourCategories = "Only four categories may be displayed.";

struct SaveSettingsResult {
  bool copied = false;    // every row stored by the save was copied
  std::string refusal;    // a chalkboard rule's message, when one stopped the save
};

// `SaveSettings` without the file: the chalkboard items are copied, their
// rules checked, then the lists and every other row stored by the save.
SaveSettingsResult CopySavedPreferences(const PreferenceControls& controls, records::GameSetupRecord& setup);
// `SaveSettings`: the copy into the program setup and, when it went through,
// the setup file written.
SaveSettingsResult SaveSettings(const PreferenceControls& controls);

// The main button's copies: the display rows (pop-ups, chalkboard icon style
// and the checks and lists it copies before the game's settings), then the
// box printouts and, outside internet play, the two manager checks.
enum class OkCopy : std::uint8_t { Display, BoxAndManagers };
void CopyOkPreferences(const PreferenceControls& controls, records::GameSetupRecord& setup, OkCopy which,
                       bool internetPlay);

// The confirming command's store: both copies, then the save of the settings.
SaveSettingsResult StoreConfirmedPreferences(const PreferenceControls& controls, bool internetPlay);

// A click handler's store of its row (rows stored by Click only).
void StoreClickedPreference(records::GameSetupRecord& setup, const GamePreference& row, int control);

// Every preference at its new value: what "Default All Game Preferences" gives.
void RestoreNewPreferences(records::GameSetupRecord& setup, int screenWidthPixels);
// The reset of the program setup, written to the setup file; false when it
// could not be written.
bool DefaultAllGamePreferences();

// Whether the batting-line categories announce "Only four categories may be
// displayed.": at the showing more than three of four checks, after a click
// four or more of all six.
bool BattingCategoriesAtShowing(const PreferenceControls& controls);
bool BattingCategoriesAfterClick(const PreferenceControls& controls);

}  // namespace halvar::season
