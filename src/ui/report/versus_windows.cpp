#include "ui/report/versus_windows.h"

#include <QApplication>

#include <algorithm>
#include <cmath>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/core/game_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "records/game_score_record.h"
#include "records/game_setup_record.h"
#include "records/team_record.h"
#include "reports/dispatcher.h"
#include "reports/report_state.h"
#include "season/box/report_text.h"
#include "season/box/stored_game.h"
#include "season/box/versus.h"
#include "ui/platform/column_shares.h"
#include "ui/platform/kept_window.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/platform/screen_fit.h"
#include "ui/platform/faces.h"

namespace halvar::ui {

namespace {

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

QFont FixedFont() {
  QFont font = FixedFace();
  font.setStyleHint(QFont::Monospace);
  return font;
}

QTableWidget* NewGrid(QWidget* parent, const char* name) {
  auto* grid = new QTableWidget(parent);
  grid->setObjectName(name);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->verticalHeader()->setVisible(false);
  grid->setFont(FixedFont());
  grid->horizontalHeader()->setStretchLastSection(true);
  return grid;
}

// The grid's header from row 0 of `rows`, its body from the rest.
void FillGrid(QTableWidget* grid, const season::GridRows& rows) {
  grid->clear();
  const int columns = rows.empty() ? 0 : static_cast<int>(rows.front().size());
  grid->setColumnCount(columns);
  grid->setRowCount(rows.empty() ? 0 : static_cast<int>(rows.size()) - 1);
  for (int c = 0; c < columns; ++c)
    grid->setHorizontalHeaderItem(c, new QTableWidgetItem(ToQt(rows.front()[Z(c)])));
  for (std::size_t r = 1; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c)
      grid->setItem(static_cast<int>(r) - 1, static_cast<int>(c), new QTableWidgetItem(ToQt(platform::RTrim(rows[r][c]))));
  grid->resizeColumnsToContents();
}

}  // namespace

namespace {

// The game logs' and the sums' shares of their grids' widths.
const std::vector<double> kGameLogShares = {0.055, 0.045, 0.13, 0.13, 0.13, 0.13, 0.13, 0.99};
const std::vector<double> kSumShares = {0.18, 0.18, 0.18, 0.18, 0.08, 0.08, 0.08};

// `kind` null leaves the report kind as the last report set it.
void ShowReportLines(const std::vector<std::string>& lines, const char* kind = nullptr) {
  if (!season::WriteReportFile(lines)) {
    platform::ShowMessage("The report file could not be written.", "Report Not Written");
    return;
  }
  if (kind) reports::Viewer().ReportKind = kind;
  reports::StatReportXXX();
}

// A club of the lists: its city trimmed.
QString CityOf(int club) {
  const auto& teams = league::League().teams.TeamTable;
  if (club < 1 || Z(club) >= teams.size()) return {};
  return ToQt(platform::Trim(teams[Z(club)].Get(records::team::City)));
}

}  // namespace

bool ShowStoredBoxScore(const std::string& boxName, int resultMark) {
  const auto report =
      season::UseStoredGame(season::BoxFileName{boxName, false}, season::StoredReport::BoxScore, nullptr, resultMark);
  if (!report.ok) {
    platform::ShowMessage(report.message, "Box Score");
    return false;
  }
  reports::Viewer().ReportKind = "BOX";
  reports::StatReportXXX();
  return true;
}

TeamVersusTeamWindow::TeamVersusTeamWindow(QWidget* parent, int ownClub, std::pair<int, int> gameClubs)
    : QDialog(parent), ownClub_(ownClub), gameClubs_(gameClubs) {
  setObjectName("BbTeamVsTeam");
  setWindowTitle("Team Versus Team Game Logs");
  // The main window's icon, whichever window opened this one.
  if (parent) setWindowIcon(OutermostWindow(parent)->windowIcon());
  auto* page = new QHBoxLayout(this);
  auto* side = new QVBoxLayout;
  teams_ = new QListWidget(this);
  teams_->setObjectName("TeamList");
  teams_->setSelectionMode(QAbstractItemView::MultiSelection);
  side->addWidget(teams_, 1);
  auto* label = new QLabel("Games Must Include:", this);
  label->setObjectName("Label1");
  side->addWidget(label);
  mustInclude_ = new QComboBox(this);
  mustInclude_->setObjectName("MustIncludeList");
  // The line of hyphens is long; the list shows the cities.
  mustInclude_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  mustInclude_->setMinimumContentsLength(16);
  side->addWidget(mustInclude_);
  auto button = [this, side](const char* caption, const char* name) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    side->addWidget(b);
    return b;
  };
  QPushButton* selectAll = button("Select All", "SelectAllCommand");
  QPushButton* clear = button("Clear", "ClearCommand");
  QPushButton* refresh = button("Refresh", "RefreshCommand");
  QPushButton* viewPrint = button("View/Print", "ViewPrintCommand");
  QPushButton* close = button("Close", "CloseCommand");
  page->addLayout(side);
  auto* grids = new QVBoxLayout;
  games_ = NewGrid(this, "Grid");
  sums_ = NewGrid(this, "SumGrid");
  grids->addWidget(games_, 3);
  grids->addWidget(sums_, 1);
  // A title stands at its column's left edge, as the grid writes a text: the
  // season series' title is in sight at the start of its wide column.
  for (QTableWidget* grid : {games_, sums_})
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // The game rows in the proportional face the shares were laid for: the
  // date keeps to one line in its narrow column.
  games_->setFont(QApplication::font());
  games_->setWordWrap(false);
  // The sums' headers keep their leading blanks, laid for a proportional face
  // whose blanks are narrow: in it they fit their narrow columns.
  sums_->horizontalHeader()->setFont(QApplication::font());
  page->addLayout(grids, 1);
  EmptyGrids();
  // A new window's game grid stands with seven empty rows under its titles.
  games_->setRowCount(7);
  // The shares, not the texts, set the columns.
  for (QTableWidget* grid : {games_, sums_}) grid->horizontalHeader()->setStretchLastSection(false);
  KeepColumnShares(games_, kGameLogShares, 0, ShareRounding::Nearest);
  KeepColumnShares(sums_, kSumShares, 0, ShareRounding::Nearest);

