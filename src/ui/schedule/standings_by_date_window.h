// "Standings By Date": a calendar whose double-clicked date shows the
// standings as they stood at its end, from a copy of the team table.
#pragma once

#include <QWidget>

namespace halvar::ui {

void OpenStandingsByDate(QWidget* parent);

}  // namespace halvar::ui
