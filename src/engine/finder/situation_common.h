// Shared reads of the situation stages: the match-up's player records, the
// league rules they consult and the era row of a season.
#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>

#include "engine/finder/finder.h"
#include "engine/core/game_state.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "records/era_record.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"
#include "records/stat_lines.h"

namespace halvar::engine::situation {

namespace bl = records::batting_line;
namespace pl = records::pitching_line;
namespace lr = records::league_rules;

// A loaded player by team slot and index; an index outside the tables is a
// run-time error the frame passes on.
inline records::PlayerRecord& SlotPlayer(int slot, int player) {
  auto& slots = league::TeamLoader().GamePlayers;
  if (slot < 0 || static_cast<std::size_t>(slot) >= slots.size() || player < 0 ||
      static_cast<std::size_t>(player) >= slots[static_cast<std::size_t>(slot)].size())
    throw std::out_of_range("match-up player out of range");
  return slots[static_cast<std::size_t>(slot)][static_cast<std::size_t>(player)];
}

inline records::PlayerRecord& BatterRecord() {
  const GameState& g = TheGame();
  return SlotPlayer(g.BattingSide, g.CurrentBatter);
}

inline records::PlayerRecord& PitcherRecord() {
  const GameState& g = TheGame();
  return SlotPlayer(g.FieldingSide, g.CurrentPitcher);
}

inline const records::LeagueRulesRecord& Rules() { return league::League().rules.LeagueRules; }

inline bool AlternateRealityOn() { return Rules().Get(lr::AlternateRealityRatings) == 1; }
inline bool AlternateRealityOff() { return Rules().Get(lr::AlternateRealityRatings) == 0; }

inline bool ChancesOnlyCall() { return Finder().ChancesOnly == FinderCall::ChancesOnly; }

// The batter's real split line is the one in use: enough real plate
// appearances for the league's generic-split rule, and more than 20.
inline bool BatterSplitLineInUse() {
  const double pa = Finder().BatterRealPlateAppearances;
  return pa >= 50.0 * Rules().Get(lr::GenericSplit) && pa > 20;
}

// Element of a batter's lines against the pitcher's hand (1 left, else right)
// for statistic set `set`.
inline std::size_t VsPitcherHand(int set) {
  return static_cast<std::size_t>(TheGame().PitcherHand == 1 ? set : set + 3);
}
// Element of a pitcher's lines allowed against the batter's side.
inline std::size_t VsBatterHand(int set) {
  return static_cast<std::size_t>(TheGame().BatterHand == 1 ? set : set + 3);
}

// The era row of league 1 for a season; a year outside the table reads the
// nearest year it holds.
inline const records::EraRecord& EraLeagueOne(int year) {
  const int y = std::clamp(year, records::era::kFirstYear, records::era::kLastYear);
  return league::League().era.At(y, 1);
}

inline double AtLeast(double value, double floor) { return value < floor ? floor : value; }
inline double AtMost(double value, double ceiling) { return value > ceiling ? ceiling : value; }

}  // namespace halvar::engine::situation
