#include "ui/roster/roster_window.h"

#include "ui/card/open_card.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "engine/pitch/game_setup.h"
#include "league/files/game_globals.h"
#include "league/files/game_session.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/encoding.h"
#include "records/game_setup_record.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "rosters/date_captions.h"
#include "rosters/roster_form.h"
#include "rosters/roster_form_moves.h"
#include "rosters/roster_form_state.h"
#include "season/autoplay/autoplay_state.h"
#include "ui/roster/team_pictures.h"

namespace halvar::ui::roster {

namespace {

namespace tm = records::team;

constexpr int kShownSlot = 1;
constexpr double kTwipsPerPixel = 15.0;  // the grid widths are in twips at 96 dots an inch
const char* const kNoMovesYet = "Roster moves and edits are not available in this version";
const char* const kNoPanelYet = "This page is not available in this version";

QString Text(const std::string& cp1252) { return QString::fromStdString(platform::Cp1252ToUtf8(cp1252)); }

QColor ColourOf(std::uint32_t windows) {
  // Windows colour values keep red in the lowest byte.
  return QColor(static_cast<int>(windows & 0xFF), static_cast<int>((windows >> 8) & 0xFF),
                static_cast<int>((windows >> 16) & 0xFF));
}

QTableWidget* MakeGrid(QWidget* parent, bool titles) {
  auto* g = new QTableWidget(parent);
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->verticalHeader()->hide();
  g->verticalHeader()->setDefaultSectionSize(18);
  if (!titles) g->horizontalHeader()->hide();
  return g;
}

// A depth grid: its row 0 holds the titles when `titleRow`, column 0 the labels.
void FillSmallGrid(QTableWidget* g, const rosters::DisplayGrid& model, bool titleRow, const QColor& fore,
                   const QColor& back, bool labelColumn = true) {
  g->clear();
  const int first = titleRow ? 1 : 0;
  g->setColumnCount(model.ColumnCount());
  g->setRowCount(std::max(0, model.RowCount() - first));
  g->horizontalHeader()->setVisible(titleRow);
  QStringList titles;
  for (int c = 0; c < model.ColumnCount(); ++c) {
    titles << (titleRow ? Text(model.Cell(0, c)) : QString());
    g->setColumnWidth(c, static_cast<int>(model.columns[static_cast<std::size_t>(c)].width / kTwipsPerPixel));
  }
  g->setHorizontalHeaderLabels(titles);
  for (int r = first; r < model.RowCount(); ++r)
    for (int c = 0; c < model.ColumnCount(); ++c) {
      auto* item = new QTableWidgetItem(Text(model.Cell(r, c)));
      if (c == 0 && labelColumn) {
        // The fixed column takes the header's colours, as the club's colours set them.
        item->setForeground(fore);
        item->setBackground(back);
      }
      g->setItem(r - first, c, item);
    }
}

}  // namespace

RosterWindow::RosterWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Team Roster");
  setObjectName("BBROSTER");
  resize(1180, 820);
  auto* page = new QVBoxLayout(this);

  BuildHeader();
  auto* header = new QHBoxLayout;
  auto* names = new QVBoxLayout;
  names->addWidget(teamList_);
  names->addWidget(teamLabel_);
  names->addWidget(teamLabel2_);
  names->addWidget(dateLabel_);
  names->addStretch();
  header->addWidget(teamImage_);
  header->addLayout(names, 1);
  auto* filters = new QVBoxLayout;
  filters->addWidget(statSetList_);
  filters->addWidget(displayAllCheck_);
  filters->addWidget(positionList_);
  filters->addStretch();
  header->addLayout(filters);
  header->addWidget(calendar_);
  page->addLayout(header);

  upperTabs_ = new QTabBar(this);
  upperTabs_->setObjectName("SSTab1");
  for (std::string_view caption : rosters::kRosterTabs) upperTabs_->addTab(QString::fromUtf8(caption.data(), static_cast<int>(caption.size())));
  page->addWidget(upperTabs_);

