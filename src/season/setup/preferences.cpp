// The preferences window's work that needs no window: reading and writing a
// row, the controls' states, `SaveSettings`, the main button's copies and the
// reset to the new values.
#include "season/setup/preferences.h"

#include <algorithm>
#include <charconv>

#include "league/files/league_state.h"
#include "league/files/setup.h"
#include "platform/basic.h"

namespace halvar::season {
namespace {

namespace gs = records::game_setup;

// Option buttons behave as a list: their state is an index, -1 means nothing chosen, and the row's
// indexOffset applies to both kinds.
bool IsList(const GamePreference& row) { return row.kind == PreferenceControl::List || row.kind == PreferenceControl::Options; }

// "%a..b" within an item: the numbers a to b, each in the item's place.
void AddItems(std::string_view item, std::vector<std::string>& out) {
  // "Inning %1..9 and later" becomes nine items, "Inning 1 and later" to "Inning 9 and later". The
  // dots are looked for from the percent sign on, so dots earlier in the text do not count as a
  // range.
  const std::size_t at = item.find('%');
  const std::size_t dots = item.find("..", at == std::string_view::npos ? 0 : at);
  if (at == std::string_view::npos || dots == std::string_view::npos) {
    out.emplace_back(item);
    return;
  }
  int first = 0, last = 0;
  const char* p = std::from_chars(item.data() + at + 1, item.data() + dots, first).ptr;
  // The parse stops at the first character that is no digit, and that is where the text repeated
  // after each number begins.
  const char* end = std::from_chars(item.data() + dots + 2, item.data() + item.size(), last).ptr;
  (void)p;
  const std::string_view before = item.substr(0, at);
  const std::string_view after = item.substr(static_cast<std::size_t>(end - item.data()));
  for (int n = first; n <= last; ++n) out.push_back(std::string(before) + std::to_string(n) + std::string(after));
}

// The names must be fields of the table: an unknown one makes the lookup throw instead of counting
// as 0.
int Count(const PreferenceControls& c, std::initializer_list<std::string_view> fields) {
  int n = 0;
  for (auto f : fields) n += c[f] != 0 ? 1 : 0;
  return n;
}

// The colour pairs that would show nothing are replaced before showing.
void ShowableColours(records::GameSetupRecord& setup) {
  if (setup.Get(gs::ScoreboardBackColor) == setup.Get(gs::ScoreboardForeColor)) {
    setup.Set(gs::ScoreboardBackColor, 0);
    setup.Set(gs::ScoreboardForeColor, 0xFFFFFF);
  }
  // A negative colour on either side replaces the whole pair, since keeping the other half could
  // again leave two equal colours.
  const int fore = setup.Get(gs::PlayByPlayForeColor), back = setup.Get(gs::PlayByPlayBackColor);
  if (fore == back || fore < 0 || back < 0) {
    setup.Set(gs::PlayByPlayForeColor, 0);
    setup.Set(gs::PlayByPlayBackColor, 0xFFFFFF);
  }
}

// The sound-and-video compatibility mode belonged to old systems only: on
// this one the check stays hidden, the mode off and its mark set.
constexpr int kCompatibilityMark = 22;
// Both the filling of the controls and the reset end up here, so neither path can leave the mode
// on.
void CompatibilityRule(records::GameSetupRecord& setup) {
  setup.Set(gs::CompatibilityMode, 0);
  setup.Set(gs::CompatibilityModeMarker, kCompatibilityMark);
}

// The index serves both the table and the control states, so the controls must have been filled
// from the same table and never reordered or shortened.
void CopyRow(const PreferenceControls& controls, records::GameSetupRecord& setup, std::size_t i) {
  const GamePreference& row = GamePreferences()[i];
  const int control = controls.values[i];
  // A list with nothing chosen keeps what it holds.
  if (IsList(row) && control < 0) return;
  WritePreference(setup, row, StoredValue(row, control));
}

}  // namespace

std::string_view PreferenceTabCaption(PreferenceTab tab) {
  static constexpr std::string_view kCaptions[kPreferenceTabs] = {
      "Game Display", "Player Displays", "Video and Sound", "Play-By-Play", "Park Image", "Box and Reports", "Misc"};
  return kCaptions[static_cast<std::size_t>(tab)];
}

// An array element is found by its full spelling, such as "Volume0" or "GridColors(3)". Callers
// that cast the -1 to an unsigned index rely on the bounds check of at() to catch it.
int PreferenceIndex(std::string_view field) {
  const auto rows = GamePreferences();
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].field == field) return static_cast<int>(i);
  return -1;
}

// A row without items gives an empty vector, which ControlValue reads as a list filled elsewhere.
// A bar at the end of the text would add one empty item.
std::vector<std::string> PreferenceItems(const GamePreference& row) {
  std::vector<std::string> out;
  if (row.items.empty()) return out;
  std::string_view rest = row.items;
  for (;;) {
    const std::size_t bar = rest.find('|');
    AddItems(rest.substr(0, bar), out);
    if (bar == std::string_view::npos) break;
    rest = rest.substr(bar + 1);
  }
  return out;
}

