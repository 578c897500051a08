// Fixed repairs of historical clubs' stored daily lineups.
#include "engine/manager/daily_lineup_fixes.h"

#include <string>

#include "engine/core/game_state.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/player_record.h"
#include "records/team_record.h"

namespace halvar::engine {

namespace {

constexpr int kPitcher = 1;
constexpr int kDesignatedHitter = 10;
constexpr int kPitcherSlot = 10;

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

}  // namespace

std::span<const DailyLineupFix> BuiltInDailyLineupFixes() {
  // Regulars of 1927 whom the season's game logs name by their nicknames
  // (Jigger Statz, Specs Toporcer, Ski Melillo, Pee-Wee Wanninger, Dutch
  // Ulrich) and the players' database by their given names: the logs' lineup
  // import leaves their places empty. The places are the bundled season's.
  using Kind = DailyLineupFix::Kind;
  static constexpr DailyLineupFix kFixes[] = {
      // The only club of its city: the place alone names him.
      {"Brooklyn", 1927, "", 29, 8, Kind::LeadOffWhenEmpty},
      {"St. Louis", 1927, "Toporcer", 34, 0, Kind::ThirdOrShort},
      {"St. Louis", 1927, "Melillo", 14, 4, Kind::FirstEmptySlot},
      {"Boston", 1927, "Wanninger", 32, 6, Kind::FirstEmptySlot},
      {"Philadelphia", 1927, "Ulrich", 29, 1, Kind::AlsoStoredStarter},
  };
  return kFixes;
}

int PlaceDailyLineupFix(int side, int club, const DailyLineupFix& fix) {
  const auto& table = league::League().teams.TeamTable;
  if ((side != 1 && side != 2) || club < 1 || club > records::team::kLeagueTeams) return 0;
  if (fix.place < 1 || fix.place > league::kRosterPlaceCount) return 0;
  const records::TeamRecord& team = table[Z(club)];
  if (fix.city != platform::Trim(team.Get(records::team::City)) || fix.year != team.Get(records::team::Year)) return 0;
  const records::PlayerRecord& player = league::TeamLoader().GamePlayers[Z(side)][Z(fix.place)];
  if (fix.lastName[0] != '\0' && platform::Trim(player.Text(records::player::LastName)) != fix.lastName) return 0;
  GameState& g = TheGame();
  auto& batting = g.BattingOrder[Z(side)];
  auto& positions = g.SlotPositions[Z(side)];
  auto& fielders = g.FieldersByPosition[Z(side)];
  for (int k = 1; k <= 9; ++k)
    if (batting[Z(k)] == fix.place) return 0;
  using Kind = DailyLineupFix::Kind;
  int slot = 0;
  if (fix.kind == Kind::LeadOffWhenEmpty) {
    if (batting[1] == 0) slot = 1;
  } else if (batting[1] != 0 || batting[2] != 0) {
    for (int k = 1; k <= 9 && slot == 0; ++k)
      if (batting[Z(k)] == 0) slot = k;
  }
  if (slot == 0) return 0;
  int position = fix.position;
  if (fix.kind == Kind::ThirdOrShort) position = fielders[5] != 0 ? 6 : 5;
  if (position < 1 || position > kDesignatedHitter) return 0;
  batting[Z(slot)] = fix.place;
  positions[Z(slot)] = position;
  fielders[Z(position)] = fix.place;
  if (position == kPitcher) {
    batting[Z(kPitcherSlot)] = fix.place;
    positions[Z(kPitcherSlot)] = kPitcher;
  }
  return slot;
}

}  // namespace halvar::engine
