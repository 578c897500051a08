/*
 * Runs two dialogs over the current league's folder: one packs chosen league files and box scores
 * into a zip, the other copies the league's files to a new folder. Both follow one pattern: the
 * constructor builds the controls once and ends in Activate, which fills in whatever depends on
 * the league, and each later opening goes through Activate again. The Begin or Copy button runs a
 * method that checks the input, does the work under a wait cursor and returns true only on
 * success, which is what closes the dialog. In the zip window the game list, the grid rows and the
 * marks are parallel and must be rebuilt together.
 */
#include "ui/maintenance/league_file_windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>
#include <ctime>

#include "league/files/folders.h"
#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "league/files/playoffs.h"
#include "league/files/schedule.h"
#include "league/files/setup.h"
#include "maintenance/league_copy.h"
#include "maintenance/league_folders.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "records/address_book_record.h"
#include "records/playoff_record.h"
#include "ui/platform/kept_window.h"
#include "ui/platform/screen_fit.h"
#include "ui/platform/window_size.h"

namespace halvar::ui::maintenance {

namespace {

namespace lm = halvar::maintenance;

// The league code's strings are Windows-1252 while Qt's are Unicode, so text crossing between a
// control and that code goes through this pair.
QString ToQt(const std::string& cp1252) { return QString::fromStdString(platform::Cp1252ToUtf8(cp1252)); }
std::string FromQt(const QString& text) { return platform::Utf8ToCp1252(text.toStdString()); }

}  // namespace

ZipLeagueWindow::ZipLeagueWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Zip League Files");
  // The page scrolls where the screen is smaller than the window needs.
  QWidget* page = ScrollingPage(this, QSize());
  auto* outer = new QHBoxLayout(page);
  auto* boxFrame = new QGroupBox("Boxscore Files", this);
  auto* left = new QVBoxLayout(boxFrame);
  grid_ = new QTableWidget(boxFrame);
  grid_->verticalHeader()->hide();
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  // The filter sits on the viewport, not the grid, because the column widths are worked out from
  // the viewport's width.
  grid_->viewport()->installEventFilter(this);
  left->addWidget(grid_, 1);
  auto* marks = new QHBoxLayout;
  auto* all = new QPushButton("Select &All", boxFrame);
  auto* none = new QPushButton("Select &None", boxFrame);
  recent_ = new QComboBox(boxFrame);
  // The hyphen line would set the box's width and push the window past a small screen.
  recent_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  recent_->setMinimumContentsLength(12);
  marks->addWidget(all);
  marks->addWidget(none);
  marks->addWidget(new QLabel("Select Most Recent:", boxFrame));
  marks->addWidget(recent_);
  left->addLayout(marks);
  outer->addWidget(boxFrame, 3);

  auto* right = new QVBoxLayout;
  auto* files = new QGroupBox("Files To Include", this);
  auto* fileList = new QVBoxLayout(files);
  // The boxes are ticked here, at construction, and Activate does not touch them, so a kept window
  // holds the user's last choice.
  auto check = [&](const char* caption) {
    auto* c = new QCheckBox(caption, files);
    c->setChecked(true);
    fileList->addWidget(c);
    return c;
  };
  players_ = check("Player and Team files");
  schedule_ = check("Schedule");
  managers_ = check("Managers");
  rules_ = check("League Rules");
  records_ = check("League Records");
  addressBook_ = check("Address Book");
  boxScores_ = check("Boxscores (listed at left)");
  logos_ = check("Team Logos");
  right->addWidget(files);
  auto* nameFrame = new QGroupBox("Zip File Name", this);
  auto* nameLayout = new QVBoxLayout(nameFrame);
  name_ = new QLineEdit(nameFrame);
  nameLayout->addWidget(name_);
  nameLayout->addWidget(new QLabel("Folder:", nameFrame));
  folder_ = new QLabel(nameFrame);
  folder_->setWordWrap(true);
  nameLayout->addWidget(folder_);
  right->addWidget(nameFrame);
  auto* buttons = new QHBoxLayout;
  auto* cancel = new QPushButton("&Cancel", this);
  auto* zip = new QPushButton("Begin &Zip", this);
  buttons->addWidget(cancel);
  buttons->addWidget(zip);
  right->addLayout(buttons);
  right->addStretch();
  // Adding the nested layout also makes the page the parent of the widgets in it, although they
  // were created with the dialog as parent.
  outer->addLayout(right, 1);

