// Two head-to-head links in one program over the loopback: the host's call
// window names the caller, the call is accepted, and a chat goes both ways.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QPixmap>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <functional>
#include <memory>

#include "engine/core/finder_state.h"
#include "engine/pitch/headless_game.h"
#include "formulas/random.h"
#include "platform/binding.h"
#include "platform/files.h"
#include "season/box/box_file.h"
#include "season/setup/game_start_state.h"
#include "game/dialogs/bench.h"
#include "game/game_session.h"
#include "game/ingame_state.h"
#include "netplay/net_game.h"
#include "support/game_fixture.h"
#include "support/open_positions.h"
#include "support/temp_drive.h"
#include "support/test_dialogs.h"
#include "platform/dialogs.h"
#include "ui/gamescreen/game_over_window.h"
#include "ui/main/main_window.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/gamescreen/game_screen_window.h"
#include "engine/core/game_state.h"
#include "ui/gamescreen/screen_painter.h"
#include "ui/setup/preferences_window.h"
#include "ui/netplay/net_game_command.h"
#include "ui/netplay/netplay_windows.h"
#include "ui/netplay/qt_socket.h"
#include "ui/offscreen_app.h"
#include "ui/roster/roster_window.h"

namespace halvar::ui::netplay {
namespace {

// The host's person confirms the game set-up window as it opens: Play!
// (night picked first where `night`). True when it was up.
bool ConfirmGameSetUp(QWidget* w, bool night = false) {
  auto* setUp = dynamic_cast<PreferencesWindow*>(w);
  if (!setUp || !setUp->isVisible()) return false;
  if (night)
    for (auto* option : setUp->ParkImageFrame()->findChildren<QRadioButton*>())
      if (option->text() == "Night") option->setChecked(true);
  setUp->MainButton()->click();
  return true;
}


// The host's person's starting lineup: his roster window's "&Ok", pressed
// again while it says the caller's lineup is still awaited. True once pressed.
bool ExitHostLineup(QWidget* w) {
  auto* roster = dynamic_cast<roster::RosterWindow*>(w);
  if (!roster || !roster->isVisible()) return false;
  roster->ExitCommand()->click();
  return true;
}

// Lets the events run until `done`, for at most ten seconds.
bool RunUntil(const std::function<bool()>& done) {
  QElapsedTimer waited;
  waited.start();
  while (!done()) {
    if (waited.elapsed() > 10'000) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// Runs `step` from the event loop once after each event that changes what a
// person at the screen sees: a window or label shown or hidden, a button
// made pressable or not. A step that pressed something and found the screen
// unchanged asks for one more look (`Again`): a refused press shows nothing.
class ScreenEvents : public QObject {
 public:
  explicit ScreenEvents(std::function<void()> step) : step_(std::move(step)) { qApp->installEventFilter(this); }
  ~ScreenEvents() override { qApp->removeEventFilter(this); }
  void Again(int milliseconds) {
    QTimer::singleShot(milliseconds, this, [this] { Due(); });
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (watched->isWidgetType() && (type == QEvent::Show || type == QEvent::Hide || type == QEvent::EnabledChange))
      Due();
    return false;
  }

 private:
  // The step runs once the change that sent the event is made whole: after
  // what its window does on it from the events in turn (a screen shown
  // activates itself so, and only then shows whose call it is).
  void Due() {
    if (due_) return;
    due_ = true;
    QTimer::singleShot(0, this, [this] {
      QTimer::singleShot(0, this, [this] {
        due_ = false;
        step_();
      });
    });
  }
  std::function<void()> step_;
  bool due_ = false;
};

// The client's game made the moment the host accepts the call.
struct AcceptedGame : LinkWatch {
  AcceptedGame(NetLink& link, std::unique_ptr<LinkedClientGame>& game) : link(link), game(game) {}
  void CallAccepted() override { game = std::make_unique<LinkedClientGame>(link, true); }
  NetLink& link;
  std::unique_ptr<LinkedClientGame>& game;
};

class NetplayWindowsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  testing::TempDrive drive;
  QtSockets sockets;
};

// A computer that cannot take a call: the host's window says so under the
// message's own text as its title, and stays open.
TEST_F(NetplayWindowsTest, AHostThatCannotListenIsToldUnderTheMessagesTitle) {
  struct Unreachable : np::Socket {
    bool Send(std::string_view) override { return false; }
    void Close() override {}
    bool Listen(std::uint16_t, std::string& error) override {
      error = std::string(np::kCannotListen) + " (the network is down)";
      return false;
    }
    bool Connect(const std::string&, std::uint16_t, std::string&) override { return false; }
    std::uint16_t Port() const override { return 0; }
  };
  struct NoNetwork : np::SocketMaker {
    std::unique_ptr<np::Socket> Make(np::SocketEvents&) override { return std::make_unique<Unreachable>(); }
  } none;
  halvar::testing::TestDialogs dialogs;
  platform::ScopedBinding<platform::Dialogs> bound(platform::DialogsBinding(), dialogs);
  NetLink link(none);
  HostWindow host(link, 0);
  ASSERT_FALSE(dialogs.messages.empty());
  EXPECT_TRUE(dialogs.messages.back().starts_with(np::kCannotListen)) << dialogs.messages.back();
  EXPECT_EQ(dialogs.titles.back(), np::kCannotListen);
}

TEST_F(NetplayWindowsTest, SendWithoutALinkBeepsAndKeepsTheTypedText) {
  NetLink link(sockets);
  ChatWindow chat(link);
  chat.ChatText()->setText("Anyone there?");
  chat.findChild<QPushButton*>("SENDCommand")->click();
  EXPECT_EQ(chat.ChatText()->text().toStdString(), "Anyone there?");
  EXPECT_EQ(chat.ChatList()->count(), 0);
  // Five lines or fewer leave the person's selection; the sixth selects the newest.
  auto& events = static_cast<halvar::netplay::HostEvents&>(link);
  for (int i = 0; i < 2; ++i) events.NoticeSent("line " + std::to_string(i));
  chat.ChatList()->setCurrentRow(0);
  for (int i = 2; i < 5; ++i) events.NoticeSent("line " + std::to_string(i));
  EXPECT_EQ(chat.ChatList()->currentRow(), 0);
  events.NoticeSent("line 5");
  EXPECT_EQ(chat.ChatList()->currentRow(), 5);
  EXPECT_EQ(chat.ChatList()->item(5)->text().toStdString(), "You>line 5");
}

TEST_F(NetplayWindowsTest, ACallIsNamedAcceptedAndChattedOverUntilTheCallerSaysHeHasDisconnected) {
  NetLink hostLink(sockets), clientLink(sockets);
  HostWindow host(hostLink, 0);
  const std::uint16_t port = hostLink.Port();
  ASSERT_NE(port, 0) << "port 0 listens on a free port and says which";
  host.show();
  JoinWindow join(clientLink);
  join.ScreenNameText()->setText("Abe");
  join.AddressText()->setText(QString("127.0.0.1:%1").arg(port));
  join.show();
  join.ConnectToHost();
  EXPECT_FALSE(join.ConnectCommand()->isEnabled());
  ASSERT_TRUE(RunUntil([&] { return host.AcceptCommand()->isEnabled(); }));
  EXPECT_EQ(host.MessageLabel()->text().toStdString(), " 'Abe' would like to join a game session. ");
  EXPECT_TRUE(host.grab().save(HALVAR_TEST_OUTPUT "/netplay-host-window.png"));

  host.AcceptCommand()->click();
  ASSERT_TRUE(RunUntil([&] { return clientLink.Open(); }));
  EXPECT_TRUE(hostLink.Open());
  EXPECT_EQ(clientLink.Status(), "Call Accepted!");

  ChatWindow hostChat(hostLink), clientChat(clientLink);
  clientChat.ChatText()->setText("  Ready when you are  ");
  clientChat.SendTyped();
  ASSERT_TRUE(RunUntil([&] { return hostChat.ChatList()->count() == 1; }));
  EXPECT_EQ(hostChat.ChatList()->item(0)->text().toStdString(), "Opp>Ready when you are");
  EXPECT_EQ(clientChat.ChatList()->item(0)->text().toStdString(), "You>Ready when you are");
  // The client takes the words as a line; on the host they end the link.
  hostChat.ChatText()->setText("Your opponent has disconnected!");
  hostChat.SendTyped();
  ASSERT_TRUE(RunUntil([&] { return clientChat.ChatList()->count() == 2; }));
  EXPECT_TRUE(clientLink.Open());
  EXPECT_TRUE(clientChat.grab().save(HALVAR_TEST_OUTPUT "/netplay-chat-window.png"));
  clientChat.ChatText()->setText("Your opponent has disconnected! (gone)");
  clientChat.findChild<QPushButton*>("SENDCommand")->click();
  ASSERT_TRUE(RunUntil([&] { return hostChat.ChatList()->count() == 3; }));
  EXPECT_EQ(hostChat.ChatList()->item(2)->text().toStdString(), "Opp>Your opponent has disconnected! (gone)");
  EXPECT_FALSE(hostLink.Open());
  EXPECT_EQ(hostLink.Status(), "Your opponent has disconnected!");
  ASSERT_TRUE(RunUntil([&] { return !clientLink.Open(); }));
}

// Coming back to the connect window from its main window activates it: the address goes and Connect is offered again, the screen
// name stays. A message box it showed gives the focus back without that.
TEST_F(NetplayWindowsTest, TheConnectWindowIsPreparedAtEachActivationFromAnotherWindow) {
  NetLink clientLink(sockets);
  QWidget other;
  other.setWindowTitle("main");
  other.show();
  JoinWindow join(clientLink, &other);
  join.show();
  join.activateWindow();
  ASSERT_TRUE(RunUntil([&] { return QApplication::activeWindow() == &join; }));
  join.ScreenNameText()->setText("  Abe  ");
  join.AddressText()->setText("somewhere");
  join.ConnectCommand()->setEnabled(false);
  const auto backFrom = [&](QWidget& away) {
    away.activateWindow();
    EXPECT_TRUE(RunUntil([&] { return QApplication::activeWindow() == &away; }));
    join.activateWindow();
    EXPECT_TRUE(RunUntil([&] { return QApplication::activeWindow() == &join; }));
  };
  QMessageBox box(QMessageBox::Information, "Please Enter A Valid Address!", "Please Enter A Valid Address!");
  box.show();
  backFrom(box);
  box.hide();
  EXPECT_EQ(join.AddressText()->text().toStdString(), "somewhere") << "back from its own message";
  backFrom(other);
  EXPECT_EQ(join.AddressText()->text().toStdString(), "");
  EXPECT_TRUE(join.ConnectCommand()->isEnabled());
  EXPECT_EQ(join.MessageLabel()->text().toStdString(), "Enter IP address of host computer and select connect.");
  EXPECT_EQ(join.ScreenNameText()->text().toStdString(), "Abe");
}

TEST_F(NetplayWindowsTest, ADeclinedCallStaysOnTheLineUntilTheWindowClosesAndABadAddressConnectsNothing) {
  NetLink hostLink(sockets), clientLink(sockets);
  HostWindow host(hostLink, 0);
  JoinWindow join(clientLink);
  join.ScreenNameText()->setText("Eve");
  join.AddressText()->setText("ab");
  join.ConnectToHost();
  EXPECT_TRUE(join.ConnectCommand()->isEnabled()) << "a two-letter address is refused";
  EXPECT_FALSE(clientLink.Joined());
  join.ScreenNameText()->setText(" Ev ");
  join.AddressText()->setText(QString("localhost:%1").arg(hostLink.Port()));
  join.ConnectToHost();
  EXPECT_FALSE(clientLink.Joined()) << "a two-letter name is refused";
  join.ScreenNameText()->setText("Eve");
  join.ConnectToHost();
  ASSERT_TRUE(RunUntil([&] { return host.DeclineCommand()->isEnabled(); }));
  host.show();
  host.DeclineCommand()->click();
  EXPECT_FALSE(host.isVisible());
  QElapsedTimer settle;
  settle.start();
  while (settle.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_FALSE(clientLink.ClientSide()->Ended()) << "declining sends nothing and keeps the call";
  EXPECT_EQ(hostLink.HostSide()->State(), halvar::netplay::HostState::CallOffered);
  EXPECT_FALSE(host.isVisible()) << "a declined call does not bring the window up again";
  host.show();
  EXPECT_TRUE(host.AcceptCommand()->isEnabled()) << "the call may still be accepted";
  host.close();
  ASSERT_TRUE(RunUntil([&] { return clientLink.ClientSide()->Ended(); }));
  EXPECT_FALSE(hostLink.Open());
  EXPECT_TRUE(join.ConnectCommand()->isEnabled()) << "the user may call again";
  EXPECT_TRUE(join.grab().save(HALVAR_TEST_OUTPUT "/netplay-join-window.png"));
}

// The menu's client game takes the session over the moment the call is
// accepted; chat still reaches the windows during it, and the host's
// Disconnect ends it with a reason rather than leaving it waiting.
TEST_F(NetplayWindowsTest, TheAcceptedClientFollowsTheGameUntilTheHostDisconnects) {
  NetLink hostLink(sockets), clientLink(sockets);
  std::string note, finalText;
  EXPECT_NE(PlayLinkedHostGame(hostLink, 1, 2, 1, note, finalText), "") << "no game without an accepted call";
  HostWindow host(hostLink, 0);
  JoinWindow join(clientLink);
  std::unique_ptr<LinkedClientGame> game;
  AcceptedGame accepted(clientLink, game);
  const platform::ScopedBinding<LinkWatch> watching{clientLink.WatchBinding(), accepted};
  join.ScreenNameText()->setText("Abe");
  join.AddressText()->setText(QString("127.0.0.1:%1").arg(hostLink.Port()));
  join.ConnectToHost();
  ASSERT_TRUE(RunUntil([&] { return host.AcceptCommand()->isEnabled(); }));
  host.AcceptCommand()->click();
  ASSERT_TRUE(RunUntil([&] { return game != nullptr; }));
  ASSERT_TRUE(hostLink.SendChat("Play ball"));
  // The host's user gives up before setting the game up.
  QTimer::singleShot(300, [&] { hostLink.Disconnect(); });
  const std::string problem = game->Follow();
  EXPECT_NE(problem, "") << "a game that never started is not seen to its end";
  EXPECT_FALSE(clientLink.Open());
  EXPECT_EQ(clientLink.Status(), "The other computer closed the connection.") << "the link's end reaches the windows";
  ASSERT_FALSE(clientLink.Conversation().empty());
  EXPECT_EQ(clientLink.Conversation().back(), "Opp>Play ball") << "chat in a game reaches the chat window";
  EXPECT_TRUE(game->PlayByPlay().empty());
  EXPECT_TRUE(game->Screen()->grab().save(HALVAR_TEST_OUTPUT "/netplay-client-game-ended.png"));
  game.reset();
  EXPECT_TRUE(clientLink.ClientSide()->Ended());
}

// A client whose league has a file cut is told so by the file's name, joins
// nothing and writes none of the game's files into its league folder.
TEST_F(NetplayWindowsTest, AClientWhoseLeagueHasACutFileNamesItAndDoesNotJoin) {
  const std::filesystem::path root = drive.Root() / "cut-client";
  QProcess install;
  install.start(HALVAR_SIM_PROGRAM, {"--drive-root", QString::fromStdString(root.string()), "install-season", "1927", "AL"});
  ASSERT_TRUE(install.waitForFinished(300'000));
  ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();
  const std::filesystem::path league = root / "C/vantrel-data/baseball/Seasons/BB1927AmericanLeague";
  const struct {
    const char* file;
    std::uintmax_t keep;
  } cases[] = {{"Teamdata", 1000}, {"BBPLAYER", 100000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string whole = platform::ReadWholeFile(league / c.file).value_or("");
    std::filesystem::resize_file(league / c.file, c.keep);
    // No host listens: the refusal comes before any connection.
    QProcess client;
    client.start(HALVAR_DESKTOP_PROGRAM, {"--drive-root", QString::fromStdString(root.string()), "--join-game",
                                          "127.0.0.1:1", "--name", "Abe", "--auto"});
    ASSERT_TRUE(client.waitForFinished(120'000));
    const std::string err = client.readAllStandardError().toStdString();
    EXPECT_EQ(client.exitCode(), 3) << err;
    EXPECT_NE(err.find(std::string("BB1927AmericanLeague\\") + c.file + " is damaged and has been left as it is"),
              std::string::npos)
        << err;
    for (const char* written : {"IntRules", "TempPlayer", "QVT.txt", "Box-Game-Done.BOX"})
      EXPECT_FALSE(std::filesystem::exists(league / written)) << written;
    EXPECT_EQ(std::filesystem::file_size(league / c.file), c.keep);
    ASSERT_TRUE(platform::WriteFileAtomically(league / c.file, whole));
  }
}

// A client started on a fresh data root sets its program folder up as any
// first start does: its era and park tables are there, none taken for damaged.
TEST_F(NetplayWindowsTest, AClientOnAFreshDataRootFillsItsProgramFolder) {
  const std::filesystem::path root = drive.Root() / "fresh-client";
  std::filesystem::create_directories(root);
  QProcess client;
  client.start(HALVAR_DESKTOP_PROGRAM, {"--drive-root", QString::fromStdString(root.string()), "--join-game",
                                        "127.0.0.1:1", "--name", "Abe", "--auto"});
  ASSERT_TRUE(client.waitForFinished(120'000));
  const std::string err = client.readAllStandardError().toStdString();
  EXPECT_EQ(err.find("damaged"), std::string::npos) << err;
  EXPECT_NE(client.exitCode(), 3) << err;
  for (const char* file : {"Baseball-Era.dat", "PARKS"}) {
    const std::filesystem::path path = root / "C" / "Halvar" / file;
    ASSERT_TRUE(std::filesystem::exists(path)) << file;
    EXPECT_GT(std::filesystem::file_size(path), 0u) << file;
  }
}

// The joined client's game against the desktop program hosting a seeded
// game: the session the windows opened is followed to the game's end, and
// the client's line score is the host's.
TEST_F(NetplayWindowsTest, AJoinedClientFollowsAHostedGameToItsEnd) {
  const QString root = QString::fromStdString((drive.Root() / "host").string());
  QProcess install;
  install.start(HALVAR_SIM_PROGRAM, {"--drive-root", root, "install-season", "1927", "AL"});
  ASSERT_TRUE(install.waitForFinished(300'000));
  ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();
  // The host's league shows the chance grid, so the client is sent its grids.
  install.start(HALVAR_SIM_PROGRAM, {"--drive-root", root, "rules", "set", "OUTCOMECheck=1"});
  ASSERT_TRUE(install.waitForFinished(60'000));
  ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();
  QProcess host;
  host.start(HALVAR_DESKTOP_PROGRAM, {"--drive-root", root, "--seed", "1927", "--host-game", "NYA", "PHA",
                                      "--client-side", "home", "--port", "0", "--auto"});
  ASSERT_TRUE(RunUntil([&] { return host.canReadLine() || host.state() == QProcess::NotRunning; }));
  const std::string first = host.readLine().toStdString();
  std::uint16_t port = 0;
  ASSERT_EQ(std::sscanf(first.c_str(), "Hosting on port %hu", &port), 1) << first;

  NetLink clientLink(sockets);
  JoinWindow join(clientLink);
  std::unique_ptr<LinkedClientGame> game;
  AcceptedGame accepted(clientLink, game);
  const platform::ScopedBinding<LinkWatch> watching{clientLink.WatchBinding(), accepted};
  join.ScreenNameText()->setText("Abe");
  join.AddressText()->setText(QString("127.0.0.1:%1").arg(port));
  join.ConnectToHost();
  ASSERT_TRUE(RunUntil([&] { return game != nullptr; }));
  // The outfield's depth note beside the settings is up from the eighth inning only.
  QLabel* outfieldNote = game->Screen()->findChild<QLabel*>("ExtraOutfieldLabel");
  ASSERT_NE(outfieldNote, nullptr);
  int earlyNotes = 0;
  QTimer looking;
  looking.setInterval(20);
  QObject::connect(&looking, &QTimer::timeout, [&] {
    if (!outfieldNote->isHidden() && engine::TheGame().Inning <= 7) ++earlyNotes;
  });
  looking.start();
  EXPECT_EQ(game->Follow(), "");
  looking.stop();
  EXPECT_EQ(earlyNotes, 0) << "the note before the eighth inning";
  EXPECT_FALSE(outfieldNote->isHidden()) << "the game ended late";
  EXPECT_FALSE(game->PlayByPlay().empty());
  EXPECT_GT(engine::Finder().HitsPer1000, 0) << "the client holds the host's last chance grid";
  EXPECT_TRUE(game->Screen()->grab().save(HALVAR_TEST_OUTPUT "/netplay-client-game-over.png"));
  // The client's screen is the park view painted from its copy of the game.
  const PaintedField* field = nullptr;
  for (QWidget* child : game->Screen()->findChildren<QWidget*>())
    if (auto* painted = dynamic_cast<PaintedField*>(child)) field = painted;
  ASSERT_NE(field, nullptr);
  EXPECT_FALSE(field->isHidden());
  ASSERT_TRUE(field->Screen().painted);
  const auto& score = field->Screen().scoreboard.cell;
  EXPECT_TRUE(field->Screen().chanceShown) << "the host's grid";
  // The link closed once the game was over: the copy of the game is done with.
  EXPECT_EQ(engine::TheGame().PlayLogCount, 0);
  ASSERT_TRUE(host.waitForFinished(60'000));
  const std::string hostOut = first + host.readAllStandardOutput().toStdString();
  EXPECT_EQ(host.exitCode(), 0) << hostOut << host.readAllStandardError().toStdString();
  EXPECT_NE(hostOut.find("Playing with Abe"), std::string::npos) << hostOut;
  EXPECT_EQ(hostOut.find("The link ended during the game"), std::string::npos) << hostOut;
  // The client's screen painted the host's final score: the runs of each
  // club's line of the host's line score (the third figure from its end).
  const auto runsOf = [&hostOut](const std::string& club) {
    const auto at = hostOut.find("\n" + club + " ");
    if (at == std::string::npos) return -1;
    std::istringstream line(hostOut.substr(at + 1, hostOut.find('\n', at + 1) - at - 1));
    std::vector<std::string> words{std::istream_iterator<std::string>(line), {}};
    return words.size() >= 4 ? std::stoi(words[words.size() - 3]) : -1;
  };
  EXPECT_EQ(std::stoi(score[1][13]), runsOf("NYA")) << hostOut;
  EXPECT_EQ(std::stoi(score[2][13]), runsOf("PHA")) << hostOut;
}

// The client closing his game screen before its end tells the host he left.
TEST_F(NetplayWindowsTest, ClosingTheClientsGameScreenTellsTheHost) {
  NetLink hostLink(sockets), clientLink(sockets);
  HostWindow host(hostLink, 0);
  JoinWindow join(clientLink);
  std::unique_ptr<LinkedClientGame> game;
  AcceptedGame accepted(clientLink, game);
  const platform::ScopedBinding<LinkWatch> watching{clientLink.WatchBinding(), accepted};
  join.ScreenNameText()->setText("Abe");
  join.AddressText()->setText(QString("127.0.0.1:%1").arg(hostLink.Port()));
  join.ConnectToHost();
  ASSERT_TRUE(RunUntil([&] { return host.AcceptCommand()->isEnabled(); }));
  host.AcceptCommand()->click();
  ASSERT_TRUE(RunUntil([&] { return game != nullptr; }));
  game->Screen()->close();
  EXPECT_FALSE(clientLink.Open());
  ASSERT_TRUE(RunUntil([&] { return !hostLink.Conversation().empty(); }));
  EXPECT_EQ(hostLink.Conversation().back(), "Opp>Your opponent has exited the program!");
}

// A program that ends tells the other computer before its link closes.
TEST_F(NetplayWindowsTest, LeavingTheProgramTellsTheOtherComputer) {
  NetLink hostLink(sockets), clientLink(sockets);
  HostWindow host(hostLink, 0);
  JoinWindow join(clientLink);
  join.ScreenNameText()->setText("Abe");
  join.AddressText()->setText(QString("127.0.0.1:%1").arg(hostLink.Port()));
  join.ConnectToHost();
  ASSERT_TRUE(RunUntil([&] { return host.AcceptCommand()->isEnabled(); }));
  host.AcceptCommand()->click();
  ASSERT_TRUE(RunUntil([&] { return clientLink.Open(); }));
  clientLink.LeaveProgram(2000);
  EXPECT_FALSE(clientLink.Open());
  ASSERT_TRUE(RunUntil([&] { return !hostLink.Open(); }));
  ASSERT_FALSE(hostLink.Conversation().empty());
  EXPECT_EQ(hostLink.Conversation().back(), "Opp>Your opponent has exited the program!");
}

// The events run in slices of a millisecond while the host's game waits.
struct TestPump : halvar::netplay::EventPump {
  QElapsedTimer clock;
  TestPump() { clock.start(); }
  halvar::netplay::Milliseconds Now() override { return clock.elapsed(); }
  void RunEvents(halvar::netplay::Milliseconds) override {
    QEventLoop loop;
    QTimer::singleShot(1, &loop, &QEventLoop::quit);
    loop.exec();
  }
};

// A desktop program joined as the client, its calls the defaults; what it
// saw of the game is on its standard output.
struct JoinedClient {
  QProcess process;
  JoinedClient(const std::filesystem::path& root, std::uint16_t port) {
    process.start(HALVAR_DESKTOP_PROGRAM, {"--drive-root", QString::fromStdString(root.string()), "--join-game",
                                           QString("127.0.0.1:%1").arg(port), "--name", "Abe", "--auto"});
  }
  std::string Finish() {
    const bool finished = process.waitForFinished(120'000);
    const std::string out = process.readAllStandardOutput().toStdString();
    const std::string err = process.readAllStandardError().toStdString();
    EXPECT_TRUE(finished) << out << err;
    EXPECT_EQ(process.exitCode(), 0) << err;
    return out;
  }
};

// The host's call window names the caller and its user accepts him.
bool AcceptCaller(HostWindow& host, NetLink& link) {
  if (!RunUntil([&] { return host.AcceptCommand()->isEnabled(); })) return false;
  host.AcceptCommand()->click();
  return RunUntil([&] { return link.HostSide() && link.HostSide()->State() == halvar::netplay::HostState::Connected; });
}

using halvar::testing::FillOpenPositions;
using halvar::testing::FillOpenMound;

// A screen game here ends in seconds; the limit is far past that.
constexpr int kScreenGameSeconds = 240;

// The host's screen game waits for its person without end, as it should; a
// driver that stops moving it must not hold the test forever. Past the
// deadline the test fails, saying where the game stood, and its windows are
// hidden, as a person leaving it: the game returns as left before its end.
// The caller's program is ended too, so that nothing after waits on it.
class ScreenGameDeadline {
 public:
  ScreenGameDeadline(int seconds, QProcess& caller) {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this, seconds, &caller] {
      if (!expired_) {
        const auto& g = engine::TheGame();
        ADD_FAILURE() << "the host's screen game did not end within " << seconds << " s: inning " << g.Inning
                      << ", side " << g.BattingSide << " at bat, " << g.Outs << " out, "
                      << (g.PlayCallTurn == engine::PlayCallTurn::Offense ? "the offence's" : "the defence's")
                      << " call; its windows are hidden";
        expired_ = true;
        caller.kill();
      }
      // A window opened from one being hidden is hidden in turn.
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->hide();
      timer_.start(100);
    });
    timer_.start(seconds * 1000);
  }
  bool Expired() const { return expired_; }

 private:
  QTimer timer_;
  bool expired_ = false;
};

// League clubs 1 at 2 played with nothing shown against a joined client
// managing the home side, the host's calls the panel's first; what the
// client printed.
std::string PlayUnseen(QtSockets& sockets, const std::filesystem::path& clientRoot) {
  NetLink hostLink(sockets);
  HostWindow host(hostLink, 0);
  JoinedClient client(clientRoot, hostLink.Port());
  EXPECT_TRUE(AcceptCaller(host, hostLink));
  if (!hostLink.HostSide()) return {};
  TestPump pump;
  halvar::netplay::HostGame game(*hostLink.HostSide(), pump);
  game::GameSession unseen;
  EXPECT_EQ(game.Play(unseen, 1, 2, 2, [&] {
              FillOpenPositions(unseen);
              unseen.CallButton(1);
            }),
            "");
  EXPECT_EQ(game.LinkNote(), "");
  // The last messages leave; the client closes the link once it has the end.
  EXPECT_TRUE(RunUntil([&] { return hostLink.HostSide()->Ended(); }));
  return client.Finish();
}

// The Internet menu's host game: after Accept the game screen opens, its user
// (a test driver pressing the panel's first call) calls his side while the
// caller's side plays from the link; both programs see the same game to its
// end. The same seed played with nothing shown, the same calls made, leaves
// the same game: the screen changes nothing.
TEST_F(NetplayWindowsTest, TheHostsGameScreenCallsItsSideAgainstAJoinedClient) {
  halvar::testing::SeasonGame season("1927", "AL");
  ASSERT_TRUE(season.Installed());
  const std::filesystem::path clientRoot = drive.Root() / "client";
  // The host's person sends every runner; the client's holds his (its
  // default), so a question of the client's side asked here would show.
  auto& dialogs = season.Dialogs();
  dialogs.useDefault = false;
  dialogs.answer = true;
  const auto coachQuestions = [&] {
    int asked = 0;
    for (const std::string& q : dialogs.questions)
      asked += q.find("Send ") != std::string::npos || q.find("Throw home") != std::string::npos ? 1 : 0;
    dialogs.questions.clear();
    return asked;
  };

  formulas::SeedRandom(1927);
  std::string screenGame, screenLog, clientOut;
  int screenQuestions = 0;
  std::string screenBox;
  const auto BoxBytes = [] {
    std::ifstream in(season::BoxFileHostPath({game::kFinishedGameBox, false}), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  {
    NetLink hostLink(sockets);
    HostWindow host(hostLink, 0);
    JoinedClient client(clientRoot, hostLink.Port());
    ASSERT_TRUE(AcceptCaller(host, hostLink));
    QWidget main;
    int pressed = 0, refusedOnTheirTurn = 0, setUpsConfirmed = 0, lineupExits = 0;
    bool readyShownBeforeExit = false;
    QPixmap last;
    // The person acts on what his screen shows as it changes, not on a clock:
    // each look comes after the change that called for it is made whole.
    std::unique_ptr<ScreenEvents> events;
    events = std::make_unique<ScreenEvents>([&] {
      bool acted = false;
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (ConfirmGameSetUp(w, true)) {
          ++setUpsConfirmed;
          acted = true;
        }
        // The person waits in his roster window for the caller's OK, which it shows as it comes.
        if (auto* roster = dynamic_cast<roster::RosterWindow*>(w); roster && roster->isVisible()) {
          if (game::InGame().OpponentLineupConfirmed != 1) continue;
          readyShownBeforeExit = roster->findChild<QLabel*>("OpponentReadyLabel")->isVisible();
        }
        if (ExitHostLineup(w)) {
          ++lineupExits;
          acted = true;
        }
        if (auto* over = dynamic_cast<GameOverWindow*>(w); over && over->isVisible()) over->reject();
        auto* screen = dynamic_cast<GameScreenWindow*>(w);
        if (!screen || !screen->isVisible() || screen->PlayShowing()) continue;
        if (screen->LinkedTurn()) {
          // The other manager's turn: the panel offers nothing here.
          if (screen->CallButton(1)->isEnabled()) ++refusedOnTheirTurn;
          continue;
        }
        if (!screen->Session().CallAwaited() || !screen->CallButton(1)->isEnabled()) continue;
        // An injury can leave a place open: the call waits until it is filled.
        FillOpenPositions(screen->Session());
        screen->CallButton(1)->click();
        ++pressed;
        acted = true;
        if (pressed % 10 == 0 || engine::TheGame().Inning >= 9) last = screen->grab();
      }
      if (acted) events->Again(20);
    });
    const ScreenGameDeadline deadline(kScreenGameSeconds, client.process);
    std::string note, finalText;
    EXPECT_EQ(PlayLinkedHostGame(hostLink, 1, 2, 2, note, finalText, &main), "");
    events.reset();
    // A game that never ended has nothing to compare with the unseen one.
    if (deadline.Expired()) return;
    EXPECT_EQ(note, "") << "the link lasted the game";
    EXPECT_EQ(setUpsConfirmed, 1) << "the game set-up window came up once, before the game went out";
    EXPECT_GE(lineupExits, 1) << "the host's person left his starting lineup's roster window, which started play";
    EXPECT_TRUE(readyShownBeforeExit) << "\" Opponent Is Ready! \" on his roster window once the caller's OK came";
    EXPECT_EQ(season::GameStart().ParkImageKind, 1) << "its night picture chosen";
    EXPECT_GT(pressed, 20) << "the host's person called his side on the panel";
    EXPECT_EQ(refusedOnTheirTurn, 0);
    EXPECT_FALSE(last.isNull());
    EXPECT_TRUE(last.save(HALVAR_TEST_OUTPUT "/netplay-host-game-screen.png"));
    screenQuestions = coachQuestions();
    screenBox = BoxBytes();
    screenGame = engine::LineScoreText();
    screenLog = halvar::netplay::PlayLogText();
    clientOut = client.Finish();
  }
  EXPECT_NE(clientOut.find(screenGame), std::string::npos) << "the client saw the host's game:\n" << screenGame << clientOut;
  EXPECT_NE(clientOut.find(screenLog), std::string::npos);

  formulas::SeedRandom(1927);
  PlayUnseen(sockets, clientRoot);
  EXPECT_EQ(engine::LineScoreText(), screenGame);
  EXPECT_EQ(halvar::netplay::PlayLogText(), screenLog);
  EXPECT_FALSE(screenBox.empty());
  EXPECT_TRUE(BoxBytes() == screenBox) << "the same box";
  EXPECT_GT(screenQuestions, 0) << "the host's own runners were asked about on his screen";
  EXPECT_EQ(coachQuestions(), screenQuestions) << "and only his";
}

// A league with replay reviews: each review of the host's screen reaches the
// joined client as it does from the unseen host, and the game is the same.
TEST_F(NetplayWindowsTest, TheHostsScreenSendsEachReviewToTheClient) {
  // A seed whose game holds a replay review; it moves when the engine's draws do.
  constexpr int kReviewedGameSeed = 2;
  halvar::testing::SeasonGame season("2019", "AL");
  ASSERT_TRUE(season.Installed());
  const std::filesystem::path clientRoot = drive.Root() / "client";
  const auto Reviews = [](const std::string& out) {
    const auto at = out.find("Replay reviews shown: ");
    return at == std::string::npos ? -1 : std::atoi(out.c_str() + at + 22);
  };
  formulas::SeedRandom(kReviewedGameSeed);
  const std::string unseenOut = PlayUnseen(sockets, clientRoot);
  const std::string unseenGame = engine::LineScoreText();
  ASSERT_GT(Reviews(unseenOut), 0) << "this seed's game has a review\n" << unseenOut;

  formulas::SeedRandom(kReviewedGameSeed);
  std::string clientOut;
  {
    NetLink hostLink(sockets);
    HostWindow host(hostLink, 0);
    JoinedClient client(clientRoot, hostLink.Port());
    ASSERT_TRUE(AcceptCaller(host, hostLink));
    QWidget main;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (ConfirmGameSetUp(w) || ExitHostLineup(w)) continue;
        if (auto* over = dynamic_cast<GameOverWindow*>(w); over && over->isVisible()) over->reject();
        auto* screen = dynamic_cast<GameScreenWindow*>(w);
        if (!screen || !screen->isVisible() || screen->PlayShowing() || screen->LinkedTurn()) continue;
        if (!screen->Session().CallAwaited() || !screen->CallButton(1)->isEnabled()) continue;
        FillOpenMound(screen->Session());
        FillOpenPositions(screen->Session());
        screen->CallButton(1)->click();
      }
    });
    driver.start(5);
    const ScreenGameDeadline deadline(kScreenGameSeconds, client.process);
    std::string note, finalText;
    EXPECT_EQ(PlayLinkedHostGame(hostLink, 1, 2, 2, note, finalText, &main), "");
    driver.stop();
    EXPECT_EQ(note, "") << "the link lasted the game";
    clientOut = client.Finish();
  }
  EXPECT_EQ(engine::LineScoreText(), unseenGame);
  EXPECT_EQ(Reviews(clientOut), Reviews(unseenOut)) << clientOut;
}

// The caller's program ends mid-game: the host's screen goes on as a local
// game, its person now calling both sides, to the end.
TEST_F(NetplayWindowsTest, TheHostsScreenGoesOnAloneWhenTheCallerLeaves) {
  halvar::testing::SeasonGame season("1927", "AL");
  ASSERT_TRUE(season.Installed());
  // Where the link's end is noticed moves with the machine's timing, and the
  // game with it: the driver fills what the person must before a call.
  formulas::SeedRandom(2);
  NetLink hostLink(sockets);
  HostWindow host(hostLink, 0);
  JoinedClient client(drive.Root() / "client", hostLink.Port());
  ASSERT_TRUE(AcceptCaller(host, hostLink));
  QWidget main;
  int pressed = 0, pressedForTheCaller = 0;
  bool killed = false;
  QTimer driver;
  QObject::connect(&driver, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (ConfirmGameSetUp(w) || ExitHostLineup(w)) continue;
      if (auto* over = dynamic_cast<GameOverWindow*>(w); over && over->isVisible()) over->reject();
      auto* screen = dynamic_cast<GameScreenWindow*>(w);
      if (!screen || !screen->isVisible() || screen->PlayShowing() || !screen->Session().CallAwaited() ||
          !screen->CallButton(1)->isEnabled())
        continue;
      FillOpenMound(screen->Session());
      FillOpenPositions(screen->Session());
      if (killed && screen->Session().CallingSide() == 2) ++pressedForTheCaller;
      screen->CallButton(1)->click();
      if (++pressed == 15) {
        client.process.kill();
        killed = true;
      }
    }
  });
  driver.start(5);
  const ScreenGameDeadline deadline(kScreenGameSeconds, client.process);
  std::string note, finalText;
  EXPECT_EQ(PlayLinkedHostGame(hostLink, 1, 2, 2, note, finalText, &main), "");
  driver.stop();
  EXPECT_NE(note, "") << "the link's end is said";
  EXPECT_TRUE(engine::TheGame().GameOver);
  EXPECT_NE(finalText, "");
  EXPECT_GT(pressedForTheCaller, 0) << "the caller's side is the person's once the link is gone";
  EXPECT_FALSE(hostLink.Open());
  client.process.waitForFinished(10'000);
}

// The host's person closes the game screen mid-game: the caller is told
// and the link closes; the game is not reported as played.
TEST_F(NetplayWindowsTest, ClosingTheHostsScreenEndsTheLinkedGame) {
  halvar::testing::SeasonGame season("1927", "AL");
  ASSERT_TRUE(season.Installed());
  season.Dialogs().useDefault = false;
  season.Dialogs().answer = true;  // "Are you sure?" Yes
  NetLink hostLink(sockets);
  HostWindow host(hostLink, 0);
  JoinedClient client(drive.Root() / "client", hostLink.Port());
  ASSERT_TRUE(AcceptCaller(host, hostLink));
  QWidget main;
  int pressed = 0;
  QTimer driver;
  QObject::connect(&driver, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (ConfirmGameSetUp(w) || ExitHostLineup(w)) continue;
      auto* screen = dynamic_cast<GameScreenWindow*>(w);
      if (!screen || !screen->isVisible() || screen->PlayShowing() || !screen->Session().CallAwaited() ||
          !screen->CallButton(1)->isEnabled())
        continue;
      if (++pressed == 6) screen->close();
      else screen->CallButton(1)->click();
    }
  });
  driver.start(5);
  const ScreenGameDeadline deadline(kScreenGameSeconds, client.process);
  std::string note, finalText;
  EXPECT_EQ(PlayLinkedHostGame(hostLink, 1, 2, 2, note, finalText, &main), "The game was left before its end.");
  driver.stop();
  EXPECT_FALSE(hostLink.Open());
  // The close leaves with the events; the caller's program then ends.
  ASSERT_TRUE(RunUntil([&] { return client.process.state() == QProcess::NotRunning; }));
  EXPECT_NE(client.process.exitCode(), 0) << "the caller saw no game to its end";
}

TEST_F(NetplayWindowsTest, TheOwnAddressesLeaveOutTheLoopback) {
  for (const auto& address : OwnAddresses()) {
    EXPECT_NE(address, "127.0.0.1");
    EXPECT_NE(address, "::1");
  }
  EXPECT_FALSE(OwnAddressText().empty());
}

}  // namespace
}  // namespace halvar::ui::netplay

#include <optional>
#include <unistd.h>

#include "league/files/league_state.h"
#include "netplay/frame_reader.h"
#include "platform/basic.h"
#include "records/game_setup_record.h"
#include "reports/dispatcher.h"
#include "ui/report/report_window.h"

namespace halvar::ui::netplay {
namespace {

namespace hn = halvar::netplay;

// The host's sends kept as they went, answered as a client calling the
// panel's first play would answer them.
class RecordingCaller : public hn::Link, public hn::EventPump {
 public:
  bool Send(std::string_view message) override {
    if (closed_) return false;
    sent.emplace_back(message);
    reader_.Feed(message);
    while (auto frame = reader_.Next()) Answer(*frame);
    return true;
  }
  void Close() override { closed_ = true; }
  hn::Milliseconds Now() override { return now_; }
  void RunEvents(hn::Milliseconds atMost) override {
    now_ += atMost;
    if (!host) return;
    host->Session().SendCompleted();
    while (!queued_.empty() && !closed_) {
      const std::string bytes = queued_.front();
      queued_.erase(queued_.begin());
      host->Session().BytesArrived(bytes, now_);
    }
  }
  hn::HostGame* host = nullptr;
  std::vector<std::string> sent;

 private:
  void Answer(const hn::Frame& frame) {
    using K = hn::Keyword;
    switch (frame.keyword) {
      case K::Tired: queued_.push_back(hn::ControlMessage(K::Ok)); return;
      case K::PlayByPlay:
      case K::QuickPrint: queued_.push_back(hn::ControlMessage(K::ClientViewedPlay)); return;
      case K::CloseChallenge: queued_.push_back(hn::ControlMessage(K::ClientGotReplay)); return;
      case K::Replay: {
        queued_.push_back(hn::ControlMessage(K::ClientGotReplay));
        const auto review = hn::ReadReplay(frame);
        if (review && review.value->challengeSide == 2) queued_.push_back(hn::ClientChallengeMessage(true));
        return;
      }
      case K::BaseCoach: queued_.push_back(hn::BaseCoachChoiceMessage(false)); return;
      case K::PlayBox: {
        const auto box = hn::ReadPlayBox(frame);
        if (!box) return;
        const int calling = box.value->playCallTurn == "OFFENSE" ? box.value->battingSide : box.value->fieldingSide;
        if (calling != 2) return;
        hn::PlayCallRecord call;
        call.playCall = box.value->playCallTurn == "OFFENSE" ? "1 Hit" : "1 Pitch";
        queued_.push_back(hn::PlayCallMessage(call));
        return;
      }
      default: return;
    }
  }
  hn::FrameReader reader_{hn::Direction::HostToClient};
  std::vector<std::string> queued_;
  hn::Milliseconds now_ = 0;
  bool closed_ = false;
};

struct DeafLink : hn::Link {
  bool Send(std::string_view) override { return true; }
  void Close() override {}
};
struct StoppedPump : hn::EventPump {
  hn::Milliseconds Now() override { return 0; }
  void RunEvents(hn::Milliseconds) override {}
};

// The report window as the client's game end opens it, saved as a picture
// and closed again rather than waited on.
class PictureReportPresenter : public reports::ReportPresenter {
 public:
  void ShowReportWindow() override {
    ReportWindow window;
    window.resize(1000, 720);
    window.LoadReport();
    window.show();
    QCoreApplication::processEvents();
    text = window.ShownText().toStdString();
    saved = window.grab().save(HALVAR_TEST_OUTPUT "/netplay-client-report.png");
    ++shown;
  }
  bool OpenDocument(const std::filesystem::path&) override { return false; }
  std::string text;
  bool saved = false;
  int shown = 0;
};

// What the host sent the client for one whole game of the bundled season.
std::vector<std::string> SentForAWholeGame() {
  testing::SeasonGame season;
  if (!season.Installed()) return {};
  RecordingCaller caller;
  hn::HostGame host(caller, caller);
  caller.host = &host;
  host.Session().ConnectionRequested(0);
  host.Session().BytesArrived(hn::HereIsMyNameMessage("Script"), 1);
  std::string why;
  if (!host.AwaitCaller(why) || !host.Play(1, 2, 2).empty()) return {};
  return caller.sent;
}

TEST(ClientGameReportWindow, TheJoinedClientsReportOfTheGameShowsInTheReportWindow) {
  EnsureTestApplication();
  const std::vector<std::string> sent = SentForAWholeGame();
  ASSERT_FALSE(sent.empty());
  testing::SeasonGame mine("1927", "NL");
  ASSERT_TRUE(mine.Installed());
  auto& setup = league::League().setup.GameSetup;
  setup.Set(records::game_setup::AutoShowBoxAfterGame, 1);
  setup.Set(records::game_setup::BoxReportStyle, reports::kTraditionalStyle);
  PictureReportPresenter presenter;
  std::optional<platform::ScopedBinding<reports::ReportPresenter>> bound{std::in_place, reports::ReportPresenterBinding(), presenter};
  const auto scratch = std::filesystem::temp_directory_path() / ("halvar-client-report-" + std::to_string(::getpid()));
  DeafLink link;
  StoppedPump pump;
  hn::ClientScreen screen;
  {
    hn::ClientGame client(link, pump, "Abe", scratch, screen, false);
    client.Session().Connecting(0);
    client.Session().Connected(0);
    hn::Milliseconds at = 1;
    for (const std::string& bytes : sent)
      if (!client.Session().Ended()) client.Session().BytesArrived(bytes, at++);
    EXPECT_TRUE(client.Over()) << client.Session().EndReason();
    ASSERT_EQ(presenter.shown, 1);
    EXPECT_TRUE(presenter.saved);
    ASSERT_GE(client.Report().size(), 3u);
    // The host's clubs and runs, as the client's report has them, are what the window shows.
    EXPECT_NE(presenter.text.find(platform::RTrim(client.Report()[1])), std::string::npos) << presenter.text.substr(0, 400);
    EXPECT_NE(presenter.text.find("1927 Boston"), std::string::npos);
  }
  bound.reset();
  std::filesystem::remove_all(scratch);
}

// The main window takes no input while the game's report is made and shown;
// the report window, which it owns, does, and the main window does again after.
TEST(ClientGameReportWindow, TheMainWindowIsDisabledWhileTheGamesReportIsUp) {
  EnsureTestApplication();
  const std::vector<std::string> sent = SentForAWholeGame();
  ASSERT_FALSE(sent.empty());
  testing::SeasonGame mine("1927", "NL");
  ASSERT_TRUE(mine.Installed());
  auto& setup = league::League().setup.GameSetup;
  setup.Set(records::game_setup::AutoShowBoxAfterGame, 1);
  setup.Set(records::game_setup::BoxReportStyle, reports::kTraditionalStyle);
  QWidget main;
  main.show();
  QtDialogs boxes(&main);
  WindowReportPresenter presenter(&main);
  ASSERT_NE(presenter.Window(), nullptr) << "built before the game, as an earlier report leaves it";
  std::optional<platform::ScopedBinding<platform::Dialogs>> boxesBound{std::in_place, platform::DialogsBinding(), boxes};
  std::optional<platform::ScopedBinding<reports::ReportPresenter>> bound{std::in_place, reports::ReportPresenterBinding(),
                                                                         presenter};
  bool shown = false, mainEnabled = true, reportEnabled = false;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    auto* report = dynamic_cast<ReportWindow*>(QApplication::activeModalWidget());
    if (!report || shown) return;
    shown = true;
    mainEnabled = main.isEnabled();
    reportEnabled = report->isEnabled();
    report->reject();
  });
  closer.start(20);
  const auto scratch = std::filesystem::temp_directory_path() / ("halvar-client-held-" + std::to_string(::getpid()));
  DeafLink link;
  StoppedPump pump;
  hn::ClientScreen screen;
  {
    hn::ClientGame client(link, pump, "Abe", scratch, screen, false);
    client.Session().Connecting(0);
    client.Session().Connected(0);
    hn::Milliseconds at = 1;
    for (const std::string& bytes : sent)
      if (!client.Session().Ended()) client.Session().BytesArrived(bytes, at++);
    EXPECT_TRUE(client.Over()) << client.Session().EndReason();
  }
  ASSERT_TRUE(shown);
  EXPECT_FALSE(mainEnabled);
  EXPECT_TRUE(reportEnabled);
  EXPECT_TRUE(main.isEnabled());
  ASSERT_NE(presenter.Window(), nullptr);
  EXPECT_EQ(presenter.Window()->parentWidget(), &main) << "the report is the main window's again";
  bound.reset();
  boxesBound.reset();
  std::filesystem::remove_all(scratch);
}

// The next game's rules put away what the last game's end left up: the
// report window and the game-over window, each said when it was shown; a
// window already hidden is neither hidden again nor said.
TEST(NetplayEndOfGameWindows, TheLastGamesReportAndGameOverWindowGoAndAreSaid) {
  EnsureTestApplication();
  HideEndOfGameWindows();  // none left up by another test
  ReportWindow report;
  GameOverWindow over;
  const struct {
    bool report, gameOver;
  } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.report) + " " + std::to_string(c.gameOver));
    report.setVisible(c.report);
    over.setVisible(c.gameOver);
    const hn::EndOfGameWindows hidden = HideEndOfGameWindows();
    EXPECT_EQ(hidden.report, c.report);
    EXPECT_EQ(hidden.gameOver, c.gameOver);
    EXPECT_FALSE(report.isVisible());
    EXPECT_FALSE(over.isVisible());
    const hn::EndOfGameWindows again = HideEndOfGameWindows();
    EXPECT_FALSE(again.report || again.gameOver);
  }
  // The game-over window is waited on as the game's end shows it: hidden, it gives its caller back.
  hn::EndOfGameWindows hidden;
  bool timedOut = false;
  QTimer::singleShot(0, &over, [&] { hidden = HideEndOfGameWindows(); });
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, &over, [&] {
    timedOut = true;
    over.reject();
  });
  guard.start(10'000);
  over.exec();
  guard.stop();
  EXPECT_FALSE(timedOut);
  EXPECT_TRUE(hidden.gameOver);
  EXPECT_FALSE(hidden.report);
}

}  // namespace
}  // namespace halvar::ui::netplay
