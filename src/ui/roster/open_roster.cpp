#include "ui/roster/open_roster.h"

#include "ui/roster/roster_window.h"

namespace halvar::ui::roster {

void OpenRosterWindow(QWidget* parent, int team, const char* tab) {
  RosterWindow window(parent);
  window.show();
  if (!window.ShowTeam(team)) window.ShowTeam(window.FirstTeam());
  if (tab && *tab) window.ShowTab(tab);
  window.exec();
}

}  // namespace halvar::ui::roster