  connect(all, &QPushButton::clicked, this, [this] { SelectAll(true); });
  connect(none, &QPushButton::clicked, this, [this] { SelectAll(false); });
  // The activated signal comes from a user's choice only, so refilling the list in DisplayGames
  // marks nothing.
  connect(recent_, &QComboBox::activated, this, [this](int i) { SelectMostRecent(i); });
  // Qt counts grid rows from 0 and the marks count from 1, hence r + 1.
  connect(grid_, &QTableWidget::cellClicked, this, [this](int r, int c) { ClickRow(r + 1, c); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(zip, &QPushButton::clicked, this, [this] {
    if (BeginZip()) accept();
  });

  // This has to follow the building of the controls, since it writes to the grid, the list and the
  // labels, and come before the sizing below, which depends on the width it gives the name box.
  Activate();
  // Wide enough for the whole proposed name, so "Begin Zip" is not scrolled out of sight.
  OpenFitted(this, QSize(1000, 560).expandedTo(page->minimumSizeHint()));
}

// Loads the league's data before anything is shown from it: the address book comes ahead of the
// proposed name, which is built from its league name.
void ZipLeagueWindow::Activate() {
  league::LoadAddressBook();
  // The setup and the games listed are the files' as they stand now.
  league::LoadGameSetup();
  league::LoadScores();
  folder_->setText(ToQt(league::LeagueFolderPath()));
  name_->setText(ToQt(lm::ProposedZipName(
      league::AddressBookLeagueName(), std::time(nullptr))));
  // The proposed name is long: the box holds it whole and shows it from its start.
  name_->setMinimumWidth(name_->fontMetrics().horizontalAdvance(name_->text() + "MM"));
  name_->setCursorPosition(0);
  // The order matters: DisplayGames resizes the marks and creates the cells that SelectAll then
  // writes "Yes" into.
  DisplayGames();
  SelectAll(true);
}

void ZipLeagueWindow::DisplayGames() {
  games_ = lm::ZipGames();
  recent_->clear();
  recent_->addItem(QString(99, '-'));
  for (int n : lm::MostRecentCounts(static_cast<int>(games_.size()))) recent_->addItem(QString::number(n) + " Games");
  // Slot 0 is unused, so mark r belongs to games_[r - 1] and grid row r - 1. With 3 games there
  // are 4 slots, and with none a single slot, which the loops starting at 1 pass over.
  marked_.assign(games_.size() + 1, 0);
  // Clearing drops the headings along with the cells, so they are set again each time, after the
  // column count because labels go only to columns that exist.
  grid_->clear();
  grid_->setColumnCount(5);
  grid_->setHorizontalHeaderLabels({"", "Y/N", "Game Score", " Game Date", " Played"});
  grid_->setRowCount(static_cast<int>(games_.size()));
  for (int r = 0; r < static_cast<int>(games_.size()); ++r) {
    const auto& g = games_[static_cast<std::size_t>(r)];
    const QString cells[] = {QString::number(g.number), "", ToQt(g.scoreLine), ToQt(g.date), ToQt(g.played)};
    for (int c = 0; c < 5; ++c) grid_->setItem(r, c, new QTableWidgetItem(cells[c]));
  }
  // The hidden first column holds the game number; the zip itself takes its numbers from games_.
  grid_->setColumnHidden(0, true);
  SizeColumns();
}

// Shares out the viewport's width in percent; the four visible columns add up to 92, leaving a
// little free. A viewport 500 wide gives 50, 240, 85 and 85.
void ZipLeagueWindow::SizeColumns() {
  const double width = grid_->viewport()->width();
  const int shares[] = {0, 10, 48, 17, 17};
  for (int c = 1; c < 5; ++c) grid_->setColumnWidth(c, static_cast<int>(std::lround(width * shares[c] / 100.0)));
}

// One width per column, with a hidden one given as 0, so positions in the result match the column
// numbers.
std::vector<int> ZipLeagueWindow::ColumnWidths() const {
  std::vector<int> widths;
  for (int c = 0; c < grid_->columnCount(); ++c) widths.push_back(grid_->isColumnHidden(c) ? 0 : grid_->columnWidth(c));
  return widths;
}

bool ZipLeagueWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_->viewport() && event->type() == QEvent::Resize) SizeColumns();
  // The event is passed on after the columns are sized, so the grid still handles its own resize.
  return QDialog::eventFilter(watched, event);
}

