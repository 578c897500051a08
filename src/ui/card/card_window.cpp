#include "ui/card/card_window.h"

#include "ui/platform/window_size.h"

#include <QApplication>
#include <QScreen>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSpacerItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>
#include <vector>

#include "devtools/statcheck/stat_check.h"
#include "engine/core/game_state.h"
#include "league/files/web_search.h"
#include "league/files/club_face.h"
#include "league/files/daily_status_state.h"
#include "league/files/slot_player.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/program_files.h"
#include "league/files/team_slots.h"
#include "league/loader/load_pitch_counts.h"
#include "league/ratings/batting.h"
#include "league/ratings/frame.h"
#include "league/ratings/season_usage.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "reports/dispatcher.h"
#include "reports/report_state.h"
#include "rosters/card/card_slot.h"
#include "rosters/card/history.h"
#include "rosters/card/projection.h"
#include "rosters/card/ratings_page.h"
#include "rosters/card/split_grids.h"
#include "rosters/card/usage_page.h"
#include "rosters/transactions/club_commit.h"
#include "season/box/report_text.h"
#include "ui/card/editor_dialogs.h"
#include "ui/card/target_frames.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/platform/screen_fit.h"
#include "ui/platform/silhouettes.h"

namespace halvar::ui::card {

namespace rc = rosters::card;
namespace pl = records::player;
using rc::CardTab;

namespace {

constexpr double kTwipsPerPixel = 15.0;
// Gaps the pages give in twips, in whole pixels.
constexpr int kGap10Twips = 1, kGap30Twips = 2, kGap100Twips = 7;
constexpr int kRowHeight = 18;
constexpr int kPhotoWidth = 100, kPhotoHeight = 150;

QString Text(const std::string& cp1252) { return ToQt(platform::RTrim(cp1252)); }

// The team roster window on screen (the card knows it only by its name).
bool RosterWindowShown() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "BBROSTER" && w->isVisible()) return true;
  return false;
}

// A league colour value keeps red in its lowest byte.
QColor Colour(std::uint32_t value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

QTableWidget* MakeGrid(QWidget* parent) {
  auto* g = new QTableWidget(parent);
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->verticalHeader()->hide();
  g->verticalHeader()->setDefaultSectionSize(kRowHeight);
  // A column as narrow as its page lays it (the style's least is wider).
  g->horizontalHeader()->setMinimumSectionSize(1);
  g->setSortingEnabled(false);
  return g;
}

// A grid as tall as its rows, so a page of grids reads from top to bottom.
void FitHeight(QTableWidget* g, int maxRows = 24) {
  const int rows = std::min(g->rowCount(), maxRows);
  const int heading = g->horizontalHeader()->isHidden() ? 0 : g->horizontalHeader()->height();
  g->setFixedHeight(heading + rows * kRowHeight + 4);
}

// The drawn stand-in for a missing photo: a fielder of his main position,
// gloved by his throwing hand, or a batter by his batting side.
QPixmap StandIn(const rc::CardHeader& h) {
  QPixmap picture(kPhotoWidth, kPhotoHeight);
  picture.fill(Qt::white);
  QPainter p(&picture);
  if (h.primaryPosition >= 1 && h.primaryPosition <= 9)
    PaintFielderFigure(p, picture.size(), h.primaryPosition, h.throws.find(": L") != std::string::npos);
  else
    PaintPlayerSilhouette(p, picture.rect(), false, h.bats.find(": L") != std::string::npos);
  return picture;
}

QComboBox* MakeList(QWidget* parent, const std::vector<std::string>& items) {
  auto* list = new QComboBox(parent);
  for (const auto& item : items) list->addItem(Text(item));
  return list;
}

std::vector<std::string> MonthItems(bool withNone) {
  std::vector<std::string> items;
  if (withNone) items.push_back("None");
  for (const char* m : {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"}) items.push_back(m);
  return items;
}
std::vector<std::string> DayItems(bool withNone) {
  std::vector<std::string> items;
  if (withNone) items.push_back("None");
  for (int d = 1; d <= 31; ++d) items.push_back(" " + std::to_string(d));
  return items;
}

// The card's own pages keep their laid widths: a column whose texts it cannot
// hold takes a smaller type for its cells (its heading on its own), half a
// point at a time to 6 points, rather than widening.
void FitTextsToColumns(QTableWidget* g) {
  constexpr int kCellPadding = 8;
  constexpr double kSmallestType = 6.0;
  const auto fitted = [](const std::vector<QTableWidgetItem*>& items, const QFont& base, int room) {
    QFont f = base;
    const auto holds = [&] {
      for (const QTableWidgetItem* item : items)
        if (QFontMetrics(f).horizontalAdvance(item->text()) > room) return false;
      return true;
    };
    while (base.pointSizeF() > 0 && f.pointSizeF() > kSmallestType && !holds()) f.setPointSizeF(f.pointSizeF() - 0.5);
    if (f != base)
      for (QTableWidgetItem* item : items) item->setFont(f);
  };
  for (int c = 0; c < g->columnCount(); ++c) {
    if (g->isColumnHidden(c)) continue;
    const int room = g->columnWidth(c) - kCellPadding;
    if (QTableWidgetItem* heading = g->horizontalHeaderItem(c); heading && !heading->text().isEmpty())
      fitted({heading}, g->horizontalHeader()->font(), room);
    std::vector<QTableWidgetItem*> cells;
    for (int r = 0; r < g->rowCount(); ++r)
      if (QTableWidgetItem* item = g->item(r, c); item && !item->text().isEmpty()) cells.push_back(item);
    fitted(cells, g->font(), room);
  }
}

// A game log as the grid shows it: the rows the filters leave, column 0 the game.
rosters::DisplayGrid LogGrid(const season::GameLog& log) {
  rosters::DisplayGrid g;
  if (log.cells.empty()) return g;
  for (std::size_t c = 0; c < log.cells[0].size(); ++c)
    g.columns.push_back({log.cells[0][c], c < log.widths.size() ? log.widths[c] : 500});
  for (std::size_t r = 1; r < log.cells.size(); ++r)
    if (r >= log.hidden.size() || !log.hidden[r]) g.rows.push_back(log.cells[r]);
  return g;
}

}  // namespace

PlayerCardWindow::PlayerCardWindow(QWidget* parent, int slot, int team, std::vector<int> order, bool editable)
    : QDialog(parent), slot_(slot), team_(team), order_(std::move(order)), editable_(editable) {
  setObjectName("PlayerCard");
  setWindowTitle("Player Card");
  BuildHeader();
  BuildTabs();
  // Headings start white on black until a player's club colours them; the
  // history grids and these three keep their own.
  for (auto& [name, g] : grids_)
    if (name.rfind("EncGrid", 0) != 0 && name != "FieldingGrid" && name != "SpecialDefenseGrid" && name != "PitcherERAGrid")
      g->horizontalHeader()->setStyleSheet(
          "QHeaderView::section { background-color: black; color: white; border: 1px solid black; padding: 1px; }");
  auto* ok = new QPushButton("&Ok", this);
  ok->setObjectName("OkCommand");
  connect(ok, &QPushButton::clicked, this, [this] {
    ShowRangePopup(false);
    accept();
  });
  auto* hint = new QLabel("Click game to view boxscore.", this);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(hint);
  bottom->addStretch(1);
  bottom->addWidget(internetButton_);
  bottom->addWidget(ok);
  page_->addLayout(bottom);

  // The developer's projection panel, hidden until Alt+L opens it.
  projectionFrame_ = new QGroupBox("Projection Adjustment", this);
  projectionFrame_->setObjectName("ProjectionAdjustmentFrame");
  auto* projectionRow = new QHBoxLayout(projectionFrame_);
  projectionText_ = new QLineEdit("10", projectionFrame_);
  projectionText_->setObjectName("ProjectionText");
  projectionText_->setFixedWidth(50);
  auto* lower = new QPushButton("-", projectionFrame_);
  lower->setToolTip(" Lower Playing Time% ");
  auto* raise = new QPushButton("+", projectionFrame_);
  raise->setToolTip(" Raise Playing Time% ");
  auto* close = new QPushButton("X", projectionFrame_);
  projectionRow->addWidget(projectionText_);
  projectionRow->addWidget(raise);
  projectionRow->addWidget(lower);
  projectionRow->addWidget(new QLabel("Note: Very small changes may NOT change small stats.(Ex; 5 HRs plus 1% = 5 HRs)", projectionFrame_), 1);
  projectionRow->addWidget(close);
  projectionFrame_->hide();
  page_->insertWidget(1, projectionFrame_);
  connect(raise, &QPushButton::clicked, this, [this] { AdjustProjection(true, FromQt(projectionText_->text())); });
  connect(lower, &QPushButton::clicked, this, [this] { AdjustProjection(false, FromQt(projectionText_->text())); });
  connect(close, &QPushButton::clicked, projectionFrame_, &QWidget::hide);
  auto* altL = new QShortcut(QKeySequence("Alt+L"), this);
  connect(altL, &QShortcut::activated, this, [this] { OpenProjectionPanel(); });
  OpenFitted(this, {1180, 820});
  // A screen smaller than the room the windows are made for takes the card
  // inside it, its title bar included.
  constexpr int kTitleBar = 40;
  if (const QScreen* screen = this->screen())
    resize(size().boundedTo(screen->availableGeometry().size() - QSize(0, kTitleBar)));
  FillPlayerList();
  connect(playerList_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0 && row < static_cast<int>(order_.size()) && order_[static_cast<std::size_t>(row)] != player_)
      ShowPlayer(order_[static_cast<std::size_t>(row)]);
  });
}

