/*
 * Builds the advice a person reads before taking a call: which firewall tool is present, the
 * command that admits the port, and the texts for the local network and the router. The functions
 * keep no state and run nothing; the file checks go through the caller's callback. A LocalFirewall
 * found by the probe is handed to the open-port text, which asks for the command and puts it in
 * the message. The router text depends on the port state alone.
 */
#include "netplay/port_advice.h"

#include <array>
#include <utility>

namespace halvar::netplay {
namespace {

constexpr int kLastPort = 65535;

// Joins the addresses as a spoken list, each with the port: a, b and c on 1452 give "a:1452,
// b:1452 or c:1452". The first entry is tested before the last, so a single address gets no " or
// ". An empty list gives empty text.
std::string AddressList(const std::vector<std::string>& addresses, int port) {
  std::string text;
  for (std::size_t k = 0; k < addresses.size(); ++k)
    text += (k == 0 ? "" : k + 1 == addresses.size() ? " or " : ", ") + addresses[k] + ":" + std::to_string(port);
  return text;
}

const char* FirewallName(LocalFirewall firewall) {
  switch (firewall) {
    case LocalFirewall::Ufw: return "ufw";
    case LocalFirewall::Firewalld: return "firewalld";
    case LocalFirewall::Nftables: return "nftables";
    case LocalFirewall::Iptables: return "iptables";
    case LocalFirewall::None: break;
  }
  return "";
}

}  // namespace

LocalFirewall FindLocalFirewall(const std::function<bool(const std::string& path)>& installed) {
  // Order decides the answer when several tools are installed. ufw and firewalld manage the
  // lower-level rules themselves, so they must come before nft and iptables, which are often
  // present beside them.
  static const std::array<std::pair<const char*, LocalFirewall>, 8> kTools = {{
      {"/usr/sbin/ufw", LocalFirewall::Ufw},
      {"/sbin/ufw", LocalFirewall::Ufw},
      {"/usr/bin/firewall-cmd", LocalFirewall::Firewalld},
      {"/bin/firewall-cmd", LocalFirewall::Firewalld},
      {"/usr/sbin/nft", LocalFirewall::Nftables},
      {"/sbin/nft", LocalFirewall::Nftables},
      {"/usr/sbin/iptables", LocalFirewall::Iptables},
      {"/sbin/iptables", LocalFirewall::Iptables},
  }};
  for (const auto& [path, firewall] : kTools)
    if (installed(path)) return firewall;
  return LocalFirewall::None;
}

std::string FirewallCommand(LocalFirewall firewall, int port) {
  // Ports 0 and 65536 both give an empty command.
  if (port < 1 || port > kLastPort) return {};
  const std::string n = std::to_string(port);
  switch (firewall) {
    case LocalFirewall::Ufw: return "sudo ufw allow " + n + "/tcp";
    case LocalFirewall::Firewalld:
      // The permanent option changes only the stored rules; the reload puts them in force, and
      // runs only if the first command succeeded.
      return "sudo firewall-cmd --permanent --add-port=" + n + "/tcp && sudo firewall-cmd --reload";
    case LocalFirewall::Nftables: return "sudo nft add rule inet filter input tcp dport " + n + " accept";
    // -I puts the rule at the head of the chain, ahead of any rule there that drops the call.
    case LocalFirewall::Iptables: return "sudo iptables -I INPUT -p tcp --dport " + n + " -j ACCEPT";
    case LocalFirewall::None: break;
  }
  return {};
}

std::string OpenPortText(const PortState& state, LocalFirewall firewall) {
  const std::string port = std::to_string(state.port);
  std::string text;
  // Listening is tested first, so the free flag counts only while the host window is closed.
  if (state.listening) {
    text = "The host window listens on port " + port + ".";
    text += state.addresses.empty() ? " This computer has no network address but its loopback: only a caller on it can reach the port."
                                    : " A caller on this network reaches it at " + AddressList(state.addresses, state.port) + ".";
  } else if (state.free) {
    text = "No host window listens yet: Host Game Session listens on port " + port + ", which no other program holds.";
  } else {
    text = "Port " + port + " is held by another program: choose another port in the host window.";
  }
  const std::string command = FirewallCommand(firewall, state.port);
  if (command.empty()) {
    text += "\n\nNo firewall program was found on this computer: nothing here keeps a call out.";
  } else {
    text += "\n\nThis computer has a firewall (" + std::string(FirewallName(firewall)) + "). If it keeps calls out, let them in on port " +
            port + " with this command in a terminal (it asks for your password):\n\n    " + command +
            "\n\nThe program does not run it for you.";
  }
  return text;
}

std::string ForwardPortText(const PortState& state) {
  const std::string port = std::to_string(state.port);
  std::string text = "A caller across the internet reaches this computer through the router. In the router's settings "
                     "(its page for port forwarding), forward TCP port " + port + " to ";
  // A forwarding rule takes one target, so only the first address is named; front() needs the
  // empty test before it.
  text += state.addresses.empty() ? "this computer's network address" : "this computer at " + state.addresses.front();
  text += ", port " + port + ". The caller then calls the router's public address (Find IP Address shows where to "
          "find it) on port " + port + ".";
  return text;
}

}  // namespace halvar::netplay
