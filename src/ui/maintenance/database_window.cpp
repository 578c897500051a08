/*
 * Shows the league's player table through filters, sorts it, and acts on the players found: print,
 * CSV, export, release, delete and import. Activate and SwitchLeague read the table, fill the
 * lists and end in Display, which gathers the controls into one set of filters, has the grid built
 * and sorted, and hands it to the model. The grid's row 0 holds the headings and its last column
 * the table entry of each player, which ties a row back to the table. While loading_ is set
 * Display does nothing, so several controls can be set for one redraw.
 */
#include "ui/maintenance/database_window.h"

#include <cmath>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include "league/files/names.h"
#include "league/files/program_files.h"
#include "ui/platform/screen_fit.h"
#include "ui/platform/window_size.h"
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <ctime>
#include <span>

#include "league/files/rules.h"
#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "league/files/setup.h"
#include "league/files/startup.h"
#include "league/ratings/season_usage.h"
#include "maintenance/player_export.h"
#include "maintenance/player_table_actions.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "records/team_record.h"
#include "rosters/linked_players.h"
#include "reports/dispatcher.h"
#include "reports/league_lists.h"
#include "reports/report_state.h"
#include "season/box/report_text.h"
#include "ui/card/open_card.h"
#include "ui/leaders/layout_editor_window.h"
#include "ui/platform/drive_folder_list.h"
#include "ui/platform/kept_window.h"
#include "ui/editors/player_tool_windows.h"
#include "ui/report/csv_window.h"
#include "ui/platform/faces.h"

namespace halvar::ui::maintenance {

namespace {

namespace pt = halvar::maintenance::player_table;

// The program's texts are in code page 1252 and Qt's are Unicode. What goes to a control passes
// through ToQt, and what is read back for a filter or a folder passes through FromQt, so that
// accented names compare equal.
QString ToQt(const std::string& cp1252) { return QString::fromStdString(platform::Cp1252ToUtf8(cp1252)); }
std::string FromQt(const QString& text) { return platform::Utf8ToCp1252(text.toStdString()); }

// The view as the opening screen is choice 3 of the setup's list.
constexpr std::uint8_t kDatabaseOpening = 3;

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& l : lines) text += l + "\n";
  return text;
}

QComboBox* List(const std::vector<std::string>& items, QWidget* parent) {
  auto* box = new QComboBox(parent);
  for (const auto& item : items) box->addItem(ToQt(item));
  return box;
}

}  // namespace

// --- the model ------------------------------------------------------------------

void PlayerGridModel::SetGrid(const pt::Grid& grid) {
  // The model keeps its own copy, so later changes to the caller's grid do not reach the view. The
  // reset makes the view drop its old indexes, which may lie past the end of a shorter grid.
  beginResetModel();
  grid_ = grid;
  endResetModel();
}

// PressHeading reorders the model's own grid in place; the reset here makes the view read the rows
// again.
void PlayerGridModel::Sorted() {
  beginResetModel();
  endResetModel();
}

// A table has no rows under a cell, so a valid parent answers 0.
int PlayerGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : grid_.Players(); }

int PlayerGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : grid_.Cols(); }

QVariant PlayerGridModel::data(const QModelIndex& index, int role) const {
  // View row 0 is grid row 1, the first player, because grid row 0 holds the headings; the row
  // test adds the same 1.
  if (!index.isValid() || index.row() + 1 >= grid_.Rows() || index.column() >= grid_.Cols()) return {};
  if (role == Qt::DisplayRole) return ToQt(grid_.Cell(index.row() + 1, index.column()));
  // The first three columns read from the left, the later ones line up at the right.
  if (role == Qt::TextAlignmentRole)
    return index.column() >= 3 ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
  return {};
}

QVariant PlayerGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal || grid_.Rows() == 0 || section >= grid_.Cols()) return {};
  return ToQt(platform::Trim(grid_.Cell(0, section)));
}

// --- the window -------------------------------------------------------------------

DatabaseWindow::DatabaseWindow(QWidget* parent, int layout, std::function<void()> afterRead) : QDialog(parent) {
  setWindowTitle("Halvar! PC Baseball Database ");
  SetBackgroundPicture(*this, league::TexturePicture());
  league::RefreshReportLayouts();
  // The controls must exist before Activate, which fills them and ends by showing the first grid.
  BuildControls();
  Activate(layout, std::move(afterRead));
}

// Runs when the window is made and again when a kept one is reopened. A negative layout takes the
// stored report choice. The lists are filled after the table is read, and ChooseLayout comes last
// since it sets the layout's filters and displays the grid.
void DatabaseWindow::Activate(int layout, std::function<void()> afterRead) {
  afterRead_ = std::move(afterRead);
  ReadTable();
  // The opening choice may have been made in the setup since the last opening.
  if (league::ProgramSetup().Get(records::game_setup::OpeningScreen) == kDatabaseOpening) openingCheck_->setChecked(true);
  ColourHeadings();
  // FillLists changes many controls at once; a grid built halfway through would mix old and new
  // choices.
  loading_ = true;
  FillLists();
  loading_ = false;
  ChooseLayout(layout >= 0 ? layout : pt::StoredReportChoice());
}

