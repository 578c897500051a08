#include "ui/netplay/internet_menu.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>

#include "platform/dialogs.h"
#include "ui/netplay/address_book_window.h"
#include "ui/netplay/netplay_windows.h"
#include "ui/netplay/qt_socket.h"

namespace halvar::ui::netplay {
namespace {

QtSockets& DesktopSockets() {
  static QtSockets sockets;
  return sockets;
}

// The menu's link and the windows over it, owned by the main window.
class InternetCommands : public QObject {
 public:
  InternetCommands(QMainWindow& window, QMenu& menu) : QObject(&window), window_(window), link_(DesktopSockets()) {
    host_ = menu.addAction("Host Game Session", [this] {
      if (!hostWindow_) hostWindow_ = new HostWindow(link_, halvar::netplay::kDefaultPort, &window_);
      else hostWindow_->Listen();
      hostWindow_->show();
      hostWindow_->raise();
    });
    join_ = menu.addAction("Join Game Session", [this] {
      if (!joinWindow_) joinWindow_ = new JoinWindow(link_, &window_);
      joinWindow_->ConnectCommand()->setEnabled(true);
      joinWindow_->AddressText()->clear();
      joinWindow_->show();
      joinWindow_->raise();
    });
    menu.addAction("Disconnect", [this] {
      link_.Disconnect();
      Refresh();
    });
    findAddress_ = menu.addAction("Find IP Address", [] {
      platform::ShowMessage(OwnAddressText(), "Current IP Address");
    });
    menu.addAction("Chat", [this] {
      if (!link_.Open()) {
        QApplication::beep();
        return;
      }
      ShowChat();
    });
    menu.addAction("League Address Book", [this] {
      AddressBookWindow book(&window_);
      book.exec();
    });
    link_.AddListener(this, [this] {
      Refresh();
      // A line from the other computer brings the chat up.
      const auto& lines = link_.Conversation();
      if (!lines.empty() && lines.back().rfind("Opp>", 0) == 0 && (!chatWindow_ || !chatWindow_->isVisible())) ShowChat();
    });
  }

 private:
  void ShowChat() {
    if (!chatWindow_) chatWindow_ = new ChatWindow(link_, &window_);
    chatWindow_->showNormal();
    chatWindow_->raise();
  }
  void Refresh() {
    const bool busy = (link_.HostSide() && !link_.HostSide()->Ended()) || (link_.ClientSide() && !link_.ClientSide()->Ended());
    host_->setEnabled(!busy || (link_.Hosting() && !link_.Open()));
    join_->setEnabled(!busy);
    findAddress_->setEnabled(!link_.Joined() || !link_.Open());
  }

  QMainWindow& window_;
  NetLink link_;
  QAction* host_ = nullptr;
  QAction* join_ = nullptr;
  QAction* findAddress_ = nullptr;
  QPointer<HostWindow> hostWindow_;
  QPointer<JoinWindow> joinWindow_;
  QPointer<ChatWindow> chatWindow_;
};

}  // namespace

QMenu* AddInternetMenu(QMainWindow& window) {
  QMenu* menu = window.menuBar()->addMenu("Internet");
  new InternetCommands(window, *menu);
  return menu;
}

}  // namespace halvar::ui::netplay