  connect(selectAll, &QPushButton::clicked, this, [this] { teams_->selectAll(); });
  connect(clear, &QPushButton::clicked, this, [this] {
    teams_->clearSelection();
    if (ownClub_ != 0) SelectClubs({ownClub_});
  });
  connect(refresh, &QPushButton::clicked, this, [this] { Refresh(); });
  connect(viewPrint, &QPushButton::clicked, this, [this] { ViewPrint(); });
  connect(close, &QPushButton::clicked, this, [this] {
    EmptyGrids();
    accept();
  });
  connect(games_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { ShowRowBox(row + 1); });
  FillLists();
  OpenFitted(this, {1150, 640});
}

void TeamVersusTeamWindow::Activate(int ownClub, std::pair<int, int> gameClubs) {
  ownClub_ = ownClub;
  gameClubs_ = gameClubs;
  FillLists();
}

void TeamVersusTeamWindow::EmptyGrids() {
  const season::VersusGameLogs none = season::BuildVersusGameLogs({}, 0, {}, {}, 0);
  FillGrid(games_, none.games);
  FillGrid(sums_, none.sums);
  boxNames_.assign(1, "");
  report_.clear();
}

void OpenTeamVersusTeam(QWidget* parent, int ownClub, std::pair<int, int> gameClubs, bool emptyGrids) {
  static QPointer<TeamVersusTeamWindow> kept;
  TeamVersusTeamWindow& window = ActivatedKept(
      kept, parent, [&](QWidget* owner) { return new TeamVersusTeamWindow(owner, ownClub, gameClubs); },
      [&](TeamVersusTeamWindow& w) { w.Activate(ownClub, gameClubs); });
  if (emptyGrids) window.EmptyGrids();
  window.exec();
}

void TeamVersusTeamWindow::FillLists() {
  listClubs_ = season::TeamsByCity();
  teams_->clear();
  mustInclude_->clear();
  mustInclude_->addItem(QString(99, '-'));
  for (int club : listClubs_) {
    teams_->addItem(CityOf(club));
    mustInclude_->addItem(CityOf(club));
  }
  if (ownClub_ != 0) {
    SelectClubs({ownClub_});
    for (std::size_t i = 0; i < listClubs_.size(); ++i)
      if (listClubs_[i] == ownClub_) mustInclude_->setCurrentIndex(static_cast<int>(i) + 1);
  }
  // A game's two clubs are listed as the window shows, whichever window opened it.
  if (league::Game().GameInProgress) {
    const auto& sides = league::Game().SideTeamNumber;
    SelectClubs({ownClub_, sides[1], sides[2]});
    refreshOnShow_ = true;
  }
}

void TeamVersusTeamWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!refreshOnShow_) return;
  refreshOnShow_ = false;
  QTimer::singleShot(0, this, [this] { Refresh(); });
}

int TeamVersusTeamWindow::ListClub(int row) const {
  return row >= 0 && Z(row) < listClubs_.size() ? listClubs_[Z(row)] : 0;
}

void TeamVersusTeamWindow::SelectClubs(const std::vector<int>& clubs) {
  for (int i = 0; i < teams_->count(); ++i)
    teams_->item(i)->setSelected(std::find(clubs.begin(), clubs.end(), ListClub(i)) != clubs.end());
}

