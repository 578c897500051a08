/*
 * Builds the box score search dialog and carries a search from typed minimums to a grid of
 * results. The constructor makes the widgets from the item list, and Criteria reads them into a
 * plain value that the reports functions search, lay out and sort by. What those return is held in
 * result_, and Fill redraws the grid from it, so a change to result_ has to be followed by Fill.
 * Opening a row, sorting and printing work from result_ too, not from the cells. OpenBoxSearch can
 * keep one window between showings, and Activate refreshes its team lists and qualifier.
 */
#include "ui/report/box_search_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "league/files/club_face.h"
#include "league/files/names.h"
#include "league/files/program_files.h"
#include "league/files/rules.h"
#include "league/files/setup.h"
#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "platform/basic.h"
#include "records/game_score_record.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "reports/box_view.h"
#include "reports/dispatcher.h"
#include "reports/report_state.h"
#include "season/box/report_text.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/platform/screen_fit.h"

namespace halvar::ui {

namespace {

// Hands the new grid back through `grid`, which the caller passes in unset. The group box owns the
// grid as its layout, so callers use the pointer just to add widgets.
QGroupBox* Frame(QWidget* parent, const char* caption, QGridLayout*& grid) {
  auto* box = new QGroupBox(caption, parent);
  grid = new QGridLayout(box);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(2);
  return box;
}

}  // namespace

BoxSearchWindow::BoxSearchWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("BBBOXSEARCH");
  setWindowTitle("Halvar! PC Baseball Box Search");
  SetBackgroundPicture(*this, league::TexturePicture());
  auto* layout = new QVBoxLayout(this);
  auto* frames = new QHBoxLayout;
  // Records both widgets under the item's name, by which Criteria and the tips below find them. A
  // logical column takes two grid columns, label then edit: the batting item with b = 5 gets row
  // 2, column 1, so its label stands in grid column 2 and its edit in 3.
  auto box = [&](QGridLayout* grid, const reports::BoxSearchItem& item, int row, int column) {
    auto* edit = new QLineEdit(this);
    edit->setFixedWidth(40);
    items_[item.name] = edit;
    auto* label = new QLabel(item.caption, this);
    labels_[item.name] = label;
    grid->addWidget(label, row, column * 2);
    grid->addWidget(edit, row, column * 2 + 1);
  };
  QGridLayout *batting, *pitching, *fielding, *team;
  frames->addWidget(Frame(this, "Batting Minimums", batting));
  frames->addWidget(Frame(this, "Pitching Minimums", pitching));
  frames->addWidget(Frame(this, "Fielding Minimums", fielding));
  frames->addWidget(Frame(this, "Team Minimums", team));
  // Counts of the items placed so far: batting, pitching minimums, pitching maximums, fielding and
  // team. They set the grid cells, so reordering the items of a level moves their boxes on the
  // screen.
  int b = 0, p = 0, pm = 0, f = 0, t = 0;
  team->addWidget(new QLabel("One Team", this), 0, 1);
  team->addWidget(new QLabel("Both Teams", this), 0, 2);
  for (const reports::BoxSearchItem& item : reports::BoxSearchItems()) {
    const std::string name = item.name;
    switch (item.level) {
      case reports::BoxSearchItem::Batting: box(batting, item, b / 2, b % 2), ++b; break;
      case reports::BoxSearchItem::Pitching:
        if (item.maximum) {
          // Row 0 of the pitching grid is left for this heading, above the maximum edits in grid
          // column 5; the boxes start in row 1. The first maximum adds it, so a list without
          // maximums has no heading.
          if (pm == 0) pitching->addWidget(new QLabel("Max", this), 0, 5);
          box(pitching, item, pm + 1, 2), ++pm;
        } else if (name == "Pitches" || name == "GSc") {
          // These two have fixed rows, 7 and 8, and do not advance p. The other minimums go two to
          // a row from row 1, so twelve of them end in row 6; a thirteenth would land in row 7 as
          // well.
          box(pitching, item, 7 + (name == "GSc" ? 1 : 0), 0);
        } else {
          box(pitching, item, p / 2 + 1, p % 2), ++p;
        }
        break;
      case reports::BoxSearchItem::Fielding: box(fielding, item, f, 0), ++f; break;
      case reports::BoxSearchItem::Team: {
        auto* edit = new QLineEdit(this);
        edit->setFixedWidth(40);
        items_[item.name] = edit;
        // Team items must come in pairs, the one-team box and then the both-teams box, with the
        // label taken from the first. t = 2 gives row 2, grid column 1, and t = 3 the same row,
        // column 2; an item without its partner would shift those after it.
        const int row = t / 2 + 1;
        if (t % 2 == 0) team->addWidget(new QLabel(item.caption, this), row, 0);
        team->addWidget(edit, row, 1 + t % 2);
        ++t;
        break;
      }
    }
  }
  // operator[] inserts a null pointer for a name that is not in the map, so an item renamed or
  // dropped from the list has to change here too. Team items have no entry in labels_, so their
  // tips go on the edits.
  items_["GSc"]->setToolTip(" Starting Pitcher Game Score ");
  labels_["GSc"]->setToolTip(" Starting Pitcher Game Score ");
  labels_["GS"]->setToolTip(" Grand Slams ");  // the batting box's tip stands on its label
  items_["BF"]->setToolTip(" Batters Faced ");
  items_["TP"]->setToolTip(" Triple Plays ");
  items_["TC"]->setToolTip(" Total Chances ");
  items_["OFA"]->setToolTip(" Outfield Assists ");
  items_["Great"]->setToolTip("Great Plays");
  items_["Team-GS"]->setToolTip(" Grand Slams ");
  items_["Both-GS"]->setToolTip(" Grand Slams ");
  position_ = new QComboBox(this);
  position_->addItem("All");
  // "All" is item 0, so a position's index in the list is its number, 1 to 9, and Criteria passes
  // the index on unchanged.
  for (int k = 1; k <= 9; ++k) position_->addItem(ToQt(league::NameTables().PositionNames[static_cast<std::size_t>(k)]));
  fielding->addWidget(new QLabel("Position", this), f, 0);
  fielding->addWidget(position_, f, 1);
  // The boxes packed at each frame's top; the spare height below them.
  for (QGridLayout* g : {batting, pitching, fielding, team}) g->setRowStretch(g->rowCount(), 1);
  layout->addLayout(frames);