void DatabaseWindow::BuildControls() {
  // The filters and the grid scroll on a screen narrower than they stand.
  QWidget* content = ScrollingPage(this, QSize(1180, 600));
  auto* menuBar = new QMenuBar(this);
  QMenu* tools = menuBar->addMenu("Tools");
  connect(tools->addAction("Export Found Players"), &QAction::triggered, this, [this] { ExportFound(); });
  connect(tools->addAction("Release Found Players"), &QAction::triggered, this, [this] { ReleaseFound(false); });
  connect(tools->addAction("Delete Found Players"), &QAction::triggered, this, [this] { ReleaseFound(true); });
  connect(tools->addAction("Import Players"), &QAction::triggered, this, [this] { ImportPlayers(); });
  layout()->setMenuBar(menuBar);
  auto* outer = new QVBoxLayout(content);

  currentLabel_ = new QLabel(this);
  outer->addWidget(currentLabel_);
  auto* filters = new QGridLayout;
  // Each filter takes two grid columns, the caption's and the control's: filter column 3 stands in
  // grid columns 6 and 7.
  auto add = [&](int row, int column, const char* caption, QWidget* w) {
    filters->addWidget(new QLabel(caption, this), row, column * 2);
    filters->addWidget(w, row, column * 2 + 1);
  };
  reportList_ = new QComboBox(this);
  reportList_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // The order matters: item 0 is statistic set 1 and item 1 is set 2, and the code converts
  // between them by adding or taking 1.
  statList_ = List({"Real", "Replay"}, this);
  teamList_ = new QComboBox(this);
  batterPitcherList_ = List(pt::BatterPitcherItems(), this);
  batsList_ = List(pt::BatsItems(), this);
  throwsList_ = List(pt::ThrowsItems(), this);
  positionList_ = List(pt::PositionItems(), this);
  batMinList_ = List(pt::BatMinItems(), this);
  pitchMinList_ = List(pt::PitchMinItems(), this);
  fieldingMinList_ = List(pt::FieldingMinItems(), this);
  printMaxList_ = List(pt::PrintMaxItems(), this);
  recentList_ = new QComboBox(this);
  firstYearText_ = new QLineEdit(this);
  lastYearText_ = new QLineEdit(this);
  searchText_ = new QLineEdit(this);
  abbrevText_ = new QLineEdit(this);
  for (QLineEdit* e : {firstYearText_, lastYearText_, abbrevText_}) e->setMaximumWidth(70);
  firstYearText_->setObjectName("FirstYearText");
  lastYearText_->setObjectName("LastYearText");
  searchText_->setObjectName("SearchText");
  abbrevText_->setObjectName("AbbrevText");
  batsList_->setObjectName("BatsList");
  reportList_->setObjectName("ReportList");
  add(0, 0, "Report", reportList_);
  add(0, 1, "Stats", statList_);
  add(0, 2, "Teams", teamList_);
  add(0, 3, "", batterPitcherList_);
  add(0, 4, "Bats", batsList_);
  add(0, 5, "Throws", throwsList_);
  add(1, 0, "Positions", positionList_);
  add(1, 1, "Batting Min", batMinList_);
  add(1, 2, "Pitching Min", pitchMinList_);
  add(1, 3, "Fielding Min", fieldingMinList_);
  add(1, 4, "Print Max", printMaxList_);
  add(1, 5, " Recent", recentList_);
  auto* years = new QHBoxLayout;
  years->addWidget(firstYearText_);
  years->addWidget(lastYearText_);
  filters->addWidget(new QLabel("Year", this), 2, 0);
  filters->addLayout(years, 2, 1);
  add(2, 1, "Name: Last,First", searchText_);
  add(2, 2, "Team Abbrev", abbrevText_);
  auto* checks = new QHBoxLayout;
  freeAgentCheck_ = new QCheckBox("Free Agents", this);
  positionCheck_ = new QCheckBox("Position", this);
  yearCheck_ = new QCheckBox("Year", this);
  ageCheck_ = new QCheckBox("Age", this);
  ratingCheck_ = new QCheckBox("Rating", this);
  valueCheck_ = new QCheckBox("Value", this);
  freeAgentCheck_->setObjectName("FreeAgentCheck");
  positionCheck_->setObjectName("PositionCheck");
  yearCheck_->setObjectName("YearCheck");
  ageCheck_->setObjectName("AgeCheck");
  ratingCheck_->setObjectName("RatingCheck");
  valueCheck_->setObjectName("ValueCheck");
  for (QCheckBox* c : {freeAgentCheck_, positionCheck_, yearCheck_, ageCheck_, ratingCheck_, valueCheck_}) checks->addWidget(c);
  auto* opening = new QCheckBox("Opening Screen", this);
  opening->setObjectName("OpeningCheck");
  opening->setToolTip(" Display this screen when starting the program.  Open the setup screen to select an opening screen. ");
  connect(opening, &QCheckBox::toggled, this, [](bool on) { league::KeepOpeningScreen(kDatabaseOpening, on); });
  checks->addWidget(opening);
  openingCheck_ = opening;
  // The check boxes start at grid column 6, right of the year, name and abbreviation filters, and
  // span the six columns left.
  filters->addLayout(checks, 2, 6, 1, 6);
  outer->addLayout(filters);

  model_ = new PlayerGridModel(this);
  view_ = new QTableView(this);
  view_->setModel(model_);
  view_->verticalHeader()->hide();
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->setFont(FixedFace());
  view_->verticalHeader()->setDefaultSectionSize(18);
  outer->addWidget(view_, 1);
  notAllLabel_ = new QLabel(pt::kNotAllDisplayed, this);
  notAllLabel_->setToolTip(" Narrow your search, not all displayed. Maximum display is 5000 players.");
  notAllLabel_->hide();
  keyPicture_ = new QPlainTextEdit(this);
  keyPicture_->setReadOnly(true);
  keyPicture_->setFont(FixedFace());
  keyPicture_->hide();
  // The key's own close label, "X", at its upper right corner.
  keyClose_ = new QPushButton("X", keyPicture_);
  keyClose_->setFlat(true);
  keyClose_->setFixedSize(22, 22);
  connect(keyClose_, &QPushButton::clicked, keyPicture_, &QWidget::hide);
  // The key stands over the grid, not beside it: it is placed when shown.
  keyPicture_->setParent(content);
  keyPicture_->resize(480, 420);

  auto* buttons = new QHBoxLayout;
  auto* print = new QPushButton("&View/Print", this);
  auto* csv = new QPushButton("CSV", this);
  csv->setToolTip(" Export To CSV File ");
  auto* refresh = new QPushButton("&Refresh", this);
  auto* key = new QPushButton(" View Stat Key ", this);
  key->setToolTip(" Click to view current stat categories. ");
  auto* exit = new QPushButton("E&xit", this);
  exit->setObjectName("ExitCommand");
  auto* layoutButton = new QPushButton("&Layout", this);
  buttons->addWidget(notAllLabel_);
  buttons->addStretch();
  for (QPushButton* b : {key, print, csv, refresh, exit, layoutButton}) buttons->addWidget(b);
  connect(layoutButton, &QPushButton::clicked, this, [this] { EditLayouts(); });
  outer->addLayout(buttons);
  connect(print, &QPushButton::clicked, this, [this] { PrintGrid(); });
  // The CSV window gets a copy of the grid, so whatever is changed there leaves the table on the
  // screen alone.
  connect(csv, &QPushButton::clicked, this, [this] {
    CsvWindow& window = KeptCsvWindow(this);
    window.Grid() = CsvCopy();
    window.SetFolder(ToQt(league::LeagueFolderPath()));
    window.exec();
  });
  connect(refresh, &QPushButton::clicked, this, [this] { Display(); });
  connect(key, &QPushButton::clicked, this, [this] { ToggleStatKey(); });
  connect(exit, &QPushButton::clicked, this, [this] {
    StoreChoices();
    // The team choice only when an item is selected; else it stays as stored.
    const int team = teamList_->currentIndex() >= 0 ? teamList_->currentIndex() : pt::StoredTeamChoice();
    // The report list may have no item selected, which reads -1 and is stored as layout 0. The
    // statistic set goes back as stored, not as the list reads, since Display may have moved the
    // list to "Replay".
    pt::StoreViewChoices(std::max(reportList_->currentIndex(), 0), team, pt::StoredStatSet());
    league::SaveGameSetup();
    accept();
  });

  // The activated signal comes from the user's choice and not from setCurrentIndex, so the
  // handlers can set these same lists without calling themselves again.
  connect(reportList_, &QComboBox::activated, this, [this](int i) { ChooseLayout(i); });
  connect(statList_, &QComboBox::activated, this, [this](int i) { SetStatSet(i + 1); });
  connect(teamList_, &QComboBox::activated, this, [this](int i) { SetTeamItem(i); });
  for (QComboBox* box : {batterPitcherList_, batsList_, throwsList_, positionList_, batMinList_, pitchMinList_,
                         fieldingMinList_})
    connect(box, &QComboBox::activated, this, [this] {
      StoreChoices();
      Display();
    });
  // The print limit changes what is printed, not what is shown.
  connect(printMaxList_, &QComboBox::activated, this, [this] { StoreChoices(); });
  // The textChanged signal also comes when the program sets the text, which is how SetSearch gets
  // its new grid. Each keystroke runs a full display.
  for (QLineEdit* e : {searchText_, abbrevText_}) connect(e, &QLineEdit::textChanged, this, [this] { Display(); });
  for (QLineEdit* e : {firstYearText_, lastYearText_})
    connect(e, &QLineEdit::textChanged, this, [this](const QString& t) {
      // A year redraws only once it is plausible: while "1927" is typed, 1, 19 and 192 are passed
      // over and the fourth digit displays the grid.
      const double v = platform::Val(FromQt(t));
      if (v >= 1880 && v <= 2100) Display();
    });
  connect(freeAgentCheck_, &QCheckBox::toggled, this, [this] { Display(); });
  for (QCheckBox* c : {positionCheck_, yearCheck_, ageCheck_, ratingCheck_, valueCheck_})
    connect(c, &QCheckBox::toggled, this, [this] {
      // With no players listed, these check boxes wait for the next display.
      if (Grid().Players() > 0) Display();
    });
  connect(view_->horizontalHeader(), &QHeaderView::sectionPressed, this, [this](int c) { PressHeading(c); });
  // The view counts from the first player, the grid from its heading row, hence the 1 added.
  connect(view_, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { OpenRow(i.row() + 1); });
  connect(recentList_, &QComboBox::activated, this, [this](int i) { SwitchLeague(recentList_->itemText(i)); });
  // Most of the screen's height, the design's proportions kept.
  SizeToScreenShare(this, QSize(1200, 760), 0.94);
  // Display scales the columns against this width, so it is taken only after the window has been
  // sized to the screen.
  loadedWidth_ = width();
}

