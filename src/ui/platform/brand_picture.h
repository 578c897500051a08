// The program's own brand picture: its name on a field of the menu bar's
// colour beside a ball, drawn at any height.
#pragma once

#include <QPainter>
#include <QPixmap>
#include <QRectF>

namespace halvar::ui {

inline constexpr const char* kBrandColour = "#1f3a68";

QPixmap BrandPicture(int height);

// The two red seams across a ball drawn in `ball`, `width` pixels thick.
void DrawBallSeams(QPainter& paint, const QRectF& ball, double width);

}  // namespace halvar::ui