  grid_ = MakeGrid(this, true);
  grid_->setObjectName("RosterGrid");
  grid_->setSortingEnabled(false);
  grid_->setDragEnabled(true);
  page->addWidget(grid_, 3);
  teamPanel_ = new QWidget(this);
  auto* teamRow = new QHBoxLayout(teamPanel_);
  for (QTableWidget*& g : teamGrids_) teamRow->addWidget(g = MakeGrid(teamPanel_, true), 1);
  teamGrids_[0]->setObjectName("TeamTabBattingLeadersGrid");
  teamGrids_[1]->setObjectName("TeamTabPitchingLeadersGrid");
  teamGrids_[2]->setObjectName("TeamTabTeamGrid");
  page->addWidget(teamPanel_, 3);
  gamesPanel_ = new QWidget(this);
  auto* gamesColumn = new QVBoxLayout(gamesPanel_);
  QFont fixed("Monospace");
  fixed.setStyleHint(QFont::TypeWriter);
  gamesHeader_ = new QLabel(rosters::kGamesHeader, gamesPanel_);
  gamesHeader_->setObjectName("HeaderLabel");
  gamesHeader_->setFont(fixed);
  gamesHeader_->setAutoFillBackground(true);
  boxList_ = new QListWidget(gamesPanel_);
  boxList_->setObjectName("BoxList");
  boxList_->setFont(fixed);
  gamesColumn->addWidget(gamesHeader_);
  gamesColumn->addWidget(boxList_, 1);
  page->addWidget(gamesPanel_, 3);
  managerPanel_ = new QWidget(this);
  auto* managerRow = new QHBoxLayout(managerPanel_);
  auto* switches = new QVBoxLayout;
  static const char* const kSwitches[] = {"Pace To Exceed Real Life Usage", "Strict Lineup", "Sub For Tired Catchers",
                                         "Rotate Next Lineup"};
  for (int k = 0; k < 4; ++k) {
    managerChecks_[k] = new QCheckBox(kSwitches[k], managerPanel_);
    managerChecks_[k]->setEnabled(false);
    managerChecks_[k]->setToolTip(kNoMovesYet);
    switches->addWidget(managerChecks_[k]);
  }
  for (QComboBox*& list : nextVsLists_) {
    list = new QComboBox(managerPanel_);
    list->setEnabled(false);
    list->setToolTip(kNoMovesYet);
    switches->addWidget(list);
  }
  managerMessage_ = new QLabel(managerPanel_);
  managerDate_ = new QLabel(managerPanel_);
  switches->addWidget(managerMessage_);
  switches->addWidget(managerDate_);
  switches->addStretch();
  managerRow->addLayout(switches);
  for (QTableWidget*& g : managerGrids_) managerRow->addWidget(g = MakeGrid(managerPanel_, true), 1);
  page->addWidget(managerPanel_, 3);
  otherPanel_ = new QLabel(kNoPanelYet, this);
  otherPanel_->setAlignment(Qt::AlignCenter);
  otherPanel_->setEnabled(false);
  page->addWidget(otherPanel_, 3);

  auto* countRow = new QHBoxLayout;
  countLabel_ = new QLabel(this);
  countLabel_->setObjectName("PlayerLabel");
  countLabel_->setAutoFillBackground(true);
  legendLabel_ = new QLabel(this);
  countRow->addWidget(countLabel_);
  countRow->addWidget(legendLabel_, 1);
  for (int k = 0; k < 4; ++k) {
    static const char* const kCommands[] = {"Activate", "Inactivate", "Release", "Trade"};
    moveCommands_[k] = new QPushButton(kCommands[k], this);
    moveCommands_[k]->setEnabled(false);
    countRow->addWidget(moveCommands_[k]);
  }
  moveCommands_[3]->setToolTip("Trades are made in the league's transactions window");
  connect(moveCommands_[0], &QPushButton::clicked, this, [this] { MovePicked(Move::ToggleActive); });
  connect(moveCommands_[1], &QPushButton::clicked, this, [this] { MovePicked(Move::ToggleActive); });
  connect(moveCommands_[2], &QPushButton::clicked, this, [this] { MovePicked(Move::Release); });
  page->addLayout(countRow);

