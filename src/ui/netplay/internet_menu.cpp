#include "ui/netplay/internet_menu.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTcpServer>
#include <QTimer>
#include <QVBoxLayout>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "game/screen_reads.h"
#include "netplay/port_advice.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "records/team_record.h"
#include "ui/netplay/address_book_window.h"
#include "ui/netplay/net_game_command.h"
#include "ui/netplay/netplay_windows.h"
#include "ui/netplay/qt_socket.h"
#include "ui/platform/kept_window.h"
#include "ui/platform/qt_dialogs.h"

namespace halvar::ui::netplay {
namespace {

namespace tr = records::team;

// The public page that tells a computer the internet address others reach it at.
constexpr const char* kOwnAddressPage = "https://www.halvar-baseball.example/your-address";

// The host's game once a call is accepted: the two clubs of its exhibition,
// chosen before the game set-up window as the exhibition window chooses them.
class InternetGameClubs : public QDialog {
 public:
  explicit InternetGameClubs(QWidget* parent) : QDialog(parent) {
    setObjectName("InternetGameClubs");
    setWindowTitle("Choose Clubs For Internet Game");
    visitor_ = new QComboBox;
    visitor_->setObjectName("VisitorList");
    home_ = new QComboBox;
    home_->setObjectName("HomeList");
    auto* ok = new QPushButton("&Ok");
    ok->setObjectName("OkCommand");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton("&Cancel");
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    form->addRow("Visitor:", visitor_);
    form->addRow("Home:", home_);
    form->addRow(ok);
    form->addRow(cancel);
    Activate();
  }
  // Each showing lists the league's clubs afresh, the two chosen last kept where they still play.
  void Activate() {
    const int visitor = Visitor(), home = Home();
    for (QComboBox* list : {visitor_, home_}) {
      const QSignalBlocker quiet(list);
      list->clear();
      for (int n = 1; n <= tr::kLeagueTeams; ++n)
        if (game::ClubActive(n))
          list->addItem(QString::fromStdString(platform::Cp1252ToUtf8(game::ClubAbbreviation(n))), n);
    }
    if (const int at = visitor_->findData(visitor); at >= 0) visitor_->setCurrentIndex(at);
    if (const int at = home_->findData(home); at >= 0)
      home_->setCurrentIndex(at);
    else if (home_->count() > 1)
      home_->setCurrentIndex(1);
  }
  int Visitor() const { return visitor_->currentData().toInt(); }
  int Home() const { return home_->currentData().toInt(); }

 private:
  QComboBox *visitor_, *home_;
};

// "Choose Team For Internet Opponent": once the game set-up is confirmed, the
// club the caller coaches, one button a side ("Opponent coach <club>").
class InternetOpponentTeam : public QDialog {
 public:
  explicit InternetOpponentTeam(QWidget* parent) : QDialog(parent) {
    setObjectName("BBINTchooseteam");
    setWindowTitle("Choose Team For Internet Opponent");
    if (parent) setWindowIcon(parent->window()->windowIcon());
    for (int k = 1; k <= 2; ++k) {
      teams_[static_cast<std::size_t>(k)] = new QPushButton;
      teams_[static_cast<std::size_t>(k)]->setObjectName(QString("TeamCommand%1").arg(k));
      connect(teams_[static_cast<std::size_t>(k)], &QPushButton::clicked, this, [this, k] { Choose(k); });
    }
    auto* cancel = new QPushButton("&Cancel");
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    sending_ = new QLabel("     Sending game data, please wait..     ");
    sending_->setObjectName("SendingGameDataLabel");
    sending_->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(" Choose team for internet opponent:"));
    layout->addWidget(teams_[1]);
    layout->addWidget(teams_[2]);
    layout->addWidget(cancel);
    layout->addWidget(sending_);
  }
  // Each showing: no side chosen yet, the note hidden, the buttons naming the
  // clubs of the game set up (team slots 1 and 2).
  void Activate() {
    clientSide_ = 0;
    sending_->hide();
    for (int k = 1; k <= 2; ++k)
      teams_[static_cast<std::size_t>(k)]->setText(
          "Opponent coach " + QString::fromStdString(platform::Cp1252ToUtf8(platform::RTrim(game::ClubCity(game::SideClub(k))))));
  }
  int ClientSide() const { return clientSide_; }

