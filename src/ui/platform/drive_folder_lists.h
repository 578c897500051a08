// A drive list and a folder list as the tool windows choose a folder with:
// any folder on any drive the data root maps, shown in its drive form
// ("C:\vantrel-data\baseball\Seasons\"). A double click on a folder (or
// Enter) goes into it, on "..\" one level up; the folder shown is then the
// chosen one.
#pragma once

#include <QWidget>

#include <functional>
#include <string>

class QComboBox;
class QLabel;
class QListWidget;

namespace halvar::ui {

class DriveFolderLists : public QWidget {
 public:
  // The captions over the two lists ("Import Drive", "Import Folder").
  DriveFolderLists(const QString& driveCaption, const QString& folderCaption, QWidget* parent = nullptr);

  // The folder shown, in its drive form, ending in a backslash.
  const std::string& Folder() const { return folder_; }
  // Shows a folder given in its drive form; false (the lists as they were)
  // when it is not there.
  bool SetFolder(const std::string& windowsFolder);
  // The drive list's choice ("C"): its top folder; false when it is not usable.
  bool SetDrive(const std::string& letter);
  // Goes into row `row` of the folder list (0 is "..\", the folder above).
  bool Enter(int row);
  // Called with the new folder each time the folder shown changes.
  void OnFolderChanged(std::function<void(const std::string&)> changed) { changed_ = std::move(changed); }
  // Called with the drive letter when the person picks a drive that cannot be
  // read; the lists stay as they were.
  void OnDriveRefused(std::function<void(const std::string&)> refused) { refused_ = std::move(refused); }

  // A drive list that moves nothing: a drive picked there is only shown until
  // a folder is gone into.
  void SetDriveFollowed(bool followed) { driveFollowed_ = followed; }

  QListWidget* Folders() const { return folders_; }
  QLabel* PathLabel() const { return path_; }

 private:
  void Fill();

  QComboBox* drives_;
  QListWidget* folders_;
  QLabel* path_;
  std::string folder_;
  bool driveFollowed_ = true;
  std::function<void(const std::string&)> changed_;
  std::function<void(const std::string&)> refused_;
};

}  // namespace halvar::ui
