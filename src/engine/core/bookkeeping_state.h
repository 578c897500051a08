// Result-finder working values kept by the pitch tally, runner track, rain, ticker, play log, forced results, saves and game bookkeeping.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/game_state_types.h"

namespace halvar::engine {

// How a double was hit, as the double result, the phrasing and the developer's
// "Force Results" frame hand it between them; None when no double set it. The
// saved image and the network's shown play keep its word ("HUSTLE", "GROUND", ...).
enum class DoubleType : std::uint8_t {
  None,
  Hustle,
  LineDrive,
  Ground,
  Fly,
  GroundRuleFly,
  InfieldCollision,
  GroundRuleInterference
};

inline constexpr WordTable<DoubleType, 8> kDoubleTypeWords{{{DoubleType::None, ""},
                                                            {DoubleType::Hustle, "HUSTLE"},
                                                            {DoubleType::LineDrive, "LINEDRIVE"},
                                                            {DoubleType::Ground, "GROUND"},
                                                            {DoubleType::Fly, "FLY"},
                                                            {DoubleType::GroundRuleFly, "GROUNDRULE-FLY"},
                                                            {DoubleType::InfieldCollision, "IF-COLLISION"},
                                                            {DoubleType::GroundRuleInterference, "GROUNDRULE-INT"}}};
constexpr std::string_view DoubleTypeWord(DoubleType type) { return WordOf(kDoubleTypeWords, type); }
// A word that names no kind reads as None.
constexpr DoubleType DoubleTypeOfWord(std::string_view word) { return ValueOfWord(kDoubleTypeWords, word); }

struct FinderBookkeepingState {
  // --- pitch tally ---
  std::int32_t CountSimulated = 0;    // 1 when this play's count was made up by the tally
  std::int32_t ThrowingAtBatter = 0;  // set by the retaliation pitch

  // --- rain ---
  std::int32_t RainOutFlag = 0;       // 1 once the game is rained out

  // --- play log ---
  // Set by the plays around the pitch (the pitch step keeps its own in the game
  // state); the log entry is skipped when either is 1.

  // --- ticker ---
  std::string TickerCaption;  // the score line last put under the scoreboard

  // --- the developer's "Force Results" boxes, as plain settings ---
  bool FakeResultsVisible = false;
  std::string FakeText;
  std::string FakeFielderText;
  std::string FakeLocationText;
  std::string FakeFlyballGrounderText;
  bool FakeThrowingError = false;  // "Throwing Error or S+E error": the steal throw goes wild

  // --- the batted ball of the play (set by the batted-ball flight, which
  // mirrors fielder and location to the game state) ---
  std::string GrounderForce;  // "S", "M", "L"
  std::string FlyDepth;       // "S", "M", "L", "L+", "L++"
  DoubleType DoubleKind = DoubleType::None;  // set by the double result or the forced results

  // --- save situation ---
  std::int32_t PitcherReturnedMark = 0;  // set by the roster window: a pitcher is back on the mound
  std::int32_t OtherSide = 0;

  // --- game bookkeeping ---
  std::int32_t TimeOfGameHours = 0;
  std::int32_t TimeOfGameMinutes = 0;
  std::string TimeOfGameMinutesText = "00";
  std::int32_t GameSeasonYear = 0;
  BySide<std::array<std::int32_t, 11>> StartingFielders{};  // [side][position 1..10]
};

}  // namespace halvar::engine
