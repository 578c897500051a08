#include "game/screen_reads.h"
#include "ui/gamescreen/second_screen_window.h"

#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <functional>
#include <utility>

#include "engine/core/game_state.h"
#include "game/game_session.h"
#include "game/player_popup.h"
#include "game/second_screen/game_snapshot.h"
#include "game/second_screen/report_tabs.h"
#include "game/second_screen/second_screen.h"
#include "game/second_screen/substitutions.h"
#include "league/files/program_files.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/paths.h"
#include "rosters/lineup_peer.h"
#include "ui/gamescreen/game_screen_window.h"
#include "ui/platform/kept_window.h"
#include "ui/platform/screen_fit.h"
#include "ui/platform/window_size.h"

namespace halvar::ui {
namespace {

namespace ss = game::second_screen;
std::size_t Z(int i) { return static_cast<std::size_t>(i); }
QString Q(const std::string& text) { return QString::fromStdString(platform::Cp1252ToUtf8(text)); }
QColor FromRgbLong(std::int32_t value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

// The one window of the shown game, for the main window's activation.
SecondScreenWindow* gShownWindow = nullptr;

const QColor kFixedText(255, 0, 0);
const QColor kGridLines(192, 192, 192);
const QColor kReportBackground(255, 224, 192);
const QColor kScoreboardGreen(0, 128, 0);
const QColor kOutsideCells(128, 128, 128);

// The area outside a grid's cells in `colour`; cells with no colour of their
// own keep the system's.
void ColourOutsideCells(QTableWidget* grid, QColor colour) {
  grid->setStyleSheet(QString("QTableWidget { gridline-color: %1; background-color: %2; }")
                          .arg(kGridLines.name(), colour.name()));
}

QTableWidget* MakeGrid(QWidget* parent, const char* name, double pointSize, bool bold = false) {
  auto* grid = new QTableWidget(parent);
  grid->setObjectName(name);
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setStyleSheet(QString("QTableWidget { gridline-color: %1; }").arg(kGridLines.name()));
  QFont font("Courier New");
  font.setStyleHint(QFont::Monospace);
  font.setPointSizeF(pointSize);
  font.setBold(bold);
  grid->setFont(font);
  grid->verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + 2);
  return grid;
}

// The grid's cells from a view; row 0 (and column 0 where `fixedColumn`) in
// the fixed cells' colours. Column widths are shares of `width` (the grid's
// own when 0), each taken to the nearest pixel, a half to the even one.
void Fill(QTableWidget* grid, const ss::GridView& view, QColor fixedText, QColor fixedBack, bool fixedColumn,
          int width = 0) {
  const int rows = static_cast<int>(view.cells.size());
  int columns = 0;
  for (const auto& row : view.cells) columns = std::max(columns, static_cast<int>(row.size()));
  grid->clearContents();
  grid->setRowCount(rows);
  grid->setColumnCount(columns);
  if (width <= 0) width = std::max(1, grid->viewport()->width());
  // A narrow share keeps its width: the header's own least width is not the grid's.
  grid->horizontalHeader()->setMinimumSectionSize(1);
  for (int c = 0; c < columns; ++c) {
    const double share = Z(c) < view.widths.size() ? view.widths[Z(c)] : 0;
    grid->setColumnHidden(c, share <= 0);
    if (share > 0) grid->setColumnWidth(c, static_cast<int>(platform::RoundHalfEven(width * share)));
  }
  if (view.rowShare > 0)
    for (int r = 0; r < rows; ++r)
      grid->setRowHeight(r, static_cast<int>(platform::RoundHalfEven(grid->height() * view.rowShare)));
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < static_cast<int>(view.cells[Z(r)].size()); ++c) {
      auto* item = new QTableWidgetItem(Q(view.cells[Z(r)][Z(c)]));
      item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      if (r == 0 || (fixedColumn && c == 0)) {
        item->setForeground(fixedText);
        item->setBackground(fixedBack);
      }
      grid->setItem(r, c, item);
    }
}

constexpr int kLineupRows = 11;
constexpr int kDesignedReportRows = 2;
constexpr int kActivatedReportRows = 1000;
constexpr int kSpareReportRows = 100;
constexpr int kRoomForWholeBench = 900;  // pixels of screen height
constexpr int kLineupPitcherRow = 10;

// A side without a pitcher on the mound keeps the pitcher row it showed.
void KeepPitcherRow(const QTableWidget* grid, ss::GridView& view) {
  if (view.players.size() <= kLineupPitcherRow || view.players[kLineupPitcherRow] > 0) return;
  if (view.cells.size() <= kLineupPitcherRow || grid->rowCount() <= kLineupPitcherRow) return;
  auto& row = view.cells[kLineupPitcherRow];
  for (int c = 0; c < static_cast<int>(row.size()) && c < grid->columnCount(); ++c)
    if (const QTableWidgetItem* item = grid->item(kLineupPitcherRow, c)) row[Z(c)] = platform::Utf8ToCp1252(item->text().toStdString());
}

// Each player row an eleventh of the grid's height inside its frame; the header takes what is left.
void SizeLineupRows(QTableWidget* grid) {
  const int height = grid->viewport()->height();
  grid->verticalHeader()->setMinimumSectionSize(1);
  const int row = static_cast<int>(platform::RoundHalfEven(height / static_cast<double>(kLineupRows)));
  for (int r = 1; r < kLineupRows && r < grid->rowCount(); ++r) grid->setRowHeight(r, row);
  if (grid->rowCount() > 0) grid->setRowHeight(0, std::max(1, height - (kLineupRows - 1) * row));
}

// A bench or bullpen grid's press of any button but the left one sends the
// row's player in, once the press has made that row the current one.
class OtherButtonPress : public QObject {
 public:
  OtherButtonPress(QTableWidget* grid, std::function<void(int)> chosen)
      : QObject(grid), grid_(grid), chosen_(std::move(chosen)) {
    grid->setContextMenuPolicy(Qt::PreventContextMenu);
    grid->viewport()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonPress) return QObject::eventFilter(watched, event);
    const auto* press = static_cast<QMouseEvent*>(event);
    if (press->button() == Qt::LeftButton) return false;
    const int row = grid_->rowAt(press->position().toPoint().y());
    QTimer::singleShot(0, grid_, [chosen = chosen_, row] { chosen(row); });
    return false;
  }

