// The head-to-head windows: the host's incoming call, the client's connect
// window, the chat, and the link they share. The sessions of src/netplay do
// the protocol; these only show it and pass on the user's answers.
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "netplay/client_session.h"
#include "netplay/host_session.h"
#include "netplay/socket.h"
#include "platform/binding.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWindow;

namespace halvar::ui::netplay {

namespace np = halvar::netplay;

class ChatWindow;

// What the link tells whoever waits on it; nobody by default. Whoever waits
// holds a platform::ScopedBinding on the link's WatchBinding() meanwhile.
class LinkWatch {
 public:
  virtual ~LinkWatch() = default;
  // After every socket event, so a game waiting on the link wakes.
  virtual void Activity() {}
  // The moment the host accepts this client's call, before any more of the
  // host's messages are read, so the game can take the session over.
  virtual void CallAccepted() {}
};

// The one link this program has: the host's or the client's session over
// its socket, ticked so every wait runs out on time.
class NetLink : public np::SocketEvents, public np::HostEvents, public np::ClientEvents {
 public:
  explicit NetLink(np::SocketMaker& sockets);
  ~NetLink() override;

  // Starts hosting on `port` (0: any free one). False with `error` when it cannot.
  bool Host(std::uint16_t port, std::string& error);
  bool Join(const np::HostAddress& address, const std::string& screenName, std::string& error);
  void Disconnect();
  // The program is ending: the other computer is told so in a chat line,
  // which gets at most `atMost` milliseconds to leave, and the link closes.
  void LeaveProgram(int atMost);
  // The host's user accepts the call.
  void AcceptCall();

  bool Hosting() const { return host_ != nullptr; }
  bool Joined() const { return client_ != nullptr; }
  bool Open() const;  // a link is up and not ended
  std::uint16_t Port() const { return socket_ ? socket_->Port() : 0; }
  np::HostSession* HostSide() const { return host_.get(); }
  np::ClientSession* ClientSide() const { return client_.get(); }

  // Sends a chat line in its pieces; false when there is no link.
  bool SendChat(const std::string& text);
  const std::vector<std::string>& Conversation() const { return conversation_; }
  void ClearConversation() { conversation_.clear(); }

  // Calls `listener` on every change of the link while `owner` lives.
  void AddListener(QObject* owner, std::function<void()> listener);
  // The state line of the link for a person.
  const std::string& Status() const { return status_; }
  // The game's own state line beside the link's (" Sending game data, please
  // wait.. ", " Loading game data, please wait.. ", " Opponent Is Ready! "),
  // empty when there is none.
  const std::string& Phase() const { return phase_; }
  platform::Binding<LinkWatch>& WatchBinding() { return watch_; }

 private:
  np::Milliseconds Now() const { return clock_.elapsed(); }
  void SetStatus(std::string status);
  void Tick();

  // np::SocketEvents
  void ConnectionRequested() override;
  void Connected() override;
  void BytesArrived(std::string_view bytes) override;
  void SendCompleted() override;
  void Closed(const std::string& why) override;
  // np::HostEvents
  void CallerNamed(const std::string& name) override;
  // np::HostEvents and np::ClientEvents
  void OpponentReady() override;
  void OpponentPitcher(const std::string& caption, const std::string& toolTip) override;
  void Progress(const std::string& state) override;
  void SendingPlayers(bool sending) override;
  void Chat(const std::string& text) override;
  void NoticeSent(const std::string& text) override;
  void Refused(const std::string& why) override;
  void LinkEnded(const std::string& why) override;
  // np::ClientEvents
  void CallAccepted() override;

  np::SocketMaker& sockets_;
  std::unique_ptr<np::Socket> socket_;
  std::unique_ptr<np::HostSession> host_;
  std::unique_ptr<np::ClientSession> client_;
  QElapsedTimer clock_;
  QTimer ticker_;
  std::vector<std::string> conversation_;
  std::string status_;
  std::string phase_;
  std::vector<std::pair<int, std::function<void()>>> listeners_;
  int nextListener_ = 0;
  LinkWatch nobody_;
  platform::Binding<LinkWatch> watch_{nobody_};
  bool sendCompleted_ = false;
  // The context of the owners' watches: a window outliving the link (the main
  // window's children go after its menu's link) no longer reaches it.
  QObject listenerGuard_;
};

// The port "Host Game Session" listens on: 1452, unless the program was
// started with another (`halvar --port N`; 0: any free one).
void SetHostPort(std::uint16_t port);
std::uint16_t HostPort();

// "Incoming Internet Call": listens from its loading, names the caller,
// takes the answer.
class HostWindow : public QDialog {
 public:
  HostWindow(NetLink& link, std::uint16_t port, QWidget* parent = nullptr);
  QLabel* MessageLabel() const { return messageLabel_; }
  QPushButton* AcceptCommand() const { return acceptCommand_; }
  QPushButton* DeclineCommand() const { return declineCommand_; }
  void reject() override;

 private:
  // Listens on the window's port; where it cannot, it says so and the window
  // stays open without listening.
  void Listen();
  void Refresh();

  NetLink& link_;
  std::uint16_t port_;
  QLabel* messageLabel_;
  QPushButton* acceptCommand_;
  QPushButton* declineCommand_;
  // The call on the line has brought the window up once.
  bool callShown_ = false;
};

// "Connect To Internet Baseball Session": the screen name and the host's address.
class JoinWindow : public QDialog {
 public:
  JoinWindow(NetLink& link, QWidget* parent = nullptr);
  QLineEdit* ScreenNameText() const { return screenNameText_; }
  QLineEdit* AddressText() const { return addressText_; }
  QPushButton* ConnectCommand() const { return connectCommand_; }
  QLabel* MessageLabel() const { return messageLabel_; }
  // Connect, as the button does.
  void ConnectToHost();
  // Each activation: Connect enabled, the address empty, the prompt, the stored screen name.
  void Prepare();

 private:
  void Refresh();
  void FocusMoved(QWindow* now);

  NetLink& link_;
  QLineEdit* screenNameText_;
  QLineEdit* addressText_;
  QPushButton* connectCommand_;
  QPushButton* cancelCommand_;
  QLabel* messageLabel_;
  // Another of the program's windows (a message box aside) had the focus: coming back is an activation.
  bool elsewhere_ = false;
};

class ChatWindow : public QDialog {
 public:
  ChatWindow(NetLink& link, QWidget* parent = nullptr);
  QListWidget* ChatList() const { return chatList_; }
  QLineEdit* ChatText() const { return chatText_; }
  void SendTyped();
  void Refresh();

 private:
  NetLink& link_;
  QListWidget* chatList_;
  QLineEdit* chatText_;
};

// This machine's addresses, for the opponent to connect to.
std::vector<std::string> OwnAddresses();
// The "Find IP Address" text: every address, one a line.
std::string OwnAddressText();

}  // namespace halvar::ui::netplay
