/*
 * Lets the user pick a club, then a player, and shows that player's batting and pitching logs
 * under a filter read from the window's own controls. Choosing a club empties the logs; choosing a
 * player runs Refresh, which collects the filter, builds both logs and fills both grids. The built
 * logs stay in `logs_`, and sorting and the printed report work on that copy rather than on the
 * grids. Combo box rows are turned into club and player numbers through `teams_` and `players_`,
 * which must be refilled together with their lists.
 */
#include "ui/card/game_log_window.h"

#include "ui/platform/window_size.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/pitch/game_setup.h"
#include "league/files/club_face.h"
#include "league/files/league_state.h"
#include "league/files/program_files.h"
#include "league/files/schedule.h"
#include "league/files/setup.h"
#include "records/game_setup_record.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "records/team_record.h"
#include "reports/dispatcher.h"
#include "reports/report_state.h"
#include "rosters/card/card_slot.h"
#include "season/box/games_summary.h"
#include "season/box/report_text.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/platform/screen_fit.h"

namespace halvar::ui::card {

namespace {

constexpr double kTwipsPerPixel = 15.0;
constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

QTableWidget* MakeGrid(QWidget* parent, const char* name) {
  auto* g = new QTableWidget(parent);
  g->setObjectName(name);
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  g->verticalHeader()->hide();
  g->verticalHeader()->setDefaultSectionSize(18);
  // The log's widths are its twips, the narrow spacer column's too; a figure
  // a little wider than its column shows its digits, never an ellipsis.
  g->horizontalHeader()->setMinimumSectionSize(1);
  g->setTextElideMode(Qt::ElideNone);
  g->setWordWrap(false);
  g->setStyleSheet("QTableView::item { padding: 0px 1px; }");
  return g;
}

// Row 0 of `log.cells` holds the titles and sets the column count; the games start at row 1. An
// empty log just leaves the grid without rows or titles.
void FillLog(QTableWidget* g, const season::GameLog& log, const QColor& titles) {
  g->clear();
  g->setRowCount(0);
  if (log.cells.empty()) return;
  const int columns = static_cast<int>(log.cells[0].size());
  g->setColumnCount(columns);
  QStringList heads;
  // Titles and cells as the log writes them: their leading blanks set them over the figures.
  for (const auto& t : log.cells[0]) heads << ToQt(t);
  g->setHorizontalHeaderLabels(heads);
  g->horizontalHeader()->setStyleSheet(QString("QHeaderView::section { background-color: %1; }").arg(titles.name()));
  for (int c = 0; c < columns; ++c) {
    // Widths come in twips, 15 to the pixel: the fallback of 500 for a column without a width
    // gives 33 pixels. A width of 0 hides the column, and the call below also shows again one that
    // an earlier log had hidden.
    const int w = c < static_cast<int>(log.widths.size()) ? log.widths[static_cast<std::size_t>(c)] : 500;
    g->setColumnHidden(c, w == 0);
    if (w > 0) g->setColumnWidth(c, static_cast<int>(w / kTwipsPerPixel));
  }
  for (std::size_t r = 1; r < log.cells.size(); ++r) {
    // Hidden rows are left out altogether, so a grid row is not a row number in the log: with log
    // row 1 hidden, log row 2 lands in grid row 0. OpenGame therefore reads the game from the
    // cell.
    if (r < log.hidden.size() && log.hidden[r]) continue;
    const int row = g->rowCount();
    g->insertRow(row);
    for (int c = 0; c < columns; ++c) {
      // The table takes ownership of the item. Each row must have at least as many cells as the
      // title row, since `c` runs to the title count.
      auto* item = new QTableWidgetItem(ToQt(log.cells[r][static_cast<std::size_t>(c)]));
      item->setTextAlignment((c <= 2 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
      g->setItem(row, c, item);
    }
  }
}

}  // namespace

GameLogWindow::GameLogWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("BBplayerGAMELOGS");
  setWindowTitle("Halvar! PC Baseball Player Game Logs");
  // Its page scrolls on a screen narrower than its filter boxes and grids.
  QWidget* content = ScrollingPage(this, QSize());
  auto* page = new QVBoxLayout(content);
  // The texture picture behind it; none leaves the window plain.
  SetBackgroundPicture(*this, league::TexturePicture());
  SetBackgroundPicture(*content, league::TexturePicture());
  auto* top = new QHBoxLayout;
  page->addLayout(top);
  teamList_ = new QComboBox(this);
  teamList_->setObjectName("TeamList");
  playerList_ = new QComboBox(this);
  playerList_->setObjectName("PlayerList");
  top->addWidget(new QLabel("Team", this));
  top->addWidget(teamList_);
  top->addWidget(new QLabel("Player", this));
  top->addWidget(playerList_, 1);
  regularCheck_ = new QCheckBox("Regular Season", this);
  regularCheck_->setObjectName("GameLogRegularCheck");
  regularCheck_->setChecked(true);
  playoffCheck_ = new QCheckBox("Playoffs", this);
  playoffCheck_->setObjectName("GameLogPlayoffCheck");
  top->addWidget(regularCheck_);
  top->addWidget(playoffCheck_);

  auto* filters = new QHBoxLayout;
  page->addLayout(filters);
  auto* range = new QGroupBox("Date Range", this);
  range->setObjectName("Frame6");
  auto* rl = new QGridLayout(range);
  // Even `k` makes a month list and odd `k` a day list; k = 2 is the last month, at row 1, column
  // 1. Filter and ShowFilter rely on this order in `dates_`. The day lists run to 31 whatever the
  // month.
  for (int k = 0; k < 4; ++k) {
    auto* list = new QComboBox(range);
    if (k % 2 == 0)
      for (const char* m : kMonths) list->addItem(m);
    else
      for (int d = 1; d <= 31; ++d) list->addItem(QString::number(d));
    static constexpr const char* kNames[] = {"FirstMonthList", "FirstDayList", "LastMonthList", "LastDayList"};
    list->setObjectName(kNames[k]);
    dates_.push_back(list);
    rl->addWidget(list, k / 2, 1 + k % 2);
  }
  rl->addWidget(new QLabel("First Day", range), 0, 0);
  rl->addWidget(new QLabel("Last Day", range), 1, 0);
  filters->addWidget(range);
  auto boxes = [this](const char* name, const char* title, std::initializer_list<std::pair<const char*, const char*>> labels) {
    auto* frame = new QGroupBox(title, this);
    frame->setObjectName(name);
    auto* fl = new QGridLayout(frame);
    int k = 0;
    for (const auto& [boxName, label] : labels) {
      auto* box = new QLineEdit(frame);
      box->setObjectName(boxName);
      box->setFixedWidth(40);
      // The boxes are stored in the order they are made, which must be that of
      // season::GameLogFigures. The batting frame is therefore built in a statement of its own
      // before the pitching frame.
      minimums_.push_back(box);
      fl->addWidget(new QLabel(label, frame), k / 5 * 2, k % 5);
      fl->addWidget(box, k / 5 * 2 + 1, k % 5);
      ++k;
    }
    return frame;
  };
  filters->addWidget(boxes("Frame1", "Batting Minimums",
                           {{"ABText", "AB"}, {"HText", "H"}, {"Rtext", "R"}, {"RBItext", "RBI"}, {"WText", "W"},
                            {"KText", "K"}, {"DText", "2B"}, {"TText", "3B"}, {"HRText", "HR"}, {"SBtext", "SB"}}));
  filters->addWidget(boxes("Frame2", "Pitching Minimums",
                           {{"IPtext", "IP"}, {"PITCHHText", "Max H"}, {"PITCHRtext", "Max R"},
                            {"PITCHERtext", "Max ER"}, {"PITCHWText", "W"}, {"PITCHKText", "K"}}));

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("SSTab1");
  // Each tab holds its log and the line that says what a click on it does.
  auto tab = [this](const char* grid, const char* caption) {
    auto* holder = new QWidget(tabs_);
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(2, 2, 2, 2);
    QTableWidget* g = MakeGrid(holder, grid);
    column->addWidget(g, 1);
    column->addWidget(new QLabel("Click game to view box score.", holder));
    tabs_->addTab(holder, caption);
    return g;
  };
  battingGrid_ = tab("BatGrid", "Batting");
  pitchingGrid_ = tab("PitchGrid", "Pitching");
  page->addWidget(tabs_, 1);
  auto* bottom = new QHBoxLayout;
  page->addLayout(bottom);
  bottom->addStretch(1);
  auto* view = new QPushButton("View/Print/Disk", this);
  auto* refresh = new QPushButton("&Refresh", this);
  auto* clear = new QPushButton("Clear Filter", this);
  auto* exit = new QPushButton("E&xit", this);
  view->setObjectName("Command1");
  refresh->setObjectName("Command2");
  clear->setObjectName("SEARCHFILTERcommand");
  exit->setObjectName("ExitCommand");
  for (QPushButton* b : {view, refresh, clear, exit}) bottom->addWidget(b);
  connect(view, &QPushButton::clicked, this, [this] { ViewLog(); });
  connect(refresh, &QPushButton::clicked, this, [this] { Refresh(); });
  connect(clear, &QPushButton::clicked, this, [this] { ClearFilter(); });
  connect(exit, &QPushButton::clicked, this, [this] { accept(); });
  // Connected after the first setChecked, so building the window triggers no refresh. The
  // checkboxes rebuild the logs at once; changed dates and minimums wait for the next Refresh.
  for (QCheckBox* c : {regularCheck_, playoffCheck_}) connect(c, &QCheckBox::toggled, this, [this] { Refresh(); });
  // `activated` fires only on the user's choice, so the setCurrentIndex calls in ShowTeam and
  // ShowPlayer do not call back into these handlers.
  connect(teamList_, &QComboBox::activated, this, [this](int i) {
    if (i >= 0 && i < static_cast<int>(teams_.size())) ShowTeam(teams_[static_cast<std::size_t>(i)]);
  });
  connect(playerList_, &QComboBox::activated, this, [this](int i) { ShowPlayer(i); });
  connect(battingGrid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { Sort(false, c); });
  connect(pitchingGrid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { Sort(true, c); });
  connect(battingGrid_, &QTableWidget::cellClicked, this, [this](int r, int) { OpenGame(false, r); });
  connect(pitchingGrid_, &QTableWidget::cellClicked, this, [this](int r, int) { OpenGame(true, r); });
  // Each opening starts from the whole year and sixteen empty boxes.
  ShowFilter(season::GameLogFilter{});

  ListClubs();
  FitToScreen(this, QSize(1100, 640));
}

// `teams_` and the list are filled in the same order, so a list row is also the index of its club.
// `team_` is not touched: the club last loaded remains the one Refresh builds for.
void GameLogWindow::ListClubs() {
  // The active clubs by city, none of them chosen.
  teams_ = season::TeamsByCity();
  teamList_->clear();
  for (int t : teams_) teamList_->addItem(ToQt(league::ClubCity(t)));
  teamList_->setCurrentIndex(-1);
}

// A club that is not in the list is refused before anything is loaded. On either failure the list
// choice, the players and the shown logs remain as they were.
bool GameLogWindow::ShowTeam(int team) {
  const auto at = std::find(teams_.begin(), teams_.end(), team);
  if (at == teams_.end() || !engine::LoadGameClub(1, team)) return false;
  teamList_->setCurrentIndex(static_cast<int>(at - teams_.begin()));
  team_ = team;
  league::LoadScores();
  players_.clear();
  playerList_->clear();
  for (const auto& p : season::GameLogPlayers(team)) {
    players_.push_back(p.index);
    playerList_->addItem(ToQt(p.label));
  }
  // The old player index means nothing in the new club. Zero makes Refresh do nothing until a
  // player is picked, and the emptied grids keep the former club's games from being clicked.
  player_ = 0;
  logs_ = {};
  FillLog(battingGrid_, {}, palette().window().color());
  FillLog(pitchingGrid_, {}, palette().window().color());
  return true;
}

// Turns a list row into the player index stored beside it. A row out of range, such as -1 for no
// choice, is ignored.
void GameLogWindow::ShowPlayer(int row) {
  if (row < 0 || row >= static_cast<int>(players_.size())) return;
  playerList_->setCurrentIndex(row);
  player_ = players_[static_cast<std::size_t>(row)];
  Refresh();
}

season::GameLogFilter GameLogWindow::Filter() const {
  season::GameLogFilter f;
  f.regularSeason = regularCheck_->isChecked();
  // The game preferences' order: "Oldest To Newest" (1), else newest first.
  f.sortOrder = league::ProgramSetup().Get(records::game_setup::GameLogSortOrder) == 1 ? 1 : 0;
  f.playoffs = playoffCheck_->isChecked();
  // List rows count from 0 and the filter's months and days from 1: "Mar" at row 2 becomes month
  // 3.
  f.firstMonth = dates_[0]->currentIndex() + 1;
  f.firstDay = dates_[1]->currentIndex() + 1;
  f.lastMonth = dates_[2]->currentIndex() + 1;
  f.lastDay = dates_[3]->currentIndex() + 1;
  // `fields` holds pointers into `f`, so writing through them fills the filter that is returned.
  // The boxes' text goes in as typed, without a check here.
  const auto fields = season::GameLogFigures(f);
  for (std::size_t k = 0; k < minimums_.size() && k < fields.size(); ++k) *fields[k] = FromQt(minimums_[k]->text());
  return f;
}

void GameLogWindow::Refresh() {
  const season::GameLogFilter f = Filter();
  // With no player chosen there is nothing to build, so toggling a checkbox in a new window is
  // silent.
  if (player_ <= 0) return;
  // The scores as posted now, read with the hourglass up: a build reads every box of the club.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  league::LoadScores();
  // Built into a local first, so that a failed build cannot overwrite `logs_`.
  season::PlayerGameLogs built = season::BuildLeaguePlayerGameLogs(team_, player_, f);
  // Override cursors stack, so each set needs its restore; doing it here, before the check, lets
  // the message appear with the normal cursor.
  QApplication::restoreOverrideCursor();
  // A player with no games leaves the logs shown, and what works on them, as they were.
  if (!built.ok) {
    platform::ShowMessage(built.message, built.title);
    return;
  }
  logs_ = std::move(built);
  Fill(false);
  Fill(true);
}

void GameLogWindow::Fill(bool pitching) {
  FillLog(pitching ? pitchingGrid_ : battingGrid_, pitching ? logs_.pitching : logs_.batting, palette().window().color());
  // The titles in the club's colours.
  const league::ClubFace face = league::ClubFaceOf(team_);
  // The club's colours keep red in the lowest byte: 0xFF8000 gives red 0, green 128 and blue 255.
  auto colour = [](std::uint32_t v) { return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF)); };
  (pitching ? pitchingGrid_ : battingGrid_)
      ->horizontalHeader()
      ->setStyleSheet(QString("QHeaderView::section { background-color: %1; color: %2; }")
                          .arg(colour(face.background).name(), colour(face.foreground).name()));
}

