// The modify-player window: a thin window over rosters::editors'
// ModifyPlayerForm, with the photo tools and the web photo search. Save
// writes the player's club at once, or says what refused it and stays open.
#pragma once

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

#include "platform/seam.h"
#include "rosters/editors/modify_player.h"
#include "rosters/transactions/player_moves.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace halvar::ui::editors {

// The walk-up music window over `parent` for a loaded player's record, which
// the "Plate Music" of this window and of the roster window open: the game
// screen's sound window (ui/gamescreen/plate_music_window.cpp), bound when
// the program is built.
void OpenPlateMusic(QWidget* parent, records::PlayerRecord& player);
namespace editor_seam {
// Where both "Plate Music" commands go; a test stands in with a `platform::ScopedSeam`.
extern platform::Seam<void(QWidget*, records::PlayerRecord&)> OpenPlateMusic;
}  // namespace editor_seam

class ModifyPlayerWindow : public QDialog {
 public:
  // The player at roster place `place` of team slot `slot` (club `club`);
  // `rosterShowing` offers the photo browsing, restore and web search.
  ModifyPlayerWindow(QWidget* parent, int slot, int club, int place, bool rosterShowing);
  // Each later showing of the kept window.
  void Activate(int slot, int club, int place, bool rosterShowing);

  const halvar::rosters::editors::ModifyPlayerForm& Form() const { return form_; }
  QLineEdit* Text(const char* name) const;
  QComboBox* List(const char* name) const;
  QListWidget* ImageList() const { return imageList_; }
  QLabel* PlayerImage() const { return image_; }

  // The photo tools: list the folder, pick a file, go back to the stored photo.
  void ViewAvailablePhotos();
  bool PickPhoto(const QString& name);
  void RestoreOriginalPhoto();
  // The web search address for the player, from the user's setting; empty when none is set.
  std::string SearchAddress() const;
  bool InternetSearch();
  bool ModifyRealStats();
  // "Plate Music": the walk-up music window on this player; a change is saved with his club at once.
  bool PlateMusic();
  // Save: true when the club was written (the window then closes).
  bool SaveStats();

 private:
  void Display();
  void ShowPhotoTools();
  void ReadForm();
  bool ShowPhoto(const std::string& name);
  QLineEdit* AddText(const char* name, int maxLength);
  QComboBox* AddList(const char* name, const std::vector<std::string>& items);

  int slot_, club_, place_;
  bool rosterShowing_;
  halvar::rosters::editors::ModifyPlayerForm form_;
  QLabel* image_ = nullptr;
  QLabel* clutchLabel_ = nullptr;
  QListWidget* imageList_ = nullptr;
  QPushButton* viewPhotos_ = nullptr;
  QPushButton* restorePhoto_ = nullptr;
  QPushButton* search_ = nullptr;
  QCheckBox* withBatters_ = nullptr;
  QCheckBox* withPitchers_ = nullptr;
};

// "Modify Player Information": refuses with no player highlighted, else
// shows the window; true when it saved. `rosterShowing` says whether the
// roster window is showing under it (the photo tools need it).
bool OpenModifyPlayer(QWidget* parent, int slot, int club, int place, bool rosterShowing);
// The roster window's "Create Player" and the transactions list's "Create New
// Player": a new player in the club's lowest empty place, then this window on
// him; the place, 0 when none was made.
// `tab` is the roster tab the player is made on: his batter or pitcher list flag follows it.
int CreatePlayerAndModify(QWidget* parent, int slot, int club, bool rosterShowing, int tab = rosters::kBattersTab);

}  // namespace halvar::ui::editors
