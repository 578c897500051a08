// Values one result subsystem leaves for another: what a hit, a grounder or a
// fly leaves for the base-running decisions, the chance plays and the step
// after the play. Each lives here once, under the name its readers know it by.
// Keep the fields in alphabetical order within each struct.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/game_state_types.h"
#include "engine/core/result_codes.h"
#include "engine/core/runner_slots.h"

namespace halvar::engine {

// How a rain-out left the game: ended as an official game with its score,
// or called before it counted (suspended: no result is posted).
enum class RainOutResult { None, Official, Suspended };

// What a foul ball did: popped up, lined, flied or rolled foul, went back, was
// tipped, or the rare odd foul; None before a foul this game. The saved image,
// the screen and the network keep its word ("PO", "LO", ...).
enum class FoulKind : std::uint8_t { None, PopUp, Liner, Fly, Grounder, Back, Tip, Odd };

inline constexpr WordTable<FoulKind, 8> kFoulKindWords{{{FoulKind::None, ""},
                                                        {FoulKind::PopUp, "PO"},
                                                        {FoulKind::Liner, "LO"},
                                                        {FoulKind::Fly, "FO"},
                                                        {FoulKind::Grounder, "GB"},
                                                        {FoulKind::Back, "BACK"},
                                                        {FoulKind::Tip, "TIP"},
                                                        {FoulKind::Odd, "ODD"}}};
constexpr std::string_view FoulKindWord(FoulKind kind) { return WordOf(kFoulKindWords, kind); }
// A word that names no kind reads as None.
constexpr FoulKind FoulKindOfWord(std::string_view word) { return ValueOfWord(kFoulKindWords, word); }

// A foul bunt rolled foul on the ground or went back; None before one this
// game. Kept by its word ("GB", "BACK") likewise.
enum class BuntFoulKind : std::uint8_t { None, Back, Rolling };

inline constexpr WordTable<BuntFoulKind, 3> kBuntFoulKindWords{
    {{BuntFoulKind::None, ""}, {BuntFoulKind::Back, "BACK"}, {BuntFoulKind::Rolling, "GB"}}};
constexpr std::string_view BuntFoulKindWord(BuntFoulKind kind) { return WordOf(kBuntFoulKindWords, kind); }
constexpr BuntFoulKind BuntFoulKindOfWord(std::string_view word) { return ValueOfWord(kBuntFoulKindWords, word); }

// How an extra-base hit left the bat: a line drive, a fly or a grounder; None
// before one this game. Kept by its word ("LINEDRIVE", "FLY", "GROUND").
enum class ExtraBaseBallType : std::uint8_t { None, LineDrive, Fly, Ground };

inline constexpr WordTable<ExtraBaseBallType, 4> kExtraBaseBallTypeWords{{{ExtraBaseBallType::None, ""},
                                                                          {ExtraBaseBallType::LineDrive, "LINEDRIVE"},
                                                                          {ExtraBaseBallType::Fly, "FLY"},
                                                                          {ExtraBaseBallType::Ground, "GROUND"}}};
constexpr std::string_view ExtraBaseBallTypeWord(ExtraBaseBallType type) {
  return WordOf(kExtraBaseBallTypeWords, type);
}
constexpr ExtraBaseBallType ExtraBaseBallTypeOfWord(std::string_view word) {
  return ValueOfWord(kExtraBaseBallTypeWords, word);
}

inline constexpr int kBoxNotesPerSide = 50;  // stolen-base and caught-stealing notes

// Cleared before every play.
struct SharedPlayValues {
  // Defined out of line: one compiler crashes evaluating these members as a
  // constant initializer (nested arrays of strings).
  SharedPlayValues();
  // Strikeout (the batter argued a called third strike): the animation shows
  // the argument at home plate.
  std::int32_t ArguingOnPlay = 0;
  // --- hit results (single, double, triple, home run) ---
  std::int32_t BallToCorner = 0;        // the extra-base hit went into the corner or to the wall
  std::string BaseCoachQuestion;        // the question put to a human manager; the double empties it
  std::int32_t BasesAdvanced = 0;              // bases taken on a dropped fly or pop-up: the runners', then the batter's
  // Strikeout, hit batter: the ejected batter leaves his batting
  // slot empty; the computer manager fills it.
  bool BatterSlotVacated = false;
  // Hit batter: the benches cleared (field animation).
  std::int32_t BenchesCleared = 0;
  std::int32_t BoothReview = 0;        // 1: the replay booth reviews the call (no challenge is charged)
  // Who scuffles after the play and who leaves the field, for the screen's
  // scuffle and exits: the batter, pitcher and catcher in the dispute of a
  // hit batter, the fielders who joined it (by position), the runner on
  // first taken out, and the exit code (1..9 a fielder, 100 the batter,
  // 101..103 a runner) of another player removed on the play.
  std::int32_t BatterInFight = 0;
  std::int32_t PitcherInFight = 0;
  std::int32_t CatcherInFight = 0;
  std::array<std::int32_t, 10> FielderInFight{};
  std::int32_t RunnerLeaving = 0;
  std::int32_t LeavingPlayer = 0;
  engine::BuntFoulKind BuntFoulKind = engine::BuntFoulKind::None;
  // Strikeout: a two-strike bunt was missed; no ball in play is animated.
  std::int32_t BuntMissed = 0;
  // Walk: the catcher argued ball four (presenter's arguing picture).
  std::int32_t CatcherArgued = 0;
  std::int32_t CloseCallBase = 0;      // set by the base-running decisions: the base of the close play (2, 3, 4 home)
  // Play at the plate after a wild pitch: the runner of the close call a
  // replay challenge may review (its base is ClosePlayBase).
  std::int32_t ClosePlayRunner = 0;
  std::int32_t ComputerChallenge = 0;  // 1: the challenge is a computer manager's
  // Wild pitch, passed ball: the fielder covering the base a throw goes to.
  std::int32_t CoveringFielder = 0;
  std::int32_t CrewChiefReview = 0;    // 1: the umpires review the call on their own
  std::int32_t CutoffFielder = 0;  // cut-off man of a throw from the outfield; a deep fly may choose him first
  std::int32_t DeflectingFielderPosition = 0;  // a pop-up off one glove into another's: the first fielder
  std::array<std::int32_t, 10> DoublePlayFielders{};  // by position: 1 for a fielder in the grounder's double play
  // Strikeout, walk, hit batter: somebody was ejected on the play (now-playing panel).
  std::int32_t EjectionOnPlay = 0;
  std::int32_t ErrorBallToWall = 0;     // the single's error rolled the ball to the wall
  engine::ExtraBaseBallType ExtraBaseBallType = engine::ExtraBaseBallType::None;
  // Hit batter: a fielder joined a fight on the play.
  std::int32_t FightOnPlay = 0;
  std::int32_t FlyOutRunnerStage = 0;          // the tag-up decision's stage mark
  std::int32_t ForcePlayAtHome = 0;   // 1 while the bases-loaded throw home of a grounder is told
  engine::FoulKind FoulKind = engine::FoulKind::None;
  // Ball and strike: the swinging strike was a foul tip with fewer than two
  // strikes (the presenter marks the pitch F, not S).
  std::int32_t FoulTipStrike = 0;
  std::int32_t GreatPlayMade = 0;
  std::int32_t HitCallLine = 0;         // the line that calls an extra-base hit
  // Hits and the chance plays: a fielding error lets the runners of
  // a hit take extra bases (read by the runners' decisions after a single).
  bool HitErrorFlag = false;
  std::int32_t HomeRunLine = 0;         // the last line of the home-run call
  std::int32_t HomeRunTurnedTriple = 0;  // the result finder made this triple out of a home run
  std::int32_t InfieldFlyCalled = 0;           // the infield fly rule is in effect on this pop-up
  std::int32_t InjuryPauseEvent = 0;   // 1: the play had an injury (the game may pause after it)
  std::int32_t InjuryUntilDay = 0;     // where CheckPlayerInjury ends the injury
  std::int32_t InjuryUntilMonth = 0;
  std::int32_t InsideParkTry = 0;       // the result finder's triple to be stretched into a home run
  // Steals and pickoffs: the stealer last credited with a steal in a league
  // game and his steals of this game after it (the now-playing panel).
  std::int32_t LastStealGameCount = 0;
  std::int32_t LastStealRunner = 0;
  std::int32_t LeadRunnerBase = 0;      // the single's lead runner, for the send-or-hold decision
  std::int32_t LeadRunnerSpeed = 0;     // his running rating with the hit's bonus
  // By play line 0..100: 1..9 puts the line's caption over that fielder, 100 over the batter.
  std::array<std::int32_t, kMaxPlayLines + 1> LineActorPosition{};
  // Steals and pickoffs: 1 when the engine is to copy no play text into the
  // log entry (a throw-over after which the runner is back).
  std::int32_t NoPlayLogText = 0;
  std::int32_t NoPlayOnBatter = 0;      // the infielder had no play on the batter
  std::int32_t OffTheWall = 0;         // 1: the hit's lines have the ball off or against the wall
  bool OutAtHome = false;        // the runner from third was thrown out at home on the grounder
  bool OutfieldErrorOnPlay = false;  // the outfielder erred on the hit
  // Steals and pickoffs: the base (1..3) the defence chose for its pickoff
  // throw before the pitch (the play call, the pickoff base dialog, the
  // computer manager or the peer's call); 0 none.
  std::int32_t PickoffTargetBase = 0;
  // Steals and pickoffs: 1 when the pickoff throw got away (the film entry).
  std::int32_t PickoffThrowError = 0;
  // Walk: the pitcher argued ball four (presenter's arguing picture).
  std::int32_t PitcherArgued = 0;
  std::int32_t PitchFouled = 0;                // the pitch was hit foul
  std::int32_t PitchSpeed = 0;          // the pitch hit, as the delivery commentary announced it (mph)
  // The kind of the current pitch ("FASTBALL", "CHANGE", "CURVE", "KNUCKLE",
  // "FAST" ...), set by the pitch-delivery commentary; empty when none was told.
  std::string PitchType;
  std::int32_t PlayBase = 0;                   // base 1..3 of the runner the defence plays on
  std::int32_t PlayReviewed = 0;       // 1: the play went to review already
  std::int32_t PoorPlayMade = 0;
  std::int32_t PopInFoulGround = 0;            // the ball comes down in foul ground
  std::int32_t RainDelayOnPlay = 0;    // 1 after a rain delay: the computer manager reconsiders its pitcher
  bool ReachesWall = false;       // the extra-base hit reaches the wall
  std::int32_t RelayFielder = 0;      // who takes or relays the throw (the relay man of SetRelayFielder)
  std::int32_t RelayFielderOnPlay = 0;  // the relay man once the throw back in is told
  BasesSnapshot ResponsiblePitcherBeforeGrounder;  // the bases as the grounder began
  std::int32_t ReturnThrowHandled = 0;  // the throw back in needs no telling
  std::string ReviewBaseName;          // "2nd", "3rd" or "Home": the base of a reviewed close play
  std::int32_t ReviewOverturned = 0;   // 1: the review overturned the call
  std::int32_t RunConceded = 0;       // the fielders let the runner from third score and played elsewhere
  std::int32_t RunnerDecisionLine = 0;  // the line of the base-running decision's runner message
  std::int32_t RunnerDecisionPending = 0;  // a continuation was left for the decision
  std::string RunnerName;              // set by the base-running decisions: the runner of the close play
  Ruling RunnerSafe = Ruling::Out;     // the ruling on the runner of the close play (a review may turn it)
  // Strikeout with the batter reaching, wild pitch: the verdict of the play's
  // close call, "Y" safe, "N" out; empty when there was none.
  std::string RunnerSafeCall;
  std::int32_t SecondFielder = 0;              // the other fielder who calls for the same pop-up
  std::int32_t SingleDecisionRan = 0; // the single's runner decision ran, read by the single's close
  std::int32_t SingleHitLine = 0;       // the line on which the single itself ends
  // Steals and pickoffs: what the first-and-third hand-off leaves for the
  // defence's throw decision: the base of the runner played on (1 or 3) and
  // whether the pitch of the steal was strike three.
  std::int32_t StealingRunnerBase = 0;
  // Strikeout: the last line of the strike-three call (head-to-head client).
  std::int32_t StrikeThreeLine = 0;
  bool StrikeThreeOnSteal = false;
  // Ball and strike: 1 a swinging strike, 0 a called one (the sound module
  // gives only a called third strike the umpire's out call).
  std::int32_t SwingingStrike = 0;
  std::int32_t ThrowBackInTold = 0;     // the outfielder's throw back in was told
  // Steals and pickoffs: whether the catcher's steal throw is a throwing error.
  ThrowRuling ThrowingError = ThrowRuling::Clean;
  std::int32_t ThrowMadeOnPlay = 0;     // a throw to a base was made on the play
  std::int32_t ThrowTakerPosition = 0; // set by the ground-ball and steal results: who took the throw
  std::int32_t TriplePlayMade = 0;             // a triple play was made on this play
  std::int32_t WackyBallLocation = 0;  // the wacky single's first ball, for the animation
  std::int32_t WackyFirstFielder = 0;
  // Wild pitch: the last line before the call (head-to-head client).
  std::int32_t WildPitchLine = 0;
  // --- ground-ball results (the base-running decisions and the field animation read them) ---
  std::int32_t BangRunnerHeld = 0;      // the close play at first held the runner on second
  std::int32_t BatterHitByOwnBunt = 0;  // the bunter was hit by his own bunt
  std::int32_t BunterTagged = 0;        // the first baseman tagged the bunter himself
  std::int32_t ErrorExtraBases = 0;        // bases the batter takes on the grounder's error (1 or 2)
  std::int32_t ErrorOnThrowToSecond = 0;   // the ground-ball error came on the throw to second
  std::int32_t HitRunnerBase = 0;       // base 1..3 of the runner the batted ball struck
  bool PitcherCoversFirst = false;    // the pitcher takes the throw at first
  std::int32_t PoppedBuntCaught = 0;    // the bunt was popped up and caught ("PO")
  bool SecondBasemanCoversFirst = false;  // the second baseman takes the throw at first
  std::int32_t SecondRunnerHolds = 0;   // the runner on second did not move on the grounder
  bool ShortstopCoversThird = false;  // the shortstop covers third on the bunt
  std::int32_t SmashTriplePlay = 0;     // the hot smash to third became a triple play
  std::int32_t UnassistedAtFirst = 0;   // the fielder made the out at first himself
};

inline constexpr int kHitByPitchTexts = 99;          // the box score's list of hit batters
inline constexpr int kIntentionalWalkTexts = 50;     // a side's listed intentional walks

// Cleared when a game is reset.
struct SharedGameValues {
  SharedGameValues();  // out of line, as above
  // Catcher interference: "batter(catcher) " per interference; the box score
  // prints them after "Catcher Int-".
  std::string CatcherInterferenceNotes;
  // Steals and pickoffs: the box score's caught-stealing notes by side, 1..50.
  BySide<std::int32_t> CaughtStealingLineCount{};
  std::array<BySide<std::string>, kBoxNotesPerSide + 1> CaughtStealingLines{};  // [line][side]
  // Strikeout, walk, hit batter: 1 for a player ejected in this game
  // [side 0..2][player 0..100]; the game-end posting counts it.
  std::array<std::array<std::int32_t, 101>, kSides + 1> EjectedInGame{};
  // Hit batter: 1 for each fielder (positions 3..9) who joined the latest
  // fight; kept until the next fight begins (presenter, field animation).
  std::array<std::int32_t, 10> FightByPosition{};
  // Catcher interference, per game [side][player 0..101]: the interferences
  // committed and the times reached on one (the game-end posting adds them up).
  BySide<std::array<std::uint8_t, kLineupPlayers + 1>> GameCatcherInterferences{};
  // Steals and pickoffs: each player's caught stealing and steals of the
  // game by base, [side][player 0..101] (kept in the box file).
  BySide<std::array<std::int32_t, kLineupPlayers + 1>> GameCaughtAtHome{};
  BySide<std::array<std::int32_t, kLineupPlayers + 1>> GameCaughtAtSecond{};
  BySide<std::array<std::int32_t, kLineupPlayers + 1>> GameCaughtAtThird{};
  BySide<std::array<std::int32_t, kLineupPlayers + 1>> GameCaughtStealing{};  // [side][player]
  BySide<std::array<std::uint8_t, kLineupPlayers + 1>> GameReachedOnInterference{};
  BySide<std::array<std::int32_t, kLineupPlayers + 1>> GameStealsOfHome{};
  BySide<std::array<std::int32_t, kLineupPlayers + 1>> GameStealsOfSecond{};
  BySide<std::array<std::int32_t, kLineupPlayers + 1>> GameStealsOfThird{};
  BySide<std::array<std::int32_t, kLineupPlayers + 1>> GameStolenBases{};
  // Hit batter: entries 1..HitByPitchCount of the box score's list.
  std::int32_t HitByPitchCount = 0;
  std::array<std::string, kHitByPitchTexts + 1> HitByPitchTexts{};
  // --- hit results ---
  std::string HomeRunKind;  // "FLYBALL", "BOUNCE", "HOMETEAM": the call of the last home run
  // Strikeout: each pitcher's strikeouts in the current half-inning
  // [side 0..2][pitcher 0..100]; emptied when the sides change.
  std::array<std::array<std::int32_t, 101>, kSides + 1> InningStrikeouts{};
  // Intentional walk: a side's listed intentional walks, entry n "batter off pitcher".
  BySide<std::int32_t> IntentionalWalkCount{};
  BySide<std::array<std::string, kIntentionalWalkTexts + 1>> IntentionalWalkTexts{};
  // The batter a pinch hitter replaced, set when the pinch hitter comes in; a
  // strikeout after a two-strike pinch hit is his (PinchHitTwoStrikes).
  std::int32_t PinchHitReplacedBatter = 0;
  RainOutResult RainOut = RainOutResult::None;
  // Steals and pickoffs: the box score's stolen-base notes by side, 1..50.
  BySide<std::int32_t> StolenBaseLineCount{};
  std::array<BySide<std::string>, kBoxNotesPerSide + 1> StolenBaseLines{};  // [line][side]
  // --- ground-ball results ---
  std::int32_t DroppedThrowCount = 0;           // throws dropped at first in this game
  std::array<std::int32_t, 10> ErrorsByPosition{};  // the grounders' throwing errors by position 0..9
};

SharedPlayValues& SharedPlay();
SharedGameValues& SharedGame();

void ResetSharedPlayValues();  // from the per-play reset
// The ground-ball play's values that rest between plays (the per-play reset
// calls it; defined with the ground-ball play state).
void ResetGroundBallPlayValues();
void ResetSharedGameValues();  // from the game reset

}  // namespace halvar::engine
