#include "ui/roster/open_roster.h"

#include <QPointer>

#include "ui/roster/roster_window.h"

namespace halvar::ui::roster {

void OpenRosterWindow(QWidget* parent, int team, const char* tab) {
  // One window for the run: its own commands only hide it, so its boxes keep
  // their values between openings; its close box unloads it.
  static QPointer<RosterWindow> kept;
  if (!kept) {
    kept = new RosterWindow(parent);
  } else {
    kept->setParent(parent, kept->windowFlags());
    kept->Activate();
  }
  RosterWindow& window = *kept;
  // Modal from the start: shown first without it, exec would leave it a
  // plain window, and the game screen under it would take clicks.
  window.setWindowModality(Qt::ApplicationModal);
  window.show();
  if (!window.ShowTeam(team)) window.ShowTeam(window.FirstTeam());
  if (tab && *tab) window.ShowTab(tab);
  window.exec();
  if (!kept) return;
  if (kept->Unloaded()) {
    delete kept;
    return;
  }
  // Kept apart from its opener, which may go before the next opening.
  kept->setParent(nullptr, kept->windowFlags());
}

}  // namespace halvar::ui::roster
