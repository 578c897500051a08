/*
 * Splits a typed address into a host and a port, with the default port when none is typed. The
 * text is trimmed and cut at its brackets or its single colon, then the port is checked before the
 * host, so a text wrong in both reports the port.
 */
#include "netplay/socket.h"

#include <cctype>
#include <optional>

#include "platform/basic.h"

namespace halvar::netplay {
namespace {

// Five digits at most keep the value, 99999 at the largest, inside an int; the caller checks the
// range. No digits is a refusal, so "HOST:" fails.
std::optional<int> PortNumber(std::string_view digits) {
  if (digits.empty() || digits.size() > 5) return std::nullopt;
  int value = 0;
  for (char c : digits) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

bool ParseHostAddress(std::string_view text, HostAddress& address, std::string& error) {
  const std::string typed = platform::Trim(text);
  std::string host = typed;
  // Set before the checks, so a refused text still resets the port; the host is stored only on
  // success.
  address.port = kDefaultPort;
  // One colon parts a port from a name or IPv4 address; more mean an IPv6
  // address, whose port goes after its brackets.
  std::size_t colon = std::string::npos;
  if (!typed.empty() && typed.front() == '[') {
    const std::size_t close = typed.find(']');
    if (close == std::string::npos) {
      error = "The address \"" + typed + "\" opens a bracket it does not close.";
      return false;
    }
    // "[::1]:1500" closes at 4: the host is "::1" and the colon is at 5.
    host = typed.substr(1, close - 1);
    if (close + 1 < typed.size()) {
      if (typed[close + 1] != ':') {
        error = "The address \"" + typed + "\" has text after its bracket.";
        return false;
      }
      colon = close + 1;
    }
  } else if (typed.find(':') == typed.rfind(':')) {
    // Text without a colon comes here too, as both searches give npos.
    colon = typed.find(':');
    if (colon != std::string::npos) host = typed.substr(0, colon);
  }
  if (colon != std::string::npos) {
    const auto port = PortNumber(std::string_view(typed).substr(colon + 1));
    if (!port || *port < 1 || *port > 65535) {
      error = "The port of \"" + typed + "\" is not a number from 1 to 65535.";
      return false;
    }
    address.port = static_cast<std::uint16_t>(*port);
  }
  if (host.size() < 3) {
    error = "Please Enter A Valid Address!";
    return false;
  }
  for (char c : host) {
    if (std::isspace(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) < 0x20) {
      error = "The address \"" + typed + "\" holds a blank or a control character.";
      return false;
    }
  }
  // Names and addresses match whatever their case: the address is used as typed, in capitals.
  for (char& c : host) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  address.host = host;
  return true;
}

}  // namespace halvar::netplay
