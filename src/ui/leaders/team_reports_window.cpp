#include "ui/leaders/team_reports_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "league/files/folders.h"
#include "league/files/program_files.h"
#include "league/files/club_face.h"
#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "league/files/setup.h"
#include "league/files/team_slots.h"
#include "league/files/teams.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "records/team_record.h"
#include "reports/box_view.h"
#include "rosters/card/card_slot.h"
#include "rosters/hub/hub_list.h"
#include "reports/dispatcher.h"
#include "reports/report_state.h"
#include "season/box/games_summary.h"
#include "season/box/report_text.h"
#include "ui/card/open_card.h"
#include "ui/platform/column_shares.h"
#include "ui/platform/kept_window.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/platform/window_size.h"
#include "ui/report/csv_window.h"
#include "ui/platform/screen_fit.h"
#include "ui/leaders/leader_board_window.h"
#include "ui/platform/faces.h"

namespace halvar::ui::leaders {

namespace rl = reports::leaders;
namespace tm = records::team;
namespace gs = records::game_setup;

namespace {

// The window's designed size and the share of the screen's height it opens at.
constexpr QSize kDesignSize{1150, 700};
constexpr double kScreenHeightShare = 0.9;

}  // namespace

TeamReportsWindow::TeamReportsWindow(QWidget* parent, rl::LeaderTable table)
    : QDialog(parent),
      // A club's lists show each player by what he did for the club.
      table_(rl::ClubListTable(std::move(table), {league::League().teams.TeamTable.data(),
                                                   league::League().teams.TeamTable.size()})),
      playoff_(rl::LoadPlayoffLines()),
      brackets_(rl::ReadPlayoffBrackets()) {
  setWindowTitle("Halvar! PC Baseball");
  SetBackgroundPicture(*this, league::TexturePicture());
  // The form's resizing: where the screen is smaller than the design, the
  // page is laid out at the design size and shown whole, scaled down with its
  // controls; elsewhere it fills the window (an offscreen picture, whose
  // controls stay the window's children, scrolls).
  const QSize room = FreeRoom(nullptr);
  const bool small = room.width() < kDesignSize.width() || room.height() < kDesignSize.height();
  QWidget* page = small && QGuiApplication::platformName() != "offscreen" ? ScaledPage(this, kDesignSize)
                                                                          : ScrollingPage(this, QSize());
  auto* top = new QVBoxLayout(page);
  auto* row = new QHBoxLayout;
  // The clubs by city, a list box beside the club's heading.
  teams_ = new QListWidget;
  teams_->setObjectName("TeamList");
  ListClubs();
  set_ = new QComboBox;
  set_->addItems({"Real", "Replay", "Playoffs"});
  // The set kept from the last visit; one out of range is put back to the
  // real figures and stored, at the first showing as at every later one.
  int kept = league::ProgramSetup().Get(gs::TeamReportSetting17177);
  if (kept < 1 || kept > 3) {
    kept = 1;
    league::SetSetupChoice(gs::TeamReportSetting17177, kept);
    league::SaveGameSetup();
  }
  set_->setCurrentIndex(kept - 1);
  include_ = new QComboBox;
  include_->setObjectName("IncludeList");
  include_->addItems({"One Team", "All Teams"});
  battingKind_ = new QComboBox;
  battingKind_->setObjectName("BattingList");
  battingKind_->addItems({"Roster", "Standard", "L/R", "Value"});
  const auto& setup = league::ProgramSetup();
  const int battingView = setup.Get(gs::TeamReportSetting17179), pitchingView = setup.Get(gs::TeamReportSetting17180);
  battingKind_->setCurrentIndex(battingView <= 3 ? battingView : 1);
  pitchingKind_ = new QComboBox;
  pitchingKind_->setObjectName("PitchingList");
  pitchingKind_->addItems({"Standard", "L/R"});
  pitchingKind_->setCurrentIndex(pitchingView <= 1 ? pitchingView : 0);
  pitchers_ = new QCheckBox("Include Pitcher Batting");
  pitchers_->setObjectName("PitcherBattingCheck");
  auto* csv = new QPushButton("CSV");
  csv->setToolTip(" Export at left to CSV file. ");
  auto* view = new QPushButton("View/Print");
  auto* exit = new QPushButton("E&xit");
  row->addWidget(new QLabel("Stats"));
  row->addWidget(set_);
  row->addWidget(new QLabel("Batting"));
  row->addWidget(battingKind_);
  row->addWidget(new QLabel("Pitching"));
  row->addWidget(pitchingKind_);
  row->addWidget(pitchers_);
  row->addStretch(1);
  // The club's heading: its logo, nickname in its colours, manager, record and averages.
  auto* heading = new QHBoxLayout;
  teams_->setFixedSize(teams_->fontMetrics().horizontalAdvance("San Francisco") + 40,
                       64 + 2 * teams_->fontMetrics().height());
  heading->addWidget(teams_);
  logo_ = new QLabel;
  logo_->setObjectName("Image1");
  logo_->setFixedSize(64, 64);
  logo_->setAlignment(Qt::AlignCenter);
  const char* headingNames[5] = {"TeamLabel0", "TeamLabel1", "TeamLabel3", "TeamLabel4", "TeamLabel5"};
  for (int k = 0; k < 5; ++k) {
    headingLabels_[static_cast<std::size_t>(k)] = new QLabel;
    headingLabels_[static_cast<std::size_t>(k)]->setObjectName(headingNames[k]);
    if (k > 0) {
      heading->addWidget(headingLabels_[static_cast<std::size_t>(k)], 1);
      continue;
    }
    // The logo stands centred over the nickname.
    auto* club = new QVBoxLayout;
    club->addWidget(logo_, 0, Qt::AlignHCenter);
    club->addWidget(headingLabels_[0]);
    heading->addLayout(club, 2);
  }
  current_ = new QLabel;
  current_->setObjectName("CurrentLabel");
  CopyCurrentLeague();
  heading->addWidget(current_, 0, Qt::AlignRight);
  top->addLayout(heading);
  auto* preferences = new QGroupBox("Report Preferences");
  preferences->setObjectName("Frame7");
  auto* preferencesLayout = new QVBoxLayout(preferences);
  preferencesLayout->addLayout(row);
  top->addWidget(preferences);
  auto* settings = new QGroupBox("View/Print Settings");
  auto* boxes = new QGridLayout(settings);
  const auto stored = rl::StoredReportKinds();
  for (int k = 0; k < rl::kTeamReportKinds; ++k) {
    kinds_[k] = new QCheckBox(rl::kTeamReportKindNames[static_cast<std::size_t>(k)]);
    kinds_[k]->setChecked(stored[static_cast<std::size_t>(k)]);
    boxes->addWidget(kinds_[k], k / 5, k % 5);
  }
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(settings, 1);
  auto* side = new QVBoxLayout;
  side->addWidget(new QLabel("Team(s)"));
  side->addWidget(include_);
  side->addStretch(1);
  buttons->addLayout(side);
  for (QPushButton* b : {csv, view, exit}) buttons->addWidget(b, 0, Qt::AlignBottom);
  top->addLayout(buttons);
  // The club's game list under its heading, the daily starters beside it;
  // under them the batting grid and its footer, then the pitching grid and its.
  const QFont fixed = FixedFace();
  auto* body = new QHBoxLayout;
  auto* reportsColumn = new QVBoxLayout;
  // The grids stand at the gaps their heights give, not the layout's own spacing.
  reportsColumn->setSpacing(0);
  gamesHeading_ = new QLabel("Date");
  gamesHeading_->setObjectName("HeaderLabel");
  gamesHeading_->setFont(fixed);
  gamesHeading_->setAutoFillBackground(true);
  gameList_ = new QListWidget;
  gameList_->setObjectName("BoxList");
  gameList_->setFont(fixed);
  gameList_->setFixedHeight(6 * gameList_->fontMetrics().height() + 8);
  auto* printGames = new QPushButton("View/Print Game Scores");
  printGames->setObjectName("ViewPrintGameScoresCommand");
  auto* gamesRow = new QHBoxLayout;
  gamesRow->addWidget(gamesHeading_, 1);
  gamesRow->addWidget(printGames);
  reportsColumn->addLayout(gamesRow);
  reportsColumn->addWidget(gameList_);
  reportsColumn->addSpacing(gamesHeading_->sizeHint().height() * 7 / 10);
  const char* gridNames[] = {"BatterGrid", "PitcherGrid", "FieldingGrid"};
  const char* footerNames[] = {"BatterFooterGrid", "PitcherFooterGrid", "FieldingFooterGrid"};
  for (int i = 0; i < 3; ++i) {
    grids_[i] = new QTableWidget;
    grids_[i]->setObjectName(gridNames[i]);
    grids_[i]->setFont(fixed);
    grids_[i]->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grids_[i]->verticalHeader()->hide();
    grids_[i]->verticalHeader()->setDefaultSectionSize(grids_[i]->fontMetrics().height() + 6);
    grids_[i]->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The footer: one row of the same columns, kept in step with the grid.
    footers_[i] = new QTableWidget(1, 0);
    footers_[i]->setObjectName(footerNames[i]);
    footers_[i]->setFont(fixed);
    footers_[i]->setEditTriggers(QAbstractItemView::NoEditTriggers);
    footers_[i]->verticalHeader()->hide();
    footers_[i]->horizontalHeader()->hide();
    footers_[i]->verticalHeader()->setDefaultSectionSize(grids_[i]->verticalHeader()->defaultSectionSize());
    footers_[i]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    footers_[i]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    footers_[i]->setSelectionMode(QAbstractItemView::NoSelection);
    footers_[i]->setFocusPolicy(Qt::NoFocus);
    footers_[i]->setFixedHeight(footers_[i]->verticalHeader()->defaultSectionSize() + 2 * footers_[i]->frameWidth());
    connect(grids_[i]->horizontalHeader(), &QHeaderView::sectionResized, footers_[i],
            [footer = footers_[i]](int c, int, int width) { footer->setColumnWidth(c, width); });
    connect(grids_[i]->horizontalScrollBar(), &QScrollBar::valueChanged, footers_[i]->horizontalScrollBar(),
            &QScrollBar::setValue);
    connect(grids_[i], &QTableWidget::cellDoubleClicked, this, [this, i](int r, int) { OpenPlayer(i, r); });
    if (i < 2) {
      connect(grids_[i]->horizontalHeader(), &QHeaderView::sectionClicked, this, [this, i](int c) { SortBy(i == 1, c); });
      // A click in the first player row sorts as a heading click does; lower rows only select.
      connect(grids_[i], &QTableWidget::cellClicked, this, [this, i](int r, int c) {
        if (r == 0) SortBy(i == 1, c);
      });
      reportsColumn->addWidget(grids_[i], 1);
      reportsColumn->addWidget(footers_[i]);
      if (i == 0) reportsColumn->addSpacing(footers_[i]->height() * 3 / 10);
    }
  }
  grids_[0]->installEventFilter(this);
  body->addLayout(reportsColumn, 3);
  // Beside them the daily starters, and the fielding and real against replay
  // figures that "View/Print" writes.
  tabs_ = new QTabWidget;
  starters_ = new QTableWidget;
  starters_->setObjectName("DailyStartGrid");
  starters_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  starters_->verticalHeader()->hide();
  starters_->verticalHeader()->setDefaultSectionSize(starters_->fontMetrics().height() + 6);
  starters_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Date, Starter, Opp and Opp Starter share the grid's width.
  KeepColumnShares(starters_, {0.16, 0.36, 0.12, 0.36});
  tabs_->addTab(starters_, "Daily Starters");
  auto* fieldingPage = new QWidget;
  auto* fieldingBox = new QVBoxLayout(fieldingPage);
  fieldingBox->setContentsMargins(0, 0, 0, 0);
  fieldingBox->addWidget(grids_[2], 1);
  fieldingBox->addWidget(footers_[2]);
  tabs_->addTab(fieldingPage, "Fielding");
  realVsReplay_ = new QPlainTextEdit;
  realVsReplay_->setReadOnly(true);
  realVsReplay_->setFont(fixed);
  realVsReplay_->setLineWrapMode(QPlainTextEdit::NoWrap);
  tabs_->addTab(realVsReplay_, "Real vs Replay");
  // Room for the starters' dates and names at their shares of the width.
  tabs_->setMinimumWidth(static_cast<int>((starters_->fontMetrics().horizontalAdvance("Apr 30") + 16) / 0.16));
  body->addWidget(tabs_, 2);
  connect(gameList_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { OpenGame(gameList_->row(item)); });
  connect(printGames, &QPushButton::clicked, this, [this] { ViewGameScores(); });
  top->addLayout(body, 1);
  connect(teams_, &QListWidget::currentRowChanged, this, [this](int) { Refresh(); });
  for (QComboBox* box : {battingKind_, pitchingKind_})
    connect(box, &QComboBox::currentIndexChanged, this, [this](int) { Refresh(); });
  connect(set_, &QComboBox::currentIndexChanged, this, [this](int) {
    KeepChoices();
    Refresh();
  });
  for (QCheckBox* box : kinds_) connect(box, &QCheckBox::toggled, this, [this](bool) { KeepChoices(); });
  connect(pitchers_, &QCheckBox::toggled, this, [this](bool) { Refresh(); });
  connect(view, &QPushButton::clicked, this, [this] { ViewReport(); });
  connect(exit, &QPushButton::clicked, this, [this] {
    KeepChoices();
    accept();
  });
  connect(csv, &QPushButton::clicked, this, [this] {
    CsvWindow& window = KeptCsvWindow(this);
    window.Grid() = CsvGrid();
    window.exec();
    // The CSV window is no child that keeps the club shown: back here the window is activated afresh.
    Activate();
  });
  Refresh();
  SizeToScreenShare(this, kDesignSize, kScreenHeightShare);
}

void TeamReportsWindow::CopyCurrentLeague() {
  // The league shown, as the main window's current-league caption reads it.
  QString league = ToQt(league::LeagueFolderPath());
  for (QWidget* w = parentWidget(); w; w = w->parentWidget())
    if (auto* label = w->findChild<QLabel*>("CurrentLabel"); label && !label->text().trimmed().isEmpty()) {
      league = label->text().trimmed();
      break;
    }
  current_->setText(" " + league + " ");
}

bool TeamReportsWindow::RealHidden() {
  return league::League().rules.LeagueRules.Get(records::league_rules::HideRealStats) == 1;
}

int TeamReportsWindow::Team() const {
  const int i = teams_->currentRow();
  return i >= 0 && i < static_cast<int>(clubs_.size()) ? clubs_[static_cast<std::size_t>(i)] : 0;
}

rl::BoardContext TeamReportsWindow::Context() const {
  // The playoffs read the replay context, their lines from the playoff records.
  const int set = set_->currentIndex() + 1;
  return rl::CurrentBoardContext(table_, set == 3 ? 2 : set, 0);
}

rl::TeamReportChoice TeamReportsWindow::Choice(int team) const {
  rl::TeamReportChoice choice{team, Context().set, pitchers_->isChecked()};
  // Hidden real figures leave the replay's whatever is chosen, the playoffs too.
  if (set_->currentIndex() == 2 && !RealHidden()) choice.set = 3;
  choice.playoffsChosen = set_->currentIndex() == 2;
  choice.playoff = &playoff_;
  choice.brackets = &brackets_;
  return choice;
}

rl::BattingKind TeamReportsWindow::BattingKind() const {
  return static_cast<rl::BattingKind>(std::clamp(battingKind_->currentIndex(), 0, 3));
}
rl::PitchingKind TeamReportsWindow::PitchingKind() const {
  return static_cast<rl::PitchingKind>(std::clamp(pitchingKind_->currentIndex(), 0, 1));
}

void TeamReportsWindow::KeepChoices() {
  // The set kept is the one shown: the replay's while the real figures are hidden.
  league::SetSetupChoice(gs::TeamReportSetting17177, RealHidden() ? 2 : set_->currentIndex() + 1);
  std::array<bool, rl::kTeamReportKinds> kinds{};
  for (int k = 0; k < rl::kTeamReportKinds; ++k) kinds[static_cast<std::size_t>(k)] = kinds_[k]->isChecked();
  rl::StoreReportKinds(kinds);
  league::SaveGameSetup();
}

void TeamReportsWindow::RefreshGames() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const auto ctx = Context();
  const rl::TeamReportChoice choice = Choice(Team());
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
  QApplication::restoreOverrideCursor();
}

