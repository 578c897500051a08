// The game screen's two "Park Layout" commands (the Display menu's and the
// Quick menu's): the headless command's checks, the field layout editor on
// the game's picture, then the game's layout and picture set again.
#pragma once

#include <functional>
#include <string>

class QWidget;

namespace halvar::ui {

// True when the editor was shown and closed (the screen is to be repainted);
// false after a beep (the alternate picture, a busy screen, no picture) or
// while the editor is already up. `opening` runs just before the editor shows.
bool EditGameParkLayout(QWidget* parent, bool screenStaysBusy, const std::function<void()>& opening = {});

}  // namespace halvar::ui
