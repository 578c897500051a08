#include "ui/card/card_printer_window.h"
#include "ui/transactions/manager_window.h"
#include "ui/draft/draft_windows.h"
#include "ui/transactions/trade_dialog.h"
#include "ui/transactions/default_manager_window.h"
#include "ui/roster/roster_window.h"
#include "ui/platform/silhouettes.h"

#include "ui/roster/open_roster.h"

#include "rosters/editors/editor_kinds.h"
#include "ui/editors/modify_player_window.h"
#include "ui/editors/player_tool_windows.h"
#include "ui/editors/player_stat_editor_window.h"
#include "ui/editors/stat_editor_window.h"

#include <algorithm>

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QFontMetrics>
#include <QFileDialog>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShowEvent>
#include <QStyle>
#include <QHideEvent>
#include <QInputDialog>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <functional>

#include "encyclopedia/files.h"
#include "encyclopedia/team_history.h"
#include "engine/core/game_state.h"
#include "records/league_rules_record.h"
#include "rosters/card/history.h"
#include "engine/pitch/game_setup.h"
#include "league/files/game_globals.h"
#include "league/loader/team_loader.h"
#include "league/loader/team_saver.h"
#include "league/loader/load_pitch_counts.h"
#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "league/files/setup.h"
#include "league/files/team_slots.h"
#include "league/files/teams.h"
#include "league/files/club_colours.h"
#include "league/files/club_face.h"
#include "league/files/slot_player.h"
#include "rosters/roster_form_plan.h"
#include "rosters/roster_view.h"
#include "rosters/transactions/lineup_names.h"
#include "ui/mail/mail_windows.h"
#include "rosters/default_manager_dialog.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "records/game_setup_record.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "reports/dispatcher.h"
#include "reports/report_state.h"
#include "rosters/computer_saved_lineups.h"
#include "rosters/tools/player_import.h"
#include "rosters/transactions/trade.h"
#include "rosters/transactions/transactions_list.h"
#include "rosters/date_captions.h"
#include "rosters/roster_form.h"
#include "rosters/roster_form_charts.h"
#include "rosters/roster_form_daily.h"
#include "rosters/roster_form_game.h"
#include "game/roster_form_ingame.h"
#include "rosters/roster_form_lineups.h"
#include "rosters/roster_form_moves.h"
#include "rosters/roster_form_state.h"
#include "rosters/roster_form_usage.h"
#include "season/box/report_text.h"
#include "season/autoplay/autoplay_state.h"
#include "ui/report/csv_window.h"
#include "ui/report/versus_windows.h"
#include "ui/gamescreen/manager_dialogs.h"
#include "ui/encyclopedia/team_season_window.h"
#include "ui/card/open_card.h"
#include "ui/platform/window_size.h"
#include "ui/roster/team_pictures.h"
#include "ui/platform/faces.h"

namespace halvar::ui::roster {

namespace {

// A label that shows a card when clicked.
class PitcherLabel : public QLabel {
 public:
  PitcherLabel(QWidget* parent, std::function<void()> clicked) : QLabel(parent), clicked_(std::move(clicked)) {
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override {
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && clicked_) clicked_();
  }

 private:
  std::function<void()> clicked_;
};

namespace tm = records::team;

constexpr int kShownSlot = 1;
const QSize kChartPicture(26, 32);  // a rotation row's picture
constexpr int kPhotoSlots = 20;
constexpr int kCardLines = 10;  // the lineup card: batting slots 1..9 and the pitcher
constexpr int kPhotoWidth = 64;
constexpr int kPhotoLeft = 4;
constexpr double kTwipsPerPixel = 15.0;  // the grid widths are in twips at 96 dots an inch
constexpr double kNarrowestCoachLabelTwips = 200;
constexpr double kGridLeftInset = 40 + 40;      // the roster grid's left from the tab strip's, in twips
constexpr double kGridNarrower = 100 + 80;      // the tab strip's width less the grid's
constexpr double kGridBottomGap = 40;           // without photos, the grid ends this far above the strip's bottom
constexpr double kPhotoBoxBottomGap = 80;       // the photo box's bottom above the strip's
constexpr double kHeaderBelowTabs = 40;         // the header grid's top under the tabs (the window's design)
constexpr double kUsageFrameBelowStrip = 60;    // the usage rules' frame under the tab strip
constexpr double kValueLineBelowCard = 50;      // the lineup value line under the lineup card
constexpr int kGridPageMinimum = 240;           // pixels: a header, some rows and the photo strip
const char* const kNoPanelYet = "This page is not available in this version";
// The pages' size at which every grid shows its rows; a smaller screen scrolls.
// Narrow enough for a screen 800 wide; the title and the tab strip take a
// smaller type there rather than losing their ends.
const QSize kContentMinimum(760, 860);
const QSize kDesignSize(1340, 880);


QString Text(const std::string& cp1252) { return QString::fromStdString(platform::Cp1252ToUtf8(cp1252)); }

// A roster day of 0 or past 31 means no date is chosen.
bool RosterDayChosen() {
  const int day = league::League().rules.RosterDay;
  return day >= 1 && day <= 31;
}
std::string FromText(const QString& text) { return platform::Utf8ToCp1252(text.toStdString()); }

QColor ColourOf(std::uint32_t windows) {
  // Windows colour values keep red in the lowest byte.
  return QColor(static_cast<int>(windows & 0xFF), static_cast<int>((windows >> 8) & 0xFF),
                static_cast<int>((windows >> 16) & 0xFF));
}

// The club's text colour where it reads as ordinary text on the club's
// background, else white or black: the header, the lineup line, the grids'
// fixed cells and the drag cue all write small type in the club's colours.
QColor ClubTextColour(const league::ClubFace& club) {
  return ColourOf(league::ReadableTextColour(club.foreground, club.background));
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

// The title over a chart page's grids.
QLabel* ChartTitle(QWidget* page, const char* text, const char* name) {
  auto* label = new QLabel(text, page);
  label->setObjectName(name);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  return label;
}

// Columns given as shares of the grid's own width take them of its viewport,
// again whenever it is resized; the others their twips. The widths are the
// shares, not the texts': a grid never scrolls sideways, even where its
// shares pass its width.
// Whether every title and cell text of `g` fits its column's width in type `f`.
bool TextsFitColumns(const QTableWidget* g, const QFont& f) {
  constexpr int kCellPadding = 8;
  const QFontMetrics m(f);
  for (int c = 0; c < g->columnCount(); ++c) {
    const int room = g->columnWidth(c) - kCellPadding;
    if (room <= 0 || g->isColumnHidden(c)) continue;
    if (const QTableWidgetItem* title = g->horizontalHeaderItem(c); title && !g->horizontalHeader()->isHidden() &&
                                                                      m.horizontalAdvance(title->text()) > room)
      return false;
    for (int r = 0; r < g->rowCount(); ++r)
      if (const QTableWidgetItem* item = g->item(r, c); item && m.horizontalAdvance(item->text()) > room) return false;
  }
  return true;
}

void ApplyShares(QTableWidget* g) {
  const QVariantList shares = g->property("shares").toList();
  const int width = g->viewport()->width();
  for (int c = 0; c < shares.size() && c < g->columnCount(); ++c) {
    const double share = shares[c].toDouble();
    if (share > 0) g->setColumnWidth(c, static_cast<int>(platform::RoundHalfEven(share * width)));
  }
  g->horizontalScrollBar()->setValue(0);
  // A text wider than its share takes a smaller type rather than losing its end.
  QFont font = QApplication::font(g);
  const auto fits = [g](const QFont& f) { return TextsFitColumns(g, f); };
  // A grid whose rows share its height: each row, the title row too, takes
  // Height / Rows x 0.99 of the grid's own height, so every row is in sight.
  const int rows = g->rowCount() + (g->horizontalHeader()->isHidden() ? 0 : 1);
  int rowHeight = 0;
  if (g->property("rowsFillHeight").toBool() && rows > 0) {
    const double twips = platform::RoundHalfEven(g->height() * kTwipsPerPixel / rows * 0.99);
    rowHeight = std::max(1, static_cast<int>(twips / kTwipsPerPixel));
    g->verticalHeader()->setMinimumSectionSize(1);
    g->verticalHeader()->setDefaultSectionSize(rowHeight);
    for (int r = 0; r < g->rowCount(); ++r) g->setRowHeight(r, rowHeight);
    g->horizontalHeader()->setFixedHeight(rowHeight);
  }
  const auto fitsHeight = [&](const QFont& f) { return rowHeight == 0 || QFontMetrics(f).height() <= rowHeight; };
  while (font.pointSizeF() > 6.0 && (!fits(font) || !fitsHeight(font))) font.setPointSizeF(font.pointSizeF() - 0.5);
  g->setFont(font);
  g->horizontalHeader()->setFont(font);
}

// A grid column's alignment setting (left, centre, right by thirds; top,
// centre, bottom within each) as the toolkit places a cell's text.
Qt::Alignment GridAlignment(int setting) {
  static constexpr Qt::AlignmentFlag kAcross[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
  static constexpr Qt::AlignmentFlag kDown[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
  const int s = std::clamp(setting, 0, 8);
  return kAcross[s / 3] | kDown[s % 3];
}

// How a small grid is painted beyond its texts.
struct SmallGridLook {
  bool labelColumn = true;  // column 0 is fixed, in the header's colours
  // The fixed row in the club's text and background colours and the area
  // below the rows in the club's background, the cells themselves white.
  bool clubFixedRow = false;
  bool rowsFillHeight = false;  // the rows share the grid's height
};

// A small grid: its row 0 holds the titles when `titleRow`, column 0 the labels.
void FillSmallGrid(QTableWidget* g, const rosters::DisplayGrid& model, bool titleRow, const QColor& fore,
                   const QColor& back, SmallGridLook look = {}) {
  const bool labelColumn = look.labelColumn;
  g->clear();
  const int first = titleRow ? 1 : 0;
  g->setColumnCount(model.ColumnCount());
  g->setRowCount(std::max(0, model.RowCount() - first));
  g->horizontalHeader()->setVisible(titleRow);
  QStringList titles;
  QVariantList shares;
  for (int c = 0; c < model.ColumnCount(); ++c) {
    const rosters::GridColumn& column = model.columns[static_cast<std::size_t>(c)];
    titles << (titleRow ? Text(model.Cell(0, c)) : QString());
    shares << column.share;
    if (column.share <= 0) g->setColumnWidth(c, static_cast<int>(column.width / kTwipsPerPixel));
  }
  g->setHorizontalHeaderLabels(titles);
  for (int r = first; r < model.RowCount(); ++r)
    for (int c = 0; c < model.ColumnCount(); ++c) {
      auto* item = new QTableWidgetItem(Text(model.Cell(r, c)));
      if (const int a = model.columns[static_cast<std::size_t>(c)].alignment; a != rosters::kDefaultAlignment)
        item->setTextAlignment(GridAlignment(a));
      if (c == 0 && labelColumn) {
        // The fixed column takes the header's colours, as the club's colours set them.
        item->setForeground(fore);
        item->setBackground(back);
      } else if (look.clubFixedRow) {
        item->setBackground(Qt::white);
      }
      g->setItem(r - first, c, item);
    }
  // The fixed row is a fixed cell too: the header's colours.
  if (titleRow)
    g->horizontalHeader()->setStyleSheet(
        QString("QHeaderView { background: %2; } QHeaderView::section { color: %1; background: %2; padding: 0px; border: 0px; }")
            .arg(fore.name(), back.name()));
  if (look.clubFixedRow) {
    QPalette p = g->viewport()->palette();
    p.setColor(QPalette::Base, back);
    g->viewport()->setPalette(p);
    g->viewport()->setAutoFillBackground(true);
  }
  g->setProperty("rowsFillHeight", look.rowsFillHeight);
  if (look.rowsFillHeight) g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  g->setProperty("shares", shares);
  g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  g->setAutoScroll(false);
  ApplyShares(g);
}

// Keeps a small grid's shares as its viewport is resized.
class SharesKeeper : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Resize)
      if (auto* g = qobject_cast<QTableWidget*>(watched->parent())) ApplyShares(g);
    return QObject::eventFilter(watched, e);
  }
};

// A check box's caption that wraps: a click on it ticks its box.
class CaptionLabel : public QLabel {
 public:
  CaptionLabel(const char* text, QWidget* parent, QCheckBox* box) : QLabel(text, parent), box_(box) {
    setWordWrap(true);
    setMinimumWidth(120);
  }

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (box_->isEnabled()) box_->click();
    QLabel::mouseReleaseEvent(e);
  }

 private:
  QCheckBox* box_;
};

}  // namespace

RosterWindow::RosterWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Team Roster");
  setObjectName("BBROSTER");
  // The window scrolls its pages inside whatever screen it is given.
  QWidget* content = ScrollingPage(this, kContentMinimum);
  BuildMenus(static_cast<QVBoxLayout*>(layout()));
  auto* page = new QVBoxLayout(content);
  BuildHeader();
  LayOutHeader(page);
  BuildUpperTabs(page);
  BuildPhotoStrip();
  BuildTeamAndGamesPanels(page);
  BuildManagerPanel(page);
  BuildHistoryPanel();
  page->addWidget(otherPanel_, 3);
  BuildMoveCommands(page);
  BuildUsageFrame();
  BuildLowerTabs(page);
  ConnectCharts();
  ScaleToScreen(this, kDesignSize);
  ShowSetupChoices();
  dragPicture_ = new QLabel(this);
  dragPicture_->setObjectName("DragPicture");
  dragPicture_->installEventFilter(this);
  dragPicture_->hide();
  FollowWithDragCue();
  ConnectViewChoices();
  teamLabel_->installEventFilter(this);
  upperTabs_->installEventFilter(this);
  // The small grids keep their columns' shares of whatever width they are given.
  auto* keeper = new SharesKeeper(this);
  for (QTableWidget* g : {miscGrid_, closerGrid_, setupGrid_, pinchGrid_, depthGrid_, rotationGrid_, spotGrid_, dailyStartGrid_,
                          reliefGrid_, managerGrids_[0], managerGrids_[1], managerGrids_[2], managerGrids_[3], teamGrids_[0],
                          teamGrids_[1], teamGrids_[2]})
    g->viewport()->installEventFilter(keeper);
  // The grid's sorts and the main tab chosen last, as the program setup keeps them.
  for (int t = 0; t < 16; ++t) {
    const rosters::RosterSort sort = rosters::StoredRosterSort(t);
    sortColumns_[t] = sort.column;
    sortOrders_[t] = sort.order;
  }
  {
    const QSignalBlocker hold(upperTabs_);
    upperTabs_->setCurrentIndex(rosters::RosterStartTab());
    view_.tab = upperTabs_->currentIndex();
  }
  view_.statSet = rosters::StoredStatisticSet();
}

// The club list, its names and date beside its pictures, the filters and the calendar.
void RosterWindow::LayOutHeader(QVBoxLayout* page) {
  auto* header = new QHBoxLayout;
  auto* names = new QVBoxLayout;
  names->addWidget(teamList_);
  names->addWidget(teamLabel_);
  names->addWidget(teamLabel2_);
  // The manager's name beside the club's accent shape.
  auto* manager = new QHBoxLayout;
  manager->addWidget(coachLabel_);
  manager->addWidget(accentShape_);
  manager->addWidget(streakLabel_);
  manager->addStretch();
  names->addLayout(manager);
  names->addWidget(dateLabel_);
  names->addStretch();
  // The club's pictures from the tab strip's left edge, each 100 twips after
  // the one shown before it (a hidden one takes no room), their tops level
  // with the Display All Players box.
  auto* pictureRow = new QHBoxLayout;
  pictureRow->setSpacing(static_cast<int>(platform::RoundHalfEven(100 / kTwipsPerPixel)));
  pictureRow->addWidget(teamImage_);
  // The club's other pictures, each shown only when its file is one the window takes.
  static const char* const kHeaderImages[] = {"UniformImage1", "UniformImage2", "CoachImage", "ParkImage"};
  for (int k = 0; k < 4; ++k) {
    headerImages_[k] = new QLabel(this);
    headerImages_[k]->setObjectName(kHeaderImages[k]);
    headerImages_[k]->setFixedSize(k == 3 ? QSize(128, 96) : QSize(64, 96));
    headerImages_[k]->setScaledContents(true);
    headerImages_[k]->hide();
    pictureRow->addWidget(headerImages_[k]);
  }
  auto* pictureColumn = new QVBoxLayout;
  pictureColumn->setSpacing(0);
  pictureColumn->addSpacing(statSetList_->sizeHint().height() + style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing));
  pictureColumn->addLayout(pictureRow);
  pictureColumn->addStretch();
  header->addLayout(pictureColumn);
  header->addLayout(names, 1);
  auto* filters = new QVBoxLayout;
  filters->addWidget(statSetList_);
  filters->addWidget(displayAllCheck_);
  filters->addWidget(photosCheck_);
  filters->addWidget(positionList_);
  filters->addStretch();
  header->addLayout(filters);
  auto* calendarColumn = new QVBoxLayout;
  calendarColumn->addWidget(calendar_);
  // The display date as the calendar last gave it.
  dateOnlyLabel_ = new QLabel(this);
  dateOnlyLabel_->setObjectName("DateLabel");
  dateOnlyLabel_->setAlignment(Qt::AlignCenter);
  calendarColumn->addWidget(dateOnlyLabel_);
  header->addLayout(calendarColumn);
  page->addLayout(header);
}

// The upper tabs over the roster grid.
void RosterWindow::BuildUpperTabs(QVBoxLayout* page) {
  upperTabs_ = new QTabBar(this);
  upperTabs_->setObjectName("SSTab1");
  for (std::string_view caption : rosters::kRosterTabs) upperTabs_->addTab(QString::fromUtf8(caption.data(), static_cast<int>(caption.size())));
  // The tabs and the page under them, with no gap: together the tab strip.
  auto* strip = new QVBoxLayout;
  strip->setSpacing(0);
  strip->addWidget(upperTabs_);

  grid_ = MakeGrid(this, true);
  grid_->setObjectName("RosterGrid");
  grid_->setSortingEnabled(false);
  // The tab strip's page under the tabs: the grid and the photo strip stand
  // on it where each pass places them (PlaceGridFrame), not where a layout would.
  gridPage_ = new QWidget(this);
  gridPage_->setObjectName("RosterGridPage");
  grid_->setParent(gridPage_);
  gridPage_->installEventFilter(this);
  // No drag of the toolkit's own: with the button held the pointer's moves
  // carry the window's drag cue, and the row under it is the one picked.
  gridPage_->setMinimumHeight(kGridPageMinimum);
  strip->addWidget(gridPage_, 1);
  page->addLayout(strip, 3);
  // The room the usage rules' frame takes under the strip while it shows.
  usageRoom_ = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
  page->addItem(usageRoom_);
}