  usageFrame_ = new QGroupBox("League Usage Rules", this);
  usageFrame_->setObjectName("UsageDetailsFrame");
  auto* usage = new QVBoxLayout(usageFrame_);
  for (QLabel*& l : usageLines_) usage->addWidget(l = new QLabel(usageFrame_));
  page->addWidget(usageFrame_);

  lowerTabs_ = new QTabWidget(this);
  lowerTabs_->setObjectName("SSTab2");
  auto addPage = [&](std::string_view caption) {
    auto* w = new QWidget(lowerTabs_);
    lowerTabs_->addTab(w, QString::fromUtf8(caption.data(), static_cast<int>(caption.size())));
    return w;
  };
  for (std::string_view caption : rosters::kLowerTabs) {
    QWidget* w = addPage(caption);
    auto* lay = new QHBoxLayout(w);
    if (caption == "Depth") {
      auto* side = new QVBoxLayout;
      depthList_ = new QComboBox(w);
      for (std::string_view p : rosters::kDepthPositions) depthList_->addItem(QString::fromUtf8(p.data(), static_cast<int>(p.size())));
      onlyPositionCheck_ = new QCheckBox(w);
      side->addWidget(depthList_);
      side->addWidget(onlyPositionCheck_);
      side->addStretch();
      lay->addLayout(side);
      lay->addWidget(depthGrid_ = MakeGrid(w, true), 1);
    } else if (caption == "Lineup") {
      positionList2_ = new QListWidget(w);
      positionList2_->setObjectName("PositionList");
      positionList2_->setMaximumWidth(60);
      auto* card = new QVBoxLayout;
      lineupList_ = new QListWidget(w);
      lineupList_->setObjectName("LineupList");
      QFont fixed("Monospace");
      fixed.setStyleHint(QFont::TypeWriter);
      lineupList_->setFont(fixed);
      lineupValueLabel_ = new QLabel(w);
      lineupValueLabel_->setObjectName("LineupValueLabel");
      lineupValueLabel_->setAutoFillBackground(true);
      lineupValueLabel_->setFont(fixed);
      card->addWidget(lineupList_, 1);
      card->addWidget(lineupValueLabel_);
      lay->addWidget(positionList2_);
      lay->addLayout(card, 1);
    } else if (caption == "Daily Starters") {
      lay->addWidget(dailyStartGrid_ = MakeGrid(w, true));
      dailyStartGrid_->setObjectName("DailyStartGrid");
    } else if (caption == "Bullpen") {
      lay->addWidget(miscGrid_ = MakeGrid(w, true));
      lay->addWidget(closerGrid_ = MakeGrid(w, true));
      lay->addWidget(setupGrid_ = MakeGrid(w, true));
    } else if (caption == "Pinch Hitters") {
      lay->addWidget(pinchGrid_ = MakeGrid(w, true));
    } else if (caption == "Rotation") {
      lay->addWidget(rotationGrid_ = MakeGrid(w, false));
      lay->addWidget(spotGrid_ = MakeGrid(w, false));
      rotationGrid_->setObjectName("RotationGrid");
      rotationGrid_->setToolTip(kNoMovesYet);
    } else {
      auto* note = new QLabel(kNoMovesYet, w);
      note->setEnabled(false);
      lay->addWidget(note);
    }
  }
  page->addWidget(lowerTabs_, 2);

  dragPicture_ = new QLabel(this);
  dragPicture_->setObjectName("DragPicture");
  dragPicture_->hide();

  connect(upperTabs_, &QTabBar::currentChanged, this, [this](int tab) {
    view_.tab = tab;
    Redraw();
  });
  connect(lowerTabs_, &QTabWidget::currentChanged, this, [this](int tab) {
    view_.lowerTab = std::string(rosters::kLowerTabs[static_cast<std::size_t>(tab)]);
    Redraw();
  });
  connect(teamList_, &QComboBox::currentIndexChanged, this, [this](int) { ShowTeam(teamList_->currentData().toInt()); });
  connect(statSetList_, &QComboBox::currentIndexChanged, this, [this](int index) {
    view_.statSet = index + 1;
    Redraw();
  });
  connect(displayAllCheck_, &QCheckBox::toggled, this, [this](bool on) {
    view_.displayAll = on;
    Redraw();
  });
  connect(positionList_, &QComboBox::currentIndexChanged, this, [this](int index) {
    view_.positionFilter = index;
    Redraw();
  });
  connect(depthList_, &QComboBox::currentIndexChanged, this, [this](int index) {
    view_.depthPosition = index;
    Redraw();
  });
  connect(onlyPositionCheck_, &QCheckBox::toggled, this, [this](bool on) {
    view_.onlyPosition = on;
    Redraw();
  });
  connect(calendar_, &QCalendarWidget::clicked, this, [this](QDate d) { ChooseDate(d.month(), d.day()); });
  connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { SortByColumn(c); });
  connect(grid_, &QTableWidget::cellPressed, this, [this](int row, int) { StartRowDrag(row); });
  connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { OpenCard(row); });
}

