// The continuation seam: a result procedure that cannot finish its play
// without a decision leaves a continuation word in ContinuationCode; the
// decision procedure that the word names settles the play, either after the
// presenter has shown the play's lines or at once when nobody watches.
// The table from word to decision is fixed when the program is built.
#pragma once

#include <functional>
#include <memory>
#include <span>

#include "engine/core/result_codes.h"

namespace halvar::engine {

// The continuation words are result codes (`IsContinuationCode`); "N" is
// `ResultCode::None`.

// The words in the order the resumption compares them.
std::span<const ResultCode> ContinuationWords();

// Tests put stand-ins over the program's own decisions for as long as a
// `ContinuationStandIns` lives; the table as it was comes back when it goes.
class ContinuationStandIns {
 public:
  ContinuationStandIns();
  ~ContinuationStandIns();
  ContinuationStandIns(const ContinuationStandIns&) = delete;
  ContinuationStandIns& operator=(const ContinuationStandIns&) = delete;
  // `standIn` settles `word` (an empty function: nothing does); false for a
  // word that is not one of ContinuationWords.
  bool Put(ResultCode word, std::function<void()> standIn);
  // The program's own decisions of `words` back in place.
  void PutBuiltIn(std::span<const ResultCode> words);
  // No word has a decision, and none has been reported.
  void EmptyAll();

 private:
  struct Kept;
  std::unique_ptr<Kept> kept_;
};
// True when a decision procedure settles `word`.
bool HasContinuationProcedure(ResultCode word);

// The resumption, after the play's lines (nothing on a head-to-head client,
// where the host resumes): RunnerSent no, RunnerSentHome undecided, ThrowHome
// no, ActiveContinuation the word, then the procedure of the word. A word
// outside the table ("N" included) runs nothing. A word of the table with no
// procedure registered leaves the runners where they stand, sets the word
// back to "N" (nothing can settle it) and is reported once, by name.
void ResumeContinuation();

// Nobody sees the play (a screenless step or a game played unseen to its
// end): a result then settles its continuation at once.
bool NobodyWatchesPlay();
// The quick zoom is playing ahead, which some results also settle at once.
bool ZoomingAhead();

// Settles a pending word now: the resumption, then the word back to "N" and,
// as after every shown decision, the game-end check of the play.
void SettleContinuationAtOnce();
// What every result procedure calls last: settles the pending word at once
// when nobody watches (also while zooming ahead when `whileZooming`); true
// when it did.
bool SettleContinuationIfUnwatched(bool whileZooming = false);
// After every play's decision, whatever its word (none too): the game-end
// check, except on the head-to-head client, which takes the host's play.
void CheckGameEndAfterPlay();

}  // namespace halvar::engine
