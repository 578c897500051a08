// "Plate Music": a player's walk-up music chosen from a folder, sampled,
// played, stopped or removed, and his "Boo On The Road" mark.
#pragma once

#include <QDialog>

#include <memory>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace halvar::records {
struct PlayerRecord;
}

namespace halvar::ui {

class MediaPlayers;

class PlateMusicWindow : public QDialog {
 public:
  // `player` is the record held in a team slot; the boo mark is set in it on Exit.
  PlateMusicWindow(records::PlayerRecord& player, QWidget* parent = nullptr);
  ~PlateMusicWindow() override;
  // Each showing: the captions and the boo tick of `player`, the sounds folder listed.
  void Activate(records::PlayerRecord& player);
  void ShowFolder(const QString& folder);
  bool Assign();
  bool DeleteMusic();
  void Exit();
  QListWidget* Files() const { return files_; }
  QListWidget* Folders() const { return folders_; }
  QCheckBox* BooCheck() const { return boo_; }

 private:
  records::PlayerRecord* player_ = nullptr;
  std::string last_, first_;
  QLineEdit* folder_ = nullptr;  // the folder as the program names its paths
  QString folderHost_;           // the same folder on this machine
  QListWidget* folders_ = nullptr;
  QListWidget* files_ = nullptr;
  QCheckBox* boo_ = nullptr;
  QPushButton* assign_ = nullptr;
  QPushButton* play_ = nullptr;
  std::unique_ptr<MediaPlayers> players_;
};

}  // namespace halvar::ui
