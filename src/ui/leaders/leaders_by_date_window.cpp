/*
 * Lets the user pick a span of days, a league or club and playing-time minimums, then lists
 * batting and pitching leaders in two grids and names a most valuable player and pitcher. Refresh
 * turns the boxes into a choice, has the leaders computed from table_, and puts the result in
 * shown_, from which the grids are filled. Sorting reorders the rows inside shown_ and refills the
 * grid, and the report is written from shown_ too, so both work on the last result. The club
 * entries of the Teams box run parallel to clubs_, which ListClubs rebuilds together with them.
 */
#include "ui/leaders/leaders_by_date_window.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <span>

#include "league/files/program_files.h"
#include "league/files/rules.h"
#include "league/files/names.h"
#include "league/files/folders.h"
#include "league/files/club_face.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "records/league_rules_record.h"
#include "records/team_record.h"
#include "reports/dispatcher.h"
#include "reports/report_state.h"
#include "season/box/report_text.h"
#include "season/box/games_summary.h"
#include "ui/platform/kept_window.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/platform/screen_fit.h"
#include "ui/leaders/leader_board_window.h"

namespace halvar::ui::leaders {

namespace rl = reports::leaders;
namespace tm = records::team;

namespace {

// The grids' designed column widths, in twips.
constexpr int kBattingWidths[] = {1600, 450, 350, 350, 350, 350, 350, 350, 350, 350, 350, 350, 350, 620, 620, 620};
constexpr int kPitchingWidths[] = {1600, 450, 350, 450, 350, 350, 350, 350, 350, 350, 350, 350, 350, 670};
// Widths are divided by this and cut to whole pixels: 1600 twips become 106 and 350 become 23.
constexpr double kTwipsPerPixel = 15;

// Indexed by the entry chosen in the Batting Minimum box, so the values must stay in the order of
// its texts: entry 2, "1.5 PA/Game", gives 1.5.
constexpr double kBattingMinimums[] = {0, 1, 1.5, 2, 2.5, 3.1};
// Runs parallel to the Pitching Minimum box in the same way; entry 0, "None", gives 0.
constexpr double kPitchingMinimums[] = {0, 0.25, 0.5, 0.75, 1.0};

// The background colour the main window's leaders label paints; none while
// it paints none of its own (white text on the window's light colour would
// not read).
std::optional<QColor> LeadersLabelColour() {
  // The label is looked up by object name among the descendants of each top-level window, so this
  // file needs no pointer to the main window. The first match that fills its own background
  // decides.
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* label = top->findChild<QLabel*>("RegularPlayoffLeaderLabel"); label && label->autoFillBackground())
      return label->palette().color(label->backgroundRole());
  return std::nullopt;
}

}  // namespace