 private:
  QTableWidget* grid_;
  std::function<void(int)> chosen_;
};

// A side's player panel (`Picture1`): its border covers it, the name line
// stands at its top, the statistics grid 10 twips in and 10 twips narrower
// than the name line, and the bottom line 20 twips below the panel's foot.
class PlayerPanel : public QWidget {
 public:
  explicit PlayerPanel(QWidget* parent) : QWidget(parent) { setObjectName("Picture1"); }
  QFrame* shape = nullptr;
  QLabel* name = nullptr;
  QTableWidget* grid = nullptr;
  QLabel* rating = nullptr;

  QSize sizeHint() const override {
    return {QWidget::sizeHint().width(), name->sizeHint().height() + grid->height() + rating->sizeHint().height()};
  }
  QSize minimumSizeHint() const override { return {1, sizeHint().height()}; }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    const int w = width(), h = height();
    const int nameHeight = name->sizeHint().height(), ratingHeight = rating->sizeHint().height();
    name->setGeometry(0, 0, w, nameHeight);
    grid->setGeometry(TwipsToPixels(10), nameHeight, name->width() - TwipsToPixels(10), grid->height());
    rating->setGeometry(0, h - ratingHeight + TwipsToPixels(20), w, ratingHeight);
    shape->setGeometry(0, 0, w, h);
  }
};

void Colour(QLabel* label, QColor text, QColor back) {
  label->setAutoFillBackground(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Window, back);
  label->setPalette(palette);
}

}  // namespace

SecondScreenWindow::SecondScreenWindow(GameScreenWindow* screen, QWidget* owner)
    : QWidget(owner, Qt::Window), screen_(screen) {
  setObjectName("BBDualMonitor");
  setWindowTitle(ss::kWindowCaption);
  SetBackgroundPicture(*this, league::TexturePicture());
  if (screen_) setWindowIcon(screen_->windowIcon());
  BuildControls();
  OpenFitted(this, {1100, 860});
}

SecondScreenWindow::~SecondScreenWindow() {
  if (gShownWindow == this) gShownWindow = nullptr;
}

