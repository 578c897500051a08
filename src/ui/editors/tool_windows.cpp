/*
 * Runs two dialogs over the roster tools: one finds players in the league's table by typed keys,
 * the other shows a sortable analysis with a row for each team. Both follow the same path: the
 * tools return plain rows, the window keeps them in a member, and the widget is refilled from that
 * member. The kept rows and the widget must stay in the same order, because a double click finds
 * its player by row number and a sort reorders the kept rows before redrawing. Exit hides either
 * window instead of destroying it.
 */
#include "ui/editors/tool_windows.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <span>

#include "league/corrections/home_parks.h"
#include "league/files/club_face.h"
#include "league/files/names.h"
#include "league/files/league_state.h"
#include "league/files/program_files.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "reports/dispatcher.h"
#include "reports/report_state.h"
#include "season/box/report_text.h"
#include "rosters/tools/tool_commands.h"
#include "ui/card/open_card.h"
#include "ui/platform/kept_window.h"
#include "ui/platform/screen_fit.h"
#include "ui/platform/faces.h"

namespace halvar::ui::editors {

namespace {

namespace tools = halvar::rosters::tools;

// Records and name tables hold code page 1252 text while Qt widgets hold Unicode, so strings cross
// through UTF-8 here in both directions. A string put into a widget without this would show its
// accented letters wrongly.
QString Text(const std::string& cp1252) { return QString::fromStdString(platform::Cp1252ToUtf8(cp1252)); }
std::string Cp(const QString& text) { return platform::Utf8ToCp1252(text.toStdString()); }

// The parent owns the button, so the returned pointer is only for connecting its click and must
// not be deleted by the caller.
QPushButton* Button(QWidget* parent, QHBoxLayout* row, const char* caption, const char* name) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  row->addWidget(b);
  return b;
}

}  // namespace

PlayerSearchWindow::PlayerSearchWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("BBPLAYERSEARCH");
  SetBackgroundPicture(*this, league::TexturePicture());
  setWindowTitle("Player Search");
  auto* page = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  firstText_ = new QLineEdit(this);
  lastText_ = new QLineEdit(this);
  gamesText_ = new QLineEdit(this);
  // Three characters hold the minimum to 999 at most.
  gamesText_->setMaxLength(3);
  pitchedText_ = new QLineEdit(this);
  pitchedText_->setMaxLength(3);
  positionList_ = new QComboBox(this);
  positionList_->addItem("All");
  // "All" takes item 0, so an item's index is also its index in PositionNames, 1 to 9. Search
  // relies on this and passes the index on unchanged.
  for (int k = 1; k <= 9; ++k) positionList_->addItem(Text(league::NameTables().PositionNames[static_cast<std::size_t>(k)]));
  // Nothing is chosen until "Clear"; no choice is "All".
  positionList_->setCurrentIndex(-1);
  form->addRow("First Name", firstText_);
  form->addRow("Last Name", lastText_);
  form->addRow("Minimum Games", gamesText_);
  form->addRow("Minimum Pitched", pitchedText_);
  form->addRow("Position", positionList_);
  page->addLayout(form);
  auto* row = new QHBoxLayout;
  connect(Button(this, row, "&Search", "Command2"), &QPushButton::clicked, this, [this] { Search(); });
  connect(Button(this, row, "Clear", "Command3"), &QPushButton::clicked, this, [this] { Clear(); });
  connect(Button(this, row, "E&xit", "Command1"), &QPushButton::clicked, this, [this] { hide(); });
  page->addLayout(row);
  results_ = new QListWidget(this);
  results_->setObjectName("List1");
  results_->setFont(QFont(FixedFamilies()));
  page->addWidget(results_, 1);
  page->addWidget(new QLabel("Double-click to view player stats and ratings.", this));
  // The list's row number serves as the index into found_, so the list must not be sorted or
  // filtered on its own.
  connect(results_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { OpenFound(results_->row(item)); });
  OpenFitted(this, {520, 480});
}

