// The club's pictures in the roster window's header: the logo file of the
// league's logo folder when it is one the window accepts, else a badge the
// program draws in the club's colours.
#pragma once

#include <QPixmap>
#include <QSize>

#include "rosters/team_pictures.h"

namespace halvar::ui::roster {

QPixmap TeamLogoPicture(int team, QSize size);

// A depth chart's player picture: his photo, or a figure the program draws
// for his main position, the glove on the hand he catches with. An empty
// entry gives an empty picture.
QPixmap ChartPlayerPicture(const rosters::ChartPicture& picture, QSize size);

}  // namespace halvar::ui::roster
