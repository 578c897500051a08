// The pinch-runner decision of the batting side's computer manager.
#pragma once

namespace halvar::engine {

// For `side` and the runner the step names: `RunnerToReplace` on
// `CurrentBase`, `OpenPosition`, `InjuredRunnerReplacement` (1: he must be
// replaced) and `PinchRunSlot` (a replaced runner's slot, or the one the play
// emptied of a runner who must leave). Sets `PinchRunnerChosen` when a runner
// went in.
void DecidePinchRunner(int side);
// The forced pinch runner of `side` for `runner` on `base`, who is out of the
// game; `openPosition` is the position he leaves open (0 none).
void ReplaceRunnerOutOfGame(int side, int base, int runner, int openPosition);

// The voluntary pinch runner of `side` for a healthy runner on first, else on
// second, once the runner, the score, the inning and the manager's setting
// allow one.
void ConsiderVoluntaryPinchRunner(int side);

// Those tests for `runner` of `side` in batting slot `slot` (draws one
// `RandomNumber` of 2 once the tests reach the faster-runner check).
bool VoluntaryPinchRunnerWanted(int side, int runner, int slot);

}  // namespace halvar::engine
