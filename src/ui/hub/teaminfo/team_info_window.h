// "Modify Team Information": a club's names, contacts, statistical basis,
// pictures (logo, manager, road and home uniform) and colours (the system's colour dialog).
#pragma once

#include <string>

#include <QDialog>

#include <array>
#include <vector>

#include "rosters/hub/team_info.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace halvar::ui::hub {

class TeamInfoWindow : public QDialog {
 public:
  TeamInfoWindow(QWidget* parent, rosters::hub::TeamEditContext context, int team);
  // Each opening: the picture lists read again, the club list rebuilt and
  // its first club shown (in team context `team`, the roster's own).
  void Activate(rosters::hub::TeamEditContext context, int team);
  // In league context: stores and saves the team shown, then shows `team`.
  bool ShowTeam(int team);
  // A colour chosen as the dialog would give it (0 to 4, as TeamColour).
  void ChooseColour(int which, std::int32_t colour);
  bool Ok();
  int Team() const { return team_; }

 private:
  void Display();
  void DisplayPictures();
  void DisplayColours();
  rosters::hub::TeamInfoFields Fields() const;
  // Picture list k (0 logo, 1 manager, 2 road, 3 home uniform) read from its folder.
  void FillPictureList(int k);
  // A click on file `name` of picture list k: its preview.
  void PreviewFile(int k, const std::string& name);
  // "View Available Photos": the manager's photo list read, under the loading caption.
  void ViewAvailablePhotos();
  void PickColour(int which);

  rosters::hub::TeamEditContext context_;
  int team_ = 0;
  bool busy_ = false;
  std::string shownAbbreviation_;  // the club's abbreviation when it was shown
  std::vector<int> teams_;
  QListWidget* teamList_ = nullptr;
  QLineEdit *city_ = nullptr, *nickname_ = nullptr, *abbreviation_ = nullptr, *manager_ = nullptr;
  std::array<QLineEdit*, 3> aka_{};
  QLineEdit *wins_ = nullptr, *losses_ = nullptr;
  QComboBox *timeZone_ = nullptr, *dhRule_ = nullptr;
  QLineEdit *coach_ = nullptr, *street_ = nullptr, *contactCity_ = nullptr, *state_ = nullptr, *zip_ = nullptr,
            *phone_ = nullptr, *email_ = nullptr, *im_ = nullptr;
  QCheckBox *statistician_ = nullptr, *autoReport_ = nullptr;
  QComboBox *yearList_ = nullptr, *leagueList_ = nullptr, *parkList_ = nullptr;
  QLineEdit* search_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  std::array<QListWidget*, 4> files_{};
  std::array<QLabel*, 4> previews_{};
  QLabel* logoName_ = nullptr;
  QLabel* loadingLabel_ = nullptr;
  QPushButton* viewPhotos_ = nullptr;
  std::string photoFolder_;  // the folder the photo list was read from ("" none yet)
  std::array<QLabel*, 3> colourLabels_{};
};

void OpenTeamInfoWindow(QWidget* parent, rosters::hub::TeamEditContext context, int team);

}  // namespace halvar::ui::hub
