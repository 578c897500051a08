/*
 * Keeps one network game link at a time, as host or as caller, and shows it in three windows.
 * Socket events enter NetLink, which passes them with the time to the session it holds; the
 * session answers through NetLink's event methods, which turn them into a status text, a phase and
 * a conversation. SetStatus then runs the listeners, and each window's Refresh reads the new state
 * back from the link. Host or Join must succeed before anything can be sent, and a session must be
 * destroyed before the socket it talks through.
 */
#include "ui/netplay/netplay_windows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QWindow>
#include <QListWidget>
#include <QNetworkInterface>
#include <QPushButton>
#include <QSoundEffect>
#include <QUrl>
#include <QVBoxLayout>

#include <filesystem>

#include "game/screen_reads.h"
#include "netplay/chat.h"
#include "netplay/set_up.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "records/game_setup_record.h"
#include "ui/gamescreen/sound_players.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/platform/screen_fit.h"
#include "ui/platform/silhouettes.h"
#include "ui/roster/open_roster.h"

namespace halvar::ui::netplay {
namespace {

// The sessions learn of passing time at this interval, so anything they do by the clock can come
// up to a quarter of a second late.
constexpr int kTickMilliseconds = 250;
// A conversation shows its newest line once it holds more than this many.
constexpr int kChatLinesBeforeScrolling = 5;

const char* const kWaitingForCall = "Waiting For Incoming Call..";
const char* const kEnterAddress = "Enter IP address of host computer and select connect.";
// Sent as an ordinary chat line by LeaveProgram, so it reaches the other computer's conversation
// like typed text.
const char* const kExitNotice = "Your opponent has exited the program!";

// A call's sound from the sounds folder, played without waiting; none where
// there is no real sound (the offscreen runs) or no such file.
void PlayCallSound(const char* file) {
  if (!RealSoundWanted()) return;
  const std::filesystem::path path = game::SoundsFolderPath() / file;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return;
  // The application is the parent, because the sound must outlive this call. It removes itself
  // when playing stops, through deleteLater, since deleting it inside its own signal would pull
  // the object from under Qt.
  auto* effect = new QSoundEffect(QCoreApplication::instance());
  QObject::connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
    if (!effect->isPlaying()) effect->deleteLater();
  });
  effect->setSource(QUrl::fromLocalFile(QString::fromStdString(path.string())));
  effect->play();
}

}  // namespace

// --- the link --------------------------------------------------------------------

NetLink::NetLink(np::SocketMaker& sockets) : sockets_(sockets) {
  clock_.start();
  // Set up here but not started: Host and Join start the ticker once there is a session to tick,
  // and LinkEnded stops it.
  ticker_.setInterval(kTickMilliseconds);
  QObject::connect(&ticker_, &QTimer::timeout, [this] { Tick(); });
}

NetLink::~NetLink() {
  ticker_.stop();
  // The sessions talk through the socket, so they go first.
  host_.reset();
  client_.reset();
  socket_.reset();
}

// Open means both persons have agreed, not merely that the computers are connected. A host counts
// from Connected, so an offered call is not yet open; a client counts in any state but the four
// before the host's acceptance. Host and Join clear both sessions before making one, so the two
// are not held together.
bool NetLink::Open() const {
  if (host_) return !host_->Ended() && host_->State() == np::HostState::Connected;
  if (client_) {
    const auto state = client_->State();
    return !client_->Ended() && state != np::ClientState::Idle && state != np::ClientState::Connecting &&
           state != np::ClientState::AwaitingIdRequest && state != np::ClientState::Identified;
  }
  return false;
}

