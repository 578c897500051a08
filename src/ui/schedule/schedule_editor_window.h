// The schedule editor: a calendar choosing the day, the day's games in a grid
// whose clicks edit them, adding a series, the favourite team, the listings,
// and the Tools menu (bulk changes, CSV import and export, the computer
// scheduler). Every change is made in memory; Save writes the file sorted.
#pragma once

#include <QDialog>

#include <vector>

class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QEvent;
class QMouseEvent;
class QObject;
class QPushButton;
class QTableWidget;

namespace halvar::ui {

class ScheduleEditorWindow : public QDialog {
 public:
  explicit ScheduleEditorWindow(QWidget* parent = nullptr);

  // Fills the lists, takes the opening date and draws the grid.
  void Activate();
  // Shows the games of the date.
  void ShowDate(int month, int day);
  // The calendar's new date, the user's click or a page to another month
  // (its day 1): shown, and the visitor list takes the focus at the
  // pointer's next move over the window.
  void UpdateCalendarDate(int month, int day);
  QCalendarWidget* Calendar() const { return calendar_; }
  // The grid's click on a row and column, as a user's click makes it.
  void ClickCell(int row, int column);
  // The build frame: the clubs by team number, the series length.
  void ChooseSeries(int visitor, int home, int length);
  void AddSeriesCommand();
  bool SaveCommand();
  // A click on a schedule file of the list: it becomes the league's schedule.
  bool UseScheduleFile(const std::string& file);

  QTableWidget* Grid() const { return grid_; }
  int Month() const { return month_; }
  int Day() const { return day_; }

 private:
  void mouseMoveEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void MovedOverBackground();
  void BuildMenu();
  void FillFileList();
  void FillTeamLists();
  void DisplaySked();
  void ShowListing(const std::vector<std::string>& lines);
  void ShowReportFile(const char* kind);
  void ImportCsvCommand();
  void ExportCsvCommand();
  void GenerateCommand();
  void Tell(const std::string& text);

  QCalendarWidget* calendar_;
  QLabel* dateLabel_;
  QCheckBox* ticker_;
  QListWidget* files_;
  QGroupBox* build_;
  QComboBox* printList_;
  QComboBox* favorite_;
  QListWidget* visitors_;
  QListWidget* homes_;
  QComboBox* seriesLength_;
  QPushButton* addButton_;
  QTableWidget* grid_;
  std::vector<int> teamNumbers_;
  std::vector<int> rowGames_;
  int month_ = 4, day_ = 1;
  bool filling_ = false;
  bool focusTeamsPending_ = false;
};

// "Modify Game Location": the parks by name; a double click on one, after
// its question, makes it the park of game `game` (in memory: the editor's
// Save writes it). Cancel changes nothing.
class GameLocationDialog : public QDialog {
 public:
  GameLocationDialog(QWidget* parent, int game);
  // Each showing: the game whose park is chosen, and the parks read afresh.
  void Activate(int game);
  // The double click on row `row`: true when the park was stored.
  bool ChooseRow(int row);

 private:
  int game_;
  QListWidget* parks_;
  std::vector<int> numbers_;
};

// Reads the setup and the schedule, asks (with the stop mark) before editing a
// begun season, and shows the editor. False when the question was answered No.
bool OpenScheduleEditor(QWidget* parent);

}  // namespace halvar::ui
