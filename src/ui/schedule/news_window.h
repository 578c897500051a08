// "League News": a calendar, the day's transactions, its headlines (a click
// opens the game's box score) and its scheduled games, and "View/Print".
#pragma once

#include <QWidget>

namespace halvar::ui {

void OpenNewsWindow(QWidget* parent);

}  // namespace halvar::ui