  auto* filters = new QHBoxLayout;
  QGridLayout *qualifier, *display, *teams, *dates, *names;
  filters->addWidget(Frame(this, "Filter Qualification", qualifier));
  allMinimums_ = new QRadioButton("Include Games That Meet ALL Minimums", this);
  oneOrMore_ = new QRadioButton("Include Games That Meet ONE Or More Minimum", this);
  allMinimums_->setObjectName("QualifierOption0");
  oneOrMore_->setObjectName("QualifierOption1");
  qualifier->addWidget(allMinimums_, 0, 0);
  qualifier->addWidget(oneOrMore_, 1, 0);
  filters->addWidget(Frame(this, "Display", display));
  view_ = new QComboBox(this);
  view_->addItems({"Batting", "Pitching", "Fielding"});
  display->addWidget(view_, 0, 0);
  filters->addWidget(Frame(this, "Search Teams", teams));
  team_ = new QComboBox(this);
  opponent_ = new QComboBox(this);
  teams->addWidget(new QLabel("Team", this), 0, 0);
  teams->addWidget(team_, 0, 1);
  teams->addWidget(new QLabel("Opponent", this), 1, 0);
  teams->addWidget(opponent_, 1, 1);
  filters->addWidget(Frame(this, "Date And Game Filter", dates));
  firstMonth_ = new QComboBox(this), firstDay_ = new QComboBox(this);
  lastMonth_ = new QComboBox(this), lastDay_ = new QComboBox(this);
  for (int m = 1; m <= 12; ++m) {
    firstMonth_->addItem(ToQt(league::NameTables().MonthNames[static_cast<std::size_t>(m)]));
    lastMonth_->addItem(ToQt(league::NameTables().MonthNames[static_cast<std::size_t>(m)]));
  }
  for (int d = 1; d <= 31; ++d) firstDay_->addItem(QString::number(d)), lastDay_->addItem(QString::number(d));
  // Indexes start at 0, so 11 and 30 pick month 12 and day 31, while the first-day lists stay on
  // their first items. A new window therefore spans the whole year.
  lastMonth_->setCurrentIndex(11);
  lastDay_->setCurrentIndex(30);
  dates->addWidget(new QLabel("First Day", this), 0, 0);
  dates->addWidget(firstMonth_, 0, 1);
  dates->addWidget(firstDay_, 0, 2);
  dates->addWidget(new QLabel("Last Day", this), 1, 0);
  dates->addWidget(lastMonth_, 1, 1);
  dates->addWidget(lastDay_, 1, 2);
  extraOnly_ = new QCheckBox("Extra Inning Games Only", this);
  excludeExtra_ = new QCheckBox("Exclude Extra Inning Games", this);
  injury_ = new QCheckBox("Games With An Injury", this);
  rain_ = new QCheckBox("Games With Rain Delays", this);
  dates->addWidget(extraOnly_, 0, 3);
  dates->addWidget(excludeExtra_, 1, 3);
  dates->addWidget(injury_, 0, 4);
  dates->addWidget(rain_, 1, 4);
  length_ = new QComboBox(this);
  // Item k reads k, so the index picked is the length itself; with nothing picked, Criteria passes
  // -1.
  for (int k = 0; k <= 30; ++k) length_->addItem(QString::number(k));
  length_->setCurrentIndex(-1);
  dates->addWidget(new QLabel("Minimum Game Length", this), 2, 0, 1, 2);
  dates->addWidget(length_, 2, 2);
  filters->addWidget(Frame(this, "Player Name", names));
  first_ = new QLineEdit(this), last_ = new QLineEdit(this);
  first_->setMaxLength(15), last_->setMaxLength(15);
  // Room for a name of the fifteen characters the boxes take.
  first_->setMinimumWidth(first_->fontMetrics().averageCharWidth() * 13);
  last_->setMinimumWidth(first_->minimumWidth());
  names->addWidget(new QLabel("First Name", this), 0, 0);
  names->addWidget(first_, 0, 1);
  names->addWidget(new QLabel("Last Name", this), 1, 0);
  names->addWidget(last_, 1, 1);
  layout->addLayout(filters);