// Changes only the boxes and date lists: the checkboxes keep their state, and the logs shown stay
// until the next Refresh.
void GameLogWindow::ClearFilter() {
  // The window's own figures emptied and the dates opened to the whole year.
  season::GameLogFilter f = Filter();
  season::ClearGameLogFilter(f, true);
  ShowFilter(f);
}

// The reverse of Filter for dates and minimums: month 3 selects row 2. The filter is taken by
// value because GameLogFigures gives pointers into the object it is handed.
void GameLogWindow::ShowFilter(season::GameLogFilter f) {
  dates_[0]->setCurrentIndex(f.firstMonth - 1);
  dates_[1]->setCurrentIndex(f.firstDay - 1);
  dates_[2]->setCurrentIndex(f.lastMonth - 1);
  dates_[3]->setCurrentIndex(f.lastDay - 1);
  const auto fields = season::GameLogFigures(f);
  for (std::size_t k = 0; k < minimums_.size() && k < fields.size(); ++k) minimums_[k]->setText(ToQt(*fields[k]));
}

// Sorts the kept log itself and then refills its grid, so a report made afterwards from ViewLog
// has the same order.
void GameLogWindow::Sort(bool pitching, int column) {
  if (!logs_.ok) return;
  season::SortGameLog(pitching ? logs_.pitching : logs_.batting, column);
  Fill(pitching);
}

