/*
 * Shows the folder host_ as a drive box and an indented list of its parents and subfolders.
 * Choosing a drive or opening a row leads to SetHostFolder, which checks the folder, stores it,
 * has Fill rebuild the rows and then calls onChanged. Each row carries its host path as item data,
 * so opening one does not depend on its indented text.
 */
#include "ui/platform/drive_folder_list.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "platform/basic.h"
#include "platform/encoding.h"
#include "platform/paths.h"

namespace halvar::ui {

namespace fs = std::filesystem;

namespace {

QString ToQt(const std::string& cp1252) { return QString::fromStdString(platform::Cp1252ToUtf8(cp1252)); }

// The drive letter ("D:") a host folder lies on, or "".
std::string DriveOf(const fs::path& host) {
  const std::string windows = platform::WindowsFormOf(host);
  // "D:\seasons" gives "D:"; a form without a colon in second place gives "".
  return windows.size() >= 2 && windows[1] == ':' ? windows.substr(0, 2) : std::string();
}

}  // namespace

DriveFolderList::DriveFolderList(QWidget* parent) : QWidget(parent) {
  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(0, 0, 0, 0);
  auto* top = new QHBoxLayout;
  driveLabel_ = new QLabel("Drive:", this);
  top->addWidget(driveLabel_);
  drives_ = new QComboBox(this);
  drives_->setObjectName("Drive1");
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const std::string drive = std::string(1, letter) + ":";
    if (platform::DriveUsable(drive)) drives_->addItem(ToQt(drive));
  }
  top->addWidget(drives_, 1);
  rows->addLayout(top);
  folders_ = new QListWidget(this);
  folders_->setObjectName("Dir1");
  folders_->setMinimumHeight(90);
  folders_->setMaximumHeight(150);
  rows->addWidget(folders_, 1);
  connect(drives_, &QComboBox::activated, this, [this](int index) {
    // A refused drive leaves host_ alone, so Fill sets the box back to the drive of the folder
    // still shown. The activated signal comes only from the person's choice, so Fill's own setting
    // of the box does not lead back here.
    if (!ChooseDrive(drives_->itemText(index).toStdString())) Fill();
  });
  connect(folders_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { OpenEntry(folders_->row(item)); });
}

void DriveFolderList::HideDrives() {
  driveLabel_->hide();
  drives_->hide();
}

std::string DriveFolderList::Folder() const {
  const std::string windows = platform::WindowsFormOf(host_);
  return windows.empty() ? host_.string() : windows;
}

QStringList DriveFolderList::Entries() const {
  QStringList items;
  for (int i = 0; i < folders_->count(); ++i) items << folders_->item(i)->text().trimmed();
  return items;
}

bool DriveFolderList::SetFolder(const std::string& folder) { return SetHostFolder(platform::HostPath(folder)); }

bool DriveFolderList::SetHostFolder(const fs::path& folder) {
  std::error_code ec;
  const fs::path resolved = platform::ResolveCase(folder);
  if (!fs::is_directory(resolved, ec)) return false;
  host_ = resolved.lexically_normal();
  // A separator at the end leaves an empty file name: "/data/seasons/" becomes "/data/seasons", so
  // that it compares equal to paths built without one. The root "/" is its own parent and stays.
  if (host_.has_filename() == false && host_.has_parent_path()) host_ = host_.parent_path();
  Fill();
  // Called last, so the listener finds the new folder and its rows in place.
  if (onChanged) onChanged();
  return true;
}

bool DriveFolderList::ChooseDrive(const std::string& drive) {
  if (!platform::DriveUsable(drive)) return false;
  const fs::path top = platform::DriveDirectory(drive);
  std::error_code ec;
  if (top.empty() || !fs::is_directory(top, ec)) return false;
  // Being a directory does not mean it can be read; opening it here finds that out before the list
  // moves.
  fs::directory_iterator probe(top, ec);
  if (ec) return false;
  return SetHostFolder(top);
}

// The rows: the drive's top and each folder down to the current one, then
// the current folder's own folders by name.
void DriveFolderList::Fill() {
  filling_ = true;
  folders_->clear();
  const std::string drive = DriveOf(host_);
  // For a folder on no drive nothing is found, and the index -1 leaves the box blank.
  drives_->setCurrentIndex(drives_->findText(ToQt(drive)));
  // A folder on no drive (the person's downloads) climbs to the host's root.
  const fs::path top = drive.empty() ? host_.root_path() : platform::DriveDirectory(drive);
  std::vector<fs::path> chain;
  for (fs::path p = host_; !p.empty(); p = p.parent_path()) {
    chain.push_back(p);
    // The climb ends at the drive's top, or at a root, whose parent is itself and would otherwise
    // keep the loop going for ever.
    if (p == top || p == p.parent_path()) break;
  }
  std::reverse(chain.begin(), chain.end());
  int depth = 0;
  for (const fs::path& p : chain) {
    // Two spaces a level: for D:\seasons\1998 the rows are "D:\", "seasons" after two spaces and
    // "1998" after four, and the subfolders of 1998 follow after six.
    const std::string name = p == top ? (drive.empty() ? p.string() : drive + "\\") : p.filename().string();
    auto* item = new QListWidgetItem(QString(depth * 2, ' ') + ToQt(name), folders_);
    item->setData(Qt::UserRole, QString::fromStdString(p.string()));
    ++depth;
  }
  // The chain now runs from the top down, so its last row is the current folder.
  folders_->setCurrentRow(static_cast<int>(chain.size()) - 1);
  std::vector<std::string> children;
  std::error_code ec;
  // With the error code a folder that cannot be read ends the loop instead of throwing, and the
  // parents' rows remain to climb by.
  for (fs::directory_iterator it(host_, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_directory(ec)) children.push_back(it->path().filename().string());
  // Compared in capitals, "alpha" comes before "Beta"; by plain character codes it would come
  // after.
  std::sort(children.begin(), children.end(), [](const std::string& a, const std::string& b) {
    return platform::UCase(a) < platform::UCase(b);
  });
  for (const std::string& c : children) {
    auto* item = new QListWidgetItem(QString(depth * 2, ' ') + ToQt(c), folders_);
    item->setData(Qt::UserRole, QString::fromStdString((host_ / c).string()));
  }
  filling_ = false;
}

void DriveFolderList::OpenEntry(int row) {
  if (filling_ || row < 0 || row >= folders_->count()) return;
  // The path is copied out of the item first, because SetHostFolder refills the list and deletes
  // the item. Opening the current folder's own row changes nothing and calls no listener.
  const fs::path target = folders_->item(row)->data(Qt::UserRole).toString().toStdString();
  if (target != host_) SetHostFolder(target);
}

}  // namespace halvar::ui
