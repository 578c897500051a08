/*
 * Runs three dialogs over the league folders: one turns a season package into a league folder, one
 * makes a blank league, one deletes a league. Each takes a folder name, asks a core function
 * whether that name is refused (an empty string means it is not) and only then does the work, so a
 * refusal leaves the disk as it was. Paths come in two forms, the program's own with backslashes
 * in code page 1252 and the host's, and HostPath, Qt and Cp cross between them. The Open functions
 * at the end hold each window in a static pointer, so what its boxes show can outlast a closing.
 */
#include "ui/maintenance/league_folder_windows.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <ctime>
#include <filesystem>

#include "devtools/season_import_commands.h"
#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "league/files/program_files.h"
#include "maintenance/league_folders.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "ui/platform/drive_folder_list.h"
#include "ui/platform/kept_window.h"
#include "ui/platform/screen_fit.h"

namespace halvar::ui::maintenance {

namespace hm = halvar::maintenance;
namespace fs = std::filesystem;

namespace {

// The core's strings are in code page 1252 and Qt's are Unicode, so the text passes through UTF-8.
// In this file the name hides Qt's own namespace, which is why Highlight has to write
// ::Qt::MatchExactly.
QString Qt(const std::string& cp1252) { return QString::fromStdString(platform::Cp1252ToUtf8(cp1252)); }
// The way back for typed text, needed before a name goes to a core function or is joined to a
// program path.
std::string Cp(const QString& text) { return platform::Utf8ToCp1252(text.toStdString()); }
void Tell(const std::string& text, const std::string& title) { platform::ShowMessage(text, title); }

// The parent owns the button, and the object name is what findChild looks for.
QPushButton* Button(QWidget* parent, const char* caption, const char* name) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  return b;
}

// These windows work in the seasons folder of the program's drive.
QString SeasonsHost() { return QString::fromStdString(platform::HostPath(league::ProgramSeasonsFolderPath()).string()); }

// A static inside a function is made at its first use, so the order in which files are initialised
// does not matter. It stays empty until SetBundledSeasonPackages runs, and CopySmallPackages takes
// an empty folder as nothing to copy.
fs::path& BundledPackages() {
  static fs::path folder;
  return folder;
}

// The small season packages ("BB" in capitals, under 1,000,000 bytes) of a
// folder copied into the seasons folder, replacing their namesakes there.
void CopySmallPackages(const fs::path& from, const fs::path& seasons) {
  std::error_code ec;
  // The last test keeps the seasons folder from being copied onto itself.
  if (from.empty() || !fs::is_directory(from, ec) || fs::equivalent(from, seasons, ec)) return;
  // The error code `ec` is for the walk alone: a failure to open or step through the folder ends
  // it. Trouble with a single file goes to `e` and costs only that file.
  for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code e;
    // The search from position 0 makes this a prefix test, and it minds letter case: "BB50.zip"
    // passes, "bb50.zip" does not.
    if (!it->is_regular_file(e) || name.rfind("BB", 0) != 0) continue;
    // The extension passes in either letter case. A size that cannot be read comes back as the
    // largest number there is, so such a file is skipped as too big. 999,999 bytes is copied,
    // 1,000,000 is not.
    if (platform::UCase(it->path().extension().string()) != ".ZIP" || it->file_size(e) >= 1000000) continue;
    // The whole package is read before anything is written, so one that cannot be read leaves its
    // namesake in the seasons folder alone.
    const auto bytes = platform::ReadWholeFile(it->path());
    if (bytes) platform::WriteFileAtomically(seasons / name, *bytes);
  }
}

}  // namespace

// --- Season installation -----------------------------------------------------

