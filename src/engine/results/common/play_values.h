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
  // Strikeout (the batter argued a called third strike): the animation shows
  // the argument at home plate.
  std::int32_t ArguingOnPlay = 0;
  // Strikeout, hit batter: "Y" when the ejected batter leaves his batting
  // slot empty; the computer manager fills it.
  std::string BatterSlotVacated = "N";
  // Hit batter: the benches cleared (field animation).
  std::int32_t BenchesCleared = 0;
  // Strikeout: a two-strike bunt was missed; no ball in play is animated.
  std::int32_t BuntMissed = 0;
  // Walk: the catcher argued ball four (presenter's arguing picture).
  std::int32_t CatcherArgued = 0;
  // Play at the plate after a wild pitch: the runner of the close call a
  // replay challenge may review (its base is ClosePlayBase).
  std::int32_t ClosePlayRunner = 0;
  // Wild pitch, passed ball: the fielder covering the base a throw goes to.
  std::int32_t CoveringFielder = 0;
  // Strikeout, walk, hit batter: somebody was ejected on the play (now-playing panel).
  std::int32_t EjectionOnPlay = 0;
  // Hit batter: a fielder joined a fight on the play.
  std::int32_t FightOnPlay = 0;
  // Ball and strike: the swinging strike was a foul tip with fewer than two
  // strikes (the presenter marks the pitch F, not S).
  std::int32_t FoulTipStrike = 0;
  // By play line 0..100: 1..9 puts the line's caption over that fielder, 100 over the batter.
  std::array<std::int32_t, kMaxPlayLines + 1> LineActorPosition{};
  // Walk: the pitcher argued ball four (presenter's arguing picture).
  std::int32_t PitcherArgued = 0;
  // The kind of the current pitch ("FASTBALL", "CHANGE", "CURVE", "KNUCKLE",
  // "FAST" ...), set by the pitch-delivery commentary; empty when none was told.
  std::string PitchType;
  // Strikeout with the batter reaching, wild pitch: the verdict of the play's
  // close call, "Y" safe, "N" out; empty when there was none.
  std::string RunnerSafeCall;
  // Strikeout: the last line of the strike-three call (head-to-head client).
  std::int32_t StrikeThreeLine = 0;
  // Ball and strike: 1 a swinging strike, 0 a called one (the sound module
  // gives only a called third strike the umpire's out call).
  std::int32_t SwingingStrike = 0;
  // Wild pitch: the last line before the call (head-to-head client).
  std::int32_t WildPitchLine = 0;
};

inline constexpr int kHitByPitchTexts = 99;          // the box score's list of hit batters
inline constexpr int kIntentionalWalkTexts = 50;     // a side's listed intentional walks

// Cleared when a game is reset.
struct SharedGameValues {
  // Catcher interference: "batter(catcher) " per interference; the box score
  // prints them after "Catcher Int-".
  std::string CatcherInterferenceNotes;
  // Strikeout, walk, hit batter: 1 for a player ejected in this game
  // [side 0..2][player 0..100]; the game-end posting counts it.
  std::array<std::array<std::int32_t, 101>, kSides + 1> EjectedInGame{};
  // Hit batter: 1 for each fielder (positions 3..9) who joined the latest
  // fight; kept until the next fight begins (presenter, field animation).
  std::array<std::int32_t, 10> FightByPosition{};
  // Catcher interference, per game [side][player 0..101]: the interferences
  // committed and the times reached on one (the game-end posting adds them up).
  BySide<std::array<std::uint8_t, kLineupPlayers + 1>> GameCatcherInterferences{};
  BySide<std::array<std::uint8_t, kLineupPlayers + 1>> GameReachedOnInterference{};
  // Hit batter: entries 1..HitByPitchCount of the box score's list.
  std::int32_t HitByPitchCount = 0;
  std::array<std::string, kHitByPitchTexts + 1> HitByPitchTexts{};
  // Strikeout: each pitcher's strikeouts in the current half-inning
  // [side 0..2][pitcher 0..100]; emptied when the sides change.
  std::array<std::array<std::int32_t, 101>, kSides + 1> InningStrikeouts{};
  // Intentional walk: a side's listed intentional walks, entry n "batter off pitcher".
  BySide<std::int32_t> IntentionalWalkCount{};
  BySide<std::array<std::string, kIntentionalWalkTexts + 1>> IntentionalWalkTexts{};
  // The batter a pinch hitter replaced, set when the pinch hitter comes in; a
  // strikeout after a two-strike pinch hit is his (PinchHitTwoStrikes).
  std::int32_t PinchHitReplacedBatter = 0;
};

SharedPlayValues& SharedPlay();
SharedGameValues& SharedGame();

void ResetSharedPlayValues();  // from the per-play reset
void ResetSharedGameValues();  // from the game reset

}  // namespace halvar::engine