// Builds the filters, buttons and grids, with the range starting at the first day of the first
// month and ending on day 31 of the twelfth. No leaders are computed here; that waits for Refresh.
LeadersByDateWindow::LeadersByDateWindow(QWidget* parent, rl::LeaderTable table) : QDialog(parent), table_(std::move(table)) {
  setWindowTitle("Baseball Leaders By Date");
  SetBackgroundPicture(*this, league::TexturePicture());
  auto* top = new QVBoxLayout(this);
  auto* filterFrame = new QGroupBox("Search Filter");
  filterFrame->setObjectName("Frame6");
  auto* filters = new QGridLayout(filterFrame);
  auto combo = [](QStringList items, int chosen) {
    auto* box = new QComboBox;
    box->addItems(items);
    box->setCurrentIndex(chosen);
    return box;
  };
  QStringList months, days;
  // The month names are read from index 1, while the box counts from 0, so month m stands at entry
  // m - 1. Refresh adds the 1 back.
  for (int m = 1; m <= 12; ++m) months << ToQt(league::NameTables().MonthFullNames[static_cast<std::size_t>(m)]);
  for (int d = 1; d <= 31; ++d) days << QString::number(d);
  firstMonth_ = combo(months, 0);
  firstDay_ = combo(days, 0);
  lastMonth_ = combo(months, 11);
  lastDay_ = combo(days, 30);
  // The clubs follow the two leagues; each activation lists them afresh.
  teams_ = combo({"Both Leagues", "1-" + ToQt(league::LeagueName(1)), "2-" + ToQt(league::LeagueName(2))}, 0);
  teams_->setObjectName("LeagueList");
  // Must follow the creation of teams_, since ListClubs reads its current entry and appends the
  // clubs after the fixed ones.
  ListClubs();
  batMin_ = combo({"None", "1 PA/Game", "1.5 PA/Game", "2 PA/Game", "2.5 PA/Game", "3.1 PA/Game"}, 5);
  pitchMin_ = combo({"None", ".25 IP/Game", ".50 IP/Game", ".75 IP/Game", "1.0 IP/Game"}, 4);
  QStringList maxima = {"All"};
  // Entry n stands for n times 10 rows, which ViewReport relies on when it turns the entry back
  // into a number.
  for (int n = 10; n <= 100; n += 10) maxima << QString::number(n);
  viewMax_ = combo(maxima, 0);
  int col = 0;
  // A label with two boxes spans both their columns, and col moves on once per box: First Day
  // covers columns 0 and 1, Last Day 2 and 3, and Teams lands in column 4.
  for (auto [label, first, second] :
       {std::tuple<const char*, QComboBox*, QComboBox*>{"First Day", firstMonth_, firstDay_}, {"Last Day", lastMonth_, lastDay_},
        {"Teams", teams_, nullptr}, {"Batting Minimum", batMin_, nullptr}, {"Pitching Minimum", pitchMin_, nullptr},
        {"View/Print Max", viewMax_, nullptr}}) {
    filters->addWidget(new QLabel(label), 0, col, 1, second ? 2 : 1);
    filters->addWidget(first, 1, col++);
    if (second) filters->addWidget(second, 1, col++);
  }
  top->addWidget(filterFrame);
  auto* buttons = new QHBoxLayout;
  mvp_ = new QLabel("Most Valuable Player: None");
  mvpPitcher_ = new QLabel("Most Valuable Pitcher: None");
  auto* refresh = new QPushButton("Refresh");
  auto* view = new QPushButton("View/Print");
  auto* exit = new QPushButton("Exit");
  buttons->addWidget(mvp_);
  buttons->addWidget(mvpPitcher_);
  buttons->addStretch();
  buttons->addWidget(refresh);
  buttons->addWidget(view);
  buttons->addWidget(exit);
  top->addLayout(buttons);
  // Goes through the addresses of the members so that one body creates both grids; the new pointer
  // is stored before it is compared to pick the object name.
  for (QTableWidget** g : {&batting_, &pitching_}) {
    *g = new QTableWidget;
    (*g)->setObjectName(*g == batting_ ? "BattingGrid" : "PitchingGrid");
    (*g)->setWordWrap(false);
    (*g)->setEditTriggers(QAbstractItemView::NoEditTriggers);
    (*g)->verticalHeader()->hide();
    (*g)->setSortingEnabled(false);
    top->addWidget(*g, 1);
  }
  // The heading rows in the main window's leaders label colour, their text white.
  if (const auto colour = LeadersLabelColour()) {
    const QString headings = QString("QHeaderView::section { background: %1; color: #ffffff; }").arg(colour->name());
    batting_->horizontalHeader()->setStyleSheet(headings);
    pitching_->horizontalHeader()->setStyleSheet(headings);
  }
  // A heading click sorts: the batting grid descending every time, the pitching
  // grid turning between descending and ascending with each click. A click on
  // the first row's cell leaves the grid on its first row as a heading click
  // does, and sorts as well.
  connect(batting_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { SortByHeading(false, c); });
  connect(pitching_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { SortByHeading(true, c); });
  connect(batting_, &QTableWidget::cellClicked, this, [this](int r, int c) {
    if (r == 0) SortByHeading(false, c);
  });
  connect(pitching_, &QTableWidget::cellClicked, this, [this](int r, int c) {
    if (r == 0) SortByHeading(true, c);
  });
  connect(refresh, &QPushButton::clicked, this, [this] { Refresh(); });
  // The headings stand from the start; View/Print before a Refresh writes them alone.
  shown_ = rl::EmptyLeadersByDate();
  // Filling goes through the same path as a Refresh, so the headings and column widths are set up
  // in one place.
  Fill(batting_, shown_->batting);
  Fill(pitching_, shown_->pitching);
  connect(view, &QPushButton::clicked, this, [this] { ViewReport(); });
  connect(exit, &QPushButton::clicked, this, &QDialog::accept);
  OpenFitted(this, {1100, 760});
}