records::GameSetupRecord& EditedPreferences() { return league::EditedProgramSetup(); }

// A text row reads as 0 because its value cannot travel as a number; the phrase file's name is
// carried in PreferenceControls::phraseFile instead.
int ReadPreference(const records::GameSetupRecord& setup, const GamePreference& row) {
  switch (row.width) {
    case PreferenceWidth::Byte: return setup.Get(records::At<std::uint8_t>{row.offset});
    case PreferenceWidth::Integer: return setup.Get(records::At<std::int16_t>{row.offset});
    case PreferenceWidth::Long: return setup.Get(records::At<std::int32_t>{row.offset});
    case PreferenceWidth::Text: return 0;
  }
  return 0;
}

void WritePreference(records::GameSetupRecord& setup, const GamePreference& row, int value) {
  switch (row.width) {
    case PreferenceWidth::Byte: setup.Set(records::At<std::uint8_t>{row.offset}, value); break;
    case PreferenceWidth::Integer: setup.Set(records::At<std::int16_t>{row.offset}, value); break;
    case PreferenceWidth::Long: setup.Set(records::At<std::int32_t>{row.offset}, value); break;
    case PreferenceWidth::Text: break;
  }
}

// Video speed allows 0 to 200 with 30 as its replacement, so a stored 230 shows as 30. Rows that
// never call Shown keep the widest int range and pass through unchanged.
int ShownValue(const GamePreference& row, int stored) {
  return stored < row.shownLow || stored > row.shownHigh ? row.shownWith : stored;
}

int ControlValue(const GamePreference& row, int stored) {
  const int shown = ShownValue(row, stored);
  switch (row.kind) {
    case PreferenceControl::List:
    case PreferenceControl::Options: {
      // The lineup font list starts at 5, so a stored 10 is index 5. A stored 25 gives index 20,
      // beyond the sixteen items, and becomes -1; the save then leaves the 25 alone.
      const int index = shown - row.indexOffset;
      // The voice list is filled by the window; its bounds are the window's.
      if (row.items.empty()) return index;
      return index >= 0 && index < static_cast<int>(PreferenceItems(row).size()) ? index : -1;
    }
    case PreferenceControl::Check:
    case PreferenceControl::Item: return shown == 1 ? 1 : 0;
    // The clamp changes the control, not the record, until a save copies the control back: a
    // volume of 150 shows as 100 and is stored as 100 by that save.
    case PreferenceControl::Scroll: return std::clamp(shown, row.low, row.high);
    default: return shown;
  }
}

// The inverse of ControlValue for an index inside the list. Callers turn away -1 first, or an
// offset of 5 would store 4.
int StoredValue(const GamePreference& row, int control) {
  if (IsList(row)) return control + row.indexOffset;
  return control;
}

// A name missing from the table, or values not yet sized, throws std::out_of_range.
int& PreferenceControls::operator[](std::string_view field) {
  return values.at(static_cast<std::size_t>(PreferenceIndex(field)));
}
int PreferenceControls::operator[](std::string_view field) const {
  return values.at(static_cast<std::size_t>(PreferenceIndex(field)));
}

PreferenceControls FillPreferenceControls(records::GameSetupRecord& setup, int voiceCount) {
  // These rules change the record itself, so they must run before the loop reads the rows into the
  // controls.
  ShowableColours(setup);
  CompatibilityRule(setup);
  if (setup.Get(gs::NarratorVoice) > voiceCount - 1) setup.Set(gs::NarratorVoice, 0);
  PreferenceControls controls;
  const auto rows = GamePreferences();
  controls.values.resize(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const GamePreference& row = rows[i];
    // These two kinds skip the Shown replacement and the conversion to a control state, so the raw
    // number is kept.
    if (row.kind == PreferenceControl::FileList || row.kind == PreferenceControl::Hidden) {
      controls.values[i] = ReadPreference(setup, row);
      continue;
    }
    const int stored = ReadPreference(setup, row);
    // The replacements are stored too: the save that ends the showing keeps them.
    if (ShownValue(row, stored) != stored) WritePreference(setup, row, ShownValue(row, stored));
    controls.values[i] = ControlValue(row, stored);
  }
  // This has to follow the loop, which has just given the row index 0. With -1 the save keeps the
  // stored voice.
  if (voiceCount <= 0) controls["NarratorVoice"] = -1;
  controls.phraseFile = platform::Trim(setup.Get(gs::PhraseFileName));
  return controls;
}

