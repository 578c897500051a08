// The player card's injury status and original team dialogs, put in place
// of the card's headless editor dialogs by `CardEditorWindows`.
#pragma once

#include "ui/card/editor_dialogs.h"

namespace halvar::ui::editors {

// The real windows behind the card's labels. The home park dialog is not
// built here: it answers as the headless one does, changing nothing.
class CardEditorWindows final : public card::EditorDialogs {
 public:
  bool EditInjuryStatus(QWidget* parent, records::PlayerRecord& p) override;
  bool ChangeOriginalTeam(QWidget* parent, records::PlayerRecord& p) override;
  bool ChangeHomePark(QWidget*, records::PlayerRecord&) override { return false; }

};

}  // namespace halvar::ui::editors
