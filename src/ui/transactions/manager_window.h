// The manager settings window: how the computer manages a club (offence and
// defence, roster and lineup preferences), the global pitcher lists, the
// lineups against opposing pitchers, "Set All Teams" and "Computer".
#pragma once

#include <QDialog>

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QTableWidget;

namespace halvar::ui::transactions {

class ManagerWindow : public QDialog {
 public:
  // `teamListEnabled`: opened from the main window (any club); from a roster
  // window the list is off and the window edits that club only.
  ManagerWindow(QWidget* parent, bool teamListEnabled);
  // An opening: the pitcher lists on their dashes, the club list rebuilt
  // (usable or not), `team` shown.
  bool Activate(int team, bool teamListEnabled);
  // Stores the next lineups of the club shown, saves it, shows `team`. From
  // the team list (`fromList`) the next-lineup lists name the lineups by
  // their places ("1 vs L" to "5 vs R"), not by their names.
  bool ShowTeam(int team, bool fromList = false);
  // A pitcher list's choice as a click makes it; the players changed.
  int ChoosePitcherItem(int list, int item);
  void Ok();
  // A double click on grid row `row`: the lineup chooser for its pitcher.
  void OpenChooser(int row);
  // A double click on chooser entry `entry` (0 "No Preference", 1 to 10 the saved lineups).
  void ChooseLineup(int entry);
  QTableWidget* Grid() const { return grid_; }
  QComboBox* Offense(int i) const { return offense_[static_cast<std::size_t>(i)]; }

 private:
  void Display(bool placeNames = false);
  void DisplayOpposingPitchers();
  // The lineup chooser's list: "No Preference" and the club's ten lineup names.
  void FillChooser();
  void StoreNextLineups();
  // A save point: the club's manager records, or the club after a rebuild.
  void SavePoint();

  int team_ = 0;
  // The slot the opening loaded; a club chosen from the list is counted against it.
  int slot_ = 0;
  bool showing_ = false;
  bool rebuilt_ = false;  // depth charts or saved lineups rebuilt since the last save point
  std::vector<int> teams_;
  std::vector<int> gridPitchers_;
  QComboBox* teamList_ = nullptr;
  std::array<QComboBox*, 21> offense_{};
  std::array<QComboBox*, 5> pitcherLists_{};
  std::array<QComboBox*, 6> rosterPrefs_{};
  QComboBox* usagePreference_ = nullptr;
  QComboBox* nextVsLeft_ = nullptr;
  QComboBox* nextVsRight_ = nullptr;
  QComboBox* minimumPlayers_ = nullptr;
  QComboBox* neverSubFor_ = nullptr;
  QCheckBox* computerGM_ = nullptr;
  QCheckBox* rotateNext_ = nullptr;
  QCheckBox* strict_ = nullptr;
  QCheckBox* tiredCatchers_ = nullptr;
  QCheckBox* pace_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QGroupBox* chooser_ = nullptr;
  QListWidget* chooserList_ = nullptr;
  int choosingFor_ = 0;  // the pitcher's record number
  QLabel* dailyLabel_ = nullptr;
};

// "Managers" of the main window: the active club with the lowest number.
void OpenManagerWindow(QWidget* parent);
// From a roster window, on its club (in a game, its side's loaded players).
void OpenManagerWindowForClub(QWidget* parent, int team);

}  // namespace halvar::ui::transactions
