#include "ui/leaders/league_reports_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "engine/core/game_state.h"
#include "league/files/program_files.h"
#include "league/files/rules.h"
#include "league/files/setup.h"
#include "league/files/parks.h"
#include "league/files/names.h"
#include "league/files/folders.h"
#include "league/files/club_face.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/state_reset.h"
#include "records/park_record.h"
#include "records/league_rules_record.h"
#include "reports/dispatcher.h"
#include "reports/leaders/injury_report.h"
#include "reports/leaders/league_grid.h"
#include "reports/leaders/league_reports.h"
#include "reports/leaders/quick_report.h"
#include "reports/leaders/team_reports.h"
#include "reports/league_lists.h"
#include "reports/report_state.h"
#include "season/box/report_text.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/report/csv_window.h"
#include "ui/platform/kept_window.h"
#include "ui/platform/screen_fit.h"
#include "ui/platform/window_size.h"
#include "ui/leaders/leader_board_window.h"
#include "ui/platform/faces.h"

namespace halvar::ui::leaders {

namespace rl = reports::leaders;

namespace {

// True when the program's own report window showed the report, so that the
// window is active again once it closes; false, after the message, when the
// file could not be written.
bool WriteAndShow(const std::vector<std::string>& lines, const char* kind) {
  if (!season::WriteReportFile(lines)) {
    platform::ShowMessage("The report file could not be written in " + league::LeagueFolderPath(),
                          "Report Not Written");
    return false;
  }
  reports::Viewer().ReportKind = kind;
  return reports::StatReportInOwnWindow();
}

}  // namespace

namespace {

// The window's designed size and the share of the screen's height it opens at.
constexpr QSize kLeagueReportsDesign{1150, 700};
constexpr double kLeagueReportsHeightShare = 0.94;
constexpr int kTwipsPerPixel = 15;

// The grids' fixed cells: white on dark red.
const QColor kFixedBack(128, 0, 0), kFixedFore(255, 255, 255);

// The four choices as "E&xit" left them, for the next opening in this run
// (the close box leaves the first entries for it).
struct LeagueReportChoices {
  int teams = 0, report = 0, set = 0, season = 0;
};
LeagueReportChoices keptChoices;
void ResetKeptChoices() { keptChoices = {}; }
const platform::StateResetRegistrar kKeptChoicesReset{"league reports window's choices", &ResetKeptChoices};

// What "E&xit" leaves of the what-if window for its next opening in this run:
// the report kind, the other season's choice and the grid of the league it
// was built on. The close box, like a first opening, leaves nothing.
struct WhatIfKept {
  bool kept = false;
  int kind = 0, year = 2015 - 1876, league = 0;
  bool otherSeason = false;
  std::string leagueFolder;
  rl::TeamReportGrid grid;
};
WhatIfKept keptWhatIf;
void ResetKeptWhatIf() { keptWhatIf = {}; }
const platform::StateResetRegistrar kKeptWhatIfReset{"what-if window's choices and grid", &ResetKeptWhatIf};

}  // namespace

LeagueReportsWindow::LeagueReportsWindow(QWidget* parent, rl::LeaderTable table)
    : QDialog(parent), table_(std::move(table)), playoff_(rl::LoadPlayoffLines()) {
  setWindowTitle("Halvar! PC Baseball League Reports");
  SetBackgroundPicture(*this, league::TexturePicture());
  auto* top = new QVBoxLayout(this);
  auto* frame = new QGroupBox("League Report");
  frame->setObjectName("Frame1");
  auto* row = new QHBoxLayout(frame);
  report_ = new QComboBox;
  report_->setObjectName("ReportList");
  report_->addItems({"Batting", "Pitching", "Fielding"});
  set_ = new QComboBox;
  set_->setObjectName("Zlist");
  set_->addItems({"Real Stats", "Replay Stats"});
  season_ = new QComboBox;
  season_->setObjectName("RegularPlayoffList");
  season_->addItems({"Regular Season", "Playoffs"});
  teams_ = new QComboBox;
  teams_->setObjectName("LeagueList");
  for (const auto& name : rl::TeamChoiceNames()) teams_->addItem(ToQt(name));
  auto* refresh = new QPushButton("Refresh");
  refresh->setObjectName("Command3");
  auto* csv = new QPushButton("CSV");
  csv->setObjectName("CsvCommand");
  csv->setToolTip(" Export To CSV File ");
  auto* view = new QPushButton("View/Print");
  view->setObjectName("Command2");
  auto* exit = new QPushButton("E&xit");
  exit->setObjectName("Command1");
  // Each list under its caption, left to right: Teams, Report, Statistics, Regular Season\Playoffs.
  const std::pair<const char*, QComboBox*> lists[] = {
      {"Teams", teams_}, {"Report", report_}, {"Statistics", set_}, {"Regular Season\\Playoffs", season_}};
  for (const auto& [caption, box] : lists) {
    auto* column = new QVBoxLayout;
    column->addWidget(new QLabel(caption));
    column->addWidget(box);
    row->addLayout(column);
  }
  row->addStretch(1);
  for (QPushButton* b : {refresh, view, csv, exit}) row->addWidget(b, 0, Qt::AlignBottom);
  top->addWidget(frame);
  const QString fixed = QString("QHeaderView::section { background: %1; color: %2; }").arg(kFixedBack.name(), kFixedFore.name());
  cells_ = new QTableWidget;
  cells_->setObjectName("Grid");
  cells_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  cells_->verticalHeader()->hide();
  cells_->horizontalHeader()->setStyleSheet(fixed);
  cells_->horizontalHeader()->setSectionsClickable(true);
  cells_->installEventFilter(this);
  // The league line 5 twips under the grid (less than a pixel): no layout gap between them.
  auto* gridAndLine = new QVBoxLayout;
  gridAndLine->setSpacing(0);
  gridAndLine->addWidget(cells_);
  // The league line: one row of the same columns under the grid.
  footer_ = new QTableWidget(1, 0);
  footer_->setObjectName("FooterGrid");
  footer_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  footer_->verticalHeader()->hide();
  footer_->horizontalHeader()->hide();
  footer_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  footer_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  footer_->setFocusPolicy(Qt::NoFocus);
  footer_->setSelectionMode(QAbstractItemView::NoSelection);
  gridAndLine->addWidget(footer_);
  top->addLayout(gridAndLine);
  top->addStretch(1);
  connect(cells_->horizontalHeader(), &QHeaderView::sectionResized, this,
          [this](int c, int, int width) { footer_->setColumnWidth(c, width); });
  connect(cells_->horizontalScrollBar(), &QScrollBar::valueChanged, footer_->horizontalScrollBar(), &QScrollBar::setValue);
  connect(cells_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { SortBy(c); });
  // A click in the first club row sorts as a heading click does; rows below it do not.
  connect(cells_, &QTableWidget::cellClicked, this, [this](int r, int c) {
    if (r == 0) SortBy(c);
  });
  RestoreChoices();
  for (QComboBox* box : {report_, set_, season_, teams_})
    connect(box, &QComboBox::currentIndexChanged, this, [this](int) { Refresh(); });
  connect(view, &QPushButton::clicked, this, [this] { ViewReport(); });
  connect(exit, &QPushButton::clicked, this, [this] {
    keptChoices = {teams_->currentIndex(), report_->currentIndex(), set_->currentIndex(), season_->currentIndex()};
    league::SaveGameSetup();
    leftByExit_ = true;
    accept();
  });
  // The close box unloads the window: the next opening starts on the first entries.
  connect(this, &QDialog::rejected, this, [] { keptChoices = {}; });
  connect(refresh, &QPushButton::clicked, this, [this] { RefreshFromFiles(); });
  connect(csv, &QPushButton::clicked, this, [this] {
    // The one save window of the run, as every other grid's export uses.
    CsvWindow& window = KeptCsvWindow(this);
    window.Grid() = CsvGrid();
    window.exec();
    // Back in this window its grid is built afresh, in its own order.
    Refresh();
  });
  Refresh();
  // 0.94 of the screen's height, as wide as the design's proportions make it.
  SizeToScreenShare(this, kLeagueReportsDesign, kLeagueReportsHeightShare);
}

void LeagueReportsWindow::RestoreChoices() {
  const std::pair<QComboBox*, int> kept[] = {
      {teams_, keptChoices.teams}, {report_, keptChoices.report}, {set_, keptChoices.set}, {season_, keptChoices.season}};
  for (const auto& [box, index] : kept)
    if (index >= 0 && index < box->count()) {
      const QSignalBlocker hold(box);
      box->setCurrentIndex(index);
    }
}

void LeagueReportsWindow::Activate(rl::LeaderTable table) {
  leftByExit_ = false;
  table_ = std::move(table);
  playoff_ = rl::LoadPlayoffLines();
  RestoreChoices();
  Refresh();
}

void LeagueReportsWindow::RefreshFromFiles() {
  // The players and playoff lines read again, as the league files now hold them.
  if (auto table = rl::LoadLeaderTable()) table_ = std::move(*table);
  playoff_ = rl::LoadPlayoffLines();
  Refresh();
}

void LeagueReportsWindow::Refresh() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const auto ctx = rl::CurrentBoardContext(table_, set_->currentIndex() + 1, 0);
  const int teams = teams_->currentIndex();
  const auto kind = static_cast<rl::LeagueGridKind>(std::max(0, report_->currentIndex()));
  if (season_->currentIndex() == 1) {
    // The playoffs show the replay figures of their own table, whatever the set says.
    const auto clubs = rl::PlayoffClubTable(ctx.clubs, league::ClubManagers(), table_, playoff_);
    rl::WritePlayoffTeamFile(ctx.clubs, clubs, teams);
    grid_ = rl::BuildLeagueStatisticsGrid(clubs, kind, 2, teams);
  } else {
    auto& clubs = league::League().teams.TeamTable;
    rl::RepairLeagueGridFigures({clubs.data(), clubs.size()}, kind, ctx.set, teams);
    grid_ = rl::BuildLeagueStatisticsGrid(ctx.clubs, kind, ctx.set, teams);
  }
  ShowGrid();
  QApplication::restoreOverrideCursor();
}

