// The statistic editors the roster window's Edit menu opens: each one's
// captions, where Enter wraps, and its display and save over the grid.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "records/player_record.h"
#include "rosters/editors/grid_editor.h"

namespace halvar::rosters::editors {

// A question a tool asks first: No ends it.
struct ToolQuestion {
  std::string text, title;
  bool beep = false;  // a beep before it
  bool stop = false;  // asked with the stop sign: what follows replaces the grid's figures
};

// An item of the Tools menu beyond "Clear Spreadsheet".
struct EditorTool {
  std::string caption;
  std::vector<ToolQuestion> questions;
  bool realOnly = false;   // refused while the replay set is edited
  bool saveFirst = false;  // the grid is stored first; a refused save is told and the tool goes on
  bool allPlaces = false;  // every place of the slot, not only the listed players
  std::function<void(std::span<records::PlayerRecord* const>, int set)> run;
};

struct EditorKind {
  std::string windowName;   // the window's object name ("BBEDITBATTING")
  std::string caption;      // the window's
  std::string heading;      // the label over the grid
  std::string saveCaption;  // "&Ok" or "&Save"
  int wrapColumn = 1;       // where Enter goes past a row's last column
  int firstClearColumn = 1;
  bool chooserFirst = true;   // the real-or-replay chooser opens before it
  bool namesEditable = false; // column 0 is typed into and saved
  bool namesTyped = false;    // column 0 takes typing that is never saved (a grid with no fixed column)
  bool hasTools = true;       // the Tools menu with "Clear Spreadsheet"
  bool clearBeepsFirst = true;  // a beep before the first of "Clear Spreadsheet"'s questions too
  // The menu's and its first item's captions; the fielding editor's carry no access keys.
  std::string toolsCaption = "&Tools";
  std::string clearCaption = "&Clear Spreadsheet";
  std::string toolsName = "TOOLS", clearName = "CLEARSPREADSHEET";  // their object names
  // The views it shows one at a time ("Pitcher" ... "Outfield Totals"), none for most.
  std::vector<std::string> views{};
  // `set` 1 real, 2 replay; `view` 1.. of `views`, 0 before one is chosen.
  std::function<EditorGrid(std::span<const records::PlayerRecord* const>, int set, int view)> show{};
  std::function<SaveOutcome(const EditorGrid&, std::span<records::PlayerRecord* const>, int set, int view)> save{};
  // Put right in the listed players' records each time before they are shown; none for most.
  std::function<void(std::span<records::PlayerRecord* const>, int set)> beforeShow{};
  std::vector<EditorTool> tools{};
};

const EditorKind& GeneralEditorKind();
const EditorKind& BattingEditorKind();
const EditorKind& PitchingEditorKind();
const EditorKind& FieldingEditorKind();
// `hand` 1 against left-handed pitchers, 2 right-handed.
const EditorKind& BattingVersusEditorKind(int hand);
// `hand` 1 against left-handed batters, 2 right-handed.
const EditorKind& PitchingVersusEditorKind(int hand);

// The real-or-replay chooser's answer to button 1 (real) or 2 (replay): the
// set the editor opens on, or 0 when the chooser stays open (replay not
// confirmed). A league hiding real figures is told so and gets the replay set.
int ChooseStatSet(int button, bool hideRealStats);

// The message a real-only tool gives with the replay set.
inline constexpr const char* kRealStatisticsOnly = "This function is only available for real statistics!";

}  // namespace halvar::rosters::editors
