// The weather pictures, painted: sky, sun, moon, clouds, rain, snow and a dome.
#include "ui/setup/weather_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

#include "season/setup/weather_icon.h"

namespace halvar::ui {

namespace {

using season::WeatherIcon;

// The gradient runs top to bottom and fills the whole square opaquely, so the sky has to go down
// before anything else in a picture.
void DrawSky(QPainter& p, double s, bool night) {
  QLinearGradient sky(0, 0, 0, s);
  sky.setColorAt(0, night ? QColor(10, 20, 60) : QColor(120, 180, 240));
  sky.setColorAt(1, night ? QColor(40, 50, 100) : QColor(200, 230, 255));
  p.fillRect(QRectF(0, 0, s, s), sky);
}

// Twelve rays, 30 degrees apart, run from 1.3 to 1.75 radii out from the centre. With half the
// pen's width the sun reaches about 1.84 radii, so a radius of 0.2 of the side needs about 0.37 of
// it free all round.
void DrawSun(QPainter& p, QPointF centre, double radius) {
  p.setPen(QPen(QColor(250, 190, 20), radius * 0.18, Qt::SolidLine, Qt::RoundCap));
  for (int k = 0; k < 12; ++k) {
    const double a = k * std::numbers::pi / 6;
    const QPointF d(std::cos(a), std::sin(a));
    p.drawLine(centre + d * radius * 1.3, centre + d * radius * 1.75);
  }
  QRadialGradient glow(centre, radius);
  glow.setColorAt(0, QColor(255, 245, 150));
  glow.setColorAt(1, QColor(250, 200, 30));
  // The ray pen is still set here and would draw a thick rim round the disc.
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(centre, radius, radius);
}

void DrawMoon(QPainter& p, double s) {
  QPainterPath moon;
  moon.addEllipse(QPointF(s * 0.5, s * 0.45), s * 0.28, s * 0.28);
  QPainterPath bite;
  bite.addEllipse(QPointF(s * 0.64, s * 0.36), s * 0.24, s * 0.24);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(245, 240, 200));
  // The crescent is cut as a shape, not overpainted, so the sky's gradient shows through the bite.
  p.drawPath(moon.subtracted(bite));
  p.setBrush(QColor(255, 255, 230));
  for (const QPointF star : {QPointF(0.2, 0.2), QPointF(0.82, 0.72), QPointF(0.25, 0.8), QPointF(0.85, 0.15)})
    p.drawEllipse(QPointF(star.x() * s, star.y() * s), s * 0.018, s * 0.018);
}

// `top` is in pixels, already scaled by the side. The middle puff rises 0.11 of the side above it,
// and the flat base lies 0.28 below it.
void DrawCloud(QPainter& p, double s, double top, QColor colour) {
  QPainterPath cloud;
  // The puffs overlap: wound, so the overlaps fill instead of cutting holes.
  cloud.setFillRule(Qt::WindingFill);
  cloud.addEllipse(QPointF(s * 0.32, top + s * 0.14), s * 0.17, s * 0.14);
  cloud.addEllipse(QPointF(s * 0.52, top + s * 0.07), s * 0.21, s * 0.18);
  cloud.addEllipse(QPointF(s * 0.71, top + s * 0.15), s * 0.16, s * 0.13);
  cloud.addRoundedRect(QRectF(s * 0.15, top + s * 0.12, s * 0.72, s * 0.16), s * 0.08, s * 0.08);
  p.setPen(QPen(colour.darker(125), s * 0.012));
  p.setBrush(colour);
  // Simplifying merges the puffs and the bar into one outline; otherwise the pen would trace their
  // edges inside the cloud.
  p.drawPath(cloud.simplified());
}

void DrawRain(QPainter& p, double s, int drops, double width) {
  p.setPen(QPen(QColor(40, 90, 200), s * width, Qt::SolidLine, Qt::RoundCap));
  for (int k = 0; k < drops; ++k) {
    // Spreads the drops evenly from 0.2 to 0.8 of the side: three drops fall at 0.2, 0.5 and 0.8.
    // The lower bound of 1 avoids dividing by zero for a single drop.
    const double x = s * (0.2 + 0.6 * k / std::max(drops - 1, 1));
    const double y = s * (0.6 + 0.08 * (k % 2));
    p.drawLine(QPointF(x, y), QPointF(x - s * 0.05, y + s * 0.16));
  }
}

void DrawSnow(QPainter& p, double s) {
  p.setPen(QPen(Qt::white, s * 0.02, Qt::SolidLine, Qt::RoundCap));
  for (const QPointF flake : {QPointF(0.28, 0.7), QPointF(0.5, 0.78), QPointF(0.72, 0.7), QPointF(0.4, 0.9),
                              QPointF(0.62, 0.9)}) {
    const QPointF c(flake.x() * s, flake.y() * s);
    // Three strokes through the centre, 60 degrees apart, make a six-armed flake.
    for (int k = 0; k < 3; ++k) {
      const double a = k * std::numbers::pi / 3;
      const QPointF d(std::cos(a) * s * 0.05, std::sin(a) * s * 0.05);
      p.drawLine(c - d, c + d);
    }
  }
}

void DrawDome(QPainter& p, double s) {
  p.fillRect(QRectF(0, 0, s, s), QColor(90, 90, 100));
  QLinearGradient shell(0, s * 0.25, 0, s * 0.75);
  shell.setColorAt(0, QColor(235, 235, 240));
  shell.setColorAt(1, QColor(170, 175, 185));
  p.setPen(QPen(QColor(60, 60, 70), s * 0.015));
  p.setBrush(shell);
  // Qt counts angles in sixteenths of a degree, so this is the upper half of the ellipse. Its box
  // runs past the bottom of the picture, but the half drawn ends at 0.7 of the side.
  p.drawChord(QRectF(s * 0.1, s * 0.3, s * 0.8, s * 0.8), 0, 180 * 16);
  p.setPen(QPen(QColor(120, 120, 130), s * 0.01));
  // Each rib's box is narrower by 0.2 but keeps the same centre and height, so the ribs meet at
  // the crown.
  for (int k = 1; k < 4; ++k) p.drawArc(QRectF(s * (0.1 + 0.1 * k), s * 0.3, s * (0.8 - 0.2 * k), s * 0.8), 0, 180 * 16);
  // Painted last, to cover the shell's flat lower edge.
  p.fillRect(QRectF(s * 0.08, s * 0.7, s * 0.84, s * 0.06), QColor(60, 120, 60));
}

}  // namespace

