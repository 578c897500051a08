// The league logo frame's file list: the pictures of one folder, read again
// each time the folder is set, and found by typing the start of a name while
// the Ctrl key is held (plain typing finds too).
#pragma once

#include <QListWidget>

#include <string>

namespace halvar::ui::maintenance {

class LogoFileList : public QListWidget {
 public:
  explicit LogoFileList(QWidget* parent = nullptr);

  // Lists the folder's logo files (a host path); the highlight is cleared.
  void SetFolder(const std::string& folder);
  const std::string& Folder() const { return folder_; }
  // The highlighted file's name; empty when none is highlighted.
  std::string Highlighted() const;

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  std::string folder_;
};

}  // namespace halvar::ui::maintenance
