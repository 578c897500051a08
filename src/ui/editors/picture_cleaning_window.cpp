/*
 * Lists the player photo files in three columns and, on Clean, deletes the picture files that the
 * rosters tools report as damaged. Activate fills the lists on each opening and Clean reads the
 * names back from them, so the lists are working data as well as display. One window is kept
 * between openings, which is why the listing is not part of the constructor's own code.
 */
#include "ui/editors/picture_cleaning_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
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
#include "ui/platform/kept_window.h"
#include "ui/platform/screen_fit.h"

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

  // Must come after the loop that makes the three lists, since it fills them through photos_.
  Activate();
  OpenFitted(this, {520, 420});
}

void PictureCleaningWindow::Activate() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Read afresh, in the folder's own order; the photos window's kept listing is left alone.
  for (QListWidget* list : photos_) list->clear();
  // With no photo folder set, the names stay empty and the lists are shown blank.
  const auto& folder = league::PlayerPhotoFolderPath();
  const std::vector<std::string> names =
      folder.empty() ? std::vector<std::string>{} : tools::ListPhotoFolder(platform::HostPath(folder));
  // Each third holds indexes into names, so names must not be sorted or changed before the loop
  // below.
  const auto thirds = tools::PhotoThirds(names.size());
  for (std::size_t i = 0; i < photos_.size(); ++i)
    for (std::size_t k : thirds[i]) photos_[i]->addItem(QString::fromStdString(names[k]));
  QApplication::restoreOverrideCursor();
}

std::vector<std::string> PictureCleaningWindow::Clean() {
  constexpr const char* kDone = "Folders have been cleaned!";
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The photo folder's files as the lists named them at the opening, list by list.
  std::vector<std::string> listed;
  // A photo added to the folder since the opening is not among these names.
  for (QListWidget* list : photos_)
    for (int k = 0; k < list->count(); ++k) listed.push_back(list->item(k)->text().toStdString());
  // Two checks feed one list, the picture folders first and then the photos listed at the opening,
  // so that a single deletion gives one report for both.
  std::vector<tools::DamagedFile> damaged = tools::DamagedPictures(tools::PictureFolders());
  for (tools::DamagedFile& f : tools::DamagedListedPhotos(tools::PlayerPhotoFolder(), listed)) damaged.push_back(std::move(f));
  const tools::CleanReport report = tools::DeletePictures(damaged);
  QApplication::restoreOverrideCursor();
  // A damaged file that could not go (in use, read-only, changed meanwhile) is named, not passed over.
  std::string text = kDone;
  if (!report.kept.empty()) {
    text += "\r\rNot deleted (changed, in use or read-only):";
    for (const std::string& name : report.kept) text += "\r" + name;
  }
  platform::ShowMessage(text, kDone);
  // The dialog closes even when some files were kept, since the message has named them.
  accept();
  return report.deleted;
}

void OpenPictureCleaningWindow(QWidget* parent) {
  // QPointer turns null if the window is destroyed along with its owner, so no dangling pointer is
  // kept.
  static QPointer<PictureCleaningWindow> kept;
  ExecKept(kept, parent, [](QWidget* owner) { return new PictureCleaningWindow(owner); },
           [](PictureCleaningWindow& w) { w.Activate(); });
}

}  // namespace halvar::ui::editors
