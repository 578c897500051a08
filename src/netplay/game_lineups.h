// LINEUP during a head-to-head game, between the message and the game state:
// a side's lineup as the sender's copy holds it; the host's checked taking of
// the client's change, made through the same manager windows' rules as a
// change on the host's own screen; and the client's taking of the host's
// lineup with its announcement.
#pragma once

#include <functional>
#include <string>

#include "netplay/messages.h"

namespace halvar::game {
class GameSession;
}

namespace halvar::netplay {

inline constexpr int kNewPitcherKind = 91;
inline constexpr int kIntoBattingOrderKind = 100;

// Side `side`'s lineup with the change of kind `kind` (0 none) and a mound
// trip; the host adds both sides' box order and pitchers used.
LineupPayload LineupNow(int side, int kind, bool moundTrip, bool host);

// The announcement of a change of kind `kind` by side `side`, as it stands
// after the change: "... is now pitching for ...", "... is now playing ...
// for ...", "... is batting for ..."; empty for none.
std::string LineupAnnouncement(int side, int kind);

// The roster window's label of the opposing pitcher as a LINEUP of side
// `side` leaves it: " Opp:" with his short name and throwing hand (alone when
// the mound is empty), and its tool tip.
struct OpponentPitcherLabel {
  std::string caption, toolTip;
};
OpponentPitcherLabel OpponentPitcherAfterLineup(int side);

// Host: the client's change of its side `side` during the game, made on
// `game` as its manager windows make it there: a pitching change (a double
// switch with it), a defensive change, a pinch hitter or runner, bullpen
// warm-ups and a mound trip. What cannot be made as the client made it is
// refused (why) and leaves the game as it was.
std::string ApplyClientChange(game::GameSession& game, int side, const LineupPayload& lineup);

// Client: the host's side `side` as LINEUP carries it, with the host's box
// order and pitchers used of both sides.
void TakeHostLineup(int side, const LineupPayload& lineup);

}  // namespace halvar::netplay