bool NetLink::Host(std::uint16_t port, std::string& error) {
  // A live link is never dropped for another port: the user ends it first.
  if (host_ && !host_->Ended() && host_->State() != np::HostState::Listening) {
    error = "A caller is on the line: end this connection (Disconnect) before listening on another port.";
    return false;
  }
  if (client_ && !client_->Ended()) {
    error = "This computer is joined to a game session: end it (Disconnect) before hosting one.";
    return false;
  }
  // A live host that gets this far is still listening. Asked for the port it already has, say 1452
  // while listening on 1452, it keeps its socket and sets no status. Port 0 asks for any free
  // port, so it goes on to a new socket.
  if (host_ && !host_->Ended() && port != 0 && port == Port()) return true;
  // The new port is taken before the old one is let go, so a refused port
  // leaves the listening as it was.
  auto socket = sockets_.Make(*this);
  if (!socket->Listen(port, error)) return false;
  Disconnect();
  // The old sessions go before socket_ is replaced, because they talk through the socket that the
  // assignment destroys.
  host_.reset();
  client_.reset();
  socket_ = std::move(socket);
  host_ = std::make_unique<np::HostSession>(*socket_, static_cast<np::HostEvents&>(*this));
  // Started after the old session was ended, since LinkEnded stops the ticker.
  ticker_.start();
  SetStatus(kWaitingForCall);
  return true;
}

// Unlike Host, this drops whatever link there was without asking, and does so before the new
// address is tried: a failed connect leaves no session at all, with the reason in error.
bool NetLink::Join(const np::HostAddress& address, const std::string& screenName, std::string& error) {
  Disconnect();
  host_.reset();
  client_.reset();
  socket_ = sockets_.Make(*this);
  client_ = std::make_unique<np::ClientSession>(*socket_, static_cast<np::ClientEvents&>(*this), screenName);
  // The session is put into its connecting state before the socket starts, so it is ready for
  // whatever the socket reports next.
  client_->Connecting(Now());
  if (!socket_->Connect(address.host, address.port, error)) {
    // Session first, then socket, the same order as in the destructor.
    client_.reset();
    socket_.reset();
    return false;
  }
  ticker_.start();
  SetStatus("Locating host computer...");
  PlayCallSound("qvt dial.wav");
  return true;
}

// Ends the session but keeps the object, so the windows can still ask it about its state until the
// next Host or Join. Calling it again, or with no session, does nothing.
void NetLink::Disconnect() {
  if (host_ && !host_->Ended()) host_->Disconnect(np::kThisEndClosed);
  if (client_ && !client_->Ended()) client_->Disconnect(np::kThisEndClosed);
}

// Tells an opponent on an open link that this program is closing, then waits at most atMost
// milliseconds for the notice to go out before hanging up. A call not yet accepted gets no notice.
void NetLink::LeaveProgram(int atMost) {
  if (Open()) {
    np::Peer& peer = host_ ? static_cast<np::Peer&>(*host_) : static_cast<np::Peer&>(*client_);
    // Cleared before the send, because a completion reported during Send would otherwise be wiped
    // out and the wait below would run its full time.
    sendCompleted_ = false;
    if (peer.Send(np::ChatMessage(kExitNotice))) {
      // SendCompleted arrives through the event loop, so the wait has to keep that running. User
      // input is held back so that no click can start something new while the program leaves.
      QElapsedTimer waited;
      waited.start();
      while (!sendCompleted_ && socket_ && waited.elapsed() < atMost)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    }
  }
  Disconnect();
}

// False means there was no open link and nothing was taken. Otherwise the text goes out in pieces;
// the first piece the peer refuses stops the rest, and just the pieces it took enter the
// conversation.
bool NetLink::SendChat(const std::string& text) {
  if (!Open()) return false;
  np::Peer& peer = host_ ? static_cast<np::Peer&>(*host_) : static_cast<np::Peer&>(*client_);
  for (const std::string& piece : np::ChatPieces(text)) {
    if (!peer.Send(np::ChatMessage(piece))) break;
    conversation_.push_back(np::OwnChatLine(piece));
  }
  // Setting the same status again is how this class wakes the listeners when something other than
  // the status has changed.
  SetStatus(status_);
  return true;
}

// The listener runs at each SetStatus until its owner is destroyed. Entries carry a number because
// std::function objects can't be compared for removal. listenerGuard_ is the connection's context:
// when it goes with the link, Qt drops the connection, so an owner that outlives the link doesn't
// reach into a dead list.
void NetLink::AddListener(QObject* owner, std::function<void()> listener) {
  const int id = nextListener_++;
  listeners_.emplace_back(id, std::move(listener));
  QObject::connect(owner, &QObject::destroyed, &listenerGuard_, [this, id] {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
  });
}