// The headings take the setup's grid colours: entry 3 the ground, entry 2 the text.
void DatabaseWindow::ColourHeadings() {
  // The stored number has red in its low byte, so 255 is pure red and becomes "#ff0000", the form
  // a style sheet takes.
  const auto colour = [](std::size_t k) {
    const auto v = static_cast<std::uint32_t>(league::ProgramSetup().Get(records::game_setup::GridColors, k));
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF).name();
  };
  view_->horizontalHeader()->setStyleSheet(
      QString("QHeaderView::section { background-color: %1; color: %2; border: 0; border-right: 1px solid gray; "
              "border-bottom: 1px solid gray; padding: 2px; }").arg(colour(3), colour(2)));
}

// The order counts: the table and its playoff figures are loaded, then the caller's afterRead
// runs, and the combined entries are added last, so that they stand behind the finished table.
// Each pass starts from a newly loaded table, before Display makes row numbers refer to it.
void DatabaseWindow::ReadTable() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  reports::LoadLeaguePlayerTable();
  pt::LoadTablePlayoffStats();
  if (afterRead_) afterRead_();
  LinkStintsOfOnePlayer();
  QApplication::restoreOverrideCursor();
}

void DatabaseWindow::LinkStintsOfOnePlayer() {
  // A player with two clubs of one league gets a combined entry after the
  // table's last, its Team cell the two clubs' codes ("NYA-BOS").
  auto& rules = league::League().rules;
  // Entry 0 is not a player, so a count of 500 needs 501 entries. Trimming to that size first
  // makes the scan's new entries follow straight after the last counted one; a negative count is
  // taken as 0.
  rules.DatabasePlayers.resize(static_cast<std::size_t>(std::max(0, rules.DatabasePlayerCount)) + 1);
  const auto& clubs = league::League().teams.TeamTable;
  const rosters::LinkedPlayers linked =
      rosters::ScanComboPlayers(rules.DatabasePlayers, std::span<const records::TeamRecord>(clubs.data(), clubs.size()));
  // The scan may have lengthened the table; the count follows its size, less entry 0.
  rules.DatabasePlayerCount = static_cast<std::int32_t>(rules.DatabasePlayers.size()) - 1;
  const auto entries = rules.DatabasePlayers.size();
  // These lists run beside the player table under the same entry numbers, so each is brought to
  // its new length. Without that, the number of a combined entry would point past their ends.
  league::SeasonUsage().DatabasePlayers2.resize(entries);
  pt::TableExtras().DatabasePlayoffStats.resize(entries);
  pt::TableExtras().CombinedPlayerTeams = linked.labels;
  pt::TableExtras().CombinedPlayerTeams.resize(entries);
}

