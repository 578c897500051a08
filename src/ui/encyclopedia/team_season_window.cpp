#include "ui/encyclopedia/team_season_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

#include "encyclopedia/files.h"
#include "league/files/club_face.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "ui/encyclopedia/encyclopedia_tools.h"
#include "ui/platform/kept_window.h"
#include "ui/platform/screen_fit.h"

namespace halvar::ui::encyclopedia {

namespace enc = halvar::encyclopedia;

namespace {

QString ToQt(const std::string& cp1252) { return QString::fromStdString(platform::Cp1252ToUtf8(cp1252)); }
// A stored colour is blue, green, red from the high byte down.
QString Css(std::int32_t c) {
  return QString("rgb(%1,%2,%3)").arg(c & 0xFF).arg((c >> 8) & 0xFF).arg((c >> 16) & 0xFF);
}
// Twips of the page at the grid's font.
constexpr int kTwipsPerPixel = 13;
// The page's design size; a season with more rows widens it to their height.
constexpr QSize kDesign{900, 640};
// The gap between a grid and its totals row.
constexpr int kTotalsGap = (20 + kTwipsPerPixel / 2) / kTwipsPerPixel;

QTableWidget* MakeGrid(QWidget* parent, const char* name) {
  auto* g = new QTableWidget(parent);
  g->setObjectName(name);
  g->verticalHeader()->hide();
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->verticalHeader()->setDefaultSectionSize(18);
  return g;
}

// A data grid's cells stay white; the area below and right of them takes the
// window's background.
void Fill(QTableWidget* view, const enc::ResultGrid& g, bool headed) {
  view->clear();
  view->setColumnCount(g.Cols());
  view->setRowCount(std::max(0, g.Rows() - (headed ? 1 : 0)));
  QStringList heads;
  // Headings keep their leading blanks: left-aligned, they stand over the figures.
  for (int c = 0; c < g.Cols(); ++c) heads << (headed ? ToQt(g.At(0, c)) : QString());
  view->setHorizontalHeaderLabels(heads);
  view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  if (!headed) view->horizontalHeader()->hide();
  for (int r = headed ? 1 : 0; r < g.Rows(); ++r) {
    for (int c = 0; c < g.Cols(); ++c) {
      auto* item = new QTableWidgetItem(ToQt(g.At(r, c)));
      item->setTextAlignment(Qt::AlignVCenter | (c == 0 ? Qt::AlignLeft : Qt::AlignRight));
      if (headed) item->setBackground(Qt::white);
      view->setItem(r - (headed ? 1 : 0), c, item);
    }
  }
}

// A data grid's full height: its heading row, as tall as a data row, times
// the rows with the heading and 0.15 more.
int FullHeight(const QTableWidget* view) {
  const int row = view->verticalHeader()->defaultSectionSize();
  return 2 * view->frameWidth() + (row * (100 * (view->rowCount() + 1) + 15) + 50) / 100;
}

void Size(QTableWidget* view, bool headed) {
  // The grid is as wide as its columns; the totals stand right under it.
  const int frame = 2 * view->frameWidth();
  int width = frame;
  for (int c = 0; c < view->columnCount(); ++c) width += view->columnWidth(c);
  const int row = view->verticalHeader()->defaultSectionSize();
  const int rows = view->rowCount();
  view->setFixedWidth(width + (headed ? view->verticalScrollBar()->sizeHint().width() : 0));
  if (headed) {
    // Where the screen is too short for the full height the grid scrolls
    // rather than hiding its last rows.
    view->horizontalHeader()->setFixedHeight(row);
    const int fit = FullHeight(view);
    view->setMinimumHeight(std::min(fit, frame + row * 7));
    view->setMaximumHeight(fit);
  } else {
    view->setFixedHeight(frame + row * std::max(1, rows));
  }
}

// The page's widths in twips, each widened where this font's figures (the
// data rows' or the totals') need more, so that no figure is cut; the totals
// grid takes its data grid's widths.
void Lay(QTableWidget* view, QTableWidget* totals, const enc::ResultGrid& g) {
  for (int c = 0; c < g.Cols(); ++c) {
    const int width = std::max({g.widths[static_cast<std::size_t>(c)] / kTwipsPerPixel, CellsWidth(*view, c),
                                c < totals->columnCount() ? CellsWidth(*totals, c) : 0});
    view->setColumnWidth(c, width);
    if (c < totals->columnCount()) totals->setColumnWidth(c, width);
  }
  Size(view, true);
  Size(totals, false);
}

}  // namespace

TeamSeasonWindow::TeamSeasonWindow(QWidget* parent, enc::TeamSeasonInput input, std::int32_t foreground,
                                   std::int32_t background)
    : QDialog(parent) {
  if (parent) setWindowIcon(OutermostWindow(parent)->windowIcon());
  auto* layout = new QVBoxLayout(this);
  title_ = new QLabel(this);
  title_->setObjectName("TeamLabel");
  subtitle_ = new QLabel(this);
  subtitle_->setObjectName("TeamLabel2");
  for (QLabel* l : {title_, subtitle_}) layout->addWidget(l);
  batters_ = MakeGrid(this, "BatterGrid");
  batterTotals_ = MakeGrid(this, "BatterHeaderGrid");
  pitchers_ = MakeGrid(this, "PitcherGrid");
  pitcherTotals_ = MakeGrid(this, "PitcherHeaderGrid");
  for (QTableWidget* g : {batterTotals_, pitcherTotals_}) {
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
  // Each totals row a hair under its grid.
  for (auto [grid, totals, stretch] : {std::tuple{batters_, batterTotals_, 3}, std::tuple{pitchers_, pitcherTotals_, 2}}) {
    auto* pair = new QVBoxLayout;
    pair->setSpacing(kTotalsGap);
    pair->addWidget(grid, 1, Qt::AlignLeft);
    pair->addWidget(totals, 0, Qt::AlignLeft);
    layout->addLayout(pair, stretch);
  }
  layout->addStretch(0);
  auto* ok = new QPushButton("Ok", this);
  ok->setObjectName("OkCommand");
  layout->addWidget(ok);
  connect(ok, &QPushButton::clicked, this, [this] {
    batters_->clearContents();
    pitchers_->clearContents();
    hide();
  });
  connect(batters_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { SortOn(false, c); });
  connect(pitchers_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { SortOn(true, c); });
  // A click on the first data row sorts too; a lower row's click does nothing.
  connect(batters_, &QTableWidget::cellClicked, this, [this](int row, int c) { if (row == 0) SortOn(false, c); });
  connect(pitchers_, &QTableWidget::cellClicked, this, [this](int row, int c) { if (row == 0) SortOn(true, c); });
  for (QTableWidget* g : {batters_, pitchers_}) {
    QPalette p = g->viewport()->palette();
    p.setColor(QPalette::Base, palette().color(QPalette::Window));
    g->viewport()->setPalette(p);
  }
  OpenFitted(this, kDesign);
  SetClub(std::move(input), foreground, background);
}

void TeamSeasonWindow::SetClub(enc::TeamSeasonInput input, std::int32_t foreground, std::int32_t background) {
  input_ = std::move(input);
  colours_ = "color: " + Css(foreground) + "; background: " + Css(background) + ";";
  for (QLabel* l : {title_, subtitle_}) l->setStyleSheet(colours_ + " font-weight: bold; padding: 2px;");
  for (QTableWidget* g : {batterTotals_, pitcherTotals_}) g->setStyleSheet(colours_);
  for (QTableWidget* g : {batters_, pitchers_})
    g->horizontalHeader()->setStyleSheet("QHeaderView::section { " + colours_ + " }");
}

void TeamSeasonWindow::Activate() {
  setCursor(Qt::WaitCursor);
  input_.batterSort = enc::TeamPageSortColumn(false);
  input_.pitcherSort = enc::TeamPageSortColumn(true);
  std::string bytes;
  if (const auto paths = enc::CurrentPaths()) {
    // A missing player file is made empty, as a random-access open makes it.
    platform::TouchFile(paths->players);
    if (auto read = enc::ReadFileBytes(paths->players)) bytes = std::move(*read);
  }
  page_ = enc::BuildTeamSeasonPage(bytes, input_);
  setWindowTitle(ToQt(page_.title));
  title_->setText(ToQt(page_.title));
  subtitle_->setText(ToQt(page_.subtitle));
  Show();
  FitRows();
  unsetCursor();
}

// The window grows to hold both grids at their full heights, inside the screen.
void TeamSeasonWindow::FitRows() {
  for (QTableWidget* g : {batters_, pitchers_}) g->setMinimumHeight(FullHeight(g));
  layout()->invalidate();
  const QSize needed = layout()->minimumSize();
  Size(batters_, true);
  Size(pitchers_, true);
  layout()->invalidate();
  resize(FittedSize(needed.expandedTo(kDesign)));
  if (isVisible()) KeepOnScreen(this);
}

void TeamSeasonWindow::SortOn(bool pitchers, int column) {
  enc::SortTeamSeasonGrid(pitchers ? page_.pitchers : page_.batters, column, pitchers);
  enc::SetTeamPageSortColumn(pitchers, column);
  Show();
}

void TeamSeasonWindow::Show() {
  Fill(batters_, page_.batters, true);
  Fill(pitchers_, page_.pitchers, true);
  Fill(batterTotals_, page_.batterTotals, false);
  Fill(pitcherTotals_, page_.pitcherTotals, false);
  Lay(batters_, batterTotals_, page_.batters);
  Lay(pitchers_, pitcherTotals_, page_.pitchers);
}

void OpenTeamSeasonPage(QWidget* parent, int team, int year, const records::TeamRecord& season) {
  namespace tm = records::team;
  if (team < 1 || team > tm::kLeagueTeams) return;
  const auto& club = league::ClubRecord(team);
  enc::TeamSeasonInput in;
  in.year = year;
  in.abbreviation = club.Get(tm::Abbreviation);
  in.city = club.Get(tm::City);
  in.season = season;
  const std::int32_t foreground = club.Get(tm::ForegroundColor), background = club.Get(tm::BackgroundColor);
  // Kept for the run: "Ok" only hides it; every opening rebuilds the page.
  static QPointer<TeamSeasonWindow> kept;
  TeamSeasonWindow& window = KeptWindow(
      kept, parent, [&](QWidget* owner) { return new TeamSeasonWindow(owner, in, foreground, background); });
  window.SetClub(in, foreground, background);
  window.Activate();
  window.exec();
}

}  // namespace halvar::ui::encyclopedia
