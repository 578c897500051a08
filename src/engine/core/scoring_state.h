// Game-state members kept by the runner moves, scoring, earned runs, counting, steal chances, balance factors and weather.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/batting_events.h"
#include "engine/core/game_state_types.h"

namespace halvar::engine {

// [inning 1..99][side 1..3][player 1..101]
using InningPlayerBytes = TouchedRows<std::array<std::array<std::uint8_t, kLineupPlayers + 1>, 4>, kMaxInnings + 1>;
// [side][player 0..101]
using SidePlayerCounts = BySide<std::array<std::int32_t, kLineupPlayers + 1>>;

struct ScoringState {
  // --- inputs of the runner moves and of scoring, set by the result procedures ---
  ResultCode ActiveContinuation = ResultCode::None;  // set by the continuation resumption
  std::int32_t PlateAppearanceBatter = 0;  // set by the result finder when a plate appearance begins
  std::int32_t InsideParkHomeRun = 0;      // set by the base-running decisions
  std::int32_t HomeRunDistance = 0;        // feet; set by the pitch step when a batter comes up
  std::array<std::int32_t, 101> ScoredThisPlay{};  // by player 0..100; erased before each play by the result finder
  std::string ErrorFielderPositions;       // the play's error positions; set by the error results

  // --- the scoring game note of the play ---
  std::int32_t GameNoteOpened = 0;  // 0 before each play (result finder)
  std::array<std::array<std::uint8_t, 101>, 5> GameNoteScores{};  // [side 0..4][note]
  std::array<std::int32_t, 101> GameNoteKind{};  // 0 plain, 1 tied the game, 2 took the lead

  // --- per-play flags the earned-run and run-batted-in rules read ---
  // (set by the result procedures, set back before each play by the result finder)
  bool ThrowingErrorOnPlay = false;
  bool CatchingErrorOnPlay = false;
  bool DoublePlayOnPlay = false;
  std::int32_t GroundBallErrorCharged = 0;
  std::int32_t GroundBallAdvance = 0;
  std::int32_t RunnerSentOnGrounder = 0;
  std::int32_t NoRbiRun = 0;
  HitDepth DeepDouble = HitDepth::Shallow;
  bool SingleThrowingError = false;
  bool ErrorOnPlay = false;  // set once an error is charged on the play
  // Set by the result finder when a pitcher is replaced: by player 0..100.
  std::array<std::int32_t, 101> ExitOutsWithoutErrors{};
  std::array<std::int32_t, 101> ExitOuts{};
  SidePlayerCounts RelieverFlag{};  // 1 for a pitcher who came on in relief
  BySide<std::int32_t> ReconstructionHandedOver{};  // the PitchersUsed place whose handover is stored

  // --- written by the scoring rules ---
  std::int32_t RbiCredited = 0;
  InningPlayerBytes RunnerScoredInInning{};
  InningPlayerBytes RbiInInning{};
  SidePlayerCounts GamePinchHitRbi{};
  SidePlayerCounts GameScoringPositionRbi{};
  SidePlayerCounts GameScoringPositionTwoOutRbi{};
  SidePlayerCounts GameBasesLoadedRbi{};
  SidePlayerCounts GameTwoOutScoringRbi{};

  // --- the batter's events of the current game by situation (GamePinchHits,
  // GameRispHomeRuns ...): [situation][event][side][player]; reach them
  // through GameSituationTally ---
  std::array<std::array<SidePlayerCounts, kBattingEvents>, kGameSituations> GameSituationEvents{};

  // --- the pitcher's two-out-chance line against of the current game (the
  // record's is a season total): [side][pitcher], events as above ---
  SidePlayerCounts GameTwoOutAllowedAtBats{};
  SidePlayerCounts GameTwoOutAllowedRbi{};
  std::array<SidePlayerCounts, kBattingEvents> GameTwoOutAllowedEvents{};

  // --- at-bat counts of the current game by situation ---
  SidePlayerCounts GamePinchHitAtBats{};
  SidePlayerCounts GameTwoOutScoringAtBats{};
  SidePlayerCounts GameScoringPositionAtBats{};
  SidePlayerCounts GameScoringPositionTwoOutAtBats{};
  SidePlayerCounts GameBasesLoadedAtBats{};

  // --- steal chances (the success percentages are StepState::StealSuccessChance) ---
  std::array<std::int32_t, 4> StealAttempt{};  // by base 1..3: 1 when the runner would run
  std::int32_t PickoffThrowCount = 0;           // raised by the pickoff result

  // --- weather beyond the core's temperature, wind speed and precipitation
  // (the sky is the result finder's SkyCondition) ---
  // The wind as words ("Out to LF", "Dome", "None"). The core state still has a
  // numeric member of the same name, which hides this one: reach it through
  // WindWords() (scoring.h) until that member is dropped.
  std::string WindDirection = "None";
  bool DomedPark = false;
  // The first game of a doubleheader, as the scheduled-games window read it
  // from that game's box summary.
  std::int32_t FirstGameBoxLoaded = 0;
  std::int32_t FirstGameTemperature = 0;
  std::int32_t FirstGameWindSpeed = 0;
  std::string FirstGameWindDirection;  // 15 characters as stored
  std::string FirstGamePrecipitation;  // 15 characters as stored
  bool operator==(const ScoringState&) const = default;
};

}  // namespace halvar::engine