  status_ = new QLabel(this);
  layout->addWidget(status_);
  grid_ = new QTableWidget(this);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->verticalHeader()->hide();
  grid_->horizontalHeader()->setStyleSheet("QHeaderView::section { background: black; color: white; }");
  // The grid's own sorting is not switched on, so a grid row is the same row of result_. SortBy
  // keeps this true by sorting result_ and redrawing.
  connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int) { OpenRow(row); });
  connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { SortBy(c); });
  layout->addWidget(grid_, 1);
  auto* buttons = new QHBoxLayout;
  search_ = new QPushButton("&Search", this);
  auto* clear = new QPushButton("&Clear Filter", this);
  auto* print = new QPushButton("View/Print", this);
  auto* exit = new QPushButton("E&xit", this);
  connect(search_, &QPushButton::clicked, this, [this] { Search(); });
  connect(clear, &QPushButton::clicked, this, [this] { ClearFilter(); });
  connect(print, &QPushButton::clicked, this, [this] { ViewPrint(); });
  // This way out stores the qualifier; the close box does not. Hiding the window ends exec in
  // OpenBoxSearch, which then reads leftByExit_ to decide whether the window is kept.
  connect(exit, &QPushButton::clicked, this, [this] {
    league::SetSetupChoice(records::game_setup::BoxSearchSetting, oneOrMore_->isChecked() ? 1 : 0);
    league::SaveGameSetup();
    leftByExit_ = true;
    hide();
  });
  for (QPushButton* button : {search_, clear, print, exit}) buttons->addWidget(button);
  layout->addLayout(buttons);
  // Each list takes a typed text too, which chooses none of its items: no
  // completion turns a typing into a pick. A pick from the list sets the
  // text afresh, which clears the mark a typing leaves on it.
  for (QComboBox* list : {view_, team_, opponent_, position_, length_, firstMonth_, firstDay_, lastMonth_, lastDay_}) {
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCompleter(nullptr);
  }
  length_->setCurrentIndex(-1);
  OpenFitted(this, {1280, 820});
  // The first showing lays the grid out for the view chosen; later showings keep the last results.
  result_ = reports::BoxSearchLayout(Criteria());
  Fill();
  Activate();
}

