// The team tools' windows: "Create New Teams", "Delete Teams", "Import
// Teams" (from the hub's Teams menu), "Create New Blank Teams" and "Import
// Team Logos, Nicknames, Colors" (from the main window). Each is a thin form
// over src/maintenance/team_tools.h; the commands that act ask first.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;

namespace halvar::ui {
class DriveFolderList;
}

namespace halvar::ui::maintenance {

class CreateTeamsWindow : public QDialog {
 public:
  explicit CreateTeamsWindow(QWidget* parent = nullptr);
  void Activate();
  // Row d's choice: the number of clubs to add (0 = "None").
  void Choose(int division, int count);
  QStringList Choices(int division) const;
  QString CurrentTeams(int division) const;
  bool CreateEnabled(int division) const;
  bool Create();

 private:
  std::array<QLabel*, 9> labels_{};
  std::array<QComboBox*, 9> lists_{};
  std::array<QLabel*, 9> current_{};
};

class DeleteTeamsWindow : public QDialog {
 public:
  explicit DeleteTeamsWindow(QWidget* parent = nullptr);
  void Activate();
  QStringList Entries() const;
  void Select(int row, bool on = true);
  void SelectAll(bool on);
  // Asks twice; true when clubs were deleted.
  bool DeleteSelected();

 private:
  QListWidget* list_ = nullptr;
  std::vector<int> places_;
};

class ImportTeamsWindow : public QDialog {
 public:
  explicit ImportTeamsWindow(QWidget* parent = nullptr);
  // The folder list back on the seasons folder, its clubs listed.
  void Activate();
  // Goes to the folder `name` of the seasons folder (or that drive path) and lists its clubs.
  void ChooseFolder(const QString& name);
  // The folder list's entries, without their indents.
  QStringList Folders() const;
  halvar::ui::DriveFolderList* Dir() const { return folders_; }
  QStringList Clubs() const;
  QString Caption() const;
  void Select(int row, bool on = true);
  void SelectAll(bool on);
  // Asks; true when clubs came in (the move window then opens, unless `openMoves` is off).
  bool Import(bool openMoves = true);

 private:
  void ListClubs();
  void ShowMaximum();
  halvar::ui::DriveFolderList* folders_ = nullptr;
  QListWidget* clubs_ = nullptr;
  QLabel* caption_ = nullptr;
  QString folder_;
  std::vector<int> places_;
};

class BlankTeamsWindow : public QDialog {
 public:
  explicit BlankTeamsWindow(QWidget* parent = nullptr);
  // Leagues 1 or 2, divisions 1 to 4, teams 1 to 10, year 1880 to 2050.
  void Choose(int leagues, int divisions, int teams, int year);
  bool Create();

 private:
  QComboBox* leagues_ = nullptr;
  QComboBox* divisions_ = nullptr;
  QComboBox* teams_ = nullptr;
  QComboBox* year_ = nullptr;
};

class ImportColorsWindow : public QDialog {
 public:
  explicit ImportColorsWindow(QWidget* parent = nullptr);
  // The current league named, the folder list on its folder.
  void Activate();
  // Goes to the folder `name` of the seasons folder (or that drive path).
  void ChooseFolder(const QString& name);
  QStringList Folders() const;
  halvar::ui::DriveFolderList* Dir() const { return folders_; }
  // Asks "Import from " and the folder the list stands on; true when the league took the colours.
  bool Import();

 private:
  QLabel* current_ = nullptr;
  halvar::ui::DriveFolderList* folders_ = nullptr;
};


void OpenCreateTeamsWindow(QWidget* parent);
void OpenDeleteTeamsWindow(QWidget* parent);
void OpenImportTeamsWindow(QWidget* parent);
// Refused with "This Tool Is Only Available For Blank Leagues." while a club is in use.
void OpenBlankTeamsWindow(QWidget* parent);
void OpenImportColorsWindow(QWidget* parent);

}  // namespace halvar::ui::maintenance