QString TeamReportsWindow::RealVsReplayText() const { return realVsReplay_->toPlainText(); }

bool TeamReportsWindow::OpenGame(int row) {
  if (row < 0 || row >= static_cast<int>(games_.scoreEntries.size())) return false;
  // Any row marks the child, the separator and unplayed games too: the next
  // activation keeps the club shown.
  childOpened_ = true;
  const int game = games_.scoreEntries[static_cast<std::size_t>(row)];
  if (game == 0) return false;
  const reports::BoxView view = reports::LoadBoxView(game);
  if (!view.ok) {
    platform::ShowMessage(view.message, "Box Score");
    return false;
  }
  reports::Viewer().ReportKind = "BOX";
  reports::StatReportXXX();
  Activate();
  return true;
}

std::vector<std::string> TeamReportsWindow::ViewGameScores() {
  childOpened_ = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  league::SaveGameSetup();
  // The batting grid is out of use while the report is written and shown.
  grids_[0]->setEnabled(false);
  grids_[0]->hide();
  auto backInUse = [this] {
    grids_[0]->setEnabled(true);
    grids_[0]->show();
    QApplication::restoreOverrideCursor();
  };
  std::vector<std::string> lines{games_.heading};
  lines.insert(lines.end(), games_.rows.begin(), games_.rows.end());
  if (!season::WriteReportFile(lines)) {
    backInUse();
    platform::ShowMessage("The report file could not be written in " + league::LeagueFolderPath(),
                          "Report Not Written");
    return lines;
  }
  reports::Viewer().ReportKind = "TEAM";
  KeepReportHeader();
  reports::StatReportXXX();
  league::SaveGameSetup();
  Activate();
  backInUse();
  return lines;
}

