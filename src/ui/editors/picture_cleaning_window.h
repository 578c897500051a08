// "Clean Photos, Logos and Ballparks": lists the player-photo folder and
// deletes the damaged picture files of the four picture folders after asking,
// thin over src/rosters/tools' picture cleaning.
#pragma once

#include <QDialog>

#include <string>
#include <vector>

class QListWidget;

namespace halvar::ui::editors {

class PictureCleaningWindow : public QDialog {
 public:
  explicit PictureCleaningWindow(QWidget* parent = nullptr);
  QListWidget* Photos() const { return photos_; }
  // "Clean": the question, the deletions, the report; the names deleted.
  std::vector<std::string> Clean();

 private:
  QListWidget* photos_;
};

}  // namespace halvar::ui::editors
