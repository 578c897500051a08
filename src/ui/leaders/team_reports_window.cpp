#include "ui/leaders/team_reports_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "league/files/setup.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "records/team_record.h"
#include "reports/box_view.h"
#include "reports/dispatcher.h"
#include "reports/report_state.h"
#include "season/box/report_text.h"
#include "ui/card/open_card.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/report/csv_window.h"

namespace halvar::ui::leaders {

namespace rl = reports::leaders;
namespace tm = records::team;

TeamReportsWindow::TeamReportsWindow(QWidget* parent, rl::LeaderTable table) : QDialog(parent), table_(std::move(table)) {
  setWindowTitle("Team Reports");
  auto* top = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  teams_ = new QComboBox;
  const auto& clubs = league::League().teams.TeamTable;
  for (int t = 1; t <= 80; ++t)
    if (clubs[static_cast<std::size_t>(t)].Get(tm::Active) == 1) clubs_.push_back(t);
  // By city as stored, the lower number first on a tie.
  std::stable_sort(clubs_.begin(), clubs_.end(), [&](int a, int b) {
    return clubs[static_cast<std::size_t>(a)].Get(tm::City) < clubs[static_cast<std::size_t>(b)].Get(tm::City);
  });
  for (int t : clubs_) teams_->addItem(ToQt(platform::RTrim(clubs[static_cast<std::size_t>(t)].Get(tm::City))));
  set_ = new QComboBox;
  set_->addItems({"Real", "Replay"});
  set_->setCurrentIndex(1);
  pitchers_ = new QCheckBox("Include Pitcher Batting");
  auto* csv = new QPushButton("CSV");
  auto* view = new QPushButton("View/Print");
  auto* exit = new QPushButton("E&xit");
  row->addWidget(new QLabel("Team"));
  row->addWidget(teams_, 1);
  row->addWidget(set_);
  row->addWidget(pitchers_);
  row->addWidget(csv);
  row->addWidget(view);
  row->addWidget(exit);
  top->addLayout(row);
  tabs_ = new QTabWidget;
  const char* names[] = {"Batting", "Pitching", "Fielding"};
  for (int i = 0; i < 3; ++i) {
    grids_[i] = new QTableWidget;
    grids_[i]->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    grids_[i]->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grids_[i]->verticalHeader()->hide();
    grids_[i]->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(grids_[i], &QTableWidget::cellDoubleClicked, this, [this](int r, int) {
      if (r >= 0 && r < static_cast<int>(shown_.entries.size())) {
        const int record = table_.RecordNumber(shown_.entries[static_cast<std::size_t>(r)]);
        if (record > 0) card::OpenLeaguePlayerCard(this, record);
      }
    });
    if (i < 2)
      connect(grids_[i]->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { SortBy(c); });
    tabs_->addTab(grids_[i], names[i]);
  }
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  realVsReplay_ = new QPlainTextEdit;
  realVsReplay_->setReadOnly(true);
  realVsReplay_->setFont(fixed);
  realVsReplay_->setLineWrapMode(QPlainTextEdit::NoWrap);
  tabs_->addTab(realVsReplay_, "Real vs Replay");
  auto* gamesPage = new QWidget;
  auto* gamesBox = new QVBoxLayout(gamesPage);
  gamesHeading_ = new QLabel;
  gamesHeading_->setFont(fixed);
  gameList_ = new QListWidget;
  gameList_->setFont(fixed);
  auto* printGames = new QPushButton("View/Print Game Scores");
  gamesBox->addWidget(gamesHeading_);
  gamesBox->addWidget(gameList_, 1);
  gamesBox->addWidget(printGames, 0, Qt::AlignRight);
  tabs_->addTab(gamesPage, "Game Scores");
  starters_ = new QTableWidget;
  starters_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  starters_->verticalHeader()->hide();
  starters_->verticalHeader()->setDefaultSectionSize(starters_->fontMetrics().height() + 6);
  starters_->horizontalHeader()->setStretchLastSection(true);
  tabs_->addTab(starters_, "Daily Starters");
  connect(gameList_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { OpenGame(gameList_->row(item)); });
  connect(printGames, &QPushButton::clicked, this, [this] { ViewGameScores(); });
  top->addWidget(tabs_, 1);
  for (QComboBox* box : {teams_, set_}) connect(box, &QComboBox::currentIndexChanged, this, [this](int) { Refresh(); });
  connect(pitchers_, &QCheckBox::toggled, this, [this](bool) { Refresh(); });
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int) { Refresh(); });
  connect(view, &QPushButton::clicked, this, [this] { ViewReport(); });
  connect(exit, &QPushButton::clicked, this, &QDialog::accept);
  connect(csv, &QPushButton::clicked, this, [this] {
    CsvWindow window(this);
    window.Grid() = CsvGrid();
    window.exec();
  });
  Refresh();
  resize(1150, 700);
}

