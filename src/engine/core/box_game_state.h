// Game-state members the box score and the box file read that no other part
// of the engine keeps: the game's event notes, its story lines, the players'
// in-game marks and the values a resumed game needs again.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/game_state_types.h"

namespace halvar::engine {

inline constexpr int kStarLines = 3;           // star lines per side
inline constexpr int kSideSlotMarks = 10;
inline constexpr int kRunnerAccountingFlags = 10;

struct BoxGameState {
  // --- event notes (the result procedures add to them) ---
  std::string RainDelayNote;  // one sentence per delay, or "Rained Out"
  std::int32_t GameCalledByRain = 0;

  // --- the game's story (post-game) ---
  std::string GameMvpName;              // first name, a blank, last name; empty until the game is over
  std::int32_t GameMvpPlayer = 0;       // his game-player index
  std::string GameHeadline;
  BySide<std::string> TeamSummaryLines{};
  BySide<std::array<std::string, kStarLines + 1>> StarLines{};
  BySide<std::array<std::int32_t, kStarLines + 1>> StarPlayers{};

  // --- per-player marks of this game [side][player 0..101] ---
  BySide<std::array<std::int32_t, kLineupPlayers + 1>> PlayerEngineCounter{};

  // --- engine values kept for resuming a saved game ---
  BySide<std::int32_t> SidePlayCounter{};
  BySide<std::int32_t> SideResumeValue{};
  BySide<std::array<std::int32_t, kSideSlotMarks + 1>> SideSlotMarks{};
  std::array<std::int32_t, 4> BaseRunnerCode{};  // bases 1..3
  std::array<std::int32_t, 4> RunnerStealFlag{};  // bases 1..3
  std::array<std::int32_t, kRunnerAccountingFlags + 1> RunnerAccountingFlags{};

  // --- the day and the series the game belongs to (set by who starts the
  // game, after the game set-up) ---
  std::int32_t DoubleheaderGame2 = 0;              // 1 for the second game of a doubleheader
  BySide<std::int32_t> DoubleheaderFirstGameRuns{};  // that day's first game, as its box stored it
  std::int32_t PlayoffRoundIndex = 0;   // 0 to 6
  std::int32_t PlayoffSeriesIndex = 0;  // 0 to 15
  std::int32_t PlayoffRoundKind = 0;    // 1 first round, 2 and 3 later series, 4 the final
  std::int32_t InternetHostTeam = 0;    // league team number of the host of a head-to-head game

  // --- once-per-game marks: the game reset clears them, except while the
  // last play is taken back ---
  // The head-to-head decisions of the finished game have been credited, so a
  // second writing of its box score credits nothing again.
  std::int32_t HeadToHeadDecisionsCredited = 0;
  // The resumed playoff game's lines were put back into the playoff lines.
  std::int32_t PlayoffLinesRestored = 0;
  bool operator==(const BoxGameState&) const = default;
};

// Every member back at its start value.
void ResetBoxGameState(BoxGameState& state);

}  // namespace halvar::engine
