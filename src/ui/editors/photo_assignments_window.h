// "Import Player Photo Assigments": the current league's players take the
// photo names of their namesakes in another league folder; thin over
// src/rosters/tools' photo assignments.
#pragma once

#include <QDialog>

class QListWidget;

namespace halvar::ui {
class DriveFolderLists;
}

namespace halvar::ui::editors {

class PhotoAssignmentsWindow : public QDialog {
 public:
  explicit PhotoAssignmentsWindow(QWidget* parent = nullptr);
  QListWidget* Folders() const;
  // A double click on row `row` of the folder list: that folder opened.
  bool Open(int row);
  // "Import" from the folder open in the list, after its question; the count,
  // -1 when nothing was done.
  int Import();

 private:
  DriveFolderLists* folders_;
};

}  // namespace halvar::ui::editors
