#include "ui/platform/screen_fit.h"
#include "ui/schedule/schedule_tool_windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "league/files/folders.h"
#include "league/files/schedule.h"
#include "reports/dispatcher.h"
#include "season/box/report_text.h"
#include "season/schedule/schedule_editing.h"
#include "season/schedule/schedule_text.h"
#include "season/schedule/simple_scheduler.h"
#include "ui/platform/drive_folder_lists.h"
#include "ui/platform/qt_dialogs.h"

namespace halvar::ui {

namespace {

// The folder's files of the patterns, in the file list beside the drive and folder lists.
void ListFiles(const DriveFolderLists* folders, QListWidget* files, const QStringList& patterns) {
  files->clear();
  const QDir dir(QString::fromStdString(platform::HostPath(folders->Folder()).string()));
  files->addItems(dir.entryList(patterns, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

// The lists start at `folder`, or at the program folder (the folder the
// program works from) when none is given or it lies outside the drives.
void ShowStartFolder(DriveFolderLists* folders, const std::string& folder) {
  if (folder.empty() || !folders->SetFolder(folder)) folders->SetFolder(league::ProgramFolderPath());
}

}  // namespace

NewScheduleDialog::NewScheduleDialog(QWidget* parent, const QString& name) : QDialog(parent) {
  setWindowTitle("New Schedule");
  setObjectName("BBNEWSCHEDULE");
  auto* page = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  auto* label = new QLabel("Schedule Name", this);
  label->setObjectName("Label1");
  name_ = new QLineEdit(name, this);
  name_->setObjectName("Text1");
  auto* extension = new QLabel(".skd", this);
  extension->setObjectName("Label2");
  row->addWidget(label);
  row->addWidget(name_, 1);
  row->addWidget(extension);
  page->addLayout(row);
  auto* buttons = new QHBoxLayout;
  auto* ok = new QPushButton("&Ok", this);
  ok->setObjectName("Command1");
  ok->setDefault(true);
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("Command2");
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  page->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString NewScheduleDialog::Name() const { return name_->text(); }

void NewScheduleDialog::SetName(const QString& name) { name_->setText(name); }

CsvScheduleImportWindow::CsvScheduleImportWindow(QWidget* parent, const std::string& folder) : QDialog(parent) {
  setWindowTitle("Import CSV or TXT Baseball Schedule");
  setObjectName("BBImportCSVschedule");
  auto* page = new QVBoxLayout(this);
  // The format the import reads, as the window shows it beside the files.
  auto bold = [this](const char* text, const char* name) {
    auto* l = new QLabel(text, this);
    l->setObjectName(name);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
  };
  page->addWidget(bold("Required File Format:", "Label2"));
  auto* fields = new QLabel(" Month, Day,D/N, Visitor, Home", this);
  fields->setObjectName("Label1");
  page->addWidget(fields);
  page->addWidget(bold("File Format Notes:", "Label4"));
  auto* notes = new QLabel(
      "Note: Month may be a number (1-12), full name (April) or three letter abbreviation (Apr). Team name must be "
      "the full city name used in your game folder.",
      this);
  notes->setObjectName("Label3");
  notes->setWordWrap(true);
  page->addWidget(notes);
  // The drive list and the folder list choose the folder, the file list its schedule texts.
  auto* lists = new QHBoxLayout;
  folders_ = new DriveFolderLists("Drive", "Folder", this);
  lists->addWidget(folders_, 1);
  files_ = new QListWidget(this);
  files_->setObjectName("File1");
  lists->addWidget(files_, 1);
  page->addLayout(lists, 1);
  auto* buttons = new QHBoxLayout;
  auto* import = new QPushButton("Import", this);
  import->setObjectName("ImportCommand");
  auto* save = new QPushButton("Save", this);
  save->setObjectName("SaveCommand");
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("CancelCommand");
  buttons->addStretch();
  for (QPushButton* b : {import, save, cancel}) buttons->addWidget(b);
  page->addLayout(buttons);
  folders_->OnFolderChanged([this](const std::string&) { FillFiles(); });
  // A drive that cannot be read beeps and hands the lists the program folder's drive.
  folders_->OnDriveRefused([this](const std::string&) {
    QApplication::beep();
    const std::string& program = league::ProgramFolderPath();
    if (!program.empty()) folders_->SetDrive(program.substr(0, 1));
  });
  connect(import, &QPushButton::clicked, this, [this] { Import(); });
  // Neither writes nor undoes anything: the editor's Save keeps the import.
  connect(save, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  ShowStartFolder(folders_, folder);
  OpenFitted(this, {620, 520});
}

void CsvScheduleImportWindow::showEvent(QShowEvent* event) {
  imported_ = false;
  month_ = day_ = -1;
  QDialog::showEvent(event);
}

bool CsvScheduleImportWindow::ShowFolder(const QString& folder) { return folders_->SetFolder(folder.toStdString()); }

void CsvScheduleImportWindow::FillFiles() { ListFiles(folders_, files_, {"*.csv*", "*.txt*"}); }

bool CsvScheduleImportWindow::Import() {
  QListWidgetItem* item = files_->currentItem();
  if (!item) {
    platform::ShowMessage("Choose the schedule file to import.", "Import CSV or TXT Baseball Schedule");
    return false;
  }
  // The folder as a folder list names it: no closing backslash but a drive's own.
  std::string folder = folders_->Folder();
  if (folder.size() > 3 && folder.back() == '\\') folder.pop_back();
  const std::string q = "Import " + FromQt(item->text()) + " from " + folder + "?";
  if (!platform::AskYesNo(q, q, false)) return false;
  const std::filesystem::path path = platform::HostPath(folders_->Folder()) / item->text().toStdString();
  const season::ScheduleImport r = season::ImportScheduleCsvFile(path);
  // The wrong count of fields is its own box, titled with its text; the others and the count have none.
  platform::ShowMessage(r.message, r.message == season::kScheduleFormatRefusal ? r.message : std::string());
  imported_ = imported_ || r.done;
  if (r.month >= 0) month_ = r.month;
  if (r.day >= 0) day_ = r.day;
  return r.done;
}

TemplateImportWindow::TemplateImportWindow(QWidget* parent, const std::string& folder) : QDialog(parent) {
  setWindowTitle("Import Schedule Template");
  setObjectName("BBSCHEDULEtemplate");
  auto* page = new QVBoxLayout(this);
  auto* frame = new QGroupBox("Schedule Templates Available", this);
  frame->setObjectName("Frame1");
  auto* inner = new QHBoxLayout(frame);
  folders_ = new DriveFolderLists("Drive", "Folder", frame);
  inner->addWidget(folders_, 1);
  files_ = new QListWidget(frame);
  files_->setObjectName("File1");
  inner->addWidget(files_, 1);
  page->addWidget(frame, 1);
  auto* buttons = new QHBoxLayout;
  auto* save = new QPushButton("&Save", this);
  save->setObjectName("SaveCommand");
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("Command1");
  buttons->addStretch();
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  page->addLayout(buttons);
  folders_->OnFolderChanged([this](const std::string&) { FillFiles(); });
  folders_->OnDriveRefused([](const std::string&) { platform::ShowMessage("Device Unavailable!", "Device Unavailable!"); });
  // A click on a template starts its import, after the question.
  connect(files_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (Import(files_->row(item))) accept();
  });
  // The import has written the schedule when it ends: Save only closes.
  connect(save, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  ShowStartFolder(folders_, folder);
  OpenFitted(this, {620, 460});
}

bool TemplateImportWindow::ShowFolder(const QString& folder) { return folders_->SetFolder(folder.toStdString()); }

void TemplateImportWindow::FillFiles() { ListFiles(folders_, files_, {"*.SKD*"}); }

bool TemplateImportWindow::Import(int row) {
  if (row < 0 || row >= files_->count()) return false;
  const QString name = files_->item(row)->text();
  // The folder as a folder list names it (no closing backslash but a drive's
  // own), then a backslash and the question mark.
  std::string folder = folders_->Folder();
  if (folder.size() > 3 && folder.back() == '\\') folder.pop_back();
  const std::string q = "Import schedule " + FromQt(name) + " from " + folder + "\\?";
  // The stop mark: a yes writes over the league's schedule file at once.
  if (!platform::AskYesNoIrreversible(q, q, true)) return false;
  const auto bytes = platform::ReadWholeFile(platform::HostPath(folders_->Folder()) / name.toStdString());
  season::ScheduleImport r =
      bytes ? season::ImportScheduleTemplate(*bytes) : season::ScheduleImport{false, "The template could not be read.", 0, 0};
  // The imported games go to the league's schedule file at once and are read back from it.
  if (r.done && !season::SaveScheduleInTableOrder()) return false;
  if (r.done) league::LoadSchedule();
  platform::ShowMessage(r.message, r.done ? r.message : std::string("Import Schedule Template"));
  return r.done;
}

SimpleSchedulerWindow::SimpleSchedulerWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Computer Schedule");
  setObjectName("BBCOMPUTERSCHEDULE");
  auto* page = new QVBoxLayout(this);
  auto* frame = new QGroupBox("Computer Scheduler", this);
  frame->setObjectName("Frame1");
  auto* inner = new QVBoxLayout(frame);
  auto series = [frame](const char* title, const char* name, QComboBox*& list, const char* listName) {
    auto* box = new QGroupBox(title, frame);
    box->setObjectName(name);
    auto* row = new QHBoxLayout(box);
    list = new QComboBox(box);
    list->setObjectName(listName);
    list->addItems({"None", "1", "2", "3", "4"});
    row->addWidget(list);
    row->addWidget(new QLabel("Home 3 Game Series Per Opponent", box), 1);
    return box;
  };
  inner->addWidget(series("Divisional Games", "Frame2", divisional_, "Division3"));
  inner->addWidget(series("Other League Games", "Frame3", other_, "OtherLeague3"));
  auto* fill = new QGroupBox("Preferences For Games To Complete Schedule", frame);
  fill->setObjectName("Frame4");
  auto* checks = new QVBoxLayout(fill);
  static const char* const kChecks[][2] = {{"Divisional Games", "DivisionalCheck"},
                                           {"Intra-League Games", "IntraLeagueCheck"},
                                           {"Inter-League Games", "interLeagueCheck"}};
  for (int k = 0; k < 3; ++k) {
    fill_[k] = new QCheckBox(kChecks[k][0], fill);
    fill_[k]->setObjectName(kChecks[k][1]);
    checks->addWidget(fill_[k]);
  }
  inner->addWidget(fill);
  auto* games = new QHBoxLayout;
  games_ = new QLineEdit("162", frame);
  games_->setObjectName("GAMETEXT");
  games_->setMaximumWidth(60);
  games->addWidget(games_);
  games->addWidget(new QLabel("Games", frame));
  count_ = new QLabel(frame);
  count_->setObjectName("GameCtLabel");
  games->addWidget(count_, 1);
  inner->addLayout(games);
  page->addWidget(frame);
  auto* buttons = new QHBoxLayout;
  auto* build = new QPushButton("&Build", this);
  build->setObjectName("GENERATECommand");
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("Command1");
  buttons->addStretch();
  buttons->addWidget(build);
  buttons->addWidget(cancel);
  page->addLayout(buttons);
  // Build closes the window either way.
  connect(build, &QPushButton::clicked, this, [this] {
    if (Build()) accept();
    else reject();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void SimpleSchedulerWindow::showEvent(QShowEvent* event) {
  count_->clear();
  QDialog::showEvent(event);
}

bool SimpleSchedulerWindow::Build() {
  season::SimpleSchedulerChoices c;
  const double games = platform::Val(FromQt(games_->text()));
  // The number as typed, fraction and all: the limit refuses 199.5.
  c.gamesPerTeam = games > 0 ? std::min(games, 1.0e6) : 0;
  c.divisionalRepetitions = std::max(0, divisional_->currentIndex());
  c.otherDivisionRepetitions = std::max(0, other_->currentIndex());
  c.fillDivisional = fill_[0]->isChecked();
  c.fillIntraLeague = fill_[1]->isChecked();
  c.fillInterLeague = fill_[2]->isChecked();
  // The running count is drawn after every game, under the busy pointer.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const season::SimpleSchedule built = season::BuildSimpleSchedule(c, [this](int games) {
    count_->setText(QString::number(games) + " games");
    count_->repaint();
  });
  QApplication::restoreOverrideCursor();
  if (!built.built) {
    platform::ShowMessage(built.message, built.message);
    return false;
  }
  count_->setText(QString::number(built.games) + " games");
  breakdown_ = built.breakdown;
  // The build wrote the breakdown as the report file, which the viewer shows.
  if (built.reportWritten) reports::StatReportXXX();
  else platform::ShowMessage("The report file could not be written.", "The report file could not be written.");
  return true;
}

}  // namespace halvar::ui