bool TeamReportsWindow::OpenPlayer(int grid, int row) {
  const rl::TeamReportGrid& g = shown_[static_cast<std::size_t>(grid)];
  if (row < 0 || row >= static_cast<int>(g.rows.size()) || Team() == 0) return false;
  // The club's players in their places, as the window lists them: the card
  // shows the one double-clicked and goes through the others.
  const rosters::card::ClubListSlot slot(Team());
  const int place = slot.PlaceOf(table_.RecordNumber(g.entries[static_cast<std::size_t>(row)]));
  if (place < 1 || place > league::kRosterPlaceCount) return false;
  childOpened_ = true;
  card::OpenPlayerCard(this, rosters::card::ClubListSlot::kSlot, place, slot.Places(), card::CardStart::ByPosition, false);
  Activate();
  return true;
}

void TeamReportsWindow::KeepReportHeader() const {
  // The club label as it stands, and the club when "One Team" is chosen.
  auto& v = reports::Viewer();
  const league::ClubFace face = league::ClubFaceOf(Team());
  v.ReportHeaderTeam = include_->currentIndex() == 0 ? Team() : 0;
  v.ReportHeaderCaption = FromQt(headingLabels_[0]->text());
  v.ReportHeaderYear = face.year;
  v.ReportHeaderForeColour = face.foreground;
  v.ReportHeaderBackColour = face.background;
}

