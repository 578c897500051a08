// "Leader Boards": the league's leaders on six tabs (batting, batting +,
// pitching, pitching +, fielding by position, custom reports) over the
// boards of src/reports/leaders, with the filters and counts kept in the
// program setup, the report ("View/Print") and a player's card on a double
// click. The boards read the player table loaded when the window opens.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QStringList>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "reports/leaders/leader_boards.h"
#include "ui/platform/kept_window.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QResizeEvent;
class QGridLayout;
class QListWidget;
class QListWidgetItem;
class QTabBar;
class QTabWidget;
class QTableWidget;

namespace halvar::ui::leaders {

class LeaderBoardWindow : public QDialog {
 public:
  LeaderBoardWindow(QWidget* parent, reports::leaders::LeaderTable table);
  // A kept window shown again over the table read afresh: the key statistic
  // chosen afresh, the boards rebuilt; the other choices stay as left.
  void Activate(reports::leaders::LeaderTable table);
  // The same over the table the window holds: the window active again, back
  // from the report window.
  void Activate();

  enum Tab { kBatting, kBattingPlus, kPitching, kPitchingPlus, kFielding, kCustom };
  void ShowTab(int tab);
  void ChooseSet(int set);          // 1 real, 2 replay
  void ChooseTeams(int entry);      // the club filter's entry 0 to 10
  void ChoosePosition(int position);  // 1 P .. 9 RF
  void ChooseCustomReport(int report);
  // The custom report's layout: statistic `number` (of the category names) put
  // into section `section` (1 to 15), column `column` (1 to 4); 0 empties it.
  // False (after the message) for the standard reports 0 to 11.
  bool PlaceKeyStatistic(int section, int column, int number);
  bool ClearCustomReport();
  // The name box losing the focus: the report renamed (false after the
  // message for a standard report).
  bool RenameCustomReport(const std::string& name);

  // The rows grid `index` of the current tab shows (-1 the primary grid).
  std::vector<std::string> Rows(int index) const;
  // "View/Print" and "View Custom Leader Boards": the report's lines, written and shown.
  std::vector<std::string> ViewReport();
  std::vector<std::string> ViewCustomReport();
  // The table entry a row of a grid shows (0 for none).
  int EntryAt(int index, int row) const;
  // The View/Print boxes: Batting, Batting +, Pitching, Pitching +, Fielding.
  bool SectionTicked(int section) const;
  void TickSection(int section, bool on);

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void ApplySavedChoices();
  void FillBatting(const reports::leaders::BoardContext& ctx);
  void FillPitching(const reports::leaders::BoardContext& ctx);
  void ShowBatting();
  void ShowPitching();
  void FillFielding(const reports::leaders::BoardContext& ctx);
  void BuildFilters(QGridLayout* grid);
  QWidget* BuildFamilyPage(int gridCount, std::vector<QListWidget*>& grids, QListWidget** primary);
  QWidget* BuildCustomPage();
  void ShowCustomReportChoice();
  reports::leaders::BoardContext Context() const;
  void Refresh();
  void Fill(QListWidget* list, const reports::leaders::LeaderGrid& grid);
  void OpenCard(QListWidgetItem* item);
  // The lists' choices into the setup record; SaveChoices writes it too.
  void StoreChoices();
  void SaveChoices();
  // StoreChoices once the window has loaded.
  void KeepChoices();
  void ShowSetRule();
  void FillTeamList();
  void FillKeyLists();

  reports::leaders::LeaderTable table_;
  // Taken as the window is activated; every build reads these.
  std::array<double, 10> runsSavedNorms_{};
  reports::leaders::LeaderFamily batting_, pitching_, fielding_;
  QTabWidget* tabs_;
  QComboBox* set_;
  QComboBox* teams_;
  QComboBox* batCount_;
  QComboBox* pitchCount_;
  QComboBox* fieldCount_;
  QComboBox* subCount_;
  QCheckBox* sections_[5];
  QCheckBox* opening_ = nullptr;
  QTabBar* positions_;
  QComboBox* customReports_;
  QLineEdit* reportName_;
  QGroupBox* layoutFrame_;
  std::array<QComboBox*, 4> keyLists_{};  // All, Batting, Pitching, Fielding
  QLabel* keyLabel_;
  QLabel* noEdit_;
  QPushButton* clearGrid_;
  int chosenKey_ = 0;
  QStringList sectionHeadings_;
  QTableWidget* layout_;
  QListWidget* battingPrimary_ = nullptr;
  QListWidget* pitchingPrimary_ = nullptr;
  QListWidget* fieldingPrimary_ = nullptr;
  std::vector<QListWidget*> battingGrids_, battingPlusGrids_, pitchingGrids_, pitchingPlusGrids_, fieldingGrids_;
  bool loading_ = true;
};

// The Reports menu's "Leader Boards" and the main window's Leaders button:
// loads the player table (a message when it cannot), shows the window modally.
void OpenLeaderBoards(QWidget* parent);
// The league hub's Players > "Leaders": the same window kept for the run, so
// its selections are there at the next opening.
void OpenKeptLeaderBoards(QWidget* parent);
// The web site's leaders pages drive the kept window when it is loaded: they
// read its Fielding box (ticked when no window is loaded, as one starts) and
// leave its four batting and pitching boxes as the last page set them.
bool LeaderBoardsFieldingTicked();
void KeepLeaderBoardsAfterWebLeadersPage(bool batting);

// The league's leader table for the window titled `title`; empty, with the
// problem shown under that title, when it cannot be read. `releaseUnlisted`
// as the table's load takes it.
std::optional<reports::leaders::LeaderTable> LeaderTableOrProblem(const std::string& title, bool releaseUnlisted = true);
// Opens `Window` modal over the league's leader table, or says why it cannot.
template <class Window>
void OpenOverLeaderTable(QWidget* parent, const std::string& title, bool releaseUnlisted = true) {
  auto table = LeaderTableOrProblem(title, releaseUnlisted);
  if (!table) return;
  Window window(parent, std::move(*table));
  window.exec();
}
// The same for a `Window` kept for the run in `kept`: a later opening hands
// the same window the table read afresh through its `Activate`.
template <class Window>
void OpenKeptOverLeaderTable(QWidget* parent, const std::string& title, QPointer<Window>& kept,
                             bool releaseUnlisted = true) {
  auto table = LeaderTableOrProblem(title, releaseUnlisted);
  if (!table) return;
  ExecKept(
      kept, parent, [&](QWidget* owner) { return new Window(owner, std::move(*table)); },
      [&](Window& w) { w.Activate(std::move(*table)); });
}

}  // namespace halvar::ui::leaders
