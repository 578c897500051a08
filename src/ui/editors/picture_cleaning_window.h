// "Clean Photos, Logos and Ballparks": lists the player-photo folder and
// deletes the damaged picture files of the four picture folders after asking,
// thin over src/rosters/tools' picture cleaning.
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
  // The photo folder as the photos window lists it: list 0, 1 or 2 by thirds.
  QListWidget* Photos(int list) const { return photos_[static_cast<std::size_t>(list)]; }
  // "Clean": the question, the deletions, the report; the names deleted.
  std::vector<std::string> Clean();

 private:
  std::array<QListWidget*, 3> photos_{};
};

}  // namespace halvar::ui::editors
