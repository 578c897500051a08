// A club's text colour on its own back colour, kept where it can be read.
#pragma once

#include <QColor>

namespace halvar::ui {

// The contrast of two colours as the eye reads text on a background: from 1
// (the same light) to 21 (black and white).
double Contrast(const QColor& a, const QColor& b);

// `fore` where it reads on `back`; else white or black, whichever reads
// better there. A grey, white or black text needs a contrast of 3; a
// coloured one (a club's blue on its darker blue) 3.5, as its hue tells
// less apart from the back's.
QColor ReadableOn(const QColor& fore, const QColor& back);

}  // namespace halvar::ui
