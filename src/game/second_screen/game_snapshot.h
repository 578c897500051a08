// The game as the second screen paints it: a copy of what its tabs read,
// taken at the repaint. Painting works on the copy (the count's limits are
// applied here, not in the game), so a refresh changes nothing the game reads.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/game_state_types.h"
#include "league/files/team_slots.h"

namespace halvar::game::second_screen {

inline constexpr int kRosterPlaces = 100;

struct SideSnapshot {
  int team = 0;  // league team number
  std::array<int, 11> order{}, positions{}, fielders{};  // slots and positions 1..10
  int slot = 0;
  int currentPitcherUsed = 0;  // the last entry of the side's pitchers used
  int runs = 0, hits = 0, errors = 0, leftOnBase = 0;
  std::array<int, engine::kMaxInnings + 1> runsByInning{};
  // By game player 0..101.
  std::array<int, league::kStatusPlaces> pitches{}, entry{}, outOfGame{}, epc{}, shortRest{};
};

struct GameSnapshot {
  int battingSide = 1, fieldingSide = 2;
  int inning = 1, outs = 0, balls = 0, strikes = 0;
  std::string bases;
  int currentBatter = 0;
  bool playoff = false;
  bool zooming = false;  // a quick zoom plays ahead unpainted
  std::array<SideSnapshot, 3> side{};
  // Preferences and rules the tabs read.
  int lineupDisplayType = 0, dualBatterColumns = 0, displayPitchCounts = 1, includePitchers = 0;
  int diamondDisplay = 0, teamRecords = 0;
  std::int32_t scoreboardFore = 0xFFFFFF, scoreboardBack = 0;
  std::string photoFolder;
};

// The copy of the game now, with the count limited for showing (balls below
// the walk, strikes at most 2).
GameSnapshot TakeGameSnapshot();

}  // namespace halvar::game::second_screen
