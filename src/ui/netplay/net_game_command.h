// The desktop program's head-to-head game from the command line: the host
// plays a game with a caller over the loopback or the network, the client
// follows it on a screen of its own; both end with the game.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "netplay/net_game.h"

class QWidget;

namespace halvar::ui::netplay {

struct HostGameRequest {
  int visitor = 0, home = 0;  // league clubs
  int clientSide = 0;         // 1 the caller manages the visitor, 2 the home club
  std::uint16_t port = 1452;  // 0: any free port (printed)
  bool automatic = false;     // the local manager's calls are the computer's, nothing shown
  // Not automatic: nobody is at the game screen; the panel's first call is
  // pressed for the host's side and the screen is saved here at the end.
  std::string picture;
};
// Prints the port, waits for one caller, plays the game (on the game screen,
// the person making his side's calls, unless automatic), prints the line
// score and the play log. The exit code: 0 for a game played to its end.
int RunHostGame(const HostGameRequest& request);

struct JoinGameRequest {
  std::string address;     // HOST or HOST:PORT
  std::string name;        // the screen name the host sees
  bool automatic = false;  // calls and answers are the defaults, the screen stays hidden
  std::string picture;     // the client's screen saved here at the end (empty: none)
  // The unattended manager's planned changes ("pitcher@6,pinch-hitter@7,fielder@8").
  std::string changes;
};
int RunJoinGame(const JoinGameRequest& request);

// A new game's rules came to the client: the last game's report window and
// game-over window, where shown, are hidden (a window waited on gives its
// caller back); says which were shown.
halvar::netplay::EndOfGameWindows HideEndOfGameWindows();

class NetLink;

// The menu's games, over the link its windows opened, through the same
// driver the commands use. The host's: after its user accepted the call,
// plays league clubs `visitor` at `home`, the caller managing `clientSide`
// (1 visitor, 2 home); with a `screen` parent on the game screen, its user
// making his side's calls, else the computer making them unseen. Empty when
// the game was played to its end (with the link or, once it ended, locally),
// else why not; `linkNote` says why the link ended early, `finalText` the
// game's last line. With `chooseSide` (on the screen) the user chooses the
// caller's club once he has confirmed the set-up, and `clientSide` is not read.
// Its answer when the host's person left the game screen before the game's end.
inline constexpr const char* kGameLeftBeforeItsEnd = "The game was left before its end.";
std::string PlayLinkedHostGame(NetLink& link, int visitor, int home, int clientSide, std::string& linkNote,
                               std::string& finalText, QWidget* screen = nullptr,
                               std::function<void()> openChat = {}, std::function<int()> chooseSide = {});

// The client's: made the moment the host accepts the call (it takes the
// session over), then followed on its screen until the game's end or the
// link's.
class LinkedClientGame {
 public:
  LinkedClientGame(NetLink& link, bool automatic);
  ~LinkedClientGame();
  // Empty when the game was seen to its end, else why not.
  std::string Follow();
  QWidget* Screen() const;
  const std::vector<std::string>& PlayByPlay() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace halvar::ui::netplay
