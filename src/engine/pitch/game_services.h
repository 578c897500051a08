// The pitch engine's services to the step and to the result procedures; each
// works on the game state and the loaded teams.
#pragma once

namespace halvar::engine {

// Highlights, runners code, defensive changes, runners-going lines, autosave, injury lines and credits (game_services*.cpp).
void SaveHighlight();
// At the end of a game won on a no-hitter: "no hitter for" the winner, or
// "perfect game for" him when nobody reached; once a play, whoever asks first.
void AddNoHitterLines();
void RefreshRunnersAndPitchMode();
void ApplyDefensiveChanges();
void ReviewComputerLineups();
void NarrateRunnersGoing();
void AutoSaveGame();
void SendPlayUpdates();
void AnnouncePitcherInjury();
void AnnounceBatterLegInjury();
void AnnounceInjury();
void AnnounceInjuryStaysIn();
void AnnounceInjuryLeavesGame();
void CreditLeftOnBase();
void CreditFieldersWithOuts();

// Runner moves, scoring a run, at-bat counting, steal chances, replay balance factors and weather (scoring*.cpp).
void AdvanceRunnerOneBase();
void ClearBase();
void RecordScoringPlay();
void CountAtBat();
void UncountAtBat();
void CountSacrificeHit();
void SetRunnerStealChances();
void ComputeReplayBalanceFactors();
void GenerateGameWeather();
void GetPrecipitationCode();
void DrawChanceOfRain();
void UpdateGameWeather();

}  // namespace halvar::engine
