// The one way other windows open the league rules window.
#pragma once

class QWidget;

namespace halvar::ui::maintenance {

// Opens "Rules Menu" modally over `parent` and returns when the user saves or
// cancels; `tab` (0 "Quick Setup" to 6 "Info") opens it on that tab, -1 on
// the tab last saved.
void OpenRulesWindow(QWidget* parent, int tab = -1);

}  // namespace halvar::ui::maintenance
