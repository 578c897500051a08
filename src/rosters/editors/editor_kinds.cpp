/*
 * Describes the statistics editors as data: captions, column rules, callbacks and tools that a
 * shared grid window can run. Each accessor builds its kind once, in a function-local static, and
 * hands out a reference to that same object. The small lambdas fit the editors' own show and save
 * functions to the common signature, mostly by dropping the view. ChooseStatSet supplies the set
 * number those callbacks receive.
 */
#include "rosters/editors/editor_kinds.h"

#include "league/files/game_globals.h"
#include "platform/dialogs.h"
#include "rosters/editors/batting_editor.h"
#include "rosters/editors/batting_versus_editor.h"
#include "rosters/editors/fielding_editor.h"
#include "rosters/editors/general_editor.h"
#include "rosters/editors/pitching_editor.h"

namespace halvar::rosters::editors {

// Names are typed and saved here, so Enter wraps to column 0 where the statistics grids skip the
// name. The chooser is turned off, as is the Tools menu, which leaves the clear column without a
// menu item to use it.
const EditorKind& GeneralEditorKind() {
  static const EditorKind kind = {
      .windowName = "BBEDITGENERAL",
      .caption = "Edit General Information",
      .heading = "Edit General Information",
      .saveCaption = "&Save",
      .wrapColumn = 0,
      .firstClearColumn = 0,
      .chooserFirst = false,
      .namesEditable = true,
      .hasTools = false,
      .show = [](auto players, int set, int) { return ShowGeneral(players, set); },
      .save = [](const EditorGrid& g, auto players, int set, int) { return SaveGeneral(g, players, set); },
  };
  return kind;
}

// Members not named keep EditorKind's defaults, here the chooser and a Tools menu holding just the
// clear item. Designated initializers must follow the order in which EditorKind declares its
// members.
const EditorKind& BattingEditorKind() {
  static const EditorKind kind = {
      .windowName = "BBEDITBATTING",
      .caption = "Edit Batting Statistics",
      .heading = "Edit Batting",
      .saveCaption = "&Ok",
      .wrapColumn = 1,
      .firstClearColumn = 1,
      .show = [](auto players, int set, int) { return ShowBatting(players, set); },
      .save = [](const EditorGrid& g, auto players, int set, int) { return SaveBatting(g, players, set); },
  };
  return kind;
}

// The three estimates take no set, so realOnly has to keep them from running while replay figures
// are edited. With saveFirst the typed cells reach the records before an estimate works on those
// records. RepairIntentionalWalks changes the records themselves ahead of display, not just the
// grid.
const EditorKind& PitchingEditorKind() {
  static const EditorKind kind = {
      .windowName = "BBEDITPITCHING",
      .caption = "Edit Pitching",
      .heading = "Edit Pitching",
      .saveCaption = "&Save",
      .wrapColumn = 1,
      .firstClearColumn = 1,
      .show = [](auto players, int set, int) { return ShowPitching(players, set); },
      .save = [](const EditorGrid& g, auto players, int set, int) { return SavePitching(g, players, set); },
      .beforeShow = RepairIntentionalWalks,
      .tools =
          {
              {.caption = "&Estimate Doubles and Triples",
               .questions = {{"Estimate Batters Doubles and Triples allowed?", "Estimate Batters Doubles and Triples allowed?",
                              false}},
               .realOnly = true,
               .saveFirst = true,
               .run = [](auto players, int) { EstimateDoublesTriplesAllowed(players); }},
              {.caption = "Estimate &Batters Faced",
               .questions = {{"Estimate Batters Faced statistics for all players?",
                              "Estimate Batters Faced statistics for all players?", false}},
               .realOnly = true,
               .saveFirst = true,
               .run = [](auto players, int) { EstimateBattersFaced(players); }},
              {.caption = "Estimate &At Bats Against",
               .questions = {{"Estimate At Bats against for all players?", "Estimate At Bats against for all players?",
                              false}},
               .realOnly = true,
               .saveFirst = true,
               .run = [](auto players, int) { EstimateAtBatsAgainst(players); }},
          },
  };
  return kind;
}

// Show and save are passed directly because this editor uses the view, numbered from 1 in the
// order of the list: 3 is First Base, 10 Outfield Totals. Clearing all fielding asks twice and
// covers the whole slot, listed or not.
const EditorKind& FieldingEditorKind() {
  static const EditorKind kind = {
      .windowName = "BBEDITFIELDING",
      .caption = "Edit Fielding",
      .heading = "",
      .saveCaption = "&Save",
      .wrapColumn = 1,
      .firstClearColumn = 1,
      .namesTyped = true,
      .clearBeepsFirst = false,
      .toolsCaption = "Tools",
      .clearCaption = "Clear Spreadsheet",
      .toolsName = "ToolsMenu",
      .clearName = "ClearSpreadsheetMenu",
      .views = {"Pitcher", "Catcher", "First Base", "Second Base", "Third Base", "Shortstop", "Left Field",
                "Center Field", "Right Field", "Outfield Totals"},
      .show = ShowFielding,
      .save = SaveFielding,
      // The position other displays show is put on a field one before this grid shows.
      .beforeShow =
          [](auto, int) {
            // Bound by reference so that the correction lands in the shared game state: 0 or 10
            // becomes 1, while 1 to 9 stay.
            int& shown = league::Game().FieldingPosition;
            if (shown < 1 || shown > 9) shown = 1;
          },
      .tools = {{.caption = "Clear All Fielding Statistics",
                 .questions = {{"Clear All Stats?", "Clear All Stats", false, true},
                               {"Are you sure..clear all fielding stats?", "Clear All Fielding Stats?", true, true}},
                 .allPlaces = true,
                 .run = ClearAllFielding}},
  };
  return kind;
}

namespace {

// The versus editors of batting and pitching: one grid, a kind a hand.
template <auto Show, auto Save>
const EditorKind& VersusEditorKind(const char* windowName, const char* subject, int hand, bool clearBeepsFirst, std::vector<ToolQuestion> questions,
                                   std::function<void(std::span<records::PlayerRecord* const>, int)> estimate) {
  // Captures by reference, which is sound because it runs only within this call; the stored
  // callbacks copy h instead, as they outlive it. Column 12 is the first hand cell after the name
  // and eleven totals, so Enter and clearing both leave the totals alone. It must match
  // kFirstHandColumn in the versus editor.
  auto make = [&](int h) {
    const std::string caption = std::string(subject) + (h == 1 ? " Versus Left Handers" : " Versus Right Handers");
    return EditorKind{
        .windowName = windowName,
        .caption = caption,
        .heading = caption,
        .saveCaption = "&Save",
        .wrapColumn = 12,
        .firstClearColumn = 12,
        .clearBeepsFirst = clearBeepsFirst,
        .show = [h](auto players, int set, int) { return Show(players, set, h); },
        .save = [h](const EditorGrid& g, auto players, int set, int) { return Save(g, players, set, h); },
        .tools = {{.caption = "&Estimate Left/Right Breakdown", .questions = questions, .run = estimate}},
    };
  };
  // Each Show and Save pair instantiates its own two statics, so batting and pitching do not share
  // them. Both hands are built on the first call, whichever was asked for, and later calls'
  // captions and questions are ignored; hence those arguments must not vary between calls.
  static const EditorKind left = make(1), right = make(2);
  return hand == 1 ? left : right;
}

}  // namespace

// The estimate rewrites both hands' lines, whichever hand's editor is open, so it asks twice, with
// the stop sign each time.
const EditorKind& BattingVersusEditorKind(int hand) {
  constexpr const char* kQuestion = "Estimate Lefty/Righty Breakdown?";
  return VersusEditorKind<ShowBattingVersus, SaveBattingVersus>(
      "BBEDITLEFTYBATTING", "Batting", hand, false, {{kQuestion, kQuestion, true, true}, {"Are you sure?", kQuestion, true, true}},
      EstimateBattingBreakdown);
}

const EditorKind& PitchingVersusEditorKind(int hand) {
  return VersusEditorKind<ShowPitchingVersus, SavePitchingVersus>(
      "BBEDITLEFTPITCHING", "Pitching", hand, true,
      {{"Estimate Lefty/Righty breakdowns?", "Estimate Lefty/righty Breakdown", false, true},
       {"Are you sure?", "Estimate Lefty/Righty breakdowns?", false, true}},
      EstimatePitchingBreakdown);
}

// Real figures need no confirmation, and a league hiding them moves to replay after the message
// without the replay question. Any button other than 1 asks, giving 2 on Yes and 0 on No.
int ChooseStatSet(int button, bool hideRealStats) {
  if (button == 1) {
    if (!hideRealStats) return 1;
    platform::ShowMessage("Not available for leagues hiding real stats!", "Invalid Choice!");
    return 2;
  }
  constexpr const char* kConfirm = "Confirm, edit REPLAY statistics?";
  return platform::AskYesNo(kConfirm, kConfirm, true) ? 2 : 0;
}

}  // namespace halvar::rosters::editors