// Refills what depends on the league: the caption, the recent folders, the teams and the layout
// names. It selects the stored team and statistic set but leaves the report list for the caller to
// set. Callers set loading_ around it.
void DatabaseWindow::FillLists(bool leaguePrefixes) {
  // The main window's current-league caption, where the view was opened from it.
  QString caption = ToQt(league::LeagueFolderPath());
  // The nearest parent with a filled label of that name wins; with none, the league folder's path
  // stands as the caption.
  for (QWidget* w = parentWidget(); w; w = w->parentWidget())
    if (auto* label = w->findChild<QLabel*>("CurrentLabel", Qt::FindDirectChildrenOnly); label && !label->text().isEmpty()) {
      caption = label->text();
      break;
    }
  currentLabel_->setText(" " + caption + " ");
  recentList_->clear();
  // The recent folders are read from entry 1 to 20. A trimmed text of three characters or fewer is
  // passed over, so a bare drive such as "C:\" is not offered.
  for (int i = 1; i <= 20; ++i) {
    const std::string& r = league::RecentLeagueFolders()[static_cast<std::size_t>(i)];
    if (platform::Trim(r).size() > 3) recentList_->addItem(ToQt(r));
  }
  // The list reads the current league, wherever it stands in it.
  const std::string current = league::League().folders.LeagueFolder;
  recentList_->setPlaceholderText(ToQt(current));
  // With nothing selected the placeholder shows the current league, which covers a league that is
  // not among the recent ones. The loop then selects its item if there is one, upper and lower
  // case being alike.
  recentList_->setCurrentIndex(-1);
  for (int i = 0; i < recentList_->count(); ++i)
    if (platform::UCase(FromQt(recentList_->itemText(i))) == platform::UCase(current)) {
      recentList_->setCurrentIndex(i);
      break;
    }
  teamList_->clear();
  for (const auto& item : pt::TeamListItems(leaguePrefixes)) teamList_->addItem(ToQt(item));
  // Display turns a selected item into a team with this list, so it is taken anew whenever the
  // items are.
  listTeams_ = pt::TeamListTeams();
  const int team = pt::StoredTeamChoice();
  // The last item, the free agents, is not restored. In a list of 33 a stored 31 is selected
  // again, while 32 or more falls back to item 0.
  teamList_->setCurrentIndex(team < teamList_->count() - 1 ? team : 0);
  reportList_->clear();
  for (int k = 0; k < pt::kLayouts; ++k) reportList_->addItem(ToQt(pt::LayoutName(k)));
  statList_->setCurrentIndex(pt::StoredStatSet() - 1);
}

