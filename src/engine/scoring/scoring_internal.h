// Shared pieces of the scoring files: the loaded players by side, counts that
// stop at their field's limit instead of overflowing, and the stages of scoring one run.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/game_state.h"
#include "platform/basic.h"
#include "league/files/game_globals.h"
#include "league/files/team_slots.h"
#include "records/extra_player_record.h"
#include "records/player_record.h"
#include "records/playoff_stats_record.h"

namespace halvar::engine::scoring {

inline bool IsPlayer(int index) { return index >= 1 && index < league::kPlacesPerSlot; }
inline bool IsSide(int side) { return side == 1 || side == 2; }
inline bool IsHand(int hand) { return hand == 1 || hand == 2; }
inline bool PlayoffGame() { return engine::TheGame().Today.playoff; }

inline records::PlayerRecord& Player(int side, int index) {
  return league::TeamLoader().GamePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(index)];
}
inline records::PlayerExtraRecord& Extra(int side, int index) {
  return league::TeamLoader().GamePlayers2[static_cast<std::size_t>(side)][static_cast<std::size_t>(index)];
}
inline records::PlayoffStatsRecord& Playoff(int side, int index) {
  return league::TeamLoader().GamePlayoffStats[static_cast<std::size_t>(side)][static_cast<std::size_t>(index)];
}

// Adds to a count of a nested line; a count at its field's limit stays there.
template <class Line, class T>
void Bump(records::LineView<Line> line, records::LineAt<Line, T> field, int delta = 1) {
  const long long sum = static_cast<long long>(line.Get(field)) + delta;
  if (sum < static_cast<long long>(std::numeric_limits<T>::min()) ||
      sum > static_cast<long long>(std::numeric_limits<T>::max()))
    return;
  line.Set(field, static_cast<T>(sum));
}

// The same for a scalar field of a record.
template <class Record, class T>
void Bump(Record& record, records::At<T> field, int delta = 1) {
  const long long sum = static_cast<long long>(record.Get(field)) + delta;
  if (sum < static_cast<long long>(std::numeric_limits<T>::min()) ||
      sum > static_cast<long long>(std::numeric_limits<T>::max()))
    return;
  record.Set(field, static_cast<T>(sum));
}

// Lowers a count that is above 0.
template <class Line, class T>
void Drop(records::LineView<Line> line, records::LineAt<Line, T> field) {
  if (line.Get(field) > 0) line.Set(field, static_cast<T>(line.Get(field) - 1));
}
template <class Record, class T>
void Drop(Record& record, records::At<T> field) {
  if (record.Get(field) > 0) record.Set(field, static_cast<T>(record.Get(field) - 1));
}

// The league team number of a side, when it names a club of the versus-team arrays.
inline int Opponent(int side) {
  const int team = league::Game().SideTeamNumber[static_cast<std::size_t>(side)];
  return team >= 1 && team <= records::player_extra::kOpponents ? team : 0;
}

inline int CurrentPitcherOf(const GameState& g, int side) {
  return g.FieldersByPosition[static_cast<std::size_t>(side)][1];
}

inline std::string LastName(int side, int index) {
  if (!IsPlayer(index)) return {};
  return platform::Trim(Player(side, index).Get(records::player::LastName));
}

// The stages of scoring the runner of slot b (scoring_earned.cpp).
// Earned-run rules; returns X, the half-inning's outs counting the outs the
// relievers' errors prevented, for the run-batted-in rules.
int ApplyEarnedRunRules(int b);
// The run-batted-in decision into RbiCredited.
void DecideRunBattedIn(int b, int outsWithoutErrorsX);
// The run credits of the runner, the pitchers and the batter.
void CreditRun(int b);
// Takes earned runs back after the home side's game-ending run, for runs that
// an error or passed ball in the inning made possible.
void ReviewEarnedRunsAtGameEnd();

}  // namespace halvar::engine::scoring