// A child of the game screen it follows, so the modal game screen leaves its
// grids usable; between games it waits with the outermost window.
SecondScreenWindow& SecondScreenWindow::For(GameScreenWindow* screen) {
  static QPointer<SecondScreenWindow> kept;
  if (!kept) kept = new SecondScreenWindow(screen, screen);
  if (kept->parentWidget() != screen) kept->setParent(screen, kept->windowFlags());
  kept->screen_ = screen;
  return *kept;
}

void SecondScreenWindow::ScreenGone(const GameScreenWindow* screen) {
  if (screen_ != screen) return;
  screen_ = nullptr;
  // With no window above the game screen it goes with it.
  if (QWidget* owner = OutermostWindow(screen->parentWidget())) setParent(owner, windowFlags());
}

void SecondScreenWindow::BuildControls() {
  auto* layout = new QVBoxLayout(this);
  tabs_ = new QTabBar(this);
  tabs_->setObjectName("DualTab");
  QFont tabFont("Arial");
  tabFont.setPointSizeF(9.75);
  tabs_->setFont(tabFont);
  // A tab is filled with the window's colour, and the background picture's
  // brush has none (black under black captions): the tabs keep the desktop's.
  QPalette tabColours = tabs_->palette();
  tabColours.setBrush(QPalette::Window, QApplication::palette().window());
  tabs_->setPalette(tabColours);
  for (const char* caption : ss::kTabCaptions) tabs_->addTab(caption);
  tabs_->setCurrentIndex(static_cast<int>(ss::SecondScreen().CurrentTab));
  layout->addWidget(tabs_);
  pages_ = new QStackedWidget(this);
  layout->addWidget(pages_, 1);

  auto* game = new QWidget(pages_);
  auto* grid = new QGridLayout(game);
  grid->addWidget(BuildSide(1), 0, 0);
  grid->addWidget(BuildSide(2), 0, 1);
  // Designed at 9 points; every paint sets 11, which is all anyone sees.
  // `ScorePicture` holds the line score and, right under it, the count line;
  // it is as high as both and 10 twips more.
  auto* scorePicture = new QWidget(game);
  scorePicture->setObjectName("ScorePicture");
  auto* scoreLayout = new QVBoxLayout(scorePicture);
  scoreLayout->setContentsMargins(0, 0, 0, TwipsToPixels(10));
  scoreLayout->setSpacing(TwipsToPixels(1));
  scorePicture->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  score_ = MakeGrid(scorePicture, "ScoreGrid", 11, true);
  // The gaps between the blocks of three innings are a sliver wide.
  score_->horizontalHeader()->setMinimumSectionSize(1);
  score_->setSelectionMode(QAbstractItemView::NoSelection);
  score_->setMinimumHeight(3 * score_->verticalHeader()->defaultSectionSize() + 6);
  score_->setMaximumHeight(3 * score_->verticalHeader()->defaultSectionSize() + 6);
  score_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ColourOutsideCells(score_, kOutsideCells);
  scoreLayout->addWidget(score_);
  count_ = new QLabel(scorePicture);
  count_->setObjectName("InningOutCountLabel");
  QFont countFont("Courier New");
  countFont.setPointSize(10);
  countFont.setBold(true);
  count_->setFont(countFont);
  scoreLayout->addWidget(count_);
  grid->addWidget(scorePicture, 1, 0, 1, 2);
  pages_->addWidget(game);

  displayGrid_ = new QListWidget(pages_);
  displayGrid_->setObjectName("DisplayGrid");
  QFont reportFont("Courier New");
  reportFont.setStyleHint(QFont::Monospace);
  reportFont.setPointSizeF(8.25);
  displayGrid_->setFont(reportFont);
  displayGrid_->setStyleSheet(QString("QListWidget { background: %1; }").arg(kReportBackground.name()));
  pages_->addWidget(displayGrid_);
  SetDisplayRows(kDesignedReportRows);

  connect(tabs_, &QTabBar::currentChanged, this, [this](int tab) { ChooseTab(tab); });
}

