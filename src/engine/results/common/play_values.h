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

// Cleared before every play.
struct SharedPlayValues {
  std::int32_t BasesAdvanced = 0;              // bases taken on a dropped fly or pop-up: the runners', then the batter's
  std::string BuntFoulKind;                    // a foul bunt: "GB" rolling foul, else "BACK"
  std::int32_t DeflectingFielderPosition = 0;  // a pop-up off one glove into another's: the first fielder
  std::int32_t FlyOutRunnerStage = 0;          // the tag-up decision's stage mark
  std::string FoulKind;                        // "PO", "LO", "FO", "GB", "BACK", "TIP", "ODD"
  std::int32_t InfieldFlyCalled = 0;           // the infield fly rule is in effect on this pop-up
  // Steals and pickoffs: the stealer last credited with a steal in a league
  // game and his steals of this game after it (the now-playing panel).
  std::int32_t LastStealGameCount = 0;
  std::int32_t LastStealRunner = 0;
  // Steals and pickoffs: 1 when the engine is to copy no play text into the
  // log entry (a throw-over after which the runner is back).
  std::int32_t NoPlayLogText = 0;
  // Steals and pickoffs: the base (1..3) the defence chose for its pickoff
  // throw before the pitch (the play call, the pickoff base dialog, the
  // computer manager or the peer's call); 0 none.
  std::int32_t PickoffTargetBase = 0;
  // Steals and pickoffs: 1 when the pickoff throw got away (the film entry).
  std::int32_t PickoffThrowError = 0;
  std::int32_t PitchFouled = 0;                // the pitch was hit foul
  std::int32_t PlayBase = 0;                   // base 1..3 of the runner the defence plays on
  std::int32_t PopInFoulGround = 0;            // the ball comes down in foul ground
  std::int32_t RelayFielder = 0;               // cut-off man of a throw from the outfield (6 or 4), 0 none
  // Steals and pickoffs: "Y" safe, "N" out ("E" and "P" in the catcher
  // pickoff's throwing error); "" until a play sets it.
  std::string RunnerSafe;
  std::int32_t SecondFielder = 0;              // the other fielder who calls for the same pop-up
  // Steals and pickoffs: what the first-and-third hand-off leaves for the
  // defence's throw decision: the base of the runner played on (1 or 3) and
  // "Y" when the pitch of the steal was strike three.
  std::int32_t StealingRunnerBase = 0;
  std::string StrikeThreeOnSteal = "N";
  // Steals and pickoffs: "Y" when the catcher's steal throw is a throwing error.
  std::string ThrowingError = "N";
  std::int32_t TriplePlayMade = 0;             // a triple play was made on this play
};

// Cleared when a game is reset.
struct SharedGameValues {
  // Steals and pickoffs: the box score's caught-stealing notes by side, 1..50.
  BySide<std::int32_t> CaughtStealingLineCount{};
  std::array<BySide<std::string>, 51> CaughtStealingLines{};  // [line][side]
  // Steals and pickoffs: each player's caught stealing and steals of the
  // game by base, [side][player 0..101] (kept in the box file).
  BySide<std::array<std::int32_t, kLineupPlayers + 1>> GameCaughtAtHome{};
  BySide<std::array<std::int32_t, kLineupPlayers + 1>> GameCaughtAtSecond{};
  BySide<std::array<std::int32_t, kLineupPlayers + 1>> GameCaughtAtThird{};
  BySide<std::array<std::int32_t, kLineupPlayers + 1>> GameStealsOfHome{};
  BySide<std::array<std::int32_t, kLineupPlayers + 1>> GameStealsOfSecond{};
  BySide<std::array<std::int32_t, kLineupPlayers + 1>> GameStealsOfThird{};
  // Steals and pickoffs: the box score's stolen-base notes by side, 1..50.
  BySide<std::int32_t> StolenBaseLineCount{};
  std::array<BySide<std::string>, 51> StolenBaseLines{};  // [line][side]
};

SharedPlayValues& SharedPlay();
SharedGameValues& SharedGame();

void ResetSharedPlayValues();  // from the per-play reset
void ResetSharedGameValues();  // from the game reset

}  // namespace halvar::engine
