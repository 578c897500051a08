// The connection a session talks through: the platform's TCP socket in the
// desktop program, a script in tests.
#pragma once

#include <string_view>

namespace halvar::netplay {

// Why a link ended when the other computer closed it.
inline constexpr const char* kOtherEndClosed = "The other computer closed the connection.";
// This computer's person ended the link (Disconnect, the window closed).
inline constexpr const char* kThisEndClosed = "This computer ended the connection.";

class Link {
 public:
  virtual ~Link() = default;
  // Queues one whole message; false when the connection is gone.
  virtual bool Send(std::string_view message) = 0;
  virtual void Close() = 0;
};

}  // namespace halvar::netplay
