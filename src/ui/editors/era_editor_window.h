// "Era Data": the era table's league-seasons, a thin window over EraEditor.
// Typed values reach the table at once; Save writes the file; Cancel asks
// whether to save, and a No reads the file back; the close box leaves the
// table as typed and the file as it was.
#pragma once

#include <QDialog>

#include <array>

#include "rosters/editors/era_editor.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace halvar::ui::editors {

class EraEditorWindow : public QDialog {
 public:
  explicit EraEditorWindow(QWidget* parent = nullptr);

  void ChooseSeason(int year, int league);
  QLineEdit* Box(int box) const { return boxes_[static_cast<std::size_t>(box)]; }
  bool SaveCommand();    // after its question; true when the file was written
  bool CancelCommand();  // "Save changes?": Yes saves, No reads the file back

 private:
  void DisplayLeague();
  void FillLeagueList();
  bool Finish(bool save);

  halvar::rosters::editors::EraEditor model_;
  bool displaying_ = false;
  QComboBox* yearList_;
  QComboBox* leagueList_;
  QLineEdit* nameText_;
  QGroupBox* frame_;
  QLabel* summary_;
  QLabel* location_;
  std::array<QLineEdit*, halvar::rosters::editors::kEraBoxes> boxes_{};
};

// Setup > "Historical Era Data": the warning, then the window.
void OpenEraEditor(QWidget* parent);

}  // namespace halvar::ui::editors
