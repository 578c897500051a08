// The TCP connection behind a head-to-head link, as the platform gives it: the
// desktop program's is QtNetwork's, handed to its links (the headless program
// plays no head-to-head game).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "netplay/link.h"

namespace halvar::netplay {

// The port head-to-head play listens on unless the host names another.
inline constexpr std::uint16_t kDefaultPort = 1452;

// What the socket reports, on the thread that runs the program's events.
class SocketEvents {
 public:
  virtual ~SocketEvents() = default;
  virtual void ConnectionRequested() {}  // the listening host: a caller is through
  virtual void Connected() {}            // the client: the host answered
  virtual void BytesArrived(std::string_view /*bytes*/) {}
  virtual void SendCompleted() {}        // everything queued has left
  virtual void Closed(const std::string& /*why*/) {}
};

// What a failed listen says (the system's reason follows it), and its title.
inline constexpr const char* kCannotListen =
    "You are either not connected to the internet or your firewall is blocking game access!";

class Socket : public Link {
 public:
  // Listens on `port` (0: any free port, then `Port()` says which) of every
  // address; one caller is taken and the listening stops.
  virtual bool Listen(std::uint16_t port, std::string& error) = 0;
  virtual bool Connect(const std::string& host, std::uint16_t port, std::string& error) = 0;
  virtual std::uint16_t Port() const = 0;
};

class SocketMaker {
 public:
  virtual ~SocketMaker() = default;
  virtual std::unique_ptr<Socket> Make(SocketEvents& events) = 0;
};

// "HOST" or "HOST:PORT" as the user types it; the port 1 to 65535, 1452 when
// none is given. False, with what is wrong in `error`, for anything else.
struct HostAddress {
  std::string host;
  std::uint16_t port = kDefaultPort;
};
bool ParseHostAddress(std::string_view text, HostAddress& address, std::string& error);

}  // namespace halvar::netplay
