// Durability and clutch pitching, worked from the real set alone.
#include "rosters/hub/player_ratings.h"

#include <algorithm>
#include <cmath>

#include "formulas/runs_created.h"
#include "league/files/era.h"
#include "league/files/league_state.h"
#include "league/ratings/pitching.h"
#include "records/team_record.h"
#include "rosters/linked_players.h"
#include "records/era_record.h"
#include "records/stat_lines.h"

namespace halvar::rosters::hub {

namespace player = records::player;
namespace pl = records::pitching_line;

namespace {

constexpr int kReal = 1;
constexpr int kWeeksMonth = 27;  // a month of the schedule, in games
constexpr double kFewestGames = 30, kMostGames = 162;

// The season length comes from the era row of the player's year and league. A missing row, or one
// with no games in it, counts as 162.
int EraGames(const records::PlayerRecord& p) {
  const int year = p.Get(player::Year), lg = p.Get(player::League);
  if (!league::IsEraSeason(year, lg)) return kDefaultSeasonGames;
  const int g = league::League().era.At(year, lg).Get(records::era::Games);
  return g > 0 ? g : kDefaultSeasonGames;
}

// Returns 1 for a pitcher, 2 to 9 for the position with the most fielding games, and 10 when he
// has neither pitched nor fielded. A tie keeps the earlier position, so 30 games pitched and 30 at
// position 3 still make a pitcher.
int MainPosition(const records::PlayerRecord& p) {
  int position = 1;
  double most = p.Pitching(kReal).Get(pl::Games);
  if (most == 0) position = 10;
  for (int pos = 2; pos <= 9; ++pos) {
    const double g = p.Fielding(pos, kReal).Get(records::fielding_line::Games);
    if (g > most) {
      position = pos;
      most = g;
    }
  }
  return position;
}

// Raises a base figure by workload, then caps it. With 35 starts, 210 innings and 162 games, the
// share .216 gives 9, the innings make it 10, and the limit for shares under .37 brings it back to
// 9. The result can be 0, as for one game in 162; Durability clamps it.
int PitcherDurability(const records::PlayerRecord& p, double G) {
  const double pg = p.Pitching(kReal).Get(pl::Games);
  const double r = pg / G;
  const double ip = p.Pitching(kReal).Get(pl::OutsPitched) / 3.0;
  int d = static_cast<int>(std::floor(r / 0.025 + 0.5));
  if (ip > 200) ++d;
  if (r > 0.37) d = std::max(d, 10);
  else if (r > 0.33) d = std::max(d, 9);
  else if (r > 0.27) d = std::max(d, 8);
  if (ip > 100) {
    const int gs = p.Pitching(kReal).Get(pl::GamesStarted);
    if (gs >= 32) d = std::max(d, 9);
    else if (gs >= 28) d = std::max(d, 8);
    else if (gs >= 24) d = std::max(d, 7);
    else if (gs >= 20) d = std::max(d, 6);
  }
  if (r < 0.37) d = std::min(d, 9);
  struct Cap { double below; int most; double pgBelow; };
  static constexpr Cap kCaps[] = {{15, 1, 1e9}, {25, 2, 1e9}, {35, 3, 1e9}, {45, 4, 1e9},
                                  {55, 5, 40}, {65, 6, 45}, {75, 7, 50}};
  // The first row above his innings decides, even when its games test fails. With 50 innings in 42
  // games the 55 row sets no cap, and without the break the 65 row would wrongly cap him at 6.
  for (const Cap& c : kCaps) {
    if (ip < c.below) {
      if (pg < c.pgBelow) d = std::min(d, c.most);
      break;
    }
  }
  return d;
}

}  // namespace

double AvailableGames(const records::PlayerRecord& p, int seasonGames) {
  double G = seasonGames > 0 ? seasonGames : EraGames(p);
  const int fromMonth = p.Get(player::AvailableFromMonth), fromDay = p.Get(player::AvailableFromDay);
  // Each later month takes off 27 games: in a 162-game season, a player available from June 1
  // keeps 162 - 1 + 1 - 54 = 108.
  if (fromMonth == 4) G = G - fromDay + 1;
  else if (fromMonth >= 5 && fromMonth <= 9) G = G - fromDay + 1 - kWeeksMonth * (fromMonth - 4);
  const int toMonth = p.Get(player::AvailableToMonth), toDay = p.Get(player::AvailableToDay);
  // The closing month works back from the season's end: August 15 leaves 162 + 15 + 1 - 54 = 124.
  if (toMonth == 4) G = G + toDay - 162;
  else if (toMonth >= 5 && toMonth <= 9) G = G + toDay + 1 - kWeeksMonth * (10 - toMonth);
  for (std::size_t k = 1; k <= 5; ++k) {
    const int sm = p.Get(player::InactiveStartMonth, k), em = p.Get(player::InactiveStopMonth, k);
    // A period counts when it stops in a later month than it starts: May 10 to July 5 costs 54 + 5
    // - 10 = 49 games.
    if (sm != 0 && sm < em)
      G = G - kWeeksMonth * (em - sm) - p.Get(player::InactiveStopDay, k) + p.Get(player::InactiveStartDay, k);
  }
  // The window sums can pass the season's length: an end date of September 30 gives 166. The lower
  // bound also keeps the callers' divisor above zero.
  return std::clamp(G, kFewestGames, kMostGames);
}

int Durability(const records::PlayerRecord& p, int seasonGames) {
  const double G = AvailableGames(p, seasonGames);
  const int position = MainPosition(p);
  int d = 0;
  if (position == 1) {
    d = PitcherDurability(p, G);
  } else {
    const double g = p.BattingExtra(kReal).Get(records::batting_extras::Games);
    const formulas::LineCounts s = formulas::BothHandsOf(p.Batting(1), p.Batting(4));
    // Plate appearances per game; the added 1 avoids dividing by zero. Fewer than four raise the
    // factor x: 303 in 100 games gives 3 and x = 1.3, so d = floor(10 * 1.3 * 100 / 162 + 0.1) =
    // 8.
    const double a = (s.AtBats + s.Walks + s.HitByPitch + s.SacrificeHits + s.SacrificeFlies) / (g + 1);
    const double x = std::clamp((4 - a) * 0.3 + 1, 1.0, 2.0);
    d = static_cast<int>(std::floor(10 * x * g / G + 0.1));
    // This share is of the whole season, not of his available games: 159 of 162 (.981) gives 10,
    // while 157 (.969) allows 9 at most.
    const double q = g / (seasonGames > 0 ? seasonGames : EraGames(p));
    if (q > 0.98) d = 10;
    else if (q < 0.97) d = std::min(d, 9);
    // The additions for position 2 build up, so 70 games add 3 and 55 add 4. They follow the limit
    // of 9, so such a player can still reach 10.
    if (position == 2) {
      ++d;
      if (g < 100) ++d;
      if (g < 80) ++d;
      if (g < 60) ++d;
    }
  }
  return std::clamp(d, 1, 10);
}

int ClutchPitching(const records::PlayerRecord& p) {
  const auto line = p.Pitching(kReal);
  double e = 0;
  if (line.Get(pl::OutsPitched) > 0) {
    e = line.Get(pl::EarnedRuns) * 9.0 / (line.Get(pl::OutsPitched) / 3.0);
    e = std::round(e * 100) / 100;  // "#0.00" and read back
  }
  const double r = formulas::ClutchRunsAllowedPerGame(formulas::BothHandsOf(p.PitchingAllowed(1), p.PitchingAllowed(4)));
  // An average of 0, from no outs or no earned runs, cannot be a divisor and scores 0 before the
  // saves are considered.
  const int c = e != 0 ? std::clamp(league::ratings::ClutchFromRatio((r / 1.075) / e), 0, 10) : 0;
  return league::ratings::SavesFloor(c, line.Get(pl::Saves));
}

void DeriveDatabasePlayerRatings(records::PlayerRecord& p) {
  p.Set(player::Durability, static_cast<std::uint8_t>(Durability(p)));
  p.Set(player::ClutchPitching, static_cast<std::uint8_t>(ClutchPitching(p)));
}

void RateDatabasePlayers() {
  auto& rules = league::League().rules;
  // Entry 0 is not a player. A negative count is raised to 0 before the cast, which would
  // otherwise turn it into a huge number.
  const auto count = std::min<std::size_t>(static_cast<std::size_t>(std::max(0, rules.DatabasePlayerCount)) + 1,
                                           rules.DatabasePlayers.size());
  for (std::size_t i = 1; i < count; ++i) DeriveDatabasePlayerRatings(rules.DatabasePlayers[i]);
}


}  // namespace halvar::rosters::hub
