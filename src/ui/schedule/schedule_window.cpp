#include "ui/schedule/schedule_window.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGraphicsView>
#include <QGridLayout>
#include <QGuiApplication>
#include <QSignalBlocker>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QGroupBox>
#include <QMenuBar>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QStyle>
#include <QTableWidget>
#include <QTextCharFormat>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "engine/core/game_state.h"
#include "game/roster_form_ingame.h"
#include "league/files/club_face.h"
#include "league/files/folders.h"
#include "league/files/game_globals.h"
#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "league/files/program_files.h"
#include "league/files/rules.h"
#include "league/files/schedule.h"
#include "league/files/setup.h"
#include "league/files/teams.h"
#include "league/loader/daily_status.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/state_reset.h"
#include "records/league_rules_record.h"
#include "records/game_setup_record.h"
#include "records/news_item_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "reports/dispatcher.h"
#include "reports/report_state.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/calendar.h"
#include "season/autoplay/fit_text.h"
#include "season/autoplay/leaders_panel.h"
#include "season/autoplay/league_filter.h"
#include "season/autoplay/news_panel.h"
#include "season/autoplay/queue.h"
#include "season/autoplay/run_controls.h"
#include "season/autoplay/schedule_view.h"
#include "season/autoplay/selection_lists.h"
#include "season/autoplay/standings_panel.h"
#include "season/box/stored_game.h"
#include "season/posting/posting_state.h"
#include "ui/gamescreen/game_screen_window.h"
#include "ui/gamescreen/player_figures.h"
#include "ui/schedule/live_panel.h"
#include "platform/display_random.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/platform/kept_window.h"
#include "ui/maintenance/open_rules.h"
#include "ui/setup/preferences_window.h"
#include "ui/platform/screen_fit.h"
#include "ui/platform/window_size.h"

