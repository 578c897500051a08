// One game's posting as one change to the league: both clubs' saves and every
// file the posting writes are staged and committed together after the home
// club's save, or dropped together with the posting's changes in memory.
#pragma once

#include <string>

namespace halvar::season {

// The club save's calls, in order. `BeginGamePosting` opens the game's posting
// on the visitors' save when the game is ready to post; a save of a game still
// being played, or of one already posted, posts nothing and saves as usual.
bool BeginGamePosting();
// Runs a posting step while the game's posting is open; a step that fails marks
// the posting failed, and no later step runs.
void RunPostingStep(void (*step)());
// False when a step failed: the posting is undone and the save stops.
bool PostingHolds();
// After the save wrote (or failed to write) the slot's records. The home
// club's save commits; the result is the save's.
bool FinishGamePosting(bool written);

// Whether a game's posting is open (between the visitors' and the home save).
bool GamePostingOpen();
// The message of the last posting that failed, "" after one that held.
const std::string& LastPostingFailure();

}  // namespace halvar::season
