// The one way a player comes into a game and the one way he leaves it. Every
// substitution goes through these two, so the lineup, the entry code, the
// position text, the log and the out-of-game mark never disagree.
#pragma once

#include <string>

namespace halvar::engine {

enum class EntryKind {
  Starter,              // a lineup set before the first pitch: no log line
  PinchHitter,          // position 11, "PH"
  PinchRunner,          // position 12, "PR" (the designated hitter's slot is his again at the inning's end)
  DefensiveSubstitute,  // takes a field position and the replaced fielder's slot
  Reliever,             // position 1
};

struct PlayerEntry {
  int side = 0;      // 1 visitors, 2 home
  int player = 0;    // game-player index 1..101 of the newcomer
  int position = 0;  // 1..10 a field position, 11 pinch hitter, 12 pinch runner, 0 none
  int slot = 0;      // batting slot 1..10 he takes, 0 none
  EntryKind kind = EntryKind::DefensiveSubstitute;
  int replaced = 0;  // the player he replaces, who leaves the game; 0 none
  int base = 0;      // 1..3: he takes over the runner on that base
  // What the log says after ">" and before nothing else; empty writes the kind's own.
  std::string logText{};
  bool logged = true;  // false: the change goes into no play-log entry
  // The entry carries the note mark in its inning byte as well (a change the
  // person makes from a game window).
  bool noteInning = false;
  // False: the log text carries its ">" where the caller put it.
  bool markFirst = true;
  // The newcomer's game in this game is marked when he takes a slot 1..9;
  // false leaves the mark to the caller.
  bool marksGame = true;
};

// False (and nothing changes) when the entry names no side, no player, a slot
// or position out of range, or a player who has already left the game.
bool PutPlayerInGame(const PlayerEntry& entry);

// Marks him out of the game for good and empties his field positions and
// batting slots; a runner stays on his base for the caller to replace.
void TakePlayerOutOfGame(int side, int player);

bool HasLeftGame(int side, int player);
bool HasEnteredGame(int side, int player);

}  // namespace halvar::engine