// Replaces the club entries while leaving the fixed ones at the top. The chosen position is read
// first because removing the current entry would make the box move its choice.
void LeadersByDateWindow::ListClubs() {
  const int chosen = teams_->currentIndex();
  clubs_ = season::TeamsByCity();
  while (teams_->count() > kFixedTeamEntries) teams_->removeItem(teams_->count() - 1);
  for (int t : clubs_) teams_->addItem(ToQt(league::ClubCity(t)));
  // A club no longer listed leaves the choice on both leagues.
  teams_->setCurrentIndex(chosen >= 0 && chosen < teams_->count() ? chosen : 0);
}

// Only the table and the club list change here; the grids and the two labels keep the last result
// until the next Refresh.
void LeadersByDateWindow::Activate(rl::LeaderTable table) {
  table_ = std::move(table);
  ListClubs();
}

// Takes months and days counted from 1 and only sets the boxes. Whether the range is acceptable is
// decided in Refresh.
void LeadersByDateWindow::ChooseRange(int firstMonth, int firstDay, int lastMonth, int lastDay) {
  firstMonth_->setCurrentIndex(firstMonth - 1);
  firstDay_->setCurrentIndex(firstDay - 1);
  lastMonth_->setCurrentIndex(lastMonth - 1);
  lastDay_->setCurrentIndex(lastDay - 1);
}

// Rebuilds the whole grid from g. The clear drops the old cells and headings but not the row and
// column counts, so those are set again; an empty g.rows leaves just the headings.
void LeadersByDateWindow::Fill(QTableWidget* grid, const rl::TeamReportGrid& g) {
  grid->clear();
  grid->setColumnCount(static_cast<int>(g.headings.size()));
  grid->setRowCount(static_cast<int>(g.rows.size()));
  QStringList headings;
  // Headings and cells as written, their leading blanks kept.
  for (const auto& h : g.headings) headings << ToQt(h);
  grid->setHorizontalHeaderLabels(headings);
  for (std::size_t r = 0; r < g.rows.size(); ++r)
    for (std::size_t c = 0; c < g.rows[r].size(); ++c) {
      auto* item = new QTableWidgetItem(ToQt(g.rows[r][c]));
      // The first two columns stay left-aligned; the ones after them are set to the right.
      if (c > 1) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      grid->setItem(static_cast<int>(r), static_cast<int>(c), item);
    }
  // The two width arrays differ in length, so a span carries whichever belongs to this grid.
  const std::span<const int> widths = grid == pitching_ ? std::span<const int>(kPitchingWidths) : std::span<const int>(kBattingWidths);
  // The designed widths, wider only where the font in use needs more room.
  grid->resizeColumnsToContents();
  // Must run after the fit to contents, whose result is the other side of the maximum: a first
  // column fitted at 130 pixels stays 130, one fitted at 80 grows to 106. Columns past the end of
  // the width list keep their fitted size.
  for (std::size_t c = 0; c < widths.size() && c < g.headings.size(); ++c)
    grid->setColumnWidth(static_cast<int>(c),
                         std::max(grid->columnWidth(static_cast<int>(c)), static_cast<int>(widths[c] / kTwipsPerPixel)));
}