// Each change of a mark is written twice, to marked_ and to the Y/N cell; the zip reads marked_,
// so the two must stay in step.
void ZipLeagueWindow::SelectAll(bool marked) {
  for (int r = 1; r < static_cast<int>(marked_.size()); ++r) {
    marked_[static_cast<std::size_t>(r)] = marked;
    grid_->item(r - 1, 1)->setText(marked ? "Yes" : "");
  }
}

void ZipLeagueWindow::ClickRow(int row, int column) {
  // Only the Y/N column toggles. The row check keeps out slot 0 and anything past the last game.
  if (column != 1 || row < 1 || row >= static_cast<int>(marked_.size())) return;
  const bool now = !marked_[static_cast<std::size_t>(row)];
  marked_[static_cast<std::size_t>(row)] = now;
  grid_->item(row - 1, 1)->setText(now ? "Yes" : "");
}

// Reads the count from the entry's text, so "20 Games" marks rows 1 to 20, or fewer if the list is
// shorter. It relies on the order ZipGames returns, and it only adds marks: rows further down keep
// theirs.
void ZipLeagueWindow::SelectMostRecent(int index) {
  const int n = static_cast<int>(platform::Val(FromQt(recent_->itemText(index))));
  for (int r = 1; r <= n && r < static_cast<int>(marked_.size()); ++r) {
    marked_[static_cast<std::size_t>(r)] = 1;
    grid_->item(r - 1, 1)->setText("Yes");
  }
}

int ZipLeagueWindow::MarkedCount() const {
  int n = 0;
  for (std::size_t r = 1; r < marked_.size(); ++r) n += marked_[r] != 0;
  return n;
}

void ZipLeagueWindow::SetName(const QString& name) {
  name_->setText(name);
  name_->setCursorPosition(0);
}

// Returns true only when the zip was written. A refused name or an empty choice returns before any
// work, leaving the window open with its entries.
bool ZipLeagueWindow::BeginZip() {
  const std::string typed = FromQt(name_->text());
  if (const std::string refusal = lm::ZipNameRefusal(typed); !refusal.empty()) {
    platform::ShowMessage(refusal, refusal);
    return false;
  }
  lm::ZipChoices c;
  c.players = players_->isChecked(), c.schedule = schedule_->isChecked(), c.managers = managers_->isChecked();
  c.rules = rules_->isChecked(), c.records = records_->isChecked(), c.addressBook = addressBook_->isChecked();
  c.boxScores = boxScores_->isChecked(), c.logos = logos_->isChecked();
  if (!(c.players || c.schedule || c.managers || c.rules || c.records || c.addressBook || c.boxScores || c.logos)) {
    platform::ShowMessage("You must select files to include!", "You must select files to include!");
    return false;
  }
  // Turns marks into game numbers: with slots 1 and 3 set, the numbers of games_[0] and games_[2]
  // are passed on.
  for (std::size_t r = 1; r < marked_.size(); ++r)
    if (marked_[r]) c.markedGames.push_back(games_[r - 1].number);
  // A zip of the same name is made anew without a question.
  const std::string file = lm::ZipFileName(typed);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const lm::ZipOutcome done = lm::ZipLeague(c, file, true, std::time(nullptr));
  // Override cursors stack in Qt, so each one set needs its restore; doing it here gives the
  // message box a normal pointer.
  QApplication::restoreOverrideCursor();
  // Each message of this window is titled with its own text.
  platform::ShowMessage(done.message, done.message);
  return done.written;
}

