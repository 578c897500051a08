#include "ui/roster/open_roster.h"

#include "ui/roster/roster_window.h"

namespace halvar::ui::roster {

void OpenRosterWindow(QWidget* parent, int team, const char* tab) {
  RosterWindow window(parent);
  // Modal from the start: shown first without it, exec would leave it a
  // plain window, and the game screen under it would take clicks.
  window.setWindowModality(Qt::ApplicationModal);
  window.show();
  if (!window.ShowTeam(team)) window.ShowTeam(window.FirstTeam());
  if (tab && *tab) window.ShowTab(tab);
  window.exec();
}

}  // namespace halvar::ui::roster