void DatabaseWindow::EditLayouts() {
  // The selection is kept first, because clearing the list below loses it; with nothing selected,
  // layout 0 is edited.
  const int shown = std::max(reportList_->currentIndex(), 0);
  leaders::OpenLayoutEditor(this, shown);
  // The names may have changed; the view keeps its own layout.
  reportList_->clear();
  for (int k = 0; k < pt::kLayouts; ++k) reportList_->addItem(ToQt(pt::LayoutName(k)));
  ChooseLayout(shown);
}

// A layout brings its own filters: the choices kept for it replace what all the filter lists show,
// and then one display follows. The year, name, abbreviation and team filters stay as they are.
void DatabaseWindow::ChooseLayout(int layout) {
  // A number out of range is moved to the nearest layout, so a stored choice that is too high
  // opens the last one.
  layout = std::clamp(layout, 0, pt::kLayouts - 1);
  const pt::LayoutChoices c = pt::ChooseLayout(layout);
  loading_ = true;
  reportList_->setCurrentIndex(layout);
  statList_->setCurrentIndex(pt::StoredStatSet() - 1);
  batterPitcherList_->setCurrentIndex(c.batterPitcher);
  batsList_->setCurrentIndex(c.bats);
  throwsList_->setCurrentIndex(c.throws);
  positionList_->setCurrentIndex(c.position);
  batMinList_->setCurrentIndex(c.batMin);
  pitchMinList_->setCurrentIndex(c.pitchMin);
  fieldingMinList_->setCurrentIndex(c.fieldingMin);
  printMaxList_->setCurrentIndex(c.printMax);
  // The sort state is told of the new layout before Display, since SortAfterDisplay works from it.
  pt::LayoutChosen(sort_, layout);
  loading_ = false;
  Display();
}

// Takes set 2 as "Replay" and other numbers as "Real", set 1.
void DatabaseWindow::SetStatSet(int set) {
  statList_->setCurrentIndex(set == 2 ? 1 : 0);
  // Only the set changes; the layout and team choices are written back as stored.
  pt::StoreViewChoices(pt::StoredReportChoice(), pt::StoredTeamChoice(), set == 2 ? 2 : 1);
  league::SaveGameSetup();
  // Where the real statistics are hidden the list goes back to "Replay", while the set just stored
  // stays the one chosen.
  if (league::RealStatsHidden()) statList_->setCurrentIndex(1);
  Display();
}

void DatabaseWindow::SetTeamItem(int item) {
  // The item is clamped first, and what is stored is the item the list then shows.
  teamList_->setCurrentIndex(std::clamp(item, 0, teamList_->count() - 1));
  pt::StoreTeamChoice(teamList_->currentIndex());
  Display();
}

// The text box's own signal displays the grid, so a text equal to the present one changes nothing.
void DatabaseWindow::SetSearch(const QString& text) { searchText_->setText(text); }