void PlayerCardWindow::FillPlayerList() {
  const QSignalBlocker block(playerList_);
  playerList_->clear();
  // The players of the order, last name, a comma and first name.
  for (int p : order_) {
    const auto& r = league::SlotPlayer(slot_, p);
    playerList_->addItem(Text(platform::RTrim(r.Get(pl::LastName)) + "," + platform::RTrim(r.Get(pl::FirstName))));
  }
}

void PlayerCardWindow::Reopen(int slot, int team, std::vector<int> order, bool editable) {
  slot_ = slot;
  team_ = team;
  order_ = std::move(order);
  editable_ = editable;
  player_ = 0;
  draftView_ = false;
  lonePlayer_ = false;
  FillPlayerList();
}

rc::CardSource PlayerCardWindow::Source() const {
  rc::CardSource s = rc::SourceOf(slot_, player_, team_);
  s.draftView = draftView_;
  return s;
}

void PlayerCardWindow::BuildHeader() {
  // Its page scrolls on a screen smaller than its header and grids, so OK stays in reach.
  QWidget* content = ScrollingPage(this, QSize());
  auto* page = page_ = new QVBoxLayout(content);
  // The texture picture behind the card; one that does not load leaves it plain.
  SetBackgroundPicture(*this, league::TexturePicture());
  SetBackgroundPicture(*content, league::TexturePicture());
  auto* top = new QHBoxLayout;
  page->addLayout(top);
  auto* listColumn = new QVBoxLayout;
  listColumn->addWidget(new QLabel("Players", this));
  playerList_ = new QListWidget(this);
  playerList_->setObjectName("PlayerList");
  playerList_->setFixedWidth(170);
  listColumn->addWidget(playerList_);
  top->addLayout(listColumn);
  photoShape_ = new QFrame(this);
  photoShape_->setObjectName("PlayerPhotoShape");
  auto* framed = new QVBoxLayout(photoShape_);
  framed->setContentsMargins(4, 4, 4, 4);
  photo_ = new QLabel(photoShape_);
  photo_->setObjectName("PlayerImage");
  photo_->setFixedSize(kPhotoWidth, kPhotoHeight);
  photo_->setScaledContents(true);
  framed->addWidget(photo_);
  top->addWidget(photoShape_, 0, Qt::AlignTop);
  auto* lines = new QVBoxLayout;
  nameLabel_ = new QLabel(this);
  nameLabel_->setObjectName("PlayerLabel");
  QFont big = nameLabel_->font();
  big.setPointSizeF(big.pointSizeF() * 1.5);
  big.setBold(true);
  nameLabel_->setFont(big);
  nameLabel_->setAutoFillBackground(true);
  nameLabel_->setMargin(4);
  lines->addWidget(nameLabel_);
  thirdColourLine_ = new QFrame(this);
  thirdColourLine_->setObjectName("ThirdColorLine");
  thirdColourLine_->setFixedHeight(3);
  lines->addWidget(thirdColourLine_);
  // The label stands at the left of its place, which is centred under the name
  // and as wide as the caption it was centred by.
  positionPlace_ = new QWidget(this);
  auto* place = new QHBoxLayout(positionPlace_);
  place->setContentsMargins(0, 0, 0, 0);
  positionLabel_ = new QLabel(positionPlace_);
  positionLabel_->setObjectName("PositionLabel");
  positionLabel_->setAutoFillBackground(true);
  // The frame's reach from the first showing on, so the place is measured with it; ColourGrids colours it.
  positionLabel_->setStyleSheet("QLabel#PositionLabel { border: 1px solid black; padding: 0px 6px; }");
  positionLabel_->hide();
  place->addWidget(positionLabel_, 0, Qt::AlignLeft);
  place->addStretch(1);
  lines->addWidget(positionPlace_, 0, Qt::AlignHCenter);
  static const char* const kCentred[] = {"PlayerNicknameLabel", "PARKlabel", "ParkLabel2", "AvailableLabel", "NotesLabel"};
  for (std::size_t k = 0; k < centredLines_.size(); ++k) {
    auto* label = centredLines_[k] = new QLabel(this);
    label->setObjectName(kCentred[k]);
    label->setAlignment(Qt::AlignHCenter);
    label->hide();
    label->installEventFilter(this);
    lines->addWidget(label, 0, Qt::AlignHCenter);
  }
  auto* grid = new QGridLayout;
  for (int k = 0; k < 18; ++k) {
    auto* label = new QLabel(this);
    headerLines_.push_back(label);
    grid->addWidget(label, k / 2, k % 2);
  }
  lines->addLayout(grid);
  lines->addStretch(1);
  top->addLayout(lines, 1);
  auto* ratings = MakeGrid(this);
  ratings->setObjectName("RatingsGrid");
  ratings->setFixedWidth(static_cast<int>(rc::kRatingsGridWidth / kTwipsPerPixel));
  grids_["RatingsGrid"] = ratings;
  top->addWidget(ratings);
  internetButton_ = new QPushButton("Internet", this);
  internetButton_->setObjectName("InternetCommand");
  connect(internetButton_, &QPushButton::clicked, this, [this] { WebSearch(); });
  headerLines_[0]->setObjectName("InjuryOutLabel");
  for (QLabel* label : headerLines_) label->installEventFilter(this);
}

