// Sacrifice and bunt-for-hit ratings.
#include "league/ratings/bunting.h"

#include <algorithm>
#include <cmath>

#include "league/files/league_state.h"
#include "league/ratings/frame.h"

namespace halvar::league {

namespace player = records::player;
namespace bl = records::batting_line;
namespace era = records::era;
namespace pos = records::position;
using records::EraRecord;
using records::PlayerRecord;
using ratings::RealGames;

namespace {

constexpr int kReal = records::stat_set::kReal;

// Seasons the sacrifice rating reads: each of year and league replaced on its own.
ratings::Season SacrificeSeason(const PlayerRecord& p) {
  ratings::Season s{p.Get(player::Year), p.Get(player::League)};
  // Only the bad half is replaced: year 1875 in league 2 becomes 2020 in league 2. SacrificeValue
  // indexes the era table directly with the result, so these limits must stay within the table.
  if (s.year < 1880 || s.year > 2100) s.year = 2020;
  if (s.league < 1 || s.league > 5) s.league = 1;
  return s;
}

double SacrificeRate(const EraRecord& r) {
  double appearances = 1000 + r.Get(era::Walks) + r.Get(era::HitByPitch) + r.Get(era::SacrificeHits) +
                       r.Get(era::SacrificeFlies);
  if (appearances <= 0) appearances = 1;
  return r.Get(era::SacrificeHits) / appearances;
}

// Returns an unrounded, unlimited value that the caller's Store brings into range. May also change
// the entry, since it clears damaged at bats.
double SacrificeValue(PlayerRecord& p) {
  const int team = p.Get(player::TeamNumber);
  if (p.Batting(1).Get(bl::SacrificeHits) > 50 || p.Batting(4).Get(bl::SacrificeHits) > 50) return 0;
  // Teams 1 to 80 and 99 are rated; other numbers above 80, like team 0, get no bonus.
  if (team == 0 || (team != 99 && team > 80)) return 0;

  const ratings::Season season = SacrificeSeason(p);
  // The season lies inside the table by the rule above; an empty row simply has no sacrifices.
  const double leagueRate = SacrificeRate(League().era.At(season.year, season.league));
  const int runner = p.Get(player::BaseRunningRating);
  if (leagueRate == 0) {
    // A season without sacrifice data: rated from his speed and his positions.
    double value = runner;
    if (p.Pitching(kReal).Get(records::pitching_line::OutsPitched) > 10) value += 1;
    if (RealGames(p, pos::kFirstBase) > 3) value -= 1;
    if (RealGames(p, pos::kCatcher) > 3) value -= 1;
    if (RealGames(p, pos::kSecondBase) > 3) value += 1;
    if (RealGames(p, pos::kShortstop) > 3) value += 1;
    return value;
  }

  // Must precede the sums below. It writes to the entry itself, so that hand still contributes
  // walks and sacrifices but no at bats.
  for (std::size_t element : {std::size_t{4}, std::size_t{1}})
    if (p.Batting(element).Get(bl::AtBats) > 1000) p.Batting(element).Set(bl::AtBats, 0);

  int sacrifices = 0;
  // Starts at 1, so an empty line divides by 1 and the later test for 9 or fewer means at most 8
  // counted appearances.
  int appearances = 1;
  for (std::size_t element : {std::size_t{1}, std::size_t{4}}) {
    records::ConstBattingLineView line = p.Batting(element);
    sacrifices += line.Get(bl::SacrificeHits);
    appearances += line.Get(bl::AtBats) + line.Get(bl::Walks) + line.Get(bl::SacrificeHits) +
                   line.Get(bl::SacrificeFlies);
  }
  const bool pitcher = ratings::PrimaryPosition(p) == pos::kPitcher;
  // A damaged line can leave no appearances at all; then there is no rate.
  const double share = appearances > 0 ? static_cast<double>(sacrifices) / appearances : 0;
  // The power 0.8 flattens large leads. Twice the league's rate gives 1.74: a batter gets 5 x 1.74
  // = 8.7, rounded to 9, a pitcher 3.5 x 1.74 = 6.1, rounded to 6.
  const double v = std::pow(share / leagueRate, 0.8);
  double value = ratings::RoundUpAtHalf((pitcher ? 3.5 : 5.0) * v);

  if (p.Get(player::Year) <= 1920) value *= 1.3;
  if (p.Pitching(kReal).Get(records::pitching_line::Games) > 10) value *= 0.5;

  // The caps follow the multipliers so that neither can lift a value above them. The pitcher rule
  // after the switch comes last and overrides even the 0 for no sacrifices.
  switch (p.RealBattingTotals().Get(bl::SacrificeHits)) {
    case 0: value = 0; break;
    case 1: value = std::min(value, 3.0); break;
    case 2: value = std::min(value, 4.0); break;
    case 3: value = std::min(value, 5.0); break;
    default: break;
  }
  // Pitchers of the second league who barely bat since the designated hitter came in.
  if (pitcher && appearances <= 9 && team > 40 && p.Get(player::Year) >= 1973) value = 5;
  return value;
}

double SinglesRate(const EraRecord& r) {
  return (r.Get(era::Hits) - r.Get(era::Doubles) - r.Get(era::Triples) - r.Get(era::HomeRuns)) / 1000;
}

double BuntHitValue(const PlayerRecord& p) {
  const records::ConstBattingLineView t = p.RealBattingTotals();
  const int hits = t.Get(bl::Hits);
  const int walks = t.Get(bl::Walks);
  // An implausible line ends as the neutral 100, because the caller adds 100 to this 0.
  if (hits < 0 || hits > 400 || t.Get(bl::HomeRuns) > 110 || walks < 0 || walks > 400) return 0;

  ratings::Season season{p.Get(player::Year), p.Get(player::League)};
  const ratings::Season substitute{2009, 1};
  // Unlike SacrificeSeason, one bad half replaces both year and league.
  if (season.year > 2050 || season.year < 1860 || season.league < 1 || season.league > 3) season = substitute;
  // Years 1860 to 1875 pass that test but the table starts in 1876: they take the substitute too.
  const EraRecord* row = ratings::EraFor(season, substitute, [](const EraRecord& r) { return SinglesRate(r) > 0; });
  if (!row) return 0;  // no singles norm: the neutral 100

  const int runner = p.Get(player::BaseRunningRating);
  const int singles = hits - t.Get(bl::Doubles) - t.Get(bl::Triples) - t.Get(bl::HomeRuns);
  // 120 singles in 500 at bats are 0.2395; against a league rate of 0.18 that makes 6.65. A runner
  // rated 8 multiplies it by 1.6 to 10.6, and the cap at his own running rating brings it to 8.
  double value = 5 * (static_cast<double>(singles) / (t.Get(bl::AtBats) + 1)) / SinglesRate(*row);
  value *= runner / 5.0;
  if (hits < 10) value = std::min(value, 3.0);
  const double sacrificeShare = static_cast<double>(t.Get(bl::SacrificeHits)) / (t.Get(bl::AtBats) + 1);
  if (sacrificeShare == 0) value *= 0.5;
  else if (sacrificeShare < 0.005) value *= 0.7;
  value = std::min(value, static_cast<double>(runner));
  // Slower runners are held further below their own rating: 6 allows 4, 5 allows 3, 4 allows 2 and
  // anything lower 1.
  if (runner < 7) value = std::min(value, 4.0);
  if (runner < 6) value = std::min(value, 3.0);
  if (runner < 5) value = std::min(value, 2.0);
  if (runner < 4) value = std::min(value, 1.0);
  // Comes after the caps, so a pitcher can fall below 0; Store then lifts the sum back to 100.
  if (ratings::PrimaryPosition(p) == pos::kPitcher) value -= 3;
  return value;
}

}  // namespace

void SetPlayerBuntingRating(PlayerRecord& p) {
  // The sacrifice rating goes first because it may clear damaged at bats in the entry before the
  // bunt-hit rating reads his batting.
  p.Set(player::BuntSacRating, ratings::Store(100 + SacrificeValue(p), 100, 110));
  p.Set(player::BuntHitRating, ratings::Store(100 + BuntHitValue(p), 100, 110));
}

void GenerateDefaultBuntingRatings() {
  ratings::ForEachTableEntry([](PlayerRecord& p) { SetPlayerBuntingRating(p); });
}

}  // namespace halvar::league