QWidget* SecondScreenWindow::BuildSide(int side) {
  auto* box = new QWidget(this);
  auto* layout = new QGridLayout(box);
  layout->setContentsMargins(2, 2, 2, 2);
  // Made first, so the title and badge lie over it.
  shape_[Z(side)] = new QFrame(box);
  shape_[Z(side)]->setObjectName("TeamShape");
  layout->addWidget(shape_[Z(side)], 0, 0, 1, 2);
  title_[Z(side)] = new QLabel(box);
  title_[Z(side)]->setObjectName("LineupLabel");
  QFont titleFont("Arial");
  titleFont.setPointSize(12);
  titleFont.setBold(true);
  title_[Z(side)]->setFont(titleFont);
  badge_[Z(side)] = new QLabel(box);
  badge_[Z(side)]->setObjectName("TeamAbbrevLabel");
  badge_[Z(side)]->setAlignment(Qt::AlignCenter);
  badge_[Z(side)]->setFixedSize(44, 44);
  layout->addWidget(title_[Z(side)], 0, 0);
  layout->addWidget(badge_[Z(side)], 0, 1);
  // Designed in 8.25 points; each paint gives it the fixed-pitch face.
  lineup_[Z(side)] = MakeGrid(box, "LineupGrid", 8.25);
  bench_[Z(side)] = MakeGrid(box, "LineupBenchGrid", 8);
  bullpen_[Z(side)] = MakeGrid(box, "LineupBullpenGrid", 8);
  bench_[Z(side)]->setToolTip(ss::kBenchToolTip);
  bullpen_[Z(side)]->setToolTip(ss::kBullpenToolTip);
  lineup_[Z(side)]->setMinimumHeight(11 * lineup_[Z(side)]->verticalHeader()->defaultSectionSize() + 6);
  layout->addWidget(lineup_[Z(side)], 1, 0, 1, 2);
  layout->addWidget(bench_[Z(side)], 2, 0, 1, 2);
  layout->addWidget(bullpen_[Z(side)], 3, 0, 1, 2);
  // The bench as tall as the lineup above it; a screen without the room for
  // that shares what it has between the two.
  const QScreen* room = QGuiApplication::primaryScreen();
  if (room && room->availableGeometry().height() >= kRoomForWholeBench)
    bench_[Z(side)]->setMinimumHeight(lineup_[Z(side)]->minimumHeight());
  layout->setRowStretch(1, 1);
  layout->setRowStretch(2, 1);
  auto* picture = new PlayerPanel(box);
  picture->shape = new QFrame(picture);
  picture->shape->setObjectName("PlayerFrameShape");
  picture->shape->setFrameStyle(QFrame::Box | QFrame::Plain);
  name_[Z(side)] = picture->name = new QLabel(picture);
  name_[Z(side)]->setObjectName("PlayerFrame");
  photo_[Z(side)] = new QLabel(box);
  photo_[Z(side)]->setObjectName("PlayerImage");
  photo_[Z(side)]->setFixedSize(60, 90);
  photo_[Z(side)]->setScaledContents(true);
  photo_[Z(side)]->hide();
  panel_[Z(side)] = picture->grid = MakeGrid(picture, "Grid", 8);
  panel_[Z(side)]->setSelectionMode(QAbstractItemView::NoSelection);
  panel_[Z(side)]->setFixedHeight(4 * panel_[Z(side)]->verticalHeader()->defaultSectionSize() + 6);
  panel_[Z(side)]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ColourOutsideCells(panel_[Z(side)], kOutsideCells);
  rating_[Z(side)] = picture->rating = new QLabel(picture);
  rating_[Z(side)]->setObjectName("RatingLabel");
  QFont ratingFont("Courier New");
  ratingFont.setPointSize(8);
  rating_[Z(side)]->setFont(ratingFont);
  picture_[Z(side)] = picture;
  layout->addWidget(picture, 4, 0, 1, 2);
  layout->addWidget(photo_[Z(side)], 4, 1, Qt::AlignTop);

  connect(lineup_[Z(side)], &QTableWidget::cellClicked, this, [this, side](int row, int) { LineupRowClicked(side, row); });
  connect(bench_[Z(side)], &QTableWidget::cellDoubleClicked, this, [this, side](int row, int) { BenchRowViewed(side, row); });
  connect(bullpen_[Z(side)], &QTableWidget::cellDoubleClicked, this,
          [this, side](int row, int) { BullpenRowViewed(side, row); });
  new OtherButtonPress(bench_[Z(side)], [this, side](int row) { BenchRowChosen(side, row); });
  new OtherButtonPress(bullpen_[Z(side)], [this, side](int row) { BullpenRowChosen(side, row); });
  return box;
}

