// Reports > Games > "Box Score Search": the search items by frame, the
// filters, the qualifier, the result grid with its heading row, View/Print,
// a click on a row opening the game's box and a click on a heading sorting.
// A thin window over reports::RunBoxSearch.
#pragma once

#include <QDialog>

#include <map>
#include <string>

#include "reports/box_search.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace halvar::ui {

class BoxSearchWindow : public QDialog {
 public:
  explicit BoxSearchWindow(QWidget* parent = nullptr);
  // Each showing, and each return from the report window: the team lists
  // again on their first items and the stored qualifier; the boxes and the
  // last results stay.
  void Activate();
  QLineEdit* Item(const std::string& name) const { return items_.at(name); }
  reports::BoxSearchCriteria Criteria() const;
  void Search();
  void ClearFilter();
  void ViewPrint();
  void OpenRow(int row);
  void SortBy(int column);
  const reports::BoxSearchResult& Result() const { return result_; }
  QTableWidget* Grid() const { return grid_; }
  QLabel* Status() const { return status_; }
  QComboBox* View() const { return view_; }
  QRadioButton* OneOrMore() const { return oneOrMore_; }
  // Whether the window was last left by "E&xit" (hidden) rather than its close box.
  bool LeftByExit() const { return leftByExit_; }

 private:
  void Fill();
  // The report file shown as `kind`.
  void ShowReport(const char* kind);
  std::map<std::string, QLineEdit*> items_;
  std::map<std::string, QLabel*> labels_;  // the labels of the minimum boxes (a few carry a tip)
  QRadioButton* allMinimums_ = nullptr;
  QRadioButton* oneOrMore_ = nullptr;
  QComboBox *view_ = nullptr, *team_ = nullptr, *opponent_ = nullptr, *position_ = nullptr, *length_ = nullptr;
  QComboBox *firstMonth_ = nullptr, *firstDay_ = nullptr, *lastMonth_ = nullptr, *lastDay_ = nullptr;
  QCheckBox *extraOnly_ = nullptr, *excludeExtra_ = nullptr, *injury_ = nullptr, *rain_ = nullptr;
  QLineEdit *first_ = nullptr, *last_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QLabel* status_ = nullptr;
  QPushButton* search_ = nullptr;
  bool leftByExit_ = false;
  std::vector<int> teamNumbers_ = std::vector<int>(1);
  reports::BoxSearchResult result_;
};

// The window shown modally: the one "E&xit" left, as it was left (the team
// lists and the stored qualifier chosen afresh), or a new one after its close box.
void OpenBoxSearch(QWidget* parent);

}  // namespace halvar::ui
