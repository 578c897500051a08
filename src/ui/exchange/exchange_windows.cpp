/*
 * Runs four modal dialogs around the league's exchange files: they list games or files and hand
 * the chosen ones to the exchange functions, which do the work. In the two grid windows a vector
 * of marks runs parallel to the rows shown, so a clicked row number indexes both. The functions at
 * the end are the way in; export and synchronising load the scores there first, because they count
 * the played games before building a window. Imports and synchronising return their text for the
 * calling handler to show, while the export shows its own messages. Long work runs inside the
 * click, so progress labels are repainted by hand.
 */
#include "ui/exchange/exchange_windows.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <ctime>
#include <optional>
#include <vector>

#include "exchange/exchange_file.h"
#include "exchange/manager_import.h"
#include "exchange/synchronize.h"
#include "league/files/folders.h"
#include "league/files/game_globals.h"
#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "league/files/program_files.h"
#include "league/files/schedule.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/paths.h"
#include "records/address_book_record.h"
#include "records/game_score_record.h"
#include "records/team_record.h"
#include "ui/platform/kept_window.h"
#include "ui/platform/column_shares.h"
#include "ui/platform/drive_folder_list.h"
#include "ui/platform/screen_fit.h"

namespace halvar::ui::exchange {
namespace {

namespace ex = halvar::exchange;

// League text is held as Windows-1252 bytes and QString::fromStdString expects UTF-8, so text is
// converted on the way in and, by FromQt, on the way out. Without this an accented letter in a
// team or folder name would be garbled.
QString ToQt(const std::string& cp1252) { return QString::fromStdString(platform::Cp1252ToUtf8(cp1252)); }
std::string FromQt(const QString& text) { return platform::Utf8ToCp1252(text.toStdString()); }

// Puts a carriage return between lines and none at the ends: "A" and "B" give "A\rB". The test is
// on the text so far, so empty lines at the start add no separator.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& l : lines) text += (text.empty() ? "" : "\r") + l;
  return text;
}

// The export grid's columns (mark, score, date, played) and the import grid's
// (mark, file, games), as shares of the grid's width.
const std::vector<double> kExportShares = {0.1, 0.45, 0.2, 0.2};
// One share for each of the three columns ShowFolder sets up, adding up to the whole width; the
// four export shares above add up to 0.95.
const std::vector<double> kImportShares = {0.15, 0.7, 0.15};

// BeginImport returns this as its sole line when no file was marked, and the click handler
// compares against it to choose the message box, so both must use this one constant.
const char* const kNoneMarked = "There are no games marked for import!";

// "Import Complete!", with the lines of the files that did not go in whole
// beneath it: a file left unimported or kept is not passed over in silence.
std::string ImportCompleteText(const std::vector<std::string>& lines) {
  std::vector<std::string> told = {"Import Complete!"};
  // The choice rests on the exact ending BeginImport writes. "A.BBX: 3 games imported; the file is
  // deleted." is left out, while the same line ending in "; the file is kept." is shown. A change
  // to the wording there must be made here too.
  for (const auto& line : lines)
    if (!line.ends_with("; the file is deleted.")) told.push_back(line);
  return Joined(told);
}

// Enabled is the one flag set, so a cell can be neither edited nor selected; marks change through
// the click handlers alone. The caller's setItem hands the item to the grid, which then owns it.
QTableWidgetItem* Cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled);
  return item;
}

}  // namespace

// --- Export Games -------------------------------------------------------------

