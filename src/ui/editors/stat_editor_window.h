// A statistic grid editor over the players the roster window lists: a thin
// window over the editor models of src/rosters/editors. Typing goes into the
// grid; Save writes the club once, or says what refused it and stays open.
#pragma once

#include <QDialog>

#include <vector>

#include "rosters/editors/editor_kinds.h"
#include "rosters/editors/grid_editor.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace halvar::ui::editors {

class StatEditorWindow : public QDialog {
 public:
  // `places`: the roster places of team slot `slot` in the roster grid's order.
  StatEditorWindow(QWidget* parent, const halvar::rosters::editors::EditorKind& kind, int slot, int club,
                   std::vector<int> places, int statSet);
  // Each later showing of the kept editor.
  void Activate(int slot, int club, std::vector<int> places, int statSet);

  QTableWidget* Grid() const { return grid_; }
  QPushButton* SaveCommand() const { return saveCommand_; }
  // Types `text` into a data cell, as the floating text box does.
  void TypeCell(int row, int column, const QString& text);
  // "Clear Spreadsheet" with its two questions; false when either was No.
  bool ClearSpreadsheet();
  // Tools menu item `index` (0.. of the kind's tools, after "Clear Spreadsheet")
  // after its questions; true when it ran (the records changed in the team slot).
  bool RunTool(std::size_t index);
  // Save: true when the records took the grid and the window closes.
  bool SaveStats();
  // An editor of several views ("Edit Position"): the grid is stored, then `view` (1..) shown.
  bool ChooseView(int view);
  int View() const { return view_; }
  int StatSet() const { return statSet_; }  // 1 real, 2 replay

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void DisplayRoster();
  bool StoreGrid();
  // The label over the grid for view `view` (1..).
  QString ViewHeading(int view) const;
  void MoveOnEnter();
  // The option button of the view shown checked, the others cleared.
  void ShowChosenView();

  const halvar::rosters::editors::EditorKind& kind_;
  int slot_, club_, statSet_;
  int view_ = 0;
  std::vector<QRadioButton*> viewButtons_;  // "Edit Position", views 1..
  QLabel* heading_;
  std::vector<int> places_;
  halvar::rosters::editors::EditorGrid model_;
  bool filling_ = false;
  bool saveStopped_ = false;  // a tool's save stopped at a row
  QTableWidget* grid_;
  QPushButton* saveCommand_;
};

// The real-or-replay chooser: 1 real, 2 replay; closed with its close box,
// the set chosen last in the run, or 0 before any choice (the editor then does not open).
int ChooseStatSetWindow(QWidget* parent);

// Opens the chooser and then `kind`'s editor; true when the editor saved.
bool OpenStatEditor(QWidget* parent, const halvar::rosters::editors::EditorKind& kind, int slot, int club,
                    const std::vector<int>& places);

}  // namespace halvar::ui::editors
