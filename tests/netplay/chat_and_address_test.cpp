// Chat texts cut into pieces, addresses as the user types them, and the
// headless socket that refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "netplay/chat.h"
#include "netplay/socket.h"

namespace halvar::netplay {
namespace {

TEST(ChatPieces, BreakAtTheLastBlankWithinSixty) {
  const std::string noBlanks61(61, 'a');
  std::string blankAt55(100, 'b');
  blankAt55[54] = ' ';
  std::string blankAt60(75, 'c');
  blankAt60[59] = ' ';
  const struct {
    const char* name;
    std::string text;
    std::vector<std::string> pieces;
  } cases[] = {
      {"only blanks", "    ", {}},
      {"short", "  good game  ", {"good game"}},
      {"61 without a blank", noBlanks61, {std::string(60, 'a'), "a"}},
      {"one blank at 55", blankAt55, {std::string(54, 'b'), std::string(45, 'b')}},
      {"a blank at 60", blankAt60, {std::string(59, 'c'), std::string(15, 'c')}},
  };
  for (const auto& c : cases) EXPECT_EQ(ChatPieces(c.text), c.pieces) << c.name;
  EXPECT_EQ(OwnChatLine("hi"), "You>hi");
  EXPECT_EQ(OpponentChatLine(""), "Opp>");
}

TEST(HostAddresses, TakeAPortOrTheDefault) {
  const struct {
    const char* typed;
    bool good;
    const char* host;
    std::uint16_t port;
  } cases[] = {
      {"  192.168.1.20 ", true, "192.168.1.20", 1452},
      {"localhost:9000", true, "localhost", 9000},
      {"[::1]:1453", true, "::1", 1453},
      {"fe80::1", true, "fe80::1", 1452},
      {"ab", false, "", 0},
      {"host:0", false, "", 0},
      {"host:65536", false, "", 0},
      {"host:12x", false, "", 0},
      {"[::1", false, "", 0},
      {"my host", false, "", 0},
  };
  for (const auto& c : cases) {
    HostAddress address;
    std::string error;
    EXPECT_EQ(ParseHostAddress(c.typed, address, error), c.good) << c.typed;
    if (c.good) {
      EXPECT_EQ(address.host, c.host) << c.typed;
      EXPECT_EQ(address.port, c.port) << c.typed;
    } else {
      EXPECT_FALSE(error.empty()) << c.typed;
    }
  }
}

TEST(HeadlessSocket, RefusesToListenOrConnect) {
  SocketEvents events;
  auto socket = Sockets().Make(events);
  std::string error;
  EXPECT_FALSE(socket->Listen(0, error));
  EXPECT_EQ(error, kNoNetwork);
  error.clear();
  EXPECT_FALSE(socket->Connect("localhost", kDefaultPort, error));
  EXPECT_EQ(error, kNoNetwork);
  EXPECT_FALSE(socket->Send("OK"));
}

}  // namespace
}  // namespace halvar::netplay
