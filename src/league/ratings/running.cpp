// Base running, stolen-base jump, double-play pivot, arms and passed balls.
#include "league/ratings/running.h"

#include <algorithm>
#include <cmath>

#include "league/files/league_state.h"
#include "league/ratings/frame.h"

namespace halvar::league {

namespace player = records::player;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace fl = records::fielding_line;
namespace pos = records::position;
using records::PlayerRecord;
using ratings::RealGames;
using ratings::Store;

namespace {

constexpr int kReal = records::stat_set::kReal;

int Assists(const PlayerRecord& p, int position) { return p.Fielding(position, kReal).Get(fl::Assists); }

void RateBaseRunning(PlayerRecord& p) {
  const records::ConstBattingLineView t = p.RealBattingTotals();
  const records::ConstBattingExtrasView extras = p.BattingExtra(kReal);
  const int year = p.Get(player::Year);
  // The added 1 keeps the rate below from dividing by 0 for a player who never reached base.
  double onBase = t.Get(bl::Hits) + t.Get(bl::Walks) + 1;
  const double steals = 0.9 * extras.Get(be::CaughtStealing) + 1.05 * extras.Get(be::StolenBases);
  // Before 1900 triples count three times and doubles count too, so extra-base hits carry more of
  // the rating in those seasons.
  double activity = year < 1900 ? steals + 3.0 * t.Get(bl::Triples) + t.Get(bl::Doubles) : steals + t.Get(bl::Triples);

  records::FieldingLineView second = p.Fielding(pos::kSecondBase, kReal);
  // A count above 200 is taken as damaged and zeroed in the record itself, before RealGames reads
  // it on the next line. The pivot generator, which runs later, sees the 0 as well.
  if (second.Get(fl::Games) > 200) second.Set(fl::Games, 0);
  if (RealGames(p, pos::kSecondBase) + RealGames(p, pos::kShortstop) > 10) activity += 1;
  activity = std::max(activity, 0.0);
  // Small samples are pulled towards a modest rate. A player with an empty line after 1920 ends at
  // 1/36 = 0.028, rating 4; up to 1920 the halving below makes it 0.014, rating 3.
  if (onBase < 20) {
    onBase += 35;
    activity += 1;
  }
  if (year <= 1920) activity /= 2;
  double rating = ratings::BaseRunningFromRate(activity / onBase);
  // Seasons up to 1884 have also been halved above. The raise comes after the ladder, and Store
  // cuts what exceeds the scale: 8 becomes 10.8 and is stored as 10.
  if (year <= 1884) rating *= 1.35;
  p.Set(player::BaseRunningRating, Store(rating, 0, 10));
}

void RateStealJump(PlayerRecord& p) {
  const records::ConstBattingLineView t = p.RealBattingTotals();
  const int hits = t.Get(bl::Hits);
  const int walks = t.Get(bl::Walks);
  double jump = 0;
  if (hits >= 0 && hits <= 400 && t.Get(bl::HomeRuns) <= 110 && walks >= 0 && walks <= 400) {
    const records::ConstBattingExtrasView extras = p.BattingExtra(kReal);
    // Singles, walks and hit batsmen, the ways of reaching first counted here, plus 1 against a
    // zero divisor.
    const int onFirst = (hits - t.Get(bl::Doubles) - t.Get(bl::Triples) - t.Get(bl::HomeRuns)) + walks +
                        t.Get(bl::HitByPitch) + 1;
    if (onFirst > 0) {
      const int stolen = extras.Get(be::StolenBases);
      const int caught = extras.Get(be::CaughtStealing);
      // Without a caught-stealing figure the attempts are estimated from the steals: 20 steals and
      // none caught count as 30 attempts.
      const double attempts = caught == 0 ? 1.5 * stolen : stolen + caught;
      // The exponent spreads frequent runners further apart. One attempt in ten times on first
      // gives 40 * 0.063 = 2.5, stored as 103. Negative attempts would make pow return NaN, which
      // Store turns into 100.
      jump = 40 * std::pow(attempts / onFirst, 1.2);
      // Few attempts can't earn a high jump: 2 attempts in 3 times on first compute to 24.6 but
      // are held to 4, stored as 104.
      if (attempts < 3) jump = std::min(jump, 4.0);
      if (attempts < 5) jump = std::min(jump, 5.0);
      if (attempts < 7) jump = std::min(jump, 6.0);
    }
  }
  p.Set(player::StealJumpRating, Store(100 + jump, 100, 110));
}

void RateDoublePlayPivot(PlayerRecord& p) {
  records::FieldingLineView second = p.Fielding(pos::kSecondBase, kReal);
  records::FieldingLineView shortstop = p.Fielding(pos::kShortstop, kReal);
  // More games than this at the two positions together are taken as damaged. Both counts are
  // zeroed in the record, and the rating then comes out as 0 because no floor below applies to g =
  // 1.
  if (second.Get(fl::Games) + shortstop.Get(fl::Games) > 255) {
    second.Set(fl::Games, 0);
    shortstop.Set(fl::Games, 0);
  }
  const int games = second.Get(fl::Games) + shortstop.Get(fl::Games);
  // The bands below test this raised count, so 119 games already reach the 120 band.
  const int g = games + 1;
  double rating = 0;
  if (games > 0) {
    const int doublePlays = second.Get(fl::DoublePlays) + shortstop.Get(fl::DoublePlays);
    // A rate of 0.66 double plays per game is worth 5, and each 0.03 more is a point. 100 double
    // plays in 149 games give 0.667 and 5.2, which the floor for 120 then raises to 7.
    rating = (static_cast<double>(doublePlays) / g - 0.66) / 0.03 + 5;
  }
  if (g >= 120) rating = std::max(rating, 7.0);
  else if (g >= 90) rating = std::max(rating, 6.0);
  else if (g >= 50) rating = std::max(rating, 5.0);
  else if (g >= 40) rating = std::max(rating, 4.0);
  else if (g >= 10) rating = std::max(rating, 3.0);
  // Ceilings for the shortest samples, where one good game would swing the rate: 4 double plays in
  // 3 games compute to 16.3 and are stored as 3.
  if (g < 5) {
    if (rating > 3) rating = 3;
  } else if (g < 10) {
    if (rating > 4) rating = 4;
  } else if (g < 20) {
    if (rating > 6) rating = 5;
  }
  p.Set(player::DoublePlayPivot, Store(rating, 0, 10));
}

int OutfieldGames(const PlayerRecord& p) {
  return RealGames(p, pos::kLeftField) + RealGames(p, pos::kCenterField) + RealGames(p, pos::kRightField);
}
int OutfieldAssists(const PlayerRecord& p) {
  return Assists(p, pos::kLeftField) + Assists(p, pos::kCenterField) + Assists(p, pos::kRightField);
}

}  // namespace

namespace ratings {

int BaseRunningFromRate(double r) {
  if (r > 0.32) return 10;
  if (r > 0.24) return 9;
  if (r > 0.17) return 8;
  if (r > 0.11) return 7;
  if (r > 0.071) return 6;
  if (r > 0.035) return 5;
  if (r > 0.015) return 4;
  if (r > 0.009) return 3;
  if (r > 0.003) return 2;
  return 1;
}

int PassedBallRateFromGames(int gamesCaught) {
  if (gamesCaught > 120) return 10;
  if (gamesCaught > 100) return 9;
  if (gamesCaught > 50) return 8;
  if (gamesCaught > 30) return 7;
  if (gamesCaught > 10) return 6;
  return 5;
}

}  // namespace ratings

void GenerateDefaultBaseRunningRatings() { ratings::ForEachTableEntry(RateBaseRunning); }
void GenerateDefaultSBJumpRatings() { ratings::ForEachTableEntry(RateStealJump); }
void GenerateDefaultDPPivotRatings() { ratings::ForEachTableEntry(RateDoublePlayPivot); }

// Two walks over the table: the first totals games and assists for the common rate, the second
// rates each player against it. Adding or changing players therefore shifts the scale for the
// others.
void GenerateDefaultOutfieldArmRatings() {
  long long games = 0;
  long long assists = 0;
  ratings::ForEachTableEntry([&](PlayerRecord& p) {
    games += OutfieldGames(p);
    assists += OutfieldAssists(p);
  });
  // Without outfield games in the table the ratings stay as they were; they are not cleared.
  if (games == 0) return;
  // The small addition keeps the divisor above 0 when no assists are recorded.
  const double leagueRate = static_cast<double>(assists) / games + 0.001;
  // Only damaged assist counts can make the rate 0 or less; nothing to compare with then.
  if (!(leagueRate > 0)) return;
  ratings::ForEachTableEntry([&](PlayerRecord& p) {
    const int g = OutfieldGames(p);
    if (g <= 0) {
      p.Set(player::OutfieldArm, 0);
      return;
    }
    // A player at the table's rate gets 5. With a rate of 0.1, 14 assists in 139 games give 5,
    // which becomes 3.75 (stored 4) in left field, 5 in center and 6.25 (stored 6) in right.
    double arm = ratings::RoundUpAtHalf(5 * (static_cast<double>(OutfieldAssists(p)) / (g + 1)) / leagueRate);
    // The comparisons are strict, so equal games favour left field, then center field.
    int main = pos::kLeftField;
    if (RealGames(p, pos::kCenterField) > RealGames(p, main)) main = pos::kCenterField;
    if (RealGames(p, pos::kRightField) > RealGames(p, main)) main = pos::kRightField;
    if (main == pos::kLeftField) arm *= 0.75;
    if (main == pos::kRightField) arm *= 1.25;
    p.Set(player::OutfieldArm, Store(arm, 1, 9));
  });
}

void GenerateDefaultCatcherArmRatings() {
  long long games = 0;
  long long assists = 0;
  ratings::ForEachTableEntry([&](PlayerRecord& p) {
    games += RealGames(p, pos::kCatcher);
    assists += Assists(p, pos::kCatcher);
  });
  if (games == 0) return;
  const double leagueRate = static_cast<double>(assists) / games + 0.0001;
  if (!(leagueRate > 0)) return;
  ratings::ForEachTableEntry([&](PlayerRecord& p) {
    // Cleared before the games test, so a player who never caught ends with arm 0; his passed-ball
    // rate is left alone here.
    p.Set(player::CatcherArm, 0);
    const int g = RealGames(p, pos::kCatcher);
    if (g <= 0) return;
    const double passedBalls = p.Get(player::PassedBalls, kReal);
    // 10 passed balls in 99 games give 13 - 10 = 3. In the standard order
    // GenerateDefaultPassedBallRates replaces this figure.
    p.Set(player::PassedBallRate, Store(13 - 100 * passedBalls / (g + 1), 0, 9));
    const double arm = ratings::RoundUpAtHalf(5 * (static_cast<double>(Assists(p, pos::kCatcher)) / (g + 1)) / leagueRate);
    p.Set(player::CatcherArm, Store(arm, 0, 9));
  });
}

void GenerateDefaultPassedBallRates() {
  ratings::ForEachTableEntry([](PlayerRecord& p) {
    double rate = 0;
    const int g = RealGames(p, pos::kCatcher);
    if (g > 0) {
      const double perGame = static_cast<double>(p.Get(player::PassedBalls, kReal)) / g;
      // The rate falls as passed balls rise: 5 in 100 games are 0.05 a game and give 5. A catcher
      // without passed balls would divide by 0, so his rate comes from the games caught.
      rate = perGame > 0 ? 0.25 / perGame : ratings::PassedBallRateFromGames(g);
    }
    p.Set(player::PassedBallRate, Store(rate, 0, 10));
  });
}

}  // namespace halvar::league