QRectF RosterWindow::TabStripTwips() const {
  // The strip is the tabs with the page under them, counted in the page's
  // frame: the grids stand on it, so their tops count from the strip's top.
  const QRect tabs(upperTabs_->mapTo(gridPage_->parentWidget(), QPoint(0, 0)), upperTabs_->size());
  const QRect strip = tabs.united(gridPage_->geometry()).translated(-gridPage_->pos());
  return {strip.x() * kTwipsPerPixel, strip.y() * kTwipsPerPixel, strip.width() * kTwipsPerPixel,
          strip.height() * kTwipsPerPixel};
}

void RosterWindow::PlaceGridFrame() {
  const auto pixels = [](double twips) { return static_cast<int>(platform::RoundHalfEven(twips / kTwipsPerPixel)); };
  const QRectF strip = TabStripTwips();
  // The header grid under the tabs, 80 in from the strip's left and 180
  // narrower; the rows directly under it (one control here).
  const double left = strip.left() + kGridLeftInset, width = strip.width() - kGridNarrower;
  const double headerTop = upperTabs_->height() * kTwipsPerPixel + kHeaderBelowTabs;
  // The photo box takes the grid's width and left, its bottom 80 above the strip's.
  const double boxHeight = photoBox_->sizeHint().height() * kTwipsPerPixel;
  photoBox_->setGeometry(pixels(left), pixels(strip.top() + strip.height() - boxHeight - kPhotoBoxBottomGap),
                         pixels(width), pixels(boxHeight));
  // The grid reaches down to the photo box's top, or to 40 above the strip's bottom.
  const double below = photoBox_->isVisibleTo(gridPage_) ? boxHeight : kGridBottomGap;
  grid_->setGeometry(pixels(left), pixels(strip.top() + headerTop), pixels(width),
                     std::max(0, pixels(strip.height() - headerTop - below)));
  photoBox_->raise();
  PlaceUsageFrame();
}

void RosterWindow::PlaceUsageFrame() {
  // At the strip's left, 60 twips under its bottom; the room under the strip
  // keeps the count line and the lower tabs below the frame.
  const int room = usageFrame_->isVisibleTo(this)
                       ? usageFrame_->sizeHint().height() + static_cast<int>(platform::RoundHalfEven(kUsageFrameBelowStrip / kTwipsPerPixel))
                       : 0;
  if (usageRoom_->sizeHint().height() != room) {
    usageRoom_->changeSize(0, room, QSizePolicy::Minimum, QSizePolicy::Fixed);
    if (QLayout* l = gridPage_->parentWidget()->layout()) l->invalidate();
  }
  if (room == 0) return;
  const QRectF strip = TabStripTwips().translated(gridPage_->x() * kTwipsPerPixel, gridPage_->y() * kTwipsPerPixel);
  const auto pixels = [](double twips) { return static_cast<int>(platform::RoundHalfEven(twips / kTwipsPerPixel)); };
  usageFrame_->setGeometry(pixels(strip.left()), pixels(strip.top() + strip.height() + kUsageFrameBelowStrip),
                           pixels(strip.width()), usageFrame_->sizeHint().height());
  usageFrame_->raise();
}

// The strip of the grid's player photos.
void RosterWindow::BuildPhotoStrip() {
  photoBox_ = new QWidget(gridPage_);
  photoBox_->setObjectName("PlayerPhotoBox");
  auto* photoRow = new QHBoxLayout(photoBox_);
  photoRow->setContentsMargins(kPhotoLeft, 2, kPhotoLeft, 2);
  // Slots stand one and a half left margins apart, the step the slot count divides by.
  photoRow->setSpacing(kPhotoLeft * 3 / 2);
  for (int k = 0; k < kPhotoSlots; ++k) {
    auto* column = new QVBoxLayout;
    photoImages_[k] = new QLabel(photoBox_);
    photoImages_[k]->setFixedSize(kPhotoWidth, kPhotoWidth * 5 / 4);
    photoLabels_[k] = new QLabel(photoBox_);
    photoLabels_[k]->setFixedWidth(kPhotoWidth);
    photoLabels_[k]->setAlignment(Qt::AlignCenter);
    photoLabels_[k]->setAutoFillBackground(true);
    column->addWidget(photoImages_[k], 0, Qt::AlignHCenter);
    column->addWidget(photoLabels_[k]);
    // A click on a photo or its caption opens that player's card.
    photoImages_[k]->installEventFilter(this);
    photoLabels_[k]->installEventFilter(this);
    photoRow->addLayout(column);
  }
  photoRow->addStretch();
  photoBox_->hide();
  // The strip takes the width it is given; the slot count keeps it inside.
  photoBox_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

// The team tab's three grids and the games tab's box list.
void RosterWindow::BuildTeamAndGamesPanels(QVBoxLayout* page) {
  teamPanel_ = new QWidget(this);
  auto* teamRow = new QHBoxLayout(teamPanel_);
  for (QTableWidget*& g : teamGrids_) teamRow->addWidget(g = MakeGrid(teamPanel_, true), 1);
  teamGrids_[0]->setObjectName("TeamTabBattingLeadersGrid");
  teamGrids_[1]->setObjectName("TeamTabPitchingLeadersGrid");
  teamGrids_[2]->setObjectName("TeamTabTeamGrid");
  page->addWidget(teamPanel_, 3);
  gamesPanel_ = new QWidget(this);
  gamesPanel_->installEventFilter(this);
  QFont fixed(FixedFamilies());
  fixed.setStyleHint(QFont::TypeWriter);
  gamesHeader_ = new QLabel(rosters::kGamesHeader, gamesPanel_);
  gamesHeader_->setObjectName("HeaderLabel");
  gamesHeader_->setFont(fixed);
  gamesHeader_->setAutoFillBackground(true);
  boxList_ = new QListWidget(gamesPanel_);
  boxList_->setObjectName("BoxList");
  boxList_->setFont(fixed);
  page->addWidget(gamesPanel_, 3);
  connect(boxList_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { OpenGameBox(boxList_->row(item)); });
}

bool RosterWindow::OpenGameBox(int row) {
  // During a game the list is only looked at.
  if (league::Game().GameInProgress || rosters::LinkedGame() || view_.team < 1 || row < 0) return false;
  const std::string box = rosters::GameBoxOfLine(games_, static_cast<std::size_t>(row));
  if (box.empty()) return false;
  // The game's clubs are read from the files: the club shown is written
  // first, its roster date with it, and read again afterwards.
  const int team = view_.team;
  const rosters::RosterDay date = rosters::RosterDate();
  rosters::UpdateCalendarDates(ShownClub(), date.month, date.day);
  if (!CommitShownClub()) return false;
  skipNextGamesDisplay_ = true;
  const bool shown = ShowStoredBoxScore(box);
  ShowTeam(team);
  skipNextGamesDisplay_ = false;
  boxList_->setCurrentRow(row);
  return shown;
}

// The manager tab: its switches, lists and commands beside its grids.
void RosterWindow::BuildManagerPanel(QVBoxLayout* page) {
  managerPanel_ = new QWidget(this);
  auto* managerRow = new QHBoxLayout(managerPanel_);
  auto* switches = new QVBoxLayout;
  // Three lineup rules in their frame, then the next lineups and their rotation.
  static const char* const kSwitches[][2] = {
      {"Occasionally Sub For Players On Pace To Exceed Real Life Usage.", "PaceToExceedRealLIfeUsageCheck"},
      {"Never Alter Pre-Set Lineups (Best for a short series. Not recommended for a full season).", "StrictLineupCheck"},
      {"Sub For Tired Catchers And Other Players Requiring Rest Days.", "SubForTiredCatchersCheck"},
      {"Advance Next Lineup After Each Game", "RotateNextLineupCheck"}};
  auto* rules = new QGroupBox("Lineup Rules (When not using daily lineups)", managerPanel_);
  rules->setObjectName("ManagerLineupFrame");
  auto* ruleColumn = new QVBoxLayout(rules);
  // Each rule's caption wraps in the room the lineup grids leave it; a click on it ticks its box.
  QHBoxLayout* rows[4] = {};
  for (int k = 0; k < 4; ++k) {
    QWidget* parent = k < 3 ? static_cast<QWidget*>(rules) : managerPanel_;
    managerChecks_[k] = new QCheckBox(parent);
    managerChecks_[k]->setObjectName(kSwitches[k][1]);
    managerChecks_[k]->setAccessibleName(kSwitches[k][0]);
    auto* caption = new CaptionLabel(kSwitches[k][0], parent, managerChecks_[k]);
    rows[k] = new QHBoxLayout;
    rows[k]->addWidget(managerChecks_[k], 0, Qt::AlignTop);
    rows[k]->addWidget(caption, 1);
    if (k < 3) ruleColumn->addLayout(rows[k]);
  }
  switches->addWidget(rules);
  static const char* const kNextLists[] = {"NextVsLeftList", "NextVsRightList"};
  for (int k = 0; k < 2; ++k) {
    nextVsLists_[k] = new QComboBox(managerPanel_);
    nextVsLists_[k]->setObjectName(kNextLists[k]);
    switches->addWidget(nextVsLists_[k]);
  }
  switches->addLayout(rows[3]);
  managerMessage_ = new QLabel(managerPanel_);
  managerMessage_->setObjectName("NextLineupMessageLabel");
  managerDate_ = new QLabel(managerPanel_);
  managerDate_->setObjectName("DateLineupLabel");
  upcomingStarterLabel_ = new QLabel("Upcoming Starters", managerPanel_);
  upcomingStarterLabel_->setObjectName("UpcomingStarterLabel");
  switches->addWidget(managerMessage_);
  switches->addWidget(managerDate_);
  switches->addWidget(upcomingStarterLabel_);
  noDailyLineupsLabel_ = new QLabel("This League Does Not Use Daily Lineups.", managerPanel_);
  noDailyLineupsLabel_->setObjectName("LeagueDoesNotUseDailyLineupsLabel");
  switches->addWidget(noDailyLineupsLabel_);
  auto* managerCommand = new QPushButton("Manager", managerPanel_);
  managerCommand->setObjectName("ManagerCommand");
  auto* viewAll = new QPushButton("View All Manager Settings", managerPanel_);
  viewAll->setObjectName("ViewAllManagerSettingsCommand");
  switches->addWidget(managerCommand);
  switches->addWidget(viewAll);
  // Both open the manager settings on the club as loaded, with no save or
  // reload around them; a refusal of "View All" is heard.
  connect(managerCommand, &QPushButton::clicked, this, [this] { ManagerMenuRoutine(); });
  connect(viewAll, &QPushButton::clicked, this, [this] {
    if (!ManagerMenuRoutine()) QApplication::beep();
  });
  switches->addStretch();
  managerRow->addLayout(switches, 2);
  for (QTableWidget*& g : managerGrids_) managerRow->addWidget(g = MakeGrid(managerPanel_, true), 1);
  static const char* const kManagerGrids[] = {"NextStartingLineupVersusGrid1", "NextStartingLineupVersusGrid2",
                                              "ManagerTabDailyLineupGrid", "ManagerTabUpcomingStartersGrid"};
  for (int k = 0; k < 4; ++k) managerGrids_[k]->setObjectName(kManagerGrids[k]);
  page->addWidget(managerPanel_, 3);
}

// The player count and the roster moves under the grid.
void RosterWindow::BuildMoveCommands(QVBoxLayout* page) {
  // The notes frame of the Notes tab: a click in the notes column opens it for the picked player.
  noteFrame_ = new QGroupBox(this);
  noteFrame_->setObjectName("PlayerNoteFrame");
  auto* noteRow = new QHBoxLayout(noteFrame_);
  noteText_ = new QLineEdit(noteFrame_);
  noteText_->setObjectName("PlayerNoteText");
  auto* saveNote = new QPushButton("Save", noteFrame_);
  saveNote->setObjectName("SavePlayerNotesCommand");
  noteRow->addWidget(noteText_, 1);
  noteRow->addWidget(saveNote);
  // The frame floats over the upper tabs and the grid, placed as it opens.
  noteFrame_->hide();
  noteFrame_->setAutoFillBackground(true);
  connect(noteText_, &QLineEdit::textEdited, this, [this](const QString& text) {
    // The notes are the picked player's: with the pick ended the box alone changes.
    if (picked_ < 1 || picked_ > 100 || (view_.slot != 1 && view_.slot != 2)) return;
    rosters::SetPlayerNotes(view_.slot, picked_, FromText(text));
    // The grid's current row shows the text as typed.
    if (QTableWidgetItem* item = grid_->item(grid_->currentRow(), 4)) item->setText(text);
  });
  connect(saveNote, &QPushButton::clicked, this, [this] {
    noteFrame_->hide();
    DrawGrid();
  });
  auto* countRow = new QHBoxLayout;
  countLabel_ = new QLabel(this);
  countLabel_->setObjectName("PlayerLabel");
  countLabel_->setAutoFillBackground(true);
  // The rest legends, each shown by the marks the grid's cells set.
  static const char* const kLegendNames[] = {"RestDayLabel", "CatcherRestLabel", "ShortRestLabel"};
  static const char* const kLegends[] = {"Rest = Needs a day off.", "C! = Catcher needs a day off.",
                                         "S = Short rest,  less effective."};
  for (std::size_t k = 0; k < restLegends_.size(); ++k) {
    restLegends_[k] = new QLabel(kLegends[k], this);
    restLegends_[k]->setObjectName(kLegendNames[k]);
    restLegends_[k]->hide();
  }
  // Says the usage figures of the grid are the club's playoff usage.
  playoffUsageLabel_ = new QLabel(" Playoffs ", this);
  playoffUsageLabel_->setObjectName("PlayoffUsageLabel");
  playoffUsageLabel_->hide();
  countRow->addWidget(countLabel_);
  countRow->addWidget(playoffUsageLabel_);
  for (QLabel* l : restLegends_) countRow->addWidget(l);
  countRow->addStretch(1);
  for (int k = 0; k < 4; ++k) {
    static const char* const kCommands[] = {"Activate", "Inactivate", "Release", "Trade"};
    moveCommands_[k] = new QPushButton(kCommands[k], this);
    moveCommands_[k]->setEnabled(false);
    countRow->addWidget(moveCommands_[k]);
  }
  connect(moveCommands_[3], &QPushButton::clicked, this, [this] {
    if (QAction* a = Command("TRADEPLAYER")) a->trigger();
  });
  connect(moveCommands_[0], &QPushButton::clicked, this, [this] { MovePicked(Move::ToggleActive); });
  connect(moveCommands_[1], &QPushButton::clicked, this, [this] { MovePicked(Move::ToggleActive); });
  connect(moveCommands_[2], &QPushButton::clicked, this, [this] {
    if (QAction* a = Command("RELEASEPLAYER")) a->trigger();
  });
  page->addLayout(countRow);
}

// The league's usage rules.
void RosterWindow::BuildUsageFrame() {
  usageFrame_ = new QGroupBox("League Usage Rules", this);
  usageFrame_->setObjectName("UsageDetailsFrame");
  auto* usage = new QVBoxLayout(usageFrame_);
  for (QLabel*& l : usageLines_) usage->addWidget(l = new QLabel(usageFrame_));
  // Placed under the tab strip by PlaceUsageFrame, over the room kept for it.
  usageFrame_->setParent(gridPage_->parentWidget());
  usageFrame_->setAutoFillBackground(true);
  usageFrame_->hide();
}

// The depth chart of the position chosen, with its two pictures.
void RosterWindow::BuildDepthPage(QWidget* w, QHBoxLayout* lay) {
  auto* side = new QVBoxLayout;
  depthList_ = new QComboBox(w);
  depthList_->setObjectName("DepthList");
  // Catcher to right field: the designated hitter's chart is not among the list's.
  for (std::size_t k = 0; k < rosters::kDepthListItems; ++k)
    depthList_->addItem(QString::fromUtf8(rosters::kDepthPositions[k].data(), static_cast<int>(rosters::kDepthPositions[k].size())));
  onlyPositionCheck_ = new QCheckBox(w);
  onlyPositionCheck_->setObjectName("DisplayOnlyPositionCheck");
  side->addWidget(depthList_);
  side->addWidget(onlyPositionCheck_);
  side->addStretch();
  lay->addLayout(side);
  auto* chart = new QVBoxLayout;
  chart->addWidget(ChartTitle(w, "Postion Depth Chart", "DepthLabel"));
  chart->addWidget(depthGrid_ = MakeGrid(w, true), 1);
  depthGrid_->setObjectName("DepthGrid");
  lay->addLayout(chart, 1);
  auto* pictures = new QVBoxLayout;
  for (int k = 0; k < 2; ++k) {
    depthImages_[k] = new QLabel(w);
    depthImages_[k]->setObjectName(QString("DepthChartImage%1").arg(k + 1));
    depthImages_[k]->setFixedSize(kChartPicture * 2);
    pictures->addWidget(depthImages_[k]);
  }
  pictures->addStretch();
  lay->addLayout(pictures);
}

// The lineup card with its commands; during a game the opponent's lineup beside it.
void RosterWindow::BuildLineupPage(QWidget* w, QHBoxLayout* lay) {
  positionList2_ = new QListWidget(w);
  positionList2_->setObjectName("PositionList");
  positionList2_->setMaximumWidth(60);
  positionList2_->installEventFilter(this);
  auto* card = new QVBoxLayout;
  lineupList_ = new QListWidget(w);
  lineupList_->setObjectName("LineupList");
  QFont fixed(FixedFamilies());
  fixed.setStyleHint(QFont::TypeWriter);
  lineupList_->setFont(fixed);
  // The card's ten lines (nine batters and the pitcher's) show whole, without a scroll bar.
  lineupList_->addItem(QStringLiteral("0"));
  lineupList_->setMinimumHeight(kCardLines * lineupList_->sizeHintForRow(0) + 2 * lineupList_->frameWidth());
  lineupList_->clear();
  lineupValueLabel_ = new QLabel(w);
  lineupValueLabel_->setObjectName("LineupValueLabel");
  lineupValueLabel_->setAutoFillBackground(true);
  lineupValueLabel_->setFont(fixed);
  // Under way, two places without a fielding position: a double switch may be made.
  doubleSwitchPicture_ = new QWidget(w);
  doubleSwitchPicture_->setObjectName("DoubleSwitchPicture");
  auto* cue = new QHBoxLayout(doubleSwitchPicture_);
  cue->setContentsMargins(2, 2, 2, 2);
  auto* cueText = new QLabel("Possible Double Switch", doubleSwitchPicture_);
  cueText->setStyleSheet("QLabel { color: white; background: #a00000; padding: 2px; }");
  auto* hideCue = new QPushButton("Ok", doubleSwitchPicture_);
  hideCue->setObjectName("HideDoubleSwicthCommand");
  connect(hideCue, &QPushButton::clicked, doubleSwitchPicture_, &QWidget::hide);
  cue->addWidget(cueText, 1);
  cue->addWidget(hideCue);
  doubleSwitchPicture_->hide();
  card->addWidget(doubleSwitchPicture_);
  // The value line at the card's left, 50 twips under its bottom; the
  // opposing pitcher's label 30 twips under the value line, where the value
  // line stands even while hidden.
  QSizePolicy keep = lineupValueLabel_->sizePolicy();
  keep.setRetainSizeWhenHidden(true);
  lineupValueLabel_->setSizePolicy(keep);
  auto* cardAndValue = new QVBoxLayout;
  cardAndValue->setSpacing(static_cast<int>(platform::RoundHalfEven(kValueLineBelowCard / kTwipsPerPixel)));
  cardAndValue->addWidget(lineupList_, 1);
  auto* value = new QVBoxLayout;
  value->setSpacing(static_cast<int>(platform::RoundHalfEven(30 / kTwipsPerPixel)));
  value->addWidget(lineupValueLabel_);
  cardAndValue->addLayout(value);
  card->addLayout(cardAndValue, 1);
  // The opposing side's pitcher under the value line; during a game a click shows his card.
  opponentPitcher_ = new PitcherLabel(w, [this] {
    if (!league::Game().GameInProgress) return;
    const rosters::OpponentPitcherLabel opp = rosters::OpponentPitcher(view_.slot);
    if (opp.player > 0) card::OpenPlayerCard(this, opp.side, opp.player, {opp.player}, card::CardStart::Pitching);
  });
  opponentPitcher_->setObjectName("OppPitcherLabel");
  opponentPitcher_->setAutoFillBackground(true);
  opponentPitcher_->setFont(fixed);
  value->addWidget(opponentPitcher_);
  BuildLineupCommands(w, card);
  // The date's frame: its caption and the two commands' name the display date.
  dailyFrame_ = new QGroupBox(w);
  dailyFrame_->setObjectName("DailyLineupsFrame");
  auto* dates = new QHBoxLayout(dailyFrame_);
  loadDateCommand_ = new QPushButton("Load Lineup For Date", dailyFrame_);
  loadDateCommand_->setObjectName("LoadDateCommand");
  saveDateCommand_ = new QPushButton("Save Lineup For Date", dailyFrame_);
  saveDateCommand_->setObjectName("SaveDateCommand");
  connect(loadDateCommand_, &QPushButton::clicked, this, [this] { LoadDateLineup(); });
  connect(saveDateCommand_, &QPushButton::clicked, this, [this] { SaveDateLineup(); });
  dates->addWidget(loadDateCommand_);
  dates->addWidget(saveDateCommand_);
  card->addWidget(dailyFrame_);
  lay->addWidget(positionList2_);
  lay->addLayout(card, 1);
  // During a game: the card's substitutions, the opponent's lineup and Cancel Changes.
  connect(lineupList_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) {
            EnterOnCard(lineupList_->row(item) + 1);
            cardDoubleClicked_ = true;
          });
  // The other computer's side of a head-to-head game is shown, never changed.
  connect(lineupList_, &QListWidget::itemClicked, this, [this] {
    const int local = engine::TheGame().LocalSide;
    if (local > 0 && local != view_.slot)
      platform::ShowMessage("You may not change your opponents lineup!", "You may not change your opponents lineup!");
  });
  auto* game = new QVBoxLayout;
  opponentCommand_ = new QPushButton("View &Opponent", w);
  opponentCommand_->setObjectName("OPPONENTCommand");
  cancelCommand_ = new QPushButton("Cancel Changes", w);
  cancelCommand_->setObjectName("CancelChangesCommand");
  // The opposing lineup floats over the page, opened by pointing at the
  // opposing pitcher's label or the ready label, closed by its X or by a
  // move over the page itself.
  opponentFrame_ = new QFrame(w);
  opponentFrame_->setObjectName("OpponentLineupFrame");
  opponentFrame_->setFrameShape(QFrame::Box);
  opponentFrame_->setAutoFillBackground(true);
  auto* frameColumn = new QVBoxLayout(opponentFrame_);
  frameColumn->setContentsMargins(3, 3, 3, 3);
  auto* frameTitle = new QHBoxLayout;
  opponentLabel_ = new QLabel(opponentFrame_);
  opponentLabel_->setObjectName("OpponentLineupLabel");
  opponentLabel_->setAutoFillBackground(true);
  auto* closeFrame = new PitcherLabel(opponentFrame_, [this] { opponentFrame_->hide(); });
  closeFrame->setObjectName("OpponentLineupX");
  closeFrame->setText(" X ");
  frameTitle->addWidget(opponentLabel_, 1);
  frameTitle->addWidget(closeFrame);
  frameColumn->addLayout(frameTitle);
  opponentList_ = new QListWidget(opponentFrame_);
  opponentList_->setObjectName("OpponentLineupList");
  opponentList_->setFont(fixed);
  frameColumn->addWidget(opponentList_, 1);
  opponentFrame_->resize(240, 220);
  opponentFrame_->hide();
  opponentPitcher_->installEventFilter(this);
  // A double click on an opposing batter opens his card.
  connect(opponentList_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    const rosters::OpponentBatter batter = rosters::OpponentBatterAt(view_.slot, opponentList_->row(item) + 1);
    if (batter.player == 0) return;
    noteFrame_->hide();
    card::OpenPlayerCard(this, batter.side, batter.player, {batter.player},
                           batter.pitching ? card::CardStart::Pitching : card::CardStart::Batting);
  });
  opponentReady_ = new QLabel(" Opponent Is Ready! ", w);
  opponentReady_->setObjectName("OpponentReadyLabel");
  opponentReady_->setStyleSheet("QLabel { color: white; background: #006000; padding: 2px; }");
  opponentReady_->hide();
  opponentReady_->installEventFilter(this);
  connect(opponentCommand_, &QPushButton::clicked, this, [this] { ViewOpponent(); });
  connect(cancelCommand_, &QPushButton::clicked, this, [this] { CancelChanges(); });
  game->addWidget(opponentCommand_);
  game->addWidget(cancelCommand_);
  game->addWidget(opponentReady_);
  game->addStretch(1);
  // "&Ok": the limit and lineup checks, then Exit Roster.
  exitCommand_ = new QPushButton("&Ok", w);
  exitCommand_->setObjectName("Command1");
  connect(exitCommand_, &QPushButton::clicked, this, [this] { Ok(); });
  game->addWidget(exitCommand_);
  lay->addLayout(game);
}