void PlayerCardWindow::BuildTabs() {
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("SSTab1");
  page_->addWidget(tabs_, 1);
  auto scrolled = [this](QWidget* inner) {
    auto* area = new QScrollArea(tabs_);
    area->setWidgetResizable(true);
    area->setWidget(inner);
    return area;
  };
  auto page = [this](QVBoxLayout*& layout) {
    auto* w = new QWidget(tabs_);
    layout = new QVBoxLayout(w);
    // The page is at least as tall as its grids: the scroll area scrolls rather than lay one grid over another.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    return w;
  };
  QVBoxLayout* l = nullptr;

  // A row of named grids, each at the top of its place.
  auto gridRow = [this](QWidget* parent, QVBoxLayout* into, std::initializer_list<const char*> names) {
    auto* row = new QHBoxLayout;
    into->addLayout(row);
    for (const char* name : names) {
      auto* g = MakeGrid(parent);
      g->setObjectName(name);
      grids_[name] = g;
      row->addWidget(g, 0, Qt::AlignTop);
    }
    row->addStretch(1);
  };

  // Batting.
  QWidget* batting = page(l);
  gridRow(batting, l, {"BatGrid", "SpecialGrid"});
  gridRow(batting, l, {"BATLR1", "BATLR2"});
  gridRow(batting, l, {"BATMISCgrid", "BattingPlusGrid"});
  gridRow(batting, l, {"MonthGrid", "RispGrid", "BatterHighGameGrid"});
  battingLines_ = new QLabel(batting);
  battingLines_->setObjectName("HitStreakLabel");
  l->addWidget(battingLines_);
  l->addStretch(1);
  tabs_->addTab(scrolled(batting), "Batting");

  // Pitching.
  QWidget* pitching = page(l);
  // The no-hitter line stands over the pitching grid; the header sets it.
  noHitterLabel_ = new QLabel(pitching);
  noHitterLabel_->setObjectName("NoHitterLabel");
  noHitterLabel_->setAutoFillBackground(true);
  noHitterLabel_->hide();
  l->addWidget(noHitterLabel_, 0, Qt::AlignLeft);
  gridRow(pitching, l, {"PitchGrid"});
  gridRow(pitching, l, {"pitchLR1", "pitchLR2"});
  gridRow(pitching, l, {"PitchMiscGrid", "PitcherMonthGrid", "PitchingPlusGrid"});
  gridRow(pitching, l, {"MiscPitchGrid", "PitcherHighGameGrid"});
  {
    // The ERA breakdown stands 100 twips under the single-game highs.
    QTableWidget* highs = grids_["PitcherHighGameGrid"];
    auto* row = static_cast<QHBoxLayout*>(l->itemAt(l->count() - 1)->layout());
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    row->removeWidget(highs);
    column->addWidget(highs, 0, Qt::AlignTop);
    auto* era = MakeGrid(pitching);
    era->setObjectName("PitcherERAGrid");
    grids_["PitcherERAGrid"] = era;
    column->addSpacing(kGap100Twips);
    column->addWidget(era, 0, Qt::AlignTop);
    column->addStretch(1);
    row->insertLayout(1, column);
  }
  l->addStretch(1);
  tabs_->addTab(scrolled(pitching), "Pitching");
  for (const char* name : {"BattingPlusGrid", "PitchingPlusGrid"})
    grids_[name]->setToolTip(" Rating adjusted by year and park (100 is average). ");
  for (bool pitchingHighs : {false, true})
    connect(grids_[pitchingHighs ? "PitcherHighGameGrid" : "BatterHighGameGrid"], &QTableWidget::cellClicked, this,
            [this, pitchingHighs](int row, int) { OpenHighGame(pitchingHighs, row); });

  // Fielding, with the "?" that shows the range grid at every position.
  QWidget* fielding = page(l);
  auto* rangeRow = rangeRow_ = new QHBoxLayout;
  rangeRow->setSpacing(0);
  l->addLayout(rangeRow);
  for (const char* name : {"RangeGrid", "HiddenRangeGrid"}) {
    auto* g = MakeGrid(fielding);
    g->setObjectName(name);
    grids_[name] = g;
    rangeRow->addWidget(g, 0, Qt::AlignTop);
    if (std::string(name) == "RangeGrid") {
      // Level with the grid's top; the gap is the opening's 30 twips until
      // the fielding page places it 10 twips right of the grid (DrawTab).
      rangeGap_ = new QSpacerItem(kGap30Twips, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
      rangeRow->addSpacerItem(rangeGap_);
      rangeButton_ = new QPushButton("?", fielding);
      rangeButton_->setObjectName("FieldingMouseOverLabel");
      rangeButton_->setToolTip(" Display range and fielding percentages at all positions. ");
      rangeButton_->setFixedSize(22, 22);
      // Pointing at it shows the pop-up; a click hides it.
      rangeButton_->installEventFilter(this);
      connect(rangeButton_, &QPushButton::clicked, this, [this] { ShowRangePopup(false); });
      rangeRow->addWidget(rangeButton_, 0, Qt::AlignTop);
      rangeRow->addSpacing(6);
    }
  }
  rangeRow->addStretch(1);
  grids_["HiddenRangeGrid"]->hide();
  connect(grids_["HiddenRangeGrid"], &QTableWidget::cellClicked, this, [this] { ShowRangePopup(false); });
  auto* linesRow = new QHBoxLayout;
  // The steal grid stands 100 twips right of the fielding lines.
  linesRow->setSpacing(kGap100Twips);
  l->addLayout(linesRow);
  auto* lineGrids = new QVBoxLayout;
  auto* sideGrids = new QVBoxLayout;
  linesRow->addLayout(lineGrids);
  linesRow->addLayout(sideGrids);
  linesRow->addStretch(1);
  for (const char* name : {"FieldingGrid", "StealGrid", "SpecialDefenseGrid"}) {
    auto* g = MakeGrid(fielding);
    g->setObjectName(name);
    grids_[name] = g;
    (std::string(name) == "FieldingGrid" ? lineGrids : sideGrids)->addWidget(g, 0, Qt::AlignTop);
  }
  fieldingLines_ = new QLabel(fielding);
  fieldingLines_->setObjectName("CatcherInterferenceLabel");
  // One label height below the lines grid, in its heading colours
  // (ColourGrids), placed by the grid's own place (PlaceInterferenceLine);
  // the column keeps the room of the gap and the line under the grid.
  lineGrids->setSpacing(0);
  lineGrids->addSpacing(2 * fieldingLines_->sizeHint().height());
  lineGrids->addStretch(1);
  grids_["FieldingGrid"]->installEventFilter(this);
  sideGrids->addStretch(1);
  l->addStretch(1);
  tabs_->addTab(scrolled(fielding), "Fielding");

  // Versus team: two sub-tabs, each header click sorts.
  vsTabs_ = new QTabWidget(tabs_);
  vsTabs_->setObjectName("vsTeamTab");
  for (bool pitchingGrid : {false, true}) {
    auto* side = new QWidget(vsTabs_);
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The heading strip: one cell as wide as the grid, in the club's heading colours.
    auto* heading = MakeGrid(side);
    const std::string headingName = pitchingGrid ? "HeaderVsTeamPitchGrid" : "HeaderVsTeamBatGrid";
    heading->setObjectName(QString::fromStdString(headingName));
    heading->setColumnCount(1);
    heading->setHorizontalHeaderLabels({pitchingGrid ? "Pitching Versus Opponents" : "Batting Versus Opponents"});
    heading->horizontalHeader()->setStretchLastSection(true);
    heading->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    heading->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    heading->setFixedHeight(heading->horizontalHeader()->sizeHint().height() + 2 * heading->frameWidth());
    grids_[headingName] = heading;
    column->addWidget(heading);
    auto* g = MakeGrid(side);
    const std::string name = pitchingGrid ? "vsTeamPitchGrid" : "vsTeamBatGrid";
    g->setObjectName(QString::fromStdString(name));
    grids_[name] = g;
    column->addWidget(g, 1);
    vsTabs_->addTab(side, pitchingGrid ? "Pitching" : "Batting");
    // Once filled, the strip carries the grid's headings (CopyVersusHeadings) and sorts it.
    connect(heading->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this, pitchingGrid](int c) { SortVersusTeam(pitchingGrid, c); });
    connect(g->horizontalScrollBar(), &QScrollBar::valueChanged, heading->horizontalScrollBar(), &QScrollBar::setValue);
  }
  tabs_->addTab(vsTabs_, "vs Team");

  // Game logs.
  QWidget* logs = page(l);
  // The logs' frame carries the personal manager's caption, which the manager page sets.
  managerCaption_ = new QGroupBox(logs);
  managerCaption_->setObjectName("UsageFrame");
  auto* logFrame = new QVBoxLayout(managerCaption_);
  logTabs_ = new QTabWidget(managerCaption_);
  logTabs_->setObjectName("SSTab2");
  for (bool pitchingLog : {false, true}) {
    auto* g = MakeGrid(logTabs_);
    const std::string name = pitchingLog ? "PitchLogGrid" : "BatLogGrid";
    g->setObjectName(QString::fromStdString(name));
    grids_[name] = g;
    logTabs_->addTab(g, pitchingLog ? "Pitching" : "Batting");
    connect(g->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this, pitchingLog](int c) { SortGameLog(pitchingLog, c); });
    connect(g, &QTableWidget::cellClicked, this, [this, pitchingLog](int row, int) { OpenLogGame(pitchingLog, row); });
  }
  logFrame->addWidget(logTabs_, 1);
  l->addWidget(managerCaption_, 1);
  auto* checks = new QHBoxLayout;
  regularCheck_ = new QCheckBox("Regular Season", logs);
  regularCheck_->setObjectName("GameLogRegularCheck");
  regularCheck_->setChecked(true);
  playoffCheck_ = new QCheckBox("Playoffs", logs);
  playoffCheck_->setObjectName("GameLogPlayoffCheck");
  checks->addWidget(regularCheck_);
  checks->addWidget(playoffCheck_);
  checks->addWidget(new QLabel("Click game to view box score.", logs));
  checks->addStretch(1);
  l->addLayout(checks);
  const auto redrawLogs = [this] {
    if (CurrentTab() != CardTab::GameLogs) return;
    // The logs drawn again on the sub-page the user is on.
    const int subPage = logTabs_->currentIndex();
    DrawTab();
    logTabs_->setCurrentIndex(subPage);
  };
  for (QCheckBox* box : {regularCheck_, playoffCheck_}) connect(box, &QCheckBox::toggled, this, redrawLogs);
  tabs_->addTab(logs, "Game Logs");

  managerPage_ = BuildManagerTab();
  tabs_->addTab(scrolled(managerPage_), "Manager");

  // Usage: the two pace tables and their warnings.
  QWidget* usage = page(l);
  auto* paceRow = new QHBoxLayout;
  l->addLayout(paceRow);
  for (const char* name : {"BattingUsageGrid", "PitchingUsageGrid"}) {
    auto* g = MakeGrid(usage);
    g->setObjectName(name);
    grids_[name] = g;
    paceRow->addWidget(g, 0, Qt::AlignTop);
  }
  paceRow->addStretch(1);
  // Each warning has its own line; only the days-played line turns red.
  for (const char* name : {"BattingUsageWarningLabel", "PitchingUsageWarningLabel", "UsageConsecutiveLabel"}) {
    auto* label = new QLabel(usage);
    label->setObjectName(name);
    label->hide();
    usageLines_.push_back(label);
    l->addWidget(label);
  }
  l->addStretch(1);
  tabs_->addTab(usage, "Usage");

  tabs_->addTab(BuildHistoryTab(), "History");
  connect(tabs_, &QTabWidget::currentChanged, this, [this] { DrawTab(); });
}

