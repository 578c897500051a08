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
      {"localhost:9000", true, "LOCALHOST", 9000},
      {"[::1]:1453", true, "::1", 1453},
      {"fe80::1", true, "FE80::1", 1452},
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

}  // namespace
}  // namespace halvar::netplay

#include "netplay/port_advice.h"

namespace halvar::netplay {
namespace {

// The firewall found by its tool, and the command that lets calls in: only
// the port's number goes into it, and no port outside 1 to 65535.
TEST(PortAdvice, TheFirewallsCommandForThePort) {
  const struct {
    const char* tool;
    LocalFirewall firewall;
    const char* command;
  } cases[] = {
      {"/usr/sbin/ufw", LocalFirewall::Ufw, "sudo ufw allow 1452/tcp"},
      {"/usr/bin/firewall-cmd", LocalFirewall::Firewalld,
       "sudo firewall-cmd --permanent --add-port=1452/tcp && sudo firewall-cmd --reload"},
      {"/usr/sbin/nft", LocalFirewall::Nftables, "sudo nft add rule inet filter input tcp dport 1452 accept"},
      {"/sbin/iptables", LocalFirewall::Iptables, "sudo iptables -I INPUT -p tcp --dport 1452 -j ACCEPT"},
      {"", LocalFirewall::None, ""},
  };
  for (const auto& c : cases) {
    const LocalFirewall found = FindLocalFirewall([&](const std::string& path) { return path == c.tool; });
    EXPECT_EQ(found, c.firewall) << c.tool;
    EXPECT_EQ(FirewallCommand(found, 1452), c.command) << c.tool;
  }
  for (const int port : {0, -1, 65536}) EXPECT_EQ(FirewallCommand(LocalFirewall::Ufw, port), "") << port;
}

TEST(PortAdvice, WhereThePortStands) {
  PortState listening;
  listening.port = 1460;
  listening.listening = true;
  listening.addresses = {"192.168.1.5", "10.0.0.2"};
  const std::string open = OpenPortText(listening, LocalFirewall::Ufw);
  EXPECT_NE(open.find("listens on port 1460"), std::string::npos) << open;
  EXPECT_NE(open.find("192.168.1.5:1460 or 10.0.0.2:1460"), std::string::npos) << open;
  EXPECT_NE(open.find("sudo ufw allow 1460/tcp"), std::string::npos) << open;
  EXPECT_NE(open.find("does not run it"), std::string::npos) << open;
  PortState taken;
  taken.free = false;
  EXPECT_NE(OpenPortText(taken, LocalFirewall::None).find("held by another program"), std::string::npos);
  EXPECT_NE(OpenPortText(PortState{}, LocalFirewall::None).find("No firewall program"), std::string::npos);
  const std::string forward = ForwardPortText(listening);
  EXPECT_NE(forward.find("forward TCP port 1460 to this computer at 192.168.1.5"), std::string::npos) << forward;
}

}  // namespace
}  // namespace halvar::netplay