// The daily starters grid: a double click assigns, the right button removes.
void RosterWindow::BuildDailyStartersPage(QWidget* w, QHBoxLayout* lay) {
  auto* column = new QVBoxLayout;
  column->addWidget(dailyStartGrid_ = MakeGrid(w, true), 1);
  dailyStartGrid_->setObjectName("DailyStartGrid");
  dailyStartGrid_->setSelectionBehavior(QAbstractItemView::SelectItems);
  dailyStartGrid_->setContextMenuPolicy(Qt::CustomContextMenu);
  auto* clear = new QPushButton("Clear Starter Grid", w);
  clear->setObjectName("ClearStarterCommand");
  auto* under = new QHBoxLayout;
  under->addWidget(clear);
  under->addWidget(onlyStartersChecks_[1] = new QCheckBox("Display Only Starters", w));
  onlyStartersChecks_[1]->setObjectName("DisplayOnlyStartersCheck1");
  under->addStretch();
  column->addLayout(under);
  lay->addLayout(column);
  // Grid rows are the model's rows from 1: its row 0 is the header.
  connect(dailyStartGrid_, &QTableWidget::cellDoubleClicked, this, [this](int row, int c) {
    if (c == 1)
      AssignStarter(row + 1);
    else
      QApplication::beep();
  });
  connect(dailyStartGrid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    const QModelIndex cell = dailyStartGrid_->indexAt(at);
    if (cell.isValid() && cell.column() >= 1) RemoveStarter(cell.row() + 1);
  });
  connect(clear, &QPushButton::clicked, this, [this] { ClearStarters(); });
}

// The relievers' grids and the relief frame.
void RosterWindow::BuildBullpenPage(QWidget* w, QHBoxLayout* lay) {
  // Two grids a row, so each shows both of its sides whole.
  auto* grids = new QGridLayout;
  grids->addWidget(ChartTitle(w, "Bullpen Depth", "BullpenLabel"), 0, 0, 1, 2);
  grids->addWidget(closerGrid_ = MakeGrid(w, true), 1, 0);
  grids->addWidget(setupGrid_ = MakeGrid(w, true), 1, 1);
  grids->addWidget(miscGrid_ = MakeGrid(w, true), 2, 0);
  grids->addWidget(onlyRelieversCheck_ = new QCheckBox("Display Only Relief Pitchers", w), 2, 1, Qt::AlignTop);
  onlyRelieversCheck_->setObjectName("DisplayOnlyReliefPitchersCheck");
  closerGrid_->setObjectName("CloserGrid");
  setupGrid_->setObjectName("SetupGrid");
  miscGrid_->setObjectName("MiscGrid");
  lay->addLayout(grids, 3);
  BuildReliefFrame(w);
}

// The rotation's pictures beside its grids.
void RosterWindow::BuildRotationPage(QWidget* w, QHBoxLayout* lay) {
  auto* pictures = new QVBoxLayout;
  for (int k = 0; k < 7; ++k) {
    starterImages_[k] = new QLabel(w);
    starterImages_[k]->setObjectName(QString("StarterImage%1").arg(k + 1));
    starterImages_[k]->setFixedSize(kChartPicture);
    pictures->addWidget(starterImages_[k]);
  }
  pictures->addStretch();
  auto* strip = new QHBoxLayout;
  strip->addLayout(pictures);
  lay->addLayout(strip);
  auto* grids = new QVBoxLayout;
  auto* row = new QHBoxLayout;
  auto* rotation = new QVBoxLayout;
  rotation->addWidget(ChartTitle(w, "Starting Rotation", "RotationLabel"));
  rotation->addWidget(rotationGrid_ = MakeGrid(w, false), 1);
  auto* spot = new QVBoxLayout;
  spot->addWidget(ChartTitle(w, "Spot Starters", "SpotLabel"));
  spot->addWidget(spotGrid_ = MakeGrid(w, false), 1);
  row->addLayout(rotation);
  row->addLayout(spot);
  grids->addLayout(row, 1);
  grids->addWidget(onlyStartersChecks_[0] = new QCheckBox("Display Only Starters", w));
  onlyStartersChecks_[0]->setObjectName("DisplayOnlyStartersCheck0");
  lay->addLayout(grids, 1);
  rotationGrid_->setObjectName("RotationGrid");
  spotGrid_->setObjectName("SpotGrid");
}

// The lower tabs, a page each.
void RosterWindow::BuildLowerTabs(QVBoxLayout* page) {
  lowerTabs_ = new QTabWidget(this);
  lowerTabs_->setObjectName("SSTab2");
  lowerTabs_->tabBar()->setMouseTracking(true);
  lowerTabs_->tabBar()->installEventFilter(this);
  lowerSurfaces_.push_back(lowerTabs_->tabBar());
  auto addPage = [&](std::string_view caption) {
    auto* w = new QWidget(lowerTabs_);
    lowerTabs_->addTab(w, QString::fromUtf8(caption.data(), static_cast<int>(caption.size())));
    return w;
  };
  for (std::string_view caption : rosters::kLowerTabs) {
    QWidget* w = addPage(caption);
    // The strip's own surface: a move closes the opposing lineup, a press or release ends the pick.
    w->setMouseTracking(true);
    w->installEventFilter(this);
    lowerSurfaces_.push_back(w);
    auto* lay = new QHBoxLayout(w);
    if (caption == "Depth") {
      BuildDepthPage(w, lay);
    } else if (caption == "Lineup") {
      BuildLineupPage(w, lay);
    } else if (caption == "Daily Starters") {
      BuildDailyStartersPage(w, lay);
    } else if (caption == "Daily Lineups") {
      BuildDailyPage(w);
    } else if (caption == "Saved Lineups") {
      BuildSavedPage(w);
    } else if (caption == "Bullpen") {
      BuildBullpenPage(w, lay);
    } else if (caption == "Pinch Hitters") {
      auto* chart = new QVBoxLayout;
      chart->addWidget(ChartTitle(w, "Pinch Hitters", "PinchLabel"));
      chart->addWidget(pinchGrid_ = MakeGrid(w, true), 1);
      pinchGrid_->setObjectName("PinchGrid");
      lay->addLayout(chart, 1);
    } else if (caption == "Rotation") {
      BuildRotationPage(w, lay);
    } else {
      auto* note = new QLabel(kNoPanelYet, w);
      note->setEnabled(false);
      lay->addWidget(note);
    }
  }
  page->addWidget(lowerTabs_, 2);
}

// The two switches the program setup keeps, shown without redrawing.
void RosterWindow::ShowSetupChoices() {
  const rosters::RosterSwitches switches = rosters::RosterSetupSwitches();
  const QSignalBlocker holdAll(displayAllCheck_), holdPhotos(photosCheck_);
  view_.displayAll = switches.displayAll;
  displayAllCheck_->setChecked(view_.displayAll);
  photosCheck_->setChecked(switches.photos);
}

// The tabs, lists, switches, calendar and grid: each choice redraws what it changes.
void RosterWindow::ConnectViewChoices() {
  connect(upperTabs_, &QTabBar::currentChanged, this, [this](int tab) {
    noteFrame_->hide();
    // After Quit Game the window goes, and the tab still changes.
    if (rosters::RosterForm().GameQuitFromRoster && isVisible()) hide();
    usageFrame_->hide();
    view_.tab = tab;
    rosters::KeepRosterTab(tab);
    Redraw();
  });
  connect(lowerTabs_, &QTabWidget::currentChanged, this, [this](int tab) {
    view_.lowerTab = std::string(rosters::kLowerTabs[static_cast<std::size_t>(tab)]);
    // The charts' showing leaves the relief grid at its titles; its shares follow its width as its page shows.
    Redraw();
  });
  connect(teamList_, &QComboBox::currentIndexChanged, this, [this](int) {
    // A club chosen in the list heads its date label in the list's own way.
    teamChosen_ = true;
    ShowTeam(teamList_->currentData().toInt());
    teamChosen_ = false;
  });
  // The set chosen is kept in the program setup, for the next opening and run; the pick ends.
  connect(statSetList_, &QComboBox::currentIndexChanged, this, [this](int index) {
    view_.statSet = index + 1;
    rosters::KeepStatisticSet(view_.statSet);
    picked_ = 0;
    Redraw();
  });
  // The two switches are kept in the program setup, for the next run too.
  // Each filter redraws the grid, and the charts where they list by it too.
  connect(displayAllCheck_, &QCheckBox::toggled, this, [this](bool on) {
    view_.displayAll = on;
    league::KeepSetupChoice(records::game_setup::RosterDisplayChoice, on ? 1 : 0);
    DrawGrid();
    DrawDepthCharts();
  });
  connect(photosCheck_, &QCheckBox::toggled, this, [this](bool on) {
    league::KeepSetupChoice(records::game_setup::RosterDisplaySetting17169, on ? 1 : 0);
    DrawGrid();
  });
  connect(positionList_, &QComboBox::currentIndexChanged, this, [this](int index) {
    view_.positionFilter = index;
    DrawGrid();
  });
  connect(depthList_, &QComboBox::currentIndexChanged, this, [this](int index) {
    view_.depthPosition = index;
    DrawGrid();
    ChartsShownAgain();
  });
  connect(onlyPositionCheck_, &QCheckBox::toggled, this, [this](bool on) {
    view_.onlyPosition = on;
    DrawGrid();
  });
  connect(onlyRelieversCheck_, &QCheckBox::toggled, this, [this](bool on) {
    view_.onlyRelievers = on;
    DrawGrid();
    DrawDepthCharts();
  });
  for (int k = 0; k < 2; ++k)
    connect(onlyStartersChecks_[k], &QCheckBox::toggled, this, [this, k](bool on) {
      (k == 0 ? view_.onlyStartersRotation : view_.onlyStartersDaily) = on;
      DrawGrid();
      DrawDepthCharts();
    });
  connect(calendar_, &QCalendarWidget::clicked, this, [this](QDate d) { ChooseDate(d.month(), d.day()); });
  // Paging to another month moves the roster date too (to its 1st).
  connect(calendar_, &QCalendarWidget::currentPageChanged, this, [this](int, int month) {
    if (!isVisible() || month == calendar_->selectedDate().month()) return;
    ChooseDate(month, 1);
  });
  // The keys and the month arrows move the selection without a click.
  connect(calendar_, &QCalendarWidget::selectionChanged, this, [this] {
    if (!isVisible()) return;
    const QDate d = calendar_->selectedDate();
    const auto& today = engine::TheGame().Today;
    if (league::Game().GameInProgress && d.month() == today.month && d.day() == today.day) return;
    ChooseDate(d.month(), d.day());
  });
  connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { SortByColumn(c); });
  // Every press and click on the grid keeps the roster date with the club.
  connect(grid_, &QTableWidget::cellPressed, this, [this](int row, int) {
    rosters::StoreRosterDate(ShownClub());
    StartRowDrag(row);
  });
  // Every move of the current cell, by the pointer or the keys, picks the
  // row's player and builds his cue, which stays where the pointer put it.
  connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
    if (!fillingGrid_) EnterRow(row);
  });
  connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { OpenCard(row); });
  connect(grid_, &QTableWidget::cellClicked, this, [this](int, int column) {
    // A click ends the lineup card's double click.
    cardDoubleClicked_ = false;
    rosters::StoreRosterDate(ShownClub());
    OpenNotes(column);
  });
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    const QModelIndex cell = grid_->indexAt(at);
    PopUpPlayerMenu(cell.isValid() ? cell.row() : -1);
  });
}

bool RosterWindow::OpenNotes(int column) {
  noteFrame_->hide();
  constexpr int kNotesColumn = 4;
  if (view_.tab != rosters::kNotesTab || column != kNotesColumn || picked_ < 1 || view_.team < 1) return false;
  notePlace_ = picked_;
  noteFrame_->setTitle(Text(rosters::PlayerNotesCaption(view_.slot, notePlace_)));
  noteText_->setText(Text(rosters::PlayerNotes(view_.slot, notePlace_)));
  // Halfway down the tab strip with its grid, four tenths of its width in.
  QWidget* area = gridPage_->parentWidget();
  if (noteFrame_->parentWidget() != area) noteFrame_->setParent(area);
  if (area->layout()) area->layout()->activate();  // a tab just chosen lays its grid out first
  const QRect strip = upperTabs_->geometry().united(gridPage_->geometry());
  noteFrame_->resize(std::max(240, strip.width() / 2), noteFrame_->sizeHint().height());
  noteFrame_->move(strip.left() + static_cast<int>(0.4 * strip.width()),
                   strip.top() + strip.height() / 2 - noteFrame_->height() / 2);
  noteFrame_->show();
  noteFrame_->raise();
  noteText_->setFocus();
  return true;
}

