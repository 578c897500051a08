// "Zip League Files" with its grid of played games, and "Copy Current Data
// Base" (the backup copy and the playoff copy): thin windows over
// maintenance/league_zip and maintenance/league_copy.
#pragma once

#include <QDialog>
#include <vector>

#include "maintenance/league_zip.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace halvar::ui::maintenance {

class ZipLeagueWindow : public QDialog {
 public:
  explicit ZipLeagueWindow(QWidget* parent = nullptr);

  // Each opening: the address book and scores read again, a fresh name proposed, every game marked.
  void Activate();

  // Rebuilds the grid and the most-recent list and marks every game.
  void DisplayGames();
  void SelectAll(bool marked);
  // A click on the mark column of grid row `row` (1 the newest game).
  void ClickRow(int row, int column = 1);
  // The most-recent list's entry `index` (0 the hyphen line).
  void SelectMostRecent(int index);
  int MarkedCount() const;
  void SetName(const QString& name);
  // "Begin &Zip": true when the zip was written.
  bool BeginZip();
  // The grid's column widths in pixels, the hidden game number first.
  std::vector<int> ColumnWidths() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The columns take their shares of the grid's width, whatever its size.
  void SizeColumns();
  std::vector<halvar::maintenance::ZipGame> games_;
  std::vector<char> marked_;  // by grid row, from 1
  QTableWidget* grid_ = nullptr;
  QComboBox* recent_ = nullptr;
  QLineEdit* name_ = nullptr;
  QLabel* folder_ = nullptr;
  QCheckBox *players_ = nullptr, *schedule_ = nullptr, *managers_ = nullptr, *rules_ = nullptr, *records_ = nullptr,
            *addressBook_ = nullptr, *boxScores_ = nullptr, *logos_ = nullptr;
};

class CopyLeagueWindow : public QDialog {
 public:
  CopyLeagueWindow(QWidget* parent, bool playoff);
  // Each opening: the mode the menu chose, the current folder and a target proposed afresh.
  void Activate(bool playoff);
  void SetTarget(const QString& target);
  // The copy: true when the new folder is the current league.
  bool CopyDataBase();

 private:
  bool playoff_ = false;
  QLineEdit* target_ = nullptr;
  QLabel* current_ = nullptr;
  QPushButton* copy_ = nullptr;
};

void OpenZipLeagueWindow(QWidget* parent);
// "Backup Current Database" (`playoff` false) and "Create Playoff Data Base".
void OpenCopyLeagueWindow(QWidget* parent, bool playoff);

}  // namespace halvar::ui::maintenance