void NetLink::AcceptCall() {
  // A second press, or a press after the caller has gone, finds no offered call and does nothing.
  if (!host_ || host_->State() != np::HostState::CallOffered) return;
  host_->Accept();
  SetStatus(" * Internet Host * ");
}

// Taken by value, so that SetStatus(status_) works on a copy and the move can't empty its own
// source.
void NetLink::SetStatus(std::string status) {
  status_ = std::move(status);
  // A listener may add another; the copy keeps the walk safe.
  const auto listeners = listeners_;
  for (const auto& entry : listeners) entry.second();
}

void NetLink::Tick() {
  if (host_) host_->Tick(Now());
  if (client_) client_->Tick(Now());
}

void NetLink::ConnectionRequested() {
  // The knock at the door, while the caller is not yet named.
  if (host_ && host_->State() == np::HostState::Listening) PlayCallSound("qvt knock.wav");
  // Comes after the knock, since the session may leave Listening here and the test above would
  // then fail.
  if (host_) host_->ConnectionRequested(Now());
  // The caller is not yet named: the window still waits for the call.
  SetStatus(status_);
  watch_.Get().Activity();
}

void NetLink::Connected() {
  if (client_) client_->Connected(Now());
  // Until the host's person accepts, the window still locates the host.
  SetStatus(status_);
  watch_.Get().Activity();
}

void NetLink::BytesArrived(std::string_view bytes) {
  if (host_) host_->BytesArrived(bytes, Now());
  if (client_) client_->BytesArrived(bytes, Now());
  // The watcher is told after the session has taken the bytes in, so what it looks up is already
  // current.
  watch_.Get().Activity();
}

void NetLink::SendCompleted() {
  sendCompleted_ = true;
  if (host_) host_->SendCompleted();
  watch_.Get().Activity();
}

void NetLink::Closed(const std::string& why) {
  // A session that has already ended is passed over, so the socket closing after a Disconnect from
  // this end doesn't replace the first reason.
  if (host_ && !host_->Ended()) host_->Disconnect(why);
  if (client_ && !client_->Ended()) {
    if (why == np::kOtherEndClosed) client_->Closed();
    else client_->Disconnect(why);
  }
  watch_.Get().Activity();
}

void NetLink::CallerNamed(const std::string& name) {
  SetStatus(" '" + name + "'" + " would like to join a game session. ");
}

void NetLink::Chat(const std::string& text) {
  // The line must be in the conversation before SetStatus, because the chat window's Refresh finds
  // new lines by comparing counts.
  conversation_.push_back(np::OpponentChatLine(text));
  QApplication::beep();
  SetStatus(status_);
}

void NetLink::NoticeSent(const std::string& text) {
  conversation_.push_back(np::OwnChatLine(text));
  SetStatus(status_);
}

void NetLink::OpponentReady() {
  // Noted before the listeners run, so a window refreshed by the SetStatus below can already see
  // it.
  roster::NoteOpponentReady();
  // The host's line says so; a joined client's OK shows only on its roster window.
  if (host_) phase_ = " Opponent Is Ready! ";
  SetStatus(status_);
}

void NetLink::OpponentPitcher(const std::string& caption, const std::string& toolTip) {
  roster::NoteOpponentPitcher(caption, toolTip);
}

void NetLink::Progress(const std::string& state) {
  phase_ = state;
  SetStatus(status_);
}

// Qt stacks override cursors, so each call with true needs exactly one with false; a missing one
// leaves the wait cursor on the whole program.
void NetLink::SendingPlayers(bool sending) {
  if (sending) QApplication::setOverrideCursor(Qt::WaitCursor);
  else QApplication::restoreOverrideCursor();
}

void NetLink::Refused(const std::string& why) { SetStatus(why); }

void NetLink::LinkEnded(const std::string& why) {
  ticker_.stop();
  // Emptied before SetStatus, so the listeners don't read a phase of the finished game beside the
  // reason for its end. The ended session itself stays in place for them to ask.
  phase_.clear();
  SetStatus(why);
}

void NetLink::CallAccepted() {
  // The listeners run first: the join window hides itself if the link is open by now, before the
  // watcher hears of the acceptance.
  SetStatus("Call Accepted!");
  watch_.Get().CallAccepted();
}