void TeamVersusTeamWindow::Refresh() {
  const int mustInclude = ListClub(mustInclude_->currentIndex() - 1);
  std::vector<int> chosen;
  for (int i = 0; i < teams_->count(); ++i)
    if (teams_->item(i)->isSelected()) chosen.push_back(ListClub(i));
  if (chosen.size() <= 1) {
    platform::ShowMessage("You must select 2 or more teams!", "Invalid Selection!");
    return;
  }
  setCursor(Qt::WaitCursor);
  league::LoadScores();
  const auto& schedule = league::League().schedule;
  const season::VersusGameLogs logs =
      season::BuildVersusGameLogs(schedule.ScoresTable, schedule.ScoresCount, listClubs_, chosen, mustInclude);
  FillGrid(games_, logs.games);
  FillGrid(sums_, logs.sums);
  SpreadColumns(games_, kGameLogShares, ShareRounding::Nearest);
  SpreadColumns(sums_, kSumShares, ShareRounding::Nearest);
  boxNames_ = logs.boxNames;
  report_ = season::VersusGameLogsReport(logs);
  unsetCursor();
  if (!logs.ok) platform::ShowMessage(logs.message, logs.title);
}

void TeamVersusTeamWindow::ViewPrint() {
  // The grids as they stand: their headers alone before the first refresh.
  if (report_.empty()) report_ = season::VersusGameLogsReport(season::BuildVersusGameLogs({}, 0, {}, {}, 0));
  ShowReportLines(report_, "TEAM-VERSUS-GAME-LOGS");
  ActivatedAgain();
}

void TeamVersusTeamWindow::ActivatedAgain() {
  // Back from the report window the club lists are filled again; a game's
  // two clubs are listed at once.
  FillLists();
  if (!refreshOnShow_) return;
  refreshOnShow_ = false;
  Refresh();
}

void TeamVersusTeamWindow::ShowRowBox(int row) {
  if (league::Game().GameInProgress) {
    QApplication::beep();
    return;
  }
  if (row < 1 || Z(row) >= boxNames_.size() || boxNames_[Z(row)].empty()) return;
  ShowStoredBoxScore(boxNames_[Z(row)]);
  ActivatedAgain();
}

TeamVsTeamChartWindow::TeamVsTeamChartWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("BbTeamVsTeamGrid");
  setWindowTitle("Team Vs Team Report");
  // The main window's icon, whichever window opened this one.
  if (parent) setWindowIcon(OutermostWindow(parent)->windowIcon());
  auto* page = new QVBoxLayout(this);
  grid_ = NewGrid(this, "Grid");
  grid_->horizontalHeader()->setVisible(false);
  grid_->horizontalHeader()->setStretchLastSection(false);
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  // The table's twips were laid for a proportional face, whose blanks are narrow:
  // in it the abbreviations after their three blanks fit their columns.
  grid_->setFont(QFont());
  grid_->setWordWrap(false);
  grid_->setTextElideMode(Qt::ElideNone);
  page->addWidget(grid_, 1);
  auto* buttons = new QHBoxLayout;
  auto* viewPrint = new QPushButton("View/Print", this);
  viewPrint->setObjectName("ViewPrintCommand");
  auto* exit = new QPushButton("Exit", this);
  exit->setObjectName("Command1");
  buttons->addStretch();
  buttons->addWidget(viewPrint);
  buttons->addWidget(exit);
  page->addLayout(buttons);
  connect(viewPrint, &QPushButton::clicked, this, [this] { ViewPrint(); });
  connect(exit, &QPushButton::clicked, this, [this] { accept(); });
  Build();
  OpenFitted(this, {1100, 640});
}

bool TeamVsTeamChartWindow::event(QEvent* e) {
  // The table follows the games posted while a report was open.
  if (e->type() == QEvent::WindowActivate) Build();
  return QDialog::event(e);
}

void TeamVsTeamChartWindow::Build() {
  const season::VersusTable table = season::BuildVersusTable();
  grid_->clear();
  grid_->setRowCount(static_cast<int>(table.cells.size()));
  grid_->setColumnCount(table.cells.empty() ? 0 : static_cast<int>(table.cells.front().size()));
  for (std::size_t r = 0; r < table.cells.size(); ++r)
    for (std::size_t c = 0; c < table.cells[r].size(); ++c) {
      auto* item = new QTableWidgetItem(ToQt(platform::RTrim(table.cells[r][c])));
      if (r == 0 || c == 0) {
        QFont bold = grid_->font();
        bold.setBold(true);
        item->setFont(bold);
      }
      if (c > 0) item->setTextAlignment(Qt::AlignCenter);
      grid_->setItem(static_cast<int>(r), static_cast<int>(c), item);
    }
  // The widths are the table's twips, at 15 to a pixel, a separator's too.
  grid_->horizontalHeader()->setMinimumSectionSize(1);
  for (std::size_t c = 0; c < table.widths.size(); ++c) grid_->setColumnWidth(static_cast<int>(c), table.widths[c] / 15);
}

