// Where a finished game is posted: whoever ended it (the autoplay's loop, the
// game screen, the head-to-head host, the playoffs, a resumed game played on)
// hands it to `PostGame`. A club's save never posts.
#pragma once

#include <array>

#include "league/files/game_kind.h"
#include "platform/seam.h"

namespace halvar::season {

// The game that ended, as its driver hands it over.
struct EndedGame {
  league::GameKind kind = league::GameKind::Unset;  // a league (or playoff) game is posted
  std::array<int, 3> club{};  // league team number by side (1 visitors, 2 home)
};

// The game in the engine's hands now: its type and the clubs in its slots.
EndedGame GameInHand();

// Posts a finished league game over its two clubs' saves, visitors then home:
// the visitors' pass opens the posting, the home club's commits it, and a
// posting that fails stops that club's save before any record is written.
// Any other game's clubs are saved as they stand. A game whose end awaits its
// close (`engine::FinishedGameAwaitsClose`) is then closed. False when a save
// or the posting failed; the home club is saved even then.
bool PostGame(const EndedGame& game);

// One side's pass of `PostGame`: for a league game still in progress
// `PostAndSaveSide`, else the club's plain save.
bool PostSideOfGame(const EndedGame& game, int side);

// The side's posting between its club's checks and its writes (`club` in the
// team slot `side`).
bool PostAndSaveSide(int club, int side);

namespace posting_seam {
// The posting pass `PostSideOfGame` makes; tests of the game's drivers put a
// stand-in here with a `platform::ScopedSeam`.
extern platform::Seam<bool(int, int)> PostAndSaveSide;
}  // namespace posting_seam

}  // namespace halvar::season