QWidget* PlayerCardWindow::BuildManagerTab() {
  auto* w = new QWidget(tabs_);
  auto* l = new QVBoxLayout(w);
  auto* head = new QHBoxLayout;
  generateButton_ = new QPushButton("Generate Computer Usage", w);
  generateButton_->setObjectName("Command2");
  head->addStretch(1);
  head->addWidget(generateButton_);
  l->addLayout(head);
  connect(generateButton_, &QPushButton::clicked, this, [this] {
    rc::GenerateComputerUsage(slot_, player_, team_);
    DrawManager();
  });

  auto* columns = new QHBoxLayout;
  l->addLayout(columns);
  auto* left = new QVBoxLayout;
  columns->addLayout(left);

  // Targets: the batting frame's at bats, the pitching frame's innings, games and starts.
  const TargetFrames targetFrames = BuildTargetFrames(w);
  constexpr rc::UsageTarget kTargets[] = {rc::UsageTarget::AtBats, rc::UsageTarget::Innings, rc::UsageTarget::Games,
                                          rc::UsageTarget::GamesStarted};
  // A target is stored when its box loses the focus (eventFilter), as typed.
  for (std::size_t k = 0; k < targetFrames.boxes.size(); ++k) {
    QLineEdit* box = targetFrames.boxes[k];
    targets_.push_back(box);
    targetKinds_.push_back(kTargets[k]);
    box->installEventFilter(this);
  }
  left->addLayout(targetFrames.row);
  frames_.push_back(targetFrames.batting);
  frames_.push_back(targetFrames.pitching);

  // Roster availability.
  auto* availability = new QGroupBox("Roster Availability", w);
  availability->setObjectName("Frame2");
  auto* af = new QGridLayout(availability);
  activeCheck_ = new QCheckBox("Active Roster", availability);
  activeCheck_->setObjectName("ActiveCheck");
  alwaysActiveCheck_ = new QCheckBox("Always Active If Available", availability);
  alwaysActiveCheck_->setObjectName("AlwaysActiveIfAvailableCheck");
  alwaysActiveCheck_->setToolTip(" Set to be active if not injured and not restricted by availability dates. ");
  emergencyCheck_ = new QCheckBox("Only Activate In Emergencies", availability);
  emergencyCheck_->setObjectName("OnlyActivateInEmergencyCheck");
  emergencyCheck_->setToolTip("Only activate if required due to emergency or expanded rosters. ");
  af->addWidget(activeCheck_, 0, 0, 1, 3);
  af->addWidget(alwaysActiveCheck_, 1, 0, 1, 3);
  af->addWidget(emergencyCheck_, 2, 0, 1, 3);
  af->addWidget(new QLabel("Start", availability), 3, 0);
  af->addWidget(new QLabel("End", availability), 4, 0);
  for (int k = 0; k < 4; ++k) {
    auto* list = MakeList(availability, k % 2 == 0 ? MonthItems(false) : DayItems(false));
    availability_.push_back(list);
    af->addWidget(list, 3 + k / 2, 1 + k % 2);
    connect(list, &QComboBox::activated, this, [this, k](int index) {
      if (!filling_ && player_ > 0) rc::StoreAvailability(league::SlotPlayer(slot_, player_),
                                           static_cast<rc::DateList>(k), index);
    });
  }
  demotionLabel_ = new QLabel(availability);
  demotionLabel_->setObjectName("DemotionLabel");
  af->addWidget(demotionLabel_, 5, 0, 1, 3);
  auto record = [this]() -> records::PlayerRecord& {
    return league::SlotPlayer(slot_, player_);
  };
  // The roster switches act for roster places 1 to 100 only.
  const auto rosterPlace = [this] { return player_ >= 1 && player_ <= league::kRosterPlaceCount; };
  connect(activeCheck_, &QCheckBox::toggled, this, [this, record, rosterPlace](bool on) {
    if (filling_ || !rosterPlace()) return;
    const auto& club = league::ClubRecord(std::clamp(team_, 0, records::team::kTableTeams - 1));
    rc::StoreActive(record(), on, club.Get(records::team::Wins) + club.Get(records::team::Losses) > 0);
    // Off the active roster he is no longer always active: the box is cleared
    // (its own handler stores it); the page is not drawn again.
    if (!on) alwaysActiveCheck_->setChecked(false);
  });
  connect(alwaysActiveCheck_, &QCheckBox::toggled, this, [this, record, rosterPlace](bool on) {
    if (!filling_ && rosterPlace()) rc::StoreAlwaysActive(record(), on);
  });
  connect(emergencyCheck_, &QCheckBox::toggled, this, [this, record, rosterPlace](bool on) {
    if (!filling_ && rosterPlace()) rc::StoreEmergencyOnly(record(), on);
  });
  left->addWidget(availability);
  frames_.push_back(availability);

  // Inactive periods.
  auto* periods = new QGroupBox("Additional Inactive Periods", w);
  periods->setObjectName("Frame5");
  auto* pf = new QGridLayout(periods);
  for (int i = 1; i <= 5; ++i) {
    std::vector<QComboBox*> row;
    for (int k = 0; k < 4; ++k) {
      auto* list = MakeList(periods, k % 2 == 0 ? MonthItems(true) : DayItems(true));
      row.push_back(list);
      pf->addWidget(list, i, k < 2 ? k : k + 1);
      connect(list, &QComboBox::activated, this, [this, record, i, k](int index) {
        if (!filling_ && player_ > 0) rc::StoreInactive(record(), i, static_cast<rc::DateList>(k), index);
      });
    }
    pf->addWidget(new QLabel("to", periods), i, 2);
    inactive_.push_back(row);
  }
  auto* clear = new QPushButton("Clear Inactive Dates", periods);
  clear->setObjectName("Command10");
  pf->addWidget(clear, 6, 0, 1, 5);
  connect(clear, &QPushButton::clicked, this, [this, record] {
    if (player_ <= 0) return;
    rc::ClearInactiveDates(record());
    DrawManager();
  });
  left->addWidget(periods);
  frames_.push_back(periods);
  left->addStretch(1);

  // The preference frames: switches and lists by frame.
  auto frame = [&](rc::UsageFrame which, const char* title, const char* name) {
    auto* box = new QGroupBox(title, w);
    box->setObjectName(name);
    auto* fl = new QFormLayout(box);
    const auto& switches = rc::UsageSwitches();
    for (std::size_t k = 0; k < switches.size(); ++k) {
      if (switches[k].frame != which) continue;
      if (switches_.size() <= k) switches_.resize(switches.size(), nullptr);
      auto* check = new QCheckBox(switches[k].caption, box);
      switches_[k] = check;
      fl->addRow(check);
      connect(check, &QCheckBox::toggled, this, [this, record, k](bool on) {
        if (!filling_) rc::StoreUsageSwitch(record(), k, on);
      });
    }
    for (const auto& info : rc::UsageLists()) {
      if (info.frame != which) continue;
      const auto index = static_cast<std::size_t>(info.list);
      if (lists_.size() <= index) lists_.resize(rc::kUsageListCount, nullptr);
      auto* list = MakeList(box, info.items);
      // The lists' own names, in the order of rc::UsageList.
      static const char* const kListNames[rc::kUsageListCount] = {
          "BatSpot1", "BatSpot2", "StarterDontPitchPast1", "StarterDontPitchPast2", "StarterDontPitchPast3",
          "StarterDontPitchPast4", "DontPitchUntil", "DontPitchPast", "PullForPH1", "PullForPH2", "PullForPH3",
          "PullForPH4", "PullStarterList", "PullStarterOpener", "PullRelieverList"};
      list->setObjectName(kListNames[index]);
      lists_[index] = list;
      if (!info.group.empty()) {
        auto* heading = new QLabel(Text(info.group), box);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        fl->addRow(heading);
      }
      fl->addRow(Text(info.label), list);
      const auto which = info.list;
      connect(list, &QComboBox::activated, this, [this, record, which](int i) {
        if (filling_) return;
        auto* extra = slot_ < league::kExtraSlots
                          ? &league::SlotPlayerExtras(slot_, player_)
                          : nullptr;
        rc::StoreUsageList(record(), extra, which, i);
      });
    }
    return box;
  };
  auto* middle = new QVBoxLayout;
  frames_.push_back(frame(rc::UsageFrame::Offensive, "Batting", "Frame6"));
  middle->addWidget(frames_.back());
  frames_.push_back(frame(rc::UsageFrame::Defensive, "Fielding Manager", "Frame8"));
  middle->addWidget(frames_.back());
  middle->addStretch(1);
  columns->addLayout(middle);
  auto* right = new QVBoxLayout;
  QGroupBox* pitchingFrame = frame(rc::UsageFrame::Pitching, "Pitching", "Frame7");
  frames_.push_back(pitchingFrame);
  epcText_ = new QLineEdit("0", pitchingFrame);
  epcText_->setObjectName("PermanentEPCText");
  epcText_->setToolTip("EPC to be available for replay games.");
  epcText_->setFixedWidth(60);
  static_cast<QFormLayout*>(pitchingFrame->layout())->addRow("Permanent EPC", epcText_);
  // Every typed change is stored, as the box's count is read at once by the game.
  connect(epcText_, &QLineEdit::textEdited, this, [this] {
    if (!filling_) rc::StorePermanentEpc(slot_, player_, FromQt(epcText_->text()), epcWhenShown_);
  });
  right->addWidget(pitchingFrame);
  right->addStretch(1);
  columns->addLayout(right);
  return w;
}

