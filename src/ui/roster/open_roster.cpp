#include "ui/roster/open_roster.h"

#include <QLabel>
#include <QPointer>

#include "platform/encoding.h"
#include "rosters/roster_displays.h"
#include "rosters/roster_view.h"
#include "season/autoplay/run_controls.h"
#include "ui/roster/roster_window.h"

namespace halvar::ui::roster {

namespace {
// One window for the run: its own commands only hide it, so its boxes keep
// their values between openings; its close box unloads it.
QPointer<RosterWindow> kept;
}  // namespace

void OpenRosterWindow(QWidget* parent, int team, const char* tab) {
  if (!kept) {
    kept = new RosterWindow(parent);
  } else {
    kept->setParent(parent, kept->windowFlags());
    kept->Activate();
  }
  RosterWindow& window = *kept;
  // Opening the roster ends a running autoplay (a run's game watched on the
  // screen plays to its end, and the run goes no further).
  season::EndAutoplayRun();
  // Modal from the start: shown first without it, exec would leave it a
  // plain window, and the game screen under it would take clicks.
  window.setWindowModality(Qt::ApplicationModal);
  window.show();
  if (!window.ShowTeam(team)) window.ShowTeam(window.FirstTeam());
  window.HoldPitcherLine();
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

void SetRosterTabForCard(const char* tab) {
  if (kept) {
    kept->ShowTab(tab);
    return;
  }
  if (const auto index = rosters::RosterTabOf(tab)) rosters::KeepRosterTab(*index);
}

void NoteOpponentReady() {
  if (kept && kept->isVisible()) kept->ShowOpponentReady();
}

void NoteOpponentPitcher(const std::string& caption, const std::string& toolTip) {
  if (!kept || !kept->isVisible() || !kept->OpponentPitcher()) return;
  kept->OpponentPitcher()->setText(QString::fromStdString(platform::Cp1252ToUtf8(caption)));
  kept->OpponentPitcher()->setToolTip(QString::fromStdString(platform::Cp1252ToUtf8(toolTip)));
}

}  // namespace halvar::ui::roster
