// A drive list and a folder list together, as the file windows pick a folder
// anywhere on the drives the program can use: the drive box offers the
// usable drives, the folder list the current folder's parents (to climb) and
// its own folders (to go into); both name folders in the drive form
// ("D:\vantrel-data\baseball\seasons").
#pragma once

#include <QStringList>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <string>

class QComboBox;
class QLabel;
class QListWidget;

namespace halvar::ui {

class DriveFolderList : public QWidget {
 public:
  explicit DriveFolderList(QWidget* parent = nullptr);

  // Goes to a folder named in the drive form or as a host path; false (and
  // nothing changes) when it is no folder.
  bool SetFolder(const std::string& folder);
  bool SetHostFolder(const std::filesystem::path& folder);
  // The folder shown: its host path, and its drive form (the host path for
  // a folder on no drive).
  const std::filesystem::path& HostFolder() const { return host_; }
  std::string Folder() const;

  // The drive chosen: the folder list goes to its top; a drive that cannot
  // be read leaves the list as it was.
  bool ChooseDrive(const std::string& drive);
  // The folder list alone, for a window that offers no drive list.
  void HideDrives();
  // An entry of the folder list opened (a double click, or Enter).
  void OpenEntry(int row);

  QListWidget* Folders() const { return folders_; }
  // The folder list's entries, without their indents.
  QStringList Entries() const;

  // Called after every change of folder, the person's or the code's.
  std::function<void()> onChanged;

 private:
  void Fill();
  QLabel* driveLabel_ = nullptr;
  QComboBox* drives_ = nullptr;
  QListWidget* folders_ = nullptr;
  std::filesystem::path host_;
  bool filling_ = false;
};

}  // namespace halvar::ui