// --- the host's window -------------------------------------------------------------

namespace {
std::uint16_t hostPort = np::kDefaultPort;
}  // namespace

void SetHostPort(std::uint16_t port) { hostPort = port; }
std::uint16_t HostPort() { return hostPort; }

HostWindow::HostWindow(NetLink& link, std::uint16_t port, QWidget* parent) : QDialog(parent), link_(link), port_(port) {
  setObjectName("BBINTERNEThost");
  if (parent) setWindowIcon(parent->window()->windowIcon());
  auto* picture = new QLabel;
  picture->setObjectName("CallPicture");
  picture->setPixmap(BallPicture(48));
  messageLabel_ = new QLabel;
  messageLabel_->setObjectName("MESSAGELABEL");
  messageLabel_->setWordWrap(true);
  acceptCommand_ = new QPushButton("&Accept Call");
  acceptCommand_->setObjectName("ACCEPTCommand");
  declineCommand_ = new QPushButton("&Decline Call");
  declineCommand_->setObjectName("DECLINECommand");
  auto* top = new QHBoxLayout;
  top->addWidget(picture);
  top->addWidget(messageLabel_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(acceptCommand_);
  buttons->addWidget(declineCommand_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(buttons);
  setMinimumWidth(420);

  connect(acceptCommand_, &QPushButton::clicked, this, [this] {
    link_.AcceptCall();
    hide();
  });
  // Declining sends nothing and leaves the call on the line: the window
  // shown again from the menu may still accept it; closing it ends the call.
  connect(declineCommand_, &QPushButton::clicked, this, [this] { hide(); });
  // The label and buttons must exist by now, since Refresh uses them, and the listener must be in
  // place before Listen so that the first status reaches this window.
  link_.AddListener(this, [this] { Refresh(); });
  Listen();
}

void HostWindow::Listen() {
  setWindowTitle(kWaitingForCall);
  messageLabel_->setText(kWaitingForCall);
  acceptCommand_->setEnabled(false);
  declineCommand_->setEnabled(false);
  std::string error;
  // Whatever stops the listening, the person is told the one thing he can act on.
  if (!link_.Host(port_, error)) platform::ShowMessage(np::kCannotListen, np::kCannotListen);
  // Needed because Host returns early, without a status change, when the port is already being
  // listened on; this brings label and buttons in line with the session in that case too.
  Refresh();
}

// Qt comes here for the Escape key and the window's close button, while Decline just hides the
// window. A call already accepted is open and so survives the closing.
void HostWindow::reject() {
  // Closing the window ends a call not yet accepted, and the listening.
  if (link_.Hosting() && !link_.Open()) link_.Disconnect();
  QDialog::reject();
}

void HostWindow::Refresh() {
  const np::HostSession* session = link_.HostSide();
  const bool live = session && !session->Ended();
  const bool offered = live && session->State() == np::HostState::CallOffered;
  acceptCommand_->setEnabled(offered);
  declineCommand_->setEnabled(offered);
  if (live && !link_.Status().empty()) messageLabel_->setText(ToQt(link_.Status()));
  // A named caller brings the window up, hidden or not; once, so a declined
  // call stays out of sight.
  if (offered && !callShown_ && !isVisible()) show();
  // Remembers the offer across refreshes. The first refresh with an offered call finds false and
  // shows the window; after Decline the next one finds true and leaves it hidden. When the call is
  // no longer offered this falls back to false, so the next caller brings the window up again.
  callShown_ = offered;
}

// --- the client's window -------------------------------------------------------------

JoinWindow::JoinWindow(NetLink& link, QWidget* parent) : QDialog(parent), link_(link) {
  setObjectName("BBINTERNETclient");
  setWindowTitle("Connect To Internet Baseball Session");
  if (parent) setWindowIcon(parent->window()->windowIcon());
  screenNameText_ = new QLineEdit;
  screenNameText_->setObjectName("MyScreenText");
  screenNameText_->setMaxLength(20);
  addressText_ = new QLineEdit;
  addressText_->setObjectName("IPtext");
  connectCommand_ = new QPushButton("&Connect");
  connectCommand_->setObjectName("CONNECTCommand");
  cancelCommand_ = new QPushButton("&Cancel");
  cancelCommand_->setObjectName("CancelCommand");
  messageLabel_ = new QLabel(kEnterAddress);
  messageLabel_->setObjectName("MESSAGELABEL");
  messageLabel_->setWordWrap(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("My Screen Name"));
  layout->addWidget(screenNameText_);
  layout->addWidget(addressText_);
  layout->addWidget(messageLabel_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(connectCommand_);
  buttons->addWidget(cancelCommand_);
  layout->addLayout(buttons);
  setMinimumWidth(420);

  // Filled in before textChanged is connected, so loading the kept name doesn't count as an edit.
  // From then on each change to the box is kept at once, whether or not the user connects.
  screenNameText_->setText(ToQt(platform::Trim(game::ScreenSetup().Get(records::game_setup::HeadToHeadClientText))));
  connect(screenNameText_, &QLineEdit::textChanged, this, [](const QString& text) { game::KeepHeadToHeadName(FromQt(text)); });
  connect(connectCommand_, &QPushButton::clicked, this, [this] { ConnectToHost(); });
  connect(cancelCommand_, &QPushButton::clicked, this, [this] {
    link_.Disconnect();
    hide();
  });
  link_.AddListener(this, [this] { Refresh(); });
  connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* now) { FocusMoved(now); });
}

namespace {
// Climbs to the outermost parent, so two windows with the same result belong to one main window. A
// window without a parent is its own result; w must not be null.
QWidget* OwnerOfAll(QWidget* w) {
  while (w->parentWidget()) w = w->parentWidget();
  return w;
}
}  // namespace

// The window is activated when it takes the focus from another window of its
// main window's; a message box it showed, or another program, gives it back
// without that.
void JoinWindow::FocusMoved(QWindow* now) {
  // No focus window means the focus left the program. elsewhere_ keeps its value, so coming
  // straight back is judged by the last window of this program that had the focus.
  if (!now) return;
  if (now == windowHandle()) {
    if (elsewhere_ && isVisible()) Prepare();
    elsewhere_ = false;
    return;
  }
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->windowHandle() == now) {
      // Going from the main window to this one sets true and then runs Prepare, which clears the
      // address. Going to a message box and back sets false, so an address just refused stays in
      // the box to be corrected.
      elsewhere_ = !qobject_cast<QMessageBox*>(top) && OwnerOfAll(top) == OwnerOfAll(this);
      return;
    }
}

