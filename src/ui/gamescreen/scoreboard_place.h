// The painted scoreboard's place on the game screen as the setup keeps it,
// and its drag: pressed on the board, it follows the pointer and is kept,
// and the setup saved, where it is dropped.
#pragma once

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include "season/setup/screen_locations.h"

class QWidget;

namespace halvar::ui {

// Where a scoreboard of `size` stands on `field`, in the field's pixels: the
// kept place (twips from the game screen's top-left), held on the field, or
// `screensOwn` while none is kept. The field remembers it for the drag and
// for "Default Screen Locations".
QRectF PlaceScoreboard(QWidget& field, QSizeF size, QPointF screensOwn);

// Where the scoreboard was last painted on `field`, in the field's pixels;
// empty before the first paint.
QRectF PaintedScoreboard(const QWidget& field);

// What "Default Screen Locations" measures on the game screen: its width and
// the scoreboard last painted on `field` (the opening widths for what is not
// painted yet).
season::ScreenWidths MeasuredScreenWidths(const QWidget& field);

// Where the bullpen panel stands on `field`, in the field's pixels: the kept
// place held on the field, or `screensOwn` while none is kept.
QRectF PlaceBullpen(const QWidget& field, const QRectF& screensOwn);
// The bullpen panel dropped at `topLeft` (the field's pixels): its place kept
// and the setup saved; false when the setup could not be written.
bool KeepBullpenDrop(const QWidget& field, QPointF topLeft);

class ScoreboardDrag : public QObject {
 public:
  // Watches `field`'s mouse; the drag goes with the field.
  explicit ScoreboardDrag(QWidget* field);

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  QWidget* field_;
  bool dragging_ = false;
  bool moved_ = false;
  QPointF grab_;  // the pointer within the board
};

}  // namespace halvar::ui
