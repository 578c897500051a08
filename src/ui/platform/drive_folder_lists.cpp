/*
 * Lets a person pick a folder by drive and by row, keeping the choice in folder_ as a drive-form
 * path with a backslash at its end. A drive goes through SetDrive and a row through Enter; both
 * build a path for SetFolder, which checks it on the host before it stores it, refills the list
 * and calls changed_.
 */
#include "ui/platform/drive_folder_lists.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>

#include <filesystem>
#include <system_error>

#include "platform/paths.h"

namespace halvar::ui {

namespace {

// Enter knows the climbing row by this very text, so Fill must add it unchanged.
constexpr const char* kUp = "..\\";

std::string WithBackslash(std::string folder) {
  if (folder.empty() || folder.back() != '\\') folder += '\\';
  return folder;
}

}  // namespace

DriveFolderLists::DriveFolderLists(const QString& driveCaption, const QString& folderCaption, QWidget* parent)
    : QWidget(parent) {
  drives_ = new QComboBox(this);
  drives_->setObjectName("Drive1");
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const std::string drive(1, letter);
    // The box shows "D:" but carries "D" as its data, which the handler below and Fill's search
    // both use.
    if (platform::DriveUsable(drive)) drives_->addItem(QString::fromStdString(drive + ":"), QString(QChar(letter)));
  }
  folders_ = new QListWidget(this);
  folders_->setObjectName("Dir1");
  path_ = new QLabel(this);
  path_->setObjectName("FolderPathLabel");
  path_->setWordWrap(true);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(new QLabel(driveCaption, this), 0, 0);
  grid->addWidget(drives_, 0, 1);
  if (!folderCaption.isEmpty()) grid->addWidget(new QLabel(folderCaption, this), 1, 0, 1, 2);
  grid->addWidget(path_, 2, 0, 1, 2);
  grid->addWidget(folders_, 3, 0, 1, 2);
  grid->setRowStretch(3, 1);
  connect(drives_, &QComboBox::activated, this, [this](int index) {
    if (!driveFollowed_) return;
    // A drive that is not ready leaves the folder list where it was.
    const std::string letter = drives_->itemData(index).toString().toStdString();
    if (!SetDrive(letter)) {
      // Sets the box back to the drive of folder_ before refused_ is told.
      Fill();
      if (refused_) refused_(letter);
    }
  });
  connect(folders_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { Enter(folders_->row(item)); });
}

bool DriveFolderLists::SetDrive(const std::string& letter) {
  if (letter.empty() || !platform::DriveUsable(letter)) return false;
  // Only the first character counts, so "D" and "D:" both lead to "D:\".
  return SetFolder(letter.substr(0, 1) + ":\\");
}

bool DriveFolderLists::SetFolder(const std::string& windowsFolder) {
  std::error_code ec;
  const std::filesystem::path host = platform::HostPath(windowsFolder);
  if (!std::filesystem::is_directory(host, ec)) return false;
  // The drive form of what is there, in the letter case it is spelt in; a
  // folder on no drive the data root maps is not offered.
  const std::string shown = platform::WindowsFormOf(platform::ResolveCase(host));
  // Both refusals come before folder_ is touched, so the old folder and its rows stay.
  if (shown.empty()) return false;
  folder_ = WithBackslash(shown);
  Fill();
  if (changed_) changed_(folder_);
  return true;
}

bool DriveFolderLists::Enter(int row) {
  if (row < 0 || row >= folders_->count()) return false;
  const std::string name = folders_->item(row)->text().toStdString();
  if (name == kUp) {
    std::string up = folder_;
    // "D:\seasons\1998\" loses its last backslash, the cut then falls at position 10, and
    // "D:\seasons\" is what remains. A drive's top, "D:\", has only 3 characters and is refused
    // below.
    if (up.size() > 3) up.pop_back();  // the backslash at the end
    const auto cut = up.find_last_of('\\');
    if (cut == std::string::npos || up.size() <= 3) return false;
    return SetFolder(up.substr(0, cut + 1));
  }
  // folder_ already ends in a backslash, so the name joins on directly.
  return SetFolder(folder_ + name + "\\");
}

void DriveFolderLists::Fill() {
  folders_->clear();
  path_->setText(QString::fromStdString(folder_));
  if (folder_.size() >= 2) {
    // The data are capital letters, so the drive letter is raised to match. A drive not in the box
    // leaves it as it stands.
    const int at = drives_->findData(QString(QChar(folder_[0])).toUpper());
    if (at >= 0) drives_->setCurrentIndex(at);
  }
  // Three characters are a drive's top, with nothing above it to climb to.
  if (folder_.size() > 3) folders_->addItem(kUp);
  const QDir dir(QString::fromStdString(platform::HostPath(folder_).string()));
  for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
    folders_->addItem(name);
}

}  // namespace halvar::ui