CopyLeagueWindow::CopyLeagueWindow(QWidget* parent, bool playoff) : QDialog(parent), playoff_(playoff) {
  setWindowTitle("Copy Current Data Base");
  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel("Current Folder:", this), 0, 0);
  current_ = new QLabel(this);
  layout->addWidget(current_, 0, 1);
  layout->addWidget(new QLabel("Copy To:", this), 1, 0);
  target_ = new QLineEdit(this);
  target_->setObjectName("Text1");
  target_->setMinimumWidth(480);
  layout->addWidget(target_, 1, 1);
  layout->addWidget(new QLabel("Copy current data base.", this), 2, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  copy_ = new QPushButton(this);
  auto* cancel = new QPushButton("&Cancel", this);
  buttons->addStretch();
  buttons->addWidget(copy_);
  buttons->addWidget(cancel);
  layout->addLayout(buttons, 3, 0, 1, 2);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // The copy button gets its caption in Activate, since it depends on the mode.
  connect(copy_, &QPushButton::clicked, this, [this] {
    if (CopyDataBase()) accept();
  });
  Activate(playoff);
}

// Stores the mode for CopyDataBase to use later and replaces any target typed at an earlier
// opening.
void CopyLeagueWindow::Activate(bool playoff) {
  playoff_ = playoff;
  current_->setText(ToQt(league::LeagueFolderPath()));
  copy_->setText(playoff ? "Create Playoff Data Base" : "Copy &Data Base");
  target_->setText(ToQt(lm::ProposedCopyFolder(playoff)));
}

void CopyLeagueWindow::SetTarget(const QString& target) { target_->setText(target); }

bool CopyLeagueWindow::CopyDataBase() {
  const std::string typed = platform::RTrim(FromQt(target_->text()));
  const std::string target = lm::CopyTargetFolder(typed);
  // A folder named with its final backslash that holds files is refused; named without it, the user is asked.
  const bool ask = !typed.ends_with("\\") && lm::CopyTargetHoldsFiles(target);
  if (const std::string refusal = lm::CopyRefusal(target, ask); !refusal.empty()) {
    QApplication::beep();
    platform::ShowError(refusal, lm::FolderRefusalTitle(refusal, refusal));
    return false;
  }
  // Only a target that passed is written back completed; a refused one stays as typed.
  target_->setText(ToQt(target));
  // An empty league folder is told of; the empty copy is made all the same.
  if (lm::CopiedFiles(playoff_).empty()) {
    platform::ShowMessage("There are no files to copy!", "There are no files to copy!");
    QApplication::beep();
  }
  // The question comes only after the refusal check, so the user is never asked about a target
  // that would be turned down. Answering no leaves the window open and copies nothing.
  if (ask && !platform::AskYesNoIrreversible("Directory already exists, overwrite?",
                                              "Directory already exists, overwrite?", false))
    return false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const lm::CopyOutcome done = lm::CopyLeague(target, playoff_, ask);
  QApplication::restoreOverrideCursor();
  // A failed copy is reported and keeps the window open for another try; a successful one shows no
  // message here and closes it.
  if (!done.done) {
    platform::ShowMessage(done.message, "Copy Current Data Base");
    return false;
  }
  return true;
}

void OpenZipLeagueWindow(QWidget* parent) {
  // Kept for the run: the file boxes stay as left; name, games and marks start afresh.
  static QPointer<ZipLeagueWindow> kept;
  // The first function makes the window, whose constructor already runs Activate; the second
  // refreshes one that exists. The QPointer becomes null if the window is destroyed, so no stale
  // pointer is left behind.
  ExecKept(kept, parent, [](QWidget* owner) { return new ZipLeagueWindow(owner); },
           [](ZipLeagueWindow& w) { w.Activate(); });
}

void OpenCopyLeagueWindow(QWidget* parent, bool playoff) {
  if (playoff) {
    // The playoff data is loaded before the test so that it judges the current brackets; without
    // named entrants no window opens.
    league::LoadPlayoffs();
    if (!league::PlayoffEntrantsNamed()) {
      platform::ShowMessage("The playoff brackets are empty!", "The playoff brackets are empty!");
      return;
    }
  }
  // Kept for the run; each opening takes the mode chosen and proposes its target again.
  static QPointer<CopyLeagueWindow> kept;
  ExecKept(kept, parent, [playoff](QWidget* owner) { return new CopyLeagueWindow(owner, playoff); },
           [playoff](CopyLeagueWindow& w) { w.Activate(playoff); });
}

}  // namespace halvar::ui::maintenance
