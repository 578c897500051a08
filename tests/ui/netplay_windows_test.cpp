// Two head-to-head links in one program over the loopback: the host's call
// window names the caller, the call is accepted, and a chat goes both ways.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <memory>

#include "engine/core/finder_state.h"
#include "engine/pitch/headless_game.h"
#include "engine/core/game_state.h"
#include "support/temp_drive.h"
#include "ui/gamescreen/screen_painter.h"
#include "ui/netplay/net_game_command.h"
#include "ui/netplay/netplay_windows.h"
#include "ui/netplay/qt_socket.h"
#include "ui/offscreen_app.h"

namespace halvar::ui::netplay {
namespace {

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

class NetplayWindowsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  testing::TempDrive drive;
  QtSockets sockets;
};

TEST_F(NetplayWindowsTest, ACallIsNamedAcceptedAndChattedOver) {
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
  hostChat.ChatText()->setText("Your opponent has disconnected! (a joke)");
  hostChat.SendTyped();
  ASSERT_TRUE(RunUntil([&] { return clientChat.ChatList()->count() == 2; }));
  EXPECT_TRUE(hostLink.Open()) << "no chat text ends the link";
  EXPECT_TRUE(clientChat.grab().save(HALVAR_TEST_OUTPUT "/netplay-chat-window.png"));

  clientLink.Disconnect();
  ASSERT_TRUE(RunUntil([&] { return !hostLink.Open(); }));
  EXPECT_EQ(hostLink.Status(), "The other computer closed the connection.");
}

TEST_F(NetplayWindowsTest, ADeclinedCallIsClosedAndABadAddressConnectsNothing) {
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
  host.DeclineCommand()->click();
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
  clientLink.SetOnCallAccepted([&] { game = std::make_unique<LinkedClientGame>(clientLink, true); });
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
  clientLink.SetOnCallAccepted([&] { game = std::make_unique<LinkedClientGame>(clientLink, true); });
  join.ScreenNameText()->setText("Abe");
  join.AddressText()->setText(QString("127.0.0.1:%1").arg(port));
  join.ConnectToHost();
  ASSERT_TRUE(RunUntil([&] { return game != nullptr; }));
  EXPECT_EQ(game->Follow(), "");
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
  EXPECT_EQ(std::stoi(score[1][13]), engine::TheGame().RunsBySide[1]);
  EXPECT_EQ(std::stoi(score[2][13]), engine::TheGame().RunsBySide[2]);
  EXPECT_TRUE(field->Screen().chanceShown) << "the host's grid";
  const std::string lineScore = engine::LineScoreText();
  ASSERT_TRUE(host.waitForFinished(60'000));
  const std::string hostOut = first + host.readAllStandardOutput().toStdString();
  EXPECT_EQ(host.exitCode(), 0) << hostOut << host.readAllStandardError().toStdString();
  EXPECT_NE(hostOut.find("Playing with Abe"), std::string::npos) << hostOut;
  EXPECT_EQ(hostOut.find("The link ended during the game"), std::string::npos) << hostOut;
  EXPECT_NE(hostOut.find(lineScore), std::string::npos) << "the client saw the host's game:\n" << lineScore << hostOut;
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

TEST_F(NetplayWindowsTest, TheOwnAddressesLeaveOutTheLoopback) {
  for (const auto& address : OwnAddresses()) {
    EXPECT_NE(address, "127.0.0.1");
    EXPECT_NE(address, "::1");
  }
  EXPECT_FALSE(OwnAddressText().empty());
}

}  // namespace
}  // namespace halvar::ui::netplay