// A number that matches no icon gets the clear day picture through the default case.
QPixmap WeatherIconPixmap(int icon, int size) {
  QPixmap picture(size, size);
  // A new pixmap's pixels are undefined until filled.
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  const double s = size;
  switch (static_cast<WeatherIcon>(icon)) {
    case WeatherIcon::ClearNight:
      DrawSky(p, s, true);
      DrawMoon(p, s);
      break;
    case WeatherIcon::Clouds:
      DrawSky(p, s, false);
      DrawSun(p, QPointF(s * 0.64, s * 0.36), s * 0.16);
      // Drawn after the sun, so the cloud hides its lower part.
      DrawCloud(p, s, s * 0.4, QColor(235, 235, 240));
      break;
    case WeatherIcon::DarkClouds:
      DrawSky(p, s, false);
      DrawCloud(p, s, s * 0.2, QColor(150, 150, 160));
      DrawCloud(p, s, s * 0.42, QColor(110, 110, 120));
      break;
    case WeatherIcon::LightRain:
      DrawSky(p, s, false);
      DrawCloud(p, s, s * 0.25, QColor(170, 170, 180));
      DrawRain(p, s, 3, 0.025);
      break;
    case WeatherIcon::Rain:
      DrawSky(p, s, false);
      DrawCloud(p, s, s * 0.25, QColor(130, 130, 140));
      DrawRain(p, s, 5, 0.03);
      break;
    case WeatherIcon::HeavyRain:
      // Heavy rain borrows the night sky's colours for its darkness, without a moon.
      DrawSky(p, s, true);
      DrawCloud(p, s, s * 0.2, QColor(90, 90, 100));
      DrawRain(p, s, 7, 0.04);
      break;
    case WeatherIcon::Snow:
      DrawSky(p, s, false);
      DrawCloud(p, s, s * 0.25, QColor(200, 200, 210));
      DrawSnow(p, s);
      break;
    case WeatherIcon::Dome:
      DrawDome(p, s);
      break;
    case WeatherIcon::ClearDay:
    default:
      DrawSky(p, s, false);
      DrawSun(p, QPointF(s * 0.5, s * 0.5), s * 0.2);
      break;
  }
  return picture;
}

}  // namespace halvar::ui
