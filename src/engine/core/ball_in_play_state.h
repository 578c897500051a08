// Result-finder working values kept by the ball-in-play type, the plays around the pitch, bunts, batted-ball flight and errors.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/game_state_types.h"

namespace halvar::engine {

// How the batter bunts: to move the runners along or for a hit; None before a
// bunt this game. The saved image keeps its word ("BUNT-SAC", "BUNT-HIT").
enum class BuntKind : std::uint8_t { None, Sacrifice, ForHit };

inline constexpr WordTable<BuntKind, 3> kBuntKindWords{
    {{BuntKind::None, ""}, {BuntKind::Sacrifice, "BUNT-SAC"}, {BuntKind::ForHit, "BUNT-HIT"}}};
constexpr std::string_view BuntKindWord(BuntKind kind) { return WordOf(kBuntKindWords, kind); }
// A word that names no kind reads as None.
constexpr BuntKind BuntKindOfWord(std::string_view word) { return ValueOfWord(kBuntKindWords, word); }

struct BallInPlayState {
  // --- read here, kept by the stages that set them ---
  // The league's share of outfield putouts among the putouts that are not
  // strikeouts (0 when too few); set before each game from the league's
  // player file (SettleLeagueFlyOutShare).
  double LeagueFlyOutShare = 0;
  // Read by nothing: the forced-result window's text is the run's, not a
  // game's (engine/finder/forced_text.h). Kept so saved games keep their layout.
  std::string AltFakeText;

  // --- the plays around the pitch ---
  std::int32_t HiddenBallBase = 0;  // base 1..3 of the hidden-ball victim, 0 none
  std::int32_t CatcherBlocked = 0;  // 1 when the catcher took a foul off the mask; cleared by the per-play reset
  // Strikeouts in a row, [side][pitcher 0..101], read by the strikeout narration.
  BySide<std::array<std::int32_t, kLineupPlayers + 1>> ConsecutiveStrikeouts{};

  // --- bunts ---
  engine::BuntKind BuntKind = engine::BuntKind::None;
  std::int32_t DragBunt = 0;  // 1 when a left-handed batter dragged his bunt; cleared by the per-play reset

  // --- batted-ball flight and errors ---
  std::array<std::int32_t, 10> FielderWeights{};  // the pickers' weights by position 1..9
  std::int32_t ChanceScale = 0;                   // 10000 once an error chance was rated per 10000
};

}  // namespace halvar::engine