void JoinWindow::Prepare() {
  np::ResetForJoining(true);
  connectCommand_->setEnabled(true);
  addressText_->clear();
  messageLabel_->setText(kEnterAddress);
  screenNameText_->setText(ToQt(platform::Trim(game::ScreenSetup().Get(records::game_setup::HeadToHeadClientText))));
}

void JoinWindow::ConnectToHost() {
  np::ResetForJoining(false);
  const std::string name = platform::Trim(FromQt(screenNameText_->text()));
  // Measured after trimming: two letters with blanks around them are refused. The box itself stops
  // at 20 characters.
  if (name.size() < 3) {
    platform::ShowMessage("Please Enter A Valid Screen Name!", "Please Enter A Valid Screen Name!");
    return;
  }
  np::HostAddress address;
  std::string error;
  // Join runs only if the address could be parsed, and error holds the message of whichever step
  // failed.
  if (!np::ParseHostAddress(FromQt(addressText_->text()), address, error) || !link_.Join(address, name, error)) {
    platform::ShowMessage(error, error);
    return;
  }
  // Stays off while the attempt lives, so a second press can't drop it. Refresh turns it on again
  // when the session ends, and so does Prepare.
  connectCommand_->setEnabled(false);
  Refresh();
}

void JoinWindow::Refresh() {
  // The client session is used below without a null check, so a link that isn't joined must stop
  // here.
  if (!link_.Joined()) return;
  if (!link_.Status().empty()) messageLabel_->setText(ToQt(link_.Status()));
  if (link_.ClientSide()->Ended()) connectCommand_->setEnabled(true);
  // The link opens when the host accepts, and this window has then done its work.
  if (link_.Open() && isVisible()) hide();
}

// --- the chat -----------------------------------------------------------------------

