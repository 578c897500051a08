// The base-running decisions: what settles a play that stopped because a
// runner may take an extra base (after a grounder with a runner on third, a
// caught fly, a single, a double, or a hit the batter may stretch), the
// throws they hand on to, the close plays at a base and the game end a runner
// play can bring. They run in every game, shown or not: a human manager is
// asked through the base coach, a computer-managed side answers by its rules.
// None takes arguments; they work on the game state, the decision frame
// (running_state.h) and the values the results leave (play_values.h).
#pragma once

#include "engine/running/relay_fielder.h"

#include "platform/seam.h"

namespace halvar::engine {

// --- the decisions, one for each continuation word ---------------------------------
void DecideGroundBallRunners();  // "GB-CONTINUE"
void DecideFlyOutRunners();      // "FO-CONTINUE"
void DecideSingleRunners();      // "S-CONTINUE"
void DecideDoubleRunners();      // "D-CONTINUE"
void StretchSingle();            // "STRETCH-S"
void StretchDouble();            // "STRETCH-D"
void StretchTriple();            // "STRETCH-T"


// --- services --------------------------------------------------------------------------
// The game end a runner play can bring: the walk-off, the last out, and the
// no-hitter and perfect-game lines. Safe to call more than once a play.
void CheckGameEndOnPlay();

// --- the parts the decisions share ---------------------------------------------------------
void ResolveGroundBallThrow();   // the throw home on a grounder
void NarrateCloseBasePlay();     // the close play at a base, told (and the upset and the appeal)
void NarrateSlideAtBag();        // a runner off the bag
void RollFieldingError();        // a throw from the outfield ruled an error
void ChargeFieldingError();      // and charged
void ResolveLostTrackOfOuts();   // the fielder throws the second out into the stands
void ResolveFlyOutThrow();       // the throw on a runner tagging up
void ResolveFlyOutCutoff();      // that throw cut off for the trailing runner
void ResolveDoubleThrow();       // the throw home after a double
void ResolveDoubleCutoff();      // that throw cut off for the batter going to third
void NarrateDoubleBatter();      // the batter's closing line when he stays at second
void ResolveSingleThrow();       // the throw on the lead runner after a single
void ResolveSingleCutoff();      // the throw home cut off for the trailing runner
void PhraseRelayThrow();         // the cut-off man's relay line
// The sacrifice the era's rule gives a fly ball on which the lead runner
// advanced (scored: he came from third). A sacrifice hit is left for the
// credit after the play, which also takes the at bat back.
void CreditFlySacrifice(bool scored);

// The calls tests point at stand-ins (platform::ScopedSeam); the real procedures by default.
namespace seam {
inline constinit platform::Seam<void()> DecideGroundBallRunners{&engine::DecideGroundBallRunners};
inline constinit platform::Seam<void()> DecideFlyOutRunners{&engine::DecideFlyOutRunners};
inline constinit platform::Seam<void()> DecideSingleRunners{&engine::DecideSingleRunners};
inline constinit platform::Seam<void()> CheckGameEndOnPlay{&engine::CheckGameEndOnPlay};
}  // namespace seam

}  // namespace halvar::engine
