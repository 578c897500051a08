// "Clean Photos, Logos and Ballparks": lists the player-photo folder and
// deletes the damaged picture files of the four picture folders at once,
// thin over src/rosters/tools' picture cleaning. Kept for the run: each
// opening lists the folder afresh.
#pragma once

#include <QDialog>

#include <array>
#include <string>
#include <vector>

class QListWidget;

namespace halvar::ui::editors {

class PictureCleaningWindow : public QDialog {
 public:
  explicit PictureCleaningWindow(QWidget* parent = nullptr);
  // Lists the player-photo folder again, as each opening does.
  void Activate();
  // The photo folder as the photos window lists it: list 0, 1 or 2 by thirds.
  QListWidget* Photos(int list) const { return photos_[static_cast<std::size_t>(list)]; }
  // "Clean": the deletions and the closing message; the names deleted.
  std::vector<std::string> Clean();

 private:
  std::array<QListWidget*, 3> photos_{};
};

// Utilities > "Delete Unused Photo, Logo, Uniform, and Ballpark Files".
void OpenPictureCleaningWindow(QWidget* parent);

}  // namespace halvar::ui::editors