int TeamReportsWindow::Team() const {
  const int i = teams_->currentIndex();
  return i >= 0 && i < static_cast<int>(clubs_.size()) ? clubs_[static_cast<std::size_t>(i)] : 0;
}

void TeamReportsWindow::RefreshGames() {
  const auto ctx = rl::CurrentBoardContext(table_, set_->currentIndex() + 1, 0);
  rl::TeamReportChoice choice{Team(), ctx.set, pitchers_->isChecked()};
  std::string text;
  for (bool pitching : {false, true}) {
    for (const auto& line : rl::RealVersusReplayLines(ctx, choice, pitching)) text += line + "\n";
    text += "\n";
  }
  realVsReplay_->setPlainText(ToQt(text));
  games_ = rl::TeamGameScores(table_, Team());
  gamesHeading_->setText(ToQt(games_.heading));
  gameList_->clear();
  for (const auto& row : games_.rows) gameList_->addItem(ToQt(row));
  const auto starters = rl::TeamDailyStarters(table_, Team());
  starters_->clear();
  starters_->setColumnCount(4);
  starters_->setRowCount(static_cast<int>(starters.rows.size()));
  QStringList headings;
  for (const auto& h : starters.headings) headings << ToQt(h);
  starters_->setHorizontalHeaderLabels(headings);
  for (std::size_t r = 0; r < starters.rows.size(); ++r) {
    const auto& row = starters.rows[r];
    int c = 0;
    for (const auto* cell : {&row.date, &row.starter, &row.opponentCode, &row.opponentStarter})
      starters_->setItem(static_cast<int>(r), c++, new QTableWidgetItem(ToQt(*cell)));
  }
  starters_->resizeColumnsToContents();
}

QString TeamReportsWindow::RealVsReplayText() const { return realVsReplay_->toPlainText(); }

bool TeamReportsWindow::OpenGame(int row) {
  if (row < 0 || row >= static_cast<int>(games_.scoreEntries.size())) return false;
  const int game = games_.scoreEntries[static_cast<std::size_t>(row)];
  if (game == 0) return false;
  const reports::BoxView view = reports::LoadBoxView(game);
  if (!view.ok) {
    platform::ShowMessage(view.message, "Box Score");
    return false;
  }
  reports::Viewer().ReportKind = "BOX";
  reports::StatReportXXX();
  return true;
}

std::vector<std::string> TeamReportsWindow::ViewGameScores() {
  std::vector<std::string> lines{games_.heading};
  lines.insert(lines.end(), games_.rows.begin(), games_.rows.end());
  if (!season::WriteReportFile(lines)) {
    platform::ShowMessage("The report file could not be written in " + league::League().folders.LeagueFolder,
                          "Report Not Written");
    return lines;
  }
  reports::Viewer().ReportKind = "TEAM";
  reports::StatReportXXX();
  return lines;
}

