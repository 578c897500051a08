// The pitch engine's services to the step and to the result procedures; each
// works on the game state and the loaded teams. Declared at the bottom of the
// engine so every part may call them; the services are defined in
// engine/pitch/game_services_*.cpp, the runner moves and scoring in engine/scoring.
#pragma once

#include <string>
#include <string_view>

#include "platform/binding.h"

namespace halvar::engine {

// Highlights, runners code, defensive changes, runners-going lines, autosave, injury lines and credits (game_services*.cpp).
// Appends the play as a highlight; false, with the reason in `problem`, when
// the file could not be written. It says nothing itself: the caller tells.
bool SaveHighlight(std::string* problem = nullptr);
// The play's own highlight saves: a failed write is said in a message box.
void SavePlayHighlight();
// At the end of a game won on a no-hitter: "no hitter for" the winner, or
// "perfect game for" him when nobody reached; once a play, whoever asks first.
void AddNoHitterLines();
void RefreshRunnersAndPitchMode();
void ApplyDefensiveChanges();
void ReviewComputerLineups();
void NarrateRunnersGoing();
// The runners-going lines' values of a play (the hold on third, the last
// runner line, the surprise steal) back at 0: each step starts without them.
void ResetRunnersGoingMarks();
void AutoSaveGame();
void SendPlayUpdates();
void AnnouncePitcherInjury();
void AnnounceBatterLegInjury();
void AnnounceInjury();
// The injured `player` of `side` stays in, or leaves the game (a game note
// and, outside exhibitions, his injury history entry).
void AnnounceInjuryStaysIn(int side, int player);
void AnnounceInjuryLeavesGame(int side, int player);
void CreditLeftOnBase();
void CreditFieldersWithOuts();
// The outs made since `outsCredited` (the outs when the play was credited),
// credited to the fielders on the field at the pitch: a base-running decision
// settled after a watched play's lines makes them after its credit.
void CreditFieldersWithLaterOuts(int outsCredited);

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

// The computer manager's questions to a person (a pitching change, a pinch
// hitter) may be asked again: the per-play reset calls it before each pitch
// (engine/manager/pitching).
void ResetComputerQuestionMarks();

// --- small helpers of the services (game_services_common.cpp) ---
// Appends one play-by-play line (cut to 60 characters); returns its number, 0
// when the buffer is full.
int AddPaddedPlayLine(const std::string& text);

// The position's short name (1 "P" ... 9 "RF", 10 "DH", 11 "PH", 12 "PR").
std::string PositionName(int position);
// The same without a copy, valid until the league's position names change.
std::string_view PositionNameView(int position);

// Where a game a person manages is saved after each play. The headless
// default saves nothing; the saved games put theirs in force for as long as
// a game is saved (the engine sits below them). `keepUndo`: the save before
// this one becomes the undo point.
struct GameSaver {
  virtual ~GameSaver() = default;
  virtual void SaveGame(bool /*keepUndo*/) {}
};
platform::Binding<GameSaver>& GameSaverBinding();
GameSaver& TheGameSaver();

// Today's game is the second (or a later) game of a scheduled doubleheader.
bool SecondGameOfDay();

// The saved-game file name of the game in progress ("Boston at New York.hal",
// "-2" for a doubleheader's second game started from the schedule, "Playoff-"
// in a playoff game).
std::string SavedGameName();
// "<visitor city> at <home city>", each city trimmed.
std::string PairingName();

}  // namespace halvar::engine
