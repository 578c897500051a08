/*
 * Paints the brand picture with its measures taken from the height, and gathers the icon from ball
 * pictures of several sizes.
 */
#include "ui/platform/brand_picture.h"

#include "ui/platform/faces.h"
#include "ui/platform/silhouettes.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <algorithm>

namespace halvar::ui {

// 3478 by 943 in its proportions.
QPixmap BrandPicture(int height) {
  // Multiplying first keeps the fraction: a height of 100 gives 347800 / 943 = 368, where dividing
  // first would give 300.
  const int width = height * 3478 / 943;
  QPixmap picture(width, height);
  picture.fill(Qt::transparent);
  QPainter paint(&picture);
  paint.setRenderHint(QPainter::Antialiasing);
  paint.setPen(Qt::NoPen);
  paint.setBrush(QColor(kBrandColour));
  paint.drawRoundedRect(QRectF(0, 0, width, height), height / 4.0, height / 4.0);
  PaintBall(paint, QRectF(height * 0.15, height * 0.15, height * 0.7, height * 0.7), Qt::NoPen,
            std::max(1.0, height / 20.0));
  QFont font(SansFamilies());
  font.setBold(true);
  font.setItalic(true);
  // A height of 100 starts at 55 pixels; the shrinking below stops at 6, even if the name is still
  // too wide.
  font.setPixelSize(height * 11 / 20);
  const QString name = "Halvar! Baseball";
  // At height 100 the ball ends at 85, and the name has 253 pixels from 100 on, leaving 15 at the
  // right.
  const QRectF room(height * 1.0, 0, width - height * 1.15, height);
  // The name whole, smaller where the font runs wide.
  while (font.pixelSize() > 6 && QFontMetrics(font).horizontalAdvance(name) > room.width())
    font.setPixelSize(font.pixelSize() - 1);
  paint.setFont(font);
  paint.setPen(Qt::white);
  paint.drawText(room, Qt::AlignCenter, name);
  return picture;
}

QIcon ProgramIcon() {
  QIcon icon;
  for (const int size : {16, 32, 48, 256}) icon.addPixmap(BallPicture(size));
  return icon;
}

}  // namespace halvar::ui