void BoxSearchWindow::Activate() {
  leftByExit_ = false;
  // A stored value other than 1 chooses the ALL qualifier.
  const int stored = league::ProgramSetup().Get(records::game_setup::BoxSearchSetting);
  (stored == 1 ? oneOrMore_ : allMinimums_)->setChecked(true);
  teamNumbers_ = reports::SearchTeamListNumbers();
  const auto& rules = league::CurrentRules();
  for (QComboBox* list : {team_, opponent_}) {
    list->clear();
    list->addItem(list == team_ ? "Any Team" : "Any Opponent");
    list->addItem(ToQt("1 " + rules.Get(records::league_rules::LeagueNames, 1)));
    list->addItem(ToQt("2 " + rules.Get(records::league_rules::LeagueNames, 2)));
    // Items 0 to 2 are the "Any" entry and the two leagues, so teamNumbers_[1] becomes item 3 and
    // a team item i stands for teamNumbers_[i - 2]. Criteria passes the index and the numbers
    // together, so the order here and the vector must stay in step.
    for (std::size_t k = 1; k < teamNumbers_.size(); ++k)
      list->addItem(ToQt(league::ClubCity(teamNumbers_[k])));
  }
}

void BoxSearchWindow::ShowReport(const char* kind) {
  // The kind goes into the shared viewer state rather than into the call, so it is set before the
  // report window opens.
  reports::Viewer().ReportKind = kind;
  // Back from the report window this window is active again: its team lists and
  // the stored qualifier are chosen afresh, as at every showing.
  if (reports::StatReportInOwnWindow()) Activate();
}

namespace {

// The item picked, or -1 when the list's text was typed (whatever it reads).
int Chosen(const QComboBox* list) {
  // Typing marks the line edit as modified while the list can still hold its earlier index. With
  // "All" picked in the position list and "xyz" typed over it, this gives -1 and not 0.
  if (list->lineEdit() && list->lineEdit()->isModified()) return -1;
  return list->currentIndex();
}

}  // namespace

// Reads the widgets afresh at each call, so the value follows the screen as it is now, not the
// last search. The minimums are passed on as typed text.
reports::BoxSearchCriteria BoxSearchWindow::Criteria() const {
  reports::BoxSearchCriteria c;
  for (const auto& [name, edit] : items_) c.items[name] = FromQt(edit->text());
  c.oneOrMore = oneOrMore_->isChecked();
  c.view = Chosen(view_);
  // Typed text in a team list gives -1, which is raised to 0, the "Any" item. The view, position
  // and length keep their -1.
  c.team = std::max(0, Chosen(team_));
  c.opponent = std::max(0, Chosen(opponent_));
  c.teamListNumbers = teamNumbers_;
  // A typed text that names no position chooses none: no position is summed.
  c.position = Chosen(position_);
  c.minimumLength = Chosen(length_);
  // Turns indexes into month and day numbers: item 11 gives month 12. Typed text gives -1 + 1 = 0,
  // which is no month or day.
  c.firstMonth = Chosen(firstMonth_) + 1, c.firstDay = Chosen(firstDay_) + 1;
  c.lastMonth = Chosen(lastMonth_) + 1, c.lastDay = Chosen(lastDay_) + 1;
  c.injury = injury_->isChecked(), c.rain = rain_->isChecked();
  c.extraInningsOnly = extraOnly_->isChecked(), c.excludeExtraInnings = excludeExtra_->isChecked();
  c.firstName = FromQt(first_->text()), c.lastName = FromQt(last_->text());
  c.newestFirst = league::ProgramSetup().Get(records::game_setup::GameLogSortOrder) == 0;
  return c;
}

// clear() drops the old items and headings but keeps the grid's size, so both counts are set
// before anything is placed.
void BoxSearchWindow::Fill() {
  grid_->clear();
  grid_->setColumnCount(static_cast<int>(result_.headings.size()));
  grid_->setRowCount(static_cast<int>(result_.rows.size()));
  QStringList headings;
  for (const auto& h : result_.headings) headings << ToQt(h);
  grid_->setHorizontalHeaderLabels(headings);
  // Widths in result_ are fifteenths of a pixel: 900 gives a column of 60 pixels.
  for (std::size_t c = 0; c < result_.widths.size(); ++c)
    grid_->setColumnWidth(static_cast<int>(c), result_.widths[c] / 15);
  // Hidden rather than left out, so a clicked heading's number is still the column's index in
  // result_, as SortBy needs.
  grid_->setColumnHidden(0, true);
  for (std::size_t r = 0; r < result_.rows.size(); ++r)
    for (std::size_t c = 0; c < result_.rows[r].size(); ++c) {
      auto* item = new QTableWidgetItem(ToQt(result_.rows[r][c]));
      if (c >= 5) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      grid_->setItem(static_cast<int>(r), static_cast<int>(c), item);
    }
}

