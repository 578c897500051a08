// The player tools' windows: the player search and the roster analysis of
// every active club, thin over src/rosters/tools.
#pragma once

#include <QDialog>

#include <vector>

#include "rosters/tools/player_search.h"
#include "rosters/tools/roster_analysis.h"
#include "ui/platform/column_shares.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QTableWidget;

namespace halvar::ui::editors {

class PlayerSearchWindow : public QDialog {
 public:
  explicit PlayerSearchWindow(QWidget* parent = nullptr);
  void SetKeys(const QString& first, const QString& last, const QString& minGames, const QString& minPitched,
               int position);
  int Search();  // the number found
  void Clear();
  QListWidget* Results() const { return results_; }
  const std::vector<halvar::rosters::tools::FoundPlayer>& Found() const { return found_; }
  // A double click on result `row`: his card, his pitching page for a pitcher.
  bool OpenFound(int row);

 private:
  QLineEdit* firstText_;
  QLineEdit* lastText_;
  QLineEdit* gamesText_;
  QLineEdit* pitchedText_;
  QComboBox* positionList_;
  QListWidget* results_;
  std::vector<halvar::rosters::tools::FoundPlayer> found_;
};

class RosterAnalysisWindow : public QDialog {
 public:
  // Counts every active club first (each loaded into team slot 1).
  explicit RosterAnalysisWindow(QWidget* parent = nullptr);
  // Each opening: every club counted again, the rows back in city order; the
  // last sort's direction is kept for the next header click.
  void Activate();
  QTableWidget* Grid() const { return grid_; }
  // A header click: ascending the first time, then each click the other way.
  void SortBy(int column);
  // "View/Print": the grid in its present order as the report; back from a
  // report window of the program's own, the grid is built again in city order.
  bool ViewPrint();

 private:
  void Fill();
  std::vector<halvar::rosters::tools::AnalysisRow> rows_;
  int sortOrder_ = 0;
  QTableWidget* grid_;
};

// Reports > Teams > "Roster Analysis": the window kept for the run.
void OpenRosterAnalysisWindow(QWidget* parent);

}  // namespace halvar::ui::editors
