// The main window's Internet menu driven as a person drives it: its entries
// triggered, the windows they open filled through their boxes and their
// buttons pressed. Two main windows of this program link over the loopback;
// a whole game is played against the desktop program hosting it.
#include <gtest/gtest.h>

#include "offscreen_app.h"
#include "ui/roster/roster_window.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QGroupBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTcpServer>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include "devtools/season_import_commands.h"
#include "engine/core/game_state.h"
#include "engine/pitch/headless_game.h"
#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "league/files/setup.h"
#include "league/files/startup.h"
#include "platform/paths.h"
#include "records/game_setup_record.h"
#include "support/fresh_state.h"
#include "support/temp_drive.h"
#include "support/test_dialogs.h"
#include "ui/gamescreen/game_over_window.h"
#include "ui/gamescreen/game_screen_window.h"
#include "ui/setup/preferences_window.h"
#include "ui/main/main_window.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/report/report_window.h"
#include "ui/netplay/address_book_window.h"
#include "ui/netplay/netplay_windows.h"

namespace halvar::ui::netplay {
namespace {

namespace fs = std::filesystem;

constexpr const char* k1927 = "C:\\vantrel-data\\baseball\\Seasons\\BB1927AmericanLeague\\";

// Steps taken in turn from a timer, each once its condition holds, so they
// go on inside the windows' own loops (a modal set-up, a followed game) as a
// person's clicks would. Past the time limit every modal window is closed,
// so a step that never comes fails the test instead of hanging it.
class Script {
 public:
  void Then(std::function<bool()> when, std::function<void()> act, std::string what) {
    steps_.push_back({std::move(when), std::move(act), std::move(what)});
  }
  void Then(std::function<void()> act, std::string what) {
    Then([] { return true; }, std::move(act), std::move(what));
  }
  // Runs the steps; true when all were taken within `limit` milliseconds.
  bool Run(int limit) {
    QElapsedTimer clock;
    clock.start();
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
      if (next_ < steps_.size() && steps_[next_].when()) {
        // Run after this tick returns: a timer is not fired again while its
        // own handler runs, and a step may open a modal window.
        QTimer::singleShot(0, steps_[next_++].act);
      } else if (next_ < steps_.size() && clock.elapsed() > limit) {
        timedOut_ = true;
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
      }
    });
    timer.start();
    while (next_ < steps_.size() && !timedOut_) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return next_ == steps_.size();
  }
  std::string Waiting() const { return next_ < steps_.size() ? steps_[next_].what : "nothing"; }

 private:
  struct Step {
    std::function<bool()> when;
    std::function<void()> act;
    std::string what;
  };
  std::vector<Step> steps_;
  std::size_t next_ = 0;
  bool timedOut_ = false;
};

// Lets the events run until `done`, for at most `limit` milliseconds.
bool RunUntil(const std::function<bool()>& done, int limit = 10'000) {
  QElapsedTimer waited;
  waited.start();
  while (!done()) {
    if (waited.elapsed() > limit) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// The window's own child of that class (the windows carry no meta-object of their own).
template <class T>
T* Find(QObject& owner) {
  for (QObject* child : owner.findChildren<QObject*>())
    if (auto* found = dynamic_cast<T*>(child)) return found;
  return nullptr;
}

QPushButton* ButtonCalled(QWidget* window, const QString& text) {
  for (auto* button : window->findChildren<QPushButton*>())
    if (button->text() == text) return button;
  return nullptr;
}

QWidget* TopLevelCalled(const QString& title) {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->isVisible() && widget->windowTitle() == title) return widget;
  return nullptr;
}

bool Lists(const ChatWindow* chat, const std::string& line) {
  if (!chat) return false;
  for (int k = 0; k < chat->ChatList()->count(); ++k)
    if (chat->ChatList()->item(k)->text().toStdString() == line) return true;
  return false;
}

std::map<std::string, std::string> FolderContents(const fs::path& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // The posting journal of a commit already made (the window's first refresh
    // keeps the league up through it) is the journal's, no league data.
    if (!entry.is_regular_file() || entry.path().extension() == ".lock" || entry.path().extension() == ".jnl") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    contents[fs::relative(entry.path(), folder).string()] = bytes.str();
  }
  return contents;
}