// --- showing and hiding ---

void SecondScreenWindow::AfterGameScreenRepaint() {
  const ss::RepaintStep step = ss::AfterGameScreenRepaint(isVisible());
  if (step.show) {
    // Placed once, as it is made: after that it stays where the person put it.
    if (!placed_) PlaceBesideGameScreen();
    placed_ = true;
    show();
    gShownWindow = this;
  }
  if (step.refresh) Display();
  if (step.hide) hide();
}

void SecondScreenWindow::GameEnded() {
  if (ss::GameEnded()) hide();
}

void SecondScreenWindow::GameLeft() {
  if (ss::GameLeft(isVisible())) hide();
}

void SecondScreenWindow::HideForMainWindow() {
  if (ss::MainWindowActivated() && gShownWindow) gShownWindow->hide();
}

// On a second monitor when there is one, else at the game screen's right
// edge, kept within its monitor.
void SecondScreenWindow::PlaceBesideGameScreen() {
  QScreen* home = screen_ ? screen_->screen() : QGuiApplication::primaryScreen();
  for (QScreen* other : QGuiApplication::screens())
    if (other != home) {
      setScreen(other);
      move(other->availableGeometry().topLeft());
      return;
    }
  if (!home) return;
  const QRect area = home->availableGeometry();
  const int left = screen_ ? screen_->frameGeometry().right() + 1 : area.left();
  move(std::max(area.left(), std::min(left, area.right() - width())), area.top());
}

// --- painting ---

int SecondScreenWindow::CurrentTab() const { return tabs_->currentIndex(); }

void SecondScreenWindow::ChooseTab(int tab) {
  if (tab < 0 || tab >= ss::kTabs) return;
  ss::SecondScreen().CurrentTab = static_cast<ss::Tab>(tab);
  if (tabs_->currentIndex() != tab) tabs_->setCurrentIndex(tab);
  Display();
}

void SecondScreenWindow::Display() {
  pages_->setCurrentIndex(CurrentTab() == 0 ? 0 : 1);
  if (CurrentTab() == 0) PaintGameView();
  else PaintReport();
}

// The report grid's rows: lines kept, blank rows added or the last ones cut.
void SecondScreenWindow::SetDisplayRows(int rows) {
  displayRows_ = rows;
  while (displayGrid_->count() > rows) delete displayGrid_->takeItem(displayGrid_->count() - 1);
  while (displayGrid_->count() < rows) displayGrid_->addItem(QString());
}

void SecondScreenWindow::PaintReport() {
  const std::vector<std::string> lines = ss::ReportTabRows(static_cast<ss::Tab>(CurrentTab()));
  const int count = static_cast<int>(lines.size());
  // Only the box score sizes the grid, 100 spare rows below its lines; the
  // other reports keep the rows it has, grown where their lines need more.
  const int rows = CurrentTab() == static_cast<int>(ss::Tab::Box) ? count + kSpareReportRows : displayRows_;
  displayGrid_->clear();
  for (const std::string& line : lines) displayGrid_->addItem(Q(line));
  SetDisplayRows(std::max(rows, count));
}

void SecondScreenWindow::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) SetDisplayRows(kActivatedReportRows);
}