 private:
  void Choose(int side) {
    sending_->show();
    sending_->repaint();
    clientSide_ = side;
    accept();
  }

  std::array<QPushButton*, 3> teams_{};
  QLabel* sending_;
  int clientSide_ = 0;
};

QtSockets& DesktopSockets() {
  static QtSockets sockets;
  return sockets;
}

constexpr const char* kCommandsName = "InternetCommands";

// The menu's link and the windows over it, owned by the main window.
class InternetCommands : public QObject, public LinkWatch {
 public:
  InternetCommands(QMainWindow& window, QMenu& menu, std::function<void()> repaintPage)
      : QObject(&window), window_(window), link_(DesktopSockets()), repaintPage_(std::move(repaintPage)) {
    setObjectName(kCommandsName);
    host_ = menu.addAction("Host Game Session", [this] {
      lastGame_.reset();
      // The window listens from its loading: while it still listens (or a
      // caller waits for his answer) it is the same window, else it is loaded anew.
      if (!hostWindow_ || !link_.Hosting() || link_.HostSide()->Ended()) {
        delete hostWindow_.data();
        hostWindow_ = new HostWindow(link_, HostPort(), &window_);
        // The game is set up and played once the click's own work is done.
        connect(hostWindow_->AcceptCommand(), &QPushButton::clicked, this,
                [this] { QTimer::singleShot(0, this, [this] { HostTheGame(); }); });
      }
      hostWindow_->show();
      hostWindow_->raise();
      // The window takes the keys: Esc closes it, not the program behind it.
      hostWindow_->activateWindow();
    });
    join_ = menu.addAction("Join Game Session", [this] {
      lastGame_.reset();
      if (!joinWindow_) joinWindow_ = new JoinWindow(link_, &window_);
      joinWindow_->Prepare();
      joinWindow_->show();
      joinWindow_->raise();
      joinWindow_->activateWindow();
    });
    findAddress_ = menu.addAction("Find IP Address", [this] {
      // The public page tells the address the other computer calls; where it
      // will not open, this computer's own address is said instead.
      QApplication::setOverrideCursor(Qt::WaitCursor);
      const bool opened = OpenWebPage(kOwnAddressPage);
      QApplication::restoreOverrideCursor();
      if (opened) {
        if (repaintPage_) repaintPage_();
        return;
      }
      std::string text = OwnAddressText();
      // The caller needs the port too once the host has named one.
      if (link_.Hosting() && !link_.HostSide()->Ended())
        text += "\nThis computer takes a call on port " + std::to_string(link_.Port()) + ".";
      platform::ShowMessage(text, "Current IP Address");
    });
    menu.addAction("Disconnect", [this] {
      link_.Disconnect();
      Refresh();
    });
    // What a person needs to take a call here: the port, whether it can be
    // reached, the firewall's command (shown and put on the clipboard, never
    // run) and the router's forwarding.
    openPort_ = menu.addAction("Open Port", [this] {
      const np::PortState state = PortNow();
      const np::LocalFirewall firewall = np::FindLocalFirewall([](const std::string& path) {
        std::error_code ec;
        return std::filesystem::exists(path, ec);
      });
      std::string text = np::OpenPortText(state, firewall);
      if (const std::string command = np::FirewallCommand(firewall, state.port); !command.empty()) {
        QApplication::clipboard()->setText(QString::fromStdString(command));
        text += " The command is on the clipboard.";
      }
      platform::ShowMessage(text, "Open Port " + std::to_string(state.port));
    });
    forwardPort_ = menu.addAction("Forward Port", [this] {
      const np::PortState state = PortNow();
      platform::ShowMessage(np::ForwardPortText(state), "Forward Port " + std::to_string(state.port));
    });
    connect(&menu, &QMenu::aboutToShow, this, [this] { NamePortItems(); });
    NamePortItems();
    // Offered only while a link is up; a trigger without one beeps.
    chat_ = menu.addAction("Chat", [this] {
      if (!link_.Open()) {
        QApplication::beep();
        return;
      }
      ShowChat();
    });
    // The other computer hears that this program ended, rather than just losing the line.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { link_.LeaveProgram(2000); });
    // The link's state on the main window, shown only while a link is up.
    linkLabel_ = new QLabel;
    linkLabel_->setObjectName("WinsockLabel");
    window_.statusBar()->addWidget(linkLabel_);
    window_.statusBar()->hide();
    link_.AddListener(this, [this] {
      Refresh();
      // A line from the other computer brings the chat up.
      const auto& lines = link_.Conversation();
      if (!lines.empty() && lines.back().rfind("Opp>", 0) == 0 && (!chatWindow_ || !chatWindow_->isVisible())) ShowChat();
    });
  }

