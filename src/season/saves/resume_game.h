// Resuming a saved game: the game put back where its last save left it,
// with both clubs and their figures of the game, the film and, unless it is
// an undo, the random stream where it stood.
#pragma once

#include <string>

namespace halvar::season {

struct ResumeOutcome {
  bool ok = false;
  std::string title;    // the refusal's box title
  std::string message;  // why nothing was resumed
  bool critical = false;  // shown with the stop icon
  bool damaged = false;   // a file of the save was found damaged and left as it is
  bool missing = false;   // no saved game of that name is in the league folder
};

// Resumes saved game `name` of the league folder (the undo copy with
// `undo`). A name that is not a saved game's, a file under 1000 bytes, a
// damaged save, a finished game or a scheduled game played since is refused
// with a message, and nothing changes but the game in progress, which ends
// (an undo's goes on). A scheduled game goes on with its ticker on. With
// `undo` the random stream is not put back: taking a play back does not
// replay its draws.
ResumeOutcome ResumeGame(const std::string& name, bool undo = false);

// The command's steps before its chooser: parks and rules read again, no
// club loaded, the game state reset, no ticker, no scheduled game, no box
// chosen, and a game in progress (a cancelled choice ends it).
void BeginResumeChoice();

// After the chooser, chosen or not: the scores and the schedule read again,
// so that a game played since the save is known.
void ReadScoresAndSchedule();

}  // namespace halvar::season
