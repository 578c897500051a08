// The pitch tally, runner track, rain, ticker, play log, forced results, saves and game bookkeeping.
#include "engine/finder_stages.h"

namespace halvar::engine {

void TallyPitches() { }  // stand-in until built
void AdvanceScoredRunners() { }  // stand-in until built
void CheckRainDelay() { }  // stand-in until built
void WriteTickerRecord() { }  // stand-in until built
void ShowTickerScore() { }  // stand-in until built
void StartPlayLogEntry() { }  // stand-in until built
void ApplyForcedResult() { }  // stand-in until built
void UpdateSaveCandidate() { }  // stand-in until built
void ComputeTimeOfGame() { }  // stand-in until built
void CapRelieverPitchCount() { }  // stand-in until built
void ClearStartersOutOfGame() { }  // stand-in until built
void CountGamesStarted() { }  // stand-in until built
void CheckPitchMishap() { }  // stand-in until built
void PickOddPlayBasesEmpty() { }  // stand-in until built

}  // namespace halvar::engine