bool RosterWindow::EditStatistics(const rosters::editors::EditorKind& kind) {
  if (view_.team < 1) return false;
  // The rows are the players the grid lists now, in its order.
  // The slot the window shows: in a game the home side is slot 2.
  // The return to the window redraws what the editor changed.
  return ui::editors::OpenStatEditor(this, kind, view_.slot, view_.team, shown_.order);
}

bool RosterWindow::EditPlayerStatistics(int statSet) {
  if (view_.team < 1) return false;
  return ui::editors::OpenPlayerStatEditor(this, view_.slot, view_.team, picked_, statSet);
}

bool RosterWindow::ModifyPlayerInformation() {
  if (view_.team < 1) return false;
  if (!ui::editors::OpenModifyPlayer(this, view_.slot, view_.team, picked_, true)) return false;
  Redraw();
  return true;
}

bool RosterWindow::CreatePlayer() {
  if (view_.team < 1 || league::Game().GameInProgress) return false;
  const int place = ui::editors::CreatePlayerAndModify(this, view_.slot, view_.team, true, view_.tab);
  Redraw();
  return place != 0;
}

bool RosterWindow::MoveMultiplePlayers() {
  if (view_.team < 1 || league::Game().GameInProgress) return false;
  const int team = view_.team;
  const bool moved = ui::editors::OpenBulkMoves(this, view_.slot, team, shown_.order, &ui::transactions::OpenTradeDialog);
  // The club as its files hold it now, every player available until the
  // marks are next computed, the highlight cleared.
  picked_ = 0;
  ReloadShownClub();
  rosters::ClearAvailabilityMarks(view_.slot);
  DrawDepthCharts();
  DrawGrid();
  Pick(0);
  dragPicture_->hide();
  return moved;
}

bool RosterWindow::ImportPlayers() {
  const int team = view_.team;
  if (team < 1 || league::Game().GameInProgress) return false;
  const std::string city = league::ClubCity(team);
  if (rosters::PlayedPlayoffGame(view_.slot, team)) {
    platform::ShowMessage(city + " has already played a playoff game!", "Invalid Choice!");
    return false;
  }
  if (!CommitShownClub()) return false;
  if (rosters::tools::ImportOpenPlaces(kShownSlot, team) == 0) {
    platform::ShowMessage(city + " has a full roster!", "Warning!");
    return false;
  }
  // The import browses other leagues' folders: once it closes, the league's
  // own folder and its team and manager tables are read again, beside the
  // import's own putting back of the tables.
  auto& folders = league::League().folders;
  const std::string savedLeagueFolder = folders.LeagueFolder;
  ui::editors::OpenPlayerImport(this, team);
  folders.LeagueFolder = savedLeagueFolder;
  league::LoadLeagueTeams();
  if (!ReloadShownClub()) return false;
  DrawGrid();
  DrawTeamHeader();
  dragPicture_->hide();
  return true;
}

bool RosterWindow::PlayerPhotos() {
  if (view_.team < 1) return false;
  // The main window's next activation leaves its opening page as it is.
  reports::Viewer().SkipNewsRefresh = 1;
  ui::editors::OpenPlayerPhotos(this, view_.slot, view_.team);
  Redraw();
  return true;
}

bool RosterWindow::ShowUsageAlerts() {
  if (view_.team < 1 || !season::WriteReportFile(rosters::UsageAlertLines(ShownClub()))) return false;
  reports::Viewer().ReportKind = "";
  reports::StatReportXXX();
  return true;
}

bool RosterWindow::EditTodaysEpc() {
  const rosters::EpcEditVerdict v = rosters::EditTodaysEpcVerdict(picked_);
  if (!v.text.empty()) {
    platform::ShowMessage(v.text, v.title);
    return false;
  }
  if (!epcEditor_) epcEditor_ = new EpcDialog(this);
  epcEditor_->Open(view_.slot, picked_);
  Redraw();
  return true;
}

bool RosterWindow::RestDay() {
  if (!rosters::RestAllPitchersOneDay(ShownClub())) return false;
  // The rest shows in the grid and the charts; both end the pick.
  DrawGrid();
  ChartsShownAgain();
  return true;
}

bool RosterWindow::DraftPlayers() {
  const int team = view_.team;
  if (team < 1) return false;
  const std::string city = league::ClubCity(team);
  if (rosters::PlayedPlayoffGame(view_.slot, team)) {
    platform::ShowMessage(city + " has already played a playoff game!", "Invalid Choice!");
    return false;
  }
  // A place is taken by a player of the club or one released from it.
  if (rosters::tools::ImportOpenPlaces(view_.slot, team) == 0) {
    platform::ShowMessage(city + " has a full roster!", "Warning!");
    return false;
  }
  if (!CommitShownClub()) return false;
  draft::OpenDraftWindow(this, team);
  return ReloadShownClub();
}

void RosterWindow::ExportStarters() {
  // The grid exactly as shown, header row and widths included.
  CsvWindow& csv = KeptCsvWindow(this);
  const rosters::DisplayGrid& g = starters_.grid;
  reports::ExportGrid& out = csv.Grid();
  out.Resize(g.RowCount(), g.ColumnCount());
  for (int c = 0; c < g.ColumnCount(); ++c) out.ColWidth[static_cast<std::size_t>(c)] = g.columns[static_cast<std::size_t>(c)].width;
  for (int r = 0; r < g.RowCount(); ++r)
    for (int c = 0; c < g.ColumnCount(); ++c) out.TextMatrix(r, c) = g.Cell(r, c);
  csv.exec();
}

void RosterWindow::ConnectCharts() {
  using rosters::Chart;
  const std::pair<QTableWidget*, Chart> grids[] = {{rotationGrid_, Chart::Rotation}, {spotGrid_, Chart::Spot},
                                                   {setupGrid_, Chart::Setup},       {closerGrid_, Chart::Closer},
                                                   {miscGrid_, Chart::Misc},         {pinchGrid_, Chart::Pinch},
                                                   {depthGrid_, Chart::Depth}};
  for (const auto& [grid, chart] : grids) {
    QTableWidget* g = grid;
    const Chart c = chart;
    // Grids shown under a title row count their model rows from 1.
    const int first = g->horizontalHeader()->isHidden() ? 0 : 1;
    connect(g, &QTableWidget::cellClicked, this, [this, c, first](int row, int column) { DropOnChart(c, row + first, column); });
    g->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(g, &QWidget::customContextMenuRequested, this, [this, g, c, first](const QPoint& at) {
      const QModelIndex cell = g->indexAt(at);
      if (cell.isValid()) ClearChartCell(c, cell.row() + first, cell.column());
    });
  }
  // The generate and clear buttons under each chart page.
  struct Button {
    const char* page;
    const char* caption;
    rosters::ChartButton command;
  };
  static const Button kButtons[] = {
      {"Rotation", "Computer Generate", rosters::ChartButton::GeneratePitching},
      {"Rotation", "Clear", rosters::ChartButton::ClearRotation},
      {"Bullpen", "Computer Generate", rosters::ChartButton::GeneratePitching},
      {"Bullpen", "Clear", rosters::ChartButton::ClearBullpen},
      {"Depth", "Computer Generate", rosters::ChartButton::GeneratePositions},
      {"Depth", "Clear", rosters::ChartButton::ClearPositions},
      {"Pinch Hitters", "Computer Generate", rosters::ChartButton::GeneratePinch},
      {"Pinch Hitters", "Clear", rosters::ChartButton::ClearPinch},
  };
  for (const Button& b : kButtons)
    for (int k = 0; k < lowerTabs_->count(); ++k) {
      if (lowerTabs_->tabText(k) != b.page) continue;
      QWidget* w = lowerTabs_->widget(k);
      auto* column = w->findChild<QVBoxLayout*>("ChartButtons");
      if (!column) {
        column = new QVBoxLayout;
        column->setObjectName("ChartButtons");
        static_cast<QHBoxLayout*>(w->layout())->addLayout(column);
      }
      auto* button = new QPushButton(b.caption, w);
      column->addWidget(button);
      const rosters::ChartButton command = b.command;
      connect(button, &QPushButton::clicked, this, [this, command] {
        rosters::ChartCommand(ShownClub(), command);
        ChartsShownAgain();
      });
    }
  for (int k = 0; k < 4; ++k) {
    connect(managerChecks_[k], &QCheckBox::toggled, this, [this, k](bool on) {
      using rosters::LineupRule;
      // The rotation is written and nothing is redrawn, but for a write
      // that failed: the box then shows the stored choice again.
      if (k == 3) {
        if (!rosters::SetRotateNextLineup(ShownClub(), on)) DrawManagerTab();
        return;
      }
      rosters::SetLineupRule(ShownClub(),
                             k == 0   ? LineupRule::PaceToExceedRealLifeUsage
                             : k == 1 ? LineupRule::Strict
                                      : LineupRule::SubForTiredCatchers,
                             on);
      DrawManagerTab();
    });
  }
  for (int k = 0; k < 2; ++k)
    connect(nextVsLists_[k], &QComboBox::activated, this, [this, k](int index) {
      rosters::ChooseNextLineup(ShownClub(), k == 0, index + 1);
      DrawManagerTab();
    });
}

bool RosterWindow::DropOnChart(rosters::Chart chart, int row, int column) {
  rosters::RosterForm().HighlightedPlayer = picked_;
  if (!rosters::DropOnChart(ShownClub(), chart, row, column, view_.depthPosition + 2)) return false;
  if (rosters::DropKeepsPick(chart)) {
    // The pick stays for the next cell; its cue comes back with the next move.
    DrawDepthCharts();
    dragPicture_->hide();
  } else
    ChartsShownAgain();
  return true;
}

bool RosterWindow::ClearChartCell(rosters::Chart chart, int row, int column) {
  if (!rosters::ClearChartCell(ShownClub(), chart, row, column, view_.depthPosition + 2)) return false;
  ChartsShownAgain();
  return true;
}

void RosterWindow::ChartsShownAgain() {
  // Showing the charts again ends the pick; the bullpen and depth drops keep it.
  DrawDepthCharts();
  Pick(0);
  dragPicture_->hide();
}

void RosterWindow::BuildReliefFrame(QWidget* w) {
  auto* frame = new QGroupBox("Preferred Relief Pitchers", w);
  auto* column = new QVBoxLayout(frame);
  inningList_ = new QComboBox(frame);
  inningList_->setObjectName("InningList");
  for (std::string_view name : rosters::kReliefInnings) inningList_->addItem(QString::fromUtf8(name.data(), static_cast<int>(name.size())));
  scoreList_ = new QComboBox(frame);
  scoreList_->setObjectName("ScoreList");
  for (std::string_view name : rosters::kReliefScores) scoreList_->addItem(QString::fromUtf8(name.data(), static_cast<int>(name.size())));
  // The lists start with nothing chosen.
  inningList_->setCurrentIndex(-1);
  scoreList_->setCurrentIndex(-1);
  reliefGrid_ = MakeGrid(frame, false);
  reliefGrid_->setObjectName("PitcherXChoiceGrid");
  reliefGrid_->setMaximumHeight(70);
  // Its two columns are 102 per cent of its width: the sliver past the edge is cut, not scrolled to.
  reliefGrid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* clear = new QPushButton("Clear Preferred Choices", frame);
  column->addWidget(inningList_);
  column->addWidget(scoreList_);
  column->addWidget(reliefGrid_);
  column->addWidget(clear);
  column->addStretch();
  static_cast<QHBoxLayout*>(w->layout())->addWidget(frame);
  connect(inningList_, &QComboBox::currentIndexChanged, this, [this](int) { DrawReliefGrid(); });
  connect(scoreList_, &QComboBox::currentIndexChanged, this, [this](int) { DrawReliefGrid(); });
  connect(reliefGrid_, &QTableWidget::cellClicked, this, [this](int row, int) { PlaceReliever(row); });
  connect(clear, &QPushButton::clicked, this, [this] {
    rosters::ClearPreferredRelievers(ShownClub());
    DrawReliefGrid();
  });
}

void RosterWindow::DrawReliefGrid() {
  const league::ClubFace r = league::ClubFaceOf(view_.team);
  // The two columns take their shares of the grid's width (a wider text its own room).
  const int width = static_cast<int>(reliefGrid_->viewport()->width() * kTwipsPerPixel);
  // A choice naming a player no longer with the club is dropped as it is shown.
  rosters::ClearStaleReliefChoices(view_.slot, view_.team, inningList_->currentIndex(), scoreList_->currentIndex());
  FillSmallGrid(reliefGrid_,
                rosters::BuildReliefChoiceGrid(view_.slot, view_.team, inningList_->currentIndex(), scoreList_->currentIndex(),
                                               width),
                false, ClubTextColour(r), ColourOf(r.background));
  // The display ends the pick: an inning or score chosen after it places nobody.
  Pick(0);
  dragPicture_->hide();
}

bool RosterWindow::PlaceReliever(int row) {
  rosters::RosterForm().HighlightedPlayer = picked_;
  if (!rosters::PlacePreferredReliever(ShownClub(), inningList_->currentIndex(), scoreList_->currentIndex(), row)) return false;
  DrawReliefGrid();  // which ends the pick
  return true;
}

