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
#include "engine/pitch/runner_slots.h"

namespace halvar::engine {

// Cleared before every play.
struct SharedPlayValues {
  // --- hit results (single, double, triple, home run) ---
  std::int32_t BallToCorner = 0;        // the extra-base hit went into the corner or to the wall
  std::string BaseCoachQuestion;        // the question put to a human manager; the double empties it
  std::int32_t BasesAdvanced = 0;              // bases taken on a dropped fly or pop-up: the runners', then the batter's
  std::string BuntFoulKind;                    // a foul bunt: "GB" rolling foul, else "BACK"
  std::int32_t ClosePlayRunner = 0;     // the runner of the play's close call (ClosePlayBase beside it)
  std::int32_t CoveringFielder = 0;     // the fielder taking the throw; the relay man after SetRelayFielder
  std::int32_t DeflectingFielderPosition = 0;  // a pop-up off one glove into another's: the first fielder
  std::int32_t ErrorBallToWall = 0;     // the single's error rolled the ball to the wall
  std::int32_t FlyOutRunnerStage = 0;          // the tag-up decision's stage mark
  std::string FoulKind;                        // "PO", "LO", "FO", "GB", "BACK", "TIP", "ODD"
  std::int32_t HitCallLine = 0;         // the line that calls an extra-base hit
  // Hits and the chance plays: "Y" when a fielding error lets the runners of
  // a hit take extra bases (read by the runners' decisions after a single).
  std::string HitErrorFlag = "N";
  std::int32_t HomeRunLine = 0;         // the last line of the home-run call
  std::int32_t InfieldFlyCalled = 0;           // the infield fly rule is in effect on this pop-up
  std::int32_t InsideParkTry = 0;       // the result finder's triple to be stretched into a home run
  // Steals and pickoffs: the stealer last credited with a steal in a league
  // game and his steals of this game after it (the now-playing panel).
  std::int32_t LastStealGameCount = 0;
  std::int32_t LastStealRunner = 0;
  std::int32_t LeadRunnerBase = 0;      // the single's lead runner, for the send-or-hold decision
  std::int32_t LeadRunnerSpeed = 0;     // his running rating with the hit's bonus
  // Steals and pickoffs: 1 when the engine is to copy no play text into the
  // log entry (a throw-over after which the runner is back).
  std::int32_t NoPlayLogText = 0;
  std::int32_t NoPlayOnBatter = 0;      // the infielder had no play on the batter
  std::int32_t OffTheWall = 0;          // the ball came off the outfield wall
  std::string OutfieldErrorOnPlay = "N";  // "Y": the outfielder erred on the hit
  // Steals and pickoffs: the base (1..3) the defence chose for its pickoff
  // throw before the pitch (the play call, the pickoff base dialog, the
  // computer manager or the peer's call); 0 none.
  std::int32_t PickoffTargetBase = 0;
  // Steals and pickoffs: 1 when the pickoff throw got away (the film entry).
  std::int32_t PickoffThrowError = 0;
  std::int32_t PitchFouled = 0;                // the pitch was hit foul
  std::int32_t PitchSpeed = 0;          // the pitch hit, as the delivery commentary announced it (mph)
  std::string PitchType;                // "FAST", "CURVE", "KNUCKLE" ...: set by the delivery commentary
  std::int32_t PlayBase = 0;                   // base 1..3 of the runner the defence plays on
  std::int32_t PopInFoulGround = 0;            // the ball comes down in foul ground
  std::int32_t RelayFielder = 0;               // cut-off man of a throw from the outfield (6 or 4), 0 none
  std::int32_t RelayFielderOnPlay = 0;  // the relay man once the throw back in is told
  std::int32_t ReturnThrowHandled = 0;  // the throw back in needs no telling
  std::int32_t RunnerDecisionLine = 0;  // the line of the base-running decision's runner message
  std::int32_t RunnerDecisionPending = 0;  // a continuation was left for the decision
  std::string RunnerName;               // the runner a hit's last runner line named
  // Steals and pickoffs: "Y" safe, "N" out ("E" and "P" in the catcher
  // pickoff's throwing error); "" until a play sets it.
  std::string RunnerSafe;
  std::string RunnerSafeCall;           // "Y" safe, "N" out: the verdict of the play's close call
  std::int32_t SecondFielder = 0;              // the other fielder who calls for the same pop-up
  std::int32_t SingleHitLine = 0;       // the line on which the single itself ends
  // Steals and pickoffs: what the first-and-third hand-off leaves for the
  // defence's throw decision: the base of the runner played on (1 or 3) and
  // "Y" when the pitch of the steal was strike three.
  std::int32_t StealingRunnerBase = 0;
  std::string StrikeThreeOnSteal = "N";
  std::int32_t ThrowBackInTold = 0;     // the outfielder's throw back in was told
  // Steals and pickoffs: "Y" when the catcher's steal throw is a throwing error.
  std::string ThrowingError = "N";
  std::int32_t ThrowMadeOnPlay = 0;     // a throw to a base was made on the play
  std::int32_t TriplePlayMade = 0;             // a triple play was made on this play
  // --- ground-ball results (the base-running decisions and the field animation read them) ---
  std::int32_t BangRunnerHeld = 0;      // the close play at first held the runner on second
  std::int32_t BatterHitByOwnBunt = 0;  // the bunter was hit by his own bunt
  std::int32_t BunterTagged = 0;        // the first baseman tagged the bunter himself
  std::array<std::int32_t, 10> DoublePlayFielders{};  // by position: 1 for a fielder in the grounder's double play
  std::int32_t ErrorExtraBases = 0;        // bases the batter takes on the grounder's error (1 or 2)
  std::int32_t ErrorOnThrowToSecond = 0;   // the ground-ball error came on the throw to second
  std::int32_t ForcePlayAtHome = 0;   // 1 while the bases-loaded throw home of a grounder is told
  std::int32_t HitRunnerBase = 0;       // base 1..3 of the runner the batted ball struck
  std::string PitcherCoversFirst = "N";    // the pitcher takes the throw at first
  std::int32_t PoppedBuntCaught = 0;    // the bunt was popped up and caught ("PO")
  BasesSnapshot ResponsiblePitcherBeforeGrounder;  // the bases as the grounder began
  std::int32_t RunConceded = 0;       // the fielders let the runner from third score and played elsewhere
  std::string SecondBasemanCoversFirst = "N";  // the second baseman takes the throw at first
  std::int32_t SecondRunnerHolds = 0;   // the runner on second did not move on the grounder
  std::string ShortstopCoversThird = "N";  // the shortstop covers third on the bunt
  std::int32_t SmashTriplePlay = 0;     // the hot smash to third became a triple play
  std::int32_t UnassistedAtFirst = 0;   // the fielder made the out at first himself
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
  // --- hit results ---
  std::string HomeRunKind;  // "FLYBALL", "BOUNCE", "HOMETEAM": the call of the last home run
  // Steals and pickoffs: the box score's stolen-base notes by side, 1..50.
  BySide<std::int32_t> StolenBaseLineCount{};
  std::array<BySide<std::string>, 51> StolenBaseLines{};  // [line][side]
  // --- ground-ball results ---
  std::int32_t DroppedThrowCount = 0;           // throws dropped at first in this game
  std::array<std::int32_t, 10> ErrorsByPosition{};  // the grounders' throwing errors by position 0..9
};

SharedPlayValues& SharedPlay();
SharedGameValues& SharedGame();

void ResetSharedPlayValues();  // from the per-play reset
void ResetSharedGameValues();  // from the game reset

}  // namespace halvar::engine