void LeagueReportsWindow::ShowGrid() {
  const int cols = static_cast<int>(grid_.headings.size());
  cells_->clear();
  cells_->setColumnCount(cols);
  cells_->setRowCount(static_cast<int>(grid_.rows.size()));
  QStringList headings;
  // The headings as they stand: their leading blanks set them over the figures.
  for (const auto& h : grid_.headings) headings << ToQt(h);
  cells_->setHorizontalHeaderLabels(headings);
  cells_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  auto cell = [](const std::string& text, int c) {
    auto* item = new QTableWidgetItem(ToQt(c == 0 ? platform::RTrim(text) : platform::Trim(text)));
    if (c > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
  };
  for (std::size_t r = 0; r < grid_.rows.size(); ++r)
    for (int c = 0; c < cols && static_cast<std::size_t>(c) < grid_.rows[r].size(); ++c)
      cells_->setItem(static_cast<int>(r), c, cell(grid_.rows[r][static_cast<std::size_t>(c)], c));
  footer_->clear();
  footer_->setColumnCount(cols);
  for (int c = 0; c < cols; ++c) {
    auto* item = cell(static_cast<std::size_t>(c) < grid_.footer.size() ? grid_.footer[static_cast<std::size_t>(c)] : "", c);
    item->setBackground(kFixedBack);
    item->setForeground(kFixedFore);
    footer_->setItem(0, c, item);
  }
  const int rowHeight = cells_->fontMetrics().height() + 8;
  cells_->verticalHeader()->setDefaultSectionSize(rowHeight);
  footer_->setRowHeight(0, rowHeight);
  footer_->setFixedHeight(rowHeight + 2 * footer_->frameWidth());
  FitColumns();
}

void LeagueReportsWindow::FitColumns() {
  // The club column about twice a figure's width; together they fill the
  // grid, each at least as wide as its heading, figures and league line.
  const int cols = cells_->columnCount();
  const int room = std::max(1, cells_->viewport()->width());
  const double club = 0.09 * 1.03, figure = 0.041 * 1.03;
  const QFontMetrics body(cells_->font()), heading(cells_->horizontalHeader()->font());
  for (int c = 0; c < cols; ++c) {
    int widest = heading.horizontalAdvance(cells_->horizontalHeaderItem(c) ? cells_->horizontalHeaderItem(c)->text() : "");
    for (QTableWidget* t : {cells_, footer_})
      for (int r = 0; r < t->rowCount(); ++r)
        if (const QTableWidgetItem* item = t->item(r, c)) widest = std::max(widest, body.horizontalAdvance(item->text()));
    const int share = static_cast<int>(room * (c == 0 ? club : figure));
    const int width = std::max(widest + 12, share);
    cells_->setColumnWidth(c, width);
    footer_->setColumnWidth(c, width);
  }
  // The grid as high as its rows need (the heading row's height, a row's
  // height for each club, and 100 twips), no higher than 0.9 of the window
  // less the frame and 300 twips. Its frame and, where the columns are wider
  // than the grid, its horizontal bar take room of their own: without them
  // the last club would stand under the bar, and a vertical bar beside free room.
  const int rowHeight = cells_->verticalHeader()->defaultSectionSize();
  const int headingHeight = cells_->horizontalHeader()->sizeHint().height();
  const int rows = headingHeight + rowHeight * cells_->rowCount() + 100 / kTwipsPerPixel + 2 * cells_->frameWidth();
  const auto* frame = findChild<QGroupBox*>("Frame1");
  const int available = static_cast<int>(height() * 0.9) - (frame ? frame->height() : 0) - 300 / kTwipsPerPixel;
  int columnsWidth = 0;
  for (int c = 0; c < cols; ++c) columnsWidth += cells_->columnWidth(c);
  const int verticalBar = rows > available ? cells_->verticalScrollBar()->sizeHint().width() : 0;
  const int shown = cells_->width() - 2 * cells_->frameWidth() - verticalBar;
  const int needed = rows + (columnsWidth > shown ? cells_->horizontalScrollBar()->sizeHint().height() : 0);
  cells_->setFixedHeight(std::max(rowHeight, std::min(needed, available)));
}

void LeagueReportsWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  layout()->activate();
  FitColumns();
}

