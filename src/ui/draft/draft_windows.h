// The draft's windows over src/draft: the draft window (the free-agent list
// with its filters, the club on the clock, drafting, the computer's
// suggestion, the round-by-round run, the reports), the draft order, the
// general managers, the eligibility ranges and the new draft league.
#pragma once

#include <QDialog>

#include <array>
#include <memory>
#include <string>

#include "draft/agent_list.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;
class QSpinBox;
class QTableWidget;

namespace halvar::ui::draft {

class DraftWindow : public QDialog {
 public:
  explicit DraftWindow(QWidget* parent = nullptr);
  // Reads the log, loads the pool when it is not, puts the next club on the clock, draws the list.
  void Activate();
  void DisplayAgents();
  // A row of the list chosen (its record number), as a click does.
  void SelectPlayer(int record);
  // "&Draft Player": false after a refusal's message.
  bool DraftSelected();
  // "&Continue Draft".
  void ContinueDraft();
  void ComputerSuggest();
  void ChooseTeam(int team);  // the draft team list, manual draft
  void SetMode(int mode);     // 1 manual, 2 round-by-round
  void SetPause(int pause);
  void Exit();
  QTableWidget* Grid() const { return grid_; }
  QCheckBox* OpeningCheck() const { return openingCheck_; }
  QLabel* TeamLabel() const { return teamLabel_; }
  QLabel* PlayerFrame() const { return playerFrame_; }
  QLabel* PickLabel() const { return pickLabel_; }
  QPushButton* DraftCommand() const { return draftCommand_; }

 protected:
  // Leaving the window by any way keeps the three column boxes in the setup.
  void hideEvent(QHideEvent* event) override;
  // The title bar's close box only beeps: the window is left through Exit
  // (Esc and a close asked by the program leave as Exit does).
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override;

 private:
  void FiltersChanged();  // a list's click: stored and written at once
  void FillGrid();  // the grid from list_ as it stands
  void ShowOnTheClock();
  bool KeepColumnChecks();  // true when a box differs from the setup
  void DisplayPlayer();
  void FillTeamLists();
  // The six filter lists at their places in the log, stored back there.
  void ListsFromLog();
  void ViewPlayer();
  void ViewPrint();
  void ExportCsv();
  void ViewPicks(int index);
  void ViewTeam(int index);
  // A window opened from this one has closed: the window comes back to the
  // front and is activated again, unless a free agent is still chosen.
  void ChildClosed();

  std::vector<int> teams_;
  halvar::draft::AgentList list_;
  halvar::draft::AgentSort sort_;
  QLabel* teamLabel_;
  QLabel* pickLabel_;
  QButtonGroup* draftOption_;
  QButtonGroup* pauseOption_;
  QComboBox* teamList_;
  QPushButton* continueCommand_;
  QPushButton* draftCommand_;
  QComboBox* batsList_;
  QComboBox* throwsList_;
  QComboBox* playerList_;
  QComboBox* battingMin_;
  QComboBox* pitchingMin_;
  QComboBox* displayList_;
  QCheckBox* ageCheck_;
  QCheckBox* salaryCheck_;
  QCheckBox* originalTeamCheck_;
  QCheckBox* openingCheck_;
  QLineEdit* firstYearText_;
  QLineEdit* lastYearText_;
  QLineEdit* searchText_;
  QLineEdit* abbrevText_;
  QLabel* playerFrame_;
  std::array<QLabel*, 4> playerLabels_{};  // bats, throws, age, position
  QTableWidget* grid_;
  QLabel* notAllLabel_;
  QComboBox* viewPicksList_;
  QComboBox* viewTeamList_;
  QListWidget* rosterList_;
  bool filling_ = false;
};

class DraftOrderWindow : public QDialog {
 public:
  explicit DraftOrderWindow(QWidget* parent = nullptr);
  void Activate();
  void DisplayGrid();
  void SetRounds(int rounds);
  void SetStyle(int style);
  void ChooseTeam(int team);
  // A click on the cell of round `round`, pick `pick`.
  void CellClicked(int pick, int round);
  void RandomOrder();
  void ClearGrid();
  void Ok();
  QTableWidget* Grid() const { return grid_; }

 private:
  std::vector<int> teams_;
  int entryTeam_ = 0;
  QComboBox* roundsList_;
  QButtonGroup* styleOption_;
  QComboBox* teamList_;
  QTableWidget* grid_;
  bool filling_ = false;
};

class GeneralManagersWindow : public QDialog {
 public:
  explicit GeneralManagersWindow(QWidget* parent = nullptr);
  void Activate();
  void ShowTeam(int team);
  void SetKind(int kind);  // 0 human, 1 computer
  void AllComputer();
  void Ok();

 private:
  std::vector<int> teams_;
  int shownTeam_ = 0;
  QListWidget* teamList_;
  QLabel* teamLabel_;
  QButtonGroup* gmOption_;
  std::vector<QScrollBar*> scrolls_;
  bool filling_ = false;
};

class EligibilityWindow : public QDialog {
 public:
  explicit EligibilityWindow(QWidget* parent = nullptr);
  void Activate();
  // "Ok": false after the message naming a value out of range.
  bool Ok();
  std::vector<QLineEdit*>& Boxes() { return boxes_; }

 private:
  std::vector<QLineEdit*> boxes_;
};

class NewDraftLeagueWindow : public QDialog {
 public:
  explicit NewDraftLeagueWindow(QWidget* parent = nullptr);
  void Activate();
  bool Create();

 private:
  QLineEdit* folderText_;
  QComboBox* yearList_;
  QButtonGroup* teamOption_;
  QComboBox* teamFolderList_;
  QComboBox* leaguesList_;
  QComboBox* divisionsList_;
  QComboBox* teamsList_;
  QButtonGroup* playerOption_;
  QComboBox* playerFolderList_;
};

// The openers of the menus and commands. `team`: the club a roster window
// puts on the clock in a manual draft (0 none: the last picking club stays).
// The main menu's Draft Players alone refuses a league with no clubs and
// starts with no club picking.
void OpenDraftWindow(QWidget* parent, int team = 0, bool refuseWithoutTeams = false);
// `reloadPool`: the main menu's opening, which loads the free-agent pool first.
void OpenDraftOrderWindow(QWidget* parent, bool reloadPool = false);
void OpenGeneralManagersWindow(QWidget* parent);
void OpenEligibilityWindow(QWidget* parent);
void OpenNewDraftLeagueWindow(QWidget* parent);

// `--screenshot FILE --window NAME`: draft, draft-order, draft-managers,
// draft-eligibility, draft-new-league.
bool IsDraftScreenshotWindow(const std::string& name);
std::unique_ptr<QWidget> MakeDraftScreenshotWindow(const std::string& name, QWidget* parent);

}  // namespace halvar::ui::draft