namespace halvar::ui {

namespace sg = records::schedule_game;

namespace {

// The rules window's "Quick Play" tab, where the pauses of a run are set.
constexpr int kPauseSettingsTab = 5;


std::size_t Index(int i) { return static_cast<std::size_t>(i); }
constexpr int kTileColumns = 3;
// The tile's frame in twips; the window draws 15 twips to a pixel.
// The window's designed client area, which a smaller screen scales down whole.
constexpr double kDesignWidthTwips = 21810, kDesignHeightTwips = 11745;
constexpr double kTileWidthTwips = 3840, kTileHeightTwips = 1635, kTileLeftTwips = 45;
// A news photo is half as tall again as it is wide.
constexpr int kNewsPictureWidth = 30;
int NewsPictureHeight() { return static_cast<int>(std::lround(1.5 * kNewsPictureWidth)); }
constexpr int kNewsTextSpacing = 2;  // between a news row's headline and its text
constexpr std::uint8_t kThisWindowOpens = 1;  // the setup's opening screen
constexpr int kOpeningWidth = 1700, kOpeningHeight = 940;

QColor FromBgr(std::int32_t bgr) {
  const auto v = static_cast<std::uint32_t>(bgr);
  return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}

QString Colours(std::int32_t text, std::int32_t fill) {
  return QString("color: %1; background: %2;").arg(FromBgr(text).name(), FromBgr(fill).name());
}

bool GameInProgress() { return league::Game().GameInProgress; }
bool Held() { return season::Autoplay().NowPlayingHold == 1; }
// The window's menu commands wait while a game is held or being played.
bool BeepWhileHeldOrPlaying() {
  if (!Held() && !GameInProgress()) return false;
  QApplication::beep();
  return true;
}

QPixmap GenericPicturePixmap(season::GenericPicture kind, int width, int height) {
  QPixmap pixmap(width, height);
  pixmap.fill(QColor(200, 200, 200));
  if (kind == season::GenericPicture::None) return pixmap;
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const bool batter = kind == season::GenericPicture::BatterLeft || kind == season::GenericPicture::BatterRight;
  const bool left = kind == season::GenericPicture::BatterLeft || kind == season::GenericPicture::PitcherLeft;
  // The game screen's own figures, one set for both windows.
  const PlayerFigure figure = batter ? (left ? PlayerFigure::BatterLeft : PlayerFigure::BatterRight)
                                     : (left ? PlayerFigure::PitcherLeft : PlayerFigure::PitcherRight);
  const int figureHeight = height < 80 ? height : height - height / 5;
  const int figureWidth = std::min(width, figureHeight * 2 / 3);
  p.drawImage((width - figureWidth) / 2, 0, DrawPlayerFigure(figure, figureWidth, figureHeight));
  // The hand is written on pictures big enough to read it.
  if (height < 80) return pixmap;
  p.setPen(Qt::black);
  p.drawText(QRect(0, height - height / 5, width, height / 5), Qt::AlignCenter,
             QString(batter ? "Bats " : "Throws ") + (left ? "L" : "R"));
  return pixmap;
}

void ShowPicture(QLabel* label, const std::string& photo, season::GenericPicture generic) {
  QPixmap pixmap;
  if (!photo.empty()) pixmap.load(QString::fromStdString(photo));
  if (pixmap.isNull()) pixmap = GenericPicturePixmap(generic, label->width(), label->height());
  label->setPixmap(pixmap.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// A leader's photo that will not load gives the left-handed picture of its kind, whatever his hand.
void ShowLeaderPicture(QLabel* label, const season::LeaderPicture& picture, bool batting) {
  QPixmap pixmap;
  if (!picture.photo.empty() && !pixmap.load(QString::fromStdString(picture.photo)))
    pixmap = GenericPicturePixmap(batting ? season::GenericPicture::BatterLeft : season::GenericPicture::PitcherLeft,
                                  label->width(), label->height());
  if (pixmap.isNull()) pixmap = GenericPicturePixmap(picture.generic, label->width(), label->height());
  label->setPixmap(pixmap.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// A cell's room past its text: the padding and grid line on each side.
constexpr int kCellPadding = 12;
// The standings grids' figure headings, as they stand over the figures.
constexpr const char* kFigureHeadings[] = {"   W", "   L", " GB"};

// `text` (code page) as it fits `room` pixels in `font`: whole, or cut after a word.
QString Fitted(const QFont& font, std::string_view text, int room) {
  const QFontMetrics metrics(font);
  return ToQt(season::FitAtWord(text, room, [&](std::string_view s) { return metrics.horizontalAdvance(ToQt(s)); }));
}

int TextWidth(const QFont& font, std::string_view text);

// A text broken at its blanks into lines of at most `room` (a word longer than
// that stands alone on its line), so a news line is shown whole.
QString Wrapped(const QFont& font, const QString& text, int room) {
  const QFontMetrics metrics(font);
  QString out;
  // A carriage return in a caption breaks its line: each piece is wrapped on its own,
  // so no break character is drawn as a blank the measure did not count.
  for (const QString& piece : text.split(QRegularExpression("\r\n?|\n"))) {
    QString line;
    for (const QString& word : piece.split(' ', Qt::SkipEmptyParts)) {
      const QString longer = line.isEmpty() ? word : line + ' ' + word;
      if (!line.isEmpty() && metrics.horizontalAdvance(longer) > room) {
        out += (out.isEmpty() ? "" : "\n") + line;
        line = word;
      } else {
        line = longer;
      }
    }
    if (!line.isEmpty()) out += (out.isEmpty() ? "" : "\n") + line;
  }
  return out;
}

// A tile's club and runs ("Philadelphia At 11", or the ticker's stars): the
// runs stay whole, the club's name gives way.
QString FittedTileName(const QFont& font, const std::string& name, int room) {
  const std::size_t blank = name.rfind(' ');
  const std::string runs = blank == std::string::npos ? "" : name.substr(blank + 1);
  if (runs.empty() || runs.find_first_not_of("0123456789*") != std::string::npos || TextWidth(font, name) <= room)
    return Fitted(font, name, room);
  const std::string tail = " " + runs;
  return Fitted(font, name.substr(0, blank), room - TextWidth(font, tail)) + ToQt(tail);
}

// The font of a grid's header, bold as its style sheet draws it.
QFont HeaderFont(const QTableWidget* grid) {
  QFont bold = grid->horizontalHeader()->font();
  bold.setBold(true);
  return bold;
}

int TextWidth(const QFont& font, std::string_view text) { return QFontMetrics(font).horizontalAdvance(ToQt(text)); }


// A grid row of the window's font.
constexpr int kGridRowHeight = 18;
// The designed standings grid: 2670 twips high, eleven rows.
constexpr double kStandingsGridHeightTwips = 2670, kStandingsDesignRows = 11, kStandingsGridTopTwips = 45;

// A page in a frameless area that scrolls down where the window is too low
// for it (a 690-line room), so the standings below keep their whole height.
QScrollArea* Scrolled(QWidget* page) {
  auto* area = new QScrollArea;
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area->setWidget(page);
  return area;
}

int ScrollBarWidth(const QWidget* w) { return w->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, w); }

QTableWidget* MakeGrid(QWidget* parent, int rows, int columns, const QString& name) {
  auto* grid = new QTableWidget(rows, columns, parent);
  grid->setObjectName(name);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::NoSelection);
  grid->verticalHeader()->hide();
  grid->verticalHeader()->setDefaultSectionSize(kGridRowHeight);
  grid->horizontalHeader()->setStyleSheet("QHeaderView::section { background: black; color: white; font-weight: bold; }");
  grid->setStyleSheet("QTableWidget { background: white; color: black; gridline-color: #c0c0c0; }");
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Texts are fitted at a word before they are set; the grid cuts none of its own.
  grid->setTextElideMode(Qt::ElideNone);
  return grid;
}

void SetCell(QTableWidget* grid, int row, int column, const std::string& text) {
  if (row >= grid->rowCount()) grid->setRowCount(row + 1);
  grid->setItem(row, column, new QTableWidgetItem(ToQt(text)));
}

// A leader grid: the category's header over the name, club and value.
void FillLeaderGrid(QTableWidget* grid, const std::string& header, const std::vector<season::LeaderRow>& rows, int ranks,
                    bool dropZeros = false) {
  grid->clearContents();
  grid->setRowCount(ranks);
  // A grid not yet laid out has no room to go by; it is filled again once shown.
  const int room = grid->isVisible() ? grid->horizontalHeader()->sectionSize(0) - kCellPadding : 1 << 20;
  grid->setHorizontalHeaderLabels({Fitted(HeaderFont(grid), header, room), "", ""});
  int r = 0;
  for (const auto& row : rows) {
    if (r >= ranks) break;
    if (dropZeros && platform::Trim(row.value) == "0") {
      ++r;
      continue;
    }
    grid->setItem(r, 0, new QTableWidgetItem(Fitted(grid->font(), row.name, room)));
    SetCell(grid, r, 1, row.team);
    SetCell(grid, r, 2, row.value);
    ++r;
  }
}

}  // namespace

// --- a tile ----------------------------------------------------------------

GameTileWidget::GameTileWidget(QWidget* parent, bool first) : QWidget(parent) {
  setFixedSize(TwipsToPixels(kTileWidthTwips), TwipsToPixels(kTileHeightTwips));
  setAutoFillBackground(true);
  setAttribute(Qt::WA_StyledBackground, true);
  setProperty("tile", true);
  // Offsets from the tile's frame, in twips: each side's switch, its name bar
  // (the name and record inside it) and its logo beside the bar.
  auto makeSide = [this](QPushButton*& manager, QWidget*& bar, QLabel*& name, QLabel*& record, QLabel*& logo,
                         double top, double nameLeft, double nameWidth) {
    manager = new QPushButton("C", this);
    manager->setGeometry(TwipsToPixels(90), TwipsToPixels(top), TwipsToPixels(285), TwipsToPixels(285));
    manager->setToolTip(" Computer\\Human Coach ");
    bar = new QWidget(this);
    constexpr double kBarLeft = 417.75, kBarWidth = 2085;
    bar->setGeometry(TwipsToPixels(kBarLeft), TwipsToPixels(top), TwipsToPixels(kBarWidth), TwipsToPixels(465));
    // The name and the record at their designed places and sizes; a long
    // city is cut at a word to the name's width.
    name = new QLabel(bar);
    name->setGeometry(TwipsToPixels(nameLeft - kBarLeft), 0, TwipsToPixels(nameWidth), TwipsToPixels(240));
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    record = new QLabel(bar);
    record->setGeometry(TwipsToPixels(900 - kBarLeft), TwipsToPixels(225), TwipsToPixels(1185), TwipsToPixels(195));
    logo = new QLabel(this);
    logo->setGeometry(TwipsToPixels(2512.75), TwipsToPixels(top), TwipsToPixels(465), TwipsToPixels(465));
    logo->setScaledContents(true);
  };
  makeSide(visitorManager, visitorBar, visitorName, visitorRecord, visitorLogo, 90, 915, 1140);
  makeSide(homeManager, homeBar, homeName, homeRecord, homeLogo, 585, 900, 1110);
  visitorManager->setObjectName("VisitorGameCoachCommand");
  homeManager->setObjectName("HomeGameCoachCommand");
  play = new QPushButton("Play", this);
  play->setObjectName("GamePlayCommand");
  play->setGeometry(TwipsToPixels(3105), TwipsToPixels(180), TwipsToPixels(555), TwipsToPixels(375));
  box = new QPushButton("Box", this);
  box->setObjectName("GameBoxCommand");
  // The first tile's box button keeps its higher place.
  box->setGeometry(TwipsToPixels(3105), TwipsToPixels(first ? 360 : 495), TwipsToPixels(555), TwipsToPixels(375));
  autoPlay = new QPushButton("Auto", this);
  autoPlay->setObjectName("GameAutoCommand");
  autoPlay->setToolTip(" Quick-Play This Game. ");
  autoPlay->setGeometry(TwipsToPixels(3105), TwipsToPixels(585), TwipsToPixels(555), TwipsToPixels(375));
  status = new QLabel(this);
  status->setObjectName("GameLabel");
  status->setGeometry(TwipsToPixels(112.5), TwipsToPixels(1073.25), TwipsToPixels(3615), TwipsToPixels(465));
  status->setWordWrap(true);
  QFont small = status->font();
  small.setPointSizeF(small.pointSizeF() * 0.9);
  status->setFont(small);
  status->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  dayNight = new QPushButton(" Night ", this);
  dayNight->setObjectName("DayNightLabel");
  dayNight->setToolTip(" Click to switch between day and night ");
  dayNight->setGeometry(TwipsToPixels(80), TwipsToPixels(1286.25), TwipsToPixels(480), TwipsToPixels(240));
  dayNight->setFlat(true);
  dayNight->setAutoFillBackground(true);
  // The marker is drawn over the status line's corner.
  dayNight->raise();
}

bool GameTileWidget::Show(const season::DayTile& t) {
  if (t == shown_) return false;
  shown_ = t;
  visitorName->setText(FittedTileName(visitorName->font(), t.visitorName, visitorName->width()));
  homeName->setText(FittedTileName(homeName->font(), t.homeName, homeName->width()));
  visitorName->setToolTip("  " + ToQt(t.visitorName) + "  ");
  homeName->setToolTip("  " + ToQt(t.homeName) + "  ");
  visitorRecord->setText(ToQt(t.visitorRecord));
  homeRecord->setText(ToQt(t.homeRecord));
  visitorBar->setStyleSheet(QString("QWidget { %1 } QWidget#bar { border: 2px solid %2; }")
                                .arg(Colours(t.visitorText, t.visitorFill), FromBgr(t.visitorOutline).name()));
  homeBar->setStyleSheet(QString("QWidget { %1 } QWidget#bar { border: 2px solid %2; }")
                             .arg(Colours(t.homeText, t.homeFill), FromBgr(t.homeOutline).name()));
  visitorBar->setObjectName("bar");
  homeBar->setObjectName("bar");
  for (auto [button, letter] : {std::pair{visitorManager, &t.visitorManagerLetter}, std::pair{homeManager, &t.homeManagerLetter}}) {
    button->setText(ToQt(*letter));
    const bool computer = *letter == "C";
    button->setStyleSheet(computer ? "background: #e0e0e0; font-weight: normal;" : "background: #ffffc0; font-weight: bold;");
    button->setEnabled(!t.played);
  }
  play->setVisible(!t.played);
  autoPlay->setVisible(!t.played);
  box->setVisible(t.played);
  box->setEnabled(t.played);
  play->setEnabled(!t.played);
  play->setToolTip(" Play This Game Manually. ");
  setStyleSheet(t.played ? "QWidget[tile=\"true\"] { background: #c0c0c0; border: 2px solid black; }"
                         : "QWidget[tile=\"true\"] { background: white; border: 2px solid black; }");
  QPalette pal = palette();
  pal.setColor(QPalette::Window, t.played ? QColor(192, 192, 192) : Qt::white);
  setPalette(pal);
  status->setText(ToQt(t.status));
  status->setStyleSheet("color: black; background: transparent;");
  dayNight->setText(ToQt(t.dayNight));
  // A doubleheader's " Day(1) " is wider than the marker's design: it widens rightward.
  dayNight->setFixedWidth(std::max(TwipsToPixels(480), dayNight->fontMetrics().horizontalAdvance(dayNight->text()) + 8));
  dayNight->setStyleSheet(t.night ? "background: black; color: white;" : "background: white; color: black;");
  for (auto [label, logo] : {std::pair{visitorLogo, t.visitorLogo}, std::pair{homeLogo, t.homeLogo}}) {
    QPixmap pixmap;
    if (!logo.empty()) pixmap.load(QString::fromStdString(logo));
    label->setPixmap(pixmap);
    label->setVisible(!pixmap.isNull());
  }
  return true;
}

// --- the window ------------------------------------------------------------

ScheduleWindow::ScheduleWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Halvar! PC Baseball Scheduled Games");
  setObjectName("BBAUTOPLAY");
  SetBackgroundPicture(*this, league::TexturePicture());
  // On a screen with less room than the designed client area the page keeps
  // that area's size, scaled down to the screen with its fonts and controls:
  // every panel stands whole at its designed place, every control in reach.
  // An offscreen picture has no desk to scale to: its page scrolls.
  menus_ = new QMenuBar(this);
  const QSize design(TwipsToPixels(kDesignWidthTwips), TwipsToPixels(kDesignHeightTwips));
  // The screen's own free room decides, an offscreen one's as it is set up.
  const QSize room = FreeRoom(nullptr);
  const bool small = room.width() < design.width() || room.height() < design.height() + menus_->sizeHint().height();
  QWidget* page = this;
  if (small) page = QGuiApplication::platformName() == "offscreen" ? ScrollingPage(this, design) : ScaledPage(this, design);
  auto* outer = new QVBoxLayout(page);
  layout()->setMenuBar(menus_);
  // The panels' designed lefts and tops: 90 twips in from the left, 45 down.
  outer->setContentsMargins(TwipsToPixels(90), TwipsToPixels(45), TwipsToPixels(60), 0);
  auto* top = new QHBoxLayout;
  // The panels stand 75 twips apart.
  top->setSpacing(TwipsToPixels(75));
  outer->addLayout(top, 3);
  // The standings' own top is measured from the tile area's bottom.
  outer->setSpacing(0);

  auto* left = new QWidget(this);
  left->setObjectName("Frame2");
  left->setAutoFillBackground(true);
  QPalette grey = left->palette();
  grey.setColor(QPalette::Window, QColor(192, 192, 192));
  left->setPalette(grey);
  BuildLeftPanel(left);
  // The mouse over the panel takes the focus off the calendar after a date change.
  left->setMouseTracking(true);
  left->installEventFilter(this);
  leftPanel_ = left;
  PlaceCalendarBlock();
  QScrollArea* leftArea = Scrolled(left);
  leftArea->setObjectName("Frame2Area");
  leftArea_ = leftArea;
  leftBaseWidth_ = left->width();
  leftArea->setFixedWidth(leftBaseWidth_);
  // Its width takes in the scroll bar only while the bar shows.
  leftArea->verticalScrollBar()->installEventFilter(this);
  // The panel's own grey fills the area's margin too.
  leftArea->setPalette(grey);
  leftArea->setAutoFillBackground(true);
  top->addWidget(leftArea);

  auto* centre = new QWidget(this);
  auto* centreLayout = new QVBoxLayout(centre);
  centreLayout->setContentsMargins(0, 0, 0, 0);
  // The day grid: the outer panel holds the inner panel of the tiles and,
  // down its right edge, the scroll bar that moves the inner panel a tile row
  // step at a time.
  tileArea_ = new QFrame(centre);
  tileArea_->setObjectName("AutoplayOutsidePicture");
  tileArea_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  tilePanel_ = new QWidget(tileArea_);
  tilePanel_->setObjectName("AutoplayInsidePicture");
  tilePanel_->setAutoFillBackground(true);
  QPalette light = tilePanel_->palette();
  light.setColor(QPalette::Window, QColor(224, 224, 224));
  tilePanel_->setPalette(light);
  noGames_ = new QLabel("No Games Scheduled", tilePanel_);
  noGames_->setStyleSheet("background: black; color: white; font: bold 14pt; padding: 6px;");
  noGames_->adjustSize();
  noGames_->move(TwipsToPixels(kTileLeftTwips), TwipsToPixels(kTileLeftTwips));
  tileScroll_ = new QScrollBar(Qt::Vertical, tileArea_);
  tileScroll_->setObjectName("AutoPlayScroll");
  tileScroll_->setRange(0, 0);
  tileScroll_->setSingleStep(1);
  tileScroll_->setPageStep(1);
  tileScroll_->setFixedWidth(ScrollBarWidth(tileScroll_));
  connect(tileScroll_, &QScrollBar::valueChanged, this, [this] { ScrollTiles(); });
  // Where the row of three stands past the panel's edge (a panel narrower
  // than the tiles, as on the smallest screens) a bar across its foot brings
  // the last column's commands into reach.
  tileAcross_ = new QScrollBar(Qt::Horizontal, tileArea_);
  tileAcross_->setObjectName("TilesAcrossScroll");
  tileAcross_->setFixedHeight(ScrollBarWidth(tileAcross_));
  tileAcross_->hide();
  connect(tileAcross_, &QScrollBar::valueChanged, this, [this] { ScrollTiles(); });
  tileArea_->installEventFilter(this);
  tilePanel_->installEventFilter(this);
  centreLayout->addWidget(tileArea_, 1);
  // The league-and-date picture stands over the bottom of the tile area, nine
  // tenths of a tile wide and four tenths of its height; its caption fills it.
  leagueAndDateBox_ = new QWidget(centre);
  leagueAndDateBox_->setObjectName("ExtraLeagueAndDateLabelPicture");
  leagueAndDateBox_->setFixedSize(TwipsToPixels(0.9 * kTileWidthTwips), TwipsToPixels(0.4 * kTileHeightTwips));
  leagueAndDate_ = new QLabel(leagueAndDateBox_);
  leagueAndDate_->setObjectName("ExtraLeagueAndDateLabel");
  leagueAndDate_->setAlignment(Qt::AlignCenter);
  leagueAndDate_->setStyleSheet("background: black; color: white; font: bold 11pt;");
  leagueAndDate_->setGeometry(0, 0, leagueAndDateBox_->width(), leagueAndDateBox_->height());
  top->addWidget(centre, 1);

  BuildTabs();
  top->addWidget(tabs_);

  // The standings panel stands in a row of the page's width, placed in it by
  // its own numbers (PlaceStandings).
  standingsRow_ = new QWidget(this);
  standingsRow_->setObjectName("StandingsRow");
  auto* standings = new QWidget(standingsRow_);
  standings->setObjectName("StandingsPicture");
  standings->setAutoFillBackground(true);
  standings->setPalette(grey);
  BuildStandings(standings);
  standingsPanel_ = standings;
  standingsBaseSize_ = standings_[1]->font().pointSizeF();
  outer->addWidget(standingsRow_);
  BuildMenus();
  // The menus keep the desktop's colours over a background picture.
  KeepDesktopColours(*menus_);
  BuildHiddenFrame();
  ShowLeaderTabChoice();

  timer_ = new QTimer(this);
  timer_->setInterval(1);
  connect(timer_, &QTimer::timeout, this, [this] { TimerTick(); });
  InstallView();
  OpenFitted(this, {kOpeningWidth, kOpeningHeight});
}

ScheduleWindow::~ScheduleWindow() {
  season::AutoplayWindow() = season::AutoplayView{};
  season::Posting().ScheduledGamesWindowVisible = false;
}

void ExecScheduleWindow(QWidget* parent) {
  league::DailyStatus().OpeningPagePreview = 0;
  season::LoadScheduledGames();
  engine::GameState& g = engine::TheGame();
  g.GameOver = false;
  league::Game().GameInProgress = false;
  g.SpectatorPaused = true;
  league::DailyStatus().TickerAvailable = false;
  g.QuickPlayOn = 0;
  static QPointer<ScheduleWindow> kept;
  // Every showing activates it (the window's activation event), the first one too.
  ScheduleWindow& window = KeptWindow(kept, parent, [](QWidget* owner) { return new ScheduleWindow(owner); });
  window.OpenAfresh();
  window.exec();
  // The marks of the clubs that played while it was up end with it.
  g.ClubInGameMarker.fill(0);
}

void ScheduleWindow::OpenAfresh() {
  leftPanel_->setEnabled(true);
  tilePanel_->setEnabled(true);
  for (GameTileWidget* tile : tiles_) tile->Forget();
}

void ScheduleWindow::InstallView() {
  auto& view = season::AutoplayWindow();
  view = season::AutoplayView{};
  view.ScheduledGamesWindowVisible = [this] { return isVisible(); };
  view.Redraw = [this] { Refresh(); };
  // The run stops at a game the screen plays; the window takes it there once the step is over.
  view.GameHandedToScreen = [this](int game) { handedGame_ = game; };
  view.GamePosted = [this](int game) { lastPlayed_ = game; };
}

void ScheduleWindow::BuildLeftPanel(QWidget* panel) {
  {
    QFont face = panel->font();
    face.setFamilies({"Arial", face.family()});
    panel->setFont(face);
  }
  // Each control stands at its designed twips in the panel.
  const auto place = [](QWidget* w, double left, double top, double width, double height) {
    w->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
  };
  const auto at = [](QWidget* w, double left, double top) {
    w->adjustSize();
    w->move(TwipsToPixels(left), TwipsToPixels(top));
  };
  // The league's name, the calendar and the date stand in a block of their
  // own, placed by the activation's twips (PlaceCalendarBlock).
  calendarBlock_ = new QWidget(panel);
  calendarBlock_->setObjectName("CalendarBlock");
  leagueName_ = new QLabel("League", calendarBlock_);
  leagueName_->setObjectName("LeagueNameLabel");
  leagueName_->setAlignment(Qt::AlignCenter);
  leagueName_->setStyleSheet("background: black; color: white; font: bold 12pt \"Arial\";");
  calendar_ = new QCalendarWidget(calendarBlock_);
  calendar_->setObjectName("MonthView");
  calendar_->setGridVisible(true);
  calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  {
    QFont face = calendar_->font();
    face.setFamilies({"Arial", face.family()});
    face.setPointSizeF(9.75);
    calendar_->setFont(face);
    // The day names in a size their designed columns hold whole.
    QTextCharFormat names = calendar_->headerTextFormat();
    face.setPointSizeF(8);
    names.setFont(face);
    calendar_->setHeaderTextFormat(names);
  }
  calendar_->resize(TwipsToPixels(3090), TwipsToPixels(2760));
  leagueName_->resize(TwipsToPixels(3120), TwipsToPixels(330));
  dateLabel_ = new QLabel("Today", calendarBlock_);
  dateLabel_->setObjectName("DateLabel");
  dateLabel_->setAlignment(Qt::AlignCenter);
  dateLabel_->setStyleSheet("background: black; color: white; font: bold 10pt \"Arial\";");
  leagueName_->move(0, TwipsToPixels(45));
  calendarBlock_->setGeometry(0, 0, TwipsToPixels(3255), TwipsToPixels(3780));
  PlaceCalendarBlock();
  const std::array<const char*, 5> captions = {"", "Play Day", "Play Through", "Play Month", "Play All Games"};
  for (int i = 1; i <= 4; ++i) {
    auto* b = new QPushButton(captions[Index(i)], panel);
    b->setObjectName(QString("PlayDayCommand%1").arg(i));
    b->setStyleSheet("font: bold 9pt \"Arial\";");
    connect(b, &QPushButton::clicked, this, [this, i] { PlayDay(i); });
    playButtons_[Index(i)] = b;
  }
  place(playButtons_[1], 90, 3780, 1500, 550);
  place(playButtons_[3], 1665, 3780, 1500, 550);
  place(playButtons_[2], 90, 4365, 1500, 550);
  place(playButtons_[4], 1665, 4365, 1500, 550);
  pauseButton_ = new QPushButton("Pause", panel);
  pauseButton_->setObjectName("PauseCommand");
  cancelButton_ = new QPushButton("&Cancel", panel);
  cancelButton_->setObjectName("CancelCommand");
  for (QPushButton* b : {pauseButton_, cancelButton_}) b->setStyleSheet("font: bold 10pt \"Arial\";");
  place(pauseButton_, 90, 4950, 1500, 550);
  place(cancelButton_, 1665, 4950, 1500, 550);
  connect(pauseButton_, &QPushButton::clicked, this, [this] { Pause(); });
  connect(cancelButton_, &QPushButton::clicked, this, [this] { Cancel(); });
  humanLast_ = new QCheckBox("Play Human Games Last", panel);
  humanLast_->setToolTip(" Apply above selections to games with a human manager. ");
  connect(humanLast_, &QCheckBox::clicked, this, [this](bool on) {
    if (filling_) return;
    season::Autoplay().PlayHumanGamesLast = on ? 1 : 0;
    league::SetSetupChoice(records::game_setup::HumanGamesNotLast, on ? 0 : 1);
    league::SaveGameSetup();
  });
  place(humanLast_, 225, 5580, 2670, 225);
  auto* forClub = new QLabel("Play All Games For:", panel);
  forClub->setObjectName("Label3");
  forClub->setToolTip(" Select A Favorite Team For All Human Games ");
  at(forClub, 225, 5940);
  selectTeam_ = new QComboBox(panel);
  selectTeam_->setObjectName("SelectTeamList");
  selectTeam_->setToolTip(" Select All Games For A Team ");
  connect(selectTeam_, &QComboBox::activated, this, [this](int entry) {
    if (filling_ || entry < 0 || entry >= static_cast<int>(selectTeams_.size())) return;
    if (RunGoing()) {
      QApplication::beep();
      return;
    }
    const auto step = season::SelectTeamListClick(selectTeams_[Index(entry)]);
    AfterRunStep(step);
  });
  place(selectTeam_, 225, 6165, 2265, 345);
  auto* favouriteLabel = new QLabel("Favorite Team (Human Coach)", panel);
  favouriteLabel->setObjectName("Label6");
  at(favouriteLabel, 225, 6705);
  favouriteTeam_ = new QComboBox(panel);
  favouriteTeam_->setObjectName("FavoriteTeamList");
  favouriteTeam_->setToolTip(" Select A Favorite Team For All Human Games  ");
  connect(favouriteTeam_, &QComboBox::activated, this, [this](int entry) {
    if (filling_ || entry < 0 || entry >= static_cast<int>(favouriteTeams_.size())) return;
    // A scheduled game started on the screen holds the managers as they are.
    if (league::DailyStatus().TickerAvailable) {
      QApplication::beep();
      return;
    }
    // Applied, the list shows dashes again: the choice lives in the schedule alone.
    if (season::FavoriteTeamChoose(favouriteTeams_[Index(entry)])) {
      favouriteTeam_->setCurrentIndex(-1);
      favouriteTeam_->setPlaceholderText(QString(40, '-'));
    }
    Refresh();
  });
  place(favouriteTeam_, 225, 6930, 2265, 345);
  opening_ = new QCheckBox("Opening Screen", panel);
  opening_->setToolTip(" Display this screen when starting the program.  Open the setup screen to select an opening screen. ");
  connect(opening_, &QCheckBox::clicked, this, [this](bool on) {
    if (filling_) return;
    league::KeepOpeningScreen(kThisWindowOpens, on);
  });
  place(opening_, 270, 7425, 2310, 285);
  status_ = new QLabel(panel);
  status_->setObjectName("StatusLabel");
  status_->setStyleSheet("font: bold 9pt \"Arial\";");
  status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  place(status_, 180, 7875, 2880, 675);
  seasonComplete_ = new QLabel("Season Complete", panel);
  seasonComplete_->setObjectName("SeasonCompleteLabel");
  seasonComplete_->setAlignment(Qt::AlignCenter);
  seasonComplete_->setStyleSheet("background: #c00000; color: white; font: bold 9pt \"Arial\";");
  seasonComplete_->hide();
  place(seasonComplete_, 90, 7920, 3030, 285);
  panel->setFixedSize(TwipsToPixels(3255), TwipsToPixels(8700));

  connect(calendar_, &QCalendarWidget::clicked, this, [this](QDate date) {
    if (!isVisible() || calendarSetting_) return;
    // A run's own moves of the date are the run's, a held game's too: a click
    // waits for their end (freed, the play buttons would start a game inside).
    if (season::Autoplay().AutoplayOn || Held()) return;
    // A game left in progress (a side short of players) no longer holds the window.
    league::Game().GameInProgress = false;
    ChooseDate(date.month(), date.day());
    // The arrow keys then move about the tiles, not the date.
    tilePanel_->setFocus();
  });
  connect(calendar_, &QCalendarWidget::currentPageChanged, this, [this](int, int month) {
    if (calendarSetting_ || !isVisible() || GameInProgress() || reports::Viewer().ReportWindowActive == 1) return;
    // Paging to another month lands on its first day.
    if (month != engine::CurrentGameDay().month) ChooseDate(month, 1);
  });
  // The arrow keys move the calendar's date without a click: the window follows.
  connect(calendar_, &QCalendarWidget::selectionChanged, this, [this] {
    if (calendarSetting_ || !isVisible() || GameInProgress() || RunGoing() ||
        reports::Viewer().ReportWindowActive == 1)
      return;
    const QDate date = calendar_->selectedDate();
    const auto shown = engine::CurrentGameDay();
    if (date.month() == shown.month && date.day() == shown.day) return;
    ChooseDate(date.month(), date.month() != shown.month ? 1 : date.day());
  });
}

// The calendar block, in twips of the left panel: the league's name as wide
// as the calendar, the calendar centred in the panel 30 below the name, the
// name centred over it, and the date as wide and high as the name, 30 below
// the calendar at the name's left.
void ScheduleWindow::PlaceCalendarBlock() {
  const int offset = calendarBlock_->x();  // the block's left in the panel
  leagueName_->resize(calendar_->width(), leagueName_->height());
  calendar_->move(leftPanel_ ? leftPanel_->width() / 2 - calendar_->width() / 2 - offset : 0,
                  leagueName_->y() + leagueName_->height() + TwipsToPixels(30));
  leagueName_->move(calendar_->x() + calendar_->width() / 2 - leagueName_->width() / 2, leagueName_->y());
  dateLabel_->resize(leagueName_->size());
  dateLabel_->move(leagueName_->x(), calendar_->y() + calendar_->height() + TwipsToPixels(30));
  calendarBlock_->setMinimumHeight(dateLabel_->geometry().bottom() + 1);
}

void ScheduleWindow::BuildTabs() {
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("LeaderTab");
  {
    QFont face = tabs_->font();
    face.setFamilies({"Arial", face.family()});
    face.setPointSizeF(9);
    tabs_->setFont(face);
  }
  // Its designed width; the row of panels gives its height.
  tabsBaseWidth_ = TwipsToPixels(6225);
  tabs_->setFixedWidth(tabsBaseWidth_);
  auto grid = [this](QWidget* parent, int k, int rows) {
    leaderGrids_[Index(k)] = MakeGrid(parent, rows, 3, QString("LeaderGrid%1").arg(k));
    auto* g = leaderGrids_[Index(k)];
    // The columns are shares of the grid's width: a club's grid has no code column.
    const bool clubs = k == 5 || k == 6 || k == 14 || k == 20 || k == 21;
    g->setProperty("clubGrid", clubs);
    g->installEventFilter(this);
    g->setFixedHeight(20 + kGridRowHeight * rows);
    return g;
  };
  auto picture = [](QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFixedSize(110, 166);
    label->setFrameShape(QFrame::Box);
    return label;
  };
  // Leaders
  auto* leaders = new QWidget(tabs_);
  auto* ll = new QGridLayout(leaders);
  // Tight margins: the tab's four grids and two pictures fit a 768-line screen.
  ll->setContentsMargins(4, 4, 4, 4);
  ll->setSpacing(4);
  batterPictures_[1] = picture(leaders, "BatterLeaderImage1");
  pitcherPictures_[1] = picture(leaders, "PitcherLeaderImage1");
  ll->addWidget(batterPictures_[1], 0, 0);
  ll->addWidget(grid(leaders, 18, 9), 0, 1);
  ll->addWidget(pitcherPictures_[1], 1, 0);
  ll->addWidget(grid(leaders, 19, 9), 1, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(grid(leaders, 20, 5));
  bottom->addWidget(grid(leaders, 21, 5));
  ll->addLayout(bottom, 2, 0, 1, 2);
  ll->setRowStretch(3, 1);
  tabs_->addTab(Scrolled(leaders), "Leaders");
  // Batting and pitching
  for (const bool batting : {true, false}) {
    auto* page = new QWidget(tabs_);
    auto* pl = new QGridLayout(page);
    pl->setContentsMargins(4, 4, 4, 4);
    pl->setSpacing(4);
    const int first = batting ? 0 : 8;
    auto*& image = batting ? batterPictures_[0] : pitcherPictures_[0];
    image = picture(page, batting ? "BatterLeaderImage0" : "PitcherLeaderImage0");
    pl->addWidget(image, 0, 0);
    pl->addWidget(grid(page, first, 9), 0, 1);
    for (int k = 1; k <= 6; ++k) pl->addWidget(grid(page, first + k, 5), 1 + (k - 1) / 2, (k - 1) % 2);
    pl->setRowStretch(4, 1);
    tabs_->addTab(Scrolled(page), batting ? "Batting" : "Pitching");
  }
  // Highlights
  auto* news = new QWidget(tabs_);
  news->setObjectName("NewsFrame");
  newsFrame_ = news;
  auto* nl = new QGridLayout(news);
  nl->setSpacing(3);
  for (int i = 1; i <= season::kNewsRows; ++i) {
    auto* row = new QWidget(news);
    row->setObjectName(QString("NewsRow%1").arg(i));
    auto* rl = new QHBoxLayout(row);
    rl->setContentsMargins(0, 0, 0, 0);
    // A club's logo stands at the text's top, a player's photo at the
    // headline's; its column is 1.15 of its width wide.
    auto* pictureColumn = new QVBoxLayout;
    pictureColumn->setContentsMargins(0, 0, 0, 0);
    pictureColumn->setSpacing(0);
    auto* image = new QLabel(row);
    image->setObjectName("NewsImage");
    image->setFixedSize(kNewsPictureWidth, NewsPictureHeight());
    // The text stands past the picture's place whether a picture shows or not.
    QSizePolicy kept = image->sizePolicy();
    kept.setRetainSizeWhenHidden(true);
    image->setSizePolicy(kept);
    auto* textColumn = new QVBoxLayout;
    textColumn->setSpacing(kNewsTextSpacing);
    auto* headline = new QLabel(row);
    headline->setObjectName("NewsHeadline");
    headline->setStyleSheet("font: bold 8pt;");
    auto* text = new QPushButton(row);
    text->setObjectName("NewsText");
    text->setFlat(true);
    text->setAutoFillBackground(true);
    // Its lines are broken to the column's width: the text never widens the tab.
    text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    textColumn->addWidget(headline);
    textColumn->addWidget(text);
    textColumn->addStretch();
    auto* drop = new QWidget(row);
    drop->setObjectName("NewsPictureDrop");
    drop->setFixedSize(kNewsPictureWidth, headline->sizeHint().height() + textColumn->spacing());
    pictureColumn->addWidget(drop);
    pictureColumn->addWidget(image);
    pictureColumn->addStretch();
    rl->setSpacing(static_cast<int>(std::nearbyint(1.15 * kNewsPictureWidth)) - kNewsPictureWidth);
    rl->addLayout(pictureColumn);
    rl->addLayout(textColumn, 1);
    connect(text, &QPushButton::clicked, this, [this, i] { ShowNewsBox(i); });
    text->installEventFilter(this);
    nl->addWidget(row, (i - 1) % 7, (i - 1) / 7);
    row->hide();
    newsRows_.push_back(row);
  }
  nl->setRowStretch(7, 1);
  tabs_->addTab(Scrolled(news), "Highlights");
  // Live
  auto* live = new QWidget(tabs_);
  auto* lv = new QVBoxLayout(live);
  liveLabel_ = new QLabel("  No Games Selected  ", live);
  liveLabel_->setObjectName("NotAvailableLabel");
  liveLabel_->setWordWrap(true);
  liveLabel_->setStyleSheet("font: bold 14pt;");
  lv->addWidget(liveLabel_);
  // The pauses can be set before any game is followed.
  livePauseSettings_ = new QPushButton("Pause Settings", live);
  livePauseSettings_->setObjectName("PauseRulesCommand1");
  livePauseSettings_->setToolTip(" Set pause preferences. ");
  connect(livePauseSettings_, &QPushButton::clicked, this, [this] {
    maintenance::OpenRulesWindow(this, kPauseSettingsTab);
    Refresh();
  });
  lv->addWidget(livePauseSettings_, 0, Qt::AlignLeft);
  livePanel_ = new LivePanel(live);
  lv->addWidget(livePanel_, 1);
  lv->addStretch();
  liveTab_ = tabs_->addTab(live, "Live");
  // A command of the followed game lets the next turn come.
  for (auto c : {LivePanel::ContinueCommand, LivePanel::NextCommand, LivePanel::FinishCommand, LivePanel::ExitCommand})
    connect(livePanel_->Button(c), &QPushButton::clicked, this, [this] {
      PaintLive();
      timer_->start();
    });
  connect(livePanel_->Button(LivePanel::JoinCommand), &QPushButton::clicked, this, [this] { Join(); });
  for (int k = 0; k < tabs_->count(); ++k)
    if (auto* area = qobject_cast<QScrollArea*>(tabs_->widget(k))) area->verticalScrollBar()->installEventFilter(this);
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
    FitScrolledWidths();
    if (filling_) return;
    league::SetSetupChoice(records::game_setup::LeaderTabChoice, index);
    league::SaveGameSetup();
    Refresh();
  });
}

void ScheduleWindow::BuildStandings(QWidget* panel) {
  for (int d = 1; d <= 8; ++d) {
    auto* grid = MakeGrid(panel, 10, 4, QString("StandingsGrid%1").arg(d));
    grid->setHorizontalHeaderLabels({"", kFigureHeadings[0], kFigureHeadings[1], kFigureHeadings[2]});
    // The columns take their shares of the grid: the header's own least
    // section, wider than a share on a small window, would push the "GB"
    // column past the grid's edge.
    grid->horizontalHeader()->setMinimumSectionSize(1);
    QFont face = grid->font();
    face.setFamilies({"Arial", face.family()});
    face.setPointSizeF(8.25);
    face.setBold(true);
    grid->setFont(face);
    // A cell is one line, cut at its column's edge, as the grid control draws it.
    grid->setWordWrap(false);
    grid->resize(TwipsToPixels(2940), TwipsToPixels(kStandingsGridHeightTwips));
    grid->move(TwipsToPixels(kStandingsGridTopTwips), TwipsToPixels(kStandingsGridTopTwips));
    grid->hide();
    standings_[Index(d)] = grid;
  }
  upcoming_ = MakeGrid(panel, 1, 2, "UpcomingGamesGrid");
  upcoming_->setHorizontalHeaderLabels({"", "Upcoming Games"});
  upcoming_->horizontalHeader()->setMinimumSectionSize(1);
  upcoming_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  upcoming_->setWordWrap(false);
  upcoming_->setGeometry(TwipsToPixels(4950), TwipsToPixels(kStandingsGridTopTwips), TwipsToPixels(4020), TwipsToPixels(kStandingsGridHeightTwips));
}

// The division grids in use left to right a spacing apart, the upcoming
// games at their right; the panel as wide as they need, centred under the
// tiles where it is narrower than their area, else in the window, and below
// the tiles by 30 twips and, for short divisions, a row or a row and a half.
void ScheduleWindow::PlaceStandings() {
  if (!standingsPanel_ || !upcoming_ || !standingsRow_) return;
  const double spacing = standingsSpacing_;
  const int top = TwipsToPixels(kStandingsGridTopTwips);
  double right = spacing;
  int k = 0;
  for (int d = 1; d <= 8; ++d) {
    auto* grid = standings_[Index(d)];
    if (grid->isHidden()) continue;
    const double left = spacing + k * (grid->width() + spacing);
    grid->move(static_cast<int>(std::lround(left)), top);
    right = left + grid->width() + spacing;
    ++k;
  }
  if (!upcoming_->isHidden()) {
    upcoming_->move(static_cast<int>(std::lround(right)), top);
    right = upcoming_->x() + upcoming_->width() + 2 * spacing;
  } else {
    right += spacing;
  }
  const int width = static_cast<int>(std::lround(right));
  // The page the panels stand on: the window, or its scaled page.
  const QWidget* page = tileArea_->window();
  const int tilesLeft = tileArea_->mapTo(page, QPoint(0, 0)).x();
  const double left = width < tileArea_->width() ? tilesLeft + tileArea_->width() / 2.0 - width / 2.0
                                                 : page->width() / 2.0 - width / 2.0 - spacing;
  const int rowLeft = standingsRow_->mapTo(page, QPoint(0, 0)).x();
  standingsPanel_->setGeometry(static_cast<int>(std::lround(left)) - rowLeft, TwipsToPixels(30) + standingsDrop_, width,
                               standingsPanel_->height());
  standingsRow_->setFixedHeight(standingsPanel_->geometry().bottom() + 1);
}

void ScheduleWindow::BuildMenus() {
  QMenu* display = menus_->addMenu("Display");
  QMenu* leagues = display->addMenu("League Display");
  for (int i = 0; i <= 2; ++i) {
    QAction* a = leagues->addAction(i == 0 ? "Both Leagues" : QString("League %1").arg(i));
    a->setCheckable(true);
    connect(a, &QAction::triggered, this, [this, i] {
      if (season::LeagueDisplayChoose(i)) {
        skipActivateRefresh_ = false;
        focusStandingsPending_ = false;
      } else {
        QApplication::beep();
      }
      for (int k = 0; k <= 2; ++k) leagueDisplayActions_[Index(k)]->setChecked(k == season::Autoplay().LeagueDisplay);
      Refresh();
    });
    leagueDisplayActions_[Index(i)] = a;
  }
  // "Instant" plays a game of two computer managers without the screen;
  // "Regular - View Plays" shows it on the game screen.
  QMenu* speed = display->addMenu("Computer Vs Computer Speed");
  speed->setObjectName("ComputerVsComputerSubMenu");
  for (int k = 0; k <= 1; ++k) {
    QAction* item = speed->addAction(k == 0 ? "Instant" : "Regular - View Plays");
    item->setCheckable(true);
    speedActions_[Index(k)] = item;
    connect(item, &QAction::triggered, this, [this, k] {
      if (Held() || GameInProgress()) {
        QApplication::beep();
      } else {
        league::SetSetupChoice(records::game_setup::ComputerGameSpeed, k);
        league::SaveGameSetup();
      }
      ShowSpeed();
    });
  }
  tickerAction_ = display->addAction("Ten Minute Ticker");
  tickerAction_->setCheckable(true);
  connect(tickerAction_, &QAction::triggered, this, [this] {
    // The league's rule, which the games and the game screen read too: kept at once.
    if (Held() || GameInProgress()) {
      QApplication::beep();
    } else {
      league::SetTenMinuteTicker(!league::TenMinuteTickerOn());
      league::SaveLeagueRules();
    }
    tickerAction_->setChecked(league::TenMinuteTickerOn());
    Refresh();
  });
  QMenu* tools = menus_->addMenu("Tools");
  QAction* preferences = tools->addAction("Game Preferences");
  preferences->setObjectName("GamePreferenecsMenu");
  connect(preferences, &QAction::triggered, this, [this] {
    if (BeepWhileHeldOrPlaying()) return;
    OpenGamePreferences(this, PreferencesRole::Ok);
    league::LoadGameSetup();
    ShowSpeed();
    Refresh();
  });
  QAction* rules = tools->addAction("League Rules");
  rules->setObjectName("RulesMenu");
  connect(rules, &QAction::triggered, this, [this] {
    if (BeepWhileHeldOrPlaying()) return;
    maintenance::OpenRulesWindow(this);
    Refresh();
  });
  // The two "all managers" commands wait only for a held game, the home one only for a game in progress.
  auto setAll = [this](const char* visitor, const char* home, bool guardOnHold) {
    if (guardOnHold ? Held() : GameInProgress()) {
      QApplication::beep();
      return;
    }
    season::SetAllGameManagers(visitor, home);
    season::SetMonthDate();
    Refresh();
  };
  connect(tools->addAction("Set All Managers To Computer(C)"), &QAction::triggered, this, [setAll] { setAll("C", "C", true); });
  connect(tools->addAction("Set All Managers To Human(H)"), &QAction::triggered, this, [setAll] { setAll("H", "H", true); });
  connect(tools->addAction("Set All Home Managers To Human(H)"), &QAction::triggered, this,
          [setAll] { setAll(nullptr, "H", false); });
}

void ScheduleWindow::ShowSpeed() {
  const int chosen = league::ProgramSetup().Get(records::game_setup::ComputerGameSpeed) == 1 ? 1 : 0;
  for (int k = 0; k <= 1; ++k) speedActions_[Index(k)]->setChecked(k == chosen);
}

bool ScheduleWindow::RunGoing() const { return season::Autoplay().AutoplayOn || GameInProgress(); }

bool ScheduleWindow::event(QEvent* e) {
  // Every activation, a run going or not: its own steps say where it stops.
  if (e->type() == QEvent::WindowActivate) Activate();
  // While the window is up a finished game keeps its saved game (a minimised
  // window is still up).
  if (e->type() == QEvent::Show || e->type() == QEvent::Hide) season::Posting().ScheduledGamesWindowVisible = isVisible();
  return QDialog::event(e);
}

void ScheduleWindow::Activate() {
  // Back from a tile's box: the window is left as it was.
  if (skipNextActivation_) {
    skipNextActivation_ = false;
    return;
  }
  // The leader pictures two thirds as wide as they are high.
  for (QLabel* picture : {pitcherPictures_[0], pitcherPictures_[1], batterPictures_[0], batterPictures_[1]})
    picture->setFixedWidth(static_cast<int>(0.66 * picture->height()));
  livePanel_->Button(LivePanel::JoinCommand)->setEnabled(false);
  leagueAndDate_->show();
  leagueAndDate_->move(0, 0);
  // Over a game screen still shown, its game holds the options and the date.
  if (screen_ && screen_->isVisible()) return;
  PlaceCalendarBlock();
  auto& a = season::Autoplay();
  filling_ = true;
  if (league::ProgramSetup().Get(records::game_setup::OpeningScreen) == kThisWindowOpens) opening_->setChecked(true);
  filling_ = false;
  league::LoadAddressBook();
  season::SettleCalendarSeasonYear();
  league::LoadGameSetup();
  league::LoadLeagueRules();
  season::LoadLeagueDisplay();
  filling_ = true;
  a.PlayHumanGamesLast = league::ProgramSetup().Get(records::game_setup::HumanGamesNotLast) == 1 ? 0 : 1;
  humanLast_->setChecked(a.PlayHumanGamesLast == 1);
  for (int k = 0; k <= 2; ++k) leagueDisplayActions_[Index(k)]->setChecked(k == a.LeagueDisplay);
  for (int n = 1; n <= 2; ++n)
    leagueDisplayActions_[Index(n)]->setText(ToQt("League " + std::to_string(n) + " " + platform::ShownField(league::LeagueName(n))));
  tickerAction_->setChecked(league::TenMinuteTickerOn());
  ShowSpeed();
  filling_ = false;
  RebuildFavouriteList();
  ShowLeaderTabChoice();
  // Back from a report opened here: the date and the selection lists stay.
  // So they do while a game is in progress. Past here a run going on ends.
  if (skipActivateRefresh_ || GameInProgress()) return;
  // A quit mark left by the roster window belongs to the game it quit.
  rosters::ClearGameQuitFromRoster();
  a.CalledFromTimer = false;
  a.AutoplayOn = false;
  RebuildClubLists();
  season::DisplayNextDayOnSchedule();
  Refresh();
  // Its first opening, once its panels are filled: as wide as a row of three
  // whole tiles needs beside them, within its screen (a narrower screen
  // scrolls the tiles across), never narrower than the panels need.
  if (!fittedOnce_) {
    fittedOnce_ = true;
    OpenToThreeTiles();
  }
}

void ScheduleWindow::OpenToThreeTiles() {
  // A scaled page stands whole at its design size: the window takes the
  // design's proportions inside the screen.
  if (auto* view = findChild<QGraphicsView*>("ScaledPage"); view && screen()) {
    const QSize design = view->sceneRect().size().toSize();
    const QRect room = screen()->availableGeometry();
    // A frame not put on yet is allowed for as the smallest screen allows for one.
    const QSize frame = (frameGeometry().size() - size()).expandedTo(kSmallestScreen - kWindowRoom);
    const int menu = menus_->sizeHint().height();
    const double scale = std::min({1.0, (room.width() - frame.width()) / static_cast<double>(design.width()),
                                   (room.height() - frame.height() - menu) / static_cast<double>(design.height())});
    resize(static_cast<int>(design.width() * scale), static_cast<int>(design.height() * scale) + menu);
    KeepOnScreen(this);
    return;
  }
  // The side panels take their scroll bars first, so the tiles get what is left.
  FitScrolledWidths();
  if (layout()) layout()->activate();
  // The panels stand on the window's scrolling page: its own layout places them.
  if (auto* page = findChild<QScrollArea*>("ScrollingPage"); page && page->widget()->layout())
    page->widget()->layout()->activate();
  const int tiles = TwipsToPixels(kTileLeftTwips + kTileColumns * (kTileWidthTwips + kTileLeftTwips)) + tileScroll_->width() +
                    2 * tileArea_->frameWidth();
  int wanted = width() - tileArea_->width() + tiles;
  // A page that scrolls on a small screen widens instead of the window.
  if (auto* page = findChild<QScrollArea*>("ScrollingPage"))
    page->widget()->setMinimumWidth(std::max(page->widget()->minimumWidth(), page->widget()->width() - tileArea_->width() + tiles));
  const QScreen* screen = this->screen();
  if (screen == nullptr) return;
  const QRect room = screen->availableGeometry();
  const int frame = frameGeometry().width() - width();
  wanted = std::min(wanted, room.width() - frame);
  // As tall as the left panel needs to stand whole, where the screen has the
  // room past a title bar and a task bar (the smallest screen's keeps 690).
  const int hidden = std::max(0, leftPanel_->height() - leftArea_->viewport()->height());
  const int frameHeight = frameGeometry().height() - height();
  const int tall = std::min(height() + hidden,
                            room.height() - std::max(frameHeight, kSmallestScreen.height() - kWindowRoom.height()));
  // Never narrower than it opens on the smallest screen it is laid out for.
  resize(std::max(wanted, FittedSize(kWindowRoom).width()), std::max(height(), tall));
  // A window widened past its screen's right edge comes back inside it.
  KeepOnScreen(this);
}

// The tab last shown, kept in the program setup; one past the five tabs is
// the first tab, and so it is kept in memory.
void ScheduleWindow::ShowLeaderTabChoice() {
  int tab = league::ProgramSetup().Get(records::game_setup::LeaderTabChoice);
  if (tab < 0 || tab >= tabs_->count()) {
    tab = 0;
    league::SetSetupChoice(records::game_setup::LeaderTabChoice, 0);
  }
  filling_ = true;
  tabs_->setCurrentIndex(tab);
  filling_ = false;
}

void ScheduleWindow::RebuildFavouriteList() {
  filling_ = true;
  favouriteTeams_ = {0};
  favouriteTeam_->clear();
  favouriteTeam_->addItem("None");
  for (int t : league::ActiveClubs()) {
    favouriteTeams_.push_back(t);
    favouriteTeam_->addItem(ToQt(platform::ShownField(league::ClubRecord(t).Get(records::team::City))));
  }
  favouriteTeam_->setCurrentIndex(-1);
  favouriteTeam_->setPlaceholderText(QString(99, '-'));
  filling_ = false;
}

void ScheduleWindow::RebuildClubLists() {
  filling_ = true;
  selectTeams_ = league::ActiveClubs();
  // By city as stored, compared by character code; each pair that stands the
  // wrong way round is swapped in place, so clubs of one city may trade places.
  const auto city = [](int t) { return league::ClubRecord(t).Get(records::team::City); };
  for (std::size_t i = 0; i < selectTeams_.size(); ++i)
    for (std::size_t j = i + 1; j < selectTeams_.size(); ++j)
      if (city(selectTeams_[i]) > city(selectTeams_[j])) std::swap(selectTeams_[i], selectTeams_[j]);
  selectTeam_->clear();
  unselectTeam_->clear();
  for (int t : selectTeams_) {
    selectTeam_->addItem(ToQt(platform::ShownField(city(t))));
    unselectTeam_->addItem(ToQt(platform::ShownField(city(t))));
  }
  selectTeam_->setCurrentIndex(-1);
  unselectTeam_->setCurrentIndex(-1);
  filling_ = false;
}

void ScheduleWindow::SetSelectLists() {
  // Texts set in place: a list rebuilt under its own click would lose the item clicked.
  auto fill = [](QListWidget* list, const std::vector<std::string>& entries) {
    if (list->count() != static_cast<int>(entries.size())) {
      list->clear();
      for (const std::string& entry : entries) list->addItem(ToQt(entry));
      return;
    }
    for (int i = 0; i < list->count(); ++i) list->item(i)->setText(ToQt(entries[Index(i)]));
  };
  fill(selectList_, season::SelectListEntries());
  fill(deselectList_, season::DeselectListEntries());
}

void ScheduleWindow::BuildHiddenFrame() {
  // Older selection controls, shown on a developer's machine only: "&Play!",
  // the date lists and the club list that unmarks.
  hiddenFrame_ = new QGroupBox("Save Hidden Frame", this);
  hiddenFrame_->setObjectName("Frame4");
  // Over the tiles: a frame of its own colour, not seen through.
  hiddenFrame_->setAutoFillBackground(true);
  QPalette grey = hiddenFrame_->palette();
  grey.setColor(QPalette::Window, QColor(192, 192, 192));
  hiddenFrame_->setPalette(grey);
  auto* outer = new QVBoxLayout(hiddenFrame_);
  auto* playMarked = new QPushButton("&Play!", hiddenFrame_);
  playMarked->setObjectName("PLAYCommand");
  playMarked->setToolTip(" Play all selected games. ");
  connect(playMarked, &QPushButton::clicked, this, [this] { PlayMarked(); });
  outer->addWidget(playMarked);
  auto* lists = new QGroupBox(hiddenFrame_);
  lists->setObjectName("Frame3");
  auto* l = new QGridLayout(lists);
  auto* selectLabel = new QLabel("Select", lists);
  selectLabel->setObjectName("Label1");
  auto* deselectLabel = new QLabel("Deselect", lists);
  deselectLabel->setObjectName("Label4");
  selectList_ = new QListWidget(lists);
  selectList_->setObjectName("SelectList");
  deselectList_ = new QListWidget(lists);
  deselectList_->setObjectName("DeselectList");
  unselectTeam_ = new QComboBox(lists);
  unselectTeam_->setObjectName("UnselectTeamList");
  unselectTeam_->setToolTip(" Deselect All Games For A Team ");
  l->addWidget(selectLabel, 0, 0);
  l->addWidget(deselectLabel, 0, 1);
  l->addWidget(selectList_, 1, 0);
  l->addWidget(deselectList_, 1, 1);
  l->addWidget(unselectTeam_, 2, 0, 1, 2);
  outer->addWidget(lists);
  for (QListWidget* list : {selectList_, deselectList_}) {
    const int rows = list == selectList_ ? 4 : 3;
    list->setFixedHeight(rows * list->fontMetrics().height() + 12);
    connect(list, &QListWidget::itemClicked, this, [this, list](QListWidgetItem* item) {
      // Marks only: a run going on takes them as the queue reads the schedule.
      if (filling_ || !item) return;
      const int entry = list->row(item);
      if (list == selectList_)
        season::SelectListClick(entry);
      else
        season::DeselectListClick(entry);
      Refresh();
    });
  }
  connect(unselectTeam_, &QComboBox::activated, this, [this](int entry) {
    if (filling_ || entry < 0 || entry >= static_cast<int>(selectTeams_.size())) return;
    season::UnselectTeamListClick(selectTeams_[Index(entry)]);
    Refresh();
    const QSignalBlocker quiet(unselectTeam_);
    unselectTeam_->setCurrentIndex(-1);
  });
  hiddenFrame_->hide();
  // Reached by its access key alone: visible, so Alt+T works, but out of sight.
  altT_ = new QPushButton("Alt-&T", this);
  altT_->setObjectName("AltTCommand");
  altT_->setFocusPolicy(Qt::NoFocus);
  altT_->setGeometry(-999, -999, 10, 10);
  connect(altT_, &QPushButton::clicked, this, [this] { ShowHiddenFrame(); });
}

void ScheduleWindow::ShowHiddenFrame() {
  // Without the developer folder nothing happens.
  if (!league::DeveloperFolderExists()) return;
  hiddenFrame_->adjustSize();
  const QPoint corner = hiddenFrame_->parentWidget()->mapFromGlobal(tileArea_->mapToGlobal(QPoint(0, 0)));
  hiddenFrame_->move(corner.x() + tileArea_->width() / 2 - hiddenFrame_->width() / 2, corner.y() + 20);
  hiddenFrame_->show();
  hiddenFrame_->raise();
}

void ScheduleWindow::PlayMarked() {
  if (RunGoing()) {
    QApplication::beep();
    return;
  }
  skipActivateRefresh_ = false;
  const auto step = season::PlayCommandChosen();
  AfterRunStep(step);
}

void ScheduleWindow::WriteCalendar(int month, int day) {
  const int year = season::CalendarSeasonYear();
  const int length = QDate(year, month, 1).daysInMonth();
  calendarSetting_ = true;
  calendar_->setSelectedDate(QDate(year, month, std::clamp(day, 1, length)));
  calendar_->setCurrentPage(year, month);
  calendarSetting_ = false;
}

void ScheduleWindow::ChooseDate(int month, int day) {
  const int year = calendar_->selectedDate().year();
  const int length = QDate(year > 0 ? year : season::kDefaultCalendarYear, std::clamp(month, 1, 12), 1).daysInMonth();
  season::UpdateAutoplayCalendarDates(month, std::clamp(day, 1, length));
  // The arrow keys would keep moving the date: the next move of the mouse over
  // the panel gives the focus to the first standings grid.
  focusStandingsPending_ = true;
}

void ScheduleWindow::Refresh() {
  SetSelectLists();
  PaintDayGrid();
  PaintStandings();
  PaintShowingTab();
  PaintLive();
}

// The left panel and the leader pages are as wide as their contents, and a
// scroll bar's width more only while theirs shows (a window too low for them).
void ScheduleWindow::FitScrolledWidths() {
  if (!leftArea_ || !tabs_) return;
  const int bar = ScrollBarWidth(leftArea_);
  leftArea_->setFixedWidth(leftBaseWidth_ + (leftArea_->verticalScrollBar()->isVisibleTo(leftArea_) ? bar : 0));
  const auto* page = qobject_cast<QScrollArea*>(tabs_->currentWidget());
  tabs_->setFixedWidth(tabsBaseWidth_ + (page && page->verticalScrollBar()->isVisibleTo(page) ? bar : 0));
}

bool ScheduleWindow::eventFilter(QObject* watched, QEvent* e) {
  if ((e->type() == QEvent::Show || e->type() == QEvent::Hide) && qobject_cast<QScrollBar*>(watched))
    QMetaObject::invokeMethod(this, [this] { FitScrolledWidths(); }, Qt::QueuedConnection);
  if (e->type() == QEvent::Resize && watched->property("clubGrid").isValid()) {
    auto* grid = static_cast<QTableWidget*>(watched);
    const bool clubs = watched->property("clubGrid").toBool();
    const double width = grid->width() - 2 * grid->frameWidth();
    const std::array<double, 3> shares = clubs ? std::array{0.8, 0.0, 0.19} : std::array{0.63, 0.17, 0.19};
    for (int c = 0; c < 3; ++c) grid->setColumnWidth(c, static_cast<int>(std::lround(shares[Index(c)] * width)));
    grid->setColumnHidden(1, clubs);
  }
  if (e->type() == QEvent::Resize && watched->property("newsText").isValid())
    WrapNewsText(static_cast<QPushButton*>(watched));
  if (e->type() == QEvent::MouseMove && watched == leftPanel_ && focusStandingsPending_) {
    focusStandingsPending_ = false;
    if (standings_[1]) standings_[1]->setFocus();
  }
  if (e->type() == QEvent::Resize && tileArea_ && watched == tileArea_) {
    PlaceTiles();
    PlaceStandings();
    PlaceLeagueAndDate();
  }
  // The wheel over the day grid moves its scroll bar a unit a notch.
  if (e->type() == QEvent::Wheel && tileArea_ && (watched == tileArea_ || watched == tilePanel_)) {
    auto* wheel = static_cast<QWheelEvent*>(e);
    wheelTurn_ += wheel->angleDelta().y();
    const int notches = wheelTurn_ / QWheelEvent::DefaultDeltasPerStep;
    wheelTurn_ -= notches * QWheelEvent::DefaultDeltasPerStep;
    if (notches != 0) tileScroll_->setValue(tileScroll_->value() - notches);
    return true;
  }
  return QDialog::eventFilter(watched, e);
}


// Twips across the outer panel, its scroll bar and three tiles, and the
// spacing unit: 0.03 of what the outer panel holds past its bar and three tiles.
double ScheduleWindow::TileSpacingUnit() const {
  const double outer = tileArea_->contentsRect().width() * 15.0;
  const double bar = tileScroll_->width() * 15.0;
  return 0.03 * (outer - bar - kTileColumns * kTileWidthTwips);
}

// Three tiles a row, in twips: the gaps are the first tile's left plus four
// spacing units across and twelve down, so a panel narrower than three tiles
// and its bar brings them closer. They close no further than the tiles'
// touching: over one another a tile would cover the commands of the one
// beside or above it (on the smallest screens most of the day's). The inner
// panel runs down the outer one's left to its bar.
void ScheduleWindow::PlaceTiles() {
  const QRect inside = tileArea_->contentsRect();
  tileScroll_->setGeometry(inside.right() + 1 - tileScroll_->width(), inside.top(), tileScroll_->width(), inside.height());
  const double unit = TileSpacingUnit();
  const double across = std::max(0.0, kTileLeftTwips + 4 * unit);
  const double down = kTileHeightTwips + std::max(0.0, 12 * unit);
  std::array<double, kTileColumns> lefts{kTileLeftTwips};
  for (std::size_t c = 1; c < lefts.size(); ++c) lefts[c] = std::nearbyint(lefts[c - 1] + kTileWidthTwips + across);
  for (int k = 0; k < static_cast<int>(tiles_.size()); ++k)
    tiles_[Index(k)]->move(TwipsToPixels(lefts[Index(k % kTileColumns)]), TwipsToPixels(kTileLeftTwips + (k / kTileColumns) * down));
  const int rows = (static_cast<int>(shownGrid_.tiles.size()) + kTileColumns - 1) / kTileColumns;
  rowsHeight_ = TwipsToPixels(kTileLeftTwips + rows * down + kTileLeftTwips);
  const int room = std::max(1, inside.width() - tileScroll_->width());
  rowsWidth_ = std::max(room, TwipsToPixels(lefts.back() + kTileWidthTwips));
  tileAcross_->setRange(0, rowsWidth_ - room);
  tileAcross_->setPageStep(room);
  tileAcross_->setSingleStep(TwipsToPixels(kTileLeftTwips + kTileWidthTwips) / 4);
  tileAcross_->setGeometry(inside.left(), inside.bottom() + 1 - tileAcross_->height(), room, tileAcross_->height());
  tileAcross_->setVisible(rowsWidth_ > room);
  tileAcross_->raise();
  ScrollTiles();
}

// `AutoPlayScroll`'s change: the inner panel's top is minus the bar's value
// times a tile row step, a tile's height and 0.26 of what the outer panel
// holds past its bar and three tiles.
void ScheduleWindow::ScrollTiles() {
  const double step = kTileHeightTwips + 2 * 0.13 * (TileSpacingUnit() / 0.03);
  const QRect inside = tileArea_->contentsRect();
  const int up = TwipsToPixels(tileScroll_->value() * step);
  const int across = tileAcross_->isVisibleTo(tileArea_) ? tileAcross_->value() : 0;
  // As tall as the day's rows need, and past the outer panel's foot however far it is moved.
  tilePanel_->setGeometry(inside.left() - across, inside.top() - up,
                          std::max(rowsWidth_, inside.width() - tileScroll_->width()), std::max(rowsHeight_, inside.height() + up));
}

// At the bottom centre of the tile area: 0.49 of its width less half the
// picture's, its height less 1.2 of the picture's.
void ScheduleWindow::PlaceLeagueAndDate() {
  if (!leagueAndDateBox_ || !tileArea_) return;
  const QRect area = tileArea_->geometry();
  leagueAndDateBox_->move(static_cast<int>(std::lround(area.left() + 0.49 * area.width() - leagueAndDateBox_->width() / 2.0)),
                          static_cast<int>(std::lround(area.top() + area.height() - 1.2 * leagueAndDateBox_->height())));
  leagueAndDateBox_->raise();
}

void ScheduleWindow::PaintDayGrid() {
  shownGrid_ = season::DisplaySked();
  const auto& grid = shownGrid_;
  dateLabel_->setText(ToQt(grid.dateLabel));
  if (grid.day == 0) return;
  WriteCalendar(grid.month, grid.day);
  for (int i = 1; i <= 4; ++i) playButtons_[Index(i)]->setText(ToQt(grid.playCaptions[Index(i)]));
  tilesRepainted_ = 0;
  const int count = static_cast<int>(grid.tiles.size());
  while (static_cast<int>(tiles_.size()) < count) {
    const int k = static_cast<int>(tiles_.size());
    auto* tile = new GameTileWidget(tilePanel_, k == 0);
    tile->setObjectName(QString("GameTile%1").arg(k));
    connect(tile->visitorManager, &QPushButton::clicked, this, [this, k] { SwitchManager(k, 1); });
    connect(tile->homeManager, &QPushButton::clicked, this, [this, k] { SwitchManager(k, 2); });
    connect(tile->dayNight, &QPushButton::clicked, this, [this, k] { SwitchDayNight(k); });
    connect(tile->autoPlay, &QPushButton::clicked, this, [this, k] { QuickPlayTile(k); });
    connect(tile->play, &QPushButton::clicked, this, [this, k] { PlayTile(k); });
    connect(tile->box, &QPushButton::clicked, this, [this, k] { ShowTileBox(k); });
    tiles_.push_back(tile);
  }
  // The rows of three beyond the first four.
  tileScroll_->setMaximum(count >= 12 ? static_cast<int>((count - 12) / 3.0 + 0.99) : 0);
  PlaceTiles();
  for (int k = 0; k < static_cast<int>(tiles_.size()); ++k) {
    auto* tile = tiles_[Index(k)];
    if (k < count) {
      // A tile is repainted whenever anything it shows changed, not only its
      // game's status: a club's record changes when its other games are posted.
      if (tile->Show(grid.tiles[Index(k)])) ++tilesRepainted_;
      tile->show();
    } else {
      tile->hide();
    }
  }
  // The tile of the game about to be played.
  for (int k = 0; k < count; ++k) {
    auto* tile = tiles_[Index(k)];
    if (playing_ != 0 && grid.tiles[Index(k)].game == playing_ && !grid.tiles[Index(k)].played) {
      // The caption starts with a line break: the notice stands on the status line's second line.
      tile->status->setText("\n******** Now Playing ********");
      tile->status->setStyleSheet("background: white; color: black; font-weight: bold;");
      tile->setStyleSheet("QWidget[tile=\"true\"] { background: white; border: 1px solid black; }");
      tile->homeBar->raise();
      tile->play->hide();
      tile->autoPlay->hide();
      tile->box->show();
      tile->box->setEnabled(false);
      tile->Forget();
      // Its row brought into view: from the fifth row on, the bar goes to the row less four.
      if (const int row = k / kTileColumns + 1; row >= 5) {
        tileScroll_->setMaximum(std::max(tileScroll_->maximum(), row - 4));
        tileScroll_->setValue(row - 4);
      }
    }
  }
  noGames_->setVisible(count == 0);
  status_->setText(ToQt(grid.statusText));
  leagueName_->setText(ToQt(grid.leagueName));
  leagueAndDate_->setText(ToQt(grid.leagueAndDate));
  // A day of more than 13 games hides the picture (and so its caption with it).
  leagueAndDate_->show();
  leagueAndDateBox_->setVisible(count <= 13);
  PlaceLeagueAndDate();
  seasonComplete_->setVisible(grid.seasonComplete);
  status_->setVisible(!grid.seasonComplete);
}

void ScheduleWindow::PaintStandings() {
  const season::StandingsPanel panel = season::DisplayStandings();
  for (int d = 1; d <= 8; ++d) standings_[Index(d)]->hide();
  std::size_t tallest = 0;
  for (const auto& division : panel.divisions) tallest = std::max(tallest, division.rows.size());
  // Seven or eight divisions share the width in a narrow face, not bold; a
  // league of eight or fewer clubs a division reads a fifth larger.
  const bool narrow = panel.divisions.size() >= 7;
  const bool larger = tallest <= 8;
  if (narrow != standingsNarrow_ || larger != standingsLarger_ || !standingsFaceSet_) {
    standingsNarrow_ = narrow;
    standingsLarger_ = larger;
    standingsFaceSet_ = true;
    QFont face = standingsPanel_->font();
    face.setPointSizeF(standingsBaseSize_ * (larger ? 1.2 : 1.0));
    // The whole grid reads bold, not its heading alone, unless narrow.
    face.setBold(!narrow);
    face.setFamilies({narrow ? "Arial Narrow" : "Arial", face.family()});
    if (narrow) face.setStretch(QFont::Condensed);
    const QString header = QString("QHeaderView::section { background: black; color: white; font-weight: %1; }")
                               .arg(narrow ? "normal" : "bold");
    for (int d = 1; d <= 8; ++d) {
      standings_[Index(d)]->setFont(face);
      standings_[Index(d)]->horizontalHeader()->setStyleSheet(header);
    }
  }
  // Row 0's height h is the designed grid's height over its eleven rows; each
  // grid in use is the largest club count plus one rows of h and a little
  // room below, the panel as tall as the tallest grid.
  const int rowHeight = TwipsToPixels(std::round(kStandingsGridHeightTwips / kStandingsDesignRows));
  const double extra = tallest >= 1 && tallest <= 9 ? 0.7 : tallest == 10 ? 0.05 : 0.2;
  const int gridHeight = static_cast<int>(std::lround(extra * rowHeight)) + rowHeight * static_cast<int>(tallest + 1);
  // The tallest height starts at seven rows; the upcoming games take it.
  const int tallestHeight = std::max(7 * rowHeight, gridHeight);
  for (int d = 1; d <= 8; ++d) {
    auto* grid = standings_[Index(d)];
    grid->verticalHeader()->setMinimumSectionSize(1);
    grid->verticalHeader()->setDefaultSectionSize(rowHeight);
    grid->horizontalHeader()->setFixedHeight(rowHeight);
    grid->setFixedHeight(gridHeight);
  }
  upcoming_->verticalHeader()->setMinimumSectionSize(1);
  upcoming_->verticalHeader()->setDefaultSectionSize(rowHeight);
  upcoming_->horizontalHeader()->setFixedHeight(rowHeight);
  upcoming_->setFixedHeight(tallestHeight);
  // The panel: the tallest height and six times the grids' top.
  standingsPanel_->resize(standingsPanel_->width(), tallestHeight + 6 * TwipsToPixels(kStandingsGridTopTwips));
  // Below the tiles a row and a half for divisions of one to six clubs, a row for seven to nine.
  standingsDrop_ = tallest >= 1 && tallest <= 6 ? static_cast<int>(std::lround(1.5 * rowHeight))
                   : tallest >= 7 && tallest <= 9 ? rowHeight
                                                  : 0;
  // Every grid 2940/22050 of the window's width plus one (a tenth less for
  // seven or eight divisions), its columns 49, 17, 17 and 17 hundredths of it.
  // The window's width, never past its screen's; on a small screen, its
  // page's, which stands scaled down to the screen as a whole.
  const QScreen* screen = this->screen();
  const QWidget* page = tileArea_->window();
  const int windowWidth =
      page != this ? page->width() : screen ? std::min(width(), screen->availableGeometry().width()) : width();
  // The grids' spacing: 0.002 of the window's width, two and a half times that for six divisions or fewer.
  const double spacing = windowWidth * 0.002 * (panel.divisions.size() <= 6 ? 2.5 : 1.0);
  double gridWidth = windowWidth * 2940.0 / 22050.0 + 1;
  if (narrow) gridWidth *= 0.9;
  // The upcoming games read in the division grids' face and size.
  upcoming_->setFont(standings_[1]->font());
  QFont bold = HeaderFont(standings_[1]);
  bold.setBold(!narrow);
  for (int d = 1; d <= 8; ++d) {
    auto* grid = standings_[Index(d)];
    grid->setColumnWidth(0, static_cast<int>(std::lround(0.49 * gridWidth)));
    for (int c = 1; c <= 3; ++c) grid->setColumnWidth(c, static_cast<int>(std::lround(0.17 * gridWidth)));
    // The grid's frame stands outside its columns, as the grid control's border does.
    grid->setFixedWidth(static_cast<int>(std::lround(gridWidth)) + 2 * grid->frameWidth());
  }
  standingsSpacing_ = spacing;
  for (const auto& division : panel.divisions) {
    if (division.division < 1 || division.division > 8) continue;
    auto* grid = standings_[Index(division.division)];
    grid->clearContents();
    grid->setRowCount(static_cast<int>(tallest));
    grid->horizontalHeader()->setFont(bold);
    grid->horizontalHeader()->setStyleSheet(
        QString("QHeaderView::section { background: black; color: white; font-weight: %1; font-size: %2pt; }")
            .arg(narrow ? "normal" : "bold")
            .arg(bold.pointSizeF()));
    grid->setHorizontalHeaderLabels({ToQt(division.heading), kFigureHeadings[0], kFigureHeadings[1], kFigureHeadings[2]});
    for (int r = 0; r < static_cast<int>(division.rows.size()); ++r) {
      const auto& row = division.rows[Index(r)];
      SetCell(grid, r, 0, platform::Trim(row.city));
      SetCell(grid, r, 1, row.wins);
      SetCell(grid, r, 2, row.losses);
      SetCell(grid, r, 3, row.gamesBehind);
    }
    grid->show();
  }
  upcoming_->setVisible(panel.upcomingShown);
  // Its designed width, scaled to the window; its date and game columns a
  // fifth and four fifths of it.
  const int upcomingWidth = static_cast<int>(std::lround(windowWidth * 4020.0 / 21810.0));
  upcoming_->setFixedWidth(upcomingWidth);
  upcoming_->setColumnWidth(0, static_cast<int>(std::lround(0.2 * upcomingWidth)));
  upcoming_->setColumnWidth(1, static_cast<int>(std::lround(0.8 * upcomingWidth)));
  PlaceStandings();
  upcoming_->clearContents();
  upcoming_->setRowCount(static_cast<int>(panel.upcoming.size()));
  for (int r = 0; r < static_cast<int>(panel.upcoming.size()); ++r) {
    SetCell(upcoming_, r, 0, panel.upcoming[Index(r)].date);
    SetCell(upcoming_, r, 1, panel.upcoming[Index(r)].game);
  }
  // The whole schedule decides, whichever leagues the day grid shows.
  seasonComplete_->hide();
  if (panel.seasonComplete) {
    seasonComplete_->show();
    status_->hide();
  }
}

void ScheduleWindow::PaintShowingTab() {
  switch (tabs_->currentIndex()) {
    case 0: PaintLeadersMain(); break;
    case 1: PaintBattingLeaders(); break;
    case 2: PaintPitchingLeaders(); break;
    case 3: PaintNews(); break;
    default: break;
  }
}

void ScheduleWindow::PaintLeadersMain() {
  const season::LeadersMain m = season::DisplayLeadersMain();
  FillLeaderGrid(leaderGrids_[18], "Batting Average", m.battingAverage, 9);
  FillLeaderGrid(leaderGrids_[19], "ERA", m.era, 9);
  FillLeaderGrid(leaderGrids_[20], "Team Batting", m.teamBatting, 5);
  FillLeaderGrid(leaderGrids_[21], "Team ERA", m.teamEra, 5);
  const bool ticker = league::TenMinuteTickerOn();
  const auto table = season::ReadLeadersFile();
  for (const bool batting : {true, false}) {
    QLabel* label = batting ? batterPictures_[1] : pitcherPictures_[1];
    if (ticker) {
      label->clear();
      label->setToolTip("");
      continue;
    }
    const auto picture = season::LeaderPictureOf(table.names[batting ? season::kBattingAverage : season::kEra][1], batting);
    ShowLeaderPicture(label, picture, batting);
    label->setToolTip(ToQt(picture.toolTip));
  }
}

void ScheduleWindow::PaintBattingLeaders() {
  const auto table = season::ReadLeadersFile();
  const bool ticker = league::TenMinuteTickerOn();
  struct Grid { int k, category; };
  for (const Grid g : {Grid{0, season::kBattingAverage}, Grid{1, season::kHomeRuns}, Grid{2, season::kRunsBattedIn},
                       Grid{3, season::kOps}}) {
    const int ranks = g.k == 0 ? 9 : 5;
    FillLeaderGrid(leaderGrids_[Index(g.k)], season::LeaderCategoryName(g.category), season::LeaderRows(table, g.category, ranks, ticker), ranks);
  }
  // The drawn statistic comes from the display's own random source: drawing
  // from the game's would change a seeded season.
  const int drawn = std::array{season::kStolenBases, season::kDoubles, season::kTriples, season::kRuns}[Index(platform::DisplayRandomNumber(4) - 1)];
  FillLeaderGrid(leaderGrids_[4], season::LeaderCategoryName(drawn), season::LeaderRows(table, drawn, 5, ticker), 5);
  FillLeaderGrid(leaderGrids_[5], "Team Scoring", season::TeamLeaderRows(season::TeamStatistic::Scoring, ticker), 5);
  FillLeaderGrid(leaderGrids_[6], "Team Batting", season::TeamLeaderRows(season::TeamStatistic::Batting, ticker), 5);
  if (ticker) {
    batterPictures_[0]->clear();
    batterPictures_[0]->setToolTip("");
    return;
  }
  const auto picture = season::LeaderPictureOf(table.names[season::kBattingAverage][1], true);
  ShowLeaderPicture(batterPictures_[0], picture, true);
  batterPictures_[0]->setToolTip(ToQt(picture.toolTip));
}

void ScheduleWindow::PaintPitchingLeaders() {
  const auto table = season::ReadLeadersFile();
  const bool ticker = league::TenMinuteTickerOn();
  struct Grid { int k, category; };
  for (const Grid g : {Grid{8, season::kEra}, Grid{9, season::kWins}, Grid{10, season::kSaves}, Grid{11, season::kStrikeouts}}) {
    const int ranks = g.k == 8 ? 9 : 5;
    FillLeaderGrid(leaderGrids_[Index(g.k)], season::LeaderCategoryName(g.category), season::LeaderRows(table, g.category, ranks, ticker), ranks);
  }
  auto draw = [] {
    const int d = platform::DisplayRandomNumber(10);
    return d == 1 ? season::kCompleteGames : d == 2 ? season::kShutouts : d <= 7 ? season::kInningsPitched : season::kGames;
  };
  // Complete games and shutouts are drawn less often in modern seasons.
  const int year = league::LeagueSeasonYear();
  int first = 0;
  while (true) {
    first = draw();
    const int e = platform::DisplayRandomNumber(10), f = platform::DisplayRandomNumber(10);
    if (!((first == season::kCompleteGames || first == season::kShutouts) && e <= 8 && year >= 2000 + f)) break;
  }
  int second = draw();
  while (second == first) second = draw();
  for (auto [k, category] : {std::pair{12, first}, std::pair{13, second}})
    FillLeaderGrid(leaderGrids_[Index(k)], season::LeaderCategoryName(category), season::LeaderRows(table, category, 5, ticker), 5,
                   !ticker);
  FillLeaderGrid(leaderGrids_[14], "Team ERA", season::TeamLeaderRows(season::TeamStatistic::Era, ticker), 5);
  if (ticker) {
    pitcherPictures_[0]->clear();
    pitcherPictures_[0]->setToolTip("");
    return;
  }
  const auto picture = season::LeaderPictureOf(table.names[season::kEra][1], false);
  ShowLeaderPicture(pitcherPictures_[0], picture, false);
  pitcherPictures_[0]->setToolTip(ToQt(picture.toolTip));
}

void ScheduleWindow::PaintNews() {
  const QDate date = calendar_->selectedDate();
  const auto rows = season::NewsRows(date.month(), date.day());
  newsItems_.assign(Index(season::kNewsRows) + 1, 0);
  for (int i = 1; i <= season::kNewsRows; ++i) {
    QWidget* row = newsRows_[Index(i - 1)];
    if (i > static_cast<int>(rows.size())) {
      row->hide();
      continue;
    }
    const auto& item = rows[Index(i - 1)];
    newsItems_[Index(i)] = item.item;
    auto* headline = row->findChild<QLabel*>("NewsHeadline");
    headline->setText(ToQt(item.headline));
    // The drop above a club's logo is the headline's height in its own face,
    // known only once its style is applied (at the build it had the window's).
    headline->ensurePolished();
    row->findChild<QWidget*>("NewsPictureDrop")->setFixedHeight(headline->sizeHint().height() + kNewsTextSpacing);
    auto* text = row->findChild<QPushButton*>("NewsText");
    text->setProperty("newsText", ToQt(item.text));
    WrapNewsText(text);
    text->setStyleSheet(QString("QPushButton { %1 border: 1px solid %2; text-align: left; padding: 2px; }")
                            .arg(Colours(item.textColour, item.fillColour), FromBgr(item.textColour).name()));
    auto* image = row->findChild<QLabel*>("NewsImage");
    // A club's logo is two thirds of a photo's height; a player item that
    // names no player keeps the height the row's picture had.
    if (!item.playerItem)
      image->setFixedHeight(static_cast<int>(std::lround(0.66 * NewsPictureHeight())));
    else if (item.playerNamed)
      image->setFixedHeight(NewsPictureHeight());
    row->findChild<QWidget*>("NewsPictureDrop")->setVisible(!item.playerItem);
    const bool anyPicture = !item.picture.empty() || item.generic != season::GenericPicture::None;
    if (anyPicture) ShowPicture(image, item.picture, item.generic);
    image->setVisible(anyPicture);
    row->show();
  }
}

// A news item's text broken at the width its button draws it in (its
// padding and border off), again whenever that width changes.
void ScheduleWindow::WrapNewsText(QPushButton* text) {
  constexpr int kTextInset = 8;
  int room = text->width() - kTextInset;
  if (!text->testAttribute(Qt::WA_WState_Created) || !text->isVisible()) {
    // Not laid out yet: the column's share of the frame, past the picture's place.
    const QMargins around = newsFrame_->layout()->contentsMargins();
    const int column = (newsFrame_->width() - around.left() - around.right() - newsFrame_->layout()->spacing()) / 2;
    room = column - static_cast<int>(std::nearbyint(1.15 * kNewsPictureWidth)) - kTextInset;
  }
  const QString wrapped = Wrapped(text->font(), text->property("newsText").toString(), std::max(room, 60));
  if (text->text() != wrapped) text->setText(wrapped);
}

void ScheduleWindow::PaintLive() {
  // A held game leaves the play commands and lists to the Now Playing panel's commands.
  leftPanel_->setEnabled(!(livePanel_->Following() && livePanel_->Paused()));
  tilePanel_->setEnabled(leftPanel_->isEnabled());
  liveLabel_->setVisible(!livePanel_->Following());
  livePauseSettings_->setVisible(!livePanel_->Following());
  const int game = playing_;
  if (game >= 1 && game <= season::ScheduledGameCount()) {
    const auto& g = season::ScheduledGame(game);
    liveLabel_->setText(QString("Now Playing\n%1 @ %2")
                            .arg(ToQt(league::ClubCity(g.Get(sg::VisitorTeam))), ToQt(league::ClubCity(g.Get(sg::HomeTeam)))));
  } else {
    liveLabel_->setText("  No Games Selected  ");
  }
}

// --- runs ------------------------------------------------------------------

void ScheduleWindow::PlayDay(int range) {
  if (RunGoing()) {
    QApplication::beep();
    return;
  }
  for (int i = 1; i <= 4; ++i) playButtons_[Index(i)]->setStyleSheet(i == range ? "background: #ffffc0;" : "");
  skipActivateRefresh_ = false;
  // The flag holds only for this window's own steps, so no other caller's run is left waiting on it.
  season::Autoplay().FollowLive = tabs_->currentIndex() == liveTab_;
  const auto step = season::PlayDayCommand(static_cast<season::PlayRange>(range));
  season::Autoplay().FollowLive = false;
  tileScroll_->setValue(0);
  AfterRunStep(step);
}

void ScheduleWindow::AfterRunStep(season::StepResult step) {
  const bool going = season::Autoplay().AutoplayOn;
  playing_ = 0;
  if (step == season::StepResult::LiveGameBegun) livePanel_->Start();
  bool endedAfterItsGame = false;
  if (step == season::StepResult::HandedToScreen && handedGame_ != 0) {
    const int game = handedGame_;
    handedGame_ = 0;
    // The screen plays the game and the run stops there: a game finished
    // leaves the games still marked for the next play command.
    endedAfterItsGame = PlayOnScreen(game);
  }
  if (!going) {
    // A game that failed, or one the person left, leaves no game in progress,
    // and the marks left would only hand the same game on again. A run ended
    // once its game was played keeps its other games marked for the next Play.
    // A side short of players keeps its game in progress until Cancel, Pause or Exit.
    if (step != season::StepResult::InvalidRoster) league::Game().GameInProgress = false;
    if (!endedAfterItsGame &&
        (step == season::StepResult::HandedToScreen || step == season::StepResult::GameFailed))
      season::UnmarkAllGames();
  }
  if (!going)
    for (int i = 1; i <= 4; ++i) playButtons_[Index(i)]->setStyleSheet("");
  Refresh();
  SyncTimer();
}

void ScheduleWindow::SyncTimer() {
  if (season::Autoplay().AutoplayOn)
    timer_->start();
  else
    timer_->stop();
}

void ScheduleWindow::FollowLiveGame() {
  // A pause stops between pitches: the timer idles until a command starts it.
  if (livePanel_->Paused()) {
    timer_->stop();
    livePanel_->Paint();
    PaintLive();
    return;
  }
  if (livePanel_->Turn()) {
    if (livePanel_->Paused()) PaintLive();
    return;
  }
  if (livePanel_->ExitAsked()) {
    season::ExitCommand();
    livePanel_->Game().Finish();
    livePanel_->Paint();
    AfterRunStep(season::StepResult::Refused);
    // Exit ends the run and leaves the window, as Cancel does.
    reject();
    return;
  }
  AfterRunStep(season::EndLiveGame(livePanel_->Game()));
}

void ScheduleWindow::TimerTick() {
  if (livePanel_->Following()) {
    FollowLiveGame();
    return;
  }
  if (!season::Autoplay().AutoplayOn) {
    timer_->stop();
    return;
  }
  // Every other turn shows the game about to be played, so the window is
  // painted with it before the game takes the thread.
  if (playing_ == 0) {
    const int next = season::NextQueuedGame();
    if (next != 0 && season::GameDateKey(next) == season::DateKey(shownGrid_.month, shownGrid_.day)) {
      playing_ = next;
      PaintDayGrid();
      PaintLive();
      return;
    }
  }
  // While the Live tab shows, the run's quick games are followed a pitch a turn.
  season::Autoplay().FollowLive = tabs_->currentIndex() == liveTab_;
  const season::StepResult step = season::TimerTick();
  season::Autoplay().FollowLive = false;
  AfterRunStep(step);
}

void ScheduleWindow::Pause() {
  season::PauseCommand();
  AfterRunStep(season::StepResult::Refused);
}

void ScheduleWindow::Cancel() {
  skipActivateRefresh_ = false;
  focusStandingsPending_ = false;
  season::CancelCommand();
  AfterRunStep(season::StepResult::Refused);
  // The run is over and every mark gone: the window gives way to its opener.
  reject();
}

void ScheduleWindow::closeEvent(QCloseEvent* e) {
  // A close in the middle of a game waits for it; the marks go with the window.
  if (!season::QueryUnload()) {
    QApplication::beep();
    e->ignore();
    return;
  }
  timer_->stop();
  QDialog::closeEvent(e);
}

void ScheduleWindow::reject() {
  if (!season::QueryUnload()) {
    QApplication::beep();
    return;
  }
  timer_->stop();
  QDialog::reject();
}

// --- tile commands -----------------------------------------------------------

void ScheduleWindow::SwitchManager(int tile, int side) {
  // The visitors' switch waits for the game in progress; the home switch does not.
  if (side == 1 && GameInProgress()) {
    QApplication::beep();
    return;
  }
  const int game = shownGrid_.tiles[Index(tile)].game;
  auto& g = season::ScheduledGame(game);
  using league::ManagerKind;
  const ManagerKind kind = league::ManagerKindOfLetter(g.Get(sg::ManagerKinds, static_cast<std::size_t>(side)));
  // A letter that names neither kind is left as it stands.
  if (kind != ManagerKind::Unset) {
    const ManagerKind other = kind == ManagerKind::Computer ? ManagerKind::Human : ManagerKind::Computer;
    g.Set(sg::ManagerKinds, static_cast<std::size_t>(side), std::string(league::ManagerKindLetter(other)));
  }
  league::SaveSchedule();
  PaintDayGrid();
}

void ScheduleWindow::PlayTile(int tile) {
  if (GameInProgress()) {
    QApplication::beep();
    return;
  }
  const int game = shownGrid_.tiles[Index(tile)].game;
  // A played game marked again would be played twice.
  if (season::GameStatus(game) == season::kPlayed) {
    platform::ShowMessage("This game has been played!", "This game has been played!");
    return;
  }
  // Only marked for the screen (a computer game becomes the person's): it
  // waits for "&Play!" or another play command.
  season::GamePlayCommand(game);
  PaintDayGrid();
}

bool ScheduleWindow::PlayOnScreen(int game) {
  screen_ = std::make_unique<GameScreenWindow>(this);
  const std::string problem = screen_->Session().SetUpScheduledGame(game);
  if (!problem.empty()) {
    screen_.reset();
    platform::ShowMessage(problem, "Scheduled Games");
    return false;
  }
  screen_->ResetGameScreen();
  return RunScreen(game);
}

bool ScheduleWindow::RunScreen(int game) {
  playing_ = game;
  screen_->exec();
  playing_ = 0;
  const bool finished = screen_->Session().Finished();
  const bool left = !finished && (screen_->Session().Quit() || !screen_->Session().InProgress());
  if (finished) lastPlayed_ = game;
  // A game neither finished nor left (its screen put away by another window)
  // stays saved as it stood; Cancel ends the run around it.
  if (finished || left) screen_.reset();
  if (left) {
    // A game left: the games marked for this run go back to unplayed, on file.
    league::Game().GameInProgress = false;
    season::UnmarkAllGames();
  }
  Refresh();
  return finished;
}

void ScheduleWindow::Join() {
  // Only a followed game, under way and not over, is joined; else nothing happens.
  if (livePanel_->Following()) JoinLiveGame();
}

// The followed game, paused, goes on on the game screen from its next pitch;
// the screen posts it, and the run stops with the games still marked.
void ScheduleWindow::JoinLiveGame() {
  const int game = league::DailyStatus().ScheduleGameIndex;
  if (!livePanel_->Joinable() || season::JoinLiveGame(livePanel_->Game()) != season::StepResult::HandedToScreen) {
    livePanel_->Paint();
    return;
  }
  timer_->stop();
  livePanel_->Paint();
  screen_ = std::make_unique<GameScreenWindow>(this);
  screen_->SetAskPreferences(false);
  screen_->Session().TakeResumedGame();
  screen_->ResetGameScreen();
  RunScreen(game);
  // The run went no further than the joined game; its other games stay marked.
  AfterRunStep(season::StepResult::Refused);
}

void ScheduleWindow::SwitchDayNight(int tile) {
  const int game = shownGrid_.tiles[Index(tile)].game;
  if (season::GameStatus(game) == season::kPlayed) {
    league::SetMessageText("This game has been played!");
    platform::ShowMessage("This game has been played!", "This game has been played!");
    return;
  }
  auto& g = season::ScheduledGame(game);
  g.Set(sg::DayNight, platform::UCase(platform::FieldText(g.Get(sg::DayNight))) == "D" ? "N" : "D");
  league::SaveSchedule();
  PaintDayGrid();
}

void ScheduleWindow::QuickPlayTile(int tile) {
  if (RunGoing()) {
    QApplication::beep();
    return;
  }
  const int game = shownGrid_.tiles[Index(tile)].game;
  skipActivateRefresh_ = false;
  const auto step = season::GameAutoCommand(game);
  AfterRunStep(step);
}

namespace {
void ShowBox(const season::BoxFileName& name, int resultMark = records::schedule_game::kResultStored) {
  const auto report = season::UseStoredGame(name, season::StoredReport::BoxScore, nullptr, resultMark);
  if (!report.ok) {
    platform::ShowMessage(report.message, "Box Score");
    return;
  }
  reports::Viewer().ReportKind = "BOX";
  reports::StatReportXXX();
}
}  // namespace

void ScheduleWindow::ShowTileBox(int tile) {
  if (GameInProgress()) {
    QApplication::beep();
    return;
  }
  // Whatever answers the click, the window is as it was when it comes back.
  skipNextActivation_ = true;
  const int game = shownGrid_.tiles[Index(tile)].game;
  if (season::GameStatus(game) != season::kPlayed) {
    platform::ShowMessage("This game has not been played", "This game has not been played");
    return;
  }
  // The ticker's refusal goes by the tile's own game.
  if (league::TenMinuteTickerOn()) {
    platform::ShowMessage("Game has been played but may not be viewed while the ten minute ticker is turned on.");
    return;
  }
  // A box read between a run's games ends the run; its games stay marked for the next Play.
  if (season::Autoplay().AutoplayOn) {
    season::Autoplay().AutoplayOn = false;
    SyncTimer();
    AfterRunStep(season::StepResult::Refused);
  }
  skipActivateRefresh_ = true;
  // The entry's mark says which layout its box was written in.
  const auto& entry = season::ScheduledGame(game);
  ShowBox({platform::FieldText(entry.Get(sg::BoxFileName)), false}, entry.Get(sg::ResultMark));
}

void ScheduleWindow::ShowNewsBox(int row) {
  // A box read while a game is played or held would load another box over
  // the one that game is writing.
  if (GameInProgress() || Held()) {
    QApplication::beep();
    return;
  }
  if (row < 1 || row >= static_cast<int>(newsItems_.size()) || newsItems_[Index(row)] == 0) return;
  const auto box = season::NewsItemBox(newsItems_[Index(row)]);
  if (!box) return;
  // A click between a run's games stops automatic play.
  if (season::Autoplay().AutoplayOn) {
    season::Autoplay().AutoplayOn = false;
    SyncTimer();
    AfterRunStep(season::StepResult::Refused);
  }
  skipActivateRefresh_ = true;
  ShowBox(box->file, box->resultMark);
}

}  // namespace halvar::ui
