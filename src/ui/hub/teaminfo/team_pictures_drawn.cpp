/*
 * Paints square pictures of a given pixel size, each on a fresh pixmap handed back by value. The
 * logo and uniform take their colours through Rgb and scale each measure by `size`, so the
 * proportions hold at different sizes. The manager's figure is left to PaintPlayerSilhouette.
 */
#include "ui/hub/teaminfo/team_pictures_drawn.h"

#include <QPainter>
#include <QPainterPath>

#include "ui/platform/silhouettes.h"
#include "ui/platform/faces.h"

namespace halvar::ui::hub {

namespace {
// Red sits in the low byte: 0x0000FF gives pure red, 0xFF0000 pure blue; bits above the third byte
// are dropped.
QColor Rgb(int c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
}  // namespace

QPixmap DrawnLogo(const QString& letters, int fill, int text, int border, int size) {
  QPixmap pm(size, size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF disc(size * 0.06, size * 0.06, size * 0.88, size * 0.88);
  // The pen straddles the outline: at size 100 the disc runs from 6 to 94 and its border from 3 to
  // 97, inside the pixmap.
  p.setPen(QPen(Rgb(border), size * 0.06));
  p.setBrush(Rgb(fill));
  p.drawEllipse(disc);
  p.setPen(QPen(Rgb(text), size * 0.02));
  p.drawEllipse(disc.adjusted(size * 0.08, size * 0.08, -size * 0.08, -size * 0.08));
  QFont f(SerifFamilies());
  f.setBold(true);
  f.setPixelSize(static_cast<int>(size * (letters.size() > 2 ? 0.22 : 0.34)));
  p.setFont(f);
  p.drawText(disc, Qt::AlignCenter, letters);
  return pm;
}

QPixmap DrawnUniform(const QString& letters, int body, int trim, bool road, int size) {
  QPixmap pm(size, size);
  pm.fill(QColor(236, 236, 230));
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const double s = size / 100.0;
  QPainterPath shirt;
  shirt.moveTo(35 * s, 12 * s);
  shirt.lineTo(12 * s, 24 * s);
  shirt.lineTo(4 * s, 44 * s);
  shirt.lineTo(18 * s, 50 * s);
  shirt.lineTo(24 * s, 38 * s);
  shirt.lineTo(24 * s, 90 * s);
  shirt.lineTo(76 * s, 90 * s);
  shirt.lineTo(76 * s, 38 * s);
  shirt.lineTo(82 * s, 50 * s);
  shirt.lineTo(96 * s, 44 * s);
  shirt.lineTo(88 * s, 24 * s);
  shirt.lineTo(65 * s, 12 * s);
  shirt.quadTo(50 * s, 24 * s, 35 * s, 12 * s);
  shirt.closeSubpath();
  // Home shirts are light with the club's colour as trim; road shirts take the colour.
  const QColor main = road ? Rgb(body) : QColor(248, 248, 244);
  const QColor edge = road ? Rgb(trim) : Rgb(body);
  p.setPen(QPen(edge, 3 * s));
  p.setBrush(main);
  p.drawPath(shirt);
  p.setPen(QPen(edge, 1.5 * s));
  // The neckline curve dips to 18 of 100 (12/4 + 24/2 + 12/4), so the front line starts just below
  // it, at 21.
  p.drawLine(QPointF(50 * s, 21 * s), QPointF(50 * s, 90 * s));
  QFont f(SansFamilies());
  f.setBold(true);
  f.setItalic(true);
  f.setPixelSize(static_cast<int>(15 * s));
  p.setFont(f);
  p.setPen(edge);
  p.drawText(QRectF(24 * s, 34 * s, 52 * s, 22 * s), Qt::AlignCenter, letters);
  return pm;
}

QPixmap DrawnManager(int size) {
  QPixmap pm(size, size);
  pm.fill(Qt::white);
  QPainter p(&pm);
  PaintPlayerSilhouette(p, QRect(0, 0, size, size), false, false);
  return pm;
}

}  // namespace halvar::ui::hub