void RosterWindow::BuildSavedPage(QWidget* w) {
  auto* lay = static_cast<QHBoxLayout*>(w->layout());
  QFont fixed(FixedFamilies());
  fixed.setStyleHint(QFont::TypeWriter);
  auto* column = new QVBoxLayout;
  presetTeamLabel_ = new QLabel(w);
  presetTeamLabel_->setObjectName("PresetLineupsTeamLabel");
  presetTeamLabel_->setAutoFillBackground(true);
  column->addWidget(presetTeamLabel_);
  savedChoice_ = new QComboBox(w);
  savedChoice_->setObjectName("ViewPreSetLineupList");
  presetLabel_ = new QLabel(w);
  presetLabel_->setObjectName("PresetLineupLabel");
  savedList_ = new QListWidget(w);
  savedList_->setObjectName("PresetLineupList");
  savedList_->setFont(fixed);
  auto* clear = new QPushButton("Clear Lineup", w);
  clear->setObjectName("ClearViewPresetCommand");
  auto* use = new QPushButton("Use  Lineup Now", w);
  use->setObjectName("UseLineupCommand");
  auto* print = new QPushButton("View/Print Pre-Set Lineups", w);
  print->setObjectName("ViewPrintPreSetCommand");
  auto* generate = new QPushButton("Computer Generate Saved Lineups", w);
  generate->setObjectName("ComputerGenerateSavedLineupsCommand");
  column->addWidget(savedChoice_);
  column->addWidget(presetLabel_);
  column->addWidget(savedList_, 1);
  auto* commands = new QHBoxLayout;
  for (QPushButton* b : {clear, use, print, generate}) commands->addWidget(b);
  commands->addStretch();
  column->addLayout(commands);
  lay->addLayout(column, 3);
  connect(use, &QPushButton::clicked, this, [this] {
    if (rosters::RosterForm().GameQuitFromRoster) hide();
    if (rosters::UseSavedLineup(view_.slot, view_.team, rosters::RosterForm().ViewedSavedLineup)) {
      DrawLineupCard();
      DrawGrid();
    } else if (OthersSide())
      QApplication::beep();
  });
  connect(print, &QPushButton::clicked, this, [this] {
    if (view_.team >= 1) ShowReport(rosters::SavedLineupsReportLines(ShownClub()), "LEAGUE");
  });
  connect(generate, &QPushButton::clicked, this, [this] {
    if (QAction* a = Command("CreateSavedLineupsMenu")) a->trigger();
  });
  savedPositions_ = new QListWidget(w);
  savedPositions_->setObjectName("PreSetPositionList");
  savedPositions_->setMaximumWidth(60);
  for (const char* p : {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"}) savedPositions_->addItem(p);
  lay->addWidget(savedPositions_);
  connect(savedChoice_, &QComboBox::currentIndexChanged, this, [this](int index) {
    rosters::RosterForm().ViewedSavedLineup = index + 1;
    DrawSavedLineup();
  });
  connect(savedList_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { PutInSavedLineup(savedList_->row(item) + 1); });
  connect(savedPositions_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (rosters::SetSavedLineupPosition(ShownClub(), savedList_->currentRow() + 1, savedPositions_->row(item) + 1)) DrawSavedLineup();
  });
  connect(clear, &QPushButton::clicked, this, [this] {
    rosters::ClearViewedSavedLineup(ShownClub());
    DrawSavedLineup();
  });
}

void RosterWindow::DrawSavedChoices() {
  // Each saved lineup by name with the slots it fills.
  // The next lineup of each hand is marked "*" in the lists that load one.
  const rosters::ManagerTab names = rosters::BuildManagerTab(view_.slot, view_.team);
  const auto nameOf = [&names](int n) {
    const auto& hand = n <= 5 ? names.vsLeftNames : names.vsRightNames;
    const auto k = static_cast<std::size_t>(n <= 5 ? n - 1 : n - 6);
    return k < hand.size() ? hand[k] : std::string();
  };
  if (saveLineupList_ && loadLineupList_) {
    const QSignalBlocker holdSave(saveLineupList_), holdLoad(loadLineupList_);
    saveLineupList_->clear();
    loadLineupList_->clear();
    int n = 0;
    for (const auto* hand : {&names.vsLeftNames, &names.vsRightNames})
      for (const std::string& name : *hand) {
        ++n;
        saveLineupList_->addItem(Text(name));
        loadLineupList_->addItem(Text(plainLineupNames_ ? name : rosters::SavedLineupListItem(names, n)));
      }
    saveLineupList_->setCurrentIndex(-1);
    loadLineupList_->setCurrentIndex(-1);
  }
  // The manager page's next-lineup lists: each name with its count.
  for (int k = 0; k < 2; ++k) {
    const QSignalBlocker hold(nextVsLists_[k]);
    const int kept = nextVsLists_[k]->currentIndex();
    nextVsLists_[k]->clear();
    for (int n = 1; n <= 5; ++n)
      nextVsLists_[k]->addItem(Text(plainLineupNames_ ? nameOf(n + 5 * k) : rosters::NextLineupListItem(names, n + 5 * k)));
    nextVsLists_[k]->setCurrentIndex(kept);
  }
  const QSignalBlocker hold(savedChoice_);
  const int kept = rosters::RosterForm().ViewedSavedLineup >= 1 ? savedChoice_->currentIndex() : -1;
  savedChoice_->clear();
  for (int n = 1; n <= 10; ++n)
    savedChoice_->addItem(Text(plainLineupNames_ ? nameOf(n) : rosters::SavedLineupListItem(names, n)));
  // With none chosen (another club shown) the first saved lineup is shown.
  savedChoice_->setCurrentIndex(kept >= 0 ? kept : 0);
  presetLabel_->setText("Saved Lineup: " + savedChoice_->currentText());
  if (rosters::RosterForm().ViewedSavedLineup != savedChoice_->currentIndex() + 1) {
    rosters::RosterForm().ViewedSavedLineup = savedChoice_->currentIndex() + 1;
    DrawSavedLineup();
  }
}

void RosterWindow::DrawSavedLineup() {
  const int n = rosters::RosterForm().ViewedSavedLineup;
  if (n < 1 || n > 10) return;  // nothing chosen: the list keeps what it shows
  const int kept = savedList_->currentRow();
  savedList_->clear();
  for (const std::string& line : rosters::SavedLineupLines(view_.slot, view_.team, n)) savedList_->addItem(Text(line));
  if (kept >= 0 && kept < savedList_->count()) savedList_->setCurrentRow(kept);
  DrawSavedChoices();
}

bool RosterWindow::PutInSavedLineup(int row) {
  rosters::RosterForm().HighlightedPlayer = picked_;
  if (picked_ < 1 || rosters::RosterForm().ViewedSavedLineup < 1) return false;
  rosters::PutPickedInSavedLineup(ShownClub(), row);
  DrawSavedLineup();
  savedList_->setCurrentRow(row - 1);
  return true;
}

void RosterWindow::BuildDailyPage(QWidget* w) {
  auto* lay = static_cast<QHBoxLayout*>(w->layout());
  QFont fixed(FixedFamilies());
  fixed.setStyleHint(QFont::TypeWriter);
  auto* games = new QVBoxLayout;
  games->addWidget(new QLabel("Click Game To Modify Daily Lineup", w));
  dailyGameList_ = new QListWidget(w);
  dailyGameList_->setObjectName("DailyLineupGameList");
  dailyGameList_->setFont(fixed);
  games->addWidget(dailyGameList_, 1);
  auto* reports = new QHBoxLayout;
  auto* all = new QPushButton("View All Daily Lineups", w);
  all->setObjectName("DailyReportCommand");
  auto* starts = new QPushButton("View Starts By Position", w);
  starts->setObjectName("ViewStartsByPositionCommand");
  connect(all, &QPushButton::clicked, this, [this] { ShowDailyReport(0); });
  connect(starts, &QPushButton::clicked, this, [this] { ShowDailyReport(1); });
  reports->addWidget(all);
  reports->addWidget(starts);
  games->addLayout(reports);
  lay->addLayout(games, 2);

  auto* slotColumn = new QVBoxLayout;
  dailyTeamLabel_ = new QLabel(w);
  dailyTeamLabel_->setObjectName("DailyLineupsTeamLabel");
  dailyTeamLabel_->setAutoFillBackground(true);
  slotColumn->addWidget(dailyTeamLabel_);
  dailyLineupLabel_ = new QLabel(w);
  dailyLineupLabel_->setObjectName("DailyLineupLabel");
  dailyLineupLabel_->setFont(fixed);
  dailySlotList_ = new QListWidget(w);
  dailySlotList_->setObjectName("DailyLineupList");
  dailySlotList_->setFont(fixed);
  assignLabel_ = new QLabel("Assign Saved Lineup For Date", w);
  assignLabel_->setObjectName("LoadLineupForDateLabel");
  assignList_ = new QComboBox(w);
  assignList_->setObjectName("LoadLineupForDateList");
  slotColumn->addWidget(dailyLineupLabel_);
  slotColumn->addWidget(dailySlotList_, 1);
  slotColumn->addWidget(assignLabel_);
  slotColumn->addWidget(assignList_);
  lay->addLayout(slotColumn, 3);

  dailyPositionList_ = new QListWidget(w);
  dailyPositionList_->setObjectName("DailyPositionList");
  dailyPositionList_->setMaximumWidth(60);
  for (const char* p : {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"}) dailyPositionList_->addItem(p);
  lay->addWidget(dailyPositionList_);

  connect(dailyGameList_, &QListWidget::currentRowChanged, this, [this](int row) { ChooseDailyGame(row); });
  connect(dailySlotList_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { EnterInDailySlot(dailySlotList_->row(item) + 1); });
  connect(dailyPositionList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    SetDailyPosition(dailySlotList_->currentRow() + 1, dailyPositionList_->row(item) + 1);
  });
  connect(assignList_, &QComboBox::activated, this, [this](int index) { AssignSavedLineup(index + 1); });
}

void RosterWindow::DrawDailyLineups() {
  rosters::DailyLineupGames games = rosters::BuildDailyLineupGames(view_.slot, view_.team);
  if (games.held) return;
  dailyGames_ = std::move(games);
  const QSignalBlocker hold(dailyGameList_);
  dailyGameList_->clear();
  for (const std::string& item : dailyGames_.items) dailyGameList_->addItem(Text(item));
  for (QWidget* list : std::initializer_list<QWidget*>{dailyGameList_, dailySlotList_, assignList_})
    list->setEnabled(dailyGames_.enabled);
  dailyLineupLabel_->setText(Text(dailyGames_.label));
  assignLabel_->setText(dailyGames_.enabled ? "Assign Saved Lineup For Date" : "Load Lineup For Date");
  dailySlotList_->clear();
  dailySlots_ = {};
  // The saved lineups by name, 1..5 against left-handers, 6..10 against right-handers.
  const rosters::ManagerTab names = rosters::BuildManagerTab(view_.slot, view_.team);
  const QSignalBlocker holdNames(assignList_);
  assignList_->clear();
  for (int n = 1; n <= 10; ++n) assignList_->addItem(Text(rosters::SavedLineupListItem(names, n)));
  assignList_->setCurrentIndex(-1);
}

void RosterWindow::DrawDailySlots() {
  rosters::DailySlotList listed = rosters::DisplayDailyStartsByPosition(ShownClub());
  if (listed.held) return;
  dailySlots_ = std::move(listed);
  const int kept = dailySlotList_->currentRow();
  dailySlotList_->clear();
  for (const std::string& line : dailySlots_.lines) dailySlotList_->addItem(Text(line));
  if (kept >= 0 && kept < dailySlotList_->count()) dailySlotList_->setCurrentRow(kept);
}

void RosterWindow::ChooseDailyGame(int row) {
  const rosters::ChosenGameCaptions c = rosters::ChooseDailyGame(dailyGames_, row);
  if (c.lineupLabel.empty()) return;
  {
    const QSignalBlocker hold(dailyGameList_);
    dailyGameList_->setCurrentRow(row);
  }
  dailyLineupLabel_->setText(Text(c.lineupLabel));
  assignLabel_->setText(Text(c.assignLabel));
  dailySlotList_->setCurrentRow(-1);
  DrawDailySlots();
}

bool RosterWindow::EnterInDailySlot(int slot) {
  rosters::RosterForm().HighlightedPlayer = picked_;
  const bool entered = rosters::EnterPickedInDailySlot(ShownClub(), slot);
  if (entered) {
    DrawDailySlots();
    dailySlotList_->setCurrentRow(slot - 1);
  }
  return entered;
}

bool RosterWindow::SetDailyPosition(int slot, int position) {
  const bool set = rosters::SetDailySlotPosition(ShownClub(), slot, position);
  if (set) {
    DrawDailySlots();
    dailySlotList_->setCurrentRow(slot - 1);
  }
  return set;
}

bool RosterWindow::AssignSavedLineup(int n) {
  if (n < 1 || n > assignList_->count()) return false;
  if (league::Game().GameInProgress) {
    QApplication::beep();
    return false;
  }
  const bool set = rosters::AssignSavedLineupToGame(ShownClub(), n, assignList_->itemText(n - 1).toStdString());
  if (set) DrawDailySlots();
  return set;
}

bool RosterWindow::LoadDateLineup() {
  const bool loaded = rosters::LoadDateCommand(ShownClub());
  if (!loaded) return false;
  if (RosterDayChosen())
    DrawLineupCard();
  else
    QApplication::beep();
  DrawGrid();
  return true;
}

bool RosterWindow::SaveDateLineup() {
  const bool saved = rosters::RosterSaveDailyLineup(ShownClub());
  if (!saved && !RosterDayChosen()) QApplication::beep();
  ChartsShownAgain();
  return saved;
}

bool RosterWindow::AssignStarter(int row) {
  rosters::RosterForm().HighlightedPlayer = picked_;
  if (!rosters::AssignDailyStarter(ShownClub(), starters_, row, 1)) return false;
  // Only the cell changes; the counts come with the next full redraw.
  if (auto* item = dailyStartGrid_->item(row - 1, 1)) item->setText(Text(starters_.grid.Cell(row, 1)));
  return true;
}

bool RosterWindow::RemoveStarter(int row) {
  if (!rosters::RemoveDailyStarter(ShownClub(), starters_, row, 1)) return false;
  if (auto* item = dailyStartGrid_->item(row - 1, 1)) item->setText(QString());
  return true;
}

bool RosterWindow::ClearStarters() {
  if (!rosters::ClearStarterGrid(ShownClub(), starters_)) return false;
  ChartsShownAgain();
  return true;
}

bool RosterWindow::ShowDailyReport(int which) {
  static const char* const kKinds[] = {"DAILY", "DATA", "LEAGUE"};
  if (which < 0 || which > 2 || view_.team < 1) return false;
  auto& form = rosters::RosterForm();
  // The daily lineups tab's two reports hold the daily displays while they
  // are built and shown; the menu's replay starts do not.
  const bool dailyTab = which < 2;
  if (dailyTab) {
    form.RosterRefreshOnly = 1;
    form.DailyDisplaysSuspended = 1;
    setCursor(Qt::WaitCursor);
  }
  const std::vector<std::string> lines = which == 0 ? rosters::DailyLineupsReportLines(ShownClub())
                                         : which == 1 ? rosters::ScheduledStartsReportLines(ShownClub())
                                                      : rosters::ReplayStartsReportLines(ShownClub());
  const bool written = season::WriteReportFile(lines);
  if (written) {
    reports::Viewer().ReportKind = kKinds[which];
    reports::StatReportXXX();
  }
  if (dailyTab) {
    unsetCursor();
    form.DailyDisplaysSuspended = 0;
  }
  return written;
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
  titleFont_ = big;
  teamLabel2_ = new QLabel(this);
  teamLabel2_->setObjectName("TeamLabel2");
  teamLabel2_->setAutoFillBackground(true);
  dateLabel_ = new QLabel(this);
  dateLabel_->setObjectName("TodaysDateLabel");
  dateLabel_->setAutoFillBackground(true);
  coachLabel_ = new QLabel(this);
  coachLabel_->setObjectName("CoachLabel");
  coachLabel_->setAutoFillBackground(true);
  streakLabel_ = new QLabel(this);
  streakLabel_->setObjectName("StreakLabel");
  streakLabel_->setAutoFillBackground(true);
  streakLabel_->hide();
  accentShape_ = new QFrame(this);
  accentShape_->setObjectName("AccentShape");
  accentShape_->setFixedSize(40, 16);
  calendar_ = new QCalendarWidget(this);
  calendar_->setObjectName("MonthView");
  calendar_->setMaximumSize(300, 190);
  calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  statSetList_ = new QComboBox(this);
  statSetList_->setObjectName("Zlist");
  statSetList_->addItems({"Real Stats", "Replay Stats"});
  displayAllCheck_ = new QCheckBox("Display All Players", this);
  displayAllCheck_->setObjectName("DisplayCheck");
  displayAllCheck_->setToolTip(" Toggle between only active players or all players. ");
  photosCheck_ = new QCheckBox("Photos", this);
  photosCheck_->setObjectName("PhotosCheck");
  photosCheck_->setToolTip(" Display Player Photo Box. ");
  positionList_ = new QComboBox(this);
  positionList_->setObjectName("PositionDisplayList");
  positionList_->addItems({"All", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"});
  FillTeamList();
}

void RosterWindow::FillTeamList() {
  const QSignalBlocker hold(teamList_);
  teamList_->clear();
  for (const rosters::TeamChoice& club : rosters::RosterTeamChoices()) teamList_->addItem(Text(club.city), club.team);
}

namespace {
// A window of the program's own, as against a message, a menu, a tip or a
// file or colour chooser, whose closing is no return to the roster window.
bool IsProgramWindow(const QWidget* w) {
  if (!w || !w->isWindow()) return false;
  const Qt::WindowType type = w->windowType();
  if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen) return false;
  return !qobject_cast<const QMessageBox*>(w) && !qobject_cast<const QMenu*>(w) && !qobject_cast<const QFileDialog*>(w) &&
         !qobject_cast<const QColorDialog*>(w) && !qobject_cast<const QInputDialog*>(w);
}
}  // namespace

// Another of the program's windows taking over marks the next return to this
// one an activation: the other's closing, or this one made active again. The
// return then runs it whole, or, when a report asked for it, only repaints the
// roster grid.
void RosterWindow::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() != QEvent::ActivationChange) return;
  if (isActiveWindow()) {
    // Made active while the other is still open is no return yet.
    if (!returnFrom_ || !returnFrom_->isVisible()) ReturnToWindow();
    return;
  }
  // The window hidden, or its opener made active again, is no taking over.
  QWidget* now = QApplication::activeWindow();
  if (!isVisible() || now == this || !IsProgramWindow(now)) return;
  for (const QWidget* opener = parentWidget(); opener; opener = opener->parentWidget())
    if (opener->window() == now) return;
  returnPending_ = true;
  if (returnFrom_) returnFrom_->removeEventFilter(this);
  returnFrom_ = now;
  if (now->isVisible())
    now->installEventFilter(this);
  else  // closed already by the time its activation came
    QMetaObject::invokeMethod(this, [this] { ReturnToWindow(); }, Qt::QueuedConnection);
}

void RosterWindow::ReturnToWindow() {
  // A report that asked for the grid alone is answered at any return, one
  // from a report shown outside the program too.
  auto& form = rosters::RosterForm();
  if (!isVisible() || (!returnPending_ && form.RosterRefreshOnly != 1)) return;
  if (returnFrom_) returnFrom_->removeEventFilter(this);
  returnFrom_ = nullptr;
  // A window that opened on the other's closing (the editor after the
  // real-or-replay question) took over straight from it: the return waits
  // for that one's closing.
  QWidget* modal = QApplication::activeModalWidget();
  if (returnPending_ && modal && modal != this && modal->isVisible() && IsProgramWindow(modal)) {
    returnFrom_ = modal;
    modal->installEventFilter(this);
    return;
  }
  returnPending_ = false;
  if (form.RosterRefreshOnly == 1) {
    form.RosterRefreshOnly = 0;
    DrawGrid();
    return;
  }
  ActivateOnReturn();
}

void RosterWindow::Activate() {
  rosters::EraseBattingRecordPlacesOutsideGame();
  unloaded_ = false;
  cancelShut_ = false;
  playerMenu_->menuAction()->setVisible(false);
  FillTeamList();
  ShowSetupChoices();
  view_.statSet = rosters::StoredStatisticSet();
  Pick(0);
  dragPicture_->hide();
}

bool RosterWindow::ReloadShownClub() {
  if (league::Game().GameInProgress || view_.team < 1) return false;
  if (!engine::LoadGameClub(kShownSlot, view_.team)) return false;
  rosters::KeepShownClub(view_.team);
  return true;
}

int RosterWindow::FirstTeam() const { return teamList_->count() > 0 ? teamList_->itemData(0).toInt() : 0; }

bool RosterWindow::ShowTeam(int team) {
  auto& game = league::Game();
  const bool inGame = game.GameInProgress;
  int slot = kShownSlot;
  if (inGame) {
    // A game holds both sides in slots 1 and 2: the window views the side, it never reloads it.
    slot = game.SideTeamNumber[2] == team ? 2 : game.SideTeamNumber[1] == team ? 1 : 0;
    if (slot == 0) return false;
  } else {
    // Leaving a club commits its changes before the next one is read; the
    // same club read again (after a window that wrote its files) is read afresh.
    if (view_.team > 0 && team != view_.team && !rosters::CommitShownClub()) {
      const QSignalBlocker hold(teamList_);
      teamList_->setCurrentIndex(teamList_->findData(view_.team));
      return false;
    }
    if (team < 1 || team > tm::kLeagueTeams || !engine::LoadGameClub(kShownSlot, team)) {
      view_.team = 0;
      rosters::RosterForm().ShownClub.Drop();
      DrawDailyLineups();
      Redraw();
      return false;
    }
  }
  const bool anotherClub = team != view_.team;
  namespace mr = records::manager;
  records::ManagerRecord* manager =
      team >= 1 && team <= records::team::kLeagueTeams ? &league::League().teams.ManagerTable[static_cast<std::size_t>(team)]
                                                        : nullptr;
  const int storedMonth = manager ? manager->Get(mr::RosterDateMonth) : 0;
  const int storedDay = manager ? manager->Get(mr::RosterDateDay) : 0;
  SetUpShownClub(team, slot, anotherClub);
  if (!inGame) {
    // The club is kept as it was read, with the date it had stored, so the
    // date just picked (a repair, or none stored) reaches the file when the
    // club is saved at Ok or Exit Roster.
    if (manager && (manager->Get(mr::RosterDateMonth) != storedMonth || manager->Get(mr::RosterDateDay) != storedDay)) {
      const int month = manager->Get(mr::RosterDateMonth), day = manager->Get(mr::RosterDateDay);
      manager->Set(mr::RosterDateMonth, static_cast<std::uint8_t>(storedMonth));
      manager->Set(mr::RosterDateDay, static_cast<std::uint8_t>(storedDay));
      rosters::KeepShownClub(team);
      manager->Set(mr::RosterDateMonth, static_cast<std::uint8_t>(month));
      manager->Set(mr::RosterDateDay, static_cast<std::uint8_t>(day));
    } else {
      rosters::KeepShownClub(team);
    }
  }
  return true;
}

void RosterWindow::SetUpShownClub(int team, int slot, bool anotherClub) {
  const bool inGame = league::Game().GameInProgress;
  // A club shown afresh draws its daily lineups, whatever a report left held.
  rosters::RosterForm().DailyDisplaysSuspended = 0;
  // Saved lineups without a name take their defaults in the club's record; a
  // head-to-head game only shows the defaults, keeping the names it has.
  if (!engine::TheGame().Today.headToHead) rosters::DefaultBlankLineupNames(team);
  noteFrame_->hide();
  view_.slot = slot;
  view_.team = team;
  rosters::RosterForm().GameQuitFromRoster = false;
  {
    const QSignalBlocker hold(teamList_);
    teamList_->setCurrentIndex(teamList_->findData(team));
  }
  if (!inGame && anotherClub) {
    // The gameless card is the game state's: another club's lineup, or
    // anything the last game left (its lineups, hands, score, innings, what
    // the computer's lineup reads), is no part of this one.
    engine::ClearGameState();
    engine::ClearGameLineups();
  }
  DrawTeamHeader();
  PickDate();
  // The game list is filled with the club: a redraw keeps the chosen game.
  DrawDailyLineups();
  if (teamChosen_) {
    // A club chosen in the team list clears the relief lists' selections; the
    // club read again after a window, or the other side viewed, keeps them.
    const QSignalBlocker holdInning(inningList_), holdScore(scoreList_);
    inningList_->setCurrentIndex(-1);
    scoreList_->setCurrentIndex(-1);
  }
  DrawReliefGrid();
  rosters::RosterForm().ViewedSavedLineup = 0;
  savedList_->clear();
  DrawSavedChoices();
  Redraw();
}

void RosterWindow::ActivateOnReturn() {
  Activate();
  if (view_.team < 1) {
    Redraw();
    return;
  }
  // Its depth-chart pass stands for the tab area's, which a held chart
  // repaint skips; the charts are then drawn as the activation's own pass.
  SetUpShownClub(view_.team, view_.slot, false);
  DrawDepthCharts();
  HoldPitcherLine();
  auto& form = rosters::RosterForm();
  form.HoldRosterDisplay = 0;
  form.SkipNextDepthChartRepaint = 0;
  form.PartialRosterRepaint = 0;
}

void RosterWindow::HoldPitcherLine() {
  if (view_.slot < 1 || view_.slot > 2) return;
  engine::TheGame().SlotPositions[static_cast<std::size_t>(view_.slot)][10] = 1;
  DrawLineupCard();
}

void RosterWindow::PickDate() {
  const league::GameDay& today = engine::CurrentGameDay();
  const bool inGame = league::Game().GameInProgress;
  int month = today.month, day = today.day;
  if (!inGame) {
    rosters::PickDisplayDate(ShownClub());
    const rosters::RosterDay shown = rosters::RosterDate();
    month = view_.displayMonth = shown.month;
    day = view_.displayDay = shown.day;
    // The calendar's date is then taken as the club's: a club without a usable
    // stored date keeps the one it was shown on.
    rosters::UpdateCalendarDates(ShownClub(), month, day);
  } else {
    // During a game the calendar holds the game's date, and the roster date takes it.
    rosters::UpdateCalendarDates(ShownClub(), month, day);
  }
  const int year = league::ClubFaceOf(view_.team).year;
  const QSignalBlocker hold(calendar_);
  const QDate date(year > 0 ? year : 2000, month >= 1 && month <= 12 ? month : 4, day >= 1 ? day : 1);
  if (date.isValid()) calendar_->setSelectedDate(date);
  // Once the game is under way the date's lineups are shut; the date line
  // written next opens the frame again, as every showing of the window does.
  if (inGame && engine::TheGame().GameUnderway && dailyFrame_) dailyFrame_->setEnabled(false);
  DrawDateCaptions();
}

void RosterWindow::DrawDateCaptions() {
  const int playing = league::Game().GameInProgress ? season::Autoplay().CurrentGameOfDay : 0;
  // During a game the calendar holds the league's date, the display date is left as it was.
  int month = view_.displayMonth, day = view_.displayDay;
  if (playing > 0 || league::Game().GameInProgress) {
    month = calendar_->selectedDate().month();
    day = calendar_->selectedDate().day();
  }
  const rosters::DayCaption today = rosters::TodaysDateCaption(
      view_.team, month, day, playing,
      teamChosen_ ? rosters::DateCaptionMoment::TeamChoice
                  : calendarTaken_ ? rosters::DateCaptionMoment::CalendarDate : rosters::DateCaptionMoment::ClubShown);
  dateLabel_->setText(Text(" " + today.text + " "));
  const QString date = Text(rosters::DisplayDateText(month, day));
  if (dailyFrame_) {
    dailyFrame_->setTitle(date);
    loadDateCommand_->setText("Load Lineup For " + date);
    saveDateCommand_->setText("Save Lineup For " + date);
    // The date line opens the frame in every phase: under way its two commands are the ones shut.
    dailyFrame_->setEnabled(true);
  }
  QPalette p = dateLabel_->palette();
  p.setColor(QPalette::WindowText, ColourOf(today.foreColor));
  p.setColor(QPalette::Window, ColourOf(today.backColor));
  dateLabel_->setPalette(p);
  dateOnlyLabel_->setText(date);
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
  // The form keeps the date for the club (another month starts on its 1st),
  // takes the players' availability on it and redraws the grid.
  if (!rosters::CalendarDateClick(ShownClub(), month, day)) return;
  const rosters::RosterDay shown = rosters::RosterDate();
  month = view_.displayMonth = shown.month;
  day = view_.displayDay = shown.day;
  {
    const QSignalBlocker hold(calendar_);
    const QDate shown = calendar_->selectedDate();
    const QDate date(shown.isValid() ? shown.year() : 2000, month, std::min(day, QDate(shown.year(), month, 1).daysInMonth()));
    calendar_->setSelectedDate(date);
  }
  // The calendar's date taken: a day without a game reads black on white.
  calendarTaken_ = true;
  DrawDateCaptions();
  calendarTaken_ = false;
  Redraw();
  // The lineup card is where a date's lineup is worked on next.
  if (lineupList_->isVisible()) lineupList_->setFocus();
}

void RosterWindow::SortByColumn(int column) {
  const int tab = view_.tab;
  if (tab < 0 || (tab > rosters::kUsageTab && tab != rosters::kNotesTab)) return;
  // The status tab's salary sorts by its hidden plain number.
  Pick(0);
  dragPicture_->hide();
  if (tab == rosters::kStatusTab && column == 13) column = 14;
  // The column clicked last, on any tab, turns this tab's order over;
  // another column keeps it.
  int& order = sortOrders_[tab];
  int& last = rosters::RosterForm().RosterSortColumn;
  if (last == column) {
    order = order == rosters::kSortAscending ? rosters::kSortDescending : rosters::kSortAscending;
  } else {
    last = column;
    if (order != rosters::kSortDescending) order = rosters::kSortAscending;
  }
  sortColumns_[tab] = column;
  rosters::KeepRosterSort(tab, {column, order});
  // The rows the last pass listed, sorted, then the photo strip in their new
  // order: a title click runs no display pass.
  if (!shown_.shown) return;
  rosters::SortRows(shown_.grid, column, order);
  FillGrid();
  DrawPhotoStrip();
}

void RosterWindow::Redraw() {
  // The statistics set means nothing to the games, manager and team pages;
  // the history page leaves the list as the tab before it did.
  if (view_.tab == rosters::kBoxTab || view_.tab == rosters::kManagerTab || view_.tab == rosters::kTeamTab)
    statSetList_->hide();
  else if (view_.tab != rosters::kHistoryTab)
    statSetList_->show();
  DrawGrid();
  DrawLineupCard();
  DrawGames();
  DrawManagerTab();
  DrawTeamTab();
  DrawDepthCharts();
}

void RosterWindow::DrawLineupCard() {
  const rosters::LineupCard card = rosters::BuildLineupCard(view_.slot, view_.team);
  // The daily and saved lineups' position lists are filled as the card's
  // (a card of no club leaves them as they are).
  for (QListWidget* list : {dailyPositionList_, savedPositions_, positionList2_}) {
    if (!list || (list != positionList2_ && card.positions.empty())) continue;
    list->clear();
    for (const std::string& p : card.positions) list->addItem(Text(p));
  }
  {
    // The refill keeps the chosen slot: its line is chosen again once the lines stand.
    const QSignalBlocker hold(lineupList_);
    lineupList_->clear();
    for (const std::string& l : card.lines) lineupList_->addItem(Text(l));
    const int chosen = rosters::RosterForm().SelectedLineupSlot;
    if (chosen > 0 && chosen <= lineupList_->count()) lineupList_->setCurrentRow(chosen - 1);
  }
  lineupValueLabel_->setText(Text(card.value));
  lineupValueLabel_->setVisible(card.valueShown);
  const league::ClubFace r = league::ClubFaceOf(view_.team);
  QPalette p = lineupValueLabel_->palette();
  p.setColor(QPalette::WindowText, ClubTextColour(r));
  p.setColor(QPalette::Window, ColourOf(r.background));
  lineupValueLabel_->setPalette(p);
  opponentPitcher_->setText(Text(card.opponent));
  opponentPitcher_->setToolTip(Text(card.opponentTip));
  QPalette o = opponentPitcher_->palette();
  o.setColor(QPalette::WindowText, ColourOf(card.opponentFore));
  o.setColor(QPalette::Window, ColourOf(card.opponentBack));
  opponentPitcher_->setPalette(o);
  // The card ends the pick.
  Pick(0);
  dragPicture_->hide();
  DrawGameCommands();
}

void RosterWindow::DrawGameCommands() {
  ApplyModeStates();
  const rosters::GameRosterCommands c = rosters::GameRosterCommandStates(view_.slot);
  // Outside a game the two are shown, disabled.
  if (!c.inGame) opponentFrame_->hide();
  opponentCommand_->setEnabled(c.viewOpponent);
  cancelCommand_->setEnabled(c.cancelChanges && c.lineupChanges && !cancelShut_);
  lineupList_->setToolTip(c.inGame && !c.lineupChanges ? " This side's lineup is not yours to change. " : QString());
  ShowOpponentReady();
  if (!c.inGame) return;
  FillOpponentLineup();
}

void RosterWindow::ShowOpponentReady() { opponentReady_->setVisible(rosters::OpponentReadyShown()); }

void RosterWindow::FillOpponentLineup() {
  opponentLabel_->setText(Text(rosters::OpponentLineupTitle(view_.slot)));
  const league::ClubFace other = league::ClubFaceOf(league::Game().SideTeamNumber[view_.slot == 1 ? 2 : 1]);
  QPalette p = opponentLabel_->palette();
  p.setColor(QPalette::WindowText, ClubTextColour(other));
  p.setColor(QPalette::Window, ColourOf(other.background));
  opponentLabel_->setPalette(p);
  opponentList_->clear();
  for (const std::string& row : rosters::OpponentLineupRows(view_.slot)) opponentList_->addItem(Text(row));
}

bool RosterWindow::DisplayOpponentLineup() {
  if (!league::Game().GameInProgress || !opponentFrame_->isHidden()) return false;
  FillOpponentLineup();
  // Centred on the lineup tab strip; touching the opposing pitcher's label,
  // as a gap of bare strip under it would close the panel on the pointer's
  // way down onto it.
  const QWidget* page = opponentFrame_->parentWidget();
  const int top = opponentPitcher_->mapTo(page, QPoint(0, opponentPitcher_->height())).y();
  const int left = (lowerTabs_->width() - opponentFrame_->width()) / 2 - page->mapTo(lowerTabs_, QPoint(0, 0)).x();
  opponentFrame_->move(std::max(0, left), top);
  opponentFrame_->show();
  opponentFrame_->raise();
  return true;
}

rosters::CardEntry RosterWindow::EnterOnCard(int slot) {
  rosters::RosterForm().HighlightedPlayer = picked_;
  const rosters::CardEntry entry = rosters::EnterOnLineupCard(view_.slot, slot);
  if (entry == rosters::CardEntry::Entered) {
    picked_ = 0;
    Redraw();
    // The slot stays chosen and the position list takes the focus: a fielder
    // entered without a position is given one there.
    lineupList_->setCurrentRow(slot - 1);
    positionList2_->setFocus();
  }
  return entry;
}

bool RosterWindow::PressOnCard(int row) {
  if (league::Game().GameInProgress && engine::TheGame().GameUnderway) return false;
  if (OthersSide()) {
    QApplication::beep();
    return false;
  }
  cardDoubleClicked_ = false;
  if (picked_ != 0 || row < 0 || row >= 9) return false;
  const int player = rosters::CardSlotPlayer(view_.slot, row + 1);
  if (player > 0) Pick(player);
  return player > 0;
}

bool RosterWindow::ReleaseOnCard(int row) {
  if (league::Game().GameInProgress && engine::TheGame().GameUnderway) return false;
  if (cardDoubleClicked_) return false;
  if (OthersSide()) {
    QApplication::beep();
    return false;
  }
  if (picked_ == 0 || row < 0 || row >= 9) return false;
  if (rosters::DropOnCardSlot(view_.slot, picked_, row + 1) != rosters::CardDrop::Exchanged) return false;
  const int kept = row;
  AfterLineupChange();
  lineupList_->setCurrentRow(kept);
  return true;
}

bool RosterWindow::ViewOpponent() {
  const int other = rosters::ViewOpponent(view_.slot);
  if (other == 0) {
    // A head-to-head game before play shows this computer's side alone.
    if (rosters::LinkedGame() && !engine::TheGame().GameUnderway) QApplication::beep();
    return false;
  }
  // The date label names the other side's game and keeps its colours.
  const QPalette dateColours = dateLabel_->palette();
  cancelShut_ = true;
  plainLineupNames_ = true;
  const bool shown = ShowTeam(league::Game().SideTeamNumber[static_cast<std::size_t>(other)]);
  plainLineupNames_ = false;
  dateLabel_->setPalette(dateColours);
  dateLabel_->repaint();
  return shown;
}

bool RosterWindow::CancelChanges() {
  if (!rosters::CancelChanges(view_.slot)) {
    QApplication::beep();
    cancelShut_ = true;
    cancelCommand_->setEnabled(false);
    return false;
  }
  Redraw();
  return true;
}

void RosterWindow::DrawGames() {
  const bool shown = view_.tab == rosters::kBoxTab;
  gamesPanel_->setVisible(shown);
  if (!shown) return;
  if (skipNextGamesDisplay_) {
    skipNextGamesDisplay_ = false;
    return;
  }
  PlaceGames();
  // The scores are read afresh: games may have been posted while the window stayed open.
  league::LoadScores();
  const bool newestFirst = rosters::RosterSetupSwitches().newestGamesFirst;
  RefreshStarters();
  games_ = rosters::BuildGamesList(view_.team, newestFirst, starters_);
  boxList_->clear();
  for (const std::string& line : games_.lines) boxList_->addItem(Text(line));
  gamesHeader_->setPalette(teamLabel2_->palette());
}

void RosterWindow::PlaceGames() {
  // The tab strip with the page under it; the header 280 twips narrower, the
  // list under it shorter by one and a half header heights and two and a half tab heights.
  constexpr int kNarrower = 280 / 15;
  const QRect strip = upperTabs_->geometry().united(gamesPanel_->geometry());
  const int width = std::max(0, strip.width() - kNarrower);
  const int headerHeight = gamesHeader_->sizeHint().height();
  gamesHeader_->setGeometry(0, 0, width, headerHeight);
  const int height = static_cast<int>(strip.height() - 1.5 * headerHeight - 2.5 * upperTabs_->height());
  boxList_->setGeometry(gamesHeader_->x(), gamesHeader_->y() + headerHeight, width, std::max(0, height));
}

// An exhibition in progress keeps the starters' grid as it stands.
void RosterWindow::RefreshStarters() {
  if (league::ExhibitionInProgress()) return;
  starters_ = rosters::BuildScheduledStarters(view_.slot, view_.team);
}

void RosterWindow::DrawManagerTab() {
  const bool shown = view_.tab == rosters::kManagerTab;
  managerPanel_->setVisible(shown);
  // Without a club in a team slot the tab keeps what it showed.
  if (!shown || view_.slot < 1 || view_.slot > 2 || view_.team < 1 || view_.team > records::team::kLeagueTeams) return;
  managerTab_ = rosters::BuildManagerTab(view_.slot, view_.team);
  using rosters::LineupRule;
  static constexpr LineupRule kRules[] = {LineupRule::PaceToExceedRealLifeUsage, LineupRule::Strict,
                                          LineupRule::SubForTiredCatchers};
  for (int k = 0; k < 4; ++k) {
    const bool values[] = {managerTab_.pace, managerTab_.strict, managerTab_.subForTiredCatchers, managerTab_.rotate};
    const QSignalBlocker hold(managerChecks_[k]);
    // A box that changes as the page is drawn is handled as a click on it:
    // the value is stored and the club's manager records written.
    if (managerChecks_[k]->isChecked() != values[k]) {
      if (k == 3)
        rosters::SetRotateNextLineup(ShownClub(), values[k]);
      else
        rosters::SetLineupRule(ShownClub(), kRules[k], values[k]);
      managerTab_ = rosters::BuildManagerTab(view_.slot, view_.team);
      // The strict rule's handling unchecks the two substitution rules.
      if (k == 1 && managerTab_.strict)
        for (int other : {0, 2}) {
          const QSignalBlocker holdOther(managerChecks_[other]);
          managerChecks_[other]->setChecked(false);
        }
    }
    managerChecks_[k]->setChecked(values[k]);
    // The strict rule leaves the two substitution rules off and greyed.
    if (k == 0 || k == 2) managerChecks_[k]->setEnabled(rosters::SubstitutionRulesEnabled(ShownClub()));
  }
  // The lists are filled here only when empty: the saved-lineup lists refill
  // them with their counts, and those items stay.
  if (nextVsLists_[0]->count() == 0) {
    for (int k = 0; k < 2; ++k) {
      const QSignalBlocker hold(nextVsLists_[k]);
      nextVsLists_[k]->clear();
      for (const std::string& name : k == 0 ? managerTab_.vsLeftNames : managerTab_.vsRightNames)
        nextVsLists_[k]->addItem(Text(name));
    }
  }
  const int choices[] = {managerTab_.vsLeftChoice, managerTab_.vsRightChoice};
  for (int k = 0; k < 2; ++k) {
    const QSignalBlocker hold(nextVsLists_[k]);
    nextVsLists_[k]->setCurrentIndex(choices[k]);
  }
  managerMessage_->setText(Text(managerTab_.message));
  managerMessage_->setVisible(!managerTab_.message.empty());
  managerDate_->setText(Text(managerTab_.dateCaption));
  const league::ClubFace r = league::ClubFaceOf(view_.team);
  const QColor fore = ClubTextColour(r);
  const QColor back = ColourOf(r.background);
  const rosters::DisplayGrid* models[] = {&managerTab_.nextVsLeft, &managerTab_.nextVsRight, &managerTab_.dailyLineup,
                                          &managerTab_.upcoming};
  for (int k = 0; k < 4; ++k) {
    // The lineup grids and the daily lineup have a fixed column; the upcoming starters none.
    FillSmallGrid(managerGrids_[k], *models[k], true, fore, back, {.labelColumn = k < 3, .clubFixedRow = true});
    managerGrids_[k]->setVisible(k < 2 || managerTab_.usesDaily);
  }
  managerDate_->setVisible(managerTab_.usesDaily);
  upcomingStarterLabel_->setVisible(managerTab_.usesDaily);
  noDailyLineupsLabel_->setVisible(!managerTab_.usesDaily);
  ShowCountLine(rosters::CountLineAsLimitsStand(view_, false));
}

void RosterWindow::BuildHistoryPanel() {
  otherPanel_ = new QWidget(this);
  otherPanel_->setObjectName("HistoryPanel");
  auto* lay = new QVBoxLayout(otherPanel_);
  auto* choices = new QHBoxLayout;
  historySeasons_ = new QComboBox(otherPanel_);
  historySeasons_->setObjectName("HistorySeasons");
  historySeasons_->addItems({"All Seasons", "Previous Seasons"});
  historyEncyclopedias_ = new QComboBox(otherPanel_);
  historyEncyclopedias_->setObjectName("EncyclopediaList");
  // The ten names exactly as the setup stores them, blanks included.
  for (int k = 1; k <= halvar::encyclopedia::kSlots; ++k)
    historyEncyclopedias_->addItem(
        Text(league::League().setup.GameSetup.Get(records::game_setup::EncyclopediaNames[static_cast<std::size_t>(k)])));
  historyPages_ = new QTabBar(otherPanel_);
  historyPages_->setObjectName("EncyclopediaTab");
  for (const char* caption : halvar::encyclopedia::kHistoryPageCaptions) historyPages_->addTab(caption);
  choices->addWidget(historySeasons_);
  choices->addWidget(historyEncyclopedias_);
  choices->addWidget(historyPages_, 1);
  lay->addLayout(choices);
  historyGrid_ = MakeGrid(otherPanel_, true);
  historyGrid_->setObjectName("HistoryGrid");
  lay->addWidget(historyGrid_, 1);

  historyRecord_ = new QLabel(otherPanel_);
  historyRecord_->setObjectName("AllTimeRecordLabel");
  historyRecord_->setAutoFillBackground(true);
  lay->addWidget(historyRecord_, 0, Qt::AlignHCenter);
  // The seasons choice is kept in the program's setup, as the card's history keeps it.
  historySeasons_->setCurrentIndex(rosters::card::HistoryChoiceFromSetup().previousOnly ? 1 : 0);
  connect(historySeasons_, &QComboBox::activated, this, [this](int i) {
    rosters::card::HistoryChoice choice = rosters::card::HistoryChoiceFromSetup();
    choice.previousOnly = i == 1;
    rosters::card::SaveHistoryChoice(choice);
    DrawHistory();
  });
  connect(historyEncyclopedias_, &QComboBox::activated, this, [this](int i) {
    halvar::encyclopedia::SetCurrentEncyclopedia(i + 1);
    halvar::encyclopedia::SaveSetup();
    DrawHistory();
  });
  connect(historyPages_, &QTabBar::currentChanged, this, [this](int) { DrawHistory(); });
  connect(historyGrid_, &QTableWidget::cellClicked, this, [this](int row, int) { OpenHistorySeason(row); });
}

bool RosterWindow::OpenHistorySeason(int row) {
  const QTableWidgetItem* first = historyGrid_->item(row, 0);
  if (!first) return false;
  // The record number rides on the row, so a sorted grid still finds it.
  if (const auto season = halvar::encyclopedia::StoredTeamSeason(first->data(Qt::UserRole).toLongLong()))
    historySeason_ = *season;
  ui::encyclopedia::OpenTeamSeasonPage(this, view_.team, historySeason_.Get(tm::Year), historySeason_);
  return true;
}

void RosterWindow::DrawHistory() {
  const bool shown = view_.tab == rosters::kHistoryTab;
  otherPanel_->setVisible(shown);
  if (!shown) return;
  {
    const QSignalBlocker hold(historyEncyclopedias_), holdSeasons(historySeasons_);
    historyEncyclopedias_->setCurrentIndex(halvar::encyclopedia::CurrentEncyclopedia() - 1);
    historySeasons_->setCurrentIndex(rosters::card::HistoryChoiceFromSetup().previousOnly ? 1 : 0);
  }
  // The widths grow with the window's type; the grid's own may be smaller to fit them.
  const QFont type = QApplication::font(historyGrid_);
  const halvar::encyclopedia::TeamHistory h = halvar::encyclopedia::TeamHistoryOfClub(
      view_.team, halvar::encyclopedia::HistoryPageOf(halvar::encyclopedia::kHistoryPageCaptions[static_cast<std::size_t>(
                      std::clamp(historyPages_->currentIndex(), 0, 3))]),
      historySeasons_->currentIndex() == 1, type.pointSizeF());
  const league::ClubFace r = league::ClubFaceOf(view_.team);
  const QColor fore = ClubTextColour(r);
  const QColor back = ColourOf(r.background);
  historyGrid_->clear();
  historyGrid_->setColumnCount(static_cast<int>(h.titles.size()));
  historyGrid_->setRowCount(static_cast<int>(h.rows.size()));
  QStringList titles;
  for (std::size_t c = 0; c < h.titles.size(); ++c) {
    titles << Text(h.titles[c]);
    historyGrid_->setColumnHidden(static_cast<int>(c), h.widths[c] == 0);
    historyGrid_->setColumnWidth(static_cast<int>(c), static_cast<int>(h.widths[c] / kTwipsPerPixel));
  }
  historyGrid_->setHorizontalHeaderLabels(titles);
  historyGrid_->horizontalHeader()->setStyleSheet(
      QString("QHeaderView::section { color: %1; background: %2; }").arg(fore.name(), back.name()));
  for (std::size_t row = 0; row < h.rows.size(); ++row) {
    for (std::size_t c = 0; c < h.titles.size(); ++c)
      historyGrid_->setItem(static_cast<int>(row), static_cast<int>(c), new QTableWidgetItem(Text(h.rows[row][c])));
    if (row < h.recordNumbers.size() && !h.titles.empty())
      historyGrid_->item(static_cast<int>(row), 0)->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(h.recordNumbers[row]));
  }
  // The columns keep their given widths: a text wider than its column takes a smaller type rather than losing its end.
  QFont fitted = type;
  while (fitted.pointSizeF() > 6.0 && !TextsFitColumns(historyGrid_, fitted)) fitted.setPointSizeF(fitted.pointSizeF() - 0.5);
  historyGrid_->setFont(fitted);
  historyGrid_->horizontalHeader()->setFont(fitted);
  // No seasons: the grid keeps its title row alone, and says nothing more.
  historyGrid_->setVisible(true);
  historyRecord_->setVisible(!h.allTimeRecord.empty());
  historyRecord_->setText(Text(h.allTimeRecord));
  QPalette p = historyRecord_->palette();
  p.setColor(QPalette::WindowText, fore);
  p.setColor(QPalette::Window, back);
  historyRecord_->setPalette(p);
}

