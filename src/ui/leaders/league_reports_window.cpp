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
#include "records/league_rules_record.h"
#include "reports/dispatcher.h"
#include "reports/leaders/injury_report.h"
#include "reports/leaders/league_grid.h"
#include "reports/leaders/league_reports.h"
#include "reports/leaders/quick_report.h"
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
  report_->addItems({"Standings", "Batting", "Pitching", "Fielding", "All-Star Voting", "Injuries", "Quick League Report"});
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
    case kBatting:
    case kPitching:
    case kFielding: {
      const auto kind = static_cast<rl::LeagueGridKind>(report_->currentIndex() - kBatting);
      lines_ = rl::TeamComparisonLines(rl::BuildLeagueStatisticsGrid(ctx.clubs, kind, ctx.set, 0, rl::ClubPoorPlays(table_)), kind);
      break;
    }
    case kInjuries: lines_ = rl::InjuryReportLines(table_); break;
    case kQuick: lines_ = rl::QuickLeagueReportLines(table_, rl::QuickReportChoice{}, nullptr); break;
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
  WriteAndShow(lines_, r == kStandings ? "STANDINGS" : r == kAllStar ? "ALLSTAR" : r == kQuick ? "QUICKLEAGUE" : "LEAGUE");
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
  const auto& rules = league::League().rules.LeagueRules;
  QStringList teams{"All Teams"};
  for (std::size_t l = 1; l <= 2; ++l) teams << ToQt(platform::RTrim(rules.Get(records::league_rules::LeagueNames, l)));
  for (std::size_t d = 1; d <= 8; ++d)
    teams << ToQt(platform::RTrim(rules.Get(records::league_rules::LeagueNames, d <= 4 ? 1 : 2)) + "-" +
                  platform::RTrim(rules.Get(records::league_rules::DivisionNames, d)));
  teams << "Free Agents Only";
  auto combo = [](const QStringList& items, int chosen) {
    auto* box = new QComboBox;
    box->addItems(items);
    box->setCurrentIndex(chosen);
    return box;
  };
  teams_ = combo(teams, 0);
  view_ = combo({"Batters", "Pitchers", "All"}, 0);
  QStringList positions{"All"};
  const auto& names = league::League().names.PositionNames;
  for (std::size_t p = 1; p <= 10; ++p) positions << ToQt(platform::Trim(names[p]));
  position_ = combo(positions, 0);
  bats_ = combo({"All", "Left", "Right", "Switch"}, 0);
  throws_ = combo({"All", "Left", "Right"}, 0);
  batMin_ = combo({"None", "1.0 PA/Game", "1.5 PA/Game", "2.0 PA/Game", "2.5 PA/Game", "3.1 PA/Game", "100 AB", "200 AB",
                   "300 AB", "400 AB", "500 AB", "600 AB"},
                  9);
  pitchMin_ = combo({"None", "1 Inning/G", "50 Innings", "100 Innings", "150 Innings", "200 Innings", "250 Innings"}, 0);
  QStringList fielding{"None"};
  for (std::size_t p = 1; p <= 9; ++p)
    for (const char* g : {"1 Game at ", "50 Games at ", "100 Games at ", "150 Games at "})
      fielding << QString(g) + ToQt(platform::Trim(names[p]));
  fieldingMin_ = combo(fielding, 0);
  auto* refresh = new QPushButton("Refresh");
  auto* exit = new QPushButton("E&xit");
  for (QWidget* w : std::initializer_list<QWidget*>{kind_, park_, otherSeason_, year_, league_, refresh, exit})
    row->addWidget(w);
  top->addLayout(row);
  auto* filters = new QHBoxLayout;
  const std::pair<const char*, QComboBox*> labelled[] = {
      {"Teams", teams_},         {"View", view_},           {"Positions", position_},     {"Bats", bats_},
      {"Throws", throws_},       {"Batting Min", batMin_}, {"Pitching Min", pitchMin_}, {"Fielding Min", fieldingMin_}};
  for (const auto& [label, box] : labelled) {
    filters->addWidget(new QLabel(label));
    filters->addWidget(box);
  }
  top->addLayout(filters);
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
  c.targetYear = year_->value();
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