void BoxSearchWindow::Search() {
  // Taken once, so the layout and the scan work from the same choices.
  const reports::BoxSearchCriteria c = Criteria();
  // The grid takes no click from here until a search runs to its end; after
  // a refusal it stays empty and disabled.
  grid_->setEnabled(false);
  result_ = reports::BoxSearchLayout(c);
  Fill();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The scan keeps the thread to its end; only the status label is repainted, once a game.
  result_ = reports::RunBoxSearch(c, [this](int, int, const std::string& status) {
    status_->setText(ToQt(status));
    // repaint() draws at once; update() would wait for the event loop, which does not run during
    // the scan.
    status_->repaint();
  });
  // Restored ahead of the refusal check, so both ways out get the normal cursor back and the
  // message box does not show the wait cursor.
  QApplication::restoreOverrideCursor();
  if (!result_.refusal.empty()) {
    Fill();
    // The refusals carry the program's own title.
    platform::ShowMessage(result_.refusal, "");
    return;
  }
  Fill();
  std::string status = result_.status;
  // Boxes that could not be read do not stop the search but are counted: 3 of them add "; 3
  // box(es) could not be read".
  if (result_.missingBoxes > 0) status += "; " + std::to_string(result_.missingBoxes) + " box(es) could not be read";
  status_->setText(ToQt(status));
  grid_->setEnabled(true);
  QApplication::beep();
}

// Empties the minimums, unticks injury and rain and sets the length to 0. The other filters, the
// qualifier and the results on show stay as they are.
void BoxSearchWindow::ClearFilter() {
  injury_->setChecked(false);
  rain_->setChecked(false);
  length_->setCurrentIndex(0);
  for (auto& [name, edit] : items_) edit->clear();
}

void BoxSearchWindow::ViewPrint() {
  // Prints result_ as it stands, without a new search, so filters changed since the last one have
  // no effect on its rows. If the file can't be written, the report window is not opened.
  if (!season::WriteReportFile(reports::BoxSearchPrintLines(result_))) {
    platform::ShowMessage("The report file could not be written.", "Box Search");
    return;
  }
  ShowReport("DATABASE");
}

void BoxSearchWindow::OpenRow(int row) {
  const int game = reports::SearchRowGame(result_, row);
  // Game 0 means the row has no game to open.
  if (game == 0) {
    QApplication::beep();
    return;
  }
  const reports::BoxView view = reports::LoadBoxView(game);
  // The box is loaded here to find out whether it can be shown; if not, its own message appears
  // and this window stays in front.
  if (!view.ok) {
    platform::ShowMessage(view.message, "Box Score");
    return;
  }
  ShowReport("BOX");
}

void BoxSearchWindow::SortBy(int column) {
  // The clicked heading's column becomes the current one, sorted or not; the row stays.
  const int row = std::max(0, grid_->currentRow());
  // A false return means the rows were not sorted, so the grid needs no redraw.
  if (reports::SortBoxSearchRows(result_, Criteria(), column)) Fill();
  // With no current row, row is 0, and on an empty grid 0 < 0 fails, so no cell is chosen.
  // NoUpdate moves the current cell without changing the selection.
  if (row < grid_->rowCount() && column >= 0 && column < grid_->columnCount())
    grid_->setCurrentCell(row, column, QItemSelectionModel::NoUpdate);
}

void OpenBoxSearch(QWidget* parent) {
  league::LoadScores();
  // "E&xit" only hides the window, which keeps what was typed for the next
  // showing; the close box unloads it, and the next showing starts afresh.
  static QPointer<BoxSearchWindow> window;
  // QPointer turns null when the window is destroyed, whether below or along with its parent, so a
  // dead window is never reused.
  if (!window) window = new BoxSearchWindow(parent);
  // Needed for a kept window, whose leftByExit_ is still true from the last exit; without the
  // reset, the close box would count as an exit too.
  window->Activate();
  window->exec();
  // Tests the pointer again, as the window may have been destroyed while exec ran.
  if (window && !window->LeftByExit()) delete window.data();
}

}  // namespace halvar::ui