void RosterWindow::DrawTeamTab() {
  const bool team = view_.tab == rosters::kTeamTab;
  teamPanel_->setVisible(team);
  DrawHistory();
  // Without a club in a team slot the grids keep what they showed.
  if (!team || view_.slot < 1 || view_.slot > 2 || view_.team < 1) return;
  teamTab_ = rosters::BuildTeamTab(view_.slot, view_.team);
  const league::ClubFace r = league::ClubFaceOf(view_.team);
  const QColor fore = ClubTextColour(r);
  const QColor back = ColourOf(r.background);
  const rosters::DisplayGrid* models[] = {&teamTab_.batting, &teamTab_.pitching, &teamTab_.team};
  for (int k = 0; k < 3; ++k) {
    // The team tab's grids have a fixed row and no fixed column.
    FillSmallGrid(teamGrids_[k], *models[k], true, fore, back,
                  {.labelColumn = false, .clubFixedRow = true, .rowsFillHeight = true});
  }
  // The team tab's count line names the pitcher limit too.
  ShowCountLine(rosters::CountLineAsLimitsStand(view_, true));
}

void RosterWindow::DrawTeamHeader() {
  const league::ClubFace r = league::ClubFaceOf(view_.team);
  // The title shrinks to fit its room: small type too.
  const QColor fore = ClubTextColour(r);
  const QColor back = ColourOf(r.background);
  const rosters::TeamTitle title = rosters::TeamTitleOf(view_.slot, view_.team);
  teamLabel_->setText(Text(" " + title.title + " "));
  teamLabel_->setToolTip(Text(title.tooltip));
  FitHeader();
  if (view_.team > 0) setWindowTitle(Text(title.caption));
  teamLabel2_->setText(Text(r.nickname));
  for (QLabel* l : {teamLabel_, teamLabel2_}) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, fore);
    p.setColor(QPalette::Window, back);
    l->setPalette(p);
  }
  // A logo missing or refused hides its image, and the other pictures start where it stood.
  const QPixmap logo = TeamLogoPicture(view_.team, teamImage_->size(), false);
  teamImage_->setPixmap(logo);
  teamImage_->setVisible(!logo.isNull());
  const rosters::HeaderPictures pictures = rosters::HeaderPicturesOf(view_.team);
  const std::string* files[] = {&pictures.roadUniform, &pictures.homeUniform, &pictures.coach, &pictures.park};
  for (int k = 0; k < 4; ++k) {
    const QPixmap picture = files[k]->empty() ? QPixmap() : QPixmap(QString::fromStdString(*files[k]));
    // A park file too short to load keeps its image shown, empty; one that will not load hides it.
    const bool shown = k == 3 ? pictures.parkShown && (files[k]->empty() || !picture.isNull()) : !picture.isNull();
    headerImages_[k]->setVisible(shown);
    headerImages_[k]->setPixmap(picture);
  }
  headerImages_[3]->setToolTip(Text(" " + pictures.parkName + " "));
  // The manager's picture step shows the name between single blanks and
  // hides the label again when that is narrower than 200 twips (no name);
  // the header then writes it between two blanks each side.
  coachLabel_->setText(Text(" " + title.manager + " "));
  coachLabel_->setVisible(view_.team > 0 && coachLabel_->sizeHint().width() * kTwipsPerPixel >= kNarrowestCoachLabelTwips);
  coachLabel_->setText(Text(title.coach));
  streakLabel_->setText(Text(title.streak));
  streakLabel_->setVisible(!title.streak.empty());
  FitHeader();
  for (QLabel* l : {coachLabel_, streakLabel_}) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, fore);
    p.setColor(QPalette::Window, back);
    l->setPalette(p);
  }
  accentShape_->setStyleSheet(QString("QFrame#AccentShape { background: %1; border: 3px solid %2; }")
                                  .arg(back.name(), ColourOf(pictures.accentColor).name()));
  // The two lineup pages name the club in its colours.
  for (QLabel* l : {dailyTeamLabel_, presetTeamLabel_}) {
    if (!l) continue;
    l->setText(Text(r.nickname + " Daily Lineups"));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, fore);
    p.setColor(QPalette::Window, back);
    l->setPalette(p);
  }
  // The grid's header takes the club's colours, as its fixed cells do.
  grid_->horizontalHeader()->setStyleSheet(
      QString("QHeaderView::section { color: %1; background: %2; }").arg(fore.name(), back.name()));
}

