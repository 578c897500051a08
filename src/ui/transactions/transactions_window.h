// The master transactions list: a club's players, their status, targets,
// availability and inactive periods, and the create, delete, release and
// trade commands. The club shown is saved (one commit) before another is
// shown, after each command and on Exit.
#pragma once

#include <QDialog>

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace halvar::ui::transactions {

class TransactionsWindow : public QDialog {
 public:
  explicit TransactionsWindow(QWidget* parent = nullptr);
  // An opening (and the return from the draft window): the club list, the
  // date lists' defaults and the first club of the list shown.
  bool Activate();
  // Saves the club shown so far and shows `team` (loaded into slot 1).
  bool ShowTeam(int team);
  int FirstTeam() const { return teams_.empty() ? 0 : teams_.front(); }
  void SelectPlayer(int row);
  int SelectedPlayer() const { return selected_; }
  bool CreatePlayer();
  bool DeletePlayer();
  bool ReleasePlayer();
  bool TradePlayer();
  // "Modify Player Ratings" (the ratings and biography) and "Modify REAL
  // Stats" (the real statistics) of the selected player; the club is saved
  // with what the editor changed.
  bool ModifyRatings();
  // A double click on the list's row `row`: the player's card, then the
  // club saved with what the card changed and shown again on him.
  bool OpenCard(int row);
  bool ModifyRealStats();
  // "Draft Players": the draft window, with this club on the clock in a manual draft.
  bool DraftPlayers();
  // "Import Players": the import from a league folder onto the club.
  bool ImportPlayers();
  void Exit();
  QListWidget* PlayerList() const { return playerList_; }

 private:
  void FillTeamList();
  void DisplayRoster();
  void DisplayPlayer();
  void Redisplay(int keepRow);
  void StoreTarget(int which);
  void StoreAvailability();
  void StoreInactive(int row);

  std::vector<int> teams_, order_;
  int team_ = 0, selected_ = 0;
  bool displaying_ = false;
  QComboBox* teamList_ = nullptr;
  QListWidget* playerList_ = nullptr;
  QLabel* rosterLabel_ = nullptr;
  QLabel* playerLabel_ = nullptr;
  QGroupBox* frame1_ = nullptr;
  QGroupBox* status_ = nullptr;
  QCheckBox* activeCheck_ = nullptr;
  QCheckBox* battersCheck_ = nullptr;
  QCheckBox* pitchersCheck_ = nullptr;
  std::array<QLineEdit*, 4> targets_{};
  std::array<QComboBox*, 4> availability_{};
  std::array<std::array<QComboBox*, 4>, 5> inactive_{};
  std::array<QPushButton*, 5> playerCommands_{};
};

// The main window's "Transactions And Roster Tools": the first club of its list.
void OpenTransactionsWindow(QWidget* parent);

}  // namespace halvar::ui::transactions
