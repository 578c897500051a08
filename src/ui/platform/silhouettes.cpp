/*
 * Draws player figures and a baseball onto the caller's painter, each between save and restore so
 * the caller's pen, brush and transform come back unchanged. The silhouette is laid out in fixed
 * box units and scaled to its slot, while the fielder is placed by fractions of the size given.
 * The ball can also be had as a transparent pixmap, painted by the same routine.
 */
#include "ui/platform/silhouettes.h"

#include <QFont>
#include <QPainterPath>

#include <algorithm>

namespace halvar::ui {

void PaintPlayerSilhouette(QPainter& p, const QRect& r, bool pitcher, bool left) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(r, QColor(226, 232, 240));
  // The clip is set before the transform because `r` is in the caller's coordinates; once scaled,
  // the same numbers would cover another area.
  p.setClipRect(r);
  // Drawn in a 100 × 150 box, then fitted to the slot.
  p.translate(r.topLeft());
  p.scale(r.width() / 100.0, r.height() / 150.0);
  if (left) {
    // Together these two steps map x to 100 - x, mirroring the figure within its box: a hand at 84
    // lands at 16.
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

void PaintFielderFigure(QPainter& paint, QSize size, int position, bool leftHanded) {
  paint.save();
  paint.setRenderHint(QPainter::Antialiasing);
  const double w = size.width(), h = size.height();
  // The picture starts at the painter's origin, so a caller wanting it elsewhere translates first.
  paint.fillRect(QRect(QPoint(0, 0), size), QColor(214, 226, 238));
  const QColor uniform(245, 245, 240), cap(40, 60, 110), skin(222, 184, 150);
  // Body, legs and head of a standing player.
  paint.setPen(QPen(QColor(60, 60, 60), 1));
  paint.setBrush(uniform);
  paint.drawRoundedRect(QRectF(w * 0.32, h * 0.34, w * 0.36, h * 0.36), 4, 4);
  paint.drawRect(QRectF(w * 0.35, h * 0.68, w * 0.12, h * 0.26));
  paint.drawRect(QRectF(w * 0.53, h * 0.68, w * 0.12, h * 0.26));
  paint.setBrush(skin);
  paint.drawEllipse(QRectF(w * 0.38, h * 0.1, w * 0.24, h * 0.24));
  paint.setBrush(cap);
  paint.drawChord(QRectF(w * 0.37, h * 0.08, w * 0.26, h * 0.2), 0, 180 * 16);
  // The glove goes on the hand that does not throw; a catcher's is round and larger.
  const bool gloveLeft = !leftHanded;
  const double gx = gloveLeft ? w * 0.12 : w * 0.68;
  // A share of the width used for both axes, which keeps the glove round: 26 pixels for position 2
  // in a picture 100 wide.
  const double glove = position == 2 ? 0.26 : position == 3 ? 0.23 : 0.18;
  paint.setBrush(QColor(139, 90, 43));
  paint.drawEllipse(QRectF(gx, h * 0.4, w * glove, w * glove));
  if (position == 2) {
    paint.setPen(QPen(QColor(30, 30, 30), 1.5));
    for (double y : {0.2, 0.26}) paint.drawLine(QPointF(w * 0.4, h * y), QPointF(w * 0.6, h * y));
  }
  const char* mark = position == 1 ? "P" : position == 2 ? "C" : position == 3 ? "1B" : position <= 6 ? "IF" : "OF";
  QFont f = paint.font();
  f.setBold(true);
  // The floor of 8 pixels takes over below a height of 50: at 40 the share would be only 6.
  f.setPixelSize(std::max(8, static_cast<int>(h * 0.16)));
  paint.setFont(f);
  paint.setPen(cap);
  paint.drawText(QRectF(w * 0.32, h * 0.4, w * 0.36, h * 0.26), Qt::AlignCenter, mark);
  paint.restore();
}

void PaintBall(QPainter& paint, const QRectF& ball, const QPen& outline, double seamWidth) {
  paint.save();
  paint.setRenderHint(QPainter::Antialiasing);
  paint.setPen(outline);
  paint.setBrush(Qt::white);
  paint.drawEllipse(ball);
  paint.setPen(QPen(QColor(200, 30, 30), seamWidth));
  paint.setBrush(Qt::NoBrush);
  // Angles are in sixteenths of a degree. For a ball 100 wide starting at 0, this ellipse spans
  // -55 to 55 and only the 120 degrees around its right end are drawn; the next line mirrors it.
  paint.drawArc(ball.adjusted(-ball.width() * 0.55, 2, -ball.width() * 0.45, -2), -60 * 16, 120 * 16);
  paint.drawArc(ball.adjusted(ball.width() * 0.45, 2, ball.width() * 0.55, -2), 120 * 16, 120 * 16);
  paint.restore();
}

QPixmap BallPicture(int size) {
  QPixmap picture(size, size);
  // A new pixmap's pixels are undefined until filled, and the ball leaves the corners untouched.
  picture.fill(Qt::transparent);
  QPainter paint(&picture);
  // The one-pixel inset leaves room for the outline at the edges; the seam is 2 wide at size 48
  // and never under 1.
  PaintBall(paint, QRectF(1, 1, size - 2, size - 2), QPen(QColor(120, 120, 120), 1), std::max(1.0, size / 24.0));
  return picture;
}

}  // namespace halvar::ui