  // At each activation of the main window: with no link and no game, the
  // host, join, address and port entries are offered and Chat is not; with
  // one, the reverse.
  void Activation() {
    const bool linked = Linked();
    for (QAction* entry : {host_, join_, findAddress_, openPort_, forwardPort_}) entry->setEnabled(!linked);
    chat_->setEnabled(linked);
  }

 private:
  bool Linked() const { return link_.Open() || playing_; }
  void HostTheGame() {
    if (playing_ || !link_.Open() || !link_.Hosting()) return;
    // Kept for the run: a choice or Cancel only hides them.
    static QPointer<InternetGameClubs> keptClubs;
    static QPointer<InternetOpponentTeam> keptTeam;
    InternetGameClubs& clubs = KeptWindow(keptClubs, &window_, [](QWidget* owner) { return new InternetGameClubs(owner); });
    clubs.Activate();
    if (clubs.exec() != QDialog::Accepted || !link_.Open()) {
      QApplication::beep();
      return;
    }
    InternetOpponentTeam& team = KeptWindow(keptTeam, &window_, [](QWidget* owner) { return new InternetOpponentTeam(owner); });
    // After the game set-up window's Play!: the caller's club.
    const auto chooseSide = [&team, this] {
      team.Activate();
      if (team.exec() != QDialog::Accepted || team.ClientSide() == 0 || !link_.Open()) {
        QApplication::beep();
        return 0;
      }
      return team.ClientSide();
    };
    playing_ = true;
    std::string note, finalText;
    const std::string problem = PlayLinkedHostGame(link_, clubs.Visitor(), clubs.Home(), 0, note, finalText, &window_,
                                                   [this] { ShowChat(); }, chooseSide);
    playing_ = false;
    Refresh();
    // The game's end is the game-over window's to show. A link the caller
    // closed, ended with his leaving line or this person ended shows nothing:
    // the game went on here as a local one. So does this person's leaving the
    // game screen before its end. What failed is told.
    std::string text = problem;
    if (text.empty() && !QuietLinkEnd(note)) text = note;
    if (problem == kGameLeftBeforeItsEnd) text.clear();
    if (!text.empty()) platform::ShowMessage(platform::Cp1252ToUtf8(text), "Internet Game");
  }
  static bool QuietLinkEnd(const std::string& why) {
    return why.empty() || why == np::kOtherEndClosed || why == np::kOpponentDisconnected || why == np::kThisEndClosed;
  }
  void FollowTheGame() {
    if (!clientGame_ || playing_) return;
    playing_ = true;
    const std::string problem = clientGame_->Follow();
    playing_ = false;
    Refresh();
    // The host closing the link ends the game here silently; its windows stay.
    const bool hostClosed = link_.ClientSide() && link_.ClientSide()->ClosedByOtherEnd();
    if (!problem.empty() && !hostClosed) platform::ShowMessage(platform::Cp1252ToUtf8(problem), "Internet Game");
    // The screen stays up with the game's end until another link is opened.
    lastGame_ = std::move(clientGame_);
  }
  // The port the host window listens on, or would listen on.
  np::PortState PortNow() const {
    np::PortState state;
    const bool listening = link_.Hosting() && link_.HostSide() && !link_.HostSide()->Ended() && link_.Port() != 0;
    const int port = listening ? link_.Port() : HostPort() != 0 ? HostPort() : np::kDefaultPort;
    state.port = port;
    state.listening = listening;
    if (!listening) {
      // A moment's listening of this program's own tells whether another holds it.
      QTcpServer probe;
      state.free = probe.listen(QHostAddress::Any, static_cast<quint16>(port));
      probe.close();
    }
    state.addresses = OwnAddresses();
    return state;
  }
  void NamePortItems() {
    const std::string port = std::to_string(PortNow().port);
    openPort_->setText(QString::fromStdString("Open Port " + port));
    forwardPort_->setText(QString::fromStdString("Forward Port " + port));
  }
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
    // The port is the host's: a joined client has none to open.
    openPort_->setEnabled(!link_.Joined() || !link_.Open());
    forwardPort_->setEnabled(!link_.Joined() || !link_.Open());
    // While a link is up the five set-up entries stay as the activation left
    // them, closed; a link that opens or drops between activations offers the
    // chat or takes it back.
    if (Linked())
      for (QAction* entry : {host_, join_, findAddress_, openPort_, forwardPort_}) entry->setEnabled(false);
    chat_->setEnabled(Linked());
    const char* state = !link_.Open() ? "" : link_.Hosting() ? " * Internet Host * " : " * Internet Client * ";
    // While the set-up travels the line says so; the opponent's OK is added to it.
    const std::string& phase = link_.Phase();
    const bool travelling = phase.find("please wait") != std::string::npos;
    linkLabel_->setText(*state == '\0' ? QString() : travelling ? QString::fromStdString(phase)
                                                               : QString(state) + QString::fromStdString(phase));
    window_.statusBar()->setVisible(*state != '\0');
    linkLabel_->repaint();
  }