void RosterWindow::FitHeader() {
  // The title keeps its record and place whole, the tab strip every caption:
  // each takes the largest type up to its own that fits its room.
  const auto fit = [](QWidget* w, QFont font, const std::function<int()>& needed, int room) {
    w->setFont(font);
    while (font.pointSizeF() > 6.0 && needed() > room) {
      font.setPointSizeF(font.pointSizeF() - 0.5);
      w->setFont(font);
    }
  };
  fit(teamLabel_, titleFont_, [this] { return QFontMetrics(teamLabel_->font()).horizontalAdvance(teamLabel_->text()) + 4; },
      teamLabel_->width());
  fit(upperTabs_, QApplication::font(upperTabs_),
      [this] { return upperTabs_->sizeHint().width(); },
      upperTabs_->width());
  // The streak line shares the title's width with the manager's name and the
  // accent shape: where that room is short it takes a second line rather than
  // losing its end.
  const int gaps = 2 * std::max(0, style()->layoutSpacing(QSizePolicy::Label, QSizePolicy::Label, Qt::Horizontal));
  const int room = teamLabel_->width() - coachLabel_->sizeHint().width() - accentShape_->width() - gaps;
  QString streak = streakLabel_->text();
  streak.replace('\n', ' ');
  if (QFontMetrics(streakLabel_->font()).horizontalAdvance(streak) + 4 > room) {
    // Broken at the blank nearest its middle.
    const int middle = static_cast<int>(streak.size()) / 2;
    const int before = static_cast<int>(streak.lastIndexOf(' ', middle)), after = static_cast<int>(streak.indexOf(' ', middle));
    const int at = before < 0 ? after : after < 0 || middle - before <= after - middle ? before : after;
    if (at > 0) streak[at] = '\n';
  }
  if (streak != streakLabel_->text()) streakLabel_->setText(streak);
}

void RosterWindow::DrawGrid() {
  // A hidden window's pass sets the position filter back to "All" and draws
  // nothing more; showing it draws the grid.
  if (!isVisible()) {
    const QSignalBlocker hold(positionList_);
    positionList_->setCurrentIndex(0);
    view_.positionFilter = 0;
    return;
  }
  dragPicture_->hide();
  Pick(0);
  view_.sortColumn = sortColumns_[view_.tab];
  view_.sortOrder = sortOrders_[view_.tab];
  view_.gridWidth = static_cast<int>(grid_->width() * kTwipsPerPixel);  // the notes column takes the whole grid
  view_.fontPoints = grid_->font().pointSizeF() > 0 ? grid_->font().pointSizeF() : 8.3;
  shown_ = rosters::BuildRosterGrid(view_);
  // A display date not chosen is the one the pass settled on.
  if (shown_.shown) {
    view_.displayMonth = shown_.displayMonth;
    view_.displayDay = shown_.displayDay;
  }
  // A kept sort column past this tab's columns is set back to the first, in the setup too.
  if (shown_.shown && shown_.sortColumn != view_.sortColumn) {
    sortColumns_[view_.tab] = shown_.sortColumn;
    rosters::KeepRosterSort(view_.tab, {shown_.sortColumn, sortOrders_[view_.tab]});
  }
  grid_->setVisible(shown_.shown);
  // Tabs 8 to 11 show their panels under the tabs in the page's place.
  gridPage_->setVisible(shown_.shown);
  PlaceGridFrame();
  // The tabs without the grid leave the label as it was.
  if (shown_.shown) playoffUsageLabel_->setVisible(shown_.playoffGamesPossible > 0);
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
  FillGrid();
  if (shown_.shown && view_.team > 0) {
    // Each pass sets the check box from the stored switch.
    const QSignalBlocker hold(photosCheck_);
    photosCheck_->setChecked(rosters::SettledPhotoSwitch());
  }
  // Each pass of a grid tab hides the three; the marks its cells set show them again.
  if (shown_.shown) {
    restLegends_[0]->setVisible(shown_.restLegend);
    restLegends_[1]->setVisible(shown_.catcherLegend);
    restLegends_[2]->setVisible(shown_.shortRestLegend);
  }
  DrawPhotoStrip();
  if (view_.team == 0) {
    countLabel_->clear();
    return;
  }
  // The tabs without the grid keep the line their own page wrote; while the
  // count is held the line keeps its caption and colours.
  if (shown_.shown && rosters::RosterForm().SkipRosterCount != 1) ShowCountLine(rosters::RosterCountOf(view_));
}

