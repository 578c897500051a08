// The desktop program's head-to-head game from the command line: the host
// plays a game with a caller over the loopback or the network, the client
// follows it on a screen of its own; both end with the game.
#pragma once

#include <cstdint>
#include <string>

namespace halvar::ui::netplay {

struct HostGameRequest {
  int visitor = 0, home = 0;  // league clubs
  int clientSide = 0;         // 1 the caller manages the visitor, 2 the home club
  std::uint16_t port = 1452;  // 0: any free port (printed)
  bool automatic = false;     // the local manager's calls are the computer's, nothing shown
};
// Prints the port, waits for one caller, plays the game, prints the line
// score and the play log. The exit code: 0 for a game played to its end.
int RunHostGame(const HostGameRequest& request);

struct JoinGameRequest {
  std::string address;     // HOST or HOST:PORT
  std::string name;        // the screen name the host sees
  bool automatic = false;  // calls and answers are the defaults, the screen stays hidden
  std::string picture;     // the client's screen saved here at the end (empty: none)
};
int RunJoinGame(const JoinGameRequest& request);

}  // namespace halvar::ui::netplay
