// The set-up of a single game off the schedule: an exhibition or an
// unscheduled league game of the league's clubs, its park, date and day or
// night; "Play" starts it on the game screen, both sides the person's.
#pragma once

#include <QDialog>

#include <array>
#include <string>
#include <vector>

#include "season/playoffs/special_game.h"

class QCalendarWidget;
class QDate;
class QCloseEvent;
class QFrame;
class QLabel;
class QListWidget;
class QRadioButton;

namespace halvar::ui {

class DriveFolderList;

class ExhibitionWindow : public QDialog {
 public:
  ExhibitionWindow(season::SpecialGameKind kind, QWidget* parent = nullptr);

  // Each showing: the window made ready for `kind` (the menu item's). The day
  // or night game and a league game's date stay as last chosen.
  void Activate(season::SpecialGameKind kind);
  // The opener's kept window: its close box unloads it.
  void UnloadOnClose() { unloadOnClose_ = true; }
  // Whether the last showing ended by Cancel (not Play or the close box).
  bool Cancelled() const { return cancelled_; }
  // An exhibition side's league folder (Windows form), as its folder list
  // goes to it: its team list then shows that folder's clubs (none for a
  // folder without a team file).
  void ChooseFolder(int side, const std::string& folder);
  // The club of a side (1 visitor, 2 home) as a click on its list row chooses it.
  void ChooseTeam(int side, int team);
  void ChoosePark(int park);
  // The calendar's day (in its shown year) and the day or night game, as a
  // click on them chooses them: in a season before night games the night
  // button takes no click.
  void SetDate(int month, int day);
  void SetNight(bool night);
  // The checks of Play; true when the game may start.
  bool CheckPlay();

  season::SpecialGameChoice Choice() const { return choice_; }
  QLabel* SideLabel(int side) const { return labels_[static_cast<std::size_t>(side)]; }
  QListWidget* TeamList(int side) const { return lists_[static_cast<std::size_t>(side)]; }
  DriveFolderList* FolderList(int side) const { return folders_[static_cast<std::size_t>(side)]; }
  QLabel* Summary(int side) const;
  const std::string& SideFolder(int side) const { return sideFolders_[static_cast<std::size_t>(side)]; }

 protected:
  // The close box unloads the window: the next opening builds it anew.
  void closeEvent(QCloseEvent* event) override;
  // The league game's notice follows the folder lists it covers.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PlayCommand();
  void DateClicked(const QDate& date);
  void ShowTeam(int side);
  void FillTeamList(int side);
  // The folder its list now shows taken as the side's.
  void FolderShown(int side);
  void PlaceNotice();

  season::SpecialGameKind kind_;
  season::SpecialGameChoice choice_;
  std::array<QListWidget*, 3> lists_{};
  std::array<QLabel*, 3> labels_{};
  std::array<DriveFolderList*, 3> folders_{};
  bool settingFolders_ = false;
  std::array<class TeamSummaryPicture*, 3> summaries_{};
  std::array<QFrame*, 3> thirdLines_{};
  std::array<std::string, 3> sideFolders_;                 // "" or the folder's Windows form
  std::array<std::vector<season::FolderClub>, 3> sideClubs_;
  QLabel* notice_;
  QListWidget* parks_;
  QRadioButton* day_;
  QRadioButton* night_;
  QCalendarWidget* calendar_;
  std::vector<int> parkNumbers_;
  bool unloadOnClose_ = false;
  bool cancelled_ = false;
};

// An exhibition in progress, none over it yet: no clubs, no base coach's
// question, nothing under way; the choice of clubs ends it on a cancel.
void BeginExhibition();

// Opens the set-up and, on Play, the game screen.
void OpenExhibitionWindow(QWidget* parent, season::SpecialGameKind kind);

}  // namespace halvar::ui