InstallSeasonWindow::InstallSeasonWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Halvar! PC Baseball Season Installation");
  setObjectName("BBINSTALLSEASON");
  SetBackgroundPicture(*this, league::TexturePicture());
  if (parent) setWindowIcon(parent->windowIcon());
  auto* page = new QVBoxLayout(this);
  auto* from = new QGroupBox("Install From:", this);
  auto* fromRows = new QVBoxLayout(from);
  auto* looks = new QHBoxLayout;
  auto* game = Button(from, "Look In Game Folder", "LookInGameCommand");
  downloads_ = Button(from, "Look In Downloads Folder", "LookInDownloadsFolderCommand");
  auto* seasons = Button(from, "Look In Seasons Folder", "LookInSeasonFolderCommand");
  for (QPushButton* b : {game, downloads_, seasons}) looks->addWidget(b);
  fromRows->addLayout(looks);
  folders_ = new DriveFolderList(from);
  // The callback uses name_, packages_ and all_, which are made further down, so the list must not
  // report a new folder before the constructor has reached them. A report of the folder already
  // held changes nothing and keeps the typed name.
  folders_->onChanged = [this] {
    const QString now = QString::fromStdString(folders_->HostFolder().string());
    if (now == folder_) return;
    folder_ = now;
    name_->clear();
    BuildZipFileList();
  };
  fromRows->addWidget(folders_);
  page->addWidget(from);
  page->addWidget(new QLabel("Highlight Season To Install:", this));
  packages_ = new QListWidget(this);
  packages_->setObjectName("ZipFileList");
  page->addWidget(packages_, 1);
  all_ = new QCheckBox("Display All Zip Files", this);
  all_->setObjectName("ZipDisplayAllZipFilesCheck");
  page->addWidget(all_);
  auto* to = new QGroupBox("Install To:", this);
  auto* toRow = new QHBoxLayout(to);
  seasons_ = new QLabel(to);
  seasons_->setObjectName("GameDirLabel");
  name_ = new QLineEdit(to);
  name_->setObjectName("NewFolderText");
  toRow->addWidget(seasons_);
  toRow->addWidget(name_, 1);
  page->addWidget(to);
  auto* foot = new QHBoxLayout;
  foot->addStretch();
  auto* install = Button(this, "Begin &Installation", "Command1");
  auto* cancel = Button(this, "&Cancel", "Command2");
  foot->addWidget(install);
  foot->addWidget(cancel);
  page->addLayout(foot);
  connect(game, &QPushButton::clicked, this, [this] { LookInGameFolder(); });
  connect(downloads_, &QPushButton::clicked, this, [this] { LookInDownloadsFolder(); });
  connect(seasons, &QPushButton::clicked, this, [this] { LookInSeasonsFolder(); });
  connect(all_, &QCheckBox::toggled, this, [this] { BuildZipFileList(); });
  connect(packages_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { Highlight(item->text()); });
  // textChanged also fires for setText, so a name proposed by Highlight is stripped by the same
  // rule as a typed one.
  connect(name_, &QLineEdit::textChanged, this, [this](const QString& text) { SetFolderName(text); });
  connect(install, &QPushButton::clicked, this, [this] { Install(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  OpenFitted(this, {560, 640});
  const fs::path seasonsHost = platform::HostPath(league::ProgramSeasonsFolderPath());
  // The bundled packages are copied second, so they win over packages of the same name from the
  // program folder. Both copies come before Activate makes the first listing.
  CopySmallPackages(platform::HostPath(league::ProgramFolderPath()), seasonsHost);
  CopySmallPackages(BundledPackages(), seasonsHost);
  Activate();
}

// Has to run before an InstallSeasonWindow is made, since only the constructor copies the
// packages.
void SetBundledSeasonPackages(const fs::path& folder) { BundledPackages() = folder; }

// Opens on the program folder, the seasons folder's full path shown.
void InstallSeasonWindow::Activate() {
  // The look-in commands put a shorter path in this label, so each opening restores the full one.
  // The label is for show: Install works out its target from ProgramSeasonsFolderPath.
  seasons_->setText(Qt(league::ProgramSeasonsFolderPath()));
  downloads_->setEnabled(true);
  LookInGameFolder();
}

// folder_ is set before the list moves, so that a report from the list about this same folder is
// ignored by onChanged. The name goes because it was proposed for a package of the folder being
// left.
void InstallSeasonWindow::LookIn(const QString& folder) {
  folder_ = folder;
  folders_->SetHostFolder(folder.toStdString());
  name_->clear();
  BuildZipFileList();
}

void InstallSeasonWindow::LookInGameFolder() {
  LookIn(QString::fromStdString(platform::HostPath(league::ProgramFolderPath()).string()));
}
// The two look-in commands name the seasons folder by its place under the drive.
constexpr const char* kSeasonsUnderDrive = "\\vantrel-data\\baseball\\seasons\\";
void InstallSeasonWindow::LookInSeasonsFolder() {
  seasons_->setText(kSeasonsUnderDrive);
  LookIn(SeasonsHost());
}
// A missing downloads folder leaves the list on the seasons folder, without a word.
void InstallSeasonWindow::LookInDownloadsFolder() {
  seasons_->setText(kSeasonsUnderDrive);
  const QString downloads = QDir::homePath() + "/Downloads";
  LookIn(QDir(downloads).exists() ? downloads : SeasonsHost());
}

QString InstallSeasonWindow::Folder() const { return folder_; }

// A change of the tick fires toggled, which rebuilds the list; setting the state it already has
// does nothing.
void InstallSeasonWindow::DisplayAll(bool on) { all_->setChecked(on); }

void InstallSeasonWindow::BuildZipFileList() {
  packages_->clear();
  QDir dir(folder_);
  // The hidden file list's pattern, matched without regard to letter case.
  const QStringList files = dir.entryList({"*.zip*", "*.exe*"}, QDir::Files, QDir::Name | QDir::IgnoreCase);
  // The "BB" test ignores letter case here, unlike the one in CopySmallPackages, so "bb50.zip" is
  // listed without the box being ticked.
  for (const QString& f : files)
    if (all_->isChecked() || f.left(2).toUpper() == "BB") packages_->addItem(f);
}

QStringList InstallSeasonWindow::Packages() const {
  QStringList items;
  for (int i = 0; i < packages_->count(); ++i) items << packages_->item(i)->text();
  return items;
}

// A name that is not in the list changes neither the highlight nor the proposed folder name.
void InstallSeasonWindow::Highlight(const QString& package) {
  const auto found = packages_->findItems(package, ::Qt::MatchExactly);
  if (found.isEmpty()) return;
  packages_->setCurrentItem(found.front());
  // Four characters go for the dot and extension: "BB1950.zip" proposes "BB1950".
  name_->setText(package.left(package.size() - 4));
}

// Only the front of the name is stripped: "*-My-League" becomes "My-League", its inner hyphen
// kept.
void InstallSeasonWindow::SetFolderName(const QString& typed) {
  // A name may not begin with these; a run of them goes.
  QString name = typed;
  while (!name.isEmpty() && QString("/\\*- =%#").contains(name.front())) name.remove(0, 1);
  // setText fires textChanged and so calls this method again. The second pass finds nothing to
  // strip and the text equal to the box, which ends the recursion.
  if (name != name_->text()) name_->setText(name);
}

QString InstallSeasonWindow::FolderName() const { return name_->text(); }

// The checks run in the order name, package, overwrite, and nothing is installed until all have
// passed. A failure at any step leaves the window open with its entries; only success closes it.
bool InstallSeasonWindow::Install() {
  const std::string name = platform::Trim(Cp(name_->text()));
  const std::string refusal = devtools::PackageFolderRefusal(name);
  if (!refusal.empty()) {
    Tell(refusal, refusal);
    return false;
  }
  if (!packages_->currentItem()) {
    Tell("Highlight the season package to install.", "Highlight Season To Install:");
    return false;
  }
  const fs::path package = fs::path(folder_.toStdString()) / packages_->currentItem()->text().toStdString();
  const fs::path target = platform::ResolveCase(platform::HostPath(league::ProgramSeasonsFolderPath()) / name);
  // Only a folder that holds a file asks; an empty one, or one of folders alone, is used as it is.
  bool holdsFile = false;
  std::error_code ec;
  // A target that does not exist sets `ec` at once, so the loop never runs and no question is
  // asked.
  for (fs::directory_iterator it(target, ec), end; !ec && !holdsFile && it != end; it.increment(ec))
    holdsFile = !it->is_directory(ec);
  if (holdsFile &&
      !platform::AskYesNoIrreversible("Directory already exists, overwrite?", "Directory already exists, overwrite?", false))
    return false;
  platform::CurrentDialogs().SetBusy(true);
  std::string message, backup;
  const bool ok = devtools::InstallPackageAsLeague(package, name, &message, &backup);
  // Lifted before the result is looked at, so that neither message below appears while the program
  // is marked busy.
  platform::CurrentDialogs().SetBusy(false);
  if (!ok) {
    Tell(message, "Warning!");
    return false;
  }
  league::MarkNewsStale();
  Tell("Season Installed!", "Season Installed!");
  name_->clear();
  accept();
  return true;
}

// --- Blank league ------------------------------------------------------------

BlankLeagueWindow::BlankLeagueWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Create A Blank League");
  setObjectName("BBblankLeague");
  if (parent) setWindowIcon(parent->windowIcon());
  auto* page = new QVBoxLayout(this);
  auto* label = new QLabel("Enter a new folder name to create a blank league.", this);
  label->setObjectName("Label1");
  page->addWidget(label);
  text_ = new QLineEdit(this);
  text_->setObjectName("Text1");
  page->addWidget(text_);
  auto* foot = new QHBoxLayout;
  foot->addStretch();
  auto* create = Button(this, "C&reate Folder", "Command2");
  auto* cancel = Button(this, "&Cancel", "Command1");
  foot->addWidget(create);
  foot->addWidget(cancel);
  page->addLayout(foot);
  connect(create, &QPushButton::clicked, this, [this] { Create(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  OpenFitted(this, {420, 120});
}

void BlankLeagueWindow::SetName(const QString& name) { text_->setText(name); }
QString BlankLeagueWindow::Name() const { return text_->text(); }

// Both a refusal and a failed creation are told to the user and leave the window open with the
// name as typed.
bool BlankLeagueWindow::Create() {
  const std::string name = Cp(text_->text());
  const std::string refusal = hm::BlankLeagueRefusal(name, league::ProgramSeasonsFolderPath());
  if (!refusal.empty()) {
    // A folder that already exists gets an error box with its own title; other refusals serve as
    // text and title at once.
    if (hm::IsFolderExistsRefusal(refusal))
      platform::ShowError(refusal, hm::kFolderExistsTitle);
    else
      Tell(refusal, refusal);
    return false;
  }
  std::string message;
  if (!hm::CreateBlankLeague(name, &message)) {
    Tell(message, "Warning!");
    return false;
  }
  text_->setText(Qt(league::LeagueFolderPath()));
  accept();
  return true;
}

// --- League folder deletion --------------------------------------------------

DeleteLeagueFoldersWindow::DeleteLeagueFoldersWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Delete League Folders");
  setObjectName("BBDeleteLeagueFolders");
  if (parent) setWindowIcon(parent->windowIcon());
  auto* page = new QVBoxLayout(this);
  folders_ = new DriveFolderList(this);
  folders_->setObjectName("Dir1");
  folders_->HideDrives();  // the seasons folder's folders alone
  page->addWidget(folders_, 1);
  auto* foot = new QHBoxLayout;
  auto* del = Button(this, "Delete Highlighted Folder", "DeleteCommand");
  auto* exit = Button(this, "Exit", "ExitCommand");
  foot->addWidget(del);
  foot->addStretch();
  foot->addWidget(exit);
  page->addLayout(foot);
  connect(del, &QPushButton::clicked, this, [this] { DeleteHighlighted(); });
  connect(exit, &QPushButton::clicked, this, &QDialog::reject);
  OpenFitted(this, {420, 420});
  Activate();
}

void DeleteLeagueFoldersWindow::Activate() { folders_->SetHostFolder(platform::HostPath(league::ProgramSeasonsFolderPath())); }

QStringList DeleteLeagueFoldersWindow::Folders() const { return folders_->Entries(); }

// The name is joined straight on, so the seasons path has to end in a backslash. DeleteHighlighted
// counts on the same when it cuts that path off again.
void DeleteLeagueFoldersWindow::Highlight(const QString& name) {
  folders_->SetFolder(league::ProgramSeasonsFolderPath() + Cp(name));
}

bool DeleteLeagueFoldersWindow::DeleteHighlighted() {
  // The folder the list stands on, as its path from the seasons folder.
  const std::string path = folders_->Folder();
  const std::string seasons = league::ProgramSeasonsFolderPath();
  std::string name;
  // The folder must lie below the seasons folder, letter case aside. With seasons at
  // "C:\seasons\", "C:\Seasons\Old50" gives "Old50", while the seasons folder itself is no longer
  // than the prefix and gives an empty name.
  if (path.size() > seasons.size() && platform::EqualsIgnoreCase(path.substr(0, seasons.size()), seasons))
    name = path.substr(seasons.size());
  while (!name.empty() && name.back() == '\\') name.pop_back();
  if (name.empty()) {
    Tell("Double-Click A Valid Season Folder!", "Invalid Selection!");
    return false;
  }
  const std::string refusal = hm::DeleteLeagueRefusal(name);
  if (!refusal.empty()) {
    Tell(refusal, "Invalid Selection!");
    return false;
  }
  const std::string ask = "Delete?\r" + seasons + name;
  // The second question is asked only after a yes to the first, and a no to either deletes
  // nothing.
  if (!platform::AskYesNoIrreversible(ask, "Delete Season Folder?", false) ||
      !platform::AskYesNoIrreversible("Please Confirm!\r" + ask, "Delete Season Folder?", false))
    return false;
  const hm::FolderDeletion done = hm::DeleteLeagueFolder(name, std::time(nullptr));
  // The list goes back to the seasons folder even after a failure, since the folder it stood on
  // may be gone in whole or in part.
  Activate();
  if (!done.done) {
    Tell(done.message, "Warning!");
    return false;
  }
  return true;
}

void OpenInstallSeasonWindow(QWidget* parent) {
  // An install only hides the window: the next opening activates it again
  // without copying the packages anew. Cancel and the close box let it go.
  // Kept by the outermost window, so one opened from the league chooser outlives it.
  static QPointer<InstallSeasonWindow> kept;
  // The QPointer turns null if the window was destroyed along with its owner, and deleting a null
  // pointer does nothing.
  if (ExecKept(kept, parent, [](QWidget* owner) { return new InstallSeasonWindow(owner); },
               [](InstallSeasonWindow& w) { w.Activate(); }) != QDialog::Accepted)
    delete kept;
}

void OpenBlankLeagueWindow(QWidget* parent) {
  // Kept for the run: the name box keeps the last full path made.
  static QPointer<BlankLeagueWindow> kept;
  ExecKept(kept, parent, [](QWidget* owner) { return new BlankLeagueWindow(owner); }, [](BlankLeagueWindow&) {});
}

void OpenDeleteLeagueFoldersWindow(QWidget* parent) {
  // Kept for the run; each opening goes back to the seasons folder.
  static QPointer<DeleteLeagueFoldersWindow> kept;
  ExecKept(kept, parent, [](QWidget* owner) { return new DeleteLeagueFoldersWindow(owner); },
           [](DeleteLeagueFoldersWindow& w) { w.Activate(); });
}

}  // namespace halvar::ui::maintenance