// Takes the game number from the text of column 0. toInt gives 0 for text that is no number, so
// such a row ends at the beep. True means the box score was shown.
bool GameLogWindow::OpenGame(bool pitching, int row) {
  QTableWidget* g = pitching ? pitchingGrid_ : battingGrid_;
  if (row < 0 || row >= g->rowCount() || !g->item(row, 0)) return false;
  const int game = g->item(row, 0)->text().toInt();
  if (game <= 0) {
    QApplication::beep();  // a row with no game behind it
    return false;
  }
  const auto report = rosters::card::ShowCardBox(game);
  if (!report.ok) {
    platform::ShowMessage(report.message, "Box Score");
    return false;
  }
  // The kind is set before the call, which takes no argument to tell a box score from the log
  // report of ViewLog.
  reports::Viewer().ReportKind = "BOX";
  reports::StatReportXXX();
  return true;
}

bool GameLogWindow::ViewLog() {
  if (!logs_.ok) return false;
  // Tab 1 is pitching because its tab was added second; any other index reports the batting log.
  // The report is opened only after its file was written.
  if (!season::WriteReportFile(season::GameLogReport(tabs_->currentIndex() == 1 ? logs_.pitching : logs_.batting))) {
    platform::ShowMessage("The report file could not be written.", "Game Logs");
    return false;
  }
  reports::Viewer().ReportKind = "DATABASE";
  reports::StatReportXXX();
  // Back from the report the club list is built again with no club chosen;
  // the players and the logs stay.
  ListClubs();
  return true;
}

}  // namespace halvar::ui::card