void RosterWindow::BuildHeader() {
  teamList_ = new QComboBox(this);
  teamList_->setObjectName("TeamList");
  teamImage_ = new QLabel(this);
  teamImage_->setObjectName("TeamImage");
  teamImage_->setFixedSize(96, 96);
  teamLabel_ = new QLabel(this);
  teamLabel_->setObjectName("TeamLabel");
  teamLabel_->setAutoFillBackground(true);
  QFont big = teamLabel_->font();
  big.setPointSize(big.pointSize() + 5);
  big.setBold(true);
  teamLabel_->setFont(big);
  teamLabel2_ = new QLabel(this);
  teamLabel2_->setObjectName("TeamLabel2");
  teamLabel2_->setAutoFillBackground(true);
  dateLabel_ = new QLabel(this);
  dateLabel_->setObjectName("TodaysDateLabel");
  dateLabel_->setAutoFillBackground(true);
  calendar_ = new QCalendarWidget(this);
  calendar_->setObjectName("MonthView");
  calendar_->setMaximumSize(300, 190);
  calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  statSetList_ = new QComboBox(this);
  statSetList_->setObjectName("Zlist");
  statSetList_->addItems({"Real Stats", "Replay Stats"});
  displayAllCheck_ = new QCheckBox("Display All Players", this);
  displayAllCheck_->setObjectName("DisplayCheck");
  positionList_ = new QComboBox(this);
  positionList_->setObjectName("PositionDisplayList");
  positionList_->addItems({"All", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"});
  FillTeamList();
}

void RosterWindow::FillTeamList() {
  const QSignalBlocker hold(teamList_);
  teamList_->clear();
  const auto& teams = league::League().teams.TeamTable;
  for (int t = 1; t <= tm::kLeagueTeams; ++t) {
    const auto& r = teams[static_cast<std::size_t>(t)];
    const std::string city = platform::Trim(r.Get(tm::City));
    if (city.empty()) continue;
    teamList_->addItem(Text(city + " " + platform::Trim(r.Get(tm::Nickname))), t);
  }
}

int RosterWindow::FirstTeam() const { return teamList_->count() > 0 ? teamList_->itemData(0).toInt() : 0; }

bool RosterWindow::ShowTeam(int team) {
  auto& game = league::Game();
  const bool inGame = game.GameInProgress == "Y";
  int slot = kShownSlot;
  if (inGame) {
    // A game holds both sides in slots 1 and 2: the window views the side, it never reloads it.
    slot = game.SideTeamNumber[2] == team ? 2 : game.SideTeamNumber[1] == team ? 1 : 0;
    if (slot == 0) return false;
  } else if (team < 1 || team > tm::kLeagueTeams || !engine::LoadGameClub(kShownSlot, team)) {
    view_.team = 0;
    Redraw();
    return false;
  }
  view_.slot = slot;
  view_.team = team;
  auto& t = league::TeamLoader();
  t.TeamSlot = slot;
  t.CurrentTeamNumber = team;
  {
    const QSignalBlocker hold(teamList_);
    teamList_->setCurrentIndex(teamList_->findData(team));
  }
  DrawTeamHeader();
  PickDate();
  Redraw();
  return true;
}

void RosterWindow::PickDate() {
  const auto& session = league::Session();
  const bool inGame = league::Game().GameInProgress == "Y";
  int month = session.CurrentMonth, day = session.CurrentDay;
  if (!inGame) {
    rosters::PickDisplayDate();
    month = view_.displayMonth = league::League().rules.RosterMonth;
    day = view_.displayDay = league::League().rules.RosterDay;
  }
  const int year = league::League().teams.TeamTable[static_cast<std::size_t>(view_.team)].Get(tm::Year);
  const QSignalBlocker hold(calendar_);
  const QDate date(year > 0 ? year : 2000, month >= 1 && month <= 12 ? month : 4, day >= 1 ? day : 1);
  if (date.isValid()) calendar_->setSelectedDate(date);
  DrawDateCaptions();
}

void RosterWindow::DrawDateCaptions() {
  const int playing = league::Game().GameInProgress == "Y" ? season::Autoplay().CurrentGameOfDay : 0;
  const rosters::DayCaption today =
      rosters::TodaysDateCaption(view_.team, view_.displayMonth, view_.displayDay, playing);
  dateLabel_->setText(Text(" " + today.text + " "));
  QPalette p = dateLabel_->palette();
  p.setColor(QPalette::WindowText, ColourOf(today.foreColor));
  p.setColor(QPalette::Window, ColourOf(today.backColor));
  dateLabel_->setPalette(p);
}

bool RosterWindow::ShowTab(const std::string& caption) {
  const auto tab = rosters::RosterTabOf(caption);
  if (!tab) return false;
  upperTabs_->setCurrentIndex(*tab);
  view_.tab = *tab;
  Redraw();
  return true;
}

void RosterWindow::ShowLowerTab(const std::string& caption) {
  for (std::size_t k = 0; k < rosters::kLowerTabs.size(); ++k)
    if (rosters::kLowerTabs[k] == caption) lowerTabs_->setCurrentIndex(static_cast<int>(k));
}

void RosterWindow::ChooseDate(int month, int day) {
  if (month < 1 || month > 12 || day < 1 || day > 31 || view_.team < 1) return;
  view_.displayMonth = month;
  view_.displayDay = day;
  // The form keeps the date for the club and takes the players' availability on it.
  rosters::UpdateCalendarDates(month, day);
  if (league::Game().GameInProgress != "Y") rosters::ResetDate();
  {
    const QSignalBlocker hold(calendar_);
    const QDate shown = calendar_->selectedDate();
    const QDate date(shown.isValid() ? shown.year() : 2000, month, std::min(day, QDate(shown.year(), month, 1).daysInMonth()));
    calendar_->setSelectedDate(date);
  }
  DrawDateCaptions();
  Redraw();
}

void RosterWindow::SortByColumn(int column) {
  const int tab = view_.tab;
  if (tab < 0 || tab > rosters::kUsageTab) return;
  // The status tab's salary sorts by its hidden plain number.
  if (tab == rosters::kStatusTab && column == 13) column = 14;
  int& order = sortOrders_[tab];
  order = sortColumns_[tab] == column && order == rosters::kSortAscending ? rosters::kSortDescending
                                                                          : rosters::kSortAscending;
  sortColumns_[tab] = column;
  DrawGrid();
}

bool RosterWindow::DropOnRotation(int place, int slot) {
  // The moves are the roster form's; until it has them nothing is written.
  (void)place;
  (void)slot;
  return false;
}

void RosterWindow::Redraw() {
  DrawGrid();
  DrawLineupCard();
  DrawGames();
  DrawManagerTab();
  DrawTeamTab();
  DrawDepthCharts();
}

void RosterWindow::DrawLineupCard() {
  const rosters::LineupCard card = rosters::BuildLineupCard(view_.slot, view_.team);
  positionList2_->clear();
  for (const std::string& p : card.positions) positionList2_->addItem(Text(p));
  lineupList_->clear();
  for (const std::string& l : card.lines) lineupList_->addItem(Text(l));
  lineupValueLabel_->setText(Text(card.value));
  lineupValueLabel_->setVisible(card.valueShown);
  const auto& r = league::League().teams.TeamTable[static_cast<std::size_t>(view_.team)];
  QPalette p = lineupValueLabel_->palette();
  p.setColor(QPalette::WindowText, ColourOf(static_cast<std::uint32_t>(r.Get(tm::ForegroundColor))));
  p.setColor(QPalette::Window, ColourOf(static_cast<std::uint32_t>(r.Get(tm::BackgroundColor))));
  lineupValueLabel_->setPalette(p);
}

void RosterWindow::DrawGames() {
  const bool shown = view_.tab == rosters::kBoxTab;
  gamesPanel_->setVisible(shown);
  if (!shown) return;
  const bool newestFirst = league::League().setup.GameSetup.Get(records::game_setup::GameLogSortOrder) == 0;
  games_ = rosters::BuildGamesList(view_.team, newestFirst, rosters::BuildScheduledStarters(view_.slot, view_.team));
  boxList_->clear();
  for (const std::string& line : games_.lines) boxList_->addItem(Text(line));
  gamesHeader_->setPalette(teamLabel2_->palette());
}

void RosterWindow::DrawManagerTab() {
  const bool shown = view_.tab == rosters::kManagerTab;
  managerPanel_->setVisible(shown);
  if (!shown) return;
  managerTab_ = rosters::BuildManagerTab(view_.slot, view_.team);
  const bool values[] = {managerTab_.pace, managerTab_.strict, managerTab_.subForTiredCatchers, managerTab_.rotate};
  for (int k = 0; k < 4; ++k) {
    const QSignalBlocker hold(managerChecks_[k]);
    managerChecks_[k]->setChecked(values[k]);
  }
  const std::vector<std::string>* names[] = {&managerTab_.vsLeftNames, &managerTab_.vsRightNames};
  const int choices[] = {managerTab_.vsLeftChoice, managerTab_.vsRightChoice};
  for (int k = 0; k < 2; ++k) {
    const QSignalBlocker hold(nextVsLists_[k]);
    nextVsLists_[k]->clear();
    for (const std::string& n : *names[k]) nextVsLists_[k]->addItem(Text(n));
    nextVsLists_[k]->setCurrentIndex(choices[k]);
  }
  managerMessage_->setText(Text(managerTab_.message));
  managerDate_->setText(Text(managerTab_.dateCaption));
  const auto& r = league::League().teams.TeamTable[static_cast<std::size_t>(view_.team)];
  const QColor fore = ColourOf(static_cast<std::uint32_t>(r.Get(tm::ForegroundColor)));
  const QColor back = ColourOf(static_cast<std::uint32_t>(r.Get(tm::BackgroundColor)));
  const rosters::DisplayGrid* models[] = {&managerTab_.nextVsLeft, &managerTab_.nextVsRight, &managerTab_.dailyLineup,
                                          &managerTab_.upcoming};
  for (int k = 0; k < 4; ++k) {
    FillSmallGrid(managerGrids_[k], *models[k], true, fore, back, k < 3);
    managerGrids_[k]->resizeColumnsToContents();
    managerGrids_[k]->setVisible(k < 2 || managerTab_.usesDaily);
  }
}

void RosterWindow::DrawTeamTab() {
  const bool team = view_.tab == rosters::kTeamTab;
  teamPanel_->setVisible(team);
  otherPanel_->setVisible(view_.tab == rosters::kHistoryTab);
  if (!team) return;
  teamTab_ = rosters::BuildTeamTab(view_.slot, view_.team);
  const auto& r = league::League().teams.TeamTable[static_cast<std::size_t>(view_.team)];
  const QColor fore = ColourOf(static_cast<std::uint32_t>(r.Get(tm::ForegroundColor)));
  const QColor back = ColourOf(static_cast<std::uint32_t>(r.Get(tm::BackgroundColor)));
  const rosters::DisplayGrid* models[] = {&teamTab_.batting, &teamTab_.pitching, &teamTab_.team};
  for (int k = 0; k < 3; ++k) {
    FillSmallGrid(teamGrids_[k], *models[k], true, fore, back);
    teamGrids_[k]->resizeColumnsToContents();
  }
}

void RosterWindow::DrawTeamHeader() {
  const auto& r = league::League().teams.TeamTable[static_cast<std::size_t>(view_.team)];
  const QColor fore = ColourOf(static_cast<std::uint32_t>(r.Get(tm::ForegroundColor)));
  const QColor back = ColourOf(static_cast<std::uint32_t>(r.Get(tm::BackgroundColor)));
  teamLabel_->setText(Text(" " + std::to_string(r.Get(tm::Year)) + " " + platform::Trim(r.Get(tm::City)) + " "));
  teamLabel2_->setText(Text(platform::Trim(r.Get(tm::Nickname))));
  for (QLabel* l : {teamLabel_, teamLabel2_}) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, fore);
    p.setColor(QPalette::Window, back);
    l->setPalette(p);
  }
  teamImage_->setPixmap(TeamLogoPicture(view_.team, teamImage_->size()));
  // The grid's header takes the club's colours, as its fixed cells do.
  grid_->horizontalHeader()->setStyleSheet(
      QString("QHeaderView::section { color: %1; background: %2; }").arg(fore.name(), back.name()));
}

