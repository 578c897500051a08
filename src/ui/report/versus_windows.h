// The clubs against each other over the posted games: "Team Versus Team Game
// Logs" (the games between chosen clubs with the sums of each pair), "Team Vs
// Team Report" (the season's head-to-head table) and "League Games Summary"
// (every played game in date order). Each writes its report and shows a
// listed game's box score.
#pragma once

#include <QDialog>

#include <string>
#include <vector>

#include "season/box/games_summary.h"

#include "records/schedule_game_record.h"

class QComboBox;
class QLabel;
class QListWidget;
class QTableWidget;

namespace halvar::ui {

// The box score of the stored game `boxName` ("BOX57") in the report window;
// false after a message when its box cannot be read. `resultMark` is the
// format mark of the game's score entry: a box of an older format shows empty.
bool ShowStoredBoxScore(const std::string& boxName, int resultMark = records::schedule_game::kResultStored);

class TeamVersusTeamWindow : public QDialog {
 public:
  // `ownClub`: the roster window's club, selected and chosen as the club every
  // game must include (0: none). `gameClubs`: the clubs of the game in
  // progress, selected and listed at once (0, 0: none).
  explicit TeamVersusTeamWindow(QWidget* parent, int ownClub = 0, std::pair<int, int> gameClubs = {0, 0});

  QListWidget* TeamList() const { return teams_; }
  QComboBox* MustIncludeList() const { return mustInclude_; }
  QTableWidget* Grid() const { return games_; }
  QTableWidget* SumGrid() const { return sums_; }
  // What each showing sets afresh: the club lists, sorted again, with the
  // opener's clubs selected; the grids keep their rows.
  void Activate(int ownClub, std::pair<int, int> gameClubs);
  // Selects the listed clubs `clubs` (league team numbers) and no other.
  void SelectClubs(const std::vector<int>& clubs);
  // "Refresh": both grids from the score records read again.
  void Refresh();
  // "View/Print": the sums and the games to the report file, shown.
  void ViewPrint();
  // A double click on a game row: that game's box score.
  void ShowRowBox(int row);
  // Both grids cut back to their header rows ("Close", and the main window's opening).
  void EmptyGrids();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void FillLists();
  void ActivatedAgain();
  int ListClub(int row) const;

  int ownClub_;
  std::pair<int, int> gameClubs_;
  bool refreshOnShow_ = false;
  std::vector<int> listClubs_;          // the club of each entry of the club list
  std::vector<std::string> boxNames_;   // the box of each row of the games grid; empty for the header
  std::vector<std::string> report_;     // the report lines of the last refresh
  QListWidget* teams_;
  QComboBox* mustInclude_;
  QTableWidget* games_;
  QTableWidget* sums_;
};

// The one "Team Versus Team Game Logs" window of the run, from any opener:
// built at its first opening, hidden by its Close button or close box.
// `emptyGrids`: both grids are cut to their header rows before it shows (the
// main window's opening).
void OpenTeamVersusTeam(QWidget* parent, int ownClub = 0, std::pair<int, int> gameClubs = {0, 0},
                        bool emptyGrids = false);

class TeamVsTeamChartWindow : public QDialog {
 public:
  explicit TeamVsTeamChartWindow(QWidget* parent);
  QTableWidget* Grid() const { return grid_; }
  // The table from the clubs' wins against each club, as every activation builds it.
  void Build();
  // "View/Print": the table in four blocks of forty clubs, shown.
  void ViewPrint();

 protected:
  bool event(QEvent* e) override;

 private:
  QTableWidget* grid_;
};

class LeagueGamesSummaryWindow : public QDialog {
 public:
  explicit LeagueGamesSummaryWindow(QWidget* parent);
  QListWidget* BoxList() const { return list_; }
  QLabel* HeaderLabel() const { return header_; }
  // `BuildBoxList`: every played game in the order the game preferences choose.
  void BuildBoxList();
  // "View/Print": the header and every line of the list, shown.
  void ViewPrint();
  // A double click on list line `line` (from 0): that game's box score; nothing for a dashed line.
  void ShowLineBox(int line);

 protected:
  bool event(QEvent* e) override;

 private:
  season::GamesSummary summary_;
  QLabel* header_;
  QListWidget* list_;
};

// The one "Team Vs Team Report" and the one "League Games Summary" window of
// the run: built at the first opening, hidden by their exit buttons, each
// activation building its content again.
void OpenTeamVsTeamChart(QWidget* parent);
void OpenLeagueGamesSummary(QWidget* parent);

}  // namespace halvar::ui
