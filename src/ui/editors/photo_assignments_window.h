// "Import Player Photo Assigments": the current league's players take the
// photo names of their namesakes in another league folder; thin over
// src/rosters/tools' photo assignments.
#pragma once

#include <QDialog>

class QListWidget;

namespace halvar::ui::editors {

class PhotoAssignmentsWindow : public QDialog {
 public:
  explicit PhotoAssignmentsWindow(QWidget* parent = nullptr);
  QListWidget* Folders() const { return folders_; }
  // The import from the listed folder `row` after its question; the count, -1 when nothing was done.
  int Import(int row);

 private:
  QListWidget* folders_;
};

}  // namespace halvar::ui::editors