void DatabaseWindow::StoreChoices() {
  const int layout = reportList_->currentIndex();
  pt::LayoutChoices c;
  c.batterPitcher = batterPitcherList_->currentIndex(), c.bats = batsList_->currentIndex();
  c.throws = throwsList_->currentIndex(), c.position = positionList_->currentIndex();
  c.batMin = batMinList_->currentIndex(), c.pitchMin = pitchMinList_->currentIndex();
  c.fieldingMin = fieldingMinList_->currentIndex(), c.printMax = printMaxList_->currentIndex();
  // The window's lists hold no sort column or order, so both are carried over from the stored
  // choices; otherwise changing a filter would wipe out the layout's sort.
  const pt::LayoutChoices stored = pt::StoredChoices(layout);
  c.sortColumn = stored.sortColumn, c.sortOrder = stored.sortOrder;
  // The layout's own lists only: the statistic set is stored at its own
  // choice, as the list may read "Replay" where the real set was chosen.
  pt::StoreChoices(layout, c);
}

// The one way to a new grid: each control is read again on every call, so no filter state is kept
// apart from the controls. The steps keep their order, build, sort, store, then show, since the
// model copies the grid and a later sort would not reach the view.
void DatabaseWindow::Display() {
  if (loading_) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  pt::Filters f;
  f.layout = reportList_->currentIndex();
  f.statSet = statList_->currentIndex() + 1;
  const int item = teamList_->currentIndex();
  f.teamShown = pt::TeamShownFor(item, teamList_->count(), listTeams_);
  // The team list's last item stands for the free agents and not for a club.
  f.freeAgentsOnly = item == teamList_->count() - 1;
  f.freeAgentCheck = freeAgentCheck_->isChecked();
  f.firstYear = FromQt(firstYearText_->text()), f.lastYear = FromQt(lastYearText_->text());
  f.abbrev = FromQt(abbrevText_->text()), f.search = FromQt(searchText_->text());
  f.batterPitcher = batterPitcherList_->currentIndex(), f.bats = batsList_->currentIndex();
  f.throws = throwsList_->currentIndex(), f.position = positionList_->currentIndex();
  f.batMin = batMinList_->currentIndex(), f.pitchMin = pitchMinList_->currentIndex();
  f.fieldingMin = fieldingMinList_->currentIndex(), f.printMax = printMaxList_->currentIndex();
  f.positionCheck = positionCheck_->isChecked(), f.yearCheck = yearCheck_->isChecked();
  f.ageCheck = ageCheck_->isChecked(), f.ratingCheck = ratingCheck_->isChecked(), f.valueCheck = valueCheck_->isChecked();
  pt::Grid g = pt::DisplayData(f);
  // The grid may come back with the replay set though "Real" was asked for; the list then follows
  // what is shown.
  if (g.statSet == 2) statList_->setCurrentIndex(1);
  pt::SortAfterDisplay(sort_, g, f.layout);
  league::SaveGameSetup();
  model_->SetGrid(g);
  // The layout's widths grow and shrink with the window against its width when made.
  const double scale = loadedWidth_ > 0 ? static_cast<double>(width()) / loadedWidth_ : 1.0;
  // Widths are set anew on each display, because another layout may bring other columns and other
  // widths.
  for (int c = 0; c < g.Cols(); ++c) {
    // A tenth wider than laid out; grid units are twips, fifteen to a pixel.
    constexpr int kTwipsPerPixel = 15;
    // In a window first 1200 wide and now 1500 the scale is 1.25, so a column of 1000 twips
    // becomes 1375, which is 91 whole pixels.
    const double twips = std::nearbyint(g.widths[static_cast<std::size_t>(c)] * 1.1 * scale);
    // A column laid out with no width stays at 0; only one with some width is widened to fit its
    // heading.
    int width = static_cast<int>(twips) / kTwipsPerPixel;
    // The heading is read whole where this font would cut it: the name
    // column's is the layout's name.
    if (width > 0) {
      const QString heading = model_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
      width = std::max(width, view_->horizontalHeader()->fontMetrics().horizontalAdvance(heading) + 16);
    }
    view_->setColumnWidth(c, width);
  }
  // The last column holds the table entry numbers. It is hidden, not left out, because EntryAtRow
  // reads it.
  view_->setColumnHidden(g.Cols() - 1, true);
  notAllLabel_->setVisible(g.notAllDisplayed);
  // An open key would still list the categories of the layout shown before, so its text is
  // replaced too.
  if (keyPicture_->isVisible()) keyPicture_->setPlainText(ToQt(Joined(pt::StatKeyLines(f.layout))));
  QApplication::restoreOverrideCursor();
}

void DatabaseWindow::PressHeading(int column) {
  // The hidden entry column is left out along with numbers outside the grid.
  if (loading_ || column < 0 || column >= Grid().Cols() - 1) return;
  if (platform::Trim(Grid().Cell(0, column)) == "Salary") return;
  // This reorders the grid already shown, with no new filtering, so the same players stay listed.
  // The entry number moves with its row and still leads to the right player.
  pt::SortOnHeading(sort_, model_->Grid(), reportList_->currentIndex(), column);
  model_->Sorted();
  league::SaveGameSetup();
}

