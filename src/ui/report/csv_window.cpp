/*
 * Asks for a folder and a name and saves a report grid there as a CSV file. SetFolder sets the
 * folder and lists its CSV files, and a click on one fills in the name. Save stores the marks
 * choice, writes grid_ and closes the dialog if that succeeds. One window is kept between
 * showings, and Activate empties its grid and returns it to the league folder, so the grid to
 * export has to be supplied after that.
 */
#include "ui/report/csv_window.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "league/files/setup.h"
#include "records/game_setup_record.h"
#include "platform/paths.h"
#include "reports/report_state.h"
#include "ui/platform/kept_window.h"
#include "ui/platform/qt_dialogs.h"

namespace halvar::ui {

CsvWindow::CsvWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Save CSV As File");
  auto* layout = new QVBoxLayout(this);
  auto* folderRow = new QHBoxLayout;
  folderLabel_ = new QLabel(this);
  auto* choose = new QPushButton("Folder...", this);
  folderRow->addWidget(folderLabel_, 1);
  folderRow->addWidget(choose);
  layout->addLayout(folderRow);
  files_ = new QListWidget(this);
  layout->addWidget(files_);
  auto* nameRow = new QHBoxLayout;
  name_ = new QLineEdit(this);
  name_->setObjectName("FileNameText");
  nameRow->addWidget(name_, 1);
  nameRow->addWidget(new QLabel(".csv", this));
  layout->addLayout(nameRow);
  removeMarks_ = new QCheckBox("Remove Bats/Throws (*,#) Designations From Report", this);
  removeMarks_->setObjectName("RemoveLeftRightCheck");
  // Kept in the program setup: a value other than 0 or 1 is put back to 0.
  const int marks = league::ProgramSetup().Get(records::game_setup::RemoveBatsThrowsMarks);
  if (marks != 0 && marks != 1) league::SetSetupChoice(records::game_setup::RemoveBatsThrowsMarks, 0);
  // Just a stored 1 ticks the box, so a value put back to 0 above shows as unticked.
  removeMarks_->setChecked(marks == 1);
  layout->addWidget(removeMarks_);
  auto* buttons = new QHBoxLayout;
  auto* save = new QPushButton("Save", this);
  auto* cancel = new QPushButton("Cancel", this);
  save->setDefault(true);
  buttons->addStretch();
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(save, &QPushButton::clicked, this, [this] { Save(name_->text()); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(choose, &QPushButton::clicked, this, [this] {
    // A cancelled choice comes back empty and leaves the current folder in place.
    const QString chosen = QFileDialog::getExistingDirectory(this, "Save CSV As File", folder_);
    if (!chosen.isEmpty()) SetFolder(chosen);
  });
  // A file clicked in the list gives its name without ".csv".
  connect(files_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    QString name = item->text();
    name.chop(4);
    name_->setText(name);
  });
  // Comes last because SetFolder writes to the label and the list, which must exist by then.
  SetFolder(QString::fromStdString(platform::HostPath(league::LeagueFolderPath()).string()));
}

// Dropping the old grid keeps an earlier report from being saved by mistake. The typed name and
// the tick box are left as they were.
void CsvWindow::Activate() {
  grid_ = reports::ExportGrid{};
  SetFolder(QString::fromStdString(platform::HostPath(league::LeagueFolderPath()).string()));
}

CsvWindow& KeptCsvWindow(QWidget* parent) {
  // The QPointer goes null if the window is destroyed with its parent, so the reference returned
  // should not be held beyond the showing.
  static QPointer<CsvWindow> kept;
  return ActivatedKept(kept, parent, [](QWidget* owner) { return new CsvWindow(owner); },
                       [](CsvWindow& window) { window.Activate(); });
}

void CsvWindow::SetFolder(const QString& folder) {
  // A folder in its drive form ("C:\...") is the host folder it maps to, so the file lands there.
  folder_ = QString::fromStdString(platform::HostPath(folder.toStdString()).string());
  // Shows the mapped host path, which can differ from the text passed in. folder_ is set first
  // because ListFiles reads it.
  folderLabel_->setText(folder_);
  ListFiles();
}

void CsvWindow::ListFiles() {
  files_->clear();
  for (const QString& name : QDir(folder_).entryList({"*.csv*"}, QDir::Files, QDir::Name)) files_->addItem(name);
}

// Returns true once the file is written and the dialog accepted. On any other result it returns
// false and the dialog stays open, so another name or folder can be tried.
bool CsvWindow::Save(const QString& name) {
  // The choice is kept before the name is looked at, as the save stops on a bad name.
  league::SetSetupChoice(records::game_setup::RemoveBatsThrowsMarks, removeMarks_->isChecked() ? 1 : 0);
  // Written to disk even when the save below fails, so the marks choice outlasts a cancelled
  // dialog.
  league::SaveGameSetup();
  const auto result = reports::SaveGridAsCsv(grid_, folder_.toStdString(), FromQt(name), removeMarks_->isChecked());
  if (result != reports::CsvSaveResult::Written) return false;
  ListFiles();
  accept();
  return true;
}

}  // namespace halvar::ui
