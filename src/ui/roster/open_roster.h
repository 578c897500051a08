// The one way other windows open the team roster window.
#pragma once

#include <functional>
#include <string>

class QWidget;

namespace halvar::records {
struct PlayerRecord;
}

namespace halvar::ui::roster {

// Opens the team roster window modally over `parent` on league club `team`
// (1 to 80; another number opens it on the first club of the league) and
// returns when the user closes it. `tab` names the upper tab to show first
// ("Batters" when empty or unknown).
void OpenRosterWindow(QWidget* parent, int team, const char* tab = "");
// The other computer's manager has confirmed his lineup: the roster window
// open for the game says so at once, not at its next drawing.
void NoteOpponentReady();
// The other manager's LINEUP came: the open roster window's opposing pitcher label and tip.
void NoteOpponentPitcher(const std::string& caption, const std::string& toolTip);
// The in-game quick bullpen (the "Pitchers" tab) and pinch-hitter windows
// ("Batters") set the roster window's main tab, which draws its grid, before
// they open a player's card; a window not made yet opens on that tab.
void SetRosterTabForCard(const char* tab);

}  // namespace halvar::ui::roster