void RosterWindow::DrawGrid() {
  dragPicture_->hide();
  Pick(0);
  view_.sortColumn = sortColumns_[view_.tab];
  view_.sortOrder = sortOrders_[view_.tab];
  view_.gridWidth = static_cast<int>(grid_->viewport()->width() * kTwipsPerPixel);
  view_.fontPoints = grid_->font().pointSizeF() > 0 ? grid_->font().pointSizeF() : 8.3;
  shown_ = rosters::BuildRosterGrid(view_);
  grid_->setVisible(shown_.shown);
  usageFrame_->setVisible(shown_.usagePanelShown);
  if (shown_.usagePanelShown) {
    usageLines_[0]->setText(Text(shown_.usage.batting));
    usageLines_[1]->setText(Text(shown_.usage.pitching));
    usageLines_[2]->setText(Text(shown_.usage.schedule));
  }
  {
    const QSignalBlocker hold(statSetList_);
    statSetList_->setCurrentIndex(shown_.statSet - 1);
  }
  const rosters::DisplayGrid& g = shown_.grid;
  grid_->clear();
  grid_->setColumnCount(g.ColumnCount());
  grid_->setRowCount(g.RowCount());
  QStringList titles;
  for (const auto& c : g.columns) titles << Text(c.title);
  grid_->setHorizontalHeaderLabels(titles);
  for (int c = 0; c < g.ColumnCount(); ++c) {
    const int w = g.columns[static_cast<std::size_t>(c)].width;
    grid_->setColumnHidden(c, w == 0);
    if (w > 0) grid_->setColumnWidth(c, static_cast<int>(w / kTwipsPerPixel));
  }
  for (int r = 0; r < g.RowCount(); ++r)
    for (int c = 0; c < g.ColumnCount(); ++c) {
      auto* item = new QTableWidgetItem(Text(g.Cell(r, c)));
      const std::string& cell = g.Cell(r, c);
      if (c >= 3 && g.columns[static_cast<std::size_t>(c)].alignment == rosters::kDefaultAlignment)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      if (c == 1 && !cell.empty() && (cell.back() == '!' || cell.back() == '?')) item->setForeground(Qt::red);
      grid_->setItem(r, c, item);
    }
  // The widths are those of the grid's design font: a wider screen font keeps every text whole.
  for (int c = 1; c < g.ColumnCount(); ++c)
    if (!grid_->isColumnHidden(c)) {
      if (c == g.ColumnCount() - 1 && view_.tab == rosters::kNotesTab) continue;
      const int laid = grid_->columnWidth(c);
      grid_->resizeColumnToContents(c);
      grid_->setColumnWidth(c, std::max(laid, grid_->columnWidth(c)));
    }
  std::string legends;
  if (shown_.restLegend) legends += "Rest = Needs a day off.   ";
  if (shown_.catcherLegend) legends += "C! = Catcher needs a day off.   ";
  if (shown_.shortRestLegend) legends += "S = Short rest,  less effective.";
  legendLabel_->setText(Text(legends));
  if (view_.team == 0) {
    countLabel_->clear();
    return;
  }
  const rosters::CountLine line = rosters::RosterCountOf(view_);
  countLabel_->setText(Text(line.caption));
  QPalette p = countLabel_->palette();
  p.setColor(QPalette::WindowText, ColourOf(line.foreColor));
  p.setColor(QPalette::Window, ColourOf(line.backColor));
  countLabel_->setPalette(p);
}