class InternetMenuTest : public ::testing::Test, private halvar::testing::FreshProgramState {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  void SetUp() override {
    league::LoadProgramAtStartUp(HALVAR_SOURCE_DATA "/program");
    ASSERT_EQ(devtools::InstallSeasonCommand({"install-season", "1927", "AL"}, HALVAR_SOURCE_DATA "/seasons"), 0);
    ASSERT_TRUE(league::SwitchLeague(k1927));
    // Plays shown with no pause between their lines.
    league::League().setup.GameSetup.Set(records::game_setup::PlaySpeed, std::int16_t{0});
    ASSERT_TRUE(league::SaveGameSetup());
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs);
  }
  void TearDown() override {
    windows.clear();
    dialogsBound_.reset();
    SetHostPort(halvar::netplay::kDefaultPort);
  }
  // A port nothing listens on now.
  static std::uint16_t FreePort() {
    QTcpServer probe;
    EXPECT_TRUE(probe.listen(QHostAddress::Any, 0));
    const std::uint16_t port = probe.serverPort();
    probe.close();
    return port;
  }
  MainWindow& NewMainWindow() {
    windows.push_back(std::make_unique<MainWindow>());
    windows.back()->show();
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs);  // the window installs its own; messages are kept instead
    return *windows.back();
  }
  static QAction* Entry(MainWindow& window, const char* caption) {
    QAction* action = window.Command(QString("Internet/") + caption);
    EXPECT_NE(action, nullptr) << caption;
    return action;
  }
  static void Trigger(MainWindow& window, const char* caption) {
    QAction* action = Entry(window, caption);
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(action->isEnabled()) << caption;
    action->trigger();
  }
  static std::string LinkState(MainWindow& window) {
    auto* label = window.findChild<QLabel*>("WinsockLabel");
    if (!label || !window.statusBar()->isVisible()) return "";
    return label->text().toStdString();
  }
  // Hosts from the menu on a free port, as the program started with --port
  // would; the port it listens on.
  static int HostOnAFreePort(MainWindow& window) {
    const std::uint16_t port = FreePort();
    SetHostPort(port);
    Trigger(window, "Host Game Session");
    HostWindow* host = Find<HostWindow>(window);
    if (!host) return 0;
    EXPECT_TRUE(host->isVisible());
    return port;
  }
  // A second program, its own league copy, calling this one and playing unattended.
  void StartTheCaller(QProcess& caller, int port) {
    caller.start(HALVAR_DESKTOP_PROGRAM, {"--drive-root", QString::fromStdString((drive.Root() / "caller").string()),
                                          "--join-game", QString("127.0.0.1:%1").arg(port), "--name", "Abe", "--auto"});
  }
  static JoinWindow* JoinFromTheMenu(MainWindow& window, const QString& name, int port) {
    Trigger(window, "Join Game Session");
    JoinWindow* join = Find<JoinWindow>(window);
    if (!join) return nullptr;
    join->ScreenNameText()->setText(name);
    join->AddressText()->setText(QString("127.0.0.1:%1").arg(port));
    join->ConnectCommand()->click();
    return join;
  }

  halvar::testing::TempDrive drive;
  halvar::testing::TestDialogs dialogs;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
  std::vector<std::unique_ptr<MainWindow>> windows;
};

