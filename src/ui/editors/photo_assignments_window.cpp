/*
 * Shows a folder browser that opens on the current league and, once the user agrees, has the
 * rosters tools bring player photo names over from the folder open in it. Import runs the whole
 * job: it asks, imports under a wait cursor and reports the result. It closes the dialog only when
 * the import was written; a refusal or an error leaves it open for another try.
 */
#include "ui/editors/photo_assignments_window.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>

#include "league/files/folders.h"
#include "ui/platform/drive_folder_lists.h"
#include "league/files/league_state.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "rosters/tools/photo_assignments.h"
#include "ui/platform/screen_fit.h"

namespace halvar::ui::editors {

namespace tools = halvar::rosters::tools;

PhotoAssignmentsWindow::PhotoAssignmentsWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("BbImportPlayerPhotoAssignments");
  setWindowTitle("Import Player Photo Assigments");
  auto* page = new QVBoxLayout(this);
  page->addWidget(new QLabel("Current League:", this));
  auto* current = new QLabel(QString::fromStdString(league::LeagueFolderPath()), this);
  current->setObjectName("CurrentLeagueLabel");
  page->addWidget(current);
  page->addWidget(new QLabel("Double-click a folder to import player photo assignments from another league folder.", this));
  // Any folder of any drive, opened on the league itself.
  folders_ = new DriveFolderLists("Drive", "", this);
  folders_->SetFolder(league::LeagueFolderPath());
  page->addWidget(folders_, 1);
  auto* buttons = new QHBoxLayout;
  auto* import = new QPushButton("Import", this);
  import->setObjectName("IMPORTCommand");
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("Command1");
  buttons->addStretch();
  buttons->addWidget(import);
  buttons->addWidget(cancel);
  page->addLayout(buttons);
  connect(import, &QPushButton::clicked, this, [this] { Import(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  OpenFitted(this, {560, 420});
}

QListWidget* PhotoAssignmentsWindow::Folders() const { return folders_->Folders(); }
bool PhotoAssignmentsWindow::Open(int row) { return folders_->Enter(row); }

int PhotoAssignmentsWindow::Import() {
  const std::string source = folders_->Folder();
  // An empty path ends here without a message, and back() below needs at least one character.
  if (source.empty()) return -1;
  // Named as a folder, with its closing backslash, in the question and its title.
  const std::string shown = source.back() == '\\' ? source : source + "\\";
  const std::string question = "Assign player photo assignments from:\r" + shown + "\r\rTo players in:\r" +
                               league::LeagueFolderPath() + "?";
  if (!platform::AskYesNo(question, "Import from " + shown, true)) return -1;
  // The wait cursor is taken off again before either message is shown, so those dialogs get the
  // normal pointer.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  tools::PhotoAssignment done;
  std::string error;
  // The import gets the path as the list gave it; the added backslash is for display.
  const bool written = tools::ImportPhotoAssignments(platform::HostPath(source), done, error);
  QApplication::restoreOverrideCursor();
  if (!written) {
    platform::ShowMessage(error, "Import Player Photo Assigments");
    return -1;
  }
  platform::ShowMessage("Import complete. Player photos assigned: " + std::to_string(done.count));
  accept();
  // Zero is a real result: the import was written but no photo was assigned, which a caller can
  // tell from -1.
  return done.count;
}

}  // namespace halvar::ui::editors