void RosterWindow::DrawDepthCharts() {
  charts_ = rosters::BuildDepthCharts(view_.slot, view_.team, shown_.statSet, view_.depthPosition);
  const auto& r = league::League().teams.TeamTable[static_cast<std::size_t>(view_.team)];
  const QColor fore = ColourOf(static_cast<std::uint32_t>(r.Get(tm::ForegroundColor)));
  const QColor back = ColourOf(static_cast<std::uint32_t>(r.Get(tm::BackgroundColor)));
  FillSmallGrid(miscGrid_, charts_.misc, true, fore, back);
  FillSmallGrid(closerGrid_, charts_.closer, true, fore, back);
  FillSmallGrid(setupGrid_, charts_.setup, true, fore, back);
  FillSmallGrid(pinchGrid_, charts_.pinch, true, fore, back);
  FillSmallGrid(depthGrid_, charts_.depth, true, fore, back);
  FillSmallGrid(rotationGrid_, charts_.rotation, false, fore, back);
  FillSmallGrid(spotGrid_, charts_.spot, false, fore, back);
  starters_ = rosters::BuildScheduledStarters(view_.slot, view_.team);
  FillSmallGrid(dailyStartGrid_, starters_.grid, true, fore, back, false);
  dailyStartGrid_->resizeColumnsToContents();
  {
    const QSignalBlocker hold(onlyPositionCheck_);
    onlyPositionCheck_->setText(Text(charts_.onlyPositionCaption));
  }
}

