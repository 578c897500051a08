// Values one result subsystem leaves for another: what a hit, a grounder or a
// fly leaves for the base-running decisions, the chance plays and the step
// after the play. Each lives here once, under the name its readers know it by.
// Keep the fields in alphabetical order within each struct.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/pitch/game_state_types.h"
#include "engine/pitch/result_codes.h"

namespace halvar::engine {

// How a rain-out left the game: ended as an official game with its score,
// or called before it counted (suspended: no result is posted).
enum class RainOutResult { None, Official, Suspended };

inline constexpr int kBoxNotesPerSide = 50;  // stolen-base and caught-stealing notes

// Cleared before every play.
struct SharedPlayValues {
  std::int32_t BoothReview = 0;        // 1: the replay booth reviews the call (no challenge is charged)
  std::int32_t CloseCallBase = 0;      // set by the base-running decisions: the base of the close play (2, 3, 4 home)
  std::int32_t ComputerChallenge = 0;  // 1: the challenge is a computer manager's
  std::int32_t CrewChiefReview = 0;    // 1: the umpires review the call on their own
  std::string ExtraBaseBallType;       // kind of an extra-base hit: "LINEDRIVE", "FLY" or "GROUND"
  std::int32_t GreatPlayMade = 0;
  std::int32_t InjuryPauseEvent = 0;   // 1: the play had an injury (the game may pause after it)
  std::int32_t InjuryUntilDay = 0;     // where CheckPlayerInjury ends the injury
  std::int32_t InjuryUntilMonth = 0;
  std::int32_t OffTheWall = 0;         // 1: the hit's lines have the ball off or against the wall
  std::int32_t PlayReviewed = 0;       // 1: the play went to review already
  std::int32_t PoorPlayMade = 0;
  std::int32_t RainDelayOnPlay = 0;    // 1 after a rain delay: the computer manager reconsiders its pitcher
  std::string ReachesWall = "N";       // "Y": the extra-base hit reaches the wall
  std::string ReviewBaseName;          // "2nd", "3rd" or "Home": the base of a reviewed close play
  std::int32_t ReviewOverturned = 0;   // 1: the review overturned the call
  std::string RunnerName;              // set by the base-running decisions: the runner of the close play
  std::string RunnerSafe = "N";        // "Y": the runner of the close play is safe (a review may turn it)
  std::int32_t ThrowTakerPosition = 0; // set by the ground-ball and steal results: who took the throw
  std::int32_t WackyBallLocation = 0;  // the wacky single's first ball, for the animation
  std::int32_t WackyFirstFielder = 0;
};

// Cleared when a game is reset.
struct SharedGameValues {
  // The box score's steal notes by side: the count and notes 1..50.
  BySide<std::int32_t> CaughtStealingNoteCount{};
  BySide<std::array<std::string, kBoxNotesPerSide + 1>> CaughtStealingNotes{};
  BySide<std::array<std::int32_t, kLineupPlayers + 1>> GameCaughtStealing{};  // [side][player]
  BySide<std::array<std::int32_t, kLineupPlayers + 1>> GameStolenBases{};
  RainOutResult RainOut = RainOutResult::None;
  BySide<std::int32_t> StolenBaseNoteCount{};
  BySide<std::array<std::string, kBoxNotesPerSide + 1>> StolenBaseNotes{};
};

SharedPlayValues& SharedPlay();
SharedGameValues& SharedGame();

void ResetSharedPlayValues();  // from the per-play reset
void ResetSharedGameValues();  // from the game reset

}  // namespace halvar::engine