bool PlayerSearchWindow::OpenFound(int row) {
  // Refuses a row outside the last search's results, including -1 for no row.
  if (row < 0 || static_cast<std::size_t>(row) >= found_.size()) return false;
  // The league's player as the card shows one no loaded club holds: the
  // search's copy of him, with the 2010 home park put right as the card's
  // own read would. The pitching page for one who pitched more than one real
  // game, else batting.
  const tools::FoundPlayer& f = found_[static_cast<std::size_t>(row)];
  // Works on a copy, so the home park correction goes to the card and the entry in found_ stays as
  // the search returned it.
  records::PlayerRecord entry = f.entry;
  league::corrections::CorrectHomePark2010(entry);
  card::OpenLeaguePlayerCard(this, f.record, entry, card::CardStart::ByRealGamesPitched);
  return true;
}

void PlayerSearchWindow::SetKeys(const QString& first, const QString& last, const QString& minGames,
                                 const QString& minPitched, int position) {
  firstText_->setText(first);
  lastText_->setText(last);
  gamesText_->setText(minGames);
  pitchedText_->setText(minPitched);
  // Takes a list index, not a name: 0 is "All", 1 to 9 a position and -1 no choice.
  positionList_->setCurrentIndex(position);
}

// Reads the player table anew on each call, so a search sees the table as it stands then. Returns
// the number of players found, 0 when none match.
int PlayerSearchWindow::Search() {
  tools::SearchKeys keys;
  keys.first = Cp(firstText_->text());
  keys.last = Cp(lastText_->text());
  // Not a number: no minimum.
  keys.minGames = platform::Val(Cp(gamesText_->text()));
  keys.minPitched = platform::Val(Cp(pitchedText_->text()));
  // With nothing chosen the index is -1, which becomes 0, the same key as "All"; the third
  // position gives 3.
  keys.position = std::max(0, positionList_->currentIndex());
  platform::CurrentDialogs().SetBusy(true);
  const std::vector<records::PlayerRecord> table = tools::ReadPlayerTable();
  found_ = tools::SearchPlayers(keys, table, league::ClubTable(),
                                league::NameTables().PositionNames);
  platform::CurrentDialogs().SetBusy(false);
  // The list is emptied and refilled right after found_ is replaced; otherwise a double click on
  // an old row could open another player.
  results_->clear();
  for (const auto& f : found_) results_->addItem(Text(f.row));
  return static_cast<int>(found_.size());
}

// Resets the keys only: the rows of the last search stay listed and can still be opened. Position
// goes to "All", not back to the empty choice the window opened with.
void PlayerSearchWindow::Clear() { SetKeys({}, {}, {}, {}, 0); }

RosterAnalysisWindow::RosterAnalysisWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("BbRosterAnalysis");
  SetBackgroundPicture(*this, league::TexturePicture());
  setWindowTitle("Roster Analysis");
  auto* page = new QVBoxLayout(this);
  grid_ = new QTableWidget(this);
  grid_->setObjectName("Grid");
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->verticalHeader()->hide();
  grid_->setColumnCount(tools::kAnalysisColumns);
  halvar::ui::KeepColumnShares(grid_, {tools::kAnalysisColumnShares.begin(), tools::kAnalysisColumnShares.end()}, 0,
                               halvar::ui::ShareRounding::Nearest);
  page->addWidget(grid_, 1);
  page->addWidget(new QLabel("Click column header to sort by category. Position listing is number of players at the "
                             "position and total games played.", this));
  auto* row = new QHBoxLayout;
  row->addStretch();
  connect(Button(this, row, "View/Print", "ViewPrintCommand"), &QPushButton::clicked, this, [this] { ViewPrint(); });
  connect(Button(this, row, "Exit", "Command1"), &QPushButton::clicked, this, [this] { hide(); });
  page->addLayout(row);
  // Headers stand at the left of their cells, as written (the blanks before a position count).
  grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { SortBy(c); });
  // A click on the first team's row sorts by its column as the header does.
  connect(grid_, &QTableWidget::cellClicked, this, [this](int r, int c) {
    // Row 0 is whichever team stands first at the moment, which changes with each sort. Clicks on
    // other rows do nothing.
    if (r == 0) SortBy(c);
  });
  // Gives the window its first rows; the grid has only its columns until then.
  Activate();
  OpenFitted(this, {1100, 520});
}

