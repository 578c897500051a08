#include "ui/leaders/league_reports_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "records/park_record.h"
#include "reports/dispatcher.h"
#include "reports/leaders/league_reports.h"
#include "reports/league_lists.h"
#include "reports/report_grid.h"
#include "reports/report_state.h"
#include "season/box/report_text.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/report/csv_window.h"

namespace halvar::ui::leaders {

namespace rl = reports::leaders;

namespace {

bool WriteAndShow(const std::vector<std::string>& lines, const char* kind) {
  if (!season::WriteReportFile(lines)) {
    platform::ShowMessage("The report file could not be written in " + league::League().folders.LeagueFolder,
                          "Report Not Written");
    return false;
  }
  reports::Viewer().ReportKind = kind;
  reports::StatReportXXX();
  return true;
}

}  // namespace

LeagueReportsWindow::LeagueReportsWindow(QWidget* parent, rl::LeaderTable table) : QDialog(parent), table_(std::move(table)) {
  setWindowTitle("League Reports");
  auto* top = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  report_ = new QComboBox;
  report_->addItems({"Standings", "Batting", "Pitching", "Fielding", "All-Star Voting"});
  set_ = new QComboBox;
  set_->addItems({"Real Stats", "Replay Stats"});
  set_->setCurrentIndex(1);
  auto* csv = new QPushButton("CSV");
  auto* view = new QPushButton("View/Print");
  auto* exit = new QPushButton("E&xit");
  row->addWidget(new QLabel("Report"));
  row->addWidget(report_, 1);
  row->addWidget(set_);
  row->addWidget(csv);
  row->addWidget(view);
  row->addWidget(exit);
  top->addLayout(row);
  text_ = new QPlainTextEdit;
  text_->setReadOnly(true);
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  top->addWidget(text_, 1);
  for (QComboBox* box : {report_, set_}) connect(box, &QComboBox::currentIndexChanged, this, [this](int) { Refresh(); });
  connect(view, &QPushButton::clicked, this, [this] { ViewReport(); });
  connect(exit, &QPushButton::clicked, this, &QDialog::accept);
  connect(csv, &QPushButton::clicked, this, [this] {
    std::vector<std::string> numbered(1);
    numbered.insert(numbered.end(), lines_.begin(), lines_.end());
    CsvWindow window(this);
    window.Grid() = reports::ReportLinesAsGrid(numbered, static_cast<int>(lines_.size()));
    window.exec();
  });
  Refresh();
  resize(1150, 700);
}

void LeagueReportsWindow::Refresh() {
  const auto ctx = rl::CurrentBoardContext(table_, set_->currentIndex() + 1, 0);
  switch (report_->currentIndex()) {
    case kStandings: lines_ = rl::LeagueStandingsReportLines(); break;
    case kBatting: lines_ = rl::LeagueGridLines(ctx, "batting"); break;
    case kPitching: lines_ = rl::LeagueGridLines(ctx, "pitching"); break;
    case kFielding: lines_ = rl::LeagueGridLines(ctx, "fielding"); break;
    default:
      lines_ = reports::LoadLeaguePlayerTable() ? reports::AllStarVotingReportLines(1) : std::vector<std::string>{};
      break;
  }
  QString text;
  for (const auto& l : lines_) text += ToQt(l) + "\n";
  text_->setPlainText(text);
}

void LeagueReportsWindow::ChooseReport(int report) { report_->setCurrentIndex(report); }

std::vector<std::string> LeagueReportsWindow::ViewReport() {
  const int r = report_->currentIndex();
  WriteAndShow(lines_, r == kStandings ? "STANDINGS" : r == kAllStar ? "ALLSTAR" : "LEAGUE");
  return lines_;
}

WhatIfWindow::WhatIfWindow(QWidget* parent, rl::LeaderTable table) : QDialog(parent), table_(std::move(table)) {
  setWindowTitle("What If");
  auto* top = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  kind_ = new QComboBox;
  kind_->addItems({"Batting", "Pitching"});
  park_ = new QComboBox;
  const auto& parks = league::League().parks;
  for (int n = 1; n < static_cast<int>(parks.ParkSortOrder.size()); ++n) {
    const int park = parks.ParkSortOrder[static_cast<std::size_t>(n)];
    if (park < 1 || park >= static_cast<int>(parks.ParkTable.size())) continue;
    const std::string name = platform::Trim(parks.ParkTable[static_cast<std::size_t>(park)].Get(records::park::ParkName));
    if (name.empty()) continue;
    parks_.push_back(park);
    park_->addItem(ToQt(name));
  }
  otherSeason_ = new QCheckBox("Use Below Year/League");
  year_ = new QSpinBox;
  year_->setRange(1876, 2050);
  year_->setValue(2019);
  league_ = new QComboBox;
  league_->addItems({"N", "A"});
  teams_ = new QComboBox;
  teams_->addItems({"All Teams", "Free Agents Only"});
  auto* refresh = new QPushButton("Refresh");
  auto* exit = new QPushButton("E&xit");
  for (QWidget* w : std::initializer_list<QWidget*>{kind_, park_, otherSeason_, year_, league_, teams_, refresh, exit})
    row->addWidget(w);
  top->addLayout(row);
  grid_ = new QTableWidget;
  grid_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->verticalHeader()->hide();
  top->addWidget(grid_, 1);
  connect(refresh, &QPushButton::clicked, this, [this] { Refresh(); });
  connect(exit, &QPushButton::clicked, this, &QDialog::accept);
  resize(1200, 700);
}

void WhatIfWindow::ChoosePark(int park) {
  for (std::size_t i = 0; i < parks_.size(); ++i)
    if (parks_[i] == park) park_->setCurrentIndex(static_cast<int>(i));
}
void WhatIfWindow::ChooseKind(bool pitching) { kind_->setCurrentIndex(pitching ? 1 : 0); }

void WhatIfWindow::Refresh() {
  rl::WhatIfChoice c;
  c.pitching = kind_->currentIndex() == 1;
  const int i = park_->currentIndex();
  c.targetPark = i >= 0 && i < static_cast<int>(parks_.size()) ? parks_[static_cast<std::size_t>(i)] : 0;
  c.otherSeason = otherSeason_->isChecked();
  c.targetYear = year_->value();
  c.targetLeague = league_->currentIndex() + 1;
  c.freeAgentsOnly = teams_->currentIndex() == 1;
  shown_ = rl::WhatIfReport(table_, c, rl::CurrentWhatIfSources());
  grid_->clear();
  grid_->setColumnCount(static_cast<int>(shown_.headings.size()));
  grid_->setRowCount(static_cast<int>(shown_.rows.size()));
  QStringList headings;
  for (const auto& h : shown_.headings) headings << ToQt(platform::Trim(h));
  grid_->setHorizontalHeaderLabels(headings);
  for (std::size_t r = 0; r < shown_.rows.size(); ++r)
    for (std::size_t col = 0; col < shown_.rows[r].size(); ++col) {
      auto* item = new QTableWidgetItem(ToQt(shown_.rows[r][col]));
      if (col > 2) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      grid_->setItem(static_cast<int>(r), static_cast<int>(col), item);
    }
  grid_->resizeColumnsToContents();
}

void OpenLeagueReports(QWidget* parent) {
  std::string problem;
  auto table = rl::LoadLeaderTable(&problem);
  if (!table) {
    platform::ShowMessage(problem, "League Reports");
    return;
  }
  LeagueReportsWindow window(parent, std::move(*table));
  window.exec();
}

void OpenWhatIf(QWidget* parent) {
  std::string problem;
  auto table = rl::LoadLeaderTable(&problem);
  if (!table) {
    platform::ShowMessage(problem, "What If");
    return;
  }
  WhatIfWindow window(parent, std::move(*table));
  window.exec();
}

}  // namespace halvar::ui::leaders
