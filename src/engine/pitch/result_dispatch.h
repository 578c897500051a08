// The result dispatch: one table from result code to the result procedure
// that plays it out, the last rewrites of the code before it, and the
// batter-faced credit after it.
#pragma once

#include <functional>
#include <string>

namespace halvar::engine {

// Procedures that no result code names directly are kept under these keys.
inline constexpr const char* kTriplePlayProcedure = "TRIPLE-PLAY";               // the ground-ball triple play
inline constexpr const char* kPoppedBuntSingleProcedure = "POPPED-BUNT-SINGLE";  // a popped bunt that drops in
// "PITCHOUT" is kept for the pitchout with nobody running; "GB" for the plain
// ground ball (the dispatch rolls the triple play itself); "GBE" for the
// ground-ball error, also a bunt error; "BANG" for the close play at first.

// Sets (or replaces) the procedure of `code`; an empty function removes it.
void RegisterResultProcedure(const std::string& code, std::function<void()> procedure);
// Empties the table and forgets the codes already reported missing.
void ClearResultProcedures();
// The procedure registered for `code`, or nullptr.
const std::function<void()>* FindResultProcedure(const std::string& code);
// Calls the procedure of `code`. A code with none is reported once (a message
// naming it) and plays nothing; false then.
bool CallResultProcedure(const std::string& code);

// Stage 16 of the step: the rewrites, exactly one result procedure, then the
// batter faced.
void DispatchResult();

// --- pieces of the dispatch, exposed for their tests ---

// The pitchout-against-a-bunt and uncaught-third-strike rewrites of ResultCode.
void ApplyResultRewrites();
// The bunt fielding-error chance out of 1000 for the fielder at `position` of
// the fielding side: errors / (assists + 1) x 1000 + 1, doubled, at most 50.
double BuntErrorChance(int position);
// The bunt outcome of a "GOODBUNT": "GB", "S" or "BUNT-ERROR".
std::string DecideGoodBuntOutcome();
// True when the code, trimmed, ends a plate appearance for the batters-faced count.
bool CountsBatterFaced(const std::string& code);
// Credits the current pitcher with one batter faced (replay and current-game
// sets, or his playoff line in a playoff game).
void CreditBatterFaced();

}  // namespace halvar::engine