bool LeagueReportsWindow::eventFilter(QObject* watched, QEvent* event) {
  // The columns follow the grid's width.
  if (watched == cells_ && event->type() == QEvent::Resize) FitColumns();
  return QDialog::eventFilter(watched, event);
}

void LeagueReportsWindow::SortBy(int column) {
  if (column < 0 || column >= static_cast<int>(grid_.headings.size())) return;
  rl::SortLeagueGrid(grid_, column, rl::NextHeadingSortAscending(column));
  ShowGrid();
}

void LeagueReportsWindow::ChooseReport(int report) { report_->setCurrentIndex(report); }
void LeagueReportsWindow::ChooseSet(int set) { set_->setCurrentIndex(set == 2 ? 1 : 0); }
void LeagueReportsWindow::ChoosePlayoffs(bool playoffs) { season_->setCurrentIndex(playoffs ? 1 : 0); }
void LeagueReportsWindow::ChooseTeams(int choice) { teams_->setCurrentIndex(choice); }

std::vector<std::string> LeagueReportsWindow::Lines() const {
  return rl::TeamComparisonLines(grid_, static_cast<rl::LeagueGridKind>(std::max(0, report_->currentIndex())));
}

reports::ExportGrid LeagueReportsWindow::CsvGrid() const {
  // The heading row and every club row in the grid's order; the league line stays out.
  reports::ExportGrid e;
  const int cols = static_cast<int>(grid_.headings.size());
  e.Resize(static_cast<int>(grid_.rows.size()) + 1, cols);
  for (int c = 0; c < cols; ++c) {
    e.ColWidth[static_cast<std::size_t>(c)] = cells_->columnWidth(c) * 15;
    e.TextMatrix(0, c) = platform::Trim(grid_.headings[static_cast<std::size_t>(c)]);
    for (std::size_t r = 0; r < grid_.rows.size(); ++r)
      e.TextMatrix(static_cast<int>(r) + 1, c) = platform::Trim(grid_.rows[r][static_cast<std::size_t>(c)]);
  }
  return e;
}

