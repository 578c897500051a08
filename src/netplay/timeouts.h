// Every wait of a head-to-head link, with how long it may last. A wait that
// runs out ends the link; the host's game then goes on as a local game.
#pragma once

#include <cstdint>
#include <string_view>

namespace halvar::netplay {

// Milliseconds on the clock the caller drives (a test's, or the event loop's).
using Milliseconds = std::int64_t;

enum class Wait {
  Connect,          // client: the host answers the connection
  Identification,   // host: HERE IS MY NAME; client: ID-REQUEST
  Acceptance,       // client: the host's user accepts the call
  SetUp,            // client: the game's set-up burst, to its TIRED
  Send,             // host: a PLAYBYPLAY has left the socket
  ClientViewedPlay, // host: the client has shown a play or a line
  BaseCoachChoice,  // host: the client's answer to a base-running question
  ClientGotReplay,  // host: the client has shown a replay review
  Caller,           // host: someone calls the port it listens on
  OpponentReady,    // host: the client's manager has set his lineup (OK)
  PlayCall,         // host: the client's manager calls the play it is his turn for
  NextPlay,         // client: the host's next message of a game under way
  MessageRest,      // either: the rest of a message whose first bytes have come
};
inline constexpr int kWaitKinds = 13;

struct WaitLimit {
  Wait wait;
  std::string_view what;  // for the message when it runs out
  Milliseconds limit;
};

const WaitLimit& Limit(Wait wait);

}  // namespace halvar::netplay