void SecondScreenWindow::PaintGameView() {
  ss::GameView view = ss::BuildGameView(ss::TakeGameSnapshot());
  if (!view.painted) return;
  view_ = std::move(view);
  for (int side = 1; side <= 2; ++side) {
    const ss::SideView& v = view_.side[Z(side)];
    const QColor fore = FromRgbLong(v.fore), back = FromRgbLong(v.back);
    shape_[Z(side)]->setStyleSheet(QString("QFrame#TeamShape { background: %1; border: 2px solid %2; }")
                                       .arg(back.name(), FromRgbLong(v.third).name()));
    title_[Z(side)]->setText(Q(v.title));
    // An unchanged title is not repainted on every play.
    const QPalette& titleColours = title_[Z(side)]->palette();
    if (!title_[Z(side)]->autoFillBackground() || titleColours.color(QPalette::WindowText) != fore ||
        titleColours.color(QPalette::Window) != back)
      Colour(title_[Z(side)], fore, back);
    badge_[Z(side)]->setText(Q(v.abbreviation));
    badge_[Z(side)]->setStyleSheet(QString("QLabel { color: %1; background: %2; border: 3px solid %1; border-radius: 22px; "
                                           "font: bold 11pt 'Arial'; }")
                                       .arg(fore.name(), back.name()));
    KeepPitcherRow(lineup_[Z(side)], view_.side[Z(side)].lineup);
    // Both sides' lineup columns are shares of side 1's grid.
    Fill(lineup_[Z(side)], v.lineup, fore, back, true, std::max(1, lineup_[1]->viewport()->width()));
    SizeLineupRows(lineup_[Z(side)]);
    // The bench is the lineup grid's size, its fixed column and every row
    // as the lineup's header.
    bench_[Z(side)]->setFont(lineup_[Z(side)]->font());
    Fill(bench_[Z(side)], v.bench, fore, back, true);
    bench_[Z(side)]->verticalHeader()->setMinimumSectionSize(1);
    for (int r = 0; r < bench_[Z(side)]->rowCount(); ++r)
      bench_[Z(side)]->setRowHeight(r, lineup_[Z(side)]->rowHeight(0));
    // The bullpen takes the lineup grid's font; its column 0 is a fixed
    // column, and its rows are as high as the lineup's header.
    bullpen_[Z(side)]->setFont(lineup_[Z(side)]->font());
    Fill(bullpen_[Z(side)], v.bullpen, fore, back, true);
    bullpen_[Z(side)]->verticalHeader()->setMinimumSectionSize(1);
    for (int r = 0; r < bullpen_[Z(side)]->rowCount(); ++r)
      bullpen_[Z(side)]->setRowHeight(r, lineup_[Z(side)]->rowHeight(0));
    Fill(panel_[Z(side)], v.panel, kFixedText, Qt::white, true);
    for (int r = 1; r < panel_[Z(side)]->rowCount(); ++r)
      for (int c = 1; c < panel_[Z(side)]->columnCount(); ++c)
        if (auto* item = panel_[Z(side)]->item(r, c)) item->setBackground(QApplication::palette().base());
    name_[Z(side)]->setText(Q(v.nameLine));
    name_[Z(side)]->setToolTip(Q(v.toolTip));
    Colour(name_[Z(side)], fore, back);
    rating_[Z(side)]->setText(Q(v.summary));
    Colour(rating_[Z(side)], fore, back);
    photo_[Z(side)]->hide();
    bool photoShown = false;
    if (!v.photo.empty()) {
      const QPixmap picture(QString::fromStdString(platform::HostPath(v.photo).string()));
      if (!picture.isNull()) {
        photo_[Z(side)]->setPixmap(picture);
        photo_[Z(side)]->show();
        photoShown = true;
      }
    }
    // The player panel spans the side but for the photo's place beside it while a photo is shown.
    if (auto* layout = qobject_cast<QGridLayout*>(picture_[Z(side)]->parentWidget()->layout())) {
      int row = 0, column = 0, rows = 0, columns = 0;
      layout->getItemPosition(layout->indexOf(picture_[Z(side)]), &row, &column, &rows, &columns);
      const int wanted = photoShown ? 1 : 2;
      if (columns != wanted) {
        layout->removeWidget(picture_[Z(side)]);
        layout->addWidget(picture_[Z(side)], row, column, 1, wanted);
      }
    }
  }
  const auto snapshotColours = ss::TakeGameSnapshot();
  const QColor text = FromRgbLong(snapshotColours.scoreboardFore), back = FromRgbLong(snapshotColours.scoreboardBack);
  Fill(score_, view_.lineScore, text, back, false);
  // Column 0 takes what the rounded widths of the others leave, its names at its top left.
  int others = 0;
  for (int c = 1; c < score_->columnCount(); ++c) others += score_->isColumnHidden(c) ? 0 : score_->columnWidth(c);
  score_->setColumnWidth(0, std::max(1, score_->viewport()->width() - others));
  for (int r = 0; r < score_->rowCount(); ++r)
    if (auto* item = score_->item(r, 0)) item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
  for (int r = 1; r < score_->rowCount(); ++r)
    for (int c = 0; c < score_->columnCount(); ++c)
      if (auto* item = score_->item(r, c)) {
        item->setForeground(text);
        item->setBackground(back);
      }
  count_->setText(Q(view_.countLine));
}

