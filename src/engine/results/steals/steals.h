// The running game's result procedures: the steal attempt on a pitch, the
// pitcher's pickoff throw with its error, the pitchout with nobody running,
// the hidden-ball trick and the catcher's pickoff.
#pragma once

namespace halvar::engine {

// "STEAL", and a "PITCHOUT" or a missed squeeze with runners going.
void ResolveSteal();
// "PICKOFF": a pitcher's throw-over; the batter stays at the plate.
void ResolvePickoff();
// The throw-over that gets away (from ResolvePickoff).
void ResolvePickoffError();
// The throw-over after which the runner is back (from ResolvePickoff).
void DescribePickoffAttempt();
// "PITCHOUT" with nobody running: one line.
void DescribePitchoutNoRunner();
// "HIDDEN" and "HIDDEN-FAILED".
void ResolveHiddenBall();
void ResolveHiddenBallFailed();
// "CATCHERPICKOFF".
void ResolveCatcherPickoff();

// Sets the cross-call entries this subsystem owns (none yet).

}  // namespace halvar::engine