std::vector<std::string> LeagueReportsWindow::ViewReport() {
  const std::vector<std::string> lines = Lines();
  WriteAndShow(lines, "LEAGUE");
  // Back in this window its grid is built afresh, in its own order.
  Refresh();
  return lines;
}

WhatIfWindow::WhatIfWindow(QWidget* parent, rl::LeaderTable table) : QDialog(parent), table_(std::move(table)) {
  setWindowTitle("Halvar! PC Baseball What If Reports");
  SetBackgroundPicture(*this, league::TexturePicture());
  auto* top = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  kind_ = new QComboBox;
  kind_->addItems({"Batting", "Pitching"});
  park_ = new QComboBox;
  park_->setObjectName("PARKList");
  FillParks();
  otherSeason_ = new QCheckBox("Use Below Year/League");
  year_ = new QComboBox;
  year_->setObjectName("YearList");
  for (int y = 1876; y <= 2050; ++y) year_->addItem(QString::number(y));
  year_->setCurrentIndex(2015 - 1876);
  league_ = new QComboBox;
  league_->addItems({"N", "A"});
  auto combo = [](const QStringList& items, int chosen) {
    auto* box = new QComboBox;
    box->addItems(items);
    box->setCurrentIndex(chosen);
    return box;
  };
  teams_ = new QComboBox;
  teams_->setObjectName("TeamList");
  FillTeams();
  view_ = combo({"Batters", "Pitchers", "All"}, 0);
  QStringList positions{"All"};
  const auto& names = league::NameTables().PositionNames;
  for (std::size_t p = 1; p <= 10; ++p) positions << ToQt(platform::Trim(names[p]));
  position_ = combo(positions, 0);
  bats_ = combo({"All", "Left", "Right", "Switch"}, 0);
  throws_ = combo({"All", "Left", "Right"}, 0);
  batMin_ = combo({"None", "1.0 PA/Game", "1.5 PA/Game", "2.0 PA/Game", "2.5 PA/Game", "3.1 PA/Game", "100 AB", "200 AB",
                   "300 AB", "400 AB", "500 AB", "600 AB"},
                  kDefaultBattingMinimum);
  pitchMin_ = combo({"None", "1 Inning/G", "50 Innings", "100 Innings", "150 Innings", "200 Innings", "250 Innings"}, 0);
  QStringList fielding{"None"};
  for (std::size_t p = 1; p <= 9; ++p)
    for (const char* g : {"1 Game at ", "50 Games at ", "100 Games at ", "150 Games at "})
      fielding << QString(g) + ToQt(platform::Trim(names[p]));
  fieldingMin_ = combo(fielding, 0);
  auto* refresh = new QPushButton("&Refresh");
  auto* exit = new QPushButton("E&xit");
  // Each list under its caption, in the frames the report's choices fall into.
  auto captioned = [](QBoxLayout* into, const char* caption, QWidget* box) {
    auto* column = new QVBoxLayout;
    column->addWidget(new QLabel(caption));
    column->addWidget(box);
    into->addLayout(column);
  };
  captioned(row, "Report", kind_);
  auto* whatIf = new QGroupBox("What If?");
  auto* whatIfRow = new QHBoxLayout(whatIf);
  whatIfRow->addWidget(otherSeason_, 0, Qt::AlignBottom);
  captioned(whatIfRow, "League", league_);
  captioned(whatIfRow, "Year", year_);
  captioned(whatIfRow, "Home Park", park_);
  row->addWidget(whatIf, 1);
  printMax_ = new QComboBox;
  printMax_->setObjectName("PrintMaxList");
  printMax_->addItems({"All", "10", "20", "50", "100", "200", "300", "400", "500"});
  auto* view = new QPushButton("&View");
  auto* printDisk = new QGroupBox("Print/Disk");
  auto* printRow = new QHBoxLayout(printDisk);
  captioned(printRow, "Print Max", printMax_);
  printRow->addWidget(view, 0, Qt::AlignBottom);
  row->addWidget(printDisk);
  row->addWidget(refresh, 0, Qt::AlignBottom);
  row->addWidget(exit, 0, Qt::AlignBottom);
  top->addLayout(row);
  auto* filterFrame = new QGroupBox("Filter");
  auto* filters = new QHBoxLayout(filterFrame);
  const std::pair<const char*, QComboBox*> labelled[] = {
      {"Teams", teams_},         {"View", view_},           {"Positions", position_},     {"Bats", bats_},
      {"Throws", throws_},       {"Batting Min", batMin_}, {"Pitching Min", pitchMin_}, {"Fielding Min", fieldingMin_}};
  for (const auto& [label, box] : labelled) captioned(filters, label, box);
  top->addWidget(filterFrame);
  grid_ = new QTableWidget;
  grid_->setFont(FixedFace());
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->verticalHeader()->hide();
  top->addWidget(grid_, 1);
  if (keptWhatIf.kept) {
    kind_->setCurrentIndex(keptWhatIf.kind);
    year_->setCurrentIndex(keptWhatIf.year);
    league_->setCurrentIndex(keptWhatIf.league);
    otherSeason_->setChecked(keptWhatIf.otherSeason);
    // A grid of another league is not shown over this one.
    if (keptWhatIf.leagueFolder == league::LeagueFolderPath()) {
      shown_ = keptWhatIf.grid;
      ShowGrid();
    }
  }
  connect(refresh, &QPushButton::clicked, this, [this] { Refresh(); });
  connect(view, &QPushButton::clicked, this, [this] { ViewReport(); });
  connect(exit, &QPushButton::clicked, this, [this] {
    keptWhatIf = {true,  kind_->currentIndex(), year_->currentIndex(), league_->currentIndex(), otherSeason_->isChecked(),
                  league::LeagueFolderPath(), shown_};
    leftByExit_ = true;
    accept();
  });
  connect(this, &QDialog::rejected, this, [] { keptWhatIf = {}; });
  connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) { SortBy(column); });
  // A click in the first player row sorts as a heading click does.
  connect(grid_, &QTableWidget::cellClicked, this, [this](int r, int column) {
    if (r == 0) SortBy(column);
  });
  OpenFitted(this, {1200, 700});
}

