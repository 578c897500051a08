// Fielding range by position: the position pass, then the whole-player pass.
#include "league/ratings/fielding.h"

#include <algorithm>
#include <array>

#include "league/ratings/fielding_adjustments.h"
#include "league/files/league_state.h"
#include "league/ratings/frame.h"

namespace halvar::league {

namespace player = records::player;
namespace bl = records::batting_line;
namespace fl = records::fielding_line;
namespace pos = records::position;
using records::PlayerRecord;
using ratings::RealGames;

namespace {

// Rates a player's range at each position from his plays per game, then makes the ratings agree
// with one another. RateRange drives it for one player: RatePosition scores each position he
// played, the scores are tied to his main position, ApplyHistoricalFieldingRanges corrects them,
// and FinalCaps limits small samples last. The league norms in Ratings() are shared by all
// players, and a norm of 0 is filled in there on first use. The season factor stretches games so
// that thresholds mean the same in a short season.
constexpr int kReal = records::stat_set::kReal;

int Range(const PlayerRecord& p, int position) { return p.Get(player::RangeRating, static_cast<std::size_t>(position)); }
void SetRange(PlayerRecord& p, int position, int rating) {
  p.Set(player::RangeRating, static_cast<std::size_t>(position), static_cast<std::uint8_t>(rating));
}

// Sets impossible counts to 0 in the record itself, not just for this calculation. It must run
// before RatePosition reads them, or one corrupt total would swamp the rate.
void RepairCounts(PlayerRecord& p, int position) {
  records::FieldingLineView f = p.Fielding(position, kReal);
  const int putouts = f.Get(fl::Putouts);
  if (putouts > 3500 || putouts < 0) f.Set(fl::Putouts, 0);
  const int assists = f.Get(fl::Assists);
  if (assists > 2000 || assists < 0) f.Set(fl::Assists, 0);
  records::BattingLineView t = p.RealBattingTotals();
  const int atBats = t.Get(bl::AtBats);
  if (atBats > 1000 || atBats < 0) t.Set(bl::AtBats, 0);
  const int walks = t.Get(bl::Walks);
  if (walks > 1000 || walks < 0) t.Set(bl::Walks, 0);
}

// Part-time players make fewer plays a game: their rate is scaled up.
double PlayingTimeFactor(double appearancesPerGame) {
  if (appearancesPerGame < 2) return 1.75;
  if (appearancesPerGame < 2.25) return 1.55;
  if (appearancesPerGame < 2.5) return 1.4;
  if (appearancesPerGame < 2.75) return 1.25;
  if (appearancesPerGame < 3) return 1.17;
  if (appearancesPerGame < 3.5) return 1.09;
  if (appearancesPerGame > 4.5) return 0.91;
  if (appearancesPerGame > 4.25) return 0.95;
  return 1;
}

// Short outings give a pitcher fewer chances a game, so his rate is raised; 3 to 6 innings leave
// it alone.
double PitcherInningsFactor(double inningsPerGame) {
  if (inningsPerGame < 1) return 4;
  if (inningsPerGame < 2) return 3;
  if (inningsPerGame < 3) return 2;
  if (inningsPerGame > 8) return 0.4;
  if (inningsPerGame > 7) return 0.5;
  if (inningsPerGame > 6) return 0.6;
  return 1;
}

// Needs at least one game at the position, as the rate divides by games; RateRange skips the
// others. For example, 750 chances in 150 games are 5.0 a game; against a norm of 5, with a
// regular's playing time, that is a ratio of 1.0 and a 5 in 2005, but 0.95 and a 4 in 1985.
int RatePosition(PlayerRecord& p, int position, double factor) {
  RatingsState& r = Ratings();
  const int games = RealGames(p, position);
  RepairCounts(p, position);
  const records::ConstFieldingLineView f = p.Fielding(position, kReal);
  const double chances = f.Get(fl::Putouts) + f.Get(fl::Assists);
  double rate = r.RangeByInningsMode == 1
                    ? chances / (p.Get(player::InningsAtPosition, static_cast<std::size_t>(position)) + 1)
                    : chances / games;

  const records::ConstBattingLineView t = p.RealBattingTotals();
  // Under about 50 appearances the sample is too small to judge playing time by, so the rate is
  // not scaled.
  if ((t.Get(bl::AtBats) + t.Get(bl::Walks)) * factor > 50) {
    const double perGame = static_cast<double>(t.Get(bl::AtBats) + t.Get(bl::Walks) + t.Get(bl::HitByPitch)) /
                           (p.BattingExtra(kReal).Get(records::batting_extras::Games) + 1);
    rate *= PlayingTimeFactor(perGame);
  }
  if (position == pos::kPitcher) {
    const records::ConstPitchingLineView pitching = p.Pitching(kReal);
    const double inningsPerGame = (pitching.Get(records::pitching_line::OutsPitched) / 3.0) /
                                  (pitching.Get(records::pitching_line::Games) + 1);
    rate *= PitcherInningsFactor(inningsPerGame);
  }
  const int year = p.Get(player::Year);
  if (year < 2000) rate *= 0.95;
  // Applied on top of the line above, so seasons before 1910 end at 0.9975, nearly unchanged.
  if (year < 1910) rate *= 1.05;

  // A reference, so the default of 5 stays in the table for the players rated after this one.
  double& norm = r.PositionRangeNorms[static_cast<std::size_t>(position)];
  if (norm == 0) norm = 5;
  int rating = ratings::RangeFromRatio(rate / norm);

  const double gf = games * factor;
  // Fewer games mean a larger deduction and a lower ceiling: an 8 earned in 7 full-season games
  // becomes min(7, 5) = 5.
  if (gf == 1) rating = std::min(rating - 3, 3);
  else if (gf >= 2 && gf <= 4) rating = std::min(rating - 2, 4);
  else if (gf >= 5 && gf <= 9) rating = std::min(rating - 1, 5);
  else if (gf >= 10 && gf < 20) rating = std::min(rating, 7);

  if (position == pos::kPitcher) {
    rating = std::min(rating, 7);
    if (rating < 3 && gf > 30) rating = 3;
  }
  if ((position == pos::kSecondBase || position == pos::kThirdBase || position == pos::kShortstop ||
       position == pos::kCenterField) &&
      rating < 3 && gf > 10)
    rating = 3;
  if (rating < 2 && gf > 4) rating = 2;
  // The deductions can take a rating below zero; a position that was played still gets at least 1.
  return std::clamp(rating, 1, r.BbImportNegroLeagueDataFormVisible ? 8 : 9);
}

// Runs after the corrections, so that neither they nor the main position can leave a high rating
// on a handful of games. Ceilings are 6 up to 19 scaled games, 5 up to 9 and 4 up to 4, tighter
// still up the middle.
void FinalCaps(PlayerRecord& p, int position, double factor) {
  const int games = RealGames(p, position);
  const double gf = games * factor;
  int rating = Range(p, position);
  // Clears a rating that a correction may have put on a position he did not play.
  if (games == 0) rating = 0;
  if (rating > 6 && gf <= 19) rating = 6;
  if (rating > 5 && gf <= 9) rating = 5;
  if (rating > 4 && gf <= 4) rating = 4;
  if (position == pos::kCatcher || position == pos::kSecondBase || position == pos::kShortstop ||
      position == pos::kCenterField) {
    if (rating > 4 && gf <= 5) rating = 4;
    if (rating >= 4 && gf <= 2) rating = 3;
  }
  if (position >= pos::kCatcher && position <= pos::kShortstop && games == 1 && rating > 3) rating = 3;
  SetRange(p, position, rating);
}

void RateRange(PlayerRecord& p) {
  const double factor = Ratings().BbImportNegroLeagueDataFormVisible ? 2.5 : ratings::RangeSeasonFactor(p.Get(player::Year));

  for (int position = 1; position <= pos::kFielding; ++position) {
    SetRange(p, position, 0);
    if (RealGames(p, position) == 0) continue;
    SetRange(p, position, RatePosition(p, position, factor));
  }

  // A utility infielder is at least passable at all three places.
  if (RealGames(p, pos::kSecondBase) * factor >= 3 && RealGames(p, pos::kThirdBase) * factor >= 3 &&
      RealGames(p, pos::kShortstop) * factor >= 3) {
    for (int position : {pos::kSecondBase, pos::kThirdBase, pos::kShortstop})
      SetRange(p, position, std::max(Range(p, position), 3));
  }

  // Pitching is left out, so 0 means no games from catcher to right field. On a tie the
  // lower-numbered position wins, because the comparison is strict.
  int main = 0;
  int mostGames = 0;
  for (int position = pos::kCatcher; position <= pos::kRightField; ++position) {
    if (RealGames(p, position) > mostGames) {
      mostGames = RealGames(p, position);
      main = position;
    }
  }
  if (main != 0) {
    if (main == pos::kRightField && p.Get(player::OutfieldArm) < 3) p.Set(player::OutfieldArm, 3);
    const int mainRating = Range(p, main);
    for (int w = pos::kCatcher; w <= pos::kRightField; ++w) {
      if (w == main) continue;
      // Holds other positions to the main rating, and within two of it after 10 games. With a 7 at
      // the main position, a 9 elsewhere drops to 7 and a 4 rises to 5.
      int rating = std::min(Range(p, w), mainRating);
      if (mainRating >= 3 && RealGames(p, w) >= 10 && rating + 2 < mainRating) rating = mainRating - 2;
      SetRange(p, w, rating);
    }
    for (int w = pos::kCatcher; w <= pos::kRightField; ++w) {
      if (RealGames(p, w) == 0) continue;
      SetRange(p, w, std::clamp(Range(p, w), 1, 10));
    }
  }
  // The corrections and the caps by games are a fielder's: a player with no
  // main position (a pure pitcher) keeps his position pass's ratings.
  if (main == 0) return;
  // The corrections do not depend on the position, so one pass gives what
  // nine would; `LoopIndex` is left at the last position as nine passes leave it.
  Ratings().LoopIndex = pos::kFielding;
  ApplyHistoricalFieldingRanges(p);
  for (int position = 1; position <= pos::kFielding; ++position) FinalCaps(p, position, factor);
}

}  // namespace

namespace ratings {

// Bounds are exclusive: a ratio of exactly 1.23 gives 8. The league norm itself, 1.0, gives 5.
int RangeFromRatio(double ratio) {
  if (ratio > 1.23) return 9;
  if (ratio > 1.15) return 8;
  if (ratio > 1.08) return 7;
  if (ratio > 1.03) return 6;
  if (ratio > 0.97) return 5;
  if (ratio > 0.92) return 4;
  if (ratio > 0.85) return 3;
  if (ratio > 0.77) return 2;
  return 1;
}

// Covers seasons shortened by strikes: 110 games in 1981 count as 161.7.
double RangeSeasonFactor(int year) {
  switch (year) {
    case 1981: return 1.47;
    case 1994: return 1.42;
    case 1995: return 1.12;
    default: return 1.0;
  }
}

}  // namespace ratings

void GenerateDefaultFieldingRangeRatings() { ratings::ForEachTableEntry(RateRange); }

}  // namespace halvar::league
