// The program's own brand picture: its name on a field of the menu bar's
// colour beside a ball, drawn at any height.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace halvar::ui {

inline constexpr const char* kBrandColour = "#1f3a68";

QPixmap BrandPicture(int height);

// The program's icon: the ball with its red seams, drawn at each size a
// window manager asks for.
QIcon ProgramIcon();

}  // namespace halvar::ui