TEST_F(InternetMenuTest, AHostedCallIsJoinedAcceptedChattedOverBothWaysAndDisconnected) {
  MainWindow& host = NewMainWindow();
  MainWindow& guest = NewMainWindow();
  const int port = HostOnAFreePort(host);
  ASSERT_NE(port, 0);
  HostWindow* hostWindow = Find<HostWindow>(host);
  ASSERT_NE(hostWindow, nullptr);
  // It listens from its loading: no port to name, nothing to press but the answers.
  EXPECT_EQ(hostWindow->windowTitle(), "Waiting For Incoming Call..");
  EXPECT_EQ(hostWindow->MessageLabel()->text(), "Waiting For Incoming Call..");
  EXPECT_EQ(hostWindow->findChild<QLineEdit*>(), nullptr);
  EXPECT_EQ(hostWindow->findChildren<QPushButton*>().size(), 2);
  EXPECT_FALSE(hostWindow->AcceptCommand()->isEnabled());
  EXPECT_FALSE(hostWindow->DeclineCommand()->isEnabled());
  EXPECT_TRUE(hostWindow->grab().save(HALVAR_TEST_OUTPUT "/netplay-menu-host-listening.png"));
  EXPECT_EQ(LinkState(host), "") << "no link, no state line";
  host.Activate();
  EXPECT_FALSE(Entry(host, "Chat")->isEnabled()) << "no link, no chat";
  for (const char* entry : {"Host Game Session", "Join Game Session", "Find IP Address"})
    EXPECT_TRUE(Entry(host, entry)->isEnabled()) << entry;
  Entry(host, "Chat")->trigger();
  EXPECT_EQ(Find<ChatWindow>(host), nullptr) << "listening is no link yet";

  JoinWindow* join = JoinFromTheMenu(guest, "Abe", port);
  ASSERT_NE(join, nullptr);
  EXPECT_FALSE(join->ConnectCommand()->isEnabled());
  ASSERT_FALSE(guest.windowIcon().isNull());
  EXPECT_EQ(join->windowIcon().cacheKey(), guest.windowIcon().cacheKey()) << "the main window's icon";
  EXPECT_TRUE(join->grab().save(HALVAR_TEST_OUTPUT "/netplay-menu-join-window.png"));
  ASSERT_TRUE(RunUntil([&] { return hostWindow->AcceptCommand()->isEnabled(); }));
  EXPECT_EQ(hostWindow->MessageLabel()->text().toStdString(), " 'Abe' would like to join a game session. ");
  EXPECT_EQ(hostWindow->windowTitle(), "Waiting For Incoming Call..") << "the caption the loading gave it";
  EXPECT_TRUE(hostWindow->grab().save(HALVAR_TEST_OUTPUT "/netplay-menu-host-call.png"));

  ChatWindow* hostChat = nullptr;
  ChatWindow* guestChat = nullptr;
  Script script;
  script.Then([&] { hostWindow->AcceptCommand()->click(); }, "the Accept click");
  // The host's user leaves the game's set-up at its clubs; the link stays for the chat.
  script.Then([] { return QApplication::activeModalWidget() &&
                          QApplication::activeModalWidget()->windowTitle() == "Choose Clubs For Internet Game"; },
              [] {
                QWidget* choice = QApplication::activeModalWidget();
                EXPECT_TRUE(choice->grab().save(HALVAR_TEST_OUTPUT "/netplay-menu-choose-clubs.png"));
                ButtonCalled(choice, "&Cancel")->click();
              },
              "the game's set-up");
  script.Then([&] { return LinkState(host) == " * Internet Host * " && LinkState(guest) == " * Internet Client * "; },
              [&] {
                EXPECT_FALSE(Entry(guest, "Host Game Session")->isEnabled());
                EXPECT_FALSE(Entry(guest, "Join Game Session")->isEnabled());
                // An activation with the link up offers only the chat of the five and Chat.
                host.Activate();
                QMenu* internet = nullptr;
                for (QMenu* m : host.findChildren<QMenu*>())
                  if (m->title() == "Internet") internet = m;
                ASSERT_NE(internet, nullptr);
                for (QAction* entry : internet->actions()) {
                  const QString name = entry->text();
                  const bool five = name.startsWith("Host") || name.startsWith("Join") || name.startsWith("Find") ||
                                    name.startsWith("Open Port") || name.startsWith("Forward Port");
                  if (name == "Chat" || five) {
                    EXPECT_EQ(entry->isEnabled(), !five) << name.toStdString();
                  }
                }
                EXPECT_TRUE(guest.grab().save(HALVAR_TEST_OUTPUT "/netplay-menu-main-window-linked.png"));
                Trigger(guest, "Chat");
                guestChat = Find<ChatWindow>(guest);
                ASSERT_NE(guestChat, nullptr);
                EXPECT_EQ(guestChat->windowIcon().cacheKey(), guest.windowIcon().cacheKey());
                guestChat->ChatText()->setText("  Ready when you are  ");
                ButtonCalled(guestChat, "&Send")->click();
              },
              "both ends linked");
  script.Then([&] { return Lists(hostChat = Find<ChatWindow>(host), "Opp>Ready when you are"); },
              [&] {
                EXPECT_TRUE(hostChat->isVisible()) << "a line from the other computer brings the chat up";
                // What the link did since the activation leaves the host's set-up entries closed.
                for (const char* entry : {"Host Game Session", "Join Game Session", "Find IP Address"})
                  EXPECT_FALSE(Entry(host, entry)->isEnabled()) << entry;
                Trigger(host, "Chat");
                hostChat->ChatText()->setText("Play ball");
                ButtonCalled(hostChat, "&Send")->click();
              },
              "the guest's line at the host");
  script.Then([&] { return Lists(guestChat, "Opp>Play ball"); },
              [&] {
                EXPECT_TRUE(Lists(guestChat, "You>Ready when you are"));
                EXPECT_TRUE(Lists(hostChat, "You>Play ball"));
                EXPECT_TRUE(guestChat->grab().save(HALVAR_TEST_OUTPUT "/netplay-menu-chat.png"));
                Trigger(host, "Disconnect");
              },
              "the host's line at the guest");
  script.Then([&] { return LinkState(guest).empty() && Entry(guest, "Join Game Session")->isEnabled(); }, [] {},
              "the guest's end of the link");
  ASSERT_TRUE(script.Run(60'000)) << "waiting for " << script.Waiting();
  EXPECT_EQ(LinkState(host), "");
  EXPECT_TRUE(Entry(host, "Host Game Session")->isEnabled());
  EXPECT_TRUE(Entry(host, "Join Game Session")->isEnabled());
  // Joining again: the address is asked anew, the screen name kept.
  Trigger(guest, "Join Game Session");
  EXPECT_TRUE(join->ConnectCommand()->isEnabled());
  EXPECT_TRUE(join->AddressText()->text().isEmpty());
  EXPECT_EQ(join->MessageLabel()->text(), "Enter IP address of host computer and select connect.");
  EXPECT_EQ(join->ScreenNameText()->text(), "Abe");
  join->hide();
  // Without a link Chat is not offered: no chat window comes up for it.
  if (guestChat) guestChat->hide();
  if (hostChat) hostChat->hide();
  EXPECT_FALSE(Entry(guest, "Chat")->isEnabled());
  EXPECT_FALSE(Entry(host, "Chat")->isEnabled());
  Entry(guest, "Chat")->trigger();
  Entry(host, "Chat")->trigger();
  EXPECT_FALSE(guestChat && guestChat->isVisible());
  EXPECT_FALSE(hostChat && hostChat->isVisible());
}

TEST_F(InternetMenuTest, AHostThatCannotListenIsToldAndADeclinedCallWaitsUntilTheWindowCloses) {
  MainWindow& host = NewMainWindow();
  MainWindow& guest = NewMainWindow();
  // Another program holds the port: the window says what the person can act
  // on, under the same text as its title, and stays open without listening.
  QTcpServer taken;
  ASSERT_TRUE(taken.listen(QHostAddress::Any, 0));
  SetHostPort(taken.serverPort());
  dialogs.messages.clear();
  dialogs.titles.clear();
  Trigger(host, "Host Game Session");
  HostWindow* hostWindow = Find<HostWindow>(host);
  ASSERT_NE(hostWindow, nullptr);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages.front(), halvar::netplay::kCannotListen);
  EXPECT_EQ(dialogs.titles.front(), halvar::netplay::kCannotListen);
  EXPECT_TRUE(hostWindow->isVisible());
  EXPECT_EQ(hostWindow->MessageLabel()->text(), "Waiting For Incoming Call..");
  EXPECT_FALSE(hostWindow->AcceptCommand()->isEnabled());
  hostWindow->close();
  taken.close();

  const int port = HostOnAFreePort(host);
  ASSERT_NE(port, 0);
  hostWindow = Find<HostWindow>(host);
  dialogs.messages.clear();
  Trigger(host, "Find IP Address");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages.front(),
            OwnAddressText() + "\nThis computer takes a call on port " + std::to_string(port) + ".");

  hostWindow->hide();
  JoinWindow* join = JoinFromTheMenu(guest, "Eve", port);
  ASSERT_NE(join, nullptr);
  EXPECT_EQ(join->MessageLabel()->text(), "Locating host computer...");
  ASSERT_TRUE(RunUntil([&] { return hostWindow->DeclineCommand()->isEnabled(); }));
  EXPECT_TRUE(hostWindow->isVisible()) << "a named caller brings the host's window up";
  EXPECT_EQ(join->MessageLabel()->text(), "Locating host computer...") << "until the host's person answers";
  hostWindow->DeclineCommand()->click();
  EXPECT_FALSE(hostWindow->isVisible());
  // Declining sends nothing: the caller still waits, and the menu brings the
  // same window up with the call still to answer; closing it ends the call.
  EXPECT_FALSE(RunUntil([&] { return join->ConnectCommand()->isEnabled() || hostWindow->isVisible(); }, 300));
  EXPECT_EQ(join->MessageLabel()->text(), "Locating host computer...");
  Trigger(host, "Host Game Session");
  EXPECT_EQ(Find<HostWindow>(host), hostWindow);
  EXPECT_TRUE(hostWindow->isVisible());
  EXPECT_TRUE(hostWindow->AcceptCommand()->isEnabled());
  hostWindow->close();
  ASSERT_TRUE(RunUntil([&] { return join->ConnectCommand()->isEnabled(); })) << "the caller may call again";
  EXPECT_EQ(join->MessageLabel()->text().toStdString(), "The other computer closed the connection.");
  EXPECT_EQ(LinkState(guest), "");
  EXPECT_TRUE(Entry(guest, "Join Game Session")->isEnabled());
  EXPECT_TRUE(Entry(host, "Host Game Session")->isEnabled());

  // Hosting again loads the window anew, listening; closing it (Esc too)
  // ends the listening and lets the port go.
  Trigger(host, "Host Game Session");
  ASSERT_TRUE(RunUntil([&] { return QApplication::activeWindow() == Find<HostWindow>(host); }));
  hostWindow = Find<HostWindow>(host);
  EXPECT_EQ(hostWindow->MessageLabel()->text(), "Waiting For Incoming Call..");
  EXPECT_TRUE(hostWindow->grab().save(HALVAR_TEST_OUTPUT "/netplay-host-window.png"));
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : hostWindow, &escape);
  EXPECT_FALSE(hostWindow->isVisible());
  EXPECT_TRUE(host.isVisible()) << "Esc closes the call's window, not the program";
  QTcpServer again;
  EXPECT_TRUE(again.listen(QHostAddress::Any, static_cast<quint16>(port))) << "the port is let go";
  again.close();
}