ExportGamesWindow::ExportGamesWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Halvar! PC Baseball Export Games");
  setObjectName("BBEXPORTGAMES");
  if (parent) setWindowIcon(parent->window()->windowIcon());
  SetBackgroundPicture(*this, league::TexturePicture());
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(ToQt("Mark games for export from " + league::LeagueFolderPath()), this));
  grid_ = new QTableWidget(this);
  grid_->verticalHeader()->hide();
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  KeepColumnShares(grid_, kExportShares);
  layout->addWidget(grid_, 1);
  auto* frame = new QGroupBox("Export Folder:", this);
  frame->setObjectName("Frame1");
  auto* frameRows = new QVBoxLayout(frame);
  folders_ = new DriveFolderList(frame);
  folders_->SetFolder(league::LeagueFolderPath());
  frameRows->addWidget(folders_);
  layout->addWidget(frame);
  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(new QLabel("Export File Name:", this));
  name_ = new QLineEdit(this);
  nameRow->addWidget(name_, 1);
  nameRow->addWidget(new QLabel(".BBX", this));
  layout->addLayout(nameRow);
  auto* buttons = new QHBoxLayout;
  auto* all = new QPushButton("Select &All", this);
  auto* none = new QPushButton("Select &None", this);
  auto* begin = new QPushButton("&Begin Export", this);
  auto* exit = new QPushButton("E&xit", this);
  for (auto* b : {all, none, begin, exit}) buttons->addWidget(b);
  layout->addLayout(buttons);
  auto* note = new QLabel(
      "Note: For each game selected for export a file with the BBX extension will be sent to the 'export folder'. "
      "These files should be zipped when sent via email.",
      this);
  note->setWordWrap(true);
  layout->addWidget(note);
  wait_ = new QLabel("Exporting games, please wait...", this);
  wait_->setObjectName("PleaseWaitLabel");
  wait_->hide();
  layout->addWidget(wait_);
  connect(all, &QPushButton::clicked, this, [this] { SelectAll(true); });
  connect(none, &QPushButton::clicked, this, [this] { SelectAll(false); });
  // The window closes only on a true result. A blank name, a failed write or an empty selection
  // leaves it open with its marks, so the person can put it right and try again.
  connect(begin, &QPushButton::clicked, this, [this] {
    if (BeginExport()) accept();
  });
  connect(exit, &QPushButton::clicked, this, &QDialog::reject);
  // Clicks on the score, date and played columns do nothing; a mark is toggled from column 0
  // alone.
  connect(grid_, &QTableWidget::cellClicked, this, [this](int r, int c) {
    if (c == 0) ClickRow(r);
  });
  // The address book has to be loaded before its league name is read for the default file name on
  // the next line.
  league::LoadAddressBook();
  name_->setText(ToQt(ex::DefaultExportName(
      league::AddressBookLeagueName(), std::time(nullptr))));
  DisplayGames();
  OpenFitted(this, {820, 720});
}

// Fills the grid from the two vectors, and is called again after an export. The game list is taken
// while it is still empty and then kept, so the marks survive the second call and marks_[r] goes
// on belonging to numbers_[r].
void ExportGamesWindow::DisplayGames() {
  league::LoadScores();
  if (numbers_.empty()) {
    numbers_ = ex::ExportableGames();
    marks_.assign(numbers_.size(), 0);
  }
  // clear() drops the header texts along with the cells, which is why the headings are set again
  // on each call.
  grid_->clear();
  grid_->setColumnCount(4);
  grid_->setHorizontalHeaderLabels({"", "Game Score", "     Game Date", "            Played"});
  grid_->setRowCount(static_cast<int>(numbers_.size()));
  for (std::size_t r = 0; r < numbers_.size(); ++r) {
    // A game marked and not yet written shows "Export Now", a written one "Done", and an unmarked
    // one stays blank.
    const char* mark = marks_[r] == 1 ? "Export Now" : marks_[r] == 2 ? "Done" : "";
    const auto [score, date, posted, matchup] = ex::ExportRowOf(numbers_[r]);
    const int row = static_cast<int>(r);
    grid_->setItem(row, 0, Cell(mark));
    grid_->setItem(row, 1, Cell(ToQt(score)));
    grid_->setItem(row, 2, Cell(ToQt(date)));
    grid_->setItem(row, 3, Cell(ToQt(posted)));
  }
  SpreadColumns(grid_, kExportShares);
}

// A mark made here reads "Yes"; the grid shown again after an export reads "Export Now".
void ExportGamesWindow::SelectAll(bool marked) {
  for (std::size_t r = 0; r < marks_.size(); ++r) {
    marks_[r] = marked ? 1 : 0;
    // The item is there for each mark, since DisplayGames sizes the grid from numbers_, whose
    // length marks_ shares, and fills column 0 of every row.
    grid_->item(static_cast<int>(r), 0)->setText(marked ? "Yes" : "");
  }
}

// Toggles one row between 0 and 1. A row at 2 was written during this visit and is answered with a
// message instead, its mark left as it is.
void ExportGamesWindow::ClickRow(int row) {
  if (row < 0 || row >= static_cast<int>(marks_.size())) return;
  // Taken by reference, so the toggle below writes straight into marks_.
  int& mark = marks_[static_cast<std::size_t>(row)];
  if (mark == 2) {
    platform::ShowMessage("This game has already been exported!", "This game has already been exported!");
    return;
  }
  mark = mark == 1 ? 0 : 1;
  grid_->item(row, 0)->setText(mark == 1 ? "Yes" : "");
}

