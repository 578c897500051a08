// Game-state members kept by the pitch step, its dispatch and the calls before the pitch.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/game_state_types.h"
#include "league/files/manager_kind.h"

namespace halvar::engine {

struct StepState {
  // --- game-level values fixed once per game ---
  std::int32_t RegulationInningsFixed = 0;  // 99 once RegulationInnings is fixed for the scheduled game
  std::int32_t DoubleheaderGame = 0;        // 1: first game of a day that also holds game 2 of the pair
  // Game preference for games of two computer managers: 0 "Instant", 1 "Regular - View Plays".
  std::int32_t ShowComputerPlays = 0;  // set by the game setup

  // --- the play prologue ---
  std::string FilmHeading;                         // score and situation before the play
  BySide<std::int32_t> DesignatedHitterSlot{};     // batting slot of the DH at the first pitch
  double BattedBallDistance = 0;                   // feet a ball in the air would carry on this play
  std::array<std::int32_t, 4> RunnersAtPitchStart{};  // bases 1..3
  std::int32_t SeasonMonthIndex = 1;               // 1 April .. 6 September
  std::int32_t RunnerInScoringPosition = 0;
  std::int32_t TwoOutRunnerInScoringPosition = 0;
  std::array<std::int32_t, 2> TwoOutScoringChance{};  // element 0 used
  std::int32_t BasesLoaded = 0;
  std::string InningOrdinal;                       // "1st", "22nd", "11th"
  bool CollisionOnPlay = false;
  bool HighlightPlay = false;
  // Per-line animation values of the play's lines (1..100), emptied before each pitch.
  // The runner pictures' targets by the base the runner held when the play
  // began (0 the batter), then by line; 0 where the line sets none.
  std::array<PlayLineValues, kRunnerPictures> LineRunnerX;
  std::array<PlayLineValues, kRunnerPictures> LineRunnerY;
  PlayLineValues LineQuickRun;  // 1: the line's animation runs quicker
  // Where a fielder picture goes in the play's animation (by position 1..9),
  // as a result procedure sets it; 0 none.
  std::array<std::int32_t, 10> FielderTargetX{};
  std::array<std::int32_t, 10> FielderTargetY{};
  PlayLineValues LineBallX;
  PlayLineValues LineBallY;
  PlayLineValues LineHitSound;

  // --- scorecard pitcher texts: "AB" column "-" slot, [side][player 0..101] ---
  BySide<std::array<std::string, kLineupPlayers + 1>> PitcherInTexts{};
  BySide<std::array<std::string, kLineupPlayers + 1>> PitcherOutTexts{};

  // --- who decides and the calls before the pitch ---
  // Who makes the batting side's choices; set by the play-call set-up.
  league::ManagerKind OffenseDecider = league::ManagerKind::Computer;
  league::ManagerKind DefenseDecider = league::ManagerKind::Computer;  // the same for the fielding side
  engine::PlayCallTurn PlayCallTurn = engine::PlayCallTurn::None;  // Defense when the next play is handed on at once
  std::array<std::int32_t, 4> StealSuccessChance{};  // percent by base 1..3; set by SetRunnerStealChances
  std::string BuntCall;              // "SAC" or "HIT"
  std::int32_t CurrentBase = 0;      // the base a runner procedure or decision works on
  std::int32_t OpenPosition = 0;     // highest position 1..9 of the batting side without a fielder
  std::int32_t InjuredRunnerReplacement = 0;
  std::int32_t RunnerToReplace = 0;
  std::int32_t PinchHitDecisionMark = 0;  // set by the computer's pinch-hitter decision
  std::array<std::int32_t, 3> PinchHitResponse{};  // element 1: a pinch hitter the defence may answer
  std::int32_t DefenceAnswersPinchHitter = 0;      // a quick pitch handed the defence its answer

  // --- pitch call resolution ---
  std::int32_t StealLeadBase = 0;
  EarlyBreak RunnerBreaksEarly = EarlyBreak::Stays;
  std::int32_t NoJumpPitch = 0;
  RunnerHold RunnerHoldMode = RunnerHold::Holding;  // how the runner on first is played
  std::int32_t BallsBeforePitch = 0;
  std::int32_t StrikesBeforePitch = 0;
  std::int32_t PitchoutBuntSquared = 0;
  std::int32_t StealOnPitch = 0;

  // --- the batted ball as the result procedures read it ---
  std::int32_t BallFielder = 0;   // mirrored from the result finder's batted-ball flight
  std::int32_t BallLocation = 0;
  bool operator==(const StepState&) const = default;
};

}  // namespace halvar::engine