void TeamVsTeamChartWindow::ViewPrint() {
  ShowReportLines(season::VersusTableReport());
}

LeagueGamesSummaryWindow::LeagueGamesSummaryWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("BbLeagueGamesSummary");
  setWindowTitle("League Games Summary");
  // The main window's icon, whichever window opened this one.
  if (parent) setWindowIcon(OutermostWindow(parent)->windowIcon());
  auto* page = new QVBoxLayout(this);
  header_ = new QLabel("Date", this);
  header_->setObjectName("HeaderLabel");
  header_->setFont(FixedFont());
  header_->setTextFormat(Qt::PlainText);
  page->addWidget(header_);
  list_ = new QListWidget(this);
  list_->setObjectName("BoxList");
  list_->setFont(FixedFont());
  // The header's columns stand over the list's: both keep the same left edge.
  list_->setStyleSheet("QListWidget::item { padding: 0px; }");
  header_->setContentsMargins(list_->frameWidth() + 3, 0, 0, 0);
  page->addWidget(list_, 1);
  auto* buttons = new QHBoxLayout;
  auto* viewPrint = new QPushButton("View/Print", this);
  viewPrint->setObjectName("BuildCommand");
  auto* exit = new QPushButton("E&xit", this);
  exit->setObjectName("Command1");
  buttons->addStretch();
  buttons->addWidget(viewPrint);
  buttons->addWidget(exit);
  page->addLayout(buttons);
  connect(viewPrint, &QPushButton::clicked, this, [this] { ViewPrint(); });
  connect(exit, &QPushButton::clicked, this, [this] { accept(); });
  connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { ShowLineBox(list_->row(item)); });
  BuildBoxList();
  OpenFitted(this, {1200, 680});
}

bool LeagueGamesSummaryWindow::event(QEvent* e) {
  // Rebuilt from the scores on disk: no selection or scroll position survives.
  if (e->type() == QEvent::WindowActivate) BuildBoxList();
  return QDialog::event(e);
}

void LeagueGamesSummaryWindow::BuildBoxList() {
  setCursor(Qt::WaitCursor);
  league::LoadScores();
  const auto& schedule = league::League().schedule;
  const bool oldestFirst = league::League().setup.GameSetup.Get(records::game_setup::GameLogSortOrder) == 1;
  summary_ = season::BuildGamesSummary(schedule.ScoresTable, schedule.ScoresCount, oldestFirst);
  list_->clear();
  header_->setText(ToQt(season::GamesSummaryHeader()));
  for (const std::string& line : summary_.lines) list_->addItem(ToQt(platform::RTrim(line)));
  unsetCursor();
}

void LeagueGamesSummaryWindow::ViewPrint() {
  setCursor(Qt::WaitCursor);
  const std::vector<std::string> lines = season::GamesSummaryReport(summary_);
  unsetCursor();
  ShowReportLines(lines);
  // The return from the report is an activation: the list is built again.
  BuildBoxList();
}

void LeagueGamesSummaryWindow::ShowLineBox(int line) {
  if (line < 0 || !season::IsGameSummaryLine(summary_, static_cast<std::size_t>(line))) return;
  // No game is in hand behind this modal list: any game line leaves no
  // playoff game, game in progress or game kind, before its box is looked for.
  engine::TheGame().Today.playoff = false;
  league::Game().GameInProgress = false;
  engine::TheGame().GameType = league::GameKind::Unset;
  league::League().teams.GameType = league::GameKind::Unset;
  const auto& schedule = league::League().schedule;
  const std::string box = season::GameOfSummaryLine(summary_, schedule.ScoresTable, static_cast<std::size_t>(line));
  if (box.empty()) return;
  // The box is read in the format its score entry's mark names.
  const int game = summary_.gameOfLine[static_cast<std::size_t>(line)];
  ShowStoredBoxScore(box, schedule.ScoresTable[static_cast<std::size_t>(game)].Get(records::game_score::ResultMark));
  BuildBoxList();
}

void OpenTeamVsTeamChart(QWidget* parent) {
  static QPointer<TeamVsTeamChartWindow> kept;
  ExecKept(kept, parent, [](QWidget* owner) { return new TeamVsTeamChartWindow(owner); },
           [](TeamVsTeamChartWindow&) {});
}

void OpenLeagueGamesSummary(QWidget* parent) {
  static QPointer<LeagueGamesSummaryWindow> kept;
  ExecKept(kept, parent, [](QWidget* owner) { return new LeagueGamesSummaryWindow(owner); },
           [](LeagueGamesSummaryWindow&) {});
}

}  // namespace halvar::ui
