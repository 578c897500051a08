// The league rules window's model: a copy of the league's rules that the
// window's controls show and change. Nothing reaches the rules file or the
// rules in memory until Save, which writes the copy once, whole; Cancel
// drops it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "maintenance/rules_lists.h"
#include "records/league_rules_record.h"

namespace halvar::maintenance {

inline constexpr int kRulesTabCount = 7;
inline constexpr const char* kRulesTabNames[kRulesTabCount] = {"Quick Setup", "General", "Rosters", "Usage",
                                                              "Misc",        "Quick Play", "Info"};
inline constexpr std::uint8_t kRulesWindowShown = 123;  // the marker once the window has shown a record
inline constexpr int kUsageLevels = 40;
inline constexpr int kShownUsageLevelWhenNone = 19;  // the 100 per cent item
inline constexpr int kHighestPenalty = 10;
inline constexpr std::uint8_t kTicked = 255;

enum class ControlKind { Check, List, Text, Ticks, Options };

// How a control shows its field and takes it back.
enum class Binding {
  Check,          // value = field
  CheckOneZero,   // field = 1 when checked, else 0
  CheckZeroOne,   // shows checked only when the field is 1
  CheckYesNo,     // one character "Y"/"N"
  List,           // position = field
  ListPlus,       // position = field - k
  ListUpTo35,     // position = field when 0..35, else 0
  Own,            // a handler of its own
};

// Where a control's field lies in the record.
struct RuleField {
  enum class Width : std::uint8_t { None, Byte, Short, Character };
  Width width = Width::None;
  std::uint16_t offset = 0;
};

struct RulesControl {
  std::string_view name;
  int tab;
  std::string_view frame;
  std::string_view caption;
  ControlKind kind;
  Binding binding;
  int k;  // the shift of a ListPlus
  RuleField field;
  bool atOnce;  // the control's own handler writes the copy when it changes
  RulesList items;
  std::string_view toolTip;
};

// Every control of the window, tab by tab, top to bottom.
const std::vector<RulesControl>& RulesControls();
// The index of control `name` in RulesControls(), or -1.
int RulesControlIndex(std::string_view name);

// What a control shows: a list position or check value (-1: no selection),
// a text, or the ticks of a check list.
struct ControlState {
  int value = -1;
  std::string text;
  std::vector<bool> ticks;
  std::vector<std::string> items;  // the list's items (team lists: the clubs)
  std::string caption;             // the caption shown, when the control sets its own
  bool enabled = true;
};

struct RulesOutcome {
  bool ok = true;
  std::string message;  // why it was refused, or what the user is told
};

class RulesWindowModel {
 public:
  // The window's activation: a copy of the league's rules and the controls
  // filled from it; `tab` >= 0 opens on that tab (stored and written as a
  // change of tab). The first activation of a record writes it with its
  // marker; `shown` false (the command line) writes nothing until Save.
  void Open(int tab = -1, bool shown = true);

  int CurrentTab() const { return tab_; }
  // A change of tab, which writes the rules file (the at-once rules and the tab).
  RulesOutcome SelectTab(int tab);

  const records::LeagueRulesRecord& Copy() const { return copy_; }
  const ControlState& Control(std::string_view name) const;
  const ControlState& Control(int index) const { return controls_[static_cast<std::size_t>(index)]; }
  std::string WindowCaption() const { return caption_; }
  std::string IncreasedUsageNote() const { return usageNote_; }
  bool UserCreatedLeague() const { return userCreated_; }
  std::string LeagueLogo() const;
  // The league team shown at row `row` of the team lists.
  int TeamAtRow(int row) const;

  // A user's change of a control; refused (nothing changes) for a disabled
  // control or a position outside its list.
  RulesOutcome SetValue(std::string_view name, int value);
  RulesOutcome SetText(std::string_view name, std::string_view text);
  RulesOutcome SetTick(std::string_view name, int row, bool ticked);

  // The buttons.
  // A preset, 1 "As Played" to 5 "Alternate Reality Mode"; on a league that
  // has started play the user is asked first.
  RulesOutcome ApplyQuickSetup(int preset);
  RulesOutcome DeleteUsageRules();
  void AlwaysPitchByPitch();
  void NeverPitchByPitch();
  void SelectAllTeams(bool pause);
  void ClearTeamSelection(bool pause);
  RulesOutcome AssignLogo(std::string_view fileName);
  RulesOutcome DeleteLogo();

  // Writes the copy (rules, league name, setup) under the league's write lock.
  // Refused, with nothing written, when a field holds what it cannot store.
  RulesOutcome Save();
  // Leaves the file and the rules in memory as they were last written.
  void Cancel();

  // Whether the rules that games depend on are locked: a game of the league
  // is under way.
  static bool GameLocked();
  static bool LeagueStarted();

 private:
  // The copy into the league's rules and its file as it stands (a tab change,
  // a preset, the logo), under the league's write lock; the league name, the
  // season length and the controls that wait for Save are not taken.
  RulesOutcome WriteAtOnce();
  int Index(std::string_view name) const;
  ControlState& State(std::string_view name) { return controls_[static_cast<std::size_t>(Index(name))]; }
  void Show(int index);
  void Handle(int index);
  void TakeBack(int index);
  void ShowTeamLists();
  void ShowMilestones();
  void ShowPenalties(bool batting, int set);
  void ChoosePenalty(bool batting, int set, int penalty);
  void BuildUsageNote();
  void Lock();

  records::LeagueRulesRecord copy_;
  std::vector<ControlState> controls_;
  std::vector<int> teamOrder_;  // row r of the team lists shows team teamOrder_[r]
  int tab_ = 0;
  std::string caption_;
  std::string usageNote_;
  bool userCreated_ = false;
  bool open_ = false;
};

// The penalty rule of one block of 40 levels: the level `level` gets
// `penalty`; no level above falls below the one before it, and none below
// carries more than it.
void SetUsagePenalty(std::uint8_t* block, int level, int penalty);

// The number a text begins with, rounded half to even (the shared reading of
// the window's number boxes).
double LeadingNumber(std::string_view text);

}  // namespace halvar::maintenance
