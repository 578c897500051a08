// The pinch-runner decision of the batting side's computer manager.
#pragma once

namespace halvar::engine {

// For the side in TeamSlot and the runner the step names: `RunnerToReplace`
// on `CurrentBase`, `OpenPosition`, `InjuredRunnerReplacement` (1: he must be
// replaced) and `PinchRunSlot`. Sets `PinchRunnerChosen` when a runner went in.
void DecidePinchRunner();

// The voluntary pinch runner for healthy runners on second and first.
void ConsiderVoluntaryPinchRunner();

}  // namespace halvar::engine
