#include "ui/editors/picture_cleaning_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/dialogs.h"
#include "platform/paths.h"
#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "rosters/tools/picture_cleaning.h"
#include "rosters/tools/player_photos.h"

namespace halvar::ui::editors {

namespace tools = halvar::rosters::tools;

PictureCleaningWindow::PictureCleaningWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("BBCleanPhotos");
  setWindowTitle("Clean Photos, Logos and Ballparks");
  auto* page = new QVBoxLayout(this);
  auto* lists = new QHBoxLayout;
  for (std::size_t i = 0; i < photos_.size(); ++i) {
    photos_[i] = new QListWidget(this);
    photos_[i]->setObjectName(QString("PhotoList%1").arg(i + 1));
    lists->addWidget(photos_[i]);
  }
  page->addLayout(lists, 1);
  auto* note = new QLabel("Select 'clean' to delete photos, logos and ballpark images that are invalid picture files "
                          "or of size zero bytes.", this);
  note->setWordWrap(true);
  page->addWidget(note);
  auto* buttons = new QHBoxLayout;
  auto* clean = new QPushButton("Clean", this);
  clean->setObjectName("CleanCommand");
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("CancelCommand");
  buttons->addStretch();
  buttons->addWidget(clean);
  buttons->addWidget(cancel);
  page->addLayout(buttons);
  connect(clean, &QPushButton::clicked, this, [this] { Clean(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Read afresh, in the folder's own order; the photos window's kept listing is left alone.
  const auto& folder = league::PlayerPhotoFolderPath();
  const std::vector<std::string> names =
      folder.empty() ? std::vector<std::string>{} : tools::ListPhotoFolder(platform::HostPath(folder));
  const auto thirds = tools::PhotoThirds(names.size());
  for (std::size_t i = 0; i < photos_.size(); ++i)
    for (std::size_t k : thirds[i]) photos_[i]->addItem(QString::fromStdString(names[k]));
  QApplication::restoreOverrideCursor();
  resize(520, 420);
}

std::vector<std::string> PictureCleaningWindow::Clean() {
  constexpr const char* kDone = "Folders have been cleaned!";
  const auto damaged = tools::DamagedPictures(tools::PictureFolders(), tools::PlayerPhotoFolder());
  if (damaged.empty()) {
    platform::ShowMessage(kDone, kDone);
    accept();
    return {};
  }
  const std::string question = "Delete the " + std::to_string(damaged.size()) +
                               " damaged files (10 bytes or less) of the photo, logo, uniform and ballpark folders?";
  if (!platform::AskYesNo(question, "Clean Photos, Logos and Ballparks", false)) return {};
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const tools::CleanReport report = tools::DeletePictures(damaged);
  QApplication::restoreOverrideCursor();
  std::string text = kDone;
  if (!report.deleted.empty()) {
    text += "\r\rDeleted:";
    for (const std::string& name : report.deleted) text += "\r" + name;
  }
  if (!report.kept.empty()) {
    text += "\r\rNot deleted (changed, in use or read-only):";
    for (const std::string& name : report.kept) text += "\r" + name;
  }
  platform::ShowMessage(text, kDone);
  accept();
  return report.deleted;
}

}  // namespace halvar::ui::editors
