// "Halvar! PC Baseball Report Layout": chooses a report layout, renames it and
// sets or empties its first 25 columns from the category lists. The changes
// live in the program setup; "&Ok" writes it.
#pragma once

#include <QDialog>

#include <string>
#include <vector>

#include "reports/leaders/layout_editor.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace halvar::ui::leaders {

class LayoutEditorWindow : public QDialog {
 public:
  // Shows layout `layout` (index 0..89) of the current program setup.
  LayoutEditorWindow(QWidget* parent, int layout);

  void ChooseLayout(int layout);
  // A later opening: the grid shows `layout`; lists and chosen column are kept.
  void Activate(int layout);
  int ChosenColumn() const { return editor_.ChosenColumn(); }
  void Rename(const QString& name);
  // A click on grid row column - 1; a built-in layout is refused with a message.
  void ClickColumn(int column);
  // A choice of item `item` in the category list labelled `label`.
  void PickFrom(const QString& label, int item);
  void DeleteColumn();
  int Layout() const { return editor_.Layout(); }
  std::vector<std::string> ColumnRows() const { return editor_.ColumnRows(); }
  bool MayNotModifyShown() const;

 private:
  void FillLayouts();
  void ShowLayout();
  void ShowColumns();

  reports::leaders::LayoutEditor editor_;
  std::vector<reports::leaders::CategoryChoiceList> lists_;
  std::vector<QComboBox*> listBoxes_;
  QComboBox* reportList_;
  QLineEdit* reportText_;
  QLabel* mayNotModify_;
  QListWidget* columnList_;
};

// Opens the editor modally on `layout`; returns the layout shown last. The
// window is kept for the run: "&Ok" and the close box only hide it.
int OpenLayoutEditor(QWidget* parent, int layout);

}  // namespace halvar::ui::leaders
