// The league hub, "Team Rosters": the league as coloured boxes in standings
// order; a box opens the club's roster window. Its menus lead to the team
// information window and release all players; the name fields edit the
// league's, leagues' and divisions' names.
#pragma once

#include <QDialog>

#include <array>

#include "rosters/hub/hub_list.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace halvar::ui::hub {

class HubWindow : public QDialog {
 public:
  explicit HubWindow(QWidget* parent = nullptr);
  // Each showing and each return from a window it opened: no game and no
  // club chosen, the brand placed, the boxes rebuilt.
  void Activate();
  // Reloads the tables and redraws every box.
  void Rebuild();
  // A click on box k (1 to 80).
  void ClickBox(int box);
  const rosters::hub::HubList& List() const { return list_; }
  QPushButton* Box(int k) const { return boxes_[static_cast<std::size_t>(k)]; }
  void Exit();
  // "Play": the scheduled-games window in the hub's place; the hub closes.
  void Play();
  // "Exhibition": the exhibition's choice of clubs in the hub's place; the hub closes.
  void Exhibition();
  // "Schedule": the schedule editor, after the warning when games were played
  // (false when answered No).
  bool Schedule();
  // "Free Agents" (the button and the Players menu): the draft window.
  void FreeAgents();
  // "Tools": the league reset tools.
  QPushButton* ToolsButton() const { return tools_; }

 private:
  void ChooseRecent(int index);
  void ReleaseAll();
  void ModifyTeams();
  // The team command's refusal by the count, shown; false when allowed.
  bool Refused(bool needsTeams);
  // Places the division names and team boxes of both leagues from the width
  // of the first league's name box.
  void PlaceColumns();
  // The brand picture centred across the window, its frame a twentieth larger around it.
  void PlaceBrand();
  bool eventFilter(QObject* watched, QEvent* e) override;

  rosters::hub::HubList list_;
  bool settingNames_ = false;
  QLineEdit* leagueName_ = nullptr;
  std::array<QLineEdit*, 3> leagueTexts_{};
  std::array<QLineEdit*, 9> divisions_{};
  std::array<QWidget*, 3> areas_{};  // each league's division columns
  std::array<QPushButton*, 81> boxes_{};
  std::array<QLabel*, 2> logos_{};
  QComboBox* recent_ = nullptr;
  QCheckBox* openingCheck_ = nullptr;
  QPushButton* tools_ = nullptr;
  QWidget* brandArea_ = nullptr;
  QLabel* brand_ = nullptr;
  QWidget* brandFrame_ = nullptr;
};

// "Rosters" of the main window.
void OpenLeagueHub(QWidget* parent);

}  // namespace halvar::ui::hub
