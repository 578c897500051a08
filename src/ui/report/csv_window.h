// "Save CSV As File": a grid a window filled is written as a CSV file into a
// folder the user picks.
#pragma once

#include <QDialog>

#include "reports/csv_export.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace halvar::ui {

class CsvWindow : public QDialog {
 public:
  explicit CsvWindow(QWidget* parent = nullptr);

  // The export grid; callers clear and fill it before showing the window.
  reports::ExportGrid& Grid() { return grid_; }
  // A host folder or one in its drive form.
  void SetFolder(const QString& folder);
  // The Save command: true when the file was written and the window hidden.
  bool Save(const QString& name);
  // A later showing: the league folder listed again and the grid emptied for
  // the caller; the name typed and the tick stay as they were left.
  void Activate();

 private:
  void ListFiles();

  reports::ExportGrid grid_;
  QString folder_;
  QLabel* folderLabel_;
  QListWidget* files_;
  QLineEdit* name_;
  QCheckBox* removeMarks_;
};

// The one CSV window of the run, built at its first use and only hidden
// after; callers fill its grid before they show it.
CsvWindow& KeptCsvWindow(QWidget* parent);

}  // namespace halvar::ui
