// What a person needs to take a head-to-head call on this computer: the port
// the host window listens on, whether it can be reached, and the command
// that lets calls in through the local firewall, or the router's forwarding
// for a caller across the internet. The program shows the command for the
// person to run; it never runs one itself.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace halvar::netplay {

// The firewall programs this system may use, by the tool found on it.
enum class LocalFirewall { None, Ufw, Firewalld, Nftables, Iptables };

// The first of ufw, firewall-cmd, nft and iptables that `installed` finds
// (its argument is the tool's path).
LocalFirewall FindLocalFirewall(const std::function<bool(const std::string& path)>& installed);
// The command that lets TCP calls in on `port` (1 to 65535), for the person
// to run; empty for no firewall. Only the number goes into it.
std::string FirewallCommand(LocalFirewall firewall, int port);

struct PortState {
  int port = 1452;
  bool listening = false;  // the host window listens on it now
  bool free = true;        // not listening: no other program has taken it
  std::vector<std::string> addresses;  // this computer's network addresses
};

// "Open Port N": where the port stands and the firewall's command.
std::string OpenPortText(const PortState& state, LocalFirewall firewall);
// "Forward Port N": what to set in the router for a caller across the internet.
std::string ForwardPortText(const PortState& state);

}  // namespace halvar::netplay
