/*
 * Sums the replay lines of the players by league in one pass, then divides the totals once at the
 * end. The norms are therefore weighted by playing time and are not means of the players' own
 * averages.
 */
#include "reports/replay_norms.h"

#include "formulas/lines.h"

namespace halvar::reports {

namespace {

namespace pl = records::player;
namespace pt = records::pitching_line;
using records::stat_set::kReplay;

constexpr int kClubsPerLeague = 40;
constexpr int kLeagueClubs = 2 * kClubsPerLeague;
constexpr int kSecondNumbers = 100;  // a club's second numbers, 101 to 180

}  // namespace

ReplayLeagueNorms ReplayNormsOf(std::span<const records::PlayerRecord> players) {
  std::array<formulas::LineCounts, 3> bat{};
  std::array<double, 3> er{}, outs{};
  for (const auto& p : players) {
    const int number = p.Get(pl::TeamNumber);
    // Both numbers of a club count for the same league: 145 becomes 45 and falls in league 2.
    // Numbers such as 0, 100 or 181 fail the range check below and are left out.
    const int club = number > kSecondNumbers ? number - kSecondNumbers : number;
    if (club < 1 || club > kLeagueClubs) continue;
    const std::size_t k = club <= kClubsPerLeague ? 1 : 2;
    formulas::AddCounts(bat[k], p.BattingVsLeft(kReplay));
    formulas::AddCounts(bat[k], p.BattingVsRight(kReplay));
    er[k] += p.Pitching(kReplay).Get(pt::EarnedRuns), outs[k] += p.Pitching(kReplay).Get(pt::OutsPitched);
  }
  ReplayLeagueNorms n;
  for (std::size_t k = 1; k <= 2; ++k) {
    const formulas::LineCounts& b = bat[k];
    const double ab = b.AtBats, h = b.Hits;
    if (ab > 0) n.ba[k] = h / ab, n.slg[k] = b.TotalBases() / ab;
    const double onBaseChances = ab + b.Walks + b.HitByPitch + b.SacrificeFlies;
    if (onBaseChances > 0) n.obp[k] = (h + b.Walks + b.HitByPitch) / onBaseChances;
    // Outs become innings without rounding, since the sums are doubles: 40 earned runs in 300 outs
    // give 9 * 40 / 100 = 3.60.
    if (outs[k] > 0) n.era[k] = 9 * er[k] / (outs[k] / 3);
  }
  return n;
}

}  // namespace halvar::reports
