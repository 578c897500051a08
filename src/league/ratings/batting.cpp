// Power, hit-and-run, batting type, batter ground-ball/fly-ball type and durability.
#include "league/ratings/batting.h"

#include <algorithm>
#include <cmath>

#include "league/files/league_state.h"
#include "league/ratings/frame.h"
#include "league/ratings/slugging.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"

namespace halvar::league {

namespace player = records::player;
namespace bl = records::batting_line;
namespace era = records::era;
using records::EraRecord;
using records::PlayerRecord;
using ratings::EraFor;
using ratings::SeasonOf;
using ratings::Store;

namespace {

// Hits counts every hit once, so doubles add one further base, triples two and homers three, on a
// scale of 1000 at bats. With 260 hits, 45 doubles, 5 triples and 25 homers: 260 + 45 + 10 + 75 =
// 390, a slugging of 0.390.
double LeagueSlugging(const EraRecord& r) {
  return (r.Get(era::Hits) + r.Get(era::Doubles) + 2 * r.Get(era::Triples) + 3 * r.Get(era::HomeRuns)) / 1000;
}

// The season's slugging norm; 0 when the table has none to offer.
double SluggingNorm(const PlayerRecord& p) {
  const EraRecord* row = EraFor(SeasonOf(p, ratings::kSeason2000), ratings::kSeason2000.substitute,
                                [](const EraRecord& r) { return LeagueSlugging(r) > 0; });
  // The 0 is a signal, not a norm: both callers test for a norm above 0 before they let PowerFrom
  // divide by it.
  return row ? LeagueSlugging(*row) : 0;
}

std::uint8_t PowerFrom(const std::string& sluggingText, double norm) {
  const double x = platform::Val(sluggingText) / norm;
  return Store(5 * x * x, 0, 10);
}

// Without a slugging norm anywhere in the era table the power ratings are kept:
// there is nothing to measure the player against.
void RatePowerOfEntry(PlayerRecord& p) {
  const double norm = SluggingNorm(p);
  for (int hand = 1; hand <= 2; ++hand) {
    // Has to run before SluggingTexts is read: the texts are shared state and could otherwise
    // still belong to the entry rated before this one.
    FormatDatabaseBattingLine(p, records::stat_set::kReal);
    if (norm > 0) {
      p.Set(hand == 1 ? player::PowerVsLeft : player::PowerVsRight,
            PowerFrom(Ratings().SluggingTexts[static_cast<std::size_t>(hand - 1)], norm));
    }
  }
}

// Five times the fourth power of his contact over the league's. 500 at bats, 50 strikeouts and 50
// walks give 450/550 = 0.818; a league with 150 strikeouts and 100 walks has 850/1100 = 0.773; the
// ratio of 1.059 becomes about 6.3.
void RateHitAndRun(PlayerRecord& p) {
  const records::ConstBattingLineView t = p.RealBattingTotals();
  const int atBats = t.Get(bl::AtBats);
  const int strikeouts = t.Get(bl::Strikeouts);
  const int walks = t.Get(bl::Walks);
  auto inRange = [](int v) { return v >= 0 && v <= 1000; };
  if (!inRange(strikeouts) || !inRange(t.Get(bl::Hits)) || !inRange(walks) || !inRange(t.Get(bl::RunsBattedIn))) {
    // A damaged line overwrites the rating with 0, whereas a missing league norm further down
    // leaves the old rating alone.
    p.Set(player::HitAndRunRating, Store(0, 0, 10));
    return;
  }
  // The same formula as the player's contact, with the era row's 1000 at bats in place of his.
  auto contact = [](const EraRecord& r) { return (1000 - r.Get(era::Strikeouts)) / (1000 + r.Get(era::Walks)); };
  const EraRecord* row = EraFor(SeasonOf(p, ratings::kSeasonHitAndRun), ratings::kSeasonHitAndRun.substitute,
                                [&](const EraRecord& r) { return r.Get(era::Hits) > 0 && contact(r) > 0; });
  if (!row) return;  // no contact norm: the rating is kept
  // More strikeouts than at bats is a damaged line: no contact at all, not a
  // negative one that the fourth power would turn into a high rating.
  const double playerContact = std::max(0.0, static_cast<double>(atBats - strikeouts) / std::max(1, atBats + walks));
  double rating = 5 * std::pow(playerContact / contact(*row), 4);
  // Small samples are capped, not scaled: up to 5 at bats allow 4, up to 15 allow 5, up to 30
  // allow 6. A computed 9 from 12 at bats is stored as 5.
  if (atBats <= 5) rating = std::min(rating, 4.0);
  else if (atBats <= 15) rating = std::min(rating, 5.0);
  else if (atBats <= 30) rating = std::min(rating, 6.0);
  p.Set(player::HitAndRunRating, Store(rating, 0, 10));
}

void RateBattingType(PlayerRecord& p) {
  const records::ConstBattingLineView t = p.RealBattingTotals();
  const int atBats = t.Get(bl::AtBats);
  const int homeRuns = t.Get(bl::HomeRuns);
  int type = 0;
  if (atBats >= 30 && homeRuns >= 5) {
    // For 30 homers, 120 strikeouts and 500 at bats: (105 + 120) / 501 = 0.449, just short of the
    // limit for type 2, so type 1.
    type = ratings::BattingTypeFromShare((3.5 * homeRuns + t.Get(bl::Strikeouts)) / (atBats + 1));
    const double average = static_cast<double>(t.Get(bl::Hits)) / (atBats + 1);
    if (average >= 0.325 && homeRuns < 40) --type;
    // A high average may have taken type 0 down to -1, which the cast to a byte below would turn
    // into 255.
    type = std::max(type, 0);
  }
  p.Set(player::BattedBallType, static_cast<std::uint8_t>(type));
}

// Lines outside these counts are unusable for the rates that read them.
bool PlausibleTotals(records::ConstBattingLineView t) {
  const int hits = t.Get(bl::Hits);
  const int walks = t.Get(bl::Walks);
  return hits >= 0 && hits <= 400 && t.Get(bl::HomeRuns) <= 110 && walks >= 0 && walks <= 400;
}

void RateBatterGBFly(PlayerRecord& p) {
  const records::ConstBattingLineView t = p.RealBattingTotals();
  // Neutral is also what gets stored for an implausible line or fewer than 30 at bats, so an
  // earlier type never survives this method.
  int type = 100;
  if (PlausibleTotals(t) && t.Get(bl::AtBats) >= 30) {
    const EraRecord* row =
        EraFor(SeasonOf(p, ratings::kSeason2000), ratings::kSeason2000.substitute,
               [](const EraRecord& r) { return r.Get(era::Hits) > 0 && r.Get(era::HomeRuns) > 0; });
    // Without a league home-run share he is rated neutral.
    if (row) {
      // The added hit keeps a hitless line from dividing by zero. 30 homers in 150 hits give
      // 0.199; against a league share of 25/260 = 0.096 the ratio is about 2.07, type 104.
      const double share = static_cast<double>(t.Get(bl::HomeRuns)) / (t.Get(bl::Hits) + 1);
      type = ratings::BatterTypeFromRatio(share / (row->Get(era::HomeRuns) / row->Get(era::Hits)));
    }
  }
  p.Set(player::BatterType, static_cast<std::uint8_t>(type));
}

double MonthShare(int month, bool fromMonth) {
  // A late start (from May to September) or an early end (September back to May).
  static constexpr double kShares[5] = {0.9, 0.75, 0.6, 0.4, 0.25};
  // Counts months lost from either end: available from June or until August is step 1, share 0.75.
  // Months outside May to September, 0 included, fall outside the table and count as a full
  // season.
  const int step = fromMonth ? month - 5 : 9 - month;
  return step >= 0 && step < 5 ? kShares[step] : 1.0;
}

void RateDurability(PlayerRecord& p) {
  const int pitchingGames = p.Pitching(records::stat_set::kReal).Get(records::pitching_line::Games);
  double games = p.BattingExtra(records::stat_set::kReal).Get(records::batting_extras::Games);
  // A pitcher's game stands for four games of a position player, so 40 appearances become 160.
  // This replaces the batting games.
  if (pitchingGames > 2) games = 4.0 * pitchingGames;
  const int atBats = p.Batting(1).Get(bl::AtBats) + p.Batting(4).Get(bl::AtBats);
  // No games to spread the at bats over: no scaling.
  if (atBats > 50 && pitchingGames < 5 && games != 0) {
    // Few at bats per game mean partial games, so the count is raised: 240 at bats in 120 games
    // are 2.0 a game, which takes the 1.2 step and gives 144.
    const double perGame = atBats / games;
    if (perGame < 1.5) games *= 1.4;
    else if (perGame < 2) games *= 1.3;
    else if (perGame < 2.5) games *= 1.2;
    else if (perGame < 3) games *= 1.1;
  }
  const EraRecord* row = EraFor(SeasonOf(p, ratings::kSeasonDurability), ratings::kSeasonDurability.substitute,
                                [](const EraRecord& r) { return r.Get(era::Games) > 0; });
  double season = (row ? row->Get(era::Games) : 0) + 1;
  season *= MonthShare(p.Get(player::AvailableFromMonth), true);
  season *= MonthShare(p.Get(player::AvailableToMonth), false);
  // Keeps a short or missing season from inflating the rating: 163 x 0.25 = 40.75 becomes 45.
  // Without an era row the season is also 45. In a full 163, the 144 games above give 8.8, stored
  // as 9.
  season = std::max(season, 45.0);
  p.Set(player::Durability, Store(ratings::RoundUpAtHalf(10 * games / season), 0, 10));
}

}  // namespace

namespace ratings {

int BattingTypeFromShare(double share) {
  if (share > 0.45) return 2;
  if (share > 0.3) return 1;
  return 0;
}

// The codes do not rise with the ratio: 101 is the lowest band and 102 the next. Each outer limit
// must be tested before its inner one, or 104 and 101 could not be reached.
int BatterTypeFromRatio(double ratio) {
  if (ratio > 1.4) return 104;
  if (ratio > 1.15) return 103;
  if (ratio < 0.6) return 101;
  if (ratio < 0.85) return 102;
  return 100;
}

}  // namespace ratings

void GenerateDefaultPowerRatings() { ratings::ForEachTableEntry(RatePowerOfEntry); }

void RefreshPlayerPowerRatings(int slot, int place) {
  TeamLoaderState& s = TeamLoader();
  if (Ratings().PowerRatingTarget != "PLAYER") return;
  if (slot < 0 || slot >= kPlayerSlots || place < 0 || place >= kPlacesPerSlot) return;
  RatePlayerPower(s.GamePlayers[static_cast<std::size_t>(slot)][static_cast<std::size_t>(place)]);
}

void RatePlayerPower(PlayerRecord& p) {
  RatingsState& r = Ratings();
  const double norm = SluggingNorm(p);
  // The real set's slugging by hand, as the batter stat line shows it.
  for (int hand = 1; hand <= 2; ++hand) {
    const std::size_t h = static_cast<std::size_t>(hand - 1);
    // Elements 1 and 4 of the batting lines hold the real set against left and right. The text is
    // written even without a norm; only the rating is then kept.
    r.SluggingTexts[h] = ratings::SluggingAverageText(ratings::LineSluggingAverage(p.Batting(1 + 3 * h)));
    if (norm > 0) p.Set(hand == 1 ? player::PowerVsLeft : player::PowerVsRight, PowerFrom(r.SluggingTexts[h], norm));
  }
}

void GenerateDefaultHitAndRunRatings() { ratings::ForEachTableEntry(RateHitAndRun); }
void GenerateDefaultBattingTypes() { ratings::ForEachTableEntry(RateBattingType); }
void GenerateDefaultBatterGBFlyRatings() { ratings::ForEachTableEntry(RateBatterGBFly); }
void GenerateDefaultInjuryRatings() { ratings::ForEachTableEntry(RateDurability); }

}  // namespace halvar::league
