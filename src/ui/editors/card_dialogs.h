// The player card's injury status and original team dialogs, put in place
// of the card's headless editor dialogs by `CardEditorWindows`.
#pragma once

#include <QDialog>

#include <vector>

#include "rosters/editors/home_park.h"
#include "ui/card/editor_dialogs.h"

class QListWidget;

namespace halvar::ui::editors {

// The real windows behind the card's labels.
class CardEditorWindows final : public card::EditorDialogs {
 public:
  bool EditInjuryStatus(QWidget* parent, records::PlayerRecord& p) override;
  bool ChangeOriginalTeam(QWidget* parent, records::PlayerRecord& p) override;
  bool ChangeHomePark(QWidget* parent, records::PlayerRecord& p) override;
};

// "Change Player Home Park": a click on a league, or a double click on a
// park or a year, asks its warning, changes the player on Yes and closes.
// It lists the park table as loaded.
class HomeParkDialog : public QDialog {
 public:
  HomeParkDialog(QWidget* parent, records::PlayerRecord& p);
  QListWidget* LeagueList() const { return leagues_; }
  QListWidget* ParkList() const { return parks_; }
  QListWidget* YearList() const { return years_; }
  // The three choices by list row; true when the player changed.
  bool ChooseLeague(int row);
  bool ChoosePark(int row);
  bool ChooseYear(int row);

 private:
  bool Confirm(const char* warning, bool titled);
  records::PlayerRecord& p_;
  std::vector<rosters::editors::ParkRow> rows_;
  QListWidget* leagues_;
  QListWidget* parks_;
  QListWidget* years_;
};

}  // namespace halvar::ui::editors
