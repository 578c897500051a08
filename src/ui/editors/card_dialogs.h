// The player card's injury status and original team dialogs, put in place
// of the card's headless editor dialogs by `CardEditorWindows`.
#pragma once

#include <QDialog>

#include <vector>

#include "rosters/editors/home_park.h"
#include "ui/card/editor_dialogs.h"

class QLabel;
class QListWidget;

namespace halvar::ui::editors {

// The real windows behind the card's labels.
class CardEditorWindows final : public card::EditorDialogs {
 public:
  bool EditInjuryStatus(QWidget* parent, records::PlayerRecord& p) override;
  bool ChangeOriginalTeam(QWidget* parent, records::PlayerRecord& p) override;
  bool ChangeHomePark(QWidget* parent, records::PlayerRecord& p) override;
};

// "Change Player Home Park", kept for the run: a click on a league, or a
// double click on a park or a year, asks its warning, changes the player on
// Yes and hides. Each showing lists the park table as loaded afresh.
class HomeParkDialog : public QDialog {
 public:
  HomeParkDialog(QWidget* parent, records::PlayerRecord& p);
  // The lists rebuilt and the player's values shown.
  void Activate(records::PlayerRecord& p);
  QListWidget* LeagueList() const { return leagues_; }
  QListWidget* ParkList() const { return parks_; }
  QListWidget* YearList() const { return years_; }
  // The three choices by list row; true when the player changed.
  bool ChooseLeague(int row);
  bool ChoosePark(int row);
  bool ChooseYear(int row);

 private:
  // Only the league question carries its text as its title.
  bool Confirm(const char* warning, const char* title);
  records::PlayerRecord* p_;
  std::vector<rosters::editors::ParkRow> rows_;
  QLabel* title_;
  QListWidget* leagues_;
  QListWidget* parks_;
  QListWidget* years_;
};

}  // namespace halvar::ui::editors
