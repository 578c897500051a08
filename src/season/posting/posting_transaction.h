// One game's posting as one change to the league: both clubs' saves and every
// file the posting writes are staged and committed together after the home
// club's save, or dropped together with the posting's changes in memory.
#pragma once

#include <cstddef>
#include <exception>
#include <string>

namespace halvar::season {

// The club save's calls, in order, for the save of side `side`.
// `BeginGamePosting` opens the game's posting on the visitors' save when the game is ready to post; a save of a game still
// being played, or of one already posted, posts nothing and saves as usual.
bool BeginGamePosting(int side);
// Whether the game's posting is open and no step of it has failed.
bool PostingStepDue();
// Marks the open posting failed with `why`: no later step runs.
void FailPostingStep(std::string why);
// Runs a posting step while the game's posting is open; a step that fails marks
// the posting failed, and no later step runs.
template <class Step>
void RunPostingStep(Step&& step) {
  if (!PostingStepDue()) return;
  try {
    step();
  } catch (const std::exception& e) {
    FailPostingStep(e.what());
  }
}
// False when a step failed: the posting is undone and the save stops.
bool PostingHolds();
// After the save wrote (or failed to write) the slot's records. The home
// club's save commits; the result is the save's.
bool FinishGamePosting(bool written, int side);

// A batch (headless autoplay): from `BeginPostingBatch` on every change to the
// files is staged in one file transaction, each game's posting from a
// savepoint of it, and committed by `CommitPostingBatch` (or every so many
// games), after which the next transaction opens at once. A game whose posting fails goes back to its savepoint alone,
// and the games before it are committed. A kill loses at most the games since
// the last commit, which are on no file; a seeded run plays them again the same.
void BeginPostingBatch();
// Commits the games posted since the last commit (a posting still open is
// undone first). False after a message when they could not be written: they
// are undone in memory as well then.
bool CommitPostingBatch();
// Commits, and posts game by game again.
bool EndPostingBatch();
// Drops what the batch staged since its last commit, and posts game by game
// again: for a run that posted nothing since and found a file damaged.
void DropPostingBatch();
bool PostingBatchOn();
// How many games of batches failed commits have undone since the start.
std::size_t BatchedGamesUndone();
// The games posted since the batch's last commit.
std::size_t GamesInPostingBatch();

// Whether a game's posting is open (between the visitors' and the home save).
bool GamePostingOpen();

}  // namespace halvar::season