// --- the grids' clicks ---

int SecondScreenWindow::RowPlayer(const ss::GridView& grid, int row) const {
  return row >= 1 && Z(row) < grid.players.size() ? grid.players[Z(row)] : 0;
}

void SecondScreenWindow::LineupRowClicked(int side, int row) {
  const int player = RowPlayer(view_.side[Z(side)].lineup, row);
  // While the other computer's manager has the turn the grids open nothing.
  if (player <= 0 || !screen_ || screen_->TurnLightRed()) {
    QApplication::beep();
    return;
  }
  screen_->ClickPlayerLabel(game::PanelRowCard(side, player, row == 10));
  Display();
}

void SecondScreenWindow::BenchRowViewed(int side, int row) {
  const int player = RowPlayer(view_.side[Z(side)].bench, row);
  // While the other computer's manager has the turn the grids open nothing.
  if (player <= 0 || !screen_ || screen_->TurnLightRed()) {
    QApplication::beep();
    return;
  }
  screen_->ClickPlayerLabel(game::PanelRowCard(side, player, false));
}

void SecondScreenWindow::BullpenRowViewed(int side, int row) {
  const int player = RowPlayer(view_.side[Z(side)].bullpen, row);
  // While the other computer's manager has the turn the grids open nothing.
  if (player <= 0 || !screen_ || screen_->TurnLightRed()) {
    QApplication::beep();
    return;
  }
  screen_->ClickPlayerLabel(game::PanelRowCard(side, player, true));
}

namespace {

ss::SubstitutionTurn TurnOf(GameScreenWindow& screen) {
  auto& session = screen.Session();
  return {.playShowing = screen.PlayShowing(), .turnLightRed = screen.TurnLightRed(),
          .callAwaited = session.CallAwaited() && !session.Busy()};
}

// A refusal said; true when the change may go on. Its question carries the
// stop sign: a player sent in cannot be taken back.
bool Answered(const game::Permission& permission) {
  if (permission.verdict == game::Verdict::Beep) QApplication::beep();
  if (permission.verdict == game::Verdict::Message) platform::ShowMessage(permission.text, permission.title);
  return permission.Allowed() && platform::AskYesNoIrreversible(permission.text, permission.title, true);
}

}  // namespace

void SecondScreenWindow::BenchRowChosen(int side, int row) {
  if (!screen_) return;
  // No row is no player, but the side's refusals beep first.
  const int player = row < 1 ? -1 : RowPlayer(view_.side[Z(side)].bench, row);
  if (!Answered(ss::PinchHitFromGrid(side, player, TurnOf(*screen_)))) return;
  const int before = game::PlayLineCount();
  if (!screen_->Session().SendPinchHitter(side, player)) return;
  rosters::SendLineupWhenHeadToHead();
  screen_->LineupChanged(before);
}

void SecondScreenWindow::BullpenRowChosen(int side, int row) {
  if (!screen_) return;
  // No row is no player, but the side's refusals beep first.
  const int player = row < 1 ? -1 : RowPlayer(view_.side[Z(side)].bullpen, row);
  if (!Answered(ss::PitchingChangeFromGrid(side, player, TurnOf(*screen_)))) return;
  auto& session = screen_->Session();
  const std::string question = ss::UnwarmedQuestion(side, player);
  if (!question.empty() && !platform::AskYesNo(question, question, true)) return;
  if (const std::string notice = ss::WarmUpTimeNotice(side, player); !notice.empty())
    platform::ShowMessage(notice, notice);
  const int before = game::PlayLineCount();
  if (!session.BringInPitcher(side, player, true)) return;
  rosters::SendLineupWhenHeadToHead();
  screen_->LineupChanged(before);
}

}  // namespace halvar::ui