void WhatIfWindow::FillParks() {
  const QSignalBlocker hold(park_);
  park_->clear();
  parks_.clear();
  // The park files read again at each showing; every entry of the sorted
  // list, its name as stored.
  league::LoadParks();
  for (const league::NamedPark& park : league::ParksInOrder()) {
    parks_.push_back(park.park);
    park_->addItem(ToQt(park.name));
  }
}

// Filled at each opening: the league may have changed since the last one.
void WhatIfWindow::FillTeams() {
  const auto& rules = league::CurrentRules();
  QStringList teams{"All Teams"};
  for (std::size_t l = 1; l <= 2; ++l) teams << ToQt(platform::RTrim(rules.Get(records::league_rules::LeagueNames, l)));
  for (std::size_t d = 1; d <= 8; ++d)
    teams << ToQt(platform::RTrim(rules.Get(records::league_rules::LeagueNames, d <= 4 ? 1 : 2)) + "-" +
                  platform::RTrim(rules.Get(records::league_rules::DivisionNames, d)));
  teams << "Free Agents Only";
  teams_->clear();
  teams_->addItems(teams);
  teams_->setCurrentIndex(0);
}

void WhatIfWindow::Activate(rl::LeaderTable table) {
  leftByExit_ = false;
  table_ = std::move(table);
  FillParks();
  FillTeams();
  ResetLists();
  // A grid of another league is not shown over this one.
  if (keptWhatIf.leagueFolder != league::LeagueFolderPath()) {
    shown_ = {};
    ShowGrid();
  }
}

