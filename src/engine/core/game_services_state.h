// Game-state members kept by the highlights, runners code, defensive changes, autosave and credits.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/game_state_types.h"

namespace halvar::engine {

inline constexpr int kMoveNotes = 50;  // defensive-move notes kept per side

struct GameServicesState {
  // --- defensive changes (by side and game-player index 0..101) ---
  // The positions a player has played in this game ("LF", "PH-LF", "PR-2B-SS")
  // and where he entered the batting order (slot x 20 + his place in the slot).
  BySide<std::array<std::string, kLineupPlayers + 1>> PositionsPlayedByPlayer{};
  BySide<std::array<std::int32_t, kLineupPlayers + 1>> LineupEntryByPlayer{};
  BySide<std::int32_t> DefensiveMoveNoteCount{};
  BySide<std::array<std::string, kMoveNotes + 1>> DefensiveMoveNotes{};  // [side][note 1..50]
  std::int32_t HumanSubsOnly = 0;  // set by the game preferences: the computer makes no changes for a human

  // --- runners-going lines ---
  std::int32_t RunnerLineMarker = 0;   // the last runner line, read by the animation
  std::int32_t SurpriseSteal = 0;      // set by the result finder when it sends the runner on his own
  std::int32_t HoldRunnerOnThird = 0;
  std::int32_t PlayByPlayBiasSide = 0;  // set by the game preferences: 1 or 2, 0 none

  // --- injuries of the play ---
  std::int32_t InjuryLength = 0;  // set by the injury handling; 0 when he stays in
  std::int32_t CatcherHitMark = 0;  // set by the result finder for the play; cleared by the per-play reset

  // --- credits ---
  std::int32_t GroundBallNoLeftOnBase = 0;  // set by the ground-ball results; cleared by the per-play reset

  // --- autosave ---
  std::string BoxFileName;  // the saved game's file name in the league folder
  // The name the game's first save took and its film's: kept for its later
  // saves, the undo, a resume and the clearing at its end (empty: not saved yet).
  std::string SavedGameFile;
  std::string SavedFilmFile;
  std::int32_t SaveFailureShown = 0;  // 1 once a failed save of this game has been told
  bool operator==(const GameServicesState&) const = default;
};

// Clears the per-game members of the services (defensive-change tables and
// notes, the play's injury and runner marks).
void ResetGameServicesState();
// The services' marks of one play (the catcher hit, the grounder's
// left-on-base exception), cleared before every play.
void ResetGameServicesPlayMarks();

}  // namespace halvar::engine
