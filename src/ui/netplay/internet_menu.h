// The main window's "Internet" menu: host or join a head-to-head link, drop
// it, chat over it, show this machine's addresses for the opponent, and what
// taking a call needs here: the port, the firewall's command and the
// router's forwarding (shown for the person; the program opens no port).
#pragma once

#include <functional>

class QMainWindow;
class QMenu;
class QWidget;

namespace halvar::ui::netplay {

class NetLink;

// Adds the menu to `window`'s menu bar; its link and windows live as long as `window`.
// `repaintPage` repaints the window's opening page once the address page is open.
QMenu* AddInternetMenu(QMainWindow& window, std::function<void()> repaintPage);
// The menu's entries set by the link's state, at each activation of `window`.
void ActivateInternetMenu(QMainWindow& window);
// The league address book window, kept for the run (Organize's entry).
void OpenLeagueAddressBook(QWidget* parent);

}  // namespace halvar::ui::netplay