void DatabaseWindow::ToggleStatKey() {
  if (keyPicture_->isVisible()) {
    keyPicture_->hide();
    return;
  }
  // The text is made each time the key opens, since the layout may have changed while it was
  // hidden.
  keyPicture_->setPlainText(ToQt(Joined(pt::StatKeyLines(reportList_->currentIndex()))));
  const QRect grid = view_->geometry();
  // Centred on half the grid's width, 100 twips below the grid's top.
  constexpr int kKeyDropTwips = 100, kTwipsPerPixel = 15;
  // For a grid 1160 wide the key, 480 wide, starts at 340; the drop of 100 twips comes to 6 whole
  // pixels.
  keyPicture_->move(grid.width() / 2 - keyPicture_->width() / 2, grid.y() + kKeyDropTwips / kTwipsPerPixel);
  keyPicture_->show();
  keyPicture_->raise();
  keyClose_->move(keyPicture_->width() - keyClose_->width() - 20, 2);
  // Raised after the key itself, so that the close button is not covered by the text area.
  keyClose_->raise();
}

// Prints the grid as it is shown and sorted, up to the limit chosen in the print list. The viewer
// is started only after the report file has been written, so a failed write cannot bring up an
// older report; the result tells the caller which it was.
bool DatabaseWindow::PrintGrid() {
  StoreChoices();
  league::SaveGameSetup();
  const auto lines = pt::PrintLines(Grid(), FromQt(printMaxList_->currentText()));
  if (!season::WriteReportFile(lines)) {
    platform::ShowMessage("The report file could not be written in " + league::LeagueFolderPath(),
                          "Report Not Written");
    return false;
  }
  // The kind is set before the call that opens the report, so that the call finds it in the
  // viewer's state.
  reports::Viewer().ReportKind = "DATABASE";
  reports::StatReportXXX();
  return true;
}

// Copies the whole grid, the heading row and the hidden entry column with it, so row and column
// numbers are the same in both.
reports::ExportGrid DatabaseWindow::CsvCopy() const {
  reports::ExportGrid e;
  const auto& g = Grid();
  e.Resize(g.Rows(), g.Cols());
  for (int c = 0; c < g.Cols(); ++c) e.ColWidth[static_cast<std::size_t>(c)] = g.widths[static_cast<std::size_t>(c)];
  for (int r = 0; r < g.Rows(); ++r)
    for (int c = 0; c < g.Cols(); ++c) e.TextMatrix(r, c) = g.Cell(r, c);
  return e;
}

// Takes a grid row, where 1 is the first player. The heading row and rows outside the grid give 0,
// which OpenRow takes as no player.
int DatabaseWindow::EntryAtRow(int row) const {
  const auto& g = Grid();
  if (row < 1 || row >= g.Rows()) return 0;
  return static_cast<int>(platform::Val(g.Cell(row, g.Cols() - 1)));
}

void DatabaseWindow::OpenRow(int row) {
  const int entry = EntryAtRow(row);
  if (entry <= 0) return;
  card::OpenDatabasePlayerCard(this, entry);
}

// Acts on the players listed, not on the selected rows, so the filters decide who is released or
// deleted. Two questions must both be answered yes before anything changes.
void DatabaseWindow::ReleaseFound(bool deleting) {
  const int n = Grid().Players();
  if (n == 0) {
    platform::ShowMessage("No players found!", "No players found!");
    return;
  }
  const auto kind = deleting ? pt::Removal::Delete : pt::Removal::Release;
  const std::string question = pt::RemovalQuestion(kind, n);
  if (!platform::AskYesNoIrreversible(question, question, false)) return;
  if (!platform::AskYesNoIrreversible("Confirm. " + question, "Confirm. " + question, false)) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The entries are taken from the grid while it still matches the table; after the removal its
  // numbers are out of date.
  const auto done = pt::RemoveFoundPlayers(kind, pt::ListedEntries(Grid()), std::time(nullptr));
  QApplication::restoreOverrideCursor();
  const char* title = deleting ? "Delete Found Players" : "Release Found Players";
  if (!done.done) platform::ShowMessage(done.message, title);
  else if (!done.skipped.empty()) platform::ShowMessage("Left as they were:\n" + Joined(done.skipped), title);
  // Done even when the removal was refused or some players were skipped, so the grid shows the
  // league as it now stands.
  ReadTable();
  Display();
}

void DatabaseWindow::ImportPlayers() {
  // From another league folder into the free agents; the spreadsheet import is the main window's.
  editors::PlayerImportWindow window(this, rosters::tools::kImportFreeAgents);
  window.exec();
  // The table is read again: the import may have added or changed players.
  ReadTable();
  Display();
}