void ExportGamesWindow::SetName(const QString& name) { name_->setText(name); }

// Counts the games still waiting to be written; those already done hold 2 and are left out. Marks
// of 1, 2, 0, 1 give 2.
int ExportGamesWindow::MarkedCount() const {
  int n = 0;
  for (int m : marks_) n += m == 1 ? 1 : 0;
  return n;
}

// Collects the marked game numbers, writes them in one call, then turns the marks of the written
// games to 2 and reports. Each false return comes before any mark is changed, so a failed attempt
// can be repeated as it stands.
bool ExportGamesWindow::BeginExport() {
  std::vector<int> marked;
  for (std::size_t r = 0; r < numbers_.size(); ++r)
    if (marks_[r] == 1) marked.push_back(numbers_[r]);
  // The trimmed text serves this test alone, so that a name of nothing but blanks counts as
  // missing; the export is given the name as it was typed.
  if (platform::RTrim(FromQt(name_->text())).empty()) {
    QApplication::beep();
    platform::ShowMessage("You must specify an export file!", "You must specify an export file!");
    return false;
  }
  // Override cursors are stacked by Qt, so this one needs exactly one restore, made right after
  // the export returns and before any of the messages below.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  wait_->show();
  // Painted at once, because control does not go back to the event loop before the export call and
  // an ordinary update would wait for it.
  wait_->repaint();
  // With nothing marked the export still deletes the old file and keeps the name.
  const ex::ExportOutcome out = ex::ExportGames(marked, FromQt(name_->text()), folders_->HostFolder());
  wait_->hide();
  QApplication::restoreOverrideCursor();
  // A failed write is told before the empty selection is, so with nothing marked the person hears
  // of the file trouble first.
  if (!out.written) {
    platform::ShowMessage(out.message, "Export Games");
    return false;
  }
  if (marked.empty()) {
    platform::ShowMessage("You have not selected any games to export!", "You have not selected any games to export!");
    return false;
  }
  // Only a game written is done: one without a box, with an unread box or
  // dated outside the calendar stays marked.
  for (std::size_t r = 0; r < numbers_.size(); ++r) {
    // With games 12 and 15 marked and only 12 among those written, 12 goes to 2 and shows "Done",
    // while 15 stays at 1 and shows "Export Now".
    const bool written =
        std::find(out.writtenGames.begin(), out.writtenGames.end(), numbers_[r]) != out.writtenGames.end();
    if (marks_[r] == 1 && written) marks_[r] = 2;
  }
  DisplayGames();
  // Games without a box do not fail the export: they are listed by number and matchup, one to a
  // line, and the completion message still follows.
  if (!out.missingBoxes.empty()) {
    std::string list;
    for (int n : out.missingBoxes) {
      const auto row = ex::ExportRowOf(n);
      list += "Game: " + std::to_string(n) + " " + row.matchup + "\r";
    }
    platform::ShowMessage(list, "Games Missing Box Files Not Exported!");
  }
  // The path is shown in its Windows form where there is one; an empty result falls back on the
  // path as the export gave it.
  const std::string shown = platform::WindowsFormOf(out.path);
  platform::ShowMessage("Games Exported To:" + (shown.empty() ? out.path : shown), "Export Games Complete!");
  return true;
}

// --- Import Games -------------------------------------------------------------