// Computes the analysis again and drops any sorted order, but leaves sortOrder_ as it was.
void RosterAnalysisWindow::Activate() {
  platform::CurrentDialogs().SetBusy(true);
  rows_ = tools::AnalyseLeague();
  platform::CurrentDialogs().SetBusy(false);
  Fill();
}

void RosterAnalysisWindow::Fill() {
  const auto headers = tools::AnalysisHeaders();
  // This removes the header items along with the cells, so the titles have to be set again below.
  grid_->clear();
  grid_->setColumnCount(tools::kAnalysisColumns);
  grid_->setRowCount(static_cast<int>(rows_.size()));
  QStringList titles;
  // As written: the position headers keep their blanks, so they stand right in twelve characters.
  for (const auto& h : headers) titles << Text(h);
  grid_->setHorizontalHeaderLabels(titles);
  for (int r = 0; r < static_cast<int>(rows_.size()); ++r)
    for (int c = 0; c < tools::kAnalysisColumns; ++c)
      grid_->setItem(r, c, new QTableWidgetItem(Text(rows_[static_cast<std::size_t>(r)].cells[static_cast<std::size_t>(c)])));
}

// The direction flips on every call, whichever column is clicked: after an ascending sort on
// column 2, a click on column 5 sorts descending. The sort is stable, and descending swaps the
// compared cells instead of reversing the result, so equal teams keep their earlier order both
// ways. Sorting by one column and then another therefore leaves ties arranged by the first.
void RosterAnalysisWindow::SortBy(int column) {
  sortOrder_ = sortOrder_ == 1 ? 2 : 1;
  const auto c = static_cast<std::size_t>(column);
  std::stable_sort(rows_.begin(), rows_.end(), [&](const tools::AnalysisRow& a, const tools::AnalysisRow& b) {
    return sortOrder_ == 1 ? tools::AnalysisCellLess(a.cells[c], b.cells[c]) : tools::AnalysisCellLess(b.cells[c], a.cells[c]);
  });
  Fill();
}

bool RosterAnalysisWindow::ViewPrint() {
  // Prints the rows in the order now shown, sort included. A failed write returns before the
  // report kind is changed or a report opened.
  if (!season::WriteReportFile(tools::AnalysisReportLines(rows_))) {
    platform::ShowMessage("The report file could not be written.", "Roster Analysis");
    return false;
  }
  reports::Viewer().ReportKind = "DAILY";
  // A report window of the program's own over this one makes this window
  // active again when it closes, and each activation builds the grid anew
  // from the tables: the rows go back to city order, the sort's direction stays.
  bool covered = false;
  // The handler writes to the local flag by reference, so it must be disconnected before this
  // method returns. Focus leaving the program gives a null widget and does not count, nor does a
  // message box.
  const auto watch = connect(qApp, &QApplication::focusChanged, this, [&](QWidget*, QWidget* now) {
    if (now && now->window() != this && !qobject_cast<QMessageBox*>(now->window())) covered = true;
  });
  reports::StatReportXXX();
  disconnect(watch);
  if (covered) {
    rows_ = tools::AnalysisRowsByCity();
    Fill();
  }
  return true;
}

void OpenRosterAnalysisWindow(QWidget* parent) {
  // A QPointer turns null when its window is destroyed, for example along with its parent, so no
  // dangling pointer is kept between calls.
  static QPointer<RosterAnalysisWindow> kept;
  ExecKept(kept, parent, [](QWidget* owner) { return new RosterAnalysisWindow(owner); },
           [](RosterAnalysisWindow& w) { w.Activate(); });
}

}  // namespace halvar::ui::editors
