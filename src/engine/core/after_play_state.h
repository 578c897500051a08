// Game-state members kept by the bookkeeping after a play: notes, game over, plate-appearance and half-inning ends.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/game_state_types.h"

namespace halvar::engine {

struct AfterPlayState {
  // --- set by the result procedures, read and cleared after the play ---
  std::int32_t FoulErrorPlay = 0;      // a foul fly dropped on an error; cleared at the plate-appearance end
  std::int32_t RunnerAdvanceTold = 0;  // the hit procedure already told the advance of the runner now on second
  std::string InjuryBanner;            // set by the injury stage; empty when nobody was hurt
  std::int32_t DescriptionWritten = 0;  // set by a result procedure that wrote the log entry's text itself

  // --- the last play, for the replay, the now-playing panel and the internet opponent ---
  std::int32_t LastPlayBatter = 0;
  std::int32_t LastPlayPitcher = 0;
  std::int32_t LastPlayBattingSide = 0;
  std::int32_t LastPlayFieldingSide = 0;
  std::int32_t LastPlayInning = 0;
  std::string LastPlayBatterName;
  std::string LastPlayPitcherName;
  std::string PitcherName;
  std::int32_t LastBatterSide = 0;
  std::int32_t LastBatterNumber = 0;
  std::int32_t LastBatterColumn = 0;
  std::string LastBatterCell;
  std::string PendingPinchHitNote;
  std::int32_t ChallengeOffered = 0;

  // --- game over ---
  std::int32_t FightPlayerEjected = 0;  // set by the hit-batter fight; batting-side player ejected
  std::int32_t BatterEjected = 0;       // set by the ejection results
  std::int32_t PitcherEjected = 0;
  std::int32_t CatcherEjected = 0;

  // --- plate-appearance end ---
  BySide<std::array<std::int32_t, kMaxInnings + 1>> BattersByInning{};  // [side][inning]
  std::int32_t NewBatterUp = 0;
  std::int32_t PinchHitTwoStrikes = 0;  // set when a pinch hitter comes in with two strikes
  std::int32_t ModeDisplayMarker = 0;   // the runners-and-pitch-mode display redraws when 0
  std::string CarriedAtBatText;         // the presenter's carried-over at-bat text
  std::int32_t BatterRunnerFlag = 0;    // the scoring procedure's batter-runner responsibility flag
  bool PlateAppearanceEnded = false;    // this step ended the plate appearance: the count starts afresh

  // --- half-inning end and extra innings ---
  std::int32_t ExtraInningStart = 0;
  bool HalfInningOver = false;
  std::int32_t PlayOutCount = 0;  // outs so far on the play; kept by the result procedures
  std::int32_t NoThrowOn = 0;     // the "No Throw" play call

  // --- bullpen, by side and player 0..101 (the core's WarmUpState and
  // WarmUpCount hold one value a side, so the bullpen keeps its own) ---
  BySide<std::array<std::int32_t, kLineupPlayers + 1>> PitcherWarmUpState{};  // 0 sitting, 1 warming, 2 ready
  BySide<std::array<std::int32_t, kLineupPlayers + 1>> PitcherWarmUpCount{};
  BySide<std::array<std::int32_t, kLineupPlayers + 1>> WarmUpStartCount{};
  std::int32_t WarmUpPace = 2;

  // --- between plays ---
  std::int32_t TickerRunsSeen = 0;
  std::int32_t DiamondStyle = 0;  // set by the game setup: 1 selects the short label texts
  std::int32_t NoComputerSubs = 0;  // game preference "No Computer Subs (Human Subs Only)"
  std::int32_t PinchRunnerChosen = 0;  // set by the pinch-runner decision
  std::int32_t PinchRunSlot = 0;
  bool operator==(const AfterPlayState&) const = default;
};

// The after-play members back at their start values (the game-state reset's).
void ResetAfterPlayState();
// The marks a result procedure leaves for the wrap-up of its own play.
void ResetAfterPlayPlayMarks();

}  // namespace halvar::engine