TEST_F(InternetMenuTest, FindIpAddressAndTheAddressBookOpenFromTheMenu) {
  MainWindow& window = NewMainWindow();
  // The public page in the desktop's browser first; nothing more is said.
  struct Browser : DesktopOpener {
    bool Open(const QUrl& target) override {
      pages.push_back(target.toString().toStdString());
      return true;
    }
    std::vector<std::string> pages;
  } browser;
  // The opening page is painted afresh once the page is open, and only then.
  auto* folderLine = window.findChild<QLabel*>("PlayerDirLabel");
  ASSERT_NE(folderLine, nullptr);
  const QString painted = folderLine->text();
  folderLine->setText("stale");
  {
    const platform::ScopedBinding<DesktopOpener> bound(DesktopOpenerBinding(), browser);
    Trigger(window, "Find IP Address");
  }
  ASSERT_EQ(browser.pages.size(), 1u);
  EXPECT_TRUE(browser.pages[0].starts_with("https://")) << browser.pages[0];
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(folderLine->text(), painted);
  folderLine->setText("stale");
  // Where no page opens (no browser here), this computer's address instead.
  Trigger(window, "Find IP Address");
  EXPECT_EQ(folderLine->text(), "stale");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages.front(), OwnAddressText());
  for (const auto& address : OwnAddresses()) EXPECT_NE(dialogs.messages.front().find(address), std::string::npos);

  Script script;
  AddressBookWindow* first = nullptr;
  script.Then([&] { window.Command("Organize/League Address Book")->trigger(); }, "the menu entry");
  script.Then([] { return dynamic_cast<AddressBookWindow*>(QApplication::activeModalWidget()) != nullptr; },
              [&] {
                auto* book = first = dynamic_cast<AddressBookWindow*>(QApplication::activeModalWidget());
                book->AddCommand()->click();
                book->MemberText()->setText("Ada Rowe");
                emit book->MemberText()->editingFinished();
                book->SaveCommand()->click();
              },
              "the address book");
  ASSERT_TRUE(script.Run(20'000)) << "waiting for " << script.Waiting();

  Script reopened;
  std::string listed;
  reopened.Then([&] { window.Command("Organize/League Address Book")->trigger(); }, "the menu entry");
  reopened.Then([] { return dynamic_cast<AddressBookWindow*>(QApplication::activeModalWidget()) != nullptr; },
                [&] {
                  auto* book = dynamic_cast<AddressBookWindow*>(QApplication::activeModalWidget());
                  EXPECT_EQ(book, first) << "Save only hid the window";
                  EXPECT_TRUE(book->MemberText()->text().isEmpty()) << "each opening shows no member, the list's focus too";
                  if (book->MemberList()->count() == 1) listed = book->MemberList()->item(0)->text().toStdString();
                  book->CancelCommand()->click();
                },
                "the address book again");
  ASSERT_TRUE(reopened.Run(20'000)) << "waiting for " << reopened.Waiting();
  EXPECT_EQ(listed, "Ada Rowe") << "the saved member is in the book";
}

// The menu's client against the desktop program hosting a seeded game with
// the computer managing its own side: the person's calls are the first ones
// the screen offers; the game is seen to its end, the client's line score is
// the host's and its league is left as it was.
TEST_F(InternetMenuTest, AGameJoinedFromTheMenuIsPlayedToItsEnd) {
  const QString hostRoot = QString::fromStdString((drive.Root() / "host").string());
  QProcess install;
  install.start(HALVAR_SIM_PROGRAM, {"--drive-root", hostRoot, "install-season", "1927", "AL"});
  ASSERT_TRUE(install.waitForFinished(300'000));
  ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();
  QProcess hostProgram;
  hostProgram.start(HALVAR_DESKTOP_PROGRAM, {"--drive-root", hostRoot, "--seed", "1927", "--host-game", "NYA", "PHA",
                                             "--client-side", "home", "--port", "0", "--auto"});
  ASSERT_TRUE(RunUntil([&] { return hostProgram.canReadLine() || hostProgram.state() == QProcess::NotRunning; }));
  const std::string first = hostProgram.readLine().toStdString();
  int port = 0;
  ASSERT_EQ(std::sscanf(first.c_str(), "Hosting on port %d", &port), 1) << first;

  MainWindow& window = NewMainWindow();
  QCoreApplication::processEvents();
  const fs::path league = platform::HostPath(league::League().folders.LeagueFolder);
  const auto before = FolderContents(league);
  ASSERT_NE(JoinFromTheMenu(window, "Abe", port), nullptr);

  // The person at the client: the first call offered, whenever one is.
  QWidget* screen = nullptr;
  int calls = 0, reports = 0;
  bool lineupLeft = false;
  // The game as the client's copy holds it at its end: the copy is reset once the link closes.
  std::string lineScore;
  QTimer person;
  person.setInterval(15);
  QObject::connect(&person, &QTimer::timeout, [&] {
    // The game's end shows its report: the person reads it and closes it.
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* report = dynamic_cast<ReportWindow*>(top); report && report->isVisible()) {
        ++reports;
        lineScore = engine::LineScoreText();
        report->reject();
        return;
      }
    // His starting lineup first, in the roster window: its Ok sends it with his OK.
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* roster = dynamic_cast<roster::RosterWindow*>(top); roster && roster->isVisible() && !lineupLeft) {
        lineupLeft = true;
        roster->ExitCommand()->click();
        return;
      }
    // The game screen comes up once play begins, not before.
    if (!screen) screen = TopLevelCalled("Halvar - Internet Game");
    if (screen) {
      EXPECT_TRUE(lineupLeft) << "the game screen before the starting lineup";
    }
    if (!screen) return;
    for (auto* button : screen->findChildren<QPushButton*>()) {
      if (!button->isVisible() || !button->isEnabled()) continue;
      ++calls;
      button->click();
      break;
    }
  });
  person.start();
  bool linked = false;
  Script script;
  script.Then([&] { return LinkState(window) == " * Internet Client * "; }, [&] { linked = true; }, "the call accepted");
  script.Then([&] { return LinkState(window).empty() && hostProgram.state() == QProcess::NotRunning; }, [] {},
              "the game's end");
  ASSERT_TRUE(script.Run(300'000)) << "waiting for " << script.Waiting();
  person.stop();
  EXPECT_TRUE(linked);
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
  EXPECT_GT(calls, 0) << "the client's manager called plays";
  EXPECT_TRUE(lineupLeft) << "his starting lineup set in the roster window";
  EXPECT_EQ(reports, 1) << "the game's report shown once, at its end";
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->grab().save(HALVAR_TEST_OUTPUT "/netplay-menu-client-game.png"));

  const std::string hostOut = first + hostProgram.readAllStandardOutput().toStdString();
  EXPECT_EQ(hostProgram.exitCode(), 0) << hostOut << hostProgram.readAllStandardError().toStdString();
  EXPECT_NE(hostOut.find("Playing with Abe"), std::string::npos) << hostOut;
  EXPECT_EQ(hostOut.find("The link ended during the game"), std::string::npos) << hostOut;
  ASSERT_FALSE(lineScore.empty());
  EXPECT_NE(hostOut.find(lineScore), std::string::npos) << "the client saw the host's game:\n" << lineScore << hostOut;
  EXPECT_EQ(engine::TheGame().PlayLogCount, 0) << "the link closed: the copy of the game is done with";
  // The client's league: the game's files of fixed names alone (the host's
  // rules and players, the game's empty box and its report), no league record.
  auto after = FolderContents(league);
  for (const char* name : {"IntRules", "TempPlayer", "Box-Game-Done.BOX", "QVT.txt"}) {
    EXPECT_TRUE(after.count(name)) << name;
    after.erase(name);
  }
  auto kept = before;
  for (const char* name : {"QVT.txt", "Box-Game-Done.BOX"}) kept.erase(name);
  EXPECT_TRUE(after == kept) << "no other file of the client's league changes";
  EXPECT_EQ(FolderContents(league)["Box-Game-Done.BOX"], "");
}

// The host's program ending in the middle of the game closes the link: the
// client clears its link state and says nothing, and the game's screen stays.
TEST_F(InternetMenuTest, AHostClosingTheLinkMidGameEndsItWithoutAMessage) {
  const QString hostRoot = QString::fromStdString((drive.Root() / "host").string());
  QProcess install;
  install.start(HALVAR_SIM_PROGRAM, {"--drive-root", hostRoot, "install-season", "1927", "AL"});
  ASSERT_TRUE(install.waitForFinished(300'000));
  ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();
  QProcess hostProgram;
  hostProgram.start(HALVAR_DESKTOP_PROGRAM, {"--drive-root", hostRoot, "--seed", "1927", "--host-game", "NYA", "PHA",
                                             "--client-side", "home", "--port", "0", "--auto"});
  ASSERT_TRUE(RunUntil([&] { return hostProgram.canReadLine() || hostProgram.state() == QProcess::NotRunning; }));
  int port = 0;
  ASSERT_EQ(std::sscanf(hostProgram.readLine().constData(), "Hosting on port %d", &port), 1);

  MainWindow& window = NewMainWindow();
  QCoreApplication::processEvents();
  ASSERT_NE(JoinFromTheMenu(window, "Abe", port), nullptr);
  QWidget* screen = nullptr;
  QTimer person;
  person.setInterval(15);
  QObject::connect(&person, &QTimer::timeout, [&] {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* roster = dynamic_cast<roster::RosterWindow*>(top); roster && roster->isVisible()) {
        roster->ExitCommand()->click();
        return;
      }
    if (!screen) screen = TopLevelCalled("Halvar - Internet Game");
  });
  person.start();
  Script script;
  script.Then([&] { return screen != nullptr; }, [&] { hostProgram.kill(); }, "the game's screen");
  script.Then([&] { return LinkState(window).empty(); }, [] {}, "the link's end");
  ASSERT_TRUE(script.Run(300'000)) << "waiting for " << script.Waiting();
  // Whatever the end still brings in is handled before the look.
  RunUntil([] { return false; }, 500);
  person.stop();
  hostProgram.waitForFinished(10'000);
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
  EXPECT_TRUE(screen->isVisible()) << "the game's windows stay as they are";
  EXPECT_TRUE(screen->findChild<QLabel*>("ControlShape")->isHidden()) << "the turn light is put out";
  EXPECT_TRUE(Entry(window, "Join Game Session")->isEnabled());
}

// The host's side of the menu: a caller from a second program accepted,
// "Play Ball" in the set-up, and the game played on the host's game screen,
// its person calling his side on the panel and opening the chat from the
// screen's own menu; the caller sees the same game to its end.
TEST_F(InternetMenuTest, AGameHostedFromTheMenuIsPlayedOnTheHostsScreen) {
  MainWindow& window = NewMainWindow();
  const int port = HostOnAFreePort(window);
  ASSERT_NE(port, 0);
  HostWindow* hostWindow = Find<HostWindow>(window);
  ASSERT_NE(hostWindow, nullptr);
  QProcess caller;
  StartTheCaller(caller, port);

  int pressed = 0;
  bool chatOpened = false;
  QPixmap last;
  // Any other window the game puts up (the box after the game) is closed as it
  // opens: by a timer of its own, as the person's call that ends the game opens
  // it inside his own timer's turn, which does not come round again until it closes.
  QTimer closer;
  closer.setInterval(5);
  QObject::connect(&closer, &QTimer::timeout, [] {
    if (QWidget* modal = QApplication::activeModalWidget();
        modal && !dynamic_cast<GameScreenWindow*>(modal) && !dynamic_cast<PreferencesWindow*>(modal) &&
        !dynamic_cast<roster::RosterWindow*>(modal) &&
        modal->windowTitle() != "Choose Team For Internet Opponent" && modal->windowTitle() != "Choose Clubs For Internet Game")
      modal->close();
  });
  closer.start();
  // The main window's status line through the game: the caller's OK shows on it.
  std::set<std::string> states;
  QTimer watcher;
  watcher.setInterval(2);
  QObject::connect(&watcher, &QTimer::timeout, [&] { states.insert(LinkState(window)); });
  watcher.start();
  QTimer person;
  person.setInterval(5);
  QObject::connect(&person, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* over = dynamic_cast<GameOverWindow*>(w); over && over->isVisible()) over->reject();
      // His starting lineup: the roster window's Ok starts play once the caller's OK is in.
      if (auto* roster = dynamic_cast<roster::RosterWindow*>(w); roster && roster->isVisible()) roster->ExitCommand()->click();
      if (auto* chat = dynamic_cast<ChatWindow*>(w); chat && chat->isVisible()) {
        chatOpened = true;
        chat->hide();
      }
      auto* screen = dynamic_cast<GameScreenWindow*>(w);
      if (!screen || !screen->isVisible() || screen->PlayShowing() || screen->LinkedTurn()) continue;
      if (!screen->Session().CallAwaited() || !screen->CallButton(1)->isEnabled()) continue;
      if (pressed == 3) screen->Command("Options/Chat")->trigger();
      // A place of his own left open (an ejection, an injury: a position, the
      // batter's slot) he leaves to the computer's call, which fills it; he
      // opens no fielder's window.
      const auto& g = engine::TheGame();
      const auto Z = [](int i) { return static_cast<std::size_t>(i); };
      bool open = g.BattingOrder[Z(g.BattingSide)][Z(std::clamp(g.BattingSlot[Z(g.BattingSide)], 1, 10))] == 0;
      for (int p = 1; p <= 9; ++p) open = open || g.FieldersByPosition[Z(g.FieldingSide)][Z(p)] == 0;
      if (open) screen->ComputerCall();
      else screen->CallButton(1)->click();
      ++pressed;
      if (engine::TheGame().Inning >= 9) last = screen->grab();
    }
  });
  person.start();
  Script script;
  script.Then([&] { return hostWindow->AcceptCommand()->isEnabled(); }, [&] { hostWindow->AcceptCommand()->click(); },
              "the caller named");
  // The game's clubs first, standing in for the exhibition window.
  script.Then([] { return QApplication::activeModalWidget() &&
                          QApplication::activeModalWidget()->windowTitle() == "Choose Clubs For Internet Game"; },
              [] { QApplication::activeModalWidget()->findChild<QPushButton*>("OkCommand")->click(); },
              "the game's clubs");
  // Then the game set-up window, as for any game, before anything is sent.
  script.Then([] { return dynamic_cast<PreferencesWindow*>(QApplication::activeModalWidget()) != nullptr; },
              [] {
                auto* setUp = dynamic_cast<PreferencesWindow*>(QApplication::activeModalWidget());
                EXPECT_EQ(setUp->MainButton()->text(), "Play!");
                EXPECT_FALSE(setUp->ManagerFrame(1)->isEnabled()) << "the link decides the managers";
                EXPECT_TRUE(setUp->grab().save(HALVAR_TEST_OUTPUT "/netplay-menu-host-game-set-up.png"));
                setUp->MainButton()->click();
              },
              "the game set-up window");
  // Its Play! asks for the caller's club, whose choice sends the game.
  script.Then([] { return QApplication::activeModalWidget() &&
                          QApplication::activeModalWidget()->windowTitle() == "Choose Team For Internet Opponent"; },
              [] {
                // The caller coaches the visitors.
                auto* visitors = QApplication::activeModalWidget()->findChild<QPushButton*>("TeamCommand1");
                EXPECT_TRUE(visitors->text().startsWith("Opponent coach "));
                EXPECT_GT(visitors->text().size(), QString("Opponent coach ABC").size()) << "the club's name, not its abbreviation";
                EXPECT_TRUE(QApplication::activeModalWidget()->grab().save(HALVAR_TEST_OUTPUT "/netplay-menu-choose-team.png"));
                visitors->click();
              },
              "the club for the caller");
  // The game over and handed back to the menu, which offers hosting again.
  QAction* hostEntry = Entry(window, "Host Game Session");
  script.Then([&] { return caller.state() == QProcess::NotRunning && engine::TheGame().GameOver && hostEntry->isEnabled(); },
              [] {}, "the game's end");
  ASSERT_TRUE(script.Run(300'000)) << "waiting for " << script.Waiting();
  person.stop();
  closer.stop();
  watcher.stop();
  EXPECT_TRUE(states.count(" * Internet Host *  Opponent Is Ready! ")) << "the caller's OK on the status line";
  EXPECT_FALSE(states.count(" Sending game data, please wait.. ")) << "once the set-up has gone the line is the host's own";
  EXPECT_GT(pressed, 20) << "the host's person called his side on the screen";
  EXPECT_TRUE(chatOpened) << "the screen's Chat menu opened the link's chat";
  EXPECT_FALSE(last.isNull());
  EXPECT_TRUE(last.save(HALVAR_TEST_OUTPUT "/netplay-menu-host-game-screen.png"));
  // The game screen told the end; the menu adds nothing, the caller closing the link after it neither.
  EXPECT_FALSE(dialogs.Titled("Internet Game")) << dialogs.messages.back();
  const std::string callerOut = caller.readAllStandardOutput().toStdString();
  EXPECT_EQ(caller.exitCode(), 0) << callerOut << caller.readAllStandardError().toStdString();
  EXPECT_NE(callerOut.find(engine::LineScoreText()), std::string::npos) << "the caller saw the host's game:\n" << callerOut;
}

// The host's person closing his game screen mid-game: the link ends and the
// menu is handed back with no message of its own, as any left game.
TEST_F(InternetMenuTest, AHostedGameLeftMidGameEndsWithoutAMessage) {
  MainWindow& window = NewMainWindow();
  const int port = HostOnAFreePort(window);
  ASSERT_NE(port, 0);
  HostWindow* hostWindow = Find<HostWindow>(window);
  ASSERT_NE(hostWindow, nullptr);
  QProcess caller;
  StartTheCaller(caller, port);
  const auto modalTitled = [](const char* title) {
    return QApplication::activeModalWidget() && QApplication::activeModalWidget()->windowTitle() == title;
  };
  // He answers Yes when the screen asks whether to leave the game.
  dialogs.useDefault = false;
  dialogs.answer = true;
  int pressed = 0;
  QTimer person;
  person.setInterval(5);
  QObject::connect(&person, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* roster = dynamic_cast<roster::RosterWindow*>(w); roster && roster->isVisible()) roster->ExitCommand()->click();
      auto* screen = dynamic_cast<GameScreenWindow*>(w);
      if (!screen || !screen->isVisible() || screen->PlayShowing() || screen->LinkedTurn()) continue;
      if (!screen->Session().CallAwaited() || !screen->CallButton(1)->isEnabled()) continue;
      if (++pressed == 4) screen->close();
      else screen->ComputerCall();
    }
  });
  person.start();
  Script script;
  script.Then([&] { return hostWindow->AcceptCommand()->isEnabled(); }, [&] { hostWindow->AcceptCommand()->click(); },
              "the caller named");
  script.Then([&] { return modalTitled("Choose Clubs For Internet Game"); },
              [] { QApplication::activeModalWidget()->findChild<QPushButton*>("OkCommand")->click(); }, "the game's clubs");
  script.Then([] { return dynamic_cast<PreferencesWindow*>(QApplication::activeModalWidget()) != nullptr; },
              [] { dynamic_cast<PreferencesWindow*>(QApplication::activeModalWidget())->MainButton()->click(); },
              "the game set-up window");
  script.Then([&] { return modalTitled("Choose Team For Internet Opponent"); },
              [] { QApplication::activeModalWidget()->findChild<QPushButton*>("TeamCommand1")->click(); },
              "the club for the caller");
  QAction* hostEntry = Entry(window, "Host Game Session");
  script.Then([&] { return pressed >= 4 && hostEntry->isEnabled(); }, [] {}, "the menu handed back");
  ASSERT_TRUE(script.Run(300'000)) << "waiting for " << script.Waiting();
  person.stop();
  EXPECT_FALSE(engine::TheGame().GameOver) << "the game was left before its end";
  EXPECT_FALSE(dialogs.Titled("Internet Game")) << dialogs.messages.back();
  caller.waitForFinished(30'000);
}

}  // namespace
}  // namespace halvar::ui::netplay