ExportPlayersWindow::ExportPlayersWindow(QWidget* parent, std::vector<int> entries)
    : QDialog(parent), entries_(std::move(entries)) {
  setWindowTitle("Export Players");
  setObjectName("BbExportDataBasePlayers");
  if (parent) setWindowIcon(parent->windowIcon());
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Select an export folder.", this));
  folders_ = new DriveFolderList(this);
  folders_->setObjectName("Dir1");
  layout->addWidget(folders_, 1);
  auto* note = new QLabel(
      "Note: A copy of each player will be sent to the selected folder. Exact player matches that already exist in the "
      "export folder will not be copied. Exported players will appear as free agents.",
      this);
  note->setWordWrap(true);
  layout->addWidget(note);
  auto* buttons = new QDialogButtonBox(this);
  // The action role does not close the dialog, so after an export, or a refused one, the window
  // stays open for another folder. The cancel button's reject role is what leads to reject.
  auto* exportButton = buttons->addButton("Export Players", QDialogButtonBox::ActionRole);
  exportButton->setObjectName("ExportCommand");
  buttons->addButton("Cancel", QDialogButtonBox::RejectRole)->setObjectName("CancelCommand");
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(exportButton, &QPushButton::clicked, this, [this] { Export(); });
  OpenFitted(this, {520, 460});
  // The argument is taken by value, so entries_ is copied before it is moved back into place.
  Activate(entries_);
}

// Each opening replaces the players and sets the folder list back to the seasons folder, so
// nothing is left from the last export.
void ExportPlayersWindow::Activate(std::vector<int> entries) {
  entries_ = std::move(entries);
  folders_->SetHostFolder(platform::HostPath(league::SeasonsFolderPath()));
}

// Checks the folder before asking the question, so the user does not confirm an export that is
// then refused. An empty refusal means the folder will do. False covers a refusal, an answer of no
// and a failed export alike.
bool ExportPlayersWindow::Export() {
  const std::string folder = halvar::maintenance::ExportTargetFolder(folders_->Folder());
  if (const std::string refusal = halvar::maintenance::ExportRefusal(folder); !refusal.empty()) {
    platform::ShowMessage(refusal, refusal);
    return false;
  }
  const int n = static_cast<int>(entries_.size());
  // The question names the folder as the list shows it, with no final backslash.
  if (!platform::AskYesNo(halvar::maintenance::ExportQuestion(n, folders_->Folder()), "Confirm export!", false))
    return false;
  const auto done = halvar::maintenance::ExportPlayers(entries_, folder);
  // The export ends silently; a failure is told.
  if (!done.done) platform::ShowMessage(done.message, "Export Players");
  return done.done;
}

void DatabaseWindow::ExportFound() {
  if (Grid().Players() == 0) {
    platform::ShowMessage("No players found!", "No players found!");
    return;
  }
  // The export window is made at the first use and kept. Later uses give it the players now
  // listed, since the filters may have changed in between.
  if (!export_) export_ = new ExportPlayersWindow(this, pt::ListedEntries(Grid()));
  else export_->Activate(pt::ListedEntries(Grid()));
  export_->exec();
}

// Opens another league in the same window. A folder that is not there, or a switch that does not
// go through, returns before the table is read, so the grid on the screen is left standing.
void DatabaseWindow::SwitchLeague(const QString& folder) {
  const std::string f = FromQt(folder);
  if (!platform::DirectoryExists(platform::HostPath(f))) {
    platform::ShowError(f + " is not available!", f + " is not available!");
    return;
  }
  if (!league::SwitchLeague(f)) return;
  // The opening page shows the league now current when the main window is next activated.
  reports::Viewer().SkipNewsRefresh = 0;
  // The new league's table is read before the lists are filled, and the display waits until both
  // are done.
  ReadTable();
  loading_ = true;
  // The layout and its lists stay as they were: only the league's own lists are new.
  const int layout = std::max(reportList_->currentIndex(), 0), statItem = statList_->currentIndex();
  // After a switch the two league items read the bare league names.
  FillLists(false);
  // FillLists has emptied the report list and set the statistics list from the stored set, so both
  // are put back to what was shown before the switch.
  reportList_->setCurrentIndex(layout);
  statList_->setCurrentIndex(statItem);
  // The team item belonged to the league just left, so the list starts again at its first item.
  // The stored team choice is not changed here.
  teamList_->setCurrentIndex(0);
  loading_ = false;
  Display();
}

void OpenDatabaseWindow(QWidget* parent, int layout, std::function<void()> afterRead) {
  // Kept for the run: the year, name and abbreviation boxes and the check
  // boxes stay as left; each opening reads the table and restores the lists.
  static QPointer<DatabaseWindow> kept;
  // The hourglass while the window is made and its table read.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The constructor calls Activate itself, so a new window reads its table once; the second
  // function is for one that is already there. If Qt deletes the window along with its parent, the
  // QPointer turns null and a new one can be made.
  DatabaseWindow& window = ActivatedKept(
      kept, parent, [&](QWidget* owner) { return new DatabaseWindow(owner, layout, afterRead); },
      [&](DatabaseWindow& w) { w.Activate(layout, afterRead); });
  // Restored before exec, which does not return until the dialog closes; the hourglass would
  // otherwise stay over the open window. Qt stacks override cursors, so the pairs inside ReadTable
  // and Display do not end this one early.
  QApplication::restoreOverrideCursor();
  window.exec();
}

}  // namespace halvar::ui::maintenance
