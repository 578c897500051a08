// The program's own stock figures for a player without a photo: a batter in
// his stance or a pitcher in his delivery, facing by hand, drawn in flat
// shapes so any size stays clean; and a ball with its seams.
#pragma once

#include <QPainter>
#include <QPixmap>
#include <QPen>
#include <QRect>
#include <QSize>

namespace halvar::ui {

// Fills `r` with the figure on a light ground; `left` mirrors it.
void PaintPlayerSilhouette(QPainter& p, const QRect& r, bool pitcher, bool left);

// A standing fielder of `position` (1 pitcher to 9 right field) filling a
// picture of `size`, the glove on the hand a thrower `leftHanded` catches
// with, his position's mark on his shirt.
void PaintFielderFigure(QPainter& paint, QSize size, int position, bool leftHanded);

// A white ball filling `ball`, drawn with `outline`, and its red seams.
void PaintBall(QPainter& paint, const QRectF& ball, const QPen& outline, double seamWidth);
// The ball on a clear ground, `size` pixels square.
QPixmap BallPicture(int size);

}  // namespace halvar::ui
