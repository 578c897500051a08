/*
 * Turns each colour into one luminance, compares two luminances as a ratio, and swaps a text
 * colour whose ratio falls short for white or black.
 */
#include "ui/platform/readable_colours.h"

#include <algorithm>
#include <cmath>

namespace halvar::ui {

namespace {

constexpr double kNeutralContrast = 3.0;
constexpr double kColouredContrast = 3.5;
// The most a colour's red, green and blue may differ and it still be a grey.
constexpr int kGreyTolerance = 24;

double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c) {
  return 0.2126 * Linear(c.red()) + 0.7152 * Linear(c.green()) + 0.0722 * Linear(c.blue());
}

bool Neutral(const QColor& c) {
  // A spread of exactly 24 still counts as grey: (200, 210, 224) does, (200, 210, 225) does not.
  return std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) <= kGreyTolerance;
}

}  // namespace

double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  // The 0.05 keeps the divisor above zero for black: white on black gives 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& fore, const QColor& back) {
  const double needed = Neutral(fore) ? kNeutralContrast : kColouredContrast;
  if (Contrast(fore, back) >= needed) return fore;
  const QColor white(Qt::white), black(Qt::black);
  return Contrast(white, back) >= Contrast(black, back) ? white : black;
}

}  // namespace halvar::ui
