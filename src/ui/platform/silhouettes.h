// The program's own stock figures for a player without a photo: a batter in
// his stance or a pitcher in his delivery, facing by hand, drawn in flat
// shapes so any size stays clean.
#pragma once

#include <QPainter>
#include <QRect>

namespace halvar::ui {

// Fills `r` with the figure on a light ground; `left` mirrors it.
void PaintPlayerSilhouette(QPainter& p, const QRect& r, bool pitcher, bool left);

}  // namespace halvar::ui