ImportGamesWindow::ImportGamesWindow(QWidget* parent, std::function<void()> beginning)
    : QDialog(parent), beginning_(std::move(beginning)) {
  setWindowTitle("Halvar! PC Baseball Import Games");
  setObjectName("BBIMPORTGAMES");
  if (parent) setWindowIcon(parent->window()->windowIcon());
  SetBackgroundPicture(*this, league::TexturePicture());
  auto* layout = new QVBoxLayout(this);
  auto* frame = new QGroupBox("Import From:", this);
  frame->setObjectName("Frame1");
  auto* frameRows = new QVBoxLayout(frame);
  folders_ = new DriveFolderList(frame);
  frameRows->addWidget(folders_);
  layout->addWidget(frame);
  auto* looks = new QHBoxLayout;
  auto* game = new QPushButton("Look In Game Folder", this);
  auto* leagueFolder = new QPushButton("Look In League Folder", this);
  auto* downloads = new QPushButton("Look In Downloads Folder", this);
  for (auto* b : {game, leagueFolder, downloads}) looks->addWidget(b);
  layout->addLayout(looks);
  grid_ = new QTableWidget(this);
  grid_->verticalHeader()->hide();
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  KeepColumnShares(grid_, kImportShares);
  layout->addWidget(grid_, 1);
  auto* buttons = new QHBoxLayout;
  auto* begin = new QPushButton("&Begin Import", this);
  auto* cancel = new QPushButton("&Cancel", this);
  buttons->addWidget(begin);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  wait_ = new QLabel(" Importing games, please wait.. ", this);
  wait_->setObjectName("PleaseWaitLabel");
  wait_->hide();
  layout->addWidget(wait_);
  // ShowFolder stores folder_ before it moves the folder list. If that move calls back here, the
  // two folders already agree and the listing is not started a second time.
  folders_->onChanged = [this] {
    if (folders_->HostFolder() != folder_) ShowFolder(folders_->HostFolder());
  };
  connect(game, &QPushButton::clicked, this,
          [this] { ShowFolder(platform::HostPath(league::ProgramFolderPath())); });
  connect(leagueFolder, &QPushButton::clicked, this,
          [this] { ShowFolder(platform::HostPath(league::LeagueFolderPath())); });
  connect(downloads, &QPushButton::clicked, this, [this] { ShowFolder(ex::DownloadsFolder()); });
  connect(grid_, &QTableWidget::cellClicked, this, [this](int r, int c) {
    if (c == 0) ClickRow(r);
  });
  connect(begin, &QPushButton::clicked, this, [this] {
    const auto lines = BeginImport();
    // Both conditions matter: a single marked file also returns one line, but that line starts
    // with the file's name and goes to the completion message.
    if (lines.size() == 1 && lines.front() == kNoneMarked)
      platform::ShowMessage(kNoneMarked, kNoneMarked);
    else
      platform::ShowMessage(ImportCompleteText(lines), "Import Complete!");
    // The window closes after either message, the one for no marks included.
    accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Comes after the grid, the folder list and the callback are in place, because ShowFolder uses
  // all of them. The league folder is the first one listed.
  ShowFolder(platform::HostPath(league::LeagueFolderPath()));
  OpenFitted(this, {720, 620});
}

// Makes `folder` the current one, whether it came from a button, the folder list or the end of an
// import. The folder list is moved only if it stands elsewhere, which keeps the two controls in
// step without a loop.
void ImportGamesWindow::ShowFolder(const std::filesystem::path& folder) {
  folder_ = folder;
  if (folders_->HostFolder() != folder) folders_->SetHostFolder(folder);
  rows_ = ex::ListExchangeFiles(folder);
  // Marks belong to the rows just read, so they start from none each time; listing another folder,
  // or the same one again, forgets them.
  marks_.assign(rows_.size(), 0);
  grid_->clear();
  grid_->setColumnCount(3);
  grid_->setHorizontalHeaderLabels({"Import?", "                           BBX File Name         ", "Games"});
  grid_->setRowCount(static_cast<int>(rows_.size()));
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    grid_->setItem(static_cast<int>(r), 0, Cell(""));
    grid_->setItem(static_cast<int>(r), 1, Cell(QString::fromStdString(rows_[r].name + "     ")));
    // Two blanks, then the count with the blank a number's sign place leaves.
    grid_->setItem(static_cast<int>(r), 2, Cell("   " + QString::number(rows_[r].games) + " "));
  }
  SpreadColumns(grid_, kImportShares);
}

void ImportGamesWindow::ClickRow(int row) {
  if (row < 0 || row >= static_cast<int>(marks_.size())) return;
  // A plain reference into the vector works because the marks are stored as char; a
  // std::vector<bool> has no element that a reference could bind to.
  char& mark = marks_[static_cast<std::size_t>(row)];
  mark = mark ? 0 : 1;
  grid_->item(row, 0)->setText(mark ? "Yes" : "");
}

// Imports the marked files from top to bottom and returns one line for each. A file that fails
// adds its line and the loop goes on to the next.
std::vector<std::string> ImportGamesWindow::BeginImport() {
  // The callback may be left out, and calling an empty std::function throws, hence the test. It
  // runs ahead of all the imports, and also when nothing turns out to be marked.
  if (beginning_) beginning_();
  // The games come in with no game in progress; a saved one keeps its file.
  league::Game().GameInProgress = false;
  std::vector<std::string> lines;
  // Whether the playoffs have begun is settled once, for every file marked.
  std::optional<ex::PlayoffStart> playoffs;
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    if (!marks_[r]) continue;
    // Asked for at the first marked file, so a run without marks never asks, and later files reuse
    // the stored answer.
    if (!playoffs) playoffs = ex::PlayoffStartOfImport();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The text is set again for each file, since the progress callback of the one before may have
    // left its last game number there.
    wait_->setText(" Importing games, please wait.. ");
    wait_->show();
    wait_->repaint();
    // A refused game is told as the check refuses it, before the next game is read.
    const ex::FileImport done = ex::ImportExchangeFile(
        folder_ / rows_[r].name, 0,
        [this](int game) {
          wait_->setText(" Please wait. Importing Game " + QString::number(game) + ".. ");
          wait_->repaint();
        },
        [](const std::string&, const std::string& message) { platform::ShowError(message, "Game Will Not Be Imported!"); },
        &*playoffs);
    QApplication::restoreOverrideCursor();
    std::string line = rows_[r].name + ": ";
    // A file that was not committed reports the first of its problems, if it has one; a committed
    // one gives its count, as in "A.BBX: 3 games imported; the file is deleted."
    if (!done.committed) {
      line += "nothing imported. " + (done.problems.empty() ? std::string() : done.problems.front());
    } else {
      line += std::to_string(done.posted) + " games imported" + (done.deleted ? "; the file is deleted." : "; the file is kept.");
      // Each refused game was told with the error mark as it was refused.
    }
    lines.push_back(line);
  }
  wait_->hide();
  if (lines.empty()) lines.push_back(kNoneMarked);
  // Reads the folder again so that deleted files leave the grid. It replaces rows_ and marks_, so
  // it has to wait until the loop over them has ended; the returned lines hold their own copies of
  // the names.
  ShowFolder(folder_);
  return lines;
}

