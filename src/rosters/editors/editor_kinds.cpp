#include "rosters/editors/editor_kinds.h"

#include "platform/dialogs.h"
#include "rosters/editors/batting_editor.h"
#include "rosters/editors/general_editor.h"
#include "rosters/editors/pitching_editor.h"

namespace halvar::rosters::editors {

const EditorKind& GeneralEditorKind() {
  static const EditorKind kind = {
      .caption = "Edit General Information",
      .heading = "Edit General Information",
      .saveCaption = "&Save",
      .wrapColumn = 0,
      .firstClearColumn = 0,
      .chooserFirst = false,
      .namesEditable = true,
      .hasTools = false,
      .show = ShowGeneral,
      .save = SaveGeneral,
  };
  return kind;
}

const EditorKind& BattingEditorKind() {
  static const EditorKind kind = {
      .caption = "Edit Batting Statistics",
      .heading = "Edit Batting",
      .saveCaption = "&Ok",
      .wrapColumn = 1,
      .firstClearColumn = 1,
      .show = ShowBatting,
      .save = SaveBatting,
  };
  return kind;
}

const EditorKind& PitchingEditorKind() {
  static const EditorKind kind = {
      .caption = "Edit Pitching",
      .heading = "Edit Pitching",
      .saveCaption = "&Save",
      .wrapColumn = 1,
      .firstClearColumn = 1,
      .show = ShowPitching,
      .save = SavePitching,
  };
  return kind;
}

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
