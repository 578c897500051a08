// Small helpers the pitch step's files share, and the parts of the engine that
// work beside it: guarded access to the players
// of the two sides, the preferences and rules the step reads, stored phrases.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/game_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"

namespace halvar::engine {

// Defined with the pitch step (pitch_step.cpp).
// "1st", "2nd", "3rd", "11th", "21st", "22nd", "101st".
std::string InningOrdinalText(int inning);
// The digits of the occupied bases in rising order, from RunnerOnBase.
std::string OccupiedBasesText();

}  // namespace halvar::engine

namespace halvar::engine::step_detail {

inline std::size_t Index(int i) { return static_cast<std::size_t>(i); }
inline bool IsSide(int side) { return side == 1 || side == 2; }
inline bool IsPlayer(int player) { return player >= 1 && player < league::kPlacesPerSlot; }

// The player of a side's team slot, or nullptr for an empty place.
inline records::PlayerRecord* SidePlayer(int side, int player) {
  if (!IsSide(side) || !IsPlayer(player)) return nullptr;
  return &league::TeamLoader().GamePlayers[Index(side)][Index(player)];
}

// The fielder at a position (1..10) of a side; 0 when none.
inline int FielderAt(int side, int position) {
  if (!IsSide(side) || position < 1 || position > 10) return 0;
  return TheGame().FieldersByPosition[Index(side)][Index(position)];
}

// The highest position 1..9 of a side without a fielder; 0 when none.
inline int HighestOpenPosition(int side) {
  for (int p = 9; p >= 1; --p)
    if (FielderAt(side, p) == 0) return p;
  return 0;
}

// Lists the pitcher on a side's mound after its last listed pitcher, unless he
// is that one.
inline void ListPitcherOnMound(int side) {
  auto& g = TheGame();
  const int pitcher = FielderAt(side, 1);
  if (pitcher <= 0) return;
  auto& used = g.PitchersUsed[Index(side)];
  auto& count = g.PitchersUsedCount[Index(side)];
  const int last = static_cast<int>(used.size()) - 1;
  count = std::clamp(count, 1, last);
  if (used[Index(count)] == 0) {
    used[Index(count)] = pitcher;
  } else if (used[Index(count)] != pitcher) {
    // Past the list's 100th entry the last one is written over rather than past the end.
    if (count < last) ++count;
    used[Index(count)] = pitcher;
  }
}

// The batter due up for a side; 0 when the slot is empty.
inline int BatterDue(int side) {
  if (!IsSide(side)) return 0;
  const auto& g = TheGame();
  const int slot = g.BattingSlot[Index(side)];
  if (slot < 1 || slot > 10) return 0;
  return g.BattingOrder[Index(side)][Index(slot)];
}

inline bool AnyRunnerOn() {
  const auto& r = TheGame().RunnerOnBase;
  return r[1] > 0 || r[2] > 0 || r[3] > 0;
}

inline int SetupValue(records::At<std::uint8_t> field) { return league::League().setup.GameSetup.Get(field); }
inline int RuleValue(records::At<std::uint8_t> field) { return league::League().rules.LeagueRules.Get(field); }

inline int SideTeam(int side) {
  return IsSide(side) ? league::Game().SideTeamNumber[Index(side)] : 0;
}

// A stored phrase of a group: variant formulas::RandomSpread(10), trimmed.
std::string StoredPhrase(int group);

// A side's batters-faced count in this game (statistic set 3).
int GameBattersFaced(int side, int player);

}  // namespace halvar::engine::step_detail
