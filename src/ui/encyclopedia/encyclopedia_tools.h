// The encyclopedia's small windows: adding league folders, deleting a year,
// the ten names, and renaming a team abbreviation or a player. Each is a
// thin form over the core tools of src/encyclopedia; its command is public
// so a test can press it.
#pragma once

#include <QDialog>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include <filesystem>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace halvar::ui {
class DriveFolderList;
}

namespace halvar::ui::encyclopedia {

// The width a column's cells need in the grid's font, with the cell margins
// (0 for a column of empty cells).
int CellsWidth(const QTableWidget& view, int column);

// "Add Data To '<name>'": the season folders of a folder, the kinds of data
// and the years the encyclopedia holds.
class AddSeasonsWindow : public QDialog {
 public:
  explicit AddSeasonsWindow(QWidget* parent = nullptr);
  // Goes to `folder` (a host path) and lists its sub-folders, sorted, none chosen.
  void SetFolder(const std::filesystem::path& folder);
  // Names the current encyclopedia and lists its years.
  void Activate();
  // "&Add Data"; true when seasons were added.
  bool AddData();
  DriveFolderList* Dir() const { return dir_; }
  QListWidget* Folders() const { return folders_; }
  QListWidget* Years() const { return years_; }
  QCheckBox* Players() const { return players_; }
  QCheckBox* Teams() const { return teams_; }
  QCheckBox* EmptyFirst() const { return emptyFirst_; }
  // Run once the encyclopedia was emptied before the add, before its message shows.
  void OnEmptied(std::function<void()> f) { onEmptied_ = std::move(f); }
  // Run after every add command's message.
  void OnAdded(std::function<void()> f) { onAdded_ = std::move(f); }

 private:
  void ListFolder(const std::filesystem::path& folder);
  std::function<void()> onEmptied_;
  std::function<void()> onAdded_;
  std::filesystem::path folder_;
  DriveFolderList* dir_ = nullptr;
  QListWidget* folders_;
  QListWidget* years_;
  QCheckBox* players_;
  QCheckBox* teams_;
  QCheckBox* emptyFirst_;
  QLabel* current_;
  QLabel* instruction_;
};

// "Delete Year From Encyclopedia".
class DeleteYearWindow : public QDialog {
 public:
  explicit DeleteYearWindow(QWidget* parent = nullptr);
  bool Delete();
  QLineEdit* Year() const { return year_; }
  QPushButton* DeleteButton() const { return delete_; }
  // Run after a year is deleted, before its message shows.
  void OnDeleted(std::function<void()> f) { onDeleted_ = std::move(f); }

 private:
  QLineEdit* year_;
  QPushButton* delete_;
  std::function<void()> onDeleted_;
};

// "Edit Encyclopedia Names": the ten names.
class NamesWindow : public QDialog {
 public:
  explicit NamesWindow(QWidget* parent = nullptr);
  void Activate();
  bool Save();
  QLineEdit* Name(int slot) const { return names_[static_cast<std::size_t>(slot - 1)]; }

 private:
  std::array<QLineEdit*, 10> names_{};
};

// "Create Team Career Encyclopedia": a club's careers of the current
// encyclopedia, built into a career file of their own and shown as the club's
// career leaders.
class TeamCareerWindow : public QDialog {
 public:
  explicit TeamCareerWindow(QWidget* parent = nullptr);
  void Activate();
  // "Build Encyclopedia": false (after the message) when nothing was built.
  bool Build();
  QLineEdit* Abbreviation() const { return abbreviation_; }
  QLabel* Header() const { return header_; }
  // The club's career leaders as the report of the last build; empty before one.
  const std::vector<std::string>& Report() const { return report_; }

 private:
  QLabel* header_ = nullptr;
  QLineEdit* abbreviation_ = nullptr;
  std::vector<std::string> report_;
};

// "Edit Team Encyclopedia Team Abbreviations".
class AbbreviationsWindow : public QDialog {
 public:
  explicit AbbreviationsWindow(QWidget* parent = nullptr);
  bool MakeChanges();
  QLineEdit* Old() const { return old_; }
  QLineEdit* New() const { return new_; }
  QLineEdit* FirstYear() const { return first_; }
  QLineEdit* LastYear() const { return last_; }

 private:
  QLineEdit *old_, *new_, *first_, *last_;
};

// "Edit Encyclopedia Player Names".
class PlayerNamesWindow : public QDialog {
 public:
  explicit PlayerNamesWindow(QWidget* parent = nullptr);
  bool MakeChanges();
  QLineEdit* First(int which) const { return first_[static_cast<std::size_t>(which)]; }
  QLineEdit* Last(int which) const { return last_[static_cast<std::size_t>(which)]; }

 private:
  std::array<QLineEdit*, 2> first_{}, last_{};
};

}  // namespace halvar::ui::encyclopedia