QWidget* PlayerCardWindow::BuildHistoryTab() {
  auto* w = new QWidget(tabs_);
  auto* l = new QVBoxLayout(w);
  auto* choices = new QHBoxLayout;
  std::vector<std::string> names = rc::EncyclopediaNames();
  encyclopediaList_ = MakeList(w, names);
  encyclopediaList_->setObjectName("EncyclopediaList");
  historyKindList_ = MakeList(w, {"Real History", "Replay History"});
  historyKindList_->setObjectName("EncyclopediaZlist");
  historySeasonsList_ = MakeList(w, {"All Seasons", "Previous Seasons"});
  historySeasonsList_->setObjectName("HistorySeasons");
  historyLabel_ = new QLabel("Replay History", w);
  historyLabel_->setObjectName("HistoryLabel");
  auto* view = new QPushButton("View/Print History", w);
  view->setObjectName("ViewPrintHistoryCommand");
  for (QWidget* c : std::initializer_list<QWidget*>{encyclopediaList_, historyKindList_, historySeasonsList_, historyLabel_})
    choices->addWidget(c);
  choices->addStretch(1);
  choices->addWidget(view);
  l->addLayout(choices);
  // Why the history is the current season only, on a line of its own so nothing of it is cut.
  historyNote_ = new QLabel(w);
  historyNote_->setObjectName("HistoryNoteLabel");
  historyNote_->setWordWrap(true);
  historyNote_->hide();
  l->addWidget(historyNote_);
  const rc::HistoryChoice choice = rc::HistoryChoiceFromSetup();
  encyclopediaList_->setCurrentIndex(choice.encyclopedia - 1);
  historyKindList_->setCurrentIndex(choice.statSet - 1);
  historySeasonsList_->setCurrentIndex(choice.previousOnly ? 1 : 0);
  // Each choice is a program setting, saved as it is made.
  for (QComboBox* list : {encyclopediaList_, historyKindList_, historySeasonsList_})
    connect(list, &QComboBox::activated, this, [this] {
      rc::HistoryChoice c;
      c.encyclopedia = encyclopediaList_->currentIndex() + 1;
      c.statSet = historyKindList_->currentIndex() + 1;
      c.previousOnly = historySeasonsList_->currentIndex() == 1;
      rc::SaveHistoryChoice(c);
      // A choice redraws the page on the sub-page the user is on.
      switchingPlayer_ = true;
      DrawHistory();
      switchingPlayer_ = false;
    });
  historyTabs_ = new QTabWidget(w);
  historyTabs_->setObjectName("EncyclopediaTab");
  for (const char* name : {"EncGridBatting", "EncGridPitching"}) {
    auto* g = MakeGrid(historyTabs_);
    g->setObjectName(name);
    grids_[name] = g;
    historyTabs_->addTab(g, std::string(name) == "EncGridBatting" ? "Batting" : "Pitching");
  }
  auto* fieldingPage = new QWidget(historyTabs_);
  auto* fl = new QVBoxLayout(fieldingPage);
  fieldingPositions_ = new QTabBar(fieldingPage);
  fieldingPositions_->setObjectName("FieldingHistoryTab");
  for (const char* pos : {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"}) fieldingPositions_->addTab(pos);
  fl->addWidget(fieldingPositions_);
  auto* fg = MakeGrid(fieldingPage);
  fg->setObjectName("EncGridFielding");
  grids_["EncGridFielding"] = fg;
  fl->addWidget(fg, 1);
  historyTabs_->addTab(fieldingPage, "Fielding");
  connect(fieldingPositions_, &QTabBar::currentChanged, this, [this](int tab) {
    if (tab >= 0 && tab < static_cast<int>(historyFielding_.size()))
      FillGrid("EncGridFielding", historyFielding_[static_cast<std::size_t>(tab)]);
  });
  connect(view, &QPushButton::clicked, this, [this] {
    const auto page = rc::BuildHistory(*Source().record, rc::HistoryOptionsFor(Source()));
    if (!season::WriteReportFile(rc::HistoryReport(*Source().record, page))) {
      platform::ShowMessage("The report file could not be written.", "History");
      return;
    }
    // The page is shown afresh, on the sub-page and position the user had.
    const int subPage = historyTabs_->currentIndex(), position = fieldingPositions_->currentIndex();
    switchingPlayer_ = true;
    DrawHistory();
    switchingPlayer_ = false;
    historyTabs_->setCurrentIndex(subPage);
    fieldingPositions_->setCurrentIndex(position);
    reports::Viewer().ReportKind = "HISTORY";
    reports::StatReportXXX();
  });
  l->addWidget(historyTabs_, 1);
  return w;
}

double PlayerCardWindow::SplitRowScale(const std::string& name, const rosters::DisplayGrid& model) const {
  static const char* const kSplitGrids[] = {"BATLR1", "BATLR2", "pitchLR1", "pitchLR2"};
  if (std::none_of(std::begin(kSplitGrids), std::end(kSplitGrids), [&](const char* split) { return name == split; }))
    return 1;
  // The two grids of a row are laid alike: the row needs twice one of them,
  // each with its frame, and the spacing between.
  constexpr int kFrames = 4, kSpacing = 6;
  // The window's own margins, the tab's frame, the page's margins and its scroll bar.
  constexpr int kAround = 64;
  double laid = kFrames;
  for (const auto& c : model.columns) laid += c.width / kTwipsPerPixel;
  const double row = 2 * laid + kSpacing;
  const double room = width() - kAround;
  return room > 0 && room < row ? room / row : 1;
}

QTableWidget* PlayerCardWindow::Grid(const std::string& name) const {
  auto it = grids_.find(name);
  return it == grids_.end() ? nullptr : it->second;
}

void PlayerCardWindow::FillGrid(const std::string& name, const rosters::DisplayGrid& model) {
  QTableWidget* g = Grid(name);
  if (!g) return;
  g->clear();
  g->setColumnCount(model.ColumnCount());
  g->setRowCount(model.RowCount());
  QStringList titles;
  for (const auto& c : model.columns) titles << Text(platform::Trim(c.title));
  g->setHorizontalHeaderLabels(titles);
  // The game logs and the history pages keep their laid widths as the least,
  // a wider text widening its column; the other pages keep them as laid.
  const bool logOrHistory = name == "BatLogGrid" || name == "PitchLogGrid" || name.rfind("EncGrid", 0) == 0;
  const double scale = SplitRowScale(name, model);
  for (int c = 0; c < model.ColumnCount(); ++c) {
    const int w = model.columns[static_cast<std::size_t>(c)].width;
    g->setColumnHidden(c, w == 0);
    if (w > 0)
      g->setColumnWidth(c, logOrHistory ? std::max(28, static_cast<int>(w / kTwipsPerPixel))
                                        : static_cast<int>(std::lround(w * scale / kTwipsPerPixel)));
  }
  for (int r = 0; r < model.RowCount(); ++r)
    for (int c = 0; c < model.ColumnCount(); ++c) {
      const std::string cell = model.Cell(r, c);
      auto* item = new QTableWidgetItem(Text(platform::Trim(cell)));
      const bool figure = cell.find_first_of("0123456789") != std::string::npos &&
                          cell.find_first_not_of("0123456789.-%/ ") == std::string::npos;
      // A column the page aligns left keeps its figures left too.
      const int alignment = model.columns[static_cast<std::size_t>(c)].alignment;
      const bool left = alignment == rosters::kLeftTop || alignment == rosters::kLeftBottom;
      item->setTextAlignment((figure && !left ? Qt::AlignRight : Qt::AlignLeft) |
                             (alignment == rosters::kLeftBottom ? Qt::AlignBottom : Qt::AlignVCenter));
      g->setItem(r, c, item);
    }
  if (!logOrHistory) FitTextsToColumns(g);
  for (int c = 0; logOrHistory && c < model.ColumnCount(); ++c) {
    if (g->isColumnHidden(c)) continue;
    const int laid = g->columnWidth(c);
    g->resizeColumnToContents(c);
    if (g->columnWidth(c) < laid) g->setColumnWidth(c, laid);
  }
  const bool sized = name != "BatLogGrid" && name != "PitchLogGrid" && name.rfind("vsTeam", 0) != 0 &&
                     name.rfind("EncGrid", 0) != 0;
  // A grid without a heading row (its titles all empty) shows none.
  const bool titled = std::any_of(model.columns.begin(), model.columns.end(),
                                  [](const rosters::GridColumn& c) { return !platform::Trim(c.title).empty(); });
  g->horizontalHeader()->setVisible(titled);
  PaintCaptionColumn(g);
  if (sized) {
    // The fielding lines grid is as tall as all its rows: nine positions and the designated hitter's lines.
    FitHeight(g, name == "RatingsGrid" ? 12 : name == "FieldingGrid" ? g->rowCount() : 24);
    int width = 4;
    for (int c = 0; c < model.ColumnCount(); ++c)
      if (!g->isColumnHidden(c)) width += g->columnWidth(c);
    // The ratings grid keeps the width its columns are shares of, scrolling the
    // 2 % they reach beyond it; beside another grid a grid keeps its full
    // width rather than scroll.
    if (name != "RatingsGrid") {
      g->setMaximumWidth(width);
      g->setMinimumWidth(std::min(width, 1100));
    }
  }
  if (name == "vsTeamBatGrid" || name == "vsTeamPitchGrid") CopyVersusHeadings(name == "vsTeamPitchGrid");
}

// The versus-team grid's heading row moves to the strip above it: the strip
// takes its columns, widths and heading texts, and the grid shows none.
void PlayerCardWindow::CopyVersusHeadings(bool pitching) {
  QTableWidget* g = Grid(pitching ? "vsTeamPitchGrid" : "vsTeamBatGrid");
  QTableWidget* strip = Grid(pitching ? "HeaderVsTeamPitchGrid" : "HeaderVsTeamBatGrid");
  if (!g || !strip) return;
  strip->horizontalHeader()->setStretchLastSection(false);
  strip->setColumnCount(g->columnCount());
  for (int c = 0; c < g->columnCount(); ++c) {
    const QTableWidgetItem* title = g->horizontalHeaderItem(c);
    strip->setHorizontalHeaderItem(c, new QTableWidgetItem(title ? title->text() : QString()));
    strip->setColumnHidden(c, g->isColumnHidden(c));
    strip->setColumnWidth(c, g->columnWidth(c));
  }
  g->horizontalHeader()->hide();
}

void PlayerCardWindow::FillPage(const rc::CardPage& page) {
  for (const auto& g : page.grids) FillGrid(g.name, g.grid);
}

// A grid's caption column (its first shown one) in the club's colours, as its
// heading row; the fielding lines have two, the position and the set.
void PlayerCardWindow::PaintCaptionColumn(QTableWidget* g) const {
  // The pace tables have no fixed column: only their heading row wears the colours.
  if (g->objectName() == "BattingUsageGrid" || g->objectName() == "PitchingUsageGrid") return;
  int caption = 0;
  while (caption < g->columnCount() && g->isColumnHidden(caption)) ++caption;
  if (caption >= g->columnCount()) return;
  const int last = std::min(g->columnCount() - 1, caption + (g->objectName() == "FieldingGrid" ? 1 : 0));
  const QColor back = Colour(gridBack_), fore = Colour(gridFore_);
  for (int r = 0; r < g->rowCount(); ++r)
    for (int c = caption; c <= last; ++c)
      if (QTableWidgetItem* item = g->item(r, c)) {
        item->setBackground(back);
        item->setForeground(fore);
      }
}

void PlayerCardWindow::ColourGrids(bool grids) {
  const QColor back = Colour(header_.backColour), fore = Colour(header_.foreColour);
  photoShape_->setStyleSheet(QString("QFrame#PlayerPhotoShape { background-color: white; border: 2px solid %1; }").arg(back.name()));
  // A pitcher's no-hitters stand on the pitching page's own line in the pitching grid's colours.
  noHitterLabel_->setVisible(!header_.noHitter.empty());
  if (!header_.noHitter.empty()) {
    noHitterLabel_->setText(ToQt(" " + platform::Trim(header_.highlight) + " "));
    QPalette p = noHitterLabel_->palette();
    if (QTableWidget* pitching = Grid("PitchGrid")) {
      p.setColor(QPalette::Window, pitching->palette().color(QPalette::Base));
      p.setColor(QPalette::WindowText, pitching->palette().color(QPalette::Text));
    }
    noHitterLabel_->setPalette(p);
  }
  QPalette palette = nameLabel_->palette();
  palette.setColor(QPalette::Window, back);
  palette.setColor(QPalette::WindowText, fore);
  nameLabel_->setPalette(palette);
  // The frame reaches 100 twips beyond the caption on each side and 20 twips taller.
  positionLabel_->setStyleSheet(QString("QLabel#PositionLabel { background-color: %1; color: %2; border: 1px solid %2; padding: 0px 6px; }")
                                    .arg(back.name(), fore.name()));
  // A player of no season leaves the header before the grids take his club's colours.
  if (!grids) return;
  gridBack_ = header_.backColour;
  gridFore_ = header_.foreColour;
  fieldingLines_->setStyleSheet(
      QString("QLabel#CatcherInterferenceLabel { background-color: %1; color: %2; }").arg(back.name(), fore.name()));
  const QString style = QString("QHeaderView::section { background-color: %1; color: %2; border: 1px solid %1; padding: 1px; }")
                            .arg(back.name(), fore.name());
  for (auto& [name, g] : grids_) {
    g->horizontalHeader()->setStyleSheet(style);
    PaintCaptionColumn(g);
  }
  // The range pop-up's "?" wears the club's colours, as the name does.
  if (rangeButton_)
    rangeButton_->setStyleSheet(QString("QPushButton#FieldingMouseOverLabel { background-color: %1; color: %2; border: 1px solid %2; }")
                                    .arg(back.name(), fore.name()));
  // The ratings grid's ground outside its cells takes the club's background too.
  if (QTableWidget* ratings = Grid("RatingsGrid")) {
    QPalette p = ratings->palette();
    p.setColor(QPalette::Base, back);
    ratings->setPalette(p);
    for (int r = 0; r < ratings->rowCount(); ++r)
      for (int c = 1; c < ratings->columnCount(); ++c)
        if (QTableWidgetItem* item = ratings->item(r, c)) item->setBackground(Qt::white);
  }
}

void PlayerCardWindow::ShowPlayer(int player) {
  SelectPlayer(player);
  switchingPlayer_ = true;
  DrawTab();
  switchingPlayer_ = false;
}

void PlayerCardWindow::SelectPlayer(int player) {
  player_ = player;
  epcWhenShown_ = slot_ >= 0 && slot_ < league::kExtraSlots && player >= 0 && player < league::kStatusPlaces
                      ? league::DailyStatus().PermanentEPC[static_cast<std::size_t>(slot_)][static_cast<std::size_t>(player)]
                      : 0;
  const auto it = std::find(order_.begin(), order_.end(), player);
  if (it != order_.end()) {
    const QSignalBlocker block(playerList_);
    playerList_->setCurrentRow(static_cast<int>(it - order_.begin()));
  }
  DrawHeader();
}

void PlayerCardWindow::Open(int player, CardTab tab) {
  openingTab_ = tab;
  SetRangeGap(kGap30Twips);
  // Each opening works out his games available, usage allowance and
  // durability afresh from his real usage before the pages are filled, so
  // availability changed since his club was loaded counts (a game's slots
  // too) and a durability set by hand gives way. A card opened to be looked
  // at only works it out as well: it shows what the club's load would.
  if (player > 0) league::DerivePlayerDurability(team_, slot_, player);
  rc::SetUpFreeAgentClub();
  // The header only: the page left open by the last opening is not painted
  // for him, the pages below are.
  SelectPlayer(player);
  const bool asPitcher = tab == CardTab::Pitching ||
                         (tab != CardTab::Batting && player_ > 0 && rc::MainPosition(league::SlotPlayer(slot_, player_)) == 1);
  vsTabs_->setCurrentIndex(asPitcher ? 1 : 0);
  // Opened on the manager page, the card paints his own page first (a
  // pitcher's mends its save chances), then turns to the manager page.
  if (tab == CardTab::Manager && player_ > 0) ShowTab(asPitcher ? CardTab::Pitching : CardTab::Batting);
  ShowTab(tab);
}

void PlayerCardWindow::ShowTab(CardTab tab) {
  // The card opened on a page shows the same side of the opponents.
  if (tab == CardTab::Batting || tab == CardTab::Pitching) vsTabs_->setCurrentIndex(tab == CardTab::Pitching ? 1 : 0);
  if (tabs_->currentIndex() == static_cast<int>(tab)) DrawTab();
  else tabs_->setCurrentIndex(static_cast<int>(tab));
}

CardTab PlayerCardWindow::CurrentTab() const { return static_cast<CardTab>(std::max(0, tabs_->currentIndex())); }

void PlayerCardWindow::DrawHeader() {
  if (player_ <= 0) return;
  // The ratings page shows power as his real slugging gives it, also after an edit of his real figures.
  league::Ratings().PowerRatingTarget = "PLAYER";
  league::RefreshPlayerPowerRatings(slot_, player_);
  // The loaded record keeps the mends; the team's save writes them. A game in
  // progress reads his real lines: the card leaves the split repairs to the game.
  if (editable_) rc::ForgetEmptyTradeMark(league::SlotPlayer(slot_, player_));
  const rc::CardSource s = Source();
  if (editable_) {
    const auto& sides = league::Game().SideTeamNumber;
    const int side = slot_ >= 0 && static_cast<std::size_t>(slot_) < sides.size() ? sides[static_cast<std::size_t>(slot_)] : 0;
    const std::string abbreviation =
        side >= 1 && side <= records::team::kLeagueTeams
            ? league::League().teams.TeamTable[static_cast<std::size_t>(side)].Get(records::team::Abbreviation)
            : std::string();
    rc::MarkOriginalTeam(league::SlotPlayer(slot_, player_), s.team, abbreviation);
  }
  rc::RepairThirdColour(s.team);
  // An old pitcher's real totals are worked out again whenever he is shown.
  rc::RecomputeOldPitcherTotals(league::SlotPlayer(slot_, player_));
  rc::CorrectSeasonDoublePlays(league::SlotPlayer(slot_, player_));
  if (!league::Game().GameInProgress) {
    auto& record = league::SlotPlayer(slot_, player_);
    rc::EstimateSuspectSplits(record);
    rc::RepairShownRatings(record, s.extra);
  }
  header_ = rc::BuildHeader(s);
  // A catcher past his run of games is marked for rest, which the game and the manager read.
  if (header_.catcherNeedsRest && slot_ >= 0 && slot_ < league::kExtraSlots && player_ < league::kStatusPlaces)
    league::PitchCountLoad().CatcherNeedsRest[static_cast<std::size_t>(slot_)][static_cast<std::size_t>(player_)] = 1;
  setWindowTitle(Text(header_.caption));
  nameLabel_->setText(Text(header_.name));
  const std::string* centred[] = {&header_.nickname, &header_.realHome, &header_.currentHome, &header_.availability,
                                  &header_.notes};
  for (std::size_t k = 0; k < centredLines_.size(); ++k) {
    const std::string text = platform::Trim(*centred[k]);
    centredLines_[k]->setText(Text(text));
    centredLines_[k]->setVisible(!text.empty());
    // The park's tip is the label's own, also where its click is refused.
    centredLines_[k]->setToolTip(k == 1 ? "Click Park name to modify home park for this player." : "");
  }
  const std::string* lines[] = {&header_.injury,       &header_.bats,         &header_.throws,  &header_.money,
                                &header_.originalTeam, &header_.acquiredFrom, &header_.draft,   &header_.catcher,
                                &header_.highlight,    &header_.heightWeight, &header_.rating,  &header_.contract};
  // Each shown line's label carries that line's name, wherever the packing puts it.
  const char* names[] = {"InjuryOutLabel",    "BatsLabel",         "ThrowsLabel", "SalaryLabel",
                         "OriginalTeamLabel", "AcquiredFromLabel", "DraftLabel",  "CatcherLabel",
                         "HighlightLabel",    "HeightWeightLabel", "RatingLabel", "ContractLabel"};
  static_assert(std::size(names) == std::size(lines));
  std::size_t shown = 0;
  headerShows_.assign(headerLines_.size(), nullptr);
  for (std::size_t k = 0; k < std::size(lines); ++k)
    if (const std::string* line = lines[k]; !platform::Trim(*line).empty() && shown < headerLines_.size()) {
      headerShows_[shown] = line;
      QLabel* label = headerLines_[shown++];
      label->setObjectName(names[k]);
      // The highlight and the bats and throws lines keep a blank a side.
      const bool padded = line == &header_.highlight || line == &header_.bats || line == &header_.throws;
      label->setText(padded ? ToQt(" " + platform::Trim(*line) + " ") : Text(platform::Trim(*line)));
      label->setToolTip(line == &header_.injury                ? "Click to edit injury status."
                        : line == &header_.originalTeam        ? " Original team.  Click to modify reference to original team. "
                                                               : "");
    }
  while (shown < headerLines_.size()) {
    headerLines_[shown]->setObjectName("");
    headerLines_[shown]->setToolTip("");
    headerLines_[shown++]->clear();
  }
  // The caption keeps its two blanks a side inside the frame.
  const bool positionShown = !platform::Trim(header_.position).empty();
  if (positionShown) {
    positionLabel_->ensurePolished();
    positionLabel_->setText(ToQt(header_.positionPlacedBy.empty() ? header_.position : header_.positionPlacedBy));
    positionPlace_->setFixedWidth(positionLabel_->sizeHint().width());
  }
  positionLabel_->setText(ToQt(header_.position));
  positionLabel_->setVisible(positionShown);
  positionPlace_->setVisible(positionShown);
  thirdColourLine_->setStyleSheet("QFrame { background: " + Colour(header_.thirdColour).name() + "; }");
  internetButton_->setText(Text(header_.internetCaption));
  QPixmap picture;
  if (!header_.photoFile.empty()) picture.load(QString::fromStdString(header_.photoFile));
  photo_->setPixmap(picture.isNull() ? StandIn(header_) : picture);
  FillPage(rc::RatingsPage(s));
  ColourGrids(league::SlotPlayer(slot_, player_).Get(records::player::Year) != 0);
}

void PlayerCardWindow::DrawTab() {
  // Each statistics page first takes a slot outside the game's two sides as
  // the side in the field, and keeps it: the batting and fielding pages any
  // such slot, the pitching page slot 3 alone. The batting and fielding pages
  // read a place past the roster's as its first.
  const CardTab tab = CurrentTab();
  const bool battingOrFielding = tab == CardTab::Batting || tab == CardTab::Fielding;
  if (!lonePlayer_ && ((battingOrFielding && (slot_ < 1 || slot_ > 2)) || (tab == CardTab::Pitching && slot_ == 3)))
    slot_ = engine::TheGame().FieldingSide;
  if (battingOrFielding && player_ > league::kRosterPlaceCount) player_ = 1;
  if (player_ <= 0) return;
  const rc::CardSource s = Source();
  switch (CurrentTab()) {
    case CardTab::Batting: {
      const auto page = rc::BattingPage(s);
      FillPage(page);
      // Under ten games the streak line is hidden and keeps its caption.
      if (!page.lines.empty()) battingLines_->setText(ToQt(page.lines.front()));
      battingLines_->setVisible(!page.lines.empty());
      // Both statistics pages end by refreshing the page against the opponents.
      FillPage(rc::VersusTeamPage(s));
      break;
    }
    case CardTab::Pitching: {
      // The page shows the stored save chances before it mends them in the loaded record.
      const auto page = rc::PitchingPage(s);
      if (editable_) rc::RepairSaveOpportunities(league::SlotPlayer(slot_, player_));
      FillPage(page);
      FillPage(rc::VersusTeamPage(s));
      break;
    }
    case CardTab::Fielding: {
      const auto page = rc::FieldingPage(s);
      FillPage(page);
      SetRangeGap(kGap10Twips);
      // The "?" is a square as tall as the range grid's heading row.
      if (QTableWidget* range = Grid("RangeGrid"); range && rangeButton_) {
        const int side = range->horizontalHeader()->isVisibleTo(range) ? range->horizontalHeader()->height()
                                                                       : range->rowHeight(0);
        if (side > 0) rangeButton_->setFixedSize(side, side);
      }
      fieldingLines_->setText(page.lines.empty() ? QString() : Text(page.lines.front()));
      fieldingLines_->setVisible(!page.lines.empty());
      PlaceInterferenceLine();
      break;
    }
    case CardTab::VsTeam: FillPage(rc::VersusTeamPage(s)); break;
    case CardTab::GameLogs: {
      // The search filter's minimums hold here; the two boxes are the card's.
      season::GameLogFilter filter = season::GameLogSearchFilter();
      filter.regularSeason = regularCheck_->isChecked();
      filter.playoffs = playoffCheck_->isChecked();
      // The hourglass while the scores and the boxes are read.
      QApplication::setOverrideCursor(Qt::WaitCursor);
      logs_ = rc::CardGameLogs(s, filter);
      FillLog(false);
      FillLog(true);
      QApplication::restoreOverrideCursor();
      logTabs_->setCurrentIndex(rc::MainPosition(*s.record) == 1 ? 1 : 0);
      break;
    }
    case CardTab::Manager: DrawManager(); break;
    case CardTab::Usage: {
      // The usage tab chosen draws (and stores) the manager page's figures as that tab does;
      // another player picked in the list while it is shown has only his header drawn.
      if (!switchingPlayer_) DrawManager();
      // A player of no season leaves the header before the pace tables: they keep what they showed.
      if (league::SlotPlayer(slot_, player_).Get(pl::Year) == 0) break;
      FillGrid("BattingUsageGrid", header_.pace.batting);
      FillGrid("PitchingUsageGrid", header_.pace.pitching);
      const std::string* lines[] = {&header_.pace.battingWarning, &header_.pace.pitchingWarning, &header_.usageConsecutive};
      for (std::size_t i = 0; i < usageLines_.size(); ++i) {
        usageLines_[i]->setText(Text(*lines[i]));
        usageLines_[i]->setVisible(!lines[i]->empty());
      }
      usageLines_[2]->setStyleSheet(header_.usageConsecutiveRed ? "color: red;" : "color: black;");
      break;
    }
    case CardTab::History: DrawHistory(); break;
  }
}

void PlayerCardWindow::FillLog(bool pitching) {
  const std::string name = pitching ? "PitchLogGrid" : "BatLogGrid";
  // No game of his (or no league club): the log is left empty, without a word.
  if (!logs_.ok) {
    FillGrid(name, rosters::DisplayGrid{});
    return;
  }
  FillGrid(name, LogGrid(pitching ? logs_.pitching : logs_.batting));
}

namespace {

// The clicked heading's column becomes the grid's current one, sorted or not;
// its row stays, and nothing is selected by it.
void SetCurrentColumn(QTableWidget* g, int row, int column) {
  if (!g || column < 0 || column >= g->columnCount() || g->rowCount() == 0) return;
  row = std::clamp(row, 0, g->rowCount() - 1);
  g->selectionModel()->setCurrentIndex(g->model()->index(row, column), QItemSelectionModel::NoUpdate);
}

}  // namespace

void PlayerCardWindow::SortVersusTeam(bool pitching, int column) {
  const std::string name = pitching ? "vsTeamPitchGrid" : "vsTeamBatGrid";
  const int row = Grid(name) ? Grid(name)->currentRow() : 0;
  rc::CardPage page = rc::VersusTeamPage(Source());
  for (auto& g : page.grids)
    if (g.name == name) {
      rc::SortVersusTeam(g.grid, pitching, column);
      FillGrid(g.name, g.grid);
    }
  SetCurrentColumn(Grid(name), row, column);
}

void PlayerCardWindow::SortGameLog(bool pitching, int column) {
  if (!logs_.ok) return;
  QTableWidget* g = Grid(pitching ? "PitchLogGrid" : "BatLogGrid");
  const int row = g ? g->currentRow() : 0;
  season::SortGameLog(pitching ? logs_.pitching : logs_.batting, column, season::GameLogLayout::Card);
  FillLog(pitching);
  SetCurrentColumn(g, row, column);
}

namespace {

// The game's box through the report viewer, or the reason it cannot be shown.
// Nothing during a game or an internet game: the box reading borrows the game's team slots.
bool ShowBox(int game, bool highGame) {
  if (league::Game().GameInProgress || engine::TheGame().InternetConnected || engine::TheGame().Today.headToHead)
    return false;
  const auto report = highGame ? rc::ShowCardHighGameBox(game) : rc::ShowCardLogBox(game);
  if (!report.ok) {
    platform::ShowMessage(report.message, "Box Score");
    return false;
  }
  reports::Viewer().ReportKind = "BOX";
  reports::StatReportXXX();
  return true;
}

}  // namespace

bool PlayerCardWindow::OpenLogGame(bool pitching, int row) {
  if (!logs_.ok) return false;
  const auto shown = LogGrid(pitching ? logs_.pitching : logs_.batting);
  if (row < 0 || row >= shown.RowCount()) return false;
  const int game = std::atoi(shown.Cell(row, 0).c_str());
  if (game <= 0) return false;
  // No second click while the box is built.
  QTableWidget* logGrids[] = {Grid("BatLogGrid"), Grid("PitchLogGrid")};
  for (QTableWidget* g : logGrids)
    if (g) g->setEnabled(false);
  // Over the roster window the club, with the card's changes, is saved before
  // its slot is borrowed for the box.
  if (editable_ && RosterWindowShown() && team_ > 0)
    rosters::CommitClubChange({{slot_, team_}}, [] { return true; }, "player card changes");
  const bool shownBox = ShowBox(game, false);
  for (QTableWidget* g : logGrids)
    if (g) g->setEnabled(true);
  return shownBox;
}

bool PlayerCardWindow::OpenHighGame(bool pitching, int row) {
  if (player_ <= 0) return false;
  const rc::CardSource s = Source();
  const int game = rc::HighGameBoxNumber(pitching ? rc::PitcherHighGameGrid(s) : rc::BatterHighGameGrid(s), row);
  if (game <= 0) return false;
  return ShowBox(game, true);
}

void PlayerCardWindow::SetRangeGap(int pixels) {
  if (!rangeGap_ || rangeGap_->sizeHint().width() == pixels) return;
  rangeGap_->changeSize(pixels, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
  if (rangeRow_) rangeRow_->invalidate();
}

void PlayerCardWindow::ShowRangePopup(bool shown) {
  // A league that hides the real statistics never shows it.
  QTableWidget* g = Grid("HiddenRangeGrid");
  if (g) g->setVisible(shown && !Source().hideRealStats);
}

void PlayerCardWindow::DrawManager() {
  if (player_ <= 0) return;
  // The repairs bring what the lists show into range, on a read-only card too:
  // its slot is put back when the card goes, so nothing of them is kept there.
  auto* extra = slot_ < league::kExtraSlots ? &league::SlotPlayerExtras(slot_, player_) : nullptr;
  rc::RepairUsageRanges(league::SlotPlayer(slot_, player_), extra);
  const rc::UsageView v = rc::BuildUsageView(Source());
  filling_ = true;
  managerCaption_->setTitle(Text(v.personalManager));
  const std::string* captions[] = {&v.battingCaption,   &v.pitchingCaption,  &v.availabilityCaption,    &v.inactiveCaption,
                                   &v.offensiveCaption, &v.defensiveCaption, &v.pitchingManagerCaption};
  for (std::size_t k = 0; k < frames_.size() && k < std::size(captions); ++k) frames_[k]->setTitle(Text(*captions[k]));
  const std::string* targets[] = {&v.atBatsTarget, &v.inningsTarget, &v.gamesTarget, &v.startsTarget};
  for (std::size_t k = 0; k < targets_.size(); ++k) {
    targets_[k]->setText(Text(*targets[k]));
    targets_[k]->setVisible(v.targetsShown);
  }
  activeCheck_->setChecked(v.active);
  alwaysActiveCheck_->setChecked(v.alwaysActive);
  emergencyCheck_->setChecked(v.emergencyOnly);
  demotionLabel_->setText(Text(v.demotions));
  const int dates[] = {v.fromMonth, v.fromDay, v.toMonth, v.toDay};
  for (std::size_t k = 0; k < availability_.size(); ++k) availability_[k]->setCurrentIndex(dates[k] - 1);
  for (std::size_t i = 0; i < inactive_.size(); ++i) {
    const auto& p = v.inactive[i];
    const int values[] = {p.startMonth, p.startDay, p.stopMonth, p.stopDay};
    for (std::size_t k = 0; k < 4; ++k) inactive_[i][k]->setCurrentIndex(values[k]);
  }
  for (std::size_t k = 0; k < switches_.size(); ++k)
    if (switches_[k]) switches_[k]->setChecked(v.switches[k]);
  for (std::size_t k = 0; k < lists_.size(); ++k)
    if (lists_[k]) lists_[k]->setCurrentIndex(v.lists[k]);
  if (v.permanentEpc) epcText_->setText(Text(*v.permanentEpc));
  epcText_->setEnabled(v.permanentEpcEnabled);
  // A lone player's settings are shown only: no opener would save them.
  for (QWidget* c : managerPage_->findChildren<QWidget*>()) {
    if (qobject_cast<QGroupBox*>(c) || qobject_cast<QLabel*>(c)) continue;
    if (!editable_) c->setEnabled(false);
  }
  for (QComboBox* c : availability_) c->setEnabled(editable_ && v.availabilityEditable);
  for (auto& row : inactive_)
    for (QComboBox* c : row) c->setEnabled(editable_ && v.availabilityEditable);
  for (QCheckBox* c : {activeCheck_, alwaysActiveCheck_, emergencyCheck_}) c->setEnabled(editable_ && v.availabilityEditable);
  // "Clear Inactive Dates" is shut with the periods it clears.
  if (auto* clear = managerPage_->findChild<QPushButton*>("Command10")) clear->setEnabled(editable_ && v.availabilityEditable);
  // The computer's usage is worked out on any card, a lone player's and during a game too.
  generateButton_->setEnabled(true);
  filling_ = false;
  // The box stores what it shows: the rounded count, and the game's EPC values with it.
  if (editable_ && v.permanentEpcRounded) rc::StorePermanentEpc(slot_, player_, *v.permanentEpc, epcWhenShown_);
}

void PlayerCardWindow::DrawHistory() {
  const rc::CardSource s = Source();
  // The hourglass while the encyclopedia is searched.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const rc::HistoryPage page = rc::BuildHistory(*s.record, rc::HistoryOptionsFor(s));
  QApplication::restoreOverrideCursor();
  FillGrid("EncGridBatting", page.batting);
  FillGrid("EncGridPitching", page.pitching);
  historyFielding_ = page.fielding;
  historyLabel_->setText(Text(page.label));
  historyNote_->setText(Text(page.message));
  historyNote_->setVisible(!page.message.empty());
  // Pitching when he faced more batters than he batted.
  const auto& p = *s.record;
  const int atBats = p.BattingBothHands(1, records::batting_line::AtBats);
  const int against = p.PitchingAllowedBothHands(1, records::batting_line::AtBats);
  // Another player picked in the list keeps the sub-page the user is on.
  if (!switchingPlayer_) historyTabs_->setCurrentIndex(atBats <= against ? 1 : 0);
  const QSignalBlocker block(fieldingPositions_);
  fieldingPositions_->setCurrentIndex(page.fieldingPosition - 1);
  FillGrid("EncGridFielding", historyFielding_[static_cast<std::size_t>(page.fieldingPosition - 1)]);
}

void PlayerCardWindow::PlaceInterferenceLine() {
  const QTableWidget* grid = Grid("FieldingGrid");
  if (!grid || !fieldingLines_) return;
  fieldingLines_->adjustSize();
  fieldingLines_->move(grid->x(), grid->y() + grid->height() + fieldingLines_->height());
}

bool PlayerCardWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    const auto at = std::find(targets_.begin(), targets_.end(), watched);
    if (at != targets_.end() && !filling_ && player_ > 0) {
      const auto k = static_cast<std::size_t>(at - targets_.begin());
      rc::StoreUsageTarget(league::SlotPlayer(slot_, player_), targetKinds_[k], FromQt((*at)->text()));
    }
  }
  if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && watched == Grid("FieldingGrid"))
    PlaceInterferenceLine();
  if (watched == rangeButton_ && (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)) {
    ShowRangePopup(true);
    return false;
  }
  if (event->type() == QEvent::MouseButtonRelease && watched == centredLines_[1]) {
    HomeParkClick();
    return true;
  }
  if (event->type() == QEvent::MouseButtonRelease) {
    const auto at = std::find(headerLines_.begin(), headerLines_.end(), watched);
    if (at != headerLines_.end()) {
      const std::size_t k = static_cast<std::size_t>(at - headerLines_.begin());
      const std::string* line = k < headerShows_.size() ? headerShows_[k] : nullptr;
      if (line == &header_.injury) InjuryClick();
      else if (line == &header_.originalTeam) OriginalTeamClick();
      else if (line == &header_.bats) BatsLabelClick();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

bool PlayerCardWindow::InjuryClick() {
  // Only over the roster window, whose save keeps the change.
  if (!editable_ || player_ <= 0 || league::Game().GameInProgress || !RosterWindowShown()) return false;
  auto& p = league::SlotPlayer(slot_, player_);
  if (p.Get(pl::InjuredUntilMonth) < 13) {
    const bool changed = CardEditorDialogs().EditInjuryStatus(this, p);
    DrawHeader();
    return changed;
  }
  const std::string question = rc::RestDayQuestion(p);
  if (question.empty() || !platform::AskYesNo(question, question, false)) return false;
  rc::ClearRestDay(p);
  return true;
}

bool PlayerCardWindow::OriginalTeamClick() {
  // A lone player's card is read-only: an edit there would be lost.
  if (!editable_ || player_ <= 0) return false;
  auto& p = league::SlotPlayer(slot_, player_);
  return CardEditorDialogs().ChangeOriginalTeam(this, p);
}

bool PlayerCardWindow::HomeParkClick() {
  // Only a card over the roster window changes the park, and not during a game.
  if (!editable_ || player_ <= 0 || league::Game().GameInProgress || !RosterWindowShown()) return false;
  auto& p = league::SlotPlayer(slot_, player_);
  const bool changed = CardEditorDialogs().ChangeHomePark(this, p);
  // The card comes back as it opened: the header drawn again, on its opening page.
  Open(player_, openingTab_);
  return changed;
}

bool PlayerCardWindow::BatsLabelClick() {
  // Developer-only: nothing at all without the developer folder.
  if (player_ <= 0 || !devtools::statcheck::DeveloperFolderExists()) return false;
  platform::ShowMessage(rc::DeveloperRatingCheck(Source()), "");
  return true;
}

void PlayerCardWindow::OpenProjectionPanel() {
  // Developer-only: nothing at all without the developer folder.
  if (!devtools::statcheck::DeveloperFolderExists()) return;
  if (!RosterWindowShown()) {
    platform::ShowMessage("Changes may only be made through the roster form.", "");
    return;
  }
  projectionFrame_->show();
}

bool PlayerCardWindow::AdjustProjection(bool raise, const std::string& percent) {
  if (!editable_ || player_ <= 0) return false;
  auto& p = league::SlotPlayer(slot_, player_);
  const rc::ProjectionResult result = rc::ApplyProjection(p, raise, percent);
  if (!result.applied) {
    platform::ShowMessage(result.message, "");
    return false;
  }
  const CardTab tab = CurrentTab();
  if (tab == CardTab::Batting || tab == CardTab::Pitching || tab == CardTab::Fielding) DrawTab();
  return true;
}

void PlayerCardWindow::WebSearch() {
  const auto& p = *Source().record;
  // The hourglass while the browser is asked; put back before any message.
  // The search service of the program folder's setting, the default without one.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const auto base = league::UsableWebSearchAddress(league::WebSearchBaseAddress());
  const bool opened = base && OpenWebPage(rc::WebSearchAddress(*base, p));
  QApplication::restoreOverrideCursor();
  if (!opened) platform::ShowMessage("Unable To Find Find Page!", "Unable To Find Find Page!");
}

}  // namespace halvar::ui::card
