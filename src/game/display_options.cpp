// The display settings' menus and clicks.
#include "game/display_options.h"

#include <array>
#include <cstdint>
#include <cstdlib>

#include "game/panel_rows.h"
#include "league/files/league_state.h"
#include "league/files/parks.h"
#include "records/game_setup_record.h"

namespace halvar::game {
namespace {

// Reads and changes the display settings kept in the league's game setup record, and turns them
// into menu items and click results. A table maps setting names to places in the record, and Get,
// Set and Toggle go through it. DisplayMenuItems and ClickDisplayItem share the item lists of
// ItemsOf, so an item's place in its list is also the index a click brings back. Clicks write to
// the record in memory and return an effect for the screen to act on; nothing here paints or
// saves.
enum class Width { Byte, Integer };

// A setting of the setup record: its name, where it lies and how wide it is.
struct Setting {
  // The key the menu lists and the click code use; it must match letter for letter.
  std::string_view name;
  // Counted in bytes from the start of the setup record.
  std::size_t offset;
  // Decides whether Get and Set touch one byte or two.
  Width width;
};

// Offsets and widths must follow the record's layout exactly. FielderLabelName, Range and Pct lie
// at 0, 2 and 4 because each takes two bytes, while the main batter and pitcher photos at 16686
// and 16687 take one each; reading or writing one of those as an Integer would take in its
// neighbour.
constexpr std::array kSettings = {
    Setting{"FielderLabelPosition", 17417, Width::Byte},   Setting{"FielderLabelName", 0, Width::Integer},
    Setting{"FielderLabelRange", 2, Width::Integer},       Setting{"FielderLabelPct", 4, Width::Integer},
    Setting{"FielderLabelArm", 6, Width::Integer},         Setting{"FielderLabelUniform", 17157, Width::Integer},
    Setting{"ChalkboardIconSize", 26708, Width::Byte},     Setting{"ChalkboardLabel1", 17412, Width::Byte},
    Setting{"ChalkboardLabel2", 17413, Width::Byte},       Setting{"ChalkboardLabel3", 17414, Width::Byte},
    Setting{"ChalkboardLabel4", 17415, Width::Byte},       Setting{"ChalkboardCircle", 17410, Width::Byte},
    Setting{"ChalkboardSquare", 17411, Width::Byte},       Setting{"MainBatterPhoto", 16686, Width::Byte},
    Setting{"MainPitcherPhoto", 16687, Width::Byte},       Setting{"FielderPhotos", 16667, Width::Integer},
    Setting{"RunnerPhotos", 16671, Width::Integer},        Setting{"BatterPhotos", 16669, Width::Integer},
    Setting{"PitcherPhotos", 16673, Width::Integer},       Setting{"GenericPhotoIfMissing", 17091, Width::Integer},
    Setting{"UniformInsteadOfPhoto", 17152, Width::Integer}, Setting{"LabelsWithPhoto", 16684, Width::Byte},
    Setting{"ScoreboardSize", 16463, Width::Byte},         Setting{"ShowTeamRecords", 16690, Width::Byte},
    Setting{"ShowLeftOnBase", 16665, Width::Integer},      Setting{"ShowPitchSpeed", 14679, Width::Byte},
    Setting{"ShowPitchCount", 16852, Width::Byte},         Setting{"ShowFenceMarkers", 16850, Width::Byte},
    Setting{"ShowGreatPlayIcon", 17110, Width::Integer},   Setting{"ShowEjectionIcon", 17141, Width::Integer},
    Setting{"ShowInjuryIcon", 17139, Width::Integer},      Setting{"ShowManagerPhotos", 17085, Width::Integer},
    Setting{"DualMonitorDisplay", 16682, Width::Integer},  Setting{"UniformWithLogo", 17161, Width::Integer},
    Setting{"MouseOverPopUps", 16644, Width::Byte},        Setting{"MouseOverBoxScore", 16725, Width::Byte},
    Setting{"PauseEachInning", 14957, Width::Byte},        Setting{"ShowOnDeckHitter", 17625, Width::Byte},
    Setting{"ScreenSize", 16626, Width::Byte},             Setting{"ShowChalkboard", 14887, Width::Byte},
    Setting{"SoundEffectsOn", 16832, Width::Byte},         Setting{"UseNarrator", 17081, Width::Integer},
    Setting{"LineupDisplayType", 14578, Width::Byte},
};

// Null for a name not in the table, which includes the empty setting of the items acted on apart.
const Setting* Find(std::string_view name) {
  for (const auto& s : kSettings)
    if (s.name == name) return &s;
  return nullptr;
}

records::GameSetupRecord& Setup() { return league::League().setup.GameSetup; }

// An unknown name reads as 0, just like a setting that is off, so a misspelt key shows no error. A
// Byte reads as 0 to 255, an Integer as a signed 16-bit number.
int Get(std::string_view name) {
  const Setting* s = Find(name);
  if (!s) return 0;
  if (s->width == Width::Byte) return Setup().Get(records::At<std::uint8_t>{s->offset});
  return Setup().Get(records::At<std::int16_t>{s->offset});
}

// Unknown names are ignored. The value is cut to the setting's width without a check, so 256
// written to a Byte would be stored as 0; callers keep to small values.
void Set(std::string_view name, int value) {
  const Setting* s = Find(name);
  if (!s) return;
  if (s->width == Width::Byte)
    Setup().Set(records::At<std::uint8_t>{s->offset}, static_cast<std::uint8_t>(value));
  else
    Setup().Set(records::At<std::int16_t>{s->offset}, static_cast<std::int16_t>(value));
}

// The menus' own toggle: the absolute value of the setting less one.
void Toggle(std::string_view name) { Set(name, std::abs(Get(name) - 1)); }

// An item: its caption and the setting it toggles ("" for the items acted on apart).
struct Item {
  std::string_view caption;
  // Items with an empty setting need their own branch in ClickDisplayItem or ClickChalkboard,
  // since toggling "" does nothing.
  std::string_view setting;
};

// Compared by value to recognise the item in whichever menu holds it, so the lists must use this
// constant.
constexpr std::string_view kMore = "More Options";

// The lists are built once, on first use, and handed out by reference. Their order carries
// meaning: clicks arrive as positions, and several menus store the position itself as the setting.
const std::vector<Item>& ItemsOf(DisplayMenu menu) {
  static const std::vector<Item> fielder = {{"Position", "FielderLabelPosition"}, {"Name", "FielderLabelName"},
                                            {"Range", "FielderLabelRange"},       {"Pct", "FielderLabelPct"},
                                            {"Arm", "FielderLabelArm"},           {"Uniform Number", "FielderLabelUniform"},
                                            {kMore, ""}};
  // ClickChalkboard and DisplayMenuItems know "Large Icons" and the two shapes by caption, so a
  // changed caption here must be changed there too.
  static const std::vector<Item> chalkboard = {{"Large Icons", ""},
                                               {"Position", "ChalkboardLabel1"},
                                               {"Initials", "ChalkboardLabel2"},
                                               {"Ratings", "ChalkboardLabel3"},
                                               {"Uniform Number", "ChalkboardLabel4"},
                                               {"Small Circle", "ChalkboardCircle"},
                                               {"Small Square", "ChalkboardSquare"},
                                               {kMore, ""}};
  static const std::vector<Item> photos = {{"Main Batter Photo", "MainBatterPhoto"},
                                           {"Main Pitcher Photo", "MainPitcherPhoto"},
                                           {"Playing Field Fielder", "FielderPhotos"},
                                           {"Playing Field Base Runner", "RunnerPhotos"},
                                           {"Playing Field Batter", "BatterPhotos"},
                                           {"Playing Field Pitcher", "PitcherPhotos"},
                                           {"Display Generic Photo If Photo Not Available", "GenericPhotoIfMissing"},
                                           {"Display Uniform Instead Of Photo", "UniformInsteadOfPhoto"},
                                           {"Display Player Labels With Photo", "LabelsWithPhoto"}};
  // The three sizes must stay first and in this order, since their place less one is the stored
  // size: None 0, Small 1, Large 2.
  static const std::vector<Item> scoreboard = {{"None", ""},         {"Small", ""},
                                               {"Large", ""},        {"Team Records", "ShowTeamRecords"},
                                               {"LOB", "ShowLeftOnBase"}, {kMore, ""}};
  static const std::vector<Item> misc = {{"Pitch Speed", "ShowPitchSpeed"},
                                         {"Pitch Count", "ShowPitchCount"},
                                         {"Fence Distance Markers", "ShowFenceMarkers"},
                                         {"Great\\Poor Play Icon", "ShowGreatPlayIcon"},
                                         {"Ejection Icon", "ShowEjectionIcon"},
                                         {"Injury Icon", "ShowInjuryIcon"},
                                         {"Manager Photos", "ShowManagerPhotos"},
                                         {"Dual Monitor Display", "DualMonitorDisplay"},
                                         {"Team Uniform With Logo", "UniformWithLogo"},
                                         {"Mouse-Over Player Pop-Ups", "MouseOverPopUps"},
                                         {"Mouse-Over Boxscore", "MouseOverBoxScore"},
                                         {"Pause Each Inning In Spectator Mode", "PauseEachInning"},
                                         {"On Deck Hitter", "ShowOnDeckHitter"},
                                         {kMore, ""}};
  static const std::vector<Item> lineup = [] {
    std::vector<Item> items;
    // Adds one item for each column set, in type order, so that the place in the menu gives the
    // type back. The caption is held as a view, so its text has to outlive this static list.
    for (int type = 0; type < kLineupColumnSets; ++type) items.push_back({LineupColumnsCaption(type), ""});
    return items;
  }();
  // Counted from 0, so the place in the list is itself the stored icon size.
  static const std::vector<Item> icon = {
      {"Small Icons", ""}, {"Playing Field Label", ""}, {"Player Photo", ""}, {"Player Photo + Name", ""}};
  switch (menu) {
    case DisplayMenu::FielderLabels: return fielder;
    case DisplayMenu::ChalkboardLabels: return chalkboard;
    case DisplayMenu::PlayerPhotos: return photos;
    case DisplayMenu::LineupDisplay: return lineup;
    case DisplayMenu::Scoreboard: return scoreboard;
    case DisplayMenu::Misc: return misc;
    case DisplayMenu::ChalkboardIcon: return icon;
  }
  // Reached only by a value outside the enumeration, as each menu returns above.
  return misc;
}

// The menus count their items from 1, except the icon menu, which counts from 0. Painting and
// clicking both use this, which keeps them in step.
int FirstIndex(DisplayMenu menu) { return menu == DisplayMenu::ChalkboardIcon ? 0 : 1; }

const DisplayClick kChanged{DisplayEffect::Changed, ""};

// Counts the four text labels only; the circle and the square do not use up the limit of two.
int ChalkboardLabelsOn() {
  int on = 0;
  for (std::string_view name : {"ChalkboardLabel1", "ChalkboardLabel2", "ChalkboardLabel3", "ChalkboardLabel4"})
    on += Get(name) != 0;
  return on;
}

// Handles the chalkboard items by their three rules: the icon size, the pair of shapes of which
// one stays on, and the labels of which at most two may be on.
DisplayClick ClickChalkboard(const Item& item) {
  if (item.caption == "Large Icons") {
    Set("ChalkboardIconSize", std::abs(Get("ChalkboardIconSize") - 1));
    return kChanged;
  }
  if (item.caption == "Small Circle" || item.caption == "Small Square") {
    const bool circle = item.caption == "Small Circle";
    Toggle(item.setting);
    // The other shape is cleared before the pair is checked. Were both still on,
    // KeepOneChalkboardShape would drop the square, and a click on it could never win over the
    // circle.
    if (Get(item.setting) == 1) Set(circle ? "ChalkboardSquare" : "ChalkboardCircle", 0);
    // Covers the click that turns the last shape off. With the circle on alone, clicking it leaves
    // both at 0 and the circle comes straight back; clicking a lone square off moves the choice to
    // the circle.
    KeepOneChalkboardShape();
    return kChanged;
  }
  Toggle(item.setting);
  // The label is switched first and counted after, so turning one off always passes. With two on,
  // a third makes the count 3, is set back to 0, and the message is returned.
  if (ChalkboardLabelsOn() > 2) {
    Set(item.setting, 0);
    return {DisplayEffect::Message, "A maximum of two chalkboard items may be selected!"};
  }
  return kChanged;
}

}  // namespace

// Builds the menu afresh from the record, so the checks follow the settings as they stand. The
// index runs beside the list with the same numbering ClickDisplayItem expects.
std::vector<DisplayItem> DisplayMenuItems(DisplayMenu menu) {
  std::vector<DisplayItem> out;
  const bool largeIcons = Get("ChalkboardIconSize") != 0;
  const int scoreboard = Get("ScoreboardSize");
  int index = FirstIndex(menu);
  for (const Item& item : ItemsOf(menu)) {
    DisplayItem shown{std::string(item.caption), false, true};
    // Any value but 0 counts as checked; items without a setting get their check in the switch
    // below, if at all.
    if (!item.setting.empty()) shown.checked = Get(item.setting) != 0;
    switch (menu) {
      case DisplayMenu::ChalkboardLabels:
        if (item.caption == "Large Icons") shown.checked = largeIcons;
        else if (item.caption != kMore) shown.visible = !largeIcons;
        break;
      case DisplayMenu::Scoreboard:
        // Only the first three items are sizes. A stored size of 1 checks index 2, "Small", while
        // the items after them keep the check from their own settings.
        if (index <= 3) shown.checked = scoreboard == index - 1;
        break;
      case DisplayMenu::ChalkboardIcon:
        shown.checked = Get("ChalkboardIconSize") == index;
        break;
      case DisplayMenu::LineupDisplay:
        // Types count from 0 and this menu from 1, so type 0 checks the first item.
        shown.checked = Get("LineupDisplayType") == index - 1;
        break;
      default: break;
    }
    out.push_back(shown);
    ++index;
  }
  return out;
}

// The order of the tests matters: the icon menu is served before the turn light is looked at, and
// "More Options" before the branches that treat an empty setting as a choice.
DisplayClick ClickDisplayItem(DisplayMenu menu, int index, const ScreenTurn& turn) {
  const auto& items = ItemsOf(menu);
  const int at = index - FirstIndex(menu);
  // An index outside the menu returns the default result and changes no setting.
  if (at < 0 || at >= static_cast<int>(items.size())) return {};
  // Works even while the turn light is red, unlike the other menus.
  if (menu == DisplayMenu::ChalkboardIcon) {
    Set("ChalkboardIconSize", index);
    return kChanged;
  }
  // A red turn light refuses every item of the remaining menus, "More Options" included, before
  // anything is written.
  if (turn.turnLightRed) return {DisplayEffect::Beep, ""};
  const Item& item = items[static_cast<std::size_t>(at)];
  if (item.caption == kMore) return {DisplayEffect::MoreOptions, ""};
  if (menu == DisplayMenu::ChalkboardLabels) return ClickChalkboard(item);
  if (menu == DisplayMenu::LineupDisplay) {
    Set("LineupDisplayType", index - 1);
    return kChanged;
  }
  // With "More Options" already dealt with, an empty setting here can only be one of the three
  // sizes; "Team Records" and "LOB" go on to the plain toggle.
  if (menu == DisplayMenu::Scoreboard && item.setting.empty()) {
    Set("ScoreboardSize", index - 1);
    return kChanged;
  }
  Toggle(item.setting);
  return kChanged;
}

// Has no turn light test, and neither have the sound and narrator switches below, so these three
// work at any time.
DisplayClick ToggleVideoChalkboard() {
  Toggle("ShowChalkboard");
  return kChanged;
}
DisplayClick ToggleSoundEffects() {
  Toggle("SoundEffectsOn");
  return kChanged;
}
DisplayClick ToggleNarrator() {
  Toggle("UseNarrator");
  return kChanged;
}

// Refuses on a red turn light before the size or the park layout is touched.
DisplayClick ToggleScreenSize(const ScreenTurn& turn) {
  if (turn.turnLightRed) return {DisplayEffect::Beep, ""};
  const int size = Get("ScreenSize");
  // Swaps 0 and 1 and leaves any other stored value as it is. The new size must be in the record
  // before the layout call below, which is made for the size just chosen.
  if (size == 0 || size == 1) Set("ScreenSize", 1 - size);
  // The markers of the game's park are laid out afresh for the other size.
  league::SetGameParkLayout();
  return kChanged;
}

// Names the size a click would switch to, not the present one: a stored 1 offers the 3/4 screen.
std::string ScreenSizeCaption() { return Get("ScreenSize") == 1 ? "Switch to 3/4 Screen" : "Switch to Full Screen"; }

const char* FullScreenLineupCaption(int item) {
  static const char* const kCaptions[kFullScreenLineupItems] = {"None", "Team At Bat", "Both Teams",
                                                                 "Human Coached Teams"};
  // An item out of range gives an empty text, never null.
  return item >= 0 && item < kFullScreenLineupItems ? kCaptions[item] : "";
}

// This setting is reached through the record's own field and is not in kSettings, so
// DisplaySetting does not know it by name.
int FullScreenLineupChoice() {
  return static_cast<int>(league::League().setup.GameSetup.Get(records::game_setup::FullScreenLineupDisplay));
}

DisplayClick ChooseFullScreenLineup(int item) {
  // Checked before the value is cut to a byte; otherwise 256 would be stored as 0 and pass for
  // "None".
  if (item < 0 || item >= kFullScreenLineupItems) return {};
  league::League().setup.GameSetup.Set(records::game_setup::FullScreenLineupDisplay, static_cast<std::uint8_t>(item));
  return kChanged;
}

// Only a stored 1 is the full screen; any other value counts as the 3/4 screen, as in
// ScreenSizeCaption.
bool FullScreenLayout() { return Get("ScreenSize") == 1; }

// Leaves exactly one shape on when the settings hold 0 or 1, with the circle preferred: both on
// drops the square, and both off turns the circle on. Both values are read beforehand, so the
// first correction cannot set off the second.
void KeepOneChalkboardShape() {
  const int circle = Get("ChalkboardCircle"), square = Get("ChalkboardSquare");
  if (circle == 1 && square == 1) Set("ChalkboardSquare", 0);
  if (circle == 0 && square == 0) Set("ChalkboardCircle", 1);
}

// Gives other code read access by setting name; an unknown name returns 0 and cannot be told from
// a setting that is off.
int DisplaySetting(std::string_view name) { return Get(name); }

// Only the right button opens a menu. Parts that share a menu share a case, and a part without one
// falls through to None at the end.
PopUpMenu PopUpMenuFor(ScreenPart part, int button) {
  if (button != kRightButton) return PopUpMenu::None;
  switch (part) {
    case ScreenPart::RunnerPicture:
    case ScreenPart::PanelPhoto: return PopUpMenu::PlayerPhotos;
    case ScreenPart::ParkImage:
    case ScreenPart::PlayCallPicture: return PopUpMenu::Quick;
    case ScreenPart::PlayLine:
    case ScreenPart::PlayByPlayPanel: return PopUpMenu::Options;
    case ScreenPart::ScoreGrid: return PopUpMenu::Scoreboard;
  }
  return PopUpMenu::None;
}

}  // namespace halvar::game