void WhatIfWindow::SortBy(int column) {
  // Each heading click turns round the order of the last one, here or in the league reports' grid.
  rl::SortWhatIfRows(shown_, column, rl::NextHeadingSortAscending(column));
  ShowGrid();
}

std::vector<std::string> WhatIfWindow::ViewReport() {
  const int most = printMax_->currentIndex() <= 0 ? 0 : printMax_->currentText().toInt();
  const std::vector<std::string> lines = rl::WhatIfReportLines(shown_, most);
  if (!season::WriteReportFile(lines)) return {};
  reports::Viewer().ReportKind = "DATABASE";
  // Back from the report window this window is active again: the parks are
  // read anew, the park, team, filter and print lists refilled and on their
  // first entries, the grid stays.
  if (reports::StatReportInOwnWindow()) {
    FillParks();
    FillTeams();
    ResetLists();
  }
  return lines;
}

void WhatIfWindow::ResetLists() {
  for (QComboBox* box : {park_, teams_, view_, position_, bats_, throws_, pitchMin_, fieldingMin_, printMax_})
    box->setCurrentIndex(box->count() > 0 ? 0 : -1);
  batMin_->setCurrentIndex(kDefaultBattingMinimum);
}

void WhatIfWindow::ChoosePark(int park) {
  for (std::size_t i = 0; i < parks_.size(); ++i)
    if (parks_[i] == park) park_->setCurrentIndex(static_cast<int>(i));
}
void WhatIfWindow::ChooseKind(bool pitching) { kind_->setCurrentIndex(pitching ? 1 : 0); }
void WhatIfWindow::ChooseFilters(int teams, int view, int position, int batMinimum) {
  teams_->setCurrentIndex(teams);
  view_->setCurrentIndex(view);
  position_->setCurrentIndex(position);
  batMin_->setCurrentIndex(batMinimum);
}

void WhatIfWindow::Refresh() {
  rl::WhatIfChoice c;
  c.pitching = kind_->currentIndex() == 1;
  const int i = park_->currentIndex();
  c.targetPark = i >= 0 && i < static_cast<int>(parks_.size()) ? parks_[static_cast<std::size_t>(i)] : 0;
  c.otherSeason = otherSeason_->isChecked();
  c.targetYear = year_->currentText().toInt();
  c.targetLeague = league_->currentIndex() + 1;
  c.teams = teams_->currentIndex();
  c.view = view_->currentIndex();
  c.position = position_->currentIndex();
  c.bats = bats_->currentIndex();
  c.throws = throws_->currentIndex();
  c.batMinimumItem = batMin_->currentIndex();
  c.pitchMinimumItem = pitchMin_->currentIndex();
  c.fieldingMinimumItem = fieldingMin_->currentIndex();
  shown_ = rl::WhatIfReport(table_, c, rl::CurrentWhatIfSources());
  ShowGrid();
}

