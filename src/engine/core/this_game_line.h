// A player's figures of the game being played. A league game counts them in
// his current-game set (3) as it goes; a playoff game writes no set 3 while it
// is played (it credits his playoff line), so there they are his playoff line
// less its copy taken at the game's start. Every reader of "this game's"
// figures goes through here, so the two kinds of game read alike.
#pragma once

#include <cstddef>
#include <utility>

#include "engine/core/game_state.h"
#include "league/files/team_slots.h"
#include "records/player_record.h"
#include "records/playoff_stats_record.h"
#include "records/stat_lines.h"

namespace halvar::engine::this_game {

namespace detail {

inline bool Valid(int side, int player) {
  return (side == 1 || side == 2) && player >= 1 && player < league::kPlacesPerSlot;
}

// `fromSet(record)` reads the figure from a player record's current-game set,
// `fromPlayoff(line)` from a playoff line.
template <class FromSet, class FromPlayoff>
int Figure(int side, int player, FromSet fromSet, FromPlayoff fromPlayoff) {
  if (!Valid(side, player)) return 0;
  const auto s = static_cast<std::size_t>(side);
  const auto p = static_cast<std::size_t>(player);
  if (!TheGame().Today.playoff) return fromSet(std::as_const(league::TeamLoader().GamePlayers[s][p]));
  // Only players 1 to 101 have a copy from the start; the others never play.
  if (player > kLineupPlayers) return 0;
  return fromPlayoff(std::as_const(league::TeamLoader().GamePlayoffStats[s][p])) -
         fromPlayoff(std::as_const(TheGame().GameStatLines[s][p]));
}

inline constexpr int kSet = records::stat_set::kGame;

}  // namespace detail

// Batting, against both hands.
template <class T>
int Batting(int side, int player, records::LineAt<records::BattingLine, T> f) {
  return detail::Figure(
      side, player, [f](const records::PlayerRecord& r) { return r.BattingBothHands(detail::kSet, f); },
      [f](const records::PlayoffStatsRecord& r) { return int{r.Batting(1).Get(f)} + int{r.Batting(2).Get(f)}; });
}

// The batters' line against him as a pitcher, both hands.
template <class T>
int Allowed(int side, int player, records::LineAt<records::BattingLine, T> f) {
  return detail::Figure(
      side, player, [f](const records::PlayerRecord& r) { return r.PitchingAllowedBothHands(detail::kSet, f); },
      [f](const records::PlayoffStatsRecord& r) {
        return int{r.PitchingAllowed(1).Get(f)} + int{r.PitchingAllowed(2).Get(f)};
      });
}

template <class T>
int Extra(int side, int player, records::LineAt<records::BattingExtras, T> f) {
  return detail::Figure(
      side, player, [f](const records::PlayerRecord& r) { return int{r.BattingExtra(detail::kSet).Get(f)}; },
      [f](const records::PlayoffStatsRecord& r) { return int{r.BattingExtra().Get(f)}; });
}

template <class T>
int Pitching(int side, int player, records::LineAt<records::PitchingLine, T> f) {
  return detail::Figure(
      side, player, [f](const records::PlayerRecord& r) { return int{r.Pitching(detail::kSet).Get(f)}; },
      [f](const records::PlayoffStatsRecord& r) { return int{r.Pitching().Get(f)}; });
}

// At a fielding position 1 to 9.
template <class T>
int Fielding(int side, int player, int position, records::LineAt<records::FieldingLine, T> f) {
  if (position < 1 || position > records::position::kFielding) return 0;
  return detail::Figure(
      side, player,
      [f, position](const records::PlayerRecord& r) { return int{r.Fielding(position, detail::kSet).Get(f)}; },
      [f, position](const records::PlayoffStatsRecord& r) { return int{r.Fielding(position).Get(f)}; });
}

// The passed balls charged to him as a catcher.
inline int PassedBalls(int side, int player) {
  return detail::Figure(
      side, player, [](const records::PlayerRecord& r) { return int{r.Get(records::player::PassedBalls, detail::kSet)}; },
      [](const records::PlayoffStatsRecord& r) { return int{r.Get(records::playoff_stats::PassedBalls)}; });
}

}  // namespace halvar::engine::this_game
