// The club's logo: the file of the league's logo folder when it is one the
// window accepts, else (with `badge`) a badge the program draws in the club's
// colours, or (without) an empty picture: the roster window's header then
// hides its logo.
#pragma once

#include <QPixmap>
#include <QSize>

#include "rosters/team_pictures.h"

namespace halvar::ui::roster {

QPixmap TeamLogoPicture(int team, QSize size, bool badge = true);

// A depth chart's player picture: his photo, or a figure the program draws
// for his main position, the glove on the hand he catches with. An empty
// entry gives an empty picture.
QPixmap ChartPlayerPicture(const rosters::ChartPicture& picture, QSize size);

}  // namespace halvar::ui::roster