// The grid control's rows and columns from the pass's grid as it stands.
void RosterWindow::FillGrid() {
  const rosters::DisplayGrid& g = shown_.grid;
  // Filling the grid moves no pick.
  fillingGrid_ = true;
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
      // The grid's own alignment: a figure at the right of its cell, any other text at the left.
      if (c >= 3 && g.columns[static_cast<std::size_t>(c)].alignment == rosters::kDefaultAlignment) {
        std::string figure = platform::Trim(cell);
        std::erase(figure, ',');  // a salary's thousands separators
        item->setTextAlignment((platform::IsNumberText(figure) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
      } else if (g.columns[static_cast<std::size_t>(c)].alignment == rosters::kLeftTop) {
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
      }
      grid_->setItem(r, c, item);
    }
  // A grid without a current cell takes its first one when it next gets the
  // focus (after any message box), which would pick a player nobody pressed.
  if (g.RowCount() > 0 && !grid_->currentIndex().isValid())
    grid_->selectionModel()->setCurrentIndex(grid_->model()->index(0, 0), QItemSelectionModel::NoUpdate);
  fillingGrid_ = false;
  // The widths are those of the grid's design font: a wider screen font keeps every text whole.
  for (int c = 1; c < g.ColumnCount(); ++c)
    if (!grid_->isColumnHidden(c)) {
      if (c == g.ColumnCount() - 1 && view_.tab == rosters::kNotesTab) continue;
      const int laid = grid_->columnWidth(c);
      grid_->resizeColumnToContents(c);
      grid_->setColumnWidth(c, std::max(laid, grid_->columnWidth(c)));
    }
}

void RosterWindow::ShowCountLine(const rosters::CountLine& line) {
  countLabel_->setText(Text(line.caption));
  QPalette p = countLabel_->palette();
  p.setColor(QPalette::WindowText, ColourOf(line.foreColor));
  p.setColor(QPalette::Window, ColourOf(line.backColor));
  countLabel_->setPalette(p);
  countLabel_->show();
}

void RosterWindow::DrawPhotoStrip() {
  const bool shown = rosters::PhotoStripShown(view_.tab, photosCheck_->isChecked()) && view_.team > 0;
  photoBox_->setVisible(shown);
  // The box under the grid, and the grid's height with it or without it.
  PlaceGridFrame();
  if (!shown) return;
  std::vector<int> places;
  for (int r = 0; r < shown_.grid.RowCount(); ++r) places.push_back(std::atoi(shown_.grid.Cell(r, 0).c_str()));
  const int fit = rosters::PhotoStripSlots(grid_->width(), kPhotoLeft, kPhotoWidth);
  const auto strip = rosters::BuildPhotoStrip(view_.slot, places, std::min(fit, kPhotoSlots));
  const QPalette colours = teamLabel_->palette();
  photoPlaces_.fill(0);
  for (int k = 0; k < kPhotoSlots; ++k) {
    const bool used = k < static_cast<int>(strip.size());
    photoImages_[k]->setVisible(used);
    photoLabels_[k]->setVisible(used);
    if (!used) continue;
    const auto& s = strip[static_cast<std::size_t>(k)];
    photoPlaces_[static_cast<std::size_t>(k)] = s.place;
    photoImages_[k]->setPixmap(ChartPlayerPicture(s.picture, photoImages_[k]->size()));
    // A long name takes a smaller type rather than losing its ends.
    const QString caption = Text(s.caption);
    QFont font = photoBox_->font();
    const int room = photoLabels_[k]->width() - 2;
    while (font.pointSizeF() > 5.0 && QFontMetrics(font).horizontalAdvance(caption) > room)
      font.setPointSizeF(font.pointSizeF() - 0.5);
    photoLabels_[k]->setFont(font);
    photoLabels_[k]->setText(caption);
    photoLabels_[k]->setToolTip(caption);
    photoLabels_[k]->setPalette(colours);
  }
}

void RosterWindow::DrawDepthCharts() {
  // Hidden, the window draws no charts; the team editor's opening skips exactly one showing.
  if (!isVisible()) return;
  if (std::int32_t& skip = rosters::RosterForm().SkipNextDepthChartRepaint; skip == 1) {
    skip = 0;
    return;
  }
  rosters::ClearUnshownChartValues(view_.slot, view_.team);
  charts_ = rosters::BuildDepthCharts(view_.slot, view_.team, shown_.statSet, view_.depthPosition);
  const league::ClubFace r = league::ClubFaceOf(view_.team);
  const QColor fore = ClubTextColour(r);
  const QColor back = ColourOf(r.background);
  // The preferred relievers show their titles alone until an inning, a score or a click fills them.
  FillSmallGrid(reliefGrid_, charts_.relieverTitles, false, fore, back);
  // The scheduled starters, then the daily-lineup game list (its game chosen anew).
  RefreshStarters();
  FillSmallGrid(dailyStartGrid_, starters_.grid, true, fore, back, {.labelColumn = false});
  DrawDailyLineups();
  FillSmallGrid(miscGrid_, charts_.misc, true, fore, back);
  FillSmallGrid(closerGrid_, charts_.closer, true, fore, back);
  FillSmallGrid(setupGrid_, charts_.setup, true, fore, back);
  FillSmallGrid(pinchGrid_, charts_.pinch, true, fore, back);
  FillSmallGrid(depthGrid_, charts_.depth, true, fore, back);
  FillSmallGrid(rotationGrid_, charts_.rotation, false, fore, back);
  FillSmallGrid(spotGrid_, charts_.spot, false, fore, back);
  for (int k = 0; k < 7; ++k) {
    const auto pic = rosters::ChartPictureOf(view_.slot, charts_.starterPlayer[static_cast<std::size_t>(k + 1)], true);
    starterImages_[k]->setPixmap(ChartPlayerPicture(pic, starterImages_[k]->size()));
    starterImages_[k]->setToolTip(Text(pic.tooltip));
  }
  for (int k = 0; k < 2; ++k)
    depthImages_[k]->setPixmap(ChartPlayerPicture(
        rosters::ChartPictureOf(view_.slot, charts_.depthChartPlayer[static_cast<std::size_t>(k + 1)], false),
        depthImages_[k]->size()));
  {
    const QSignalBlocker hold(onlyPositionCheck_);
    onlyPositionCheck_->setText(Text(charts_.onlyPositionCaption));
  }
}

void RosterWindow::Pick(int place) {
  picked_ = place;
  rosters::RosterForm().HighlightedPlayer = place;
  // The "Player" menu heads the bar only while a player is picked: the pick's end puts it away.
  if (place == 0 && playerMenu_) playerMenu_->menuAction()->setVisible(false);
  const bool inGame = league::Game().GameInProgress;
  const bool inactive = rosters::PlayerInactive(view_.slot, place);
  moveCommands_[0]->setEnabled(place > 0 && !inGame && inactive);
  moveCommands_[1]->setEnabled(place > 0 && !inGame && !inactive);
  moveCommands_[2]->setEnabled(place > 0 && !inGame);
  moveCommands_[3]->setEnabled(place > 0 && !inGame);
}

rosters::LoadedClub RosterWindow::ShownClub() const { return {view_.slot, view_.team}; }

bool RosterWindow::MovePicked(Move move) {
  // Without a pick the form says so.
  rosters::RosterForm().HighlightedPlayer = picked_;
  if (move == Move::ToggleActive) {
    // A refusal or a No leaves the pick, its menu and the window as they were.
    const bool moved = rosters::ToggleActive(view_.slot);
    if (!moved) return false;
    Redraw();
    Pick(0);
    dragPicture_->hide();
    return true;
  }
  const rosters::ReleaseOutcome released = rosters::ReleasePlayer(ShownClub());
  // A place without a record number: a beep, the pick and the window as they were.
  if (released == rosters::ReleaseOutcome::NoRecord) {
    QApplication::beep();
    return false;
  }
  DrawAfterRemoval(released == rosters::ReleaseOutcome::Released);
  return released == rosters::ReleaseOutcome::Released;
}

bool RosterWindow::OpenUsageOfFirstPlayer() {
  constexpr int kLastRosterDisplay = 5;
  // The grid's first player is the pick, before the tab is looked at; he stays picked after.
  const std::vector<int> order = ListedOrder();
  const int first = order.empty() ? 0 : order.front();
  Pick(first);
  if (view_.tab > kLastRosterDisplay || first == 0) {
    platform::ShowMessage("Please Select A Roster Display!", "Invalid Choice!");
    return false;
  }
  card::OpenPlayerCard(this, view_.slot, first, order, card::CardStart::Manager);
  Redraw();
  Pick(first);
  return true;
}

bool RosterWindow::OpenPhotoCard(int k) {
  if (k < 0 || k >= kPhotoSlots) return false;
  const int place = photoPlaces_[static_cast<std::size_t>(k)];
  if (place <= 0) return false;
  // The picture's player becomes the pick.
  Pick(place);
  card::OpenPlayerCard(this, view_.slot, place);
  Redraw();
  return true;
}

// The places a pick is dropped on carry the cue beside the pointer; the
// window's background and the daily position list put it away.
void RosterWindow::FollowWithDragCue() {
  setMouseTracking(true);
  QWidget* followers[] = {rotationGrid_, spotGrid_, setupGrid_, closerGrid_, miscGrid_, pinchGrid_, depthGrid_,
                          dailyStartGrid_, reliefGrid_, lineupList_, savedList_, dailySlotList_, grid_};
  for (QWidget* w : followers) {
    auto* view = qobject_cast<QAbstractScrollArea*>(w);
    QWidget* area = view ? view->viewport() : w;
    area->setMouseTracking(true);
    area->installEventFilter(this);
    cueFollowers_.push_back(area);
  }
  dailyPositionList_->viewport()->setMouseTracking(true);
  dailyPositionList_->viewport()->installEventFilter(this);
}

QPoint RosterWindow::DragCuePlace(QWidget* over, QPoint at) const {
  // Each control's own formula, in twips, from the pointer (x, y inside the
  // control), the lower tab strip and, for the roster grid, the upper one.
  const auto twips = [](int pixels) { return pixels * kTwipsPerPixel; };
  QWidget* control = over->parentWidget() && qobject_cast<QAbstractScrollArea*>(over->parentWidget()) ? over->parentWidget() : over;
  const QPoint local = over->mapTo(control, at);
  const double x = twips(local.x()), y = twips(local.y());
  const QPoint lower = lowerTabs_->mapTo(this, QPoint(0, 0));
  const double lowerLeft = twips(lower.x()), lowerTop = twips(lower.y());
  const auto inLower = [&](const QWidget* w) { return w->mapTo(lowerTabs_, QPoint(0, 0)); };
  double left = 0, top = 0;
  if (control == grid_) {
    const QPoint upper = upperTabs_->mapTo(this, QPoint(0, 0)), grid = grid_->mapTo(this, QPoint(0, 0));
    left = 2 * twips(upper.x()) - twips(grid.x()) + x + 200;
    top = 2 * twips(upper.y()) - twips(grid.y()) + y + 1.5 * twips(grid_->rowHeight(0)) + twips(upperTabs_->height()) +
          twips(grid_->horizontalHeader()->height());
  } else if (control == lineupList_) {
    left = 2 * lowerLeft + x + 250;
    top = 2 * lowerTop + 2 * twips(lowerTabs_->tabBar()->height()) + y;
  } else if (control == savedList_ || control == dailySlotList_) {
    left = 2 * lowerLeft + x + 250;
    top = lowerTop + twips(inLower(control).y()) + y;
  } else {
    // The chart grids, the starter grid and the relief grid in its frame.
    left = lowerLeft + twips(inLower(control).x()) + x + 200;
    top = lowerTop + twips(inLower(control).y()) + y;
  }
  const double dragLeft = platform::RoundHalfEven(left), dragTop = platform::RoundHalfEven(top);
  return {static_cast<int>(dragLeft / kTwipsPerPixel), static_cast<int>(dragTop * 1.06 / kTwipsPerPixel)};
}

void RosterWindow::MoveDragCue(QWidget* over, QPoint at) {
  // Over the roster grid with its header alone nothing happens.
  if (over == grid_->viewport() && grid_->rowCount() < 1) return;
  if (picked_ < 1 || picked_ > 100 || dragPicture_->pixmap().isNull()) {
    dragPicture_->hide();
    if (over == grid_->viewport()) playerMenu_->menuAction()->setVisible(false);
    return;
  }
  // The formulas were made for another layout: over the lineup card they put
  // the cue below the window's bottom edge, where nobody sees whom a click
  // would place. It is kept inside the window.
  const QPoint place = DragCuePlace(over, at);
  dragPicture_->move(std::clamp(place.x(), 0, std::max(0, width() - dragPicture_->width())),
                     std::clamp(place.y(), 0, std::max(0, height() - dragPicture_->height())));
  dragPicture_->show();
  dragPicture_->raise();
  playerMenu_->menuAction()->setVisible(true);
}

void RosterWindow::mouseMoveEvent(QMouseEvent* event) {
  dragPicture_->hide();
  QDialog::mouseMoveEvent(event);
}

void RosterWindow::showEvent(QShowEvent* event) {
  league::Game().RosterWindowShown = true;
  QDialog::showEvent(event);
  // A showing is an activation: outside a game the batting-record places go.
  if (!event->spontaneous()) {
    rosters::EraseBattingRecordPlacesOutsideGame();
    returnPending_ = false;
  }
  // The grid's passes made while the window was hidden did nothing.
  if (view_.team > 0 && !event->spontaneous()) DrawGrid();
}

void RosterWindow::hideEvent(QHideEvent* event) {
  league::Game().RosterWindowShown = false;
  QDialog::hideEvent(event);
}

bool RosterWindow::eventFilter(QObject* watched, QEvent* event) {
  // The type first, as below.
  const QEvent::Type type = event->type();
  if (watched == returnFrom_ && type == QEvent::Hide) {
    // The window taken over to has closed: the return runs once the command
    // that opened it is done.
    watched->removeEventFilter(this);
    QMetaObject::invokeMethod(this, [this] { ReturnToWindow(); }, Qt::QueuedConnection);
    return false;
  }
  if (watched == dragPicture_ && type == QEvent::MouseButtonRelease) {
    // A click on the cue's text lets the picked player go.
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton && mouse->position().x() >= dragLabelLeft_) {
      Pick(0);
      dragPicture_->hide();
    }
    return true;
  }
  if (type == QEvent::Resize && watched == gamesPanel_) PlaceGames();
  if (event->type() == QEvent::Resize && (watched == teamLabel_ || watched == upperTabs_)) {
    FitHeader();
    if (watched == upperTabs_) PlaceGridFrame();
    return QDialog::eventFilter(watched, event);
  }
  // The page's size sets the strip's: the grid and the strip follow it.
  if (event->type() == QEvent::Resize && watched == gridPage_) {
    PlaceGridFrame();
    return QDialog::eventFilter(watched, event);
  }
  if ((watched == opponentPitcher_ || watched == opponentReady_) &&
      (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)) {
    DisplayOpponentLineup();
    return QDialog::eventFilter(watched, event);
  }
  // The type first: a window being taken down still filters its children's events.
  if ((event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress ||
       event->type() == QEvent::MouseButtonRelease) &&
      std::find(lowerSurfaces_.begin(), lowerSurfaces_.end(), watched) != lowerSurfaces_.end()) {
    auto* surface = static_cast<QWidget*>(watched);
    // The surface itself only: its lists, labels and buttons have their own handling.
    const bool bare = surface == lowerTabs_->tabBar() ||
                      !surface->childAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    if (bare && event->type() == QEvent::MouseMove) {
      opponentFrame_->hide();
      // Below the lineup card the cue and the player menu go.
      const QPoint at = surface->mapTo(lowerTabs_, static_cast<QMouseEvent*>(event)->position().toPoint());
      const QPoint cardTop = lineupList_->mapTo(lowerTabs_, QPoint(0, 0));
      if (at.y() > cardTop.y() + lineupList_->height()) {
        dragPicture_->hide();
        playerMenu_->hide();
      }
    }
    if (bare && event->type() != QEvent::MouseMove) {
      Pick(0);
      dragPicture_->hide();
      playerMenu_->hide();
      if (event->type() == QEvent::MouseButtonRelease) DrawGrid();
    }
    return QDialog::eventFilter(watched, event);
  }
  if (event->type() == QEvent::MouseMove) {
    auto* w = static_cast<QWidget*>(watched);
    if (w == dailyPositionList_->viewport())
      dragPicture_->hide();
    else if (std::find(cueFollowers_.begin(), cueFollowers_.end(), w) != cueFollowers_.end())
      MoveDragCue(w, static_cast<QMouseEvent*>(event)->position().toPoint());
    return QDialog::eventFilter(watched, event);
  }
  if (event->type() == QEvent::KeyPress && watched == positionList2_) {
    // A digit chooses the position of that number, as a click on its line does.
    const int key = static_cast<QKeyEvent*>(event)->key();
    const int row = key - Qt::Key_1;
    if (key >= Qt::Key_1 && key <= Qt::Key_9 && row < positionList2_->count()) {
      positionList2_->setCurrentRow(row);
      emit positionList2_->itemClicked(positionList2_->item(row));
      return true;
    }
    return QDialog::eventFilter(watched, event);
  }
  if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) && lineupList_ &&
      watched == lineupList_->viewport()) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton) {
      const int row = lineupList_->indexAt(mouse->position().toPoint()).row();
      if (event->type() == QEvent::MouseButtonPress) PressOnCard(row);
      else ReleaseOnCard(row);
    }
    return QDialog::eventFilter(watched, event);
  }
  if (event->type() == QEvent::MouseButtonRelease)
    for (int k = 0; k < kPhotoSlots; ++k)
      if (watched == photoImages_[k] || watched == photoLabels_[k]) return OpenPhotoCard(k);
  return QDialog::eventFilter(watched, event);
}

void RosterWindow::OpenCard(int row) {
  if (row < 0 || row >= shown_.grid.RowCount()) return;
  if (rosters::CardHeldBeforeLinkedPlay(view_.slot)) {
    QApplication::beep();
    return;
  }
  std::vector<int> order;
  for (int r = 0; r < shown_.grid.RowCount(); ++r) order.push_back(std::stoi(shown_.grid.Cell(r, 0)));
  card::OpenPlayerCard(this, view_.slot, std::stoi(shown_.grid.Cell(row, 0)), order);
  // The card may have changed who is available on the roster date.
  dragPicture_->hide();
  if (!league::Game().GameInProgress) rosters::ResetDate(ShownClub());
  Redraw();
}

void RosterWindow::StartRowDrag(int row) {
  if (!EnterRow(row)) return;
  const auto& picked = league::SlotPlayer(view_.slot, picked_);
  playerMenu_->setTitle(Text(platform::Trim(picked.Get(records::player::FirstName)) + " " +
                             platform::Trim(picked.Get(records::player::LastName))));
  const QRect cell = grid_->visualItemRect(grid_->item(row, 2));
  dragPicture_->move(grid_->mapTo(this, cell.topLeft() + QPoint(cell.width() / 2, cell.height())));
}

bool RosterWindow::EnterRow(int row) {
  if (row < 0 || row >= shown_.grid.RowCount()) {
    Pick(0);
    dragPicture_->hide();
    return false;
  }
  const int place = std::stoi(shown_.grid.Cell(row, 0));
  Pick(place);
  // The drag cue: his picture and his line, in the club's colours, laid out
  // in twips as its picture box is: the image as high as the box and two
  // thirds as wide, the label 40 beyond it and 500 wider than its text.
  const QString line = Text(rosters::DragCueLine(view_.slot, place));
  const league::ClubFace club = league::ClubFaceOf(view_.team);
  const auto pixels = [](double twips) { return static_cast<int>(platform::RoundHalfEven(twips) / kTwipsPerPixel); };
  constexpr double kCueHeight = 450;
  const double imageWidth = platform::RoundHalfEven(0.66666 * kCueHeight);
  const double labelLeft = imageWidth + 40;
  dragLabelLeft_ = pixels(labelLeft);
  const double labelWidth = QFontMetrics(font()).horizontalAdvance(line) * kTwipsPerPixel + 500;
  const double boxWidth = labelWidth + 200 - (imageWidth + 30);
  QPixmap cue(std::max(pixels(boxWidth), pixels(labelLeft) + QFontMetrics(font()).horizontalAdvance(line)), pixels(kCueHeight));
  cue.fill(ColourOf(club.background));
  QPainter paint(&cue);
  const rosters::CuePicture picture = rosters::DragCuePictureOf(view_.slot, place);
  const QRect imageRect(0, 0, pixels(imageWidth), cue.height());
  // A photo the program cannot read (a metafile here) gives way to the silhouette.
  const QPixmap photo = picture.photo.empty() ? QPixmap() : QPixmap(QString::fromStdString(picture.photo));
  if (!photo.isNull())
    paint.drawPixmap(imageRect, photo.scaled(imageRect.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  else
    PaintPlayerSilhouette(paint, imageRect, picture.pitcher, picture.leftHanded);
  paint.setPen(ClubTextColour(club));
  paint.drawText(QRect(pixels(labelLeft), 0, cue.width() - pixels(labelLeft), cue.height()), Qt::AlignVCenter | Qt::AlignLeft, line);
  paint.end();
  dragPicture_->setPixmap(cue);
  dragPicture_->resize(cue.size());
  dragPicture_->show();
  dragPicture_->raise();
  playerMenu_->menuAction()->setVisible(true);
  return true;
}

}  // namespace halvar::ui::roster
