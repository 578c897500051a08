// The roster tools' windows over src/rosters/tools and the bulk moves:
// "Projection Update", "Delete\Release Multiple Players", the import of
// players from another league folder and "Player Photos".
#pragma once

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

#include "rosters/tools/player_import.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace halvar::ui {
class DriveFolderLists;
}

namespace halvar::ui::editors {

class ProjectionUpdateWindow : public QDialog {
 public:
  explicit ProjectionUpdateWindow(QWidget* parent = nullptr);
  QListWidget* Files() const { return files_; }
  // The three look-in buttons and a folder of the user's.
  void LookIn(const std::string& hostFolder);
  void LookInSeasonsFolder();
  void LookInDownloadsFolder();
  void LookInGameFolder();
  // "Update Projection" on the listed file `row`; true when the league was updated.
  bool Update(int row);
  // The folder last looked in (its host path).
  const std::string& Folder() const { return folder_; }
  // Shown again: the folder it was left in, its files listed afresh.
  void Relist();

 private:
  void ListFolder(const std::string& hostFolder);
  std::string folder_;
  DriveFolderLists* folderLists_;
  QListWidget* files_;
};

// The projection update of the Utilities menu, kept for the run and hidden by
// Close: it opens again on the folder it was left in. True after an update.
bool OpenProjectionUpdate(QWidget* parent);

// The trade dialog the bulk moves hand their players to (the opener of
// ui/transactions, which this folder may not reach itself).
using BulkTrade = std::function<bool(QWidget* parent, int club, const std::vector<int>& places)>;

class BulkMovesWindow : public QDialog {
 public:
  // The club's members among the roster grid's `order`, in team slot `slot`;
  // "Trade" hands the chosen to `trade` (never empty).
  BulkMovesWindow(QWidget* parent, int slot, int club, const std::vector<int>& order, BulkTrade trade);
  // Each later showing of the kept window.
  void Activate(int slot, int club, const std::vector<int>& order);
  QListWidget* Players() const { return players_; }
  // The five commands on the selected rows; true when something was written (or traded).
  bool SetActive(bool active);
  bool DeletePlayers();
  bool ReleasePlayers();
  bool TradePlayers();

 private:
  std::vector<int> Selected() const;
  bool Done(bool written);
  int slot_, club_;
  const BulkTrade trade_;
  std::vector<int> places_;
  QLabel* teamLabel_;
  QLabel* folderLabel_;
  QListWidget* players_;
  QComboBox* teams_;
};

// The roster window's "Move Multiple Players": kept for the run; true when a
// command wrote (or traded).
bool OpenBulkMoves(QWidget* parent, int slot, int club, const std::vector<int>& order, BulkTrade trade);

class PlayerImportWindow : public QDialog {
 public:
  // `target` a club 1 to 80 (loaded into team slot 1 by the opener) or 99 the free agents.
  PlayerImportWindow(QWidget* parent, int target);
  // Each later opening: the opener's target, the folder list back at the
  // seasons folder and the lists emptied; the display option and the filters
  // stay as they were left.
  void Activate(int target);
  QListWidget* Folders() const;
  QListWidget* Teams() const { return teams_; }
  QListWidget* Batters() const { return batters_; }
  QListWidget* Pitchers() const { return pitchers_; }
  QLabel* RosterSlots() const { return slotsLabel_; }
  QPushButton* ImportButton() const { return import_; }
  // The folder list's row gone into (its folder the source), a source team by its row, an option.
  void ChooseFolder(int row);
  void ChooseTeam(int row);
  void ChooseListing(rosters::tools::ImportListing listing);
  void SetFilters(const QString& abbreviation, const QString& firstYear, const QString& lastYear, int position);
  void SelectAll(bool selected);
  // "Import Players: N" after its question; true when imported.
  bool Import();

 private:
  void Refill();
  void EmptyLists();
  void UpdateLabels();
  void ReadSource(const std::string& folder);
  void FillTeamList();
  int target_;
  int openPlaces_ = 0;
  int teamRow_ = -1;
  rosters::tools::ImportSource source_;
  std::string sourceFolder_;  // as the folder list names it, for the team loader
  rosters::tools::ImportFilters filters_;
  std::vector<int> teamNumbers_, batterRecords_, pitcherRecords_;
  DriveFolderLists* folders_;
  QListWidget* teams_;
  QListWidget* batters_;
  QListWidget* pitchers_;
  QLabel* teamLabel_;
  QLabel* folderLabel_;
  QLabel* slotsLabel_;
  QPushButton* import_;
  QLineEdit* abbreviation_;
  QLineEdit* firstYear_;
  QLineEdit* lastYear_;
  QComboBox* position_;
};

// The player import over `target` (a club loaded into team slot 1, or 99 the
// free agents), kept for the run and hidden by Exit.
void OpenPlayerImport(QWidget* parent, int target);

class PlayerPhotosWindow : public QDialog {
 public:
  // The club in team slot `slot`; its changes are saved once, by "&Ok".
  // The photo folder is read once the window shows (unless the program run
  // keeps its listing).
  PlayerPhotosWindow(QWidget* parent, int slot, int club);
  // Each later showing, for the club then shown.
  void Activate(int slot, int club);
  QListWidget* Players() const { return players_; }
  QListWidget* PhotoList(int i) const { return photoLists_[static_cast<std::size_t>(i)]; }
  QListWidget* Suggested() const { return suggested_; }
  QLineEdit* Nickname() const { return nickname_; }
  QLineEdit* Uniform() const { return uniform_; }
  QLabel* Photo() const { return photo_; }
  void ShowPlayer(int row);
  bool ChoosePhoto(const QString& name);
  bool UsePhoto();
  bool AssignToAll();
  bool DefaultNames(int format, bool prefix, bool suffix, const QString& custom, const QString& extension);
  void DeletePhoto();
  bool DeleteAll();
  // "&Ok": the changes saved in one commit; true when written (or nothing changed).
  bool Ok();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void ListFolder();
  void FillPhotoLists();
  void ShowPicture(QLabel* where, const std::string& name);
  int slot_, club_;
  int shown_ = 0;
  std::string selected_;
  std::vector<int> places_;
  QListWidget* players_;
  std::vector<QListWidget*> photoLists_;
  QListWidget* suggested_;
  QLineEdit* nickname_;
  QLineEdit* uniform_;
  QLabel* photo_;
  QLabel* preview_;
  QLabel* fileLabel_;
  QLabel* playerLabel_;
  QLabel* teamLabel_;
  QLabel* folderLabel_;
  QLabel* wait_;
  QPushButton* use_;
  QPushButton* assignAll_;
  std::vector<QCheckBox*> formats_;
  QCheckBox* prefix_;
  QCheckBox* suffix_;
  QComboBox* type_;
  QLineEdit* custom_;
};

// The roster window's "Player Photos": kept for the run, hidden by "&Ok".
void OpenPlayerPhotos(QWidget* parent, int slot, int club);

}  // namespace halvar::ui::editors
