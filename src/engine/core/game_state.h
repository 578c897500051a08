// The state of the game being played, kept between pitches: count, bases,
// score, lineups, calls, the play lines and the log, plus the per-game values
// the reset brings to their start values.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "league/files/day_night.h"
#include "league/files/game_day.h"
#include "league/files/game_kind.h"
#include "league/files/manager_kind.h"
#include "records/playoff_stats_record.h"
#include "engine/core/game_state_types.h"
#include "engine/core/step_state.h"
#include "engine/core/injury_stage_state.h"
#include "engine/core/after_play_state.h"
#include "engine/core/box_game_state.h"
#include "engine/core/game_services_state.h"
#include "engine/core/scoring_state.h"
#include "engine/core/post_game_state.h"
#include "engine/core/phrasing_state.h"
#include "engine/core/commentary_state.h"

namespace halvar::engine {

// Each part of the engine keeps its own members in a base of its own header,
// so the state reads as one set of names: TheGame().Outs, TheGame().PlayRoll.
struct GameState : StepState,
                   InjuryStageState,
                   AfterPlayState,
                   GameServicesState,
                   ScoringState,
                   PostGameState,
                   PhrasingState,
                   CommentaryState,
                   BoxGameState {
  // --- inputs the callers set; the reset reads them and leaves most alone ---
  std::int32_t NewsPageTeamsLoaded = 0;  // 1 skips the whole reset
  std::int32_t QuickPlayOn = 0;          // 1 while a game is played unseen to its end
  std::int32_t RestoringLastPlay = 0;    // 1 while the last play is taken back
  league::GameKind GameType = league::GameKind::Unset;
  league::DayNight DayNight = league::DayNight::Unset;  // of the game in progress
  // The game's date and kind, as the loads and the league rules take them.
  // Set before a game's clubs load, so `ClearGameState` keeps it; a saved
  // game takes it from its box.
  league::GameDay Today;

  // --- count, bases and the sides at bat and in the field ---
  std::int32_t BattingSide = 1;
  std::int32_t FieldingSide = 2;
  std::int32_t Inning = 1;
  std::int32_t Outs = 0;
  std::int32_t Balls = 0;
  std::int32_t Strikes = 0;
  std::string BasesOccupied;  // base digits ascending: "", "1", "13", "123"
  ByRunnerSlot<std::int32_t> RunnerOnBase{};
  ByRunnerSlot<std::int32_t> ResponsiblePitcher{};
  ByRunnerSlot<std::int32_t> ChargedPitcher{};
  ByRunnerSlot<std::int32_t> ReachedOnError{};
  ByRunnerSlot<std::int32_t> RunScored{};
  ByRunnerSlot<std::int32_t> ReachedOnPassedBall{};
  std::int32_t BaseNumber = 0;  // the slot the next runner service acts on
  std::array<std::int32_t, 4> RunnersGoing{};
  std::int32_t CurrentBatter = 0;
  std::int32_t CurrentPitcher = 0;
  BySide<std::array<std::int32_t, 11>> BattingOrder{};        // [side][slot 1..10]
  BySide<std::array<std::int32_t, 11>> FieldersByPosition{};  // [side][position 1..10]
  BySide<std::int32_t> BattingSlot{};
  BySide<std::int32_t> LineupSize{};
  BySide<bool> SideUsesDH{};
  bool UseDH = false;

  // --- score, line score and pitchers of record ---
  BySide<std::int32_t> RunsBySide{};
  BySide<std::array<std::int32_t, kMaxInnings + 1>> RunsByInning{};
  BySide<std::int32_t> ErrorsBySide{};
  BySide<std::array<std::int32_t, kMaxInnings + 1>> ErrorsByInning{};
  BySide<std::array<std::int32_t, kMaxInnings + 1>> HitsByInning{};
  BySide<std::array<std::int32_t, kMaxInnings + 1>> WalksByInning{};
  BySide<std::int32_t> LeftOnBase{};
  BySide<std::int32_t> DoublePlaysTurned{};
  BySide<std::int32_t> TriplePlaysTurned{};
  std::int32_t LeadingSide = 0;   // 0 while tied
  std::int32_t TrailingSide = 0;
  std::int32_t PreviousLeadingSide = 0;
  std::int32_t WinningPitcher = 0;
  std::int32_t LosingPitcher = 0;
  std::int32_t SavePitcher = 0;
  // 1 when the save pitcher came in with nothing but the innings left to make
  // it a save situation (the third or second inning from the end, a lead of
  // four or more, the tying run not up): a game the rain calls short of them
  // never gave him the innings.
  std::int32_t SaveByInningsLeft = 0;
  BySide<std::int32_t> GameWinningRbiBatter{};
  std::int32_t WalkOffWin = 0;
  std::string GameEndNote;
  BySide<std::array<std::int32_t, kPitchersUsedPlaces + 1>> PitchersUsed{};  // [side][1..100]
  BySide<std::int32_t> PitchersUsedCount{};

  // --- managers, calls and the game's course ---
  BySide<league::ManagerKind> ManagerKind{};  // `Unset` until the caller sets it
  bool GameOver = false;
  bool GameDoneShown = false;
  bool GameUnderway = false;  // from the first pitch thrown
  std::string PlayCall;
  engine::PitchingMode PitchingMode = engine::PitchingMode::None;
  InfieldAlign InfieldAlignment = InfieldAlign::Normal;
  OutfieldAlign OutfieldAlignment = OutfieldAlign::Normal;
  CallState StealOn = CallState::Off;
  CallState SacrificeBuntOn = CallState::Off;
  CallState IntentionalWalkOn = CallState::Off;
  engine::ResultCode ResultCode = engine::ResultCode::None;
  engine::ResultCode ContinuationCode = engine::ResultCode::None;  // a play waiting for a decision
  bool SpectatorPaused = false;
  ZoomTarget ZoomToInning;
  bool PlainBoxFileName = false;

  // --- play-by-play lines, scoring notation and the log ---
  std::array<PlayLine, kMaxPlayLines + 1> PlayLines{};  // lines 1 to PlayLineCount
  std::int32_t PlayLineCount = 0;
  // The highest line given a text or a cue since the lines were last cleared
  // (the count can drop below lines that still hold them): a clear stops there.
  std::int32_t PlayLinesWritten = 0;
  // [side][scorecard column][game player 0..101]: "G643", ",B1", "/SF"; reach
  // a cell through PlateAppearanceTextCell, which keeps to these bounds.
  BySide<TouchedRows<std::array<std::string, kLineupPlayers + 1>, kScorecardColumns + 1>> PlateAppearanceTexts{};
  BySide<std::int32_t> ScorecardColumn{};
  TouchedRows<PlayLogEntry, kMaxPlayLog + 1> PlayLog{};  // entries 1 to PlayLogCount
  std::int32_t PlayLogCount = 0;
  std::int32_t FilmEntryCount = 0;
  std::string PlayDescription;

  // --- per-game values the reset gives start values ---
  std::int32_t DayNightCode = 1;   // 1 day, 2 night
  std::int32_t StartClock = 0;     // HHMM
  std::int32_t GameClock = 0;      // HHMM
  std::int32_t BallsForWalk = 4;
  std::int32_t StrikesForStrikeout = 3;
  std::int32_t GameEraCode = 0;
  BySide<std::int32_t> MoundTripsLeft{};
  BySide<std::int32_t> ChallengesLeft{};
  std::int32_t FirstBatterPenaltyLevel = -1;
  std::int32_t FirstPitcherPenaltyLevel = -1;
  std::array<std::int32_t, 81> ClubInGameMarker{};  // by league team number 1 to 80
  std::int32_t GameDayOfMonth = 0;
  std::int32_t PlayShowing = 0;
  std::int32_t GameLeague = 0;     // 1 or 2 when both clubs share it, else 0
  std::int32_t Temperature = -1;   // below 0: the weather is generated before the first pitch
  std::int32_t BatterHand = 0;     // left at 3 by the reset; the next plate appearance sets them
  std::int32_t PitcherHand = 0;
  std::int32_t LastCountedBatter = 0;  // whose at-bat this plate appearance counted; 0 once it ends
  std::int32_t RunnersScoredOnPlay = 0;
  std::int32_t OutsWithoutErrors = 0;
  std::int32_t RbiDespiteError = 0;
  std::int32_t FoulErrorExtendedAtBat = 0;
  bool RunnersForcedAlong = false;  // the runners moved up a base on the play's force
  std::int32_t MoundVisitMade = 0;
  std::int32_t LocalSide = 0;
  std::int32_t GameNoteCount = 0;
  std::int32_t PitchModeDecided = 0;
  std::int32_t InjuryTextCount = 0;
  std::string InjuryNotes;
  std::string EjectionNotes;
  std::string ScoringDecision;
  bool FirstPitchFlag = true;            // the pitch-delivery commentary's first-pitch flag
  std::string PinchHitterHand = "0";    // the play-call panel's pinch-hitter hand letter
  std::int32_t PitchEngineGameValue = 99;  // the per-game value the pitch step keeps
  std::int32_t QuickFinishStep = 1;     // step of the quick-finish command
  std::string WindowsVersionText;

  // In a playoff game, each player's playoff statistics as they stood at the
  // start, so his game figures are his current ones minus these; all zero in
  // other games. [side 1..2][player 0..101]
  BySide<TouchedRows<records::PlayoffStatsRecord, kLineupPlayers + 1>> GameStatLines{};

  // --- game notes and tallies that other parts of the engine fill; the reset
  // clears them so a new game starts with none ---
  BySide<std::array<std::int32_t, kLineupPlayers + 1>> PitcherBalls{};   // [side][player]
  BySide<std::array<std::int32_t, kLineupPlayers + 1>> PitchesThrown{};  // [side][player]
  BySide<std::array<std::string, kLineupPlayers + 1>> PlayingHurt{};     // [side][player]
  std::array<std::string, 101> InjuryTexts{};  // 1 to InjuryTextCount
  std::array<std::string, 101> GameNoteText{};  // 1 to GameNoteCount
  std::array<std::int32_t, 101> GameNoteInning{};
  std::array<std::int32_t, 101> GameNotePlayer{};
  std::array<std::int32_t, 101> GameNoteSide{};
  // The box score's home-run notes of each side, 1 to HomeRunCount (at most kMaxHomeRunNotes).
  BySide<std::array<std::string, kMaxHomeRunNotes + 1>> HomeRunNotes{};
  BySide<std::int32_t> HomeRunCount{};
  BySide<std::array<std::int32_t, 6>> RecentPitchSpeeds{};  // [side][1..5] the last fastballs, newest first
  // The batting spot a fielder's entry gave the side's pitcher, and the pitcher it is for.
  BySide<std::int32_t> MovedPitcherSlot{};
  BySide<std::int32_t> MovedPitcherSlotOf{};
  BySide<std::int32_t> WarmUpCount{};
  BySide<std::int32_t> WarmUpState{};
  bool ReliefWithoutWarmUp = false;  // a reliever came in with no warm-up (the pitcher was ejected)
  // 1 when an injury has just forced a side's pitcher out, 2 a step later, then 0:
  // meanwhile his replacement needs no warm-up.
  std::int32_t PitcherForcedOut = 0;
  BySide<std::array<std::string, 11>> PositionsPlayedText{};  // [side][batting slot]
  BySide<std::array<std::int32_t, 11>> SlotEntryCount{};
  BySide<std::array<std::int32_t, 11>> SlotPositions{};

  // --- the league ticker of the day (record layout belongs to the ticker) ---
  std::int32_t TickerCount = 0;
  std::vector<std::string> TickerRecords;  // 1500-byte images, entries 1.. at index 0..
  std::int32_t TickerStepCount = 0;
  std::string TickerFeatText;
  std::string TickerStrikeoutText;
  std::array<std::uint8_t, 2> CompatibilityMode{};

  // --- inputs of the play shared by the result finder and the pitch step ---
  std::int32_t ScreenlessPlay = 0;     // 1 while a step runs with nothing shown
  std::int32_t PitchByPitchMode = 0;   // 1 pitch by pitch, 0 a plate appearance per step
  ZoomTarget QuickZoomTarget;
  BySide<std::int32_t> ComputerForOnePlay{};
  std::int32_t RegulationInnings = 9;
  CallState HitAndRunOn = CallState::Off;
  CallState RunAndHitOn = CallState::Off;
  CallState SuicideSqueezeOn = CallState::Off;
  CallState PickoffThrow = CallState::Off;
  std::int32_t TakePitchOn = 0;
  bool InternetConnected = false;
  std::int32_t PinchHitterBatting = 0;
  std::string BasesBeforePlay;
  std::int32_t OutsBeforePlay = 0;
  std::array<std::int32_t, 5> RunnersBeforePlay{};     // bases 1..4
  std::array<std::int32_t, 10> FieldersBeforePlay{};   // positions 1..9
  std::int32_t LeadingSideBeforePlay = 0;
  engine::ResultCode InitialResultCode = engine::ResultCode::None;

  // --- play values the head-to-head play and line messages carry: the
  // client takes the host's; no step of this engine sets them, so they keep
  // their start values ---
  std::int32_t BaseRunningFlag = 0;
  std::string ForcePlayFlagA;  // "Y", "N" or empty
  std::string ForcePlayFlagB;
  double BallFlightA = 0;
  double BallFlightB = 0;
  std::array<double, 51> LineSoundValueA{};  // by play line 0..50
  std::array<double, 51> LineSoundValueB{};
  std::int32_t AnimationLocation = 0;
  std::int32_t AnimationFielder = 0;
  std::int32_t PlayRunnerBase = 0;                // base 1..4 of the runner the play is about
  std::array<std::int32_t, 5> RunnerDecisions{};  // 1..4

  // --- weather of the game ---
  std::int32_t WindSpeed = 0;
  std::string Precipitation;
  std::int32_t PrecipitationCode = 0;
  std::int32_t ChanceOfRain = 0;

  // The replay balance factors by batter hand and pitcher hand (seven tables),
  // by position 1..9, for 7..9, and six single factors; 1.0 means no correction.
  std::array<std::array<std::array<double, 3>, 3>, 7> HandBalanceFactors{};
  std::array<double, 10> PositionBalanceFactors{};
  std::array<double, 10> OutfieldBalanceFactors{};
  std::array<double, 6> SingleBalanceFactors{};
  bool operator==(const GameState&) const = default;
};

// The one game state of the run.
// Made on first use; inline, as the engine asks it at every step.
extern constinit GameState* theGameState;
GameState& MakeTheGame();
inline GameState& TheGame() {
  if (theGameState == nullptr) [[unlikely]] return MakeTheGame();
  return *theGameState;
}
// The date and kind of the game in play (or of the last one), for the windows
// and tools that load clubs or read the rules for it.
inline const league::GameDay& CurrentGameDay() { return TheGame().Today; }

// A fresh, default-constructed state but for the game's date and kind
// (`Today`), which the callers set before the set-up clears the rest.
void ClearGameState();

// The play's runner and fielder picture targets and its lines' quick marks
// back to none, as each play begins.
void ClearRunnerTargets(GameState& game);

// Sets one play-by-play line (1 to 100), cut to the 60-character width; the
// count grows to cover it. False, with nothing changed, when out of range.
bool SetPlayLine(GameState& game, int line, const std::string& text, int cue);

// The scoring notation cell of a side's player in a column; nullptr outside
// sides 1..2, columns 0..kScorecardColumns and players 0..kLineupPlayers.
std::string* PlateAppearanceTextCell(GameState& game, int side, int column, int player);
const std::string* PlateAppearanceTextCell(const GameState& game, int side, int column, int player);
// The cell of the player in the side's current batting slot at its current column.
const std::string* CurrentSlotCell(const GameState& game, int side);

// Copies both sides' playoff lines (players 1 to 100) into `GameStatLines`: the
// counts each player's figures of a playoff game are measured from. Outside a
// playoff game it empties them.
void TakePlayoffSnapshot(GameState& game);
// The same copy whatever the game's kind: a head-to-head client takes the
// host's playoff lines as they stand when the game is set up.
void KeepPlayoffLinesAtStart(GameState& game);

}  // namespace halvar::engine
