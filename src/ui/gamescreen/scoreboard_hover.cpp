// The scoreboard's hover panels.
#include "ui/gamescreen/scoreboard_hover.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include <QEvent>
#include <QFontMetrics>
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
    line->setWordWrap(true);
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
  // At least as wide and high as its lines and "Hide" need, whatever the font set.
  const QFontMetrics fm(font);
  int widest = 0;
  for (const std::string& line : lines)
    widest = std::max(widest, fm.horizontalAdvance(" " + Q(platform::Cp1252ToUtf8(line))));
  const int needH = static_cast<int>(lines.size()) * fm.lineSpacing() + 8 + hide->sizeHint().height() + 8;
  const int w = std::max(widest + 12, static_cast<int>(std::lround(l.panel.width / kTwips)));
  const int h = std::max(needH, static_cast<int>(std::lround(l.panel.height / kTwips)));
  const int left = std::clamp(board.left() + board.width() / 2 - w / 2, 0, std::max(0, field_->width() - w));
  // Over the screen's panels too: placed in the window, where the field stands in it.
  const QRect at(field_->mapTo(box_->parentWidget(), QPoint(left, board.bottom() + 1)), QSize(w, h));
  // "Hide" centred, lifted from the foot as the layout lifts it.
  const int lift = static_cast<int>(std::lround((l.panel.height - l.hideTop) / kTwips));
  const QPoint hideAt(w / 2 - hide->sizeHint().width() / 2, h - lift);
  box_->ShowLines(lines, at, hideAt);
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
  // each play wrapped within its line rather than cut; the foot 200 twips under the last.
  const QRect board = field_->ScoreboardRect();
  const int w = board.width();
  const int left = static_cast<int>(std::lround(kHalfInset / kTwips));
  const int lineW = std::max(1, w - static_cast<int>(std::lround(kHalfNarrower / kTwips)));
  header_->setGeometry(left, left, lineW, header_->sizeHint().height());
  int bottom = header_->geometry().bottom() + 1;
  for (std::size_t k = 0; k < plays_.size(); ++k) {
    QLabel* line = plays_[k];
    if (k >= texts.plays.size()) {
      line->hide();
      continue;
    }
    line->setText(Q(platform::Cp1252ToUtf8(texts.plays[k])));
    line->setGeometry(left, bottom, lineW, line->heightForWidth(lineW));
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
