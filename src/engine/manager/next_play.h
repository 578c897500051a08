// Defined in engine/pitch, which drives the pitch step; declared here so the
// manager's turn can call it without reaching up.
// The step between plays: who calls the coming play, where a quick zoom
// stops, the end of a finished game, the computer manager's moves and the
// play-call options of a person's side. A computer offence's pitch is not
// played from inside the step: the step asks for it, and the chain of steps
// and pitches runs as a loop, so a whole game never nests one step in another.
#pragma once

#include <string>

namespace halvar::engine {

// How a step ended.
enum class NextPlayOutcome {
  NotInProgress,     // no game in progress
  ZoomStopped,       // the quick zoom reached its target
  SpectatorPaused,   // a computer game the spectator paused
  BaseCoachWaiting,  // the base coach's question is open
  GameFinished,      // the game is over (closed, or awaiting its driver's close)
  PlayCallAwaited,   // a person calls the coming play
  PitchDue,          // a computer offence: the next pitch is to be played
};

// The step between plays.
NextPlayOutcome SetUpNextPlay();

// The chain of a game: the step between plays, and a pitch each time it asks
// for one, until it stops (a person's call, a zoom's target, the end of the
// game) or `maxPitches` are played; `afterPitch`, when given, sees each pitch
// once it is played (it must leave the game alone). Returns the pitches played.
int PlayOnUntilTheChainStops(int maxPitches, void (*afterPitch)() = nullptr);

// The step between plays that a game's chain takes itself, before the first
// pitch and after a pitch that did not take it. In quick play the pitch asks
// for the pitching change and the pinch hitter itself, once at the end of each
// plate appearance; such a step leaves both decisions alone, or each would be
// asked twice.
NextPlayOutcome ChainStep();
bool EngineDecidesThisStep();

// --- pieces of the step, exposed for their tests ---

// The quick zoom is due to stop (ZoomTarget "N" is never due). `afterGame`
// adds the re-test's stop of a batter target once the game is over.
bool QuickZoomStopIsDue(bool afterGame = false);
// OffenseDecider and DefenseDecider from the managers and the preferences.
void SetDeciders();
// The fielding side's batting order given a fielder where a slot lost its
// position; at most one slot a call.
void RepairFieldingBattingOrder();

// The computer manager's turn (manager_turn.cpp): the defence's moves, and
// the offence's pinch hitter; true from the latter when the defence is to
// answer the pinch hitter first.
void RunComputerDefenseTurn();
bool RunComputerPinchHitDecision();

// The end of a finished game (game_end_step.cpp): the last log entry, the
// runners left on base and the peer told; an exhibition closed, any other
// game left to its driver's saves and close (game_end_step.h).
void RunGameEndStep();

}  // namespace halvar::engine
