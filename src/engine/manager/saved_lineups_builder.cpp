// The computer's two saved lineups of the club in a team slot, built as for a
// game not yet begun.
#include "engine/manager/saved_lineups_builder.h"

#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/core/game_state.h"
#include "engine/manager/manager_state.h"
#include "engine/manager/tactics.h"
#include "league/files/daily_status_state.h"
#include "league/files/game_globals.h"
#include "league/files/rules.h"
#include "league/files/team_slots.h"
#include "records/player_record.h"
#include "records/stat_lines.h"

namespace halvar::engine {

namespace {

namespace player = records::player;
constexpr int kPlaces = league::kRosterPlaceCount;
constexpr int kCurrentGameSet = 3;
std::size_t Z(int i) { return static_cast<std::size_t>(i); }

void EmptyGameLineups() {
  GameState& g = TheGame();
  for (int side = 1; side <= 2; ++side) {
    g.BattingOrder[Z(side)].fill(0);
    g.SlotPositions[Z(side)].fill(0);
    g.FieldersByPosition[Z(side)].fill(0);
    // A player's entry and positions of an earlier game would keep him out of the defence.
    g.LineupEntryByPlayer[Z(side)].fill(0);
    g.PositionsPlayedByPlayer[Z(side)].fill(std::string());
    g.PlayingHurt[Z(side)].fill(std::string());
  }
  for (auto& marks : league::TeamLoader().OutOfGame) marks.fill(0);
  // The defence reads each pitcher's count; the lineups are built without the day's.
  for (auto& counts : league::DailyStatus().PermanentEPC) counts.fill(0);
}

// Every saved lineup of `lineups` built by its own run of the computer's
// defence and batting order, batting slots 1 to `lastSlot` recorded.
bool BuildSavedLineups(int side, std::initializer_list<int> lineups, int lastSlot, bool anyDay, bool readRules) {
  auto& s = league::TeamLoader();
  if (side < 1 || side > 2 || league::Game().GameInProgress) return false;
  auto& players = s.GamePlayers[Z(side)];
  for (int p = 1; p <= kPlaces; ++p)
    for (std::size_t k = 1; k <= 10; ++k) {
      players[Z(p)].Set(player::SavedLineupOrder, k, 0);
      players[Z(p)].Set(player::SavedLineupPosition, k, 0);
    }
  GameState& g = TheGame();
  league::Game().GameInProgress = false;
  g.GameUnderway = false;
  g.ManagerKind[Z(side)] = league::ManagerKind::Computer;
  // The default lineups are for any day: nobody is left out for the date shown.
  if (anyDay)
    for (auto& marks : s.UnavailableToday) marks.fill(0);
  // Left at the last lineup's hand, against right-handed starters.
  auto& hand = ComputerManager().lineups.LineupHand;
  // The day's pitch counts stay for the day's games and the roster's columns.
  const league::DailyLongTable keptCounts = league::DailyStatus().PermanentEPC;
  for (const int lineup : lineups) {
    EmptyGameLineups();
    // Read afresh for each lineup: the designated-hitter rule decides nine or ten slots.
    if (readRules) league::LoadLeagueRules();
    for (int p = 1; p <= kPlaces; ++p) {
      players[Z(p)].BattingExtra(kCurrentGameSet).Set(records::batting_extras::Games, 0);
      players[Z(p)].Pitching(kCurrentGameSet).Set(records::pitching_line::Games, 0);
    }
    hand = lineup <= 5 ? 1 : 2;
    AssignComputerDefense(side);
    SetComputerBattingOrder(side);
    for (int slot = 1; slot <= lastSlot; ++slot) {
      const int p = g.BattingOrder[Z(side)][Z(slot)];
      if (p < 1 || p > kPlaces) continue;
      players[Z(p)].Set(player::SavedLineupOrder, Z(lineup), static_cast<std::uint8_t>(slot));
      const int position = g.SlotPositions[Z(side)][Z(slot)];
      if (position > 0) players[Z(p)].Set(player::SavedLineupPosition, Z(lineup), static_cast<std::uint8_t>(position));
    }
  }
  league::DailyStatus().PermanentEPC = keptCounts;
  return true;
}

}  // namespace

bool BuildComputerSavedLineups(int side) { return BuildSavedLineups(side, {1, 6}, 9, false, false); }

bool BuildDefaultSavedLineups(int side) {
  return BuildSavedLineups(side, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10, true, true);
}

}  // namespace halvar::engine