void WhatIfWindow::ShowGrid() {
  grid_->clear();
  grid_->setColumnCount(static_cast<int>(shown_.headings.size()));
  grid_->setRowCount(static_cast<int>(shown_.rows.size()));
  QStringList headings;
  // The headings as they stand: their leading blanks set them over the figures.
  for (const auto& h : shown_.headings) headings << ToQt(h);
  grid_->setHorizontalHeaderLabels(headings);
  grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  for (std::size_t r = 0; r < shown_.rows.size(); ++r)
    for (std::size_t col = 0; col < shown_.rows[r].size(); ++col) {
      auto* item = new QTableWidgetItem(ToQt(shown_.rows[r][col]));
      if (col > 2) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      grid_->setItem(static_cast<int>(r), static_cast<int>(col), item);
    }
  // The designed twips, wider only where the font in use needs more room.
  grid_->resizeColumnsToContents();
  for (std::size_t c = 0; c < shown_.columnTwips.size() && c < shown_.headings.size(); ++c)
    grid_->setColumnWidth(static_cast<int>(c),
                          std::max(grid_->columnWidth(static_cast<int>(c)), shown_.columnTwips[c] / kTwipsPerPixel));
}

QuickLeagueReportWindow::QuickLeagueReportWindow(QWidget* parent, rl::LeaderTable table)
    : QDialog(parent), table_(std::move(table)) {
  setWindowTitle("Quick League Report");
  SetBackgroundPicture(*this, league::TexturePicture());
  auto* top = new QVBoxLayout(this);
  auto* options = new QGroupBox("Quick League Report Options");
  auto* inside = new QHBoxLayout(options);
  auto* leagueFrame = new QGroupBox("League(s)");
  auto* leagueBox = new QVBoxLayout(leagueFrame);
  for (int l = 1; l <= 3; ++l) {
    leagues_[l] = new QCheckBox(l == 3 ? QString("Both Combined") : QString());
    leagues_[l]->setObjectName(QString("LeagueCheck%1").arg(l));
    leagueBox->addWidget(leagues_[l]);
  }
  leagues_[3]->setChecked(true);
  auto* reportFrame = new QGroupBox("Reports");
  auto* reportBox = new QVBoxLayout(reportFrame);
  standings_ = new QCheckBox("Standings");
  scores_ = new QCheckBox("Previous Day Scores");
  rankings_ = new QCheckBox("Team Rankings");
  leaders_ = new QCheckBox("League Leaders");
  for (QCheckBox* b : {standings_, scores_, rankings_, leaders_}) {
    b->setChecked(true);
    reportBox->addWidget(b);
  }
  auto* boxFrame = new QGroupBox("Box Scores");
  auto* boxGrid = new QGridLayout(boxFrame);
  boxScores_ = new QCheckBox("Box Scores");
  boxGrid->addWidget(boxScores_, 0, 0, 1, 3);
  auto numbers = [](int last) {
    auto* box = new QComboBox;
    for (int n = 1; n <= last; ++n) box->addItem(QString::number(n));
    return box;
  };
  startMonth_ = numbers(12), startDay_ = numbers(31), stopMonth_ = numbers(12), stopDay_ = numbers(31);
  startMonth_->setObjectName("StartMonthList"), startDay_->setObjectName("StartDayList");
  stopMonth_->setObjectName("StopMonthList"), stopDay_->setObjectName("StopDayList");
  boxGrid->addWidget(new QLabel("From:"), 1, 0);
  boxGrid->addWidget(startMonth_, 1, 1);
  boxGrid->addWidget(startDay_, 1, 2);
  boxGrid->addWidget(new QLabel("To:"), 2, 0);
  boxGrid->addWidget(stopMonth_, 2, 1);
  boxGrid->addWidget(stopDay_, 2, 2);
  for (QGroupBox* f : {leagueFrame, reportFrame, boxFrame}) inside->addWidget(f);
  top->addWidget(options);
  auto* buttons = new QHBoxLayout;
  auto* build = new QPushButton("Build Report");
  auto* cancel = new QPushButton("Cancel");
  buttons->addStretch(1);
  buttons->addWidget(build);
  buttons->addWidget(cancel);
  top->addLayout(buttons);
  connect(build, &QPushButton::clicked, this, [this] { BuildReport(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  Activate();
}

void QuickLeagueReportWindow::Activate(std::optional<rl::LeaderTable> table) {
  if (table) table_ = std::move(*table);
  league::LoadGameSetup();
  // Both leagues are offered under the names the rules hold, as they stand.
  for (int l = 1; l <= 2; ++l) leagues_[l]->setText(ToQt(platform::RTrim(league::LeagueName(l))));
  // The league's date (in memory) and the range move to the last day played
  // in schedule order, April 15 before any game.
  auto [month, day] = rl::LastPlayedDate();
  if (month < 1 || month > 12 || day < 1 || day > 31) month = 4, day = 15;
  engine::TheGame().Today.month = month;
  engine::TheGame().Today.day = day;
  ChooseRange(month, day, month, day);
}

void QuickLeagueReportWindow::ChooseLeague(int league, bool ticked) {
  if (league >= 1 && league <= 3) leagues_[league]->setChecked(ticked);
}

void QuickLeagueReportWindow::ChooseSections(bool standings, bool scores, bool rankings, bool leaders, bool boxScores) {
  standings_->setChecked(standings);
  scores_->setChecked(scores);
  rankings_->setChecked(rankings);
  leaders_->setChecked(leaders);
  boxScores_->setChecked(boxScores);
}

void QuickLeagueReportWindow::ChooseRange(int firstMonth, int firstDay, int lastMonth, int lastDay) {
  startMonth_->setCurrentIndex(firstMonth - 1);
  startDay_->setCurrentIndex(firstDay - 1);
  stopMonth_->setCurrentIndex(lastMonth - 1);
  stopDay_->setCurrentIndex(lastDay - 1);
}

std::vector<std::string> QuickLeagueReportWindow::BuildReport() {
  rl::QuickReportChoice choice;
  for (int l = 1; l <= 3; ++l) choice.leagues[static_cast<std::size_t>(l)] = leagues_[l]->isChecked();
  choice.standings = standings_->isChecked();
  choice.scores = scores_->isChecked();
  choice.rankings = rankings_->isChecked();
  choice.leaders = leaders_->isChecked();
  choice.boxScores = boxScores_->isChecked();
  choice.playoffRankings = keptChoices.season == 1;
  choice.windowClubs = keptChoices.teams;
  choice.boxRange = {startMonth_->currentIndex() + 1, startDay_->currentIndex() + 1, stopMonth_->currentIndex() + 1,
                     stopDay_->currentIndex() + 1};
  std::string message;
  const auto lines = rl::QuickLeagueReportLines(table_, choice, &message);
  if (!message.empty()) {
    platform::ShowMessage(message, message);
    return lines;
  }
  // The team rankings are built on the league reports window's lists, which
  // keep what the last ticked league's rankings set: its clubs, the replay
  // figures and the fielding report.
  if (choice.rankings)
    for (int l = 3; l >= 1; --l)
      if (choice.leagues[static_cast<std::size_t>(l)]) {
        keptChoices.teams = l == 3 ? 0 : l;
        keptChoices.report = LeagueReportsWindow::kFielding;
        keptChoices.set = 1;
        break;
      }
  // Back from the report window this window is active again: the league
  // names, the league's date and the box range are set afresh.
  if (WriteAndShow(lines, "QUICKLEAGUE")) Activate();
  return lines;
}

int LeagueReportsClubChoice() { return keptChoices.teams; }
bool LeagueReportsOnPlayoffs() { return keptChoices.season == 1; }

void KeepLeagueReportsAfterTeamCharts() {
  keptChoices.report = LeagueReportsWindow::kFielding;
  keptChoices.set = 1;
}

void OpenQuickLeagueReport(QWidget* parent) {
  // Cancel only hides the window: its ticks are there at the next opening.
  static QPointer<QuickLeagueReportWindow> kept;
  OpenKeptOverLeaderTable(parent, "Quick League Report", kept);
}

void ShowStandingsReport(QWidget*) { WriteAndShow(rl::LeagueStandingsReportLines(), "STANDINGS"); }

void ShowCurrentInjuries(QWidget*) {
  const auto table = LeaderTableOrProblem("Current Injuries");
  if (!table) return;
  WriteAndShow(rl::InjuryReportLines(*table), "LEAGUE");
}

void OpenLeagueReports(QWidget* parent) {
  // "E&xit" only hides the window; its close box unloads it, and the next
  // opening starts on the first entries.
  static QPointer<LeagueReportsWindow> kept;
  OpenKeptOverLeaderTable(parent, "League Reports", kept);
  if (kept && !kept->isVisible() && !kept->LeftByExit()) delete kept.data();
}

void OpenWhatIf(QWidget* parent) {
  // "E&xit" only hides the window; its close box unloads it. Every record of
  // the player file under the club it names, none counted as released.
  static QPointer<WhatIfWindow> kept;
  OpenKeptOverLeaderTable(parent, "What If", kept, false);
  if (kept && !kept->isVisible() && !kept->LeftByExit()) delete kept.data();
}

}  // namespace halvar::ui::leaders
