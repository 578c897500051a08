// The league player table window: every player of the league in one grid
// in a report layout, with its filters, heading sort, statistic key, league
// switch and Tools menu. A thin class over the grid of
// maintenance/player_table_view; the grid is shown through an item model.
#pragma once

#include <QAbstractTableModel>
#include <QDialog>
#include <QPointer>

#include <functional>
#include <vector>

#include "maintenance/player_table_view.h"
#include "reports/csv_export.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace halvar::ui {
class DriveFolderList;
}

namespace halvar::ui::maintenance {

// The grid's data rows (row 0 is the heading) as a table model; the last
// column, the table entry, is kept for the window and not shown.
class PlayerGridModel : public QAbstractTableModel {
 public:
  explicit PlayerGridModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}
  void SetGrid(const halvar::maintenance::player_table::Grid& grid);
  const halvar::maintenance::player_table::Grid& Grid() const { return grid_; }
  halvar::maintenance::player_table::Grid& Grid() { return grid_; }
  void Sorted();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  halvar::maintenance::player_table::Grid grid_;
};

// "Export Found Players": the listed players copied into another season's
// player file as its free agents; the folder is picked in a drive and folder
// list that opens on the seasons folder. It stays open after an export.
class ExportPlayersWindow : public QDialog {
 public:
  ExportPlayersWindow(QWidget* parent, std::vector<int> entries);
  DriveFolderList* Folders() const { return folders_; }
  // Each opening of the kept window: the players listed now, the folder
  // list back on the seasons folder.
  void Activate(std::vector<int> entries);
  // "Export Players": true when the players were written; nothing is said then.
  bool Export();

 private:
  std::vector<int> entries_;
  DriveFolderList* folders_ = nullptr;
};

class DatabaseWindow : public QDialog {
 public:
  // Opens on the stored layout (or `layout` when 0 or more), the player table
  // read afresh; `afterRead` runs each time the table has been read (the
  // league hub's own ratings of the table).
  explicit DatabaseWindow(QWidget* parent = nullptr, int layout = -1, std::function<void()> afterRead = {});
  // Each opening of the kept window: the table read again, the lists and the
  // layout restored from the setup; the boxes keep what was typed.
  void Activate(int layout = -1, std::function<void()> afterRead = {});

  // The layout list's choice: built-in layouts return to their defaults.
  void ChooseLayout(int layout);
  // "&Layout": the report layout editor, then the layout names again.
  void EditLayouts();
  void SetStatSet(int set);
  void SetTeamItem(int item);
  void SetSearch(const QString& text);
  // A heading press: a new column sorts descending first, the same one reverses.
  void PressHeading(int column);
  void ToggleStatKey();

  // "&View/Print": the report file, shown as the preferences choose.
  bool PrintGrid();
  // "CSV": the whole grid for the CSV window, the hidden entry column included.
  reports::ExportGrid CsvCopy() const;
  // The table entry of a data row (1 to n), 0 for none; a double click opens his card.
  int EntryAtRow(int row) const;
  void OpenRow(int row);
  // The Tools menu's commands (they ask through the dialogs).
  void ReleaseFound(bool deleting);
  void ExportFound();
  // "Import Players": the import from a league folder into the free agents, then the table afresh.
  void ImportPlayers();

  const halvar::maintenance::player_table::Grid& Grid() const { return model_->Grid(); }
  QTableView* View() const { return view_; }

 private:
  void BuildControls();
  void FillLists(bool leaguePrefixes = true);
  void StoreChoices();
  void Display();
  void ReadTable();
  void SwitchLeague(const QString& folder);
  void ColourHeadings();

  PlayerGridModel* model_ = nullptr;
  QTableView* view_ = nullptr;
  QComboBox* reportList_ = nullptr;
  QComboBox* statList_ = nullptr;
  QComboBox* teamList_ = nullptr;
  QComboBox* batterPitcherList_ = nullptr;
  QComboBox* batsList_ = nullptr;
  QComboBox* throwsList_ = nullptr;
  QComboBox* positionList_ = nullptr;
  QComboBox* batMinList_ = nullptr;
  QComboBox* pitchMinList_ = nullptr;
  QComboBox* fieldingMinList_ = nullptr;
  QComboBox* printMaxList_ = nullptr;
  QComboBox* recentList_ = nullptr;
  QLineEdit* firstYearText_ = nullptr;
  QLineEdit* lastYearText_ = nullptr;
  QLineEdit* searchText_ = nullptr;
  QLineEdit* abbrevText_ = nullptr;
  QCheckBox* freeAgentCheck_ = nullptr;
  QCheckBox* positionCheck_ = nullptr;
  QCheckBox* yearCheck_ = nullptr;
  QCheckBox* ageCheck_ = nullptr;
  QCheckBox* ratingCheck_ = nullptr;
  QCheckBox* valueCheck_ = nullptr;
  QLabel* currentLabel_ = nullptr;
  QLabel* notAllLabel_ = nullptr;
  QPlainTextEdit* keyPicture_ = nullptr;
  QPushButton* keyClose_ = nullptr;
  QCheckBox* openingCheck_ = nullptr;
  std::vector<int> listTeams_;
  bool loading_ = false;
  halvar::maintenance::player_table::ViewSort sort_;
  std::function<void()> afterRead_;
  int loadedWidth_ = 0;  // the columns follow the window's width against this
  QPointer<ExportPlayersWindow> export_;  // kept for the run, as the view is
  void LinkStintsOfOnePlayer();
};

// The player-report menu items: the view on layout `layout` (-1 the stored one).
void OpenDatabaseWindow(QWidget* parent, int layout = -1, std::function<void()> afterRead = {});

}  // namespace halvar::ui::maintenance