void TeamReportsWindow::Refresh() {
  if (Team() == 0) return;
  const int tab = tabs_->currentIndex();
  if (tab >= kRealVsReplay) {
    RefreshGames();
    return;
  }
  const auto ctx = rl::CurrentBoardContext(table_, set_->currentIndex() + 1, 0);
  rl::TeamReportChoice choice{Team(), ctx.set, pitchers_->isChecked()};
  shown_ = tab == 0   ? rl::TeamBattingReport(ctx, choice, rl::BattingKind::Standard)
           : tab == 1 ? rl::TeamPitchingReport(ctx, choice, rl::PitchingKind::Standard)
                      : rl::TeamFieldingReport(ctx, choice);
  if (tab < 2) {
    const bool pitching = tab == 1;
    const int item = pitching ? rl::SortKindItem(rl::PitchingKind::Standard) : rl::SortKindItem(rl::BattingKind::Standard);
    rl::SortTeamReport(shown_, rl::StoredSortColumn(pitching, item), pitching);
  }
  QTableWidget* g = grids_[tab];
  g->clear();
  g->setColumnCount(static_cast<int>(shown_.headings.size()));
  g->setRowCount(static_cast<int>(shown_.rows.size()) + 1);
  QStringList headings;
  for (const auto& h : shown_.headings) headings << ToQt(platform::Trim(h));
  g->setHorizontalHeaderLabels(headings);
  auto put = [&](int r, const std::vector<std::string>& cells, bool bold) {
    for (std::size_t c = 0; c < cells.size(); ++c) {
      auto* item = new QTableWidgetItem(ToQt(cells[c]));
      if (c > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      if (bold) {
        QFont f = item->font();
        f.setBold(true);
        item->setFont(f);
      }
      g->setItem(r, static_cast<int>(c), item);
    }
  };
  for (std::size_t r = 0; r < shown_.rows.size(); ++r) put(static_cast<int>(r), shown_.rows[r], false);
  put(static_cast<int>(shown_.rows.size()), shown_.footer, true);
  g->resizeColumnsToContents();
}

void TeamReportsWindow::SortBy(int column) {
  const int tab = tabs_->currentIndex();
  if (tab > 1) return;
  const bool pitching = tab == 1;
  const int item = pitching ? rl::SortKindItem(rl::PitchingKind::Standard) : rl::SortKindItem(rl::BattingKind::Standard);
  rl::StoreSortColumn(pitching, item, column);
  league::SaveGameSetup();
  Refresh();
}

void TeamReportsWindow::ChooseTeam(int team) {
  const auto it = std::find(clubs_.begin(), clubs_.end(), team);
  if (it != clubs_.end()) teams_->setCurrentIndex(static_cast<int>(it - clubs_.begin()));
}
void TeamReportsWindow::ChooseSet(int set) { set_->setCurrentIndex(set - 1); }
void TeamReportsWindow::ShowTab(int tab) { tabs_->setCurrentIndex(tab); }

std::vector<std::string> TeamReportsWindow::ViewReport() {
  const auto ctx = rl::CurrentBoardContext(table_, set_->currentIndex() + 1, 0);
  rl::TeamReportChoice choice{Team(), ctx.set, pitchers_->isChecked()};
  std::vector<std::string> lines;
  for (const auto& part : {rl::TeamReportLines(rl::TeamBattingReport(ctx, choice, rl::BattingKind::Standard)),
                           rl::TeamReportLines(rl::TeamPitchingReport(ctx, choice, rl::PitchingKind::Standard)),
                           rl::TeamReportLines(rl::TeamFieldingReport(ctx, choice))}) {
    lines.insert(lines.end(), part.begin(), part.end());
    lines.push_back("");
  }
  if (!season::WriteReportFile(lines)) {
    platform::ShowMessage("The report file could not be written in " + league::League().folders.LeagueFolder,
                          "Report Not Written");
    return lines;
  }
  reports::Viewer().ReportKind = "TEAM";
  reports::StatReportXXX();
  return lines;
}

void OpenTeamReports(QWidget* parent) {
  // The game list reads the scores as the other score windows do.
  league::LoadScores();
  std::string problem;
  auto table = rl::LoadLeaderTable(&problem);
  if (!table) {
    platform::ShowMessage(problem, "Team Reports");
    return;
  }
  TeamReportsWindow window(parent, std::move(*table));
  window.exec();
}

}  // namespace halvar::ui::leaders