void RosterWindow::Pick(int place) {
  picked_ = place;
  rosters::RosterForm().HighlightedPlayer = place;
  const bool inGame = league::Game().GameInProgress == "Y";
  const auto& players = league::TeamLoader().GamePlayers[static_cast<std::size_t>(view_.slot)];
  const bool inactive = place > 0 && players[static_cast<std::size_t>(place)].Get(records::player::Inactive) == 1;
  moveCommands_[0]->setEnabled(place > 0 && !inGame && inactive);
  moveCommands_[1]->setEnabled(place > 0 && !inGame && !inactive);
  moveCommands_[2]->setEnabled(place > 0 && !inGame);
}

bool RosterWindow::MovePicked(Move move) {
  if (picked_ <= 0) return false;
  rosters::RosterForm().HighlightedPlayer = picked_;
  const bool moved = move == Move::ToggleActive ? rosters::ToggleActive() : rosters::ReleasePlayer();
  Redraw();
  return moved;
}

void RosterWindow::OpenCard(int row) {
  if (row < 0 || row >= shown_.grid.RowCount()) return;
  std::vector<int> order;
  for (int r = 0; r < shown_.grid.RowCount(); ++r) order.push_back(std::stoi(shown_.grid.Cell(r, 0)));
  card::OpenPlayerCard(this, view_.slot, std::stoi(shown_.grid.Cell(row, 0)), order);
  Redraw();
}

void RosterWindow::StartRowDrag(int row) {
  if (row < 0 || row >= shown_.grid.RowCount()) return;
  Pick(std::stoi(shown_.grid.Cell(row, 0)));
  // The drag cue: the player's name on a card the program draws.
  const QString name = Text(shown_.grid.Cell(row, 2));
  QPixmap cue(QFontMetrics(font()).horizontalAdvance(name) + 16, 22);
  cue.fill(QColor(255, 255, 225));
  QPainter paint(&cue);
  paint.drawRect(0, 0, cue.width() - 1, cue.height() - 1);
  paint.drawText(cue.rect(), Qt::AlignCenter, name);
  paint.end();
  dragPicture_->setPixmap(cue);
  dragPicture_->resize(cue.size());
  const QRect cell = grid_->visualItemRect(grid_->item(row, 2));
  dragPicture_->move(grid_->mapTo(this, cell.topLeft() + QPoint(cell.width() / 2, cell.height())));
  dragPicture_->show();
  dragPicture_->raise();
}

}  // namespace halvar::ui::roster
