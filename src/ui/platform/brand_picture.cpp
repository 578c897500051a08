#include "ui/platform/brand_picture.h"

#include "ui/platform/faces.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <algorithm>

namespace halvar::ui {

void DrawBallSeams(QPainter& paint, const QRectF& ball, double width) {
  paint.setPen(QPen(QColor(200, 30, 30), width));
  paint.setBrush(Qt::NoBrush);
  paint.drawArc(ball.adjusted(-ball.width() * 0.55, 2, -ball.width() * 0.45, -2), -60 * 16, 120 * 16);
  paint.drawArc(ball.adjusted(ball.width() * 0.45, 2, ball.width() * 0.55, -2), 120 * 16, 120 * 16);
}

// 3478 by 943 in its proportions.
QPixmap BrandPicture(int height) {
  const int width = height * 3478 / 943;
  QPixmap picture(width, height);
  picture.fill(Qt::transparent);
  QPainter paint(&picture);
  paint.setRenderHint(QPainter::Antialiasing);
  paint.setPen(Qt::NoPen);
  paint.setBrush(QColor(kBrandColour));
  paint.drawRoundedRect(QRectF(0, 0, width, height), height / 4.0, height / 4.0);
  const QRectF ball(height * 0.15, height * 0.15, height * 0.7, height * 0.7);
  paint.setBrush(Qt::white);
  paint.drawEllipse(ball);
  DrawBallSeams(paint, ball, std::max(1.0, height / 20.0));
  QFont font(SansFamilies());
  font.setBold(true);
  font.setItalic(true);
  font.setPixelSize(height * 11 / 20);
  const QString name = "Halvar! Baseball";
  const QRectF room(height * 1.0, 0, width - height * 1.15, height);
  // The name whole, smaller where the font runs wide.
  while (font.pixelSize() > 6 && QFontMetrics(font).horizontalAdvance(name) > room.width())
    font.setPixelSize(font.pixelSize() - 1);
  paint.setFont(font);
  paint.setPen(Qt::white);
  paint.drawText(room, Qt::AlignCenter, name);
  return picture;
}

}  // namespace halvar::ui
