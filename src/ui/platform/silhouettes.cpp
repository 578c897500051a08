#include "ui/platform/silhouettes.h"

#include <QPainterPath>

namespace halvar::ui {

void PaintPlayerSilhouette(QPainter& p, const QRect& r, bool pitcher, bool left) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(r, QColor(226, 232, 240));
  p.setClipRect(r);
  // Drawn in a 100 × 150 box, then fitted to the slot.
  p.translate(r.topLeft());
  p.scale(r.width() / 100.0, r.height() / 150.0);
  if (left) {
    p.translate(100, 0);
    p.scale(-1, 1);
  }
  const QColor figure(52, 64, 84);
  p.setPen(Qt::NoPen);
  p.setBrush(figure);
  p.drawEllipse(QRectF(38, 14, 24, 26));  // head
  p.drawRect(QRectF(30, 10, 36, 8));      // cap
  QPainterPath body;
  body.moveTo(36, 42);
  body.lineTo(64, 42);
  body.lineTo(68, 92);
  body.lineTo(32, 92);
  body.closeSubpath();
  p.drawPath(body);
  QPen limb(figure, 11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(limb);
  if (pitcher) {
    p.drawLine(QPointF(62, 50), QPointF(84, 30));   // throwing arm up
    p.drawLine(QPointF(38, 50), QPointF(20, 66));   // glove arm
    p.drawLine(QPointF(40, 92), QPointF(26, 140));  // legs in stride
    p.drawLine(QPointF(60, 92), QPointF(82, 128));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(80, 22, 10, 10));          // the ball
  } else {
    p.drawLine(QPointF(38, 52), QPointF(54, 40));   // hands together at the shoulder
    p.drawLine(QPointF(62, 52), QPointF(56, 40));
    p.drawLine(QPointF(40, 92), QPointF(30, 140));  // an open stance
    p.drawLine(QPointF(60, 92), QPointF(70, 140));
    QPen bat(QColor(150, 100, 50), 6, Qt::SolidLine, Qt::RoundCap);
    p.setPen(bat);
    p.drawLine(QPointF(55, 40), QPointF(30, 6));    // the bat over the shoulder
  }
  p.restore();
}

}  // namespace halvar::ui
