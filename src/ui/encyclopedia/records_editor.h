// "Edit Records": the five best single-game and season records of every
// category of the league's or the all-time record book, changed in memory as
// typed and written whole by Save.
#pragma once

#include <QDialog>

#include <array>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;

namespace halvar::ui::encyclopedia {

class RecordsEditor : public QDialog {
 public:
  // `allTime`: the all-time book on the data drive; else the league's.
  RecordsEditor(QWidget* parent, bool allTime);
  // Each opening through the menu: the chosen book read again.
  void Open(bool allTime);
  // Names the book and lists the named categories; the boxes keep what they showed.
  void Activate();
  // A click on list entry `index`.
  void ShowCategory(int index);
  bool SaveCommand();
  // "Exit without saving?": yes reads the book again and hides.
  bool CancelCommand();
  QListWidget* List() const { return list_; }
  // Row 1 to 10 (1 to 5 single game, 6 to 10 season), field 0 value to 4 date.
  QLineEdit* Box(int row, int field) const { return boxes_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(field)]; }
  QLabel* Heading() const { return heading_; }
  // The category number of each list entry.
  const std::vector<int>& Categories() const { return categories_; }

 private:
  void Store(int row, int field);
  std::vector<int> categories_;
  int category_ = 0;
  bool filling_ = false;
  QLabel *heading_, *chosen_;
  QListWidget* list_;
  std::array<std::array<QLineEdit*, 5>, 10> boxes_{};
};

// Opens the editor modally on the league's book or the all-time book.
void OpenRecordsEditor(QWidget* parent, bool allTime);

}  // namespace halvar::ui::encyclopedia
