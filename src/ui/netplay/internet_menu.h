// The main window's "Internet" menu: host or join a head-to-head link, drop
// it, chat over it, and show this machine's addresses for the opponent. The
// host names its port in its window; there is no port-opening entry.
#pragma once

class QMainWindow;
class QMenu;

namespace halvar::ui::netplay {

class NetLink;

// Adds the menu to `window`'s menu bar; its link and windows live as long as `window`.
QMenu* AddInternetMenu(QMainWindow& window);

}  // namespace halvar::ui::netplay
