// The weather pictures, drawn by the program: one per weather picture number
// (season/setup/weather_icon.h), at any size.
#pragma once

#include <QPixmap>

namespace halvar::ui {

QPixmap WeatherIconPixmap(int icon, int size);

}  // namespace halvar::ui
