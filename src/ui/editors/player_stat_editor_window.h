// The one-player statistic editor ("Player Stat Editor"): a thin window over
// rosters::editors::PlayerStatEditor. The boxes are the model's texts; Save
// stores them into the player in his team slot, or says what refused it and
// stays open. The controls stand at their twips.
#pragma once

#include <QDialog>

#include <string>
#include <utility>
#include <vector>

#include "rosters/editors/player_stat_editor.h"
#include "rosters/editors/player_stat_estimates.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace halvar::ui::editors {

class PlayerStatEditorWindow : public QDialog {
 public:
  // The player at roster place `place` of team slot `slot` (club `club`), set 1 real or 2 replay.
  PlayerStatEditorWindow(QWidget* parent, int slot, int club, int place, int statSet);
  // Each later showing of the kept window.
  void Activate(int slot, int club, int place, int statSet);

  const halvar::rosters::editors::PlayerStatEditor& Editor() const { return model_; }
  QLineEdit* BoxEdit(halvar::rosters::editors::Box box) const;
  QComboBox* List(const char* name) const;

  // The frame's commands; false when refused (after the message).
  bool CreateBattingStats();
  bool CreatePitchingStats();
  bool CreateFieldingStats();
  bool AdjustPlayingTime(bool raise);
  // Save: true when the club was written (the window then closes).
  bool SaveStats();
  // "Exit without saving?": true when answered Yes (the window then closes).
  bool CancelEdits();

 protected:
  void reject() override { CancelEdits(); }

 private:
  void BuildBatting();
  void BuildPitching();
  void BuildFielding();
  void BuildAttributes();
  void BuildAdjustment();
  // A frame at its twips inside `parent`.
  QGroupBox* Frame(QWidget* parent, const char* title, const char* name, int left, int top, int width, int height);
  // A statistic box at its twips inside `parent`.
  QLineEdit* AddBox(QWidget* parent, halvar::rosters::editors::Box box, int left, int top, int maxLength, bool enabled = true);
  // The frame's lists take typed text too; a typed text selects no item.
  QComboBox* AddList(QWidget* parent, const char* name, const std::vector<std::string>& items, bool editable = true);
  void Display();
  void Refresh();
  void ReadChoices();
  bool Finish(const halvar::rosters::editors::CommandOutcome& outcome);

  int slot_, club_, place_, statSet_;
  halvar::rosters::editors::PlayerStatEditor model_;
  std::vector<std::pair<QLineEdit*, halvar::rosters::editors::Box>> boxes_;
  std::vector<QWidget*> realOnly_, replayOnly_;
  QLabel* battingAverage_ = nullptr;
  QLabel* pitchingAverage_ = nullptr;
  QLabel* era_ = nullptr;
  QLabel* statType_ = nullptr;
  QLineEdit* projection_ = nullptr;
  QWidget* page_ = nullptr;  // the client area the controls stand on
};

// The roster window's "Edit Player Statistics": refuses with no player
// highlighted, else shows the editor; true when it saved.
bool OpenPlayerStatEditor(QWidget* parent, int slot, int club, int place, int statSet);

}  // namespace halvar::ui::editors
