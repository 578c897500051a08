// The club's pictures in the roster window's header: the logo file of the
// league's logo folder when it is one the window accepts, else a badge the
// program draws in the club's colours.
#pragma once

#include <QPixmap>
#include <QSize>

namespace halvar::ui::roster {

QPixmap TeamLogoPicture(int team, QSize size);

}  // namespace halvar::ui::roster
