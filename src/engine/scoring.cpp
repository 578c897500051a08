// Runner moves, scoring a run, at-bat counting, steal chances, replay balance factors and weather.
#include "engine/game_services.h"

namespace halvar::engine {

void AdvanceRunnerOneBase() { }  // stand-in until built
void ClearBase() { }  // stand-in until built
void RecordScoringPlay() { }  // stand-in until built
void CountAtBat() { }  // stand-in until built
void UncountAtBat() { }  // stand-in until built
void CountSacrificeHit() { }  // stand-in until built
void SetRunnerStealChances() { }  // stand-in until built
void ComputeReplayBalanceFactors() { }  // stand-in until built
void GenerateGameWeather() { }  // stand-in until built
void GetPrecipitationCode() { }  // stand-in until built
void DrawChanceOfRain() { }  // stand-in until built
void UpdateGameWeather() { }  // stand-in until built

}  // namespace halvar::engine