void TeamReportsWindow::ShowHeading(int team) {
  const league::ClubFace face = league::ClubFaceOf(team);
  const records::TeamRecord& r = league::ClubRecord(team);
  auto rgb = [](std::uint32_t c) { return QString("rgb(%1, %2, %3)").arg(c & 0xFF).arg((c >> 8) & 0xFF).arg((c >> 16) & 0xFF); };
  QLabel* nickname = headingLabels_[0];
  nickname->setText(ToQt(face.nickname));
  const QString colours = "color: " + rgb(face.foreground) + "; background: " + rgb(face.background) + ";";
  nickname->setStyleSheet("font-weight: bold; padding: 0 4px; " + colours);
  // The report grids' headings and the game list's heading take the club's colours too.
  for (QTableWidget* g : {grids_[0], grids_[1], grids_[2]})
    g->horizontalHeader()->setStyleSheet("QHeaderView::section { " + colours + " }");
  // A footer grid's one row is its fixed row: it wears the club's colours too.
  for (QTableWidget* f : {footers_[0], footers_[1], footers_[2]}) f->setStyleSheet("QTableWidget { " + colours + " }");
  gamesHeading_->setStyleSheet(colours);
  headingLabels_[1]->setText(ToQt(platform::Trim(r.Get(tm::ManagerName))));
  headingLabels_[2]->setText(QString("Record %1-%2").arg(r.Get(tm::Wins)).arg(r.Get(tm::Losses)));
  // The replay set's team lines: both pitcher hands added.
  long long atBats = 0, hits = 0;
  for (int hand = 1; hand <= 2; ++hand) {
    atBats += r.Get(tm::BattingSplits(tm::kSplitAtBats, tm::kReplaySet, hand));
    hits += r.Get(tm::BattingSplits(tm::kSplitHits, tm::kReplaySet, hand));
  }
  headingLabels_[3]->setText(ToQt("Avg    " + platform::Format(static_cast<double>(hits) / static_cast<double>(std::max(1LL, atBats)), "#.##0")));
  const auto pitching = r.TeamPitching(tm::kReplaySet);
  const double outs = pitching.Get(records::team_pitching::OutsPitched);
  const double innings = outs > 0 ? outs / 3.0 : 1.0;
  headingLabels_[4]->setText(ToQt("Era    " + platform::Format(pitching.Get(records::team_pitching::EarnedRuns) * 9.0 / innings, "#0.00")));
  logo_->clear();
  const QPixmap picture(QString::fromStdString(
      platform::HostPath(league::TeamLogosFolderPath() + platform::RTrim(r.Get(tm::LogoName))).string()));
  if (!platform::RTrim(r.Get(tm::LogoName)).empty() && !picture.isNull())
    logo_->setPixmap(picture.scaled(logo_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TeamReportsWindow::FillGrid(int grid) {
  const rl::TeamReportGrid& shown = shown_[static_cast<std::size_t>(grid)];
  QTableWidget* g = grids_[grid];
  QTableWidget* footer = footers_[grid];
  g->clear();
  footer->clear();
  g->setColumnCount(static_cast<int>(shown.headings.size()));
  footer->setColumnCount(static_cast<int>(shown.headings.size()));
  g->setRowCount(static_cast<int>(shown.rows.size()));
  footer->setRowCount(1);
  QStringList headings;
  for (const auto& h : shown.headings) headings << ToQt(platform::Trim(h));
  g->setHorizontalHeaderLabels(headings);
  auto put = [](QTableWidget* t, int r, const std::vector<std::string>& cells, bool bold) {
    for (std::size_t c = 0; c < cells.size(); ++c) {
      auto* item = new QTableWidgetItem(ToQt(cells[c]));
      if (c > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      if (bold) {
        QFont f = item->font();
        f.setBold(true);
        item->setFont(f);
      }
      t->setItem(r, static_cast<int>(c), item);
    }
  };
  for (std::size_t r = 0; r < shown.rows.size(); ++r) put(g, static_cast<int>(r), shown.rows[r], false);
  put(footer, 0, shown.footer, true);
  SpreadGrid(grid);
}

void TeamReportsWindow::SpreadGrid(int grid) {
  const rl::TeamReportGrid& shown = shown_[static_cast<std::size_t>(grid)];
  QTableWidget* g = grids_[grid];
  QTableWidget* footer = footers_[grid];
  g->resizeColumnsToContents();
  footer->resizeColumnsToContents();
  // The fielding grid has no twips of its own: its cells alone set its columns.
  const bool twips = shown.columnTwips.size() == shown.headings.size();
  const double perTwip = grids_[0]->width() * rl::kTeamGridScale / rl::kTeamGridTwips;
  const std::size_t columns = shown.headings.size();
  std::vector<int> cells(columns, 0), widths(columns, 0);
  int cellsTotal = 0, shareTotal = 0, widthTotal = 0;
  for (std::size_t c = 0; c < columns; ++c) {
    const int column = static_cast<int>(c);
    // The sort keys stay out of sight.
    const bool hidden = platform::Trim(shown.headings[c]) == "HIDDEN" || (twips && shown.columnTwips[c] == 0);
    g->setColumnHidden(column, hidden);
    footer->setColumnHidden(column, hidden);
    if (hidden) continue;
    cells[c] = std::max(g->columnWidth(column), footer->columnWidth(column));
    const int share = twips ? static_cast<int>(std::lround(shown.columnTwips[c] * perTwip)) : 0;
    widths[c] = std::max(cells[c], share);
    cellsTotal += cells[c];
    shareTotal += share;
    widthTotal += widths[c];
  }
  // A figure too wide for its share widens its column rather than being cut;
  // the room it takes comes out of the other columns' spare share, so the
  // grid grows past its shares only as far as its cells need.
  const int excess = widthTotal - std::max(shareTotal, cellsTotal);
  const int spare = widthTotal - cellsTotal;
  for (std::size_t c = 0; c < columns; ++c) {
    if (excess > 0 && spare > 0)
      widths[c] -= static_cast<int>(static_cast<long long>(excess) * (widths[c] - cells[c]) / spare);
    if (widths[c] == 0) continue;
    g->setColumnWidth(static_cast<int>(c), widths[c]);
    footer->setColumnWidth(static_cast<int>(c), widths[c]);
  }
}

bool TeamReportsWindow::eventFilter(QObject* watched, QEvent* event) {
  // The batting grid's width sets both grids' columns.
  if (watched == grids_[0] && event->type() == QEvent::Resize)
    for (int grid = 0; grid < 2; ++grid) SpreadGrid(grid);
  return QDialog::eventFilter(watched, event);
}

void TeamReportsWindow::Refresh() {
  if (Team() == 0) return;
  ShowHeading(Team());
  const auto ctx = Context();
  const rl::TeamReportChoice choice = Choice(Team());
  shown_[0] = rl::TeamBattingReport(ctx, choice, BattingKind());
  rl::SortBattingReport(shown_[0], BattingKind());
  shown_[1] = rl::TeamPitchingReport(ctx, choice, PitchingKind());
  rl::SortPitchingReport(shown_[1], PitchingKind());
  shown_[2] = rl::TeamFieldingReport(ctx, choice);
  for (int grid = 0; grid < 3; ++grid) FillGrid(grid);
  RefreshGames();
}

void TeamReportsWindow::SortBy(bool pitching, int column) {
  const int item = pitching ? rl::SortKindItem(PitchingKind()) : rl::SortKindItem(BattingKind());
  rl::StoreSortColumn(pitching, item, column);
  league::SaveGameSetup();
  Refresh();
}

void TeamReportsWindow::Activate(std::optional<rl::LeaderTable> table) {
  if (table) {
    // The players as the league's files now hold them.
    table_ = rl::ClubListTable(std::move(*table), {league::League().teams.TeamTable.data(), league::League().teams.TeamTable.size()});
    playoff_ = rl::LoadPlayoffLines();
    brackets_ = rl::ReadPlayoffBrackets();
  }
  // Back from its own report the window stays as it was.
  if (skipNextActivate_) {
    skipNextActivate_ = false;
    return;
  }
  league::LoadGameSetup();
  int kept = league::ProgramSetup().Get(gs::TeamReportSetting17177);
  if (kept < 1 || kept > 3) {
    kept = 1;
    league::SetSetupChoice(gs::TeamReportSetting17177, kept);
    league::SaveGameSetup();
  }
  {
    const QSignalBlocker quiet(set_);
    set_->setCurrentIndex(kept >= 1 && kept <= 3 ? kept - 1 : 0);
  }
  // The set chosen is stored as its choice stores it: the replay's while the real figures are hidden.
  league::SetSetupChoice(gs::TeamReportSetting17177, RealHidden() ? 2 : kept);
  league::SaveGameSetup();
  CopyCurrentLeague();
  // Back from a player, a box score or the game scores: the club shown stays
  // (unless another league was made current meanwhile).
  if (childOpened_ && listedFolder_ == league::League().folders.LeagueFolder) {
    childOpened_ = false;
    Refresh();
    return;
  }
  childOpened_ = false;
  const auto stored = rl::StoredReportKinds();
  for (int k = 0; k < rl::kTeamReportKinds; ++k) {
    const QSignalBlocker quiet(kinds_[k]);
    kinds_[k]->setChecked(stored[static_cast<std::size_t>(k)]);
  }
  ListClubs();
  if (teams_->count() > 0) {
    const QSignalBlocker quiet(teams_);
    teams_->setCurrentRow(0);
  }
  Refresh();
}

void TeamReportsWindow::ListClubs() {
  const QSignalBlocker quiet(teams_);
  // By city as stored, in the exchange order the list has always had: two
  // clubs of one city keep the order this pass leaves them in.
  clubs_ = season::TeamsByCity();
  listedFolder_ = league::League().folders.LeagueFolder;
  teams_->clear();
  for (int t : clubs_) teams_->addItem(ToQt(league::ClubCity(t)));
  // A list box chooses no row of itself: the first club stands chosen, as it did in a drop-down.
  if (teams_->count() > 0) teams_->setCurrentRow(0);
}

void TeamReportsWindow::ChooseTeam(int team) {
  const auto it = std::find(clubs_.begin(), clubs_.end(), team);
  if (it != clubs_.end()) teams_->setCurrentRow(static_cast<int>(it - clubs_.begin()));
}
void TeamReportsWindow::ChooseSet(int set) { set_->setCurrentIndex(set - 1); }
void TeamReportsWindow::ChooseBattingKind(int item) { battingKind_->setCurrentIndex(item); }
void TeamReportsWindow::ChoosePitchingKind(int item) { pitchingKind_->setCurrentIndex(item); }
void TeamReportsWindow::ChooseAllTeams(bool all) { include_->setCurrentIndex(all ? 1 : 0); }
void TeamReportsWindow::ChooseReportKinds(const std::array<bool, rl::kTeamReportKinds>& kinds) {
  for (int k = 0; k < rl::kTeamReportKinds; ++k) kinds_[k]->setChecked(kinds[static_cast<std::size_t>(k)]);
}

reports::ExportGrid TeamReportsWindow::CsvGrid() {
  const auto ctx = Context();
  const bool all = include_->currentIndex() == 1;
  auto grid = [&](int team, bool rosterOnly) {
    rl::TeamReportChoice choice = Choice(team);
    choice.rosterOnly = rosterOnly;
    auto g = rl::TeamBattingReport(ctx, choice, BattingKind());
    rl::SortBattingReport(g, BattingKind());
    return g;
  };
  if (!all) return rl::TeamReportExportGrid(grid(Team(), false));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The shown club's headings, then every active club in number order, each
  // club's rows those of its roster as the club is loaded on its own.
  std::vector<rl::TeamReportGrid> grids{grid(Team(), false)};
  grids.front().rows.clear();
  const std::vector<int> clubs = rl::ActiveClubs();
  for (int team : clubs) grids.push_back(grid(team, true));
  // Each club's grids were filled in turn: the last one's stay shown.
  if (!clubs.empty()) {
    rl::TeamReportChoice choice = Choice(clubs.back());
    choice.rosterOnly = true;
    shown_[0] = grids.back();
    shown_[1] = rl::TeamPitchingReport(ctx, choice, PitchingKind());
    rl::SortPitchingReport(shown_[1], PitchingKind());
    FillGrid(0);
    FillGrid(1);
  }
  QApplication::restoreOverrideCursor();
  return rl::TeamReportExportGrid(grids);
}
void TeamReportsWindow::ShowTab(int tab) { tabs_->setCurrentIndex(tab); }

std::vector<std::string> TeamReportsWindow::ViewReport() {
  // The playoff brackets as they now stand decide which clubs played in them.
  if (set_->currentIndex() == 2) brackets_ = rl::ReadPlayoffBrackets();
  // The busy pointer, and the batting grid out of reach, while the file is built.
  setCursor(Qt::WaitCursor);
  grids_[0]->setEnabled(false);
  KeepChoices();
  const auto ctx = Context();
  std::array<bool, rl::kTeamReportKinds> kinds{};
  for (int k = 0; k < rl::kTeamReportKinds; ++k) kinds[static_cast<std::size_t>(k)] = kinds_[k]->isChecked();
  const bool all = include_->currentIndex() == 1;
  std::vector<std::string> lines;
  for (int team : all ? clubs_ : std::vector<int>{Team()}) {
    const auto part = rl::TeamReportFileLines(ctx, Choice(team), kinds);
    lines.insert(lines.end(), part.begin(), part.end());
  }
  const bool written = season::WriteReportFile(lines);
  grids_[0]->setEnabled(true);
  unsetCursor();
  if (!written) {
    platform::ShowMessage("The report file could not be written in " + league::LeagueFolderPath(),
                          "Report Not Written");
    return lines;
  }
  reports::Viewer().ReportKind = all ? "TEAM(S)" : "TEAM";
  KeepReportHeader();
  // Every club was shown in turn: the list stays on the last one, and each
  // kind list on the last of its kinds written.
  if (all && !clubs_.empty()) teams_->setCurrentRow(static_cast<int>(clubs_.size()) - 1);
  const int lastTeam = all ? (clubs_.empty() ? 0 : clubs_.back()) : Team();
  const bool playoffs = set_->currentIndex() == 2, played = !playoffs || rl::ClubInPlayoffs(brackets_, lastTeam);
  int battingItem = -1, pitchingItem = -1;
  for (int k = 0; k < rl::kTeamReportKinds; ++k) {
    if (!kinds[static_cast<std::size_t>(k)] || (!played && k != 0)) continue;
    if (k == 0 || k == 1) battingItem = k;
    if (k == 3) battingItem = 2;
    if (k == 5) battingItem = 3;
    if (k == 2 || k == 4) pitchingItem = k / 2 - 1;
  }
  if (battingItem >= 0) battingKind_->setCurrentIndex(battingItem);
  if (pitchingItem >= 0) pitchingKind_->setCurrentIndex(pitchingItem);
  skipNextActivate_ = true;
  childOpened_ = true;
  reports::StatReportXXX();
  Activate();
  return lines;
}

void OpenTeamReports(QWidget* parent) {
  // The clubs, the schedule and the scores as they stand on disk; the game
  // list reads the scores as the other score windows do.
  league::LoadLeagueTeams();
  league::LoadSchedule();
  league::LoadScores();
  if (rosters::hub::ActiveTeamCount() == 0) {
    const std::string message = "This league does not contain any teams!";
    platform::ShowMessage(message, message);
    return;
  }
  // "E&xit" only hides the window: its lists and boxes are there at the next opening.
  static QPointer<TeamReportsWindow> kept;
  OpenKeptOverLeaderTable(parent, "Team Reports", kept);
}

}  // namespace halvar::ui::leaders