// --- Import Managers ----------------------------------------------------------

ImportManagersWindow::ImportManagersWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Import Managers");
  setObjectName("BBIMPORTCOACHES");
  if (parent) setWindowIcon(parent->window()->windowIcon());
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("The following .man files are available:", this));
  list_ = new QListWidget(this);
  layout->addWidget(list_, 1);
  layout->addWidget(new QLabel("Double-click the file to assign it to it's proper team.", this));
  auto* ok = new QPushButton("&Ok", this);
  layout->addWidget(ok);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  // The row number is taken from the item before the import starts. ImportRow may refill the list,
  // which deletes the item, so nothing after that call may touch it.
  connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    const std::string message = ImportRow(list_->row(item));
    if (!message.empty()) platform::ShowMessage(message, message);
  });
  OpenFitted(this, {420, 360});
}

void ImportManagersWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Refresh();
  if (FileCount() > 0) return;
  // Told over the window, once it is up.
  QTimer::singleShot(0, this, [] {
    const std::string text = "The folder " + league::LeagueFolderPath() + " doesn't contain any .man files!";
    platform::ShowMessage(text, text);
  });
}

// The list lines are added in the order of files_, and ImportRow depends on that to turn a line
// number back into a file name.
void ImportManagersWindow::Refresh() {
  files_ = ex::ListManagerFiles(platform::HostPath(league::LeagueFolderPath()));
  list_->clear();
  for (const auto& f : files_) list_->addItem(ToQt(f));
}

int ImportManagersWindow::FileCount() const { return static_cast<int>(files_.size()); }

// Reads the file once to look for a problem and returns that text with nothing replaced; otherwise
// it imports, and lists the folder again whatever the outcome. A row outside the list gives an
// empty text, which the caller does not show.
std::string ImportManagersWindow::ImportRow(int row) {
  if (row < 0 || row >= FileCount()) return {};
  const auto path = platform::HostPath(league::LeagueFolderPath()) / files_[static_cast<std::size_t>(row)];
  const ex::ManagerFile named = ex::ReadManagerFile(path);
  if (!named.problem.empty()) return named.problem;
  // The double-click is the person's choice: the club's manager is replaced at once.
  const ex::ManagerImport done = ex::ImportManagerFile(path);
  Refresh();
  return done.message;
}

