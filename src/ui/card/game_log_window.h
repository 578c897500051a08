// The player game-log window of the Reports menu: a club and a player, the
// game kinds, a date range and single-game minimums, and the batting and
// pitching logs with running totals over season::BuildPlayerGameLogs. A
// header click sorts a log; a row click shows the game's box score.
#pragma once

#include <QDialog>

#include <vector>

#include "season/box/game_logs.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTabWidget;
class QTableWidget;

namespace halvar::ui::card {

class GameLogWindow : public QDialog {
 public:
  explicit GameLogWindow(QWidget* parent = nullptr);

  // Loads club `team` into team slot 1 and lists its players.
  bool ShowTeam(int team);
  // The player at list position `row` of the club.
  void ShowPlayer(int row);
  void Refresh();
  void ClearFilter();
  void Sort(bool pitching, int column);
  bool OpenGame(bool pitching, int row);
  // The shown tab's log into the report file and the report window.
  bool ViewLog();

  QTableWidget* BattingGrid() const { return battingGrid_; }
  QComboBox* TeamList() const { return teamList_; }
  QComboBox* PlayerList() const { return playerList_; }
  QTabWidget* Tabs() const { return tabs_; }
  const season::PlayerGameLogs& Logs() const { return logs_; }

 private:
  void ListClubs();
  season::GameLogFilter Filter() const;
  // The date lists and the sixteen boxes as `filter` holds them.
  void ShowFilter(season::GameLogFilter filter);
  void Fill(bool pitching);

  std::vector<int> teams_;
  std::vector<int> players_;
  int team_ = 0, player_ = 0;
  season::PlayerGameLogs logs_;
  QComboBox* teamList_;
  QComboBox* playerList_;
  QCheckBox* regularCheck_;
  QCheckBox* playoffCheck_;
  std::vector<QComboBox*> dates_;  // first month, first day, last month, last day
  std::vector<QLineEdit*> minimums_;  // the ten batting and six pitching boxes
  QTabWidget* tabs_;
  QTableWidget* battingGrid_;
  QTableWidget* pitchingGrid_;
};

}  // namespace halvar::ui::card
