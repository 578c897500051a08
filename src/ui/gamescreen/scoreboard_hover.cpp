// The scoreboard's hover panels.
#include "ui/gamescreen/scoreboard_hover.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "game/dialogs/common.h"
#include "game/display_options.h"
#include "game/hover_panels.h"
#include "game/screen_paint.h"
#include "game/screen_paint_screen.h"
#include "platform/encoding.h"
#include "ui/gamescreen/box_panel.h"
#include "ui/gamescreen/screen_painter.h"

namespace halvar::ui {
namespace {

constexpr double kTwips = 15;               // twips a pixel
constexpr double kColumnScale = 0.85 / kTwips;  // the painter's columns, a little tighter than the form's
constexpr double kCountTopTwips = 100;       // the top of the count's line hides the box
constexpr int kGridGap = 50;                 // twips between the board and the half-inning panel
constexpr double kHalfInset = 55;            // twips: the heading's and the plays' left
constexpr double kHalfNarrower = 180;        // twips: the plays' width short of the panel's
constexpr double kHalfFoot = 200;            // twips under the last play

QString Q(const std::string& s) { return QString::fromStdString(s); }
QString Css(unsigned rgb) { return QString("rgb(%1,%2,%3)").arg(rgb & 0xFF).arg((rgb >> 8) & 0xFF).arg((rgb >> 16) & 0xFF); }

// The board's row height as the painter lays it: four rows and a margin of six.
double RowHeight(const QRect& board) { return (board.height() - 6) / 4.0; }

}  // namespace

ScoreboardHover::ScoreboardHover(PaintedField* field, std::function<BoxPanel*()> boxPanel)
    : QObject(field), field_(field), boxPanel_(std::move(boxPanel)) {
  field->installEventFilter(this);
  field->SetHalfInningPanel([this] { HideHalfInning(); }, [this] { return half_ && half_->isVisible(); });
}

void ScoreboardHover::BuildPanels() {
  if (half_) return;
  box_ = boxPanel_();
  half_ = new QFrame(field_->window());
  half_->setObjectName("BatterDayPicture");
  half_->setFrameShape(QFrame::Box);
  half_->setStyleSheet("QFrame#BatterDayPicture { background: white; }");
  header_ = new QLabel(half_);
  header_->setObjectName("BatterDayHeader");
  header_->setAlignment(Qt::AlignCenter);
  std::vector<QWidget*> clickable{half_, header_};
  for (int k = 0; k < game::kHalfInningLines; ++k) {
    auto* line = new QLabel(half_);
    line->setObjectName("BatterDayLabel");
    line->setTextFormat(Qt::PlainText);
    line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    line->setStyleSheet("color: black;");
    line->hide();
    plays_.push_back(line);
    clickable.push_back(line);
  }
  // A click on the panel, its heading or its plays puts it away.
  for (QWidget* w : clickable) w->installEventFilter(this);
  half_->hide();
}

bool ScoreboardHover::eventFilter(QObject* watched, QEvent* e) {
  if (watched == field_ && e->type() == QEvent::MouseMove) PointerAt(static_cast<QMouseEvent*>(e)->position());
  if (half_ && watched != field_ && e->type() == QEvent::MouseButtonPress) {
    HideHalfInning();
    return true;
  }
  return QObject::eventFilter(watched, e);
}

void ScoreboardHover::HideHalfInning() {
  if (half_) half_->hide();
  // Forgotten too, so that the same cell shows its plays again when the pointer comes back.
  game::HalfInningPanelFor({});
}

void ScoreboardHover::PointerAt(QPointF at) {
  const QRect board = field_->ScoreboardRect();
  if (!field_->Screen().scoreboard.visible || board.isEmpty() || !board.contains(at.toPoint())) {
    // On the park, off the line score: a half-inning's plays shown go.
    if (half_ && half_->isVisible()) HideHalfInning();
    return;
  }
  const double rowH = RowHeight(board);
  const QPointF within = at - QPointF(board.left(), board.top());
  const double countTop = 2 + 3 * rowH;
  if (within.y() >= countTop) OverCount(QPointF(within.x(), within.y() - countTop));
  else OverGrid(QPointF(within.x() - 4, within.y() - 2));
}

void ScoreboardHover::OverCount(QPointF within) {
  if (field_->ScreenBusy() || !game::GameHasLeftItsStart() || game::DisplaySetting("MouseOverBoxScore") == 0) return;
  BuildPanels();
  // The batter's-day picture goes, whichever it shows: his plays or a half-inning's.
  HideHalfInning();
  field_->HideDayList();
  if (within.y() * kTwips < kCountTopTwips) {
    box_->hide();
    return;
  }
  if (box_->isVisible()) return;
  ShowBox();
}

void ScoreboardHover::ShowBox() {
  const std::vector<std::string> lines = game::MouseOverBoxLines();
  const QRect park = field_->ParkRect();
  const QRect board = field_->ScoreboardRect();
  const auto twips = [](const QRect& r) {
    return game::Rect{r.left() * kTwips, r.top() * kTwips, r.width() * kTwips, r.height() * kTwips};
  };
  const QPushButton* hide = box_->HideCommand();
  const QFont font = box_->Text()->font();
  const game::MouseOverBoxLayout l =
      game::LayOutMouseOverBox(twips(park), twips(board), static_cast<int>(lines.size()), font.pointSizeF(),
                               hide->sizeHint().width() * kTwips, hide->sizeHint().height() * kTwips);
  const auto px = [](double t) { return static_cast<int>(std::lround(t / kTwips)); };
  // Placed in the window, where the field stands in it: over the screen's panels too.
  const QRect at(field_->mapTo(box_->parentWidget(), QPoint(px(l.panel.left), px(l.panel.top))),
                 QSize(px(l.panel.width), px(l.panel.height)));
  box_->ShowLines(lines, at, QPoint(px(l.hideLeft), px(l.hideTop)));
}

void ScoreboardHover::OverGrid(QPointF within) {
  if (game::DisplaySetting("ScoreboardSize") != 2 || field_->ScreenBusy()) return;
  BuildPanels();
  box_->hide();
  const game::ScoreboardCells& b = field_->Screen().scoreboard;
  std::vector<double> widths;
  for (const double w : b.width) widths.push_back(w * kColumnScale);
  const double rowH = RowHeight(field_->ScoreboardRect());
  const std::vector<int> innings(b.scoreGridInnings.begin(), b.scoreGridInnings.begin() + game::kScoreColumns);
  const game::ScoreGridCell cell = game::CellUnderPointer(within.x(), within.y(), widths, {rowH, rowH, rowH}, innings);
  // The batter's plays stand where a half-inning's would: any step that
  // hides the panel, or fills it, puts them away.
  if (cell.nameColumn) {
    field_->HideDayList();
    return HideHalfInning();
  }
  switch (game::HalfInningPanelFor(cell)) {
    case game::HalfInningAction::Keep: return;
    case game::HalfInningAction::Hide:
      field_->HideDayList();
      half_->hide();
      return;
    case game::HalfInningAction::Show: field_->HideDayList(); break;
  }
  const game::HalfInningPlays texts = game::HalfInningPanelTexts(cell.inning, cell.row);
  header_->setText(Q(platform::Cp1252ToUtf8(texts.header)));
  // The row's club in its lineup header's colours (the visitors' too, not their road ones).
  constexpr std::int32_t kWhite = 0xFFFFFF;
  const auto [ink, back] =
      game::dialogs::ClubColours(std::clamp(cell.row, 1, 2)).value_or(std::pair<std::int32_t, std::int32_t>{0, kWhite});
  header_->setStyleSheet("background: " + Css(static_cast<unsigned>(back)) + "; color: " + Css(static_cast<unsigned>(ink)) +
                         "; font-weight: bold;");
  // The board's width; the heading and the plays inset as the form has them,
  // each play on its own label, one line at its designed top; the foot 200
  // twips under the last.
  const QRect board = field_->ScoreboardRect();
  const int w = board.width();
  const int left = static_cast<int>(std::lround(kHalfInset / kTwips));
  const int lineW = std::max(1, w - static_cast<int>(std::lround(kHalfNarrower / kTwips)));
  DayLabelPlaces places = DayLabelPlacesOf(field_->font(), 0);
  header_->setFont(places.headingFont);
  header_->setGeometry(left, left, lineW, places.headingHeight);
  places = DayLabelPlacesOf(field_->font(), header_->geometry().bottom());
  int bottom = header_->geometry().bottom() + 1;
  for (std::size_t k = 0; k < plays_.size(); ++k) {
    QLabel* line = plays_[k];
    if (k >= texts.plays.size()) {
      line->hide();
      continue;
    }
    line->setFont(places.font);
    line->setText(Q(platform::Cp1252ToUtf8(texts.plays[k])));
    line->setGeometry(left, places.Top(static_cast<int>(k)), lineW, places.height);
    line->show();
    bottom = line->geometry().bottom() + 1;
  }
  const int h = bottom + static_cast<int>(std::lround(kHalfFoot / kTwips));
  const int top = board.bottom() + 1 + static_cast<int>(kGridGap / kTwips);
  const QPoint at(board.left(), top);
  half_->setGeometry(QRect(field_->mapTo(half_->parentWidget(), at), QSize(w, h)));
  half_->show();
  half_->raise();
}

}  // namespace halvar::ui