SaveSettingsResult CopySavedPreferences(const PreferenceControls& controls, records::GameSetupRecord& setup) {
  const auto rows = GamePreferences();
  SaveSettingsResult result;
  auto copyList = [&](std::string_view list) {
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (rows[i].kind == PreferenceControl::Item && rows[i].control == list) CopyRow(controls, setup, i);
  };
  // The chalkboard choices are copied before their rules are checked, and
  // keep what was copied when a rule stops the save.
  copyList("ChalkBoardIconList");
  if (controls["ChalkboardCircle"] == 1 && controls["ChalkboardSquare"] == 1) {
    result.refusal = kOneChalkboardShape;
    return result;
  }
  // Three of the four contents stop the save here; the shapes are not counted.
  if (Count(controls, {"ChalkboardIconPosition", "ChalkboardIconInitials", "ChalkboardIconRating",
                       "ChalkboardIconUniformNumber"}) > 2) {
    result.refusal = kTwoChalkboardIcons;
    return result;
  }
  copyList("FieldersLabelList");
  copyList("PlayerPhotoList");
  copyList("GameDisplayOptionList");
  // With no visiting-team name style selected the copy ends early, neither copied nor refused, so
  // SaveSettings writes no file. The items copied above stay in the record.
  if (controls["ScoreboardNameChoices(1)"] < 0) return result;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const GamePreference& row = rows[i];
    // Item rows were copied list by list above. An item stored by the save whose list is not named
    // there would be missed, so a new list needs its own copyList call.
    if (!row.SavedBySaveSettings() || row.kind == PreferenceControl::Item) continue;
    CopyRow(controls, setup, i);
  }
  result.copied = true;
  return result;
}

SaveSettingsResult StoreConfirmedPreferences(const PreferenceControls& controls, bool internetPlay) {
  auto& setup = league::League().setup.GameSetup;
  // The two copies go straight into the program's record before SaveSettings checks the chalkboard
  // rules, so a refusal does not take them back.
  CopyOkPreferences(controls, setup, OkCopy::Display, internetPlay);
  CopyOkPreferences(controls, setup, OkCopy::BoxAndManagers, internetPlay);
  return SaveSettings(controls);
}

SaveSettingsResult SaveSettings(const PreferenceControls& controls) {
  auto& setup = league::League().setup.GameSetup;
  SaveSettingsResult result = CopySavedPreferences(controls, setup);
  if (result.copied) league::SaveGameSetup();
  return result;
}

void CopyOkPreferences(const PreferenceControls& controls, records::GameSetupRecord& setup, OkCopy which,
                       bool internetPlay) {
  const auto rows = GamePreferences();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const GamePreference& row = rows[i];
    if (!row.SavedByOk() || row.kind == PreferenceControl::Hidden) continue;
    // Printout rows are known by their frame text, which must stay equal to the table's
    // kPrintouts; otherwise they would move to the display copy.
    const bool printout = row.frame == "Box Printouts";
    const bool manager = row.field == "ComputerManagesBothOffenses" || row.field == "ComputerManagesBothDefenses";
    // The display copy skips printout and manager rows and the other copy skips all the rest, so
    // between them an Ok row is taken once.
    if ((which == OkCopy::Display) == (printout || manager)) continue;
    if (manager && internetPlay) continue;
    CopyRow(controls, setup, i);
  }
}

void StoreClickedPreference(records::GameSetupRecord& setup, const GamePreference& row, int control) {
  if (IsList(row) && control < 0) return;
  WritePreference(setup, row, StoredValue(row, control));
}

// New values are stored values, not list indexes, so they are written without StoredValue: the
// lineup font's 10 means size 10.
void RestoreNewPreferences(records::GameSetupRecord& setup, int screenWidthPixels) {
  for (const GamePreference& row : GamePreferences()) {
    if (row.width == PreferenceWidth::Text) {
      setup.Set(records::TextAt<50>{row.offset}, row.newText);
    } else if (row.newValue == kNewByScreenWidth) {
      WritePreference(setup, row, league::OpeningFontSizeForWidth(screenWidthPixels));
    } else if (row.newValue != kNewByPlatformRule) {
      // Rows marked kNewByPlatformRule are passed over so that the marker number never reaches the
      // record; CompatibilityRule fills them below.
      WritePreference(setup, row, row.newValue);
    }
  }
  CompatibilityRule(setup);
}

bool DefaultAllGamePreferences() {
  auto& state = league::League().setup;
  RestoreNewPreferences(state.GameSetup, state.ScreenWidthPixels);
  return league::SaveGameSetup();
}

// All four must be on. The table's new values turn on three of them, leaving fielding stats off,
// so a fresh setup gives false.
bool BattingCategoriesAtShowing(const PreferenceControls& c) {
  return Count(c, {"BoxStrikeoutsAndWalks", "BoxBattingAverage", "BoxFieldingStats", "BoxExtraBaseHits"}) > 3;
}

bool BattingCategoriesAfterClick(const PreferenceControls& c) {
  return Count(c, {"BoxExtraBaseHits", "BoxStrikeoutsAndWalks", "BoxFieldingStats", "BoxBattingAverage", "BoxBatterLob",
                   "BoxBattingOps"}) >= 4;
}

}  // namespace halvar::season