ChatWindow::ChatWindow(NetLink& link, QWidget* parent) : QDialog(parent), link_(link) {
  setObjectName("BBInternetChat");
  setWindowTitle("Halvar! PC Baseball Chat");
  if (parent) setWindowIcon(parent->window()->windowIcon());
  chatList_ = new QListWidget;
  chatList_->setObjectName("ChatList");
  chatText_ = new QLineEdit;
  chatText_->setObjectName("ChatText");
  auto* send = new QPushButton("&Send");
  send->setObjectName("SENDCommand");
  auto* hideButton = new QPushButton("&Hide");
  hideButton->setObjectName("HIDECommand");
  auto* clear = new QPushButton("&Clear");
  clear->setObjectName("CLEARCommand");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(send);
  buttons->addWidget(hideButton);
  buttons->addWidget(clear);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(chatList_);
  layout->addWidget(chatText_);
  layout->addLayout(buttons);
  OpenFitted(this, {460, 300});
  connect(send, &QPushButton::clicked, this, [this] { SendTyped(); });
  connect(chatText_, &QLineEdit::returnPressed, this, [this] { SendTyped(); });
  connect(hideButton, &QPushButton::clicked, this, [this] { hide(); });
  connect(clear, &QPushButton::clicked, this, [this] {
    chatText_->clear();
    // The conversation belongs to the link, not to this window, so clearing it empties the shared
    // record and not just the list on show.
    link_.ClearConversation();
    Refresh();
  });
  link_.AddListener(this, [this] { Refresh(); });
  Refresh();
}

void ChatWindow::SendTyped() {
  // With no link the typed text stays in the box to be sent later.
  if (!link_.SendChat(FromQt(chatText_->text()))) {
    QApplication::beep();
    return;
  }
  chatText_->clear();
  Refresh();
}

void ChatWindow::Refresh() {
  const auto& lines = link_.Conversation();
  // Lines are compared by count alone, so a line changed in place would not be noticed.
  if (chatList_->count() == static_cast<int>(lines.size())) return;
  const bool grew = chatList_->count() < static_cast<int>(lines.size());
  // The conversation only grows or is emptied: new lines are added below the
  // old so a short list keeps the line the person selected.
  if (!grew) chatList_->clear();
  // Starts at the first line not yet listed: with 3 shown and 5 in the conversation, it adds
  // entries 3 and 4. After a clear the count is 0 and whatever remains is listed afresh.
  for (std::size_t i = static_cast<std::size_t>(chatList_->count()); i < lines.size(); ++i) chatList_->addItem(ToQt(lines[i]));
  // Selecting the last row also scrolls to it. At 5 lines the selection is left alone; at 6 it
  // moves to row 5, the newest.
  if (grew && chatList_->count() > kChatLinesBeforeScrolling) chatList_->setCurrentRow(chatList_->count() - 1);
  // A line from the other computer brings the window up.
  if (grew && !lines.empty() && lines.back().rfind("Opp>", 0) == 0) {
    // The test above relies on the prefix np::OpponentChatLine gives its lines, so the two must
    // change together. Own lines don't raise the window; showNormal also brings it back from being
    // minimized.
    showNormal();
    raise();
  }
}

// --- this machine's addresses ----------------------------------------------------------

std::vector<std::string> OwnAddresses() {
  std::vector<std::string> addresses;
  for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
    // Loopback reaches just this computer, and link-local addresses work only within one network
    // segment, so neither is offered to a caller. The result can be empty, and can mix IPv4 and
    // IPv6.
    if (address.isLoopback() || address.isLinkLocal()) continue;
    addresses.push_back(address.toString().toStdString());
  }
  return addresses;
}

std::string OwnAddressText() {
  const auto addresses = OwnAddresses();
  if (addresses.empty()) return "This computer has no network address but its own loopback (127.0.0.1).";
  // One address ends the sentence on the same line; several follow the colon, each on a line of
  // its own.
  std::string text = addresses.size() == 1 ? "Your current IP address is " : "Your current IP addresses are:";
  if (addresses.size() == 1) return text + addresses.front();
  for (const auto& address : addresses) text += "\n" + address;
  return text;
}

}  // namespace halvar::ui::netplay
