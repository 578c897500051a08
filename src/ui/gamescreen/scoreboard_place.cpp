// The scoreboard's kept place and its drag.
#include "ui/gamescreen/scoreboard_place.h"

#include <QMouseEvent>
#include <QVariant>
#include <QWidget>

#include "league/files/setup.h"
#include "platform/dialogs.h"

namespace halvar::ui {

namespace {

// Converts between two coordinate systems: the kept places are twips from the window's top-left,
// while painting and the mouse work in the field's pixels. PlaceScoreboard settles the board's
// rectangle and stores it as a property on the field widget; the drag's hit test and the width
// measurement read it from there, so it must run before either can find a board. A drag rewrites
// the kept place at each move and asks for a repaint, and the setup is saved at the release.
constexpr double kTwipsPerPixel = 15;
const char* const kBoardProperty = "halvarScoreboardRect";

QRectF BoardOn(const QWidget& field) { return field.property(kBoardProperty).toRectF(); }

// The field's top-left on the game screen, in pixels.
QPointF FieldOrigin(const QWidget& field) { return field.mapTo(field.window(), QPoint(0, 0)); }

// A panel of `size` at its kept place (twips from the game screen's top-left),
// held on the field, in the field's pixels.
QPointF HeldOnField(const QWidget& field, const season::PanelPlace& kept, QSizeF size) {
  const QPointF origin = FieldOrigin(field);
  // With the field's origin at (100, 50), a kept left of 3000 twips is 200 pixels on the screen,
  // so 100 on the field, before the hold to the field's size.
  const season::PanelPlace held =
      season::HeldOnScreen({kept.left / kTwipsPerPixel - origin.x(), kept.top / kTwipsPerPixel - origin.y(), true},
                           field.width(), field.height(), size.width(), size.height());
  return {held.left, held.top};
}

// A point of the field, in twips from the game screen's top-left.
QPointF ScreenTwips(const QWidget& field, QPointF onField) { return (FieldOrigin(field) + onField) * kTwipsPerPixel; }

}  // namespace

QRectF PlaceScoreboard(QWidget& field, QSizeF size, QPointF screensOwn) {
  QPointF at = screensOwn;
  const season::PanelPlace kept = season::KeptScoreboardPlace();
  if (kept.kept) at = HeldOnField(field, kept, size);
  const QRectF board(at, size);
  field.setProperty(kBoardProperty, board);
  return board;
}

QRectF PlaceBullpen(const QWidget& field, const QRectF& screensOwn) {
  const season::PanelPlace kept = season::KeptBullpenPlace();
  if (!kept.kept) return screensOwn;
  return QRectF(HeldOnField(field, kept, screensOwn.size()), screensOwn.size());
}

bool KeepBullpenDrop(const QWidget& field, QPointF topLeft) {
  const QPointF twips = ScreenTwips(field, topLeft);
  season::KeepBullpenPlace(twips.x(), twips.y());
  return league::SaveGameSetup();
}

QRectF PaintedScoreboard(const QWidget& field) { return BoardOn(field); }

season::ScreenWidths MeasuredScreenWidths(const QWidget& field) {
  season::ScreenWidths widths = season::kOpeningScreenWidths;
  widths.screen = field.window()->width() * kTwipsPerPixel;
  const QRectF board = BoardOn(field);
  // Before any board is placed the property reads as an empty rectangle, and the opening width
  // stays.
  if (board.width() > 0) widths.scoreboard = board.width() * kTwipsPerPixel;
  return widths;
}

ScoreboardDrag::ScoreboardDrag(QWidget* field) : QObject(field), field_(field) { field->installEventFilter(this); }

bool ScoreboardDrag::eventFilter(QObject* watched, QEvent* e) {
  if (watched != field_) return false;
  switch (e->type()) {
    case QEvent::MouseButtonPress: {
      const auto* press = static_cast<QMouseEvent*>(e);
      const QRectF board = BoardOn(*field_);
      // An empty rectangle contains no point, so no drag starts before the board is placed; a
      // refused press goes on to the field.
      if (press->button() != Qt::LeftButton || !board.contains(press->position())) return false;
      dragging_ = true;
      moved_ = false;
      // A press at (130, 40) on a board at (100, 20) gives (30, 20); taking this off each later
      // pointer position keeps the board from jumping its corner to the pointer.
      grab_ = press->position() - board.topLeft();
      return true;
    }
    case QEvent::MouseMove: {
      if (!dragging_) return false;
      const auto* move = static_cast<QMouseEvent*>(e);
      const QPointF twips = ScreenTwips(*field_, move->position() - grab_);
      season::KeepScoreboardPlace(twips.x(), twips.y());
      moved_ = true;
      field_->update();
      return true;
    }
    case QEvent::MouseButtonRelease: {
      if (!dragging_) return false;
      dragging_ = false;
      // A click without a move kept no new place, so the setup is not written.
      if (moved_ && !league::SaveGameSetup())
        platform::ShowMessage("The scoreboard's place could not be saved in the game preferences.", "Warning!");
      return true;
    }
    default:
      return false;
  }
}

}  // namespace halvar::ui