// Returns false when the range is refused, before shown_ or the grids are touched, so the earlier
// result stays on screen.
bool LeadersByDateWindow::Refresh() {
  rl::LeadersByDateChoice choice;
  choice.range = {firstMonth_->currentIndex() + 1, firstDay_->currentIndex() + 1, lastMonth_->currentIndex() + 1,
                  lastDay_->currentIndex() + 1};
  const int t = teams_->currentIndex();
  // A fixed entry is passed as its own index, a club as 100 plus its number, which keeps the two
  // apart in one int. If the first listed club is number 7, choosing it gives 107.
  choice.teams = t < kFixedTeamEntries ? t : 100 + clubs_[static_cast<std::size_t>(t - kFixedTeamEntries)];
  // A box with nothing chosen reports -1; the maximum turns that into entry 0, no minimum.
  choice.battingMinimum = kBattingMinimums[std::max(batMin_->currentIndex(), 0)];
  choice.pitchingMinimum = kPitchingMinimums[std::max(pitchMin_->currentIndex(), 0)];
  std::string message;
  // The checks come first; the hourglass stands from the summing to the labels.
  if (!rl::RangeAccepted(choice.range, &message)) {
    platform::ShowMessage(message, "");
    return false;
  }
  setCursor(Qt::WaitCursor);
  auto leaders = rl::ComputeLeadersByDate(table_, choice, &message);
  shown_ = std::move(*leaders);
  // Makes the first heading click on the fresh pitching rows sort descending, however often the
  // previous ones were turned.
  pitchingDescending_ = true;
  Fill(batting_, shown_->batting);
  Fill(pitching_, shown_->pitching);
  mvp_->setText(ToQt(shown_->mostValuablePlayer));
  mvpPitcher_->setText(ToQt(shown_->mostValuablePitcher));
  unsetCursor();
  return true;
}

// Sorts the rows held in shown_ rather than the cells on screen, so ViewReport hands them on in
// the order last chosen. The pitching flag is used first and flipped after, ready for the next
// click.
void LeadersByDateWindow::SortByHeading(bool pitchingGrid, int column) {
  if (!shown_ || column < 0) return;
  if (pitchingGrid) {
    rl::SortGridRows(shown_->pitching, static_cast<std::size_t>(column), pitchingDescending_);
    pitchingDescending_ = !pitchingDescending_;
    Fill(pitching_, shown_->pitching);
  } else {
    rl::SortGridRows(shown_->batting, static_cast<std::size_t>(column), true);
    Fill(batting_, shown_->batting);
  }
}

// Joins the texts of the boxes, giving for example "Leaders from May 1 to June 15 for Both
// Leagues". The result is UTF-8; ViewReport converts it to code page 1252 for the report.
std::string LeadersByDateWindow::Title() const {
  return "Leaders from " + firstMonth_->currentText().toStdString() + " " + firstDay_->currentText().toStdString() +
         " to " + lastMonth_->currentText().toStdString() + " " + lastDay_->currentText().toStdString() + " for " +
         teams_->currentText().toStdString();
}

// Returns the report's lines even when writing them fails; in that case a message is shown and the
// viewer is not opened.
std::vector<std::string> LeadersByDateWindow::ViewReport() {
  if (!shown_) return {};
  // "All" is entry 0 and so passes 0; entry 3 passes 30.
  const int max = viewMax_->currentIndex() * 10;
  auto lines = rl::LeadersByDateLines(*shown_, platform::Utf8ToCp1252(Title()), max);
  if (!season::WriteReportFile(lines)) {
    platform::ShowMessage("The report file could not be written in " + league::LeagueFolderPath(),
                          "Report Not Written");
    return lines;
  }
  // Set ahead of the next call so that the viewer state already holds the kind when the report is
  // run.
  reports::Viewer().ReportKind = "DATABASE";
  reports::StatReportXXX();
  // Back from the report the window is active again.
  ListClubs();
  return lines;
}

// Reads the label, so before the first Refresh it gives the starting text ending in "None".
QString LeadersByDateWindow::MostValuablePlayer() const { return mvp_->text(); }
QString LeadersByDateWindow::MostValuablePitcher() const { return mvpPitcher_->text(); }
int LeadersByDateWindow::BattingRows() const { return batting_->rowCount(); }

// The first call builds the window, later ones pass it a freshly read table through Activate. The
// QPointer turns null if the window is destroyed. When the table cannot be read, no window is
// shown.
void OpenLeadersByDate(QWidget* parent) {
  // Exit only hides the window: its filters, grids and labels stay for the next opening.
  static QPointer<LeadersByDateWindow> kept;
  // Each player under the club his record names, as the player file holds it.
  OpenKeptOverLeaderTable(parent, "Leaders By Date", kept, false);
}

}  // namespace halvar::ui::leaders
