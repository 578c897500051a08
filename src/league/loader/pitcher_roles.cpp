// The pitcher role ratings from the real pitching line.
#include "league/loader/pitcher_roles.h"

#include <cstddef>

#include "league/files/team_slots.h"
#include "records/player_record.h"

namespace halvar::league {

namespace {
namespace player = records::player;
namespace pl = records::pitching_line;

// 2 above the high share, 1 above the low one, else 0.
int Rating(double share, double high) {
  if (share > high) return 2;
  if (share > 0.05) return 1;
  return 0;
}

void RatePitcher(records::PlayerRecord& p) {
  const auto real = p.Pitching(records::stat_set::kReal);
  const double games = real.Get(pl::Games);
  const double starts = real.Get(pl::GamesStarted);
  const double saves = real.Get(pl::Saves);
  int starter = 0, relief = 0, closer = 0;
  if (games > 0) {
    starter = Rating(starts / games, 0.25);
    // More starts than games (a damaged line) leaves no relief share.
    const double reliefGames = games > starts ? games - starts : 0;
    relief = Rating(reliefGames / games, 0.3);
    if (reliefGames > 0) closer = Rating(saves / reliefGames, 0.2);
    if (relief < closer) relief = closer;
  }
  p.Set(player::StarterRating, starter);
  p.Set(player::ReliefRating, relief);
  p.Set(player::CloserRating, closer);
}

}  // namespace

void DerivePitcherRoles(int club, int slot) {
  if (slot < 0 || slot >= kPlayerSlots) return;
  auto& players = TeamLoader().GamePlayers[static_cast<std::size_t>(slot)];
  for (int k = 1; k <= kRosterPlaceCount; ++k) {
    records::PlayerRecord& p = players[static_cast<std::size_t>(k)];
    if (p.Get(player::TeamNumber) != club) continue;
    RatePitcher(p);
  }
}

}  // namespace halvar::league
