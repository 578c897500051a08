// A window's first size on the screen it opens on, and a page that scrolls
// where the screen is smaller than the page.
#pragma once

#include <QSize>

#include <cmath>

class QLayout;
class QWidget;

namespace halvar::ui {

// A length of the design, in twips, on the screen: fifteen to a pixel.
inline int TwipsToPixels(double twips) { return static_cast<int>(std::lround(twips / 15.0)); }

// The design size kept inside the screen: at most nine tenths of its height
// (eight tenths on a screen over 2.1 times as wide as high) and its width,
// the design's proportions kept.
void FitToScreen(QWidget* window, QSize design);

// A window that grows with the screen: nine tenths of the height of `room`
// (eight tenths on a screen over 2.1 times as wide as high), the design's
// proportions kept; where that does not fit, the design size kept inside
// the screen as FitToScreen keeps it.
QSize ScaledToScreen(QSize room, QSize design);
void ScaleToScreen(QWidget* window, QSize design);

// A window `share` of the screen's height, as wide as the design's
// proportions make it; where that is taller or wider than the screen, the
// design size, kept inside the screen as FitToScreen keeps it.
QSize ScreenShareSize(QSize screen, QSize room, QSize design, double share);
void SizeToScreenShare(QWidget* window, QSize design, double share);

// A scroll area filling `window`, its page a widget of its own with the
// minimum size `page` (none where it is empty; a window's grids keep their
// rows there): the window lays its controls on the widget returned.
QWidget* ScrollingPage(QWidget* window, QSize page);

// A page laid out at its `design` size and shown whole in `window`, scaled
// down to the window's room with its fonts and controls (clicks, keys and the
// lists' pop-ups reach them as they stand): the window lays its controls on
// the widget returned. The page is not a child of the window: it belongs to
// the scene the window shows it in.
QWidget* ScaledPage(QWidget* window, QSize design);

}  // namespace halvar::ui