// --- Synchronize --------------------------------------------------------------

SynchronizeWindow::SynchronizeWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Synchronize League Statistic Files");
  setObjectName("BBSYNCHRONIZE");
  if (parent) setWindowIcon(parent->window()->windowIcon());
  auto* layout = new QVBoxLayout(this);
  auto* first = new QLabel(
      "Use 'synchronize stats' to re-organize league files after importing games from different computers", this);
  first->setObjectName("Label1");
  first->setWordWrap(true);
  layout->addWidget(first);
  auto* second = new QLabel("This process may take several minutes depending on the number of games played.", this);
  second->setObjectName("Label2");
  layout->addWidget(second);
  progress_ = new QLabel(this);
  progress_->setObjectName("Label3");
  layout->addWidget(progress_);
  auto* buttons = new QHBoxLayout;
  auto* begin = new QPushButton("&Begin", this);
  begin->setObjectName("Command2");
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("Command1");
  buttons->addWidget(begin);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(begin, &QPushButton::clicked, this, [this] {
    const std::string message = Begin();
    // The title is chosen by how the message starts, not by the whole of it, because a successful
    // run may add further lines after that first sentence.
    platform::ShowMessage(message, message.starts_with("Synchronize complete!") ? "Synchronize complete!"
                                                                                : "Synchronize League Files");
    accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  OpenFitted(this, {520, 180});
}

bool SynchronizeWindow::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && !running_) progress_->clear();
  // The event is passed on in every case, so clearing the text takes nothing away from the
  // dialog's own handling.
  return QDialog::event(e);
}

std::string SynchronizeWindow::Begin() {
  // Raised before the first stage text is written and lowered after the last, so an activation
  // caused by an error box cannot wipe the progress in between.
  running_ = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const ex::Synchronization done = ex::SynchronizeLeague(
      [this](const std::string& stage) {
        progress_->setText(ToQt(stage));
        progress_->repaint();
      },
      // Each game the import refuses is told as it is refused; the synchronisation goes on.
      [](const std::string&, const std::string& message) { platform::ShowError(message, "Game Will Not Be Imported!"); });
  QApplication::restoreOverrideCursor();
  progress_->clear();
  running_ = false;
  // A run that did not finish returns its reason alone; none of the success text below is added.
  if (!done.done) return done.message;
  std::string message = "Synchronize complete!";
  // What the import left out is in the league as it was alone.
  if (!done.refused.empty())
    message += "\rThe league as it was, with what was left out, is in " + platform::WindowsFormOf(done.kept) + ".";
  // Lines are joined with a carriage return, so a run with refused games and a note gives three
  // lines: completion, the kept copy, the note.
  if (!done.note.empty()) message += "\r" + done.note;
  return message;
}

void OpenExportGamesWindow(QWidget* parent) {
  // The scores are loaded before the count below is taken from them; with no played game the
  // person gets a message and no window.
  league::LoadScores();
  if (ex::PlayedGameCount() == 0) {
    platform::ShowMessage("No games are available for export!", "No games are available for export!");
    return;
  }
  // The window lives on the stack, so its marks and typed name are gone when it closes and the
  // next visit starts anew.
  ExportGamesWindow window(parent);
  window.exec();
}

void OpenImportGamesWindow(QWidget* parent, std::function<void()> beginning) {
  ImportGamesWindow window(parent, std::move(beginning));
  window.exec();
}

void OpenImportManagersWindow(QWidget* parent) {
  // Kept for the run: "&Ok" only hides it; each showing reads the league folder afresh.
  static QPointer<ImportManagersWindow> kept;
  // A QPointer turns null by itself when its window is destroyed, so a stale window is never
  // reached through it. The last callback has nothing to do because showEvent already refreshes
  // the list.
  ExecKept(kept, parent, [](QWidget* owner) { return new ImportManagersWindow(owner); }, [](ImportManagersWindow&) {});
}

void OpenSynchronizeWindow(QWidget* parent) {
  league::LoadScores();
  // Counts of 0 and 1 are turned away; 2 is the least that opens the window.
  if (ex::PlayedGameCount() <= 1) {
    const char* text = "There must be more than one played game to use this function!";
    platform::ShowMessage(text, text);
    return;
  }
  SynchronizeWindow window(parent);
  window.exec();
}

}  // namespace halvar::ui::exchange
