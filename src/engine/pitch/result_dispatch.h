// The result dispatch: one table from result code to the result procedure
// that plays it out, the last rewrites of the code before it, and the
// batter-faced credit after it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/result_codes.h"

namespace halvar::engine {

// A result procedure: it plays the play out from the game state.
using ResultProcedure = void (*)();

// Procedures no result code names directly: the dispatch's own rolls reach them.
enum class ExtraProcedure : std::uint8_t {
  TriplePlay,        // the ground-ball triple play
  PoppedBuntSingle,  // a popped bunt that drops in
};
inline constexpr std::size_t kExtraProcedureCount = 2;
// The names a missing extra procedure is reported by: "TRIPLE-PLAY", "POPPED-BUNT-SINGLE".
std::string_view ExtraProcedureWord(ExtraProcedure which);
// The pitchout with nobody running is kept under "PITCHOUT"; the plain ground
// ball under "GB" (the dispatch rolls the triple play itself); the ground-ball
// error, also a bunt error, under "GBE"; the close play at first under "BANG".
// A continuation word holds the procedure that resumes its play.

// Sets (or replaces) the procedure of `code`; nullptr removes it.
void RegisterResultProcedure(ResultCode code, ResultProcedure procedure);
void RegisterResultProcedure(ExtraProcedure which, ResultProcedure procedure);
// Empties the table (the program's own procedures too) and forgets the codes
// already reported missing; tests then register stand-ins. A reset of the
// program state puts the program's own procedures back.
void ClearResultProcedures();
// Registers the procedures the program itself has (`InstallResultProcedures`);
// the table starts with them.
void RegisterBuiltInResultProcedures();
// The procedure registered for `code`, or nullptr.
ResultProcedure FindResultProcedure(ResultCode code);
ResultProcedure FindResultProcedure(ExtraProcedure which);
// Calls the procedure of `code`. A code with none is reported once (a message
// naming its word) and plays nothing; false then.
bool CallResultProcedure(ResultCode code);
bool CallResultProcedure(ExtraProcedure which);

// Stage 16 of the step: the rewrites, exactly one result procedure, then the
// batter faced.
void DispatchResult();

// --- pieces of the dispatch, exposed for their tests ---

// The pitchout-against-a-bunt and uncaught-third-strike rewrites of ResultCode.
void ApplyResultRewrites();
// The bunt fielding-error chance out of 1000 for the fielder at `position` of
// the fielding side: errors / (assists + 1) x 1000 + 1, doubled, at most 50.
double BuntErrorChance(int position);
// The bunt outcome of a "GOODBUNT": GroundBall, Single or BuntError.
ResultCode DecideGoodBuntOutcome();
// True when the code ends a plate appearance for the batters-faced count.
bool CountsBatterFaced(ResultCode code);
// Credits the current pitcher with one batter faced (replay and current-game
// sets, or his playoff line in a playoff game).
void CreditBatterFaced();

}  // namespace halvar::engine