  // The client's game takes the session over at once; it is followed once
  // the arrival that brought the acceptance is read.
  void CallAccepted() override {
    if (clientGame_) return;
    clientGame_ = std::make_unique<LinkedClientGame>(link_, false);
    QTimer::singleShot(0, this, [this] { FollowTheGame(); });
  }

  QMainWindow& window_;
  NetLink link_;
  const std::function<void()> repaintPage_;
  const platform::ScopedBinding<LinkWatch> watching_{link_.WatchBinding(), *this};
  QAction* host_ = nullptr;
  QAction* join_ = nullptr;
  QAction* findAddress_ = nullptr;
  QAction* openPort_ = nullptr;
  QAction* forwardPort_ = nullptr;
  QAction* chat_ = nullptr;
  QLabel* linkLabel_ = nullptr;
  QPointer<HostWindow> hostWindow_;
  QPointer<JoinWindow> joinWindow_;
  QPointer<ChatWindow> chatWindow_;
  std::unique_ptr<LinkedClientGame> clientGame_;
  std::unique_ptr<LinkedClientGame> lastGame_;  // holds the link's session: dropped before a new link
  bool playing_ = false;
};

}  // namespace

void OpenLeagueAddressBook(QWidget* parent) {
  // Kept for the run: Save and Cancel only hide it; each opening reloads the book.
  static QPointer<AddressBookWindow> kept;
  ExecKept(kept, parent, [](QWidget* owner) { return new AddressBookWindow(owner); },
           [](AddressBookWindow& book) { book.Reload(); });
}

QMenu* AddInternetMenu(QMainWindow& window, std::function<void()> repaintPage) {
  QMenu* menu = window.menuBar()->addMenu("Internet");
  new InternetCommands(window, *menu, std::move(repaintPage));
  return menu;
}

void ActivateInternetMenu(QMainWindow& window) {
  if (auto* commands = static_cast<InternetCommands*>(window.findChild<QObject*>(kCommandsName, Qt::FindDirectChildrenOnly)))
    commands->Activation();
}

}  // namespace halvar::ui::netplay
