// Each runner's chance of stealing the next base and whether he is ready to
// run on the coming pitch, from his record, the base, the battery, the era,
// the score, the league's replay balance and a good many draws.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "formulas/random.h"
#include "engine/scoring/scoring.h"
#include "engine/scoring/scoring_internal.h"
#include "league/files/era.h"
#include "league/files/league_state.h"
#include "league/loader/load_pitch_counts.h"
#include "league/files/rules.h"
#include "league/files/teams.h"
#include "records/era_record.h"
#include "records/league_rules_record.h"
#include "records/manager_record.h"

namespace halvar::engine {

namespace {

using namespace scoring;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace fl = records::fielding_line;
namespace pr = records::player;
namespace er = records::era;

int Nearest(double x) { return static_cast<int>(platform::RoundHalfEven(x)); }
// Every call here, and in Rnd, spends a draw. Where a draw is put in a named constant before a
// test, it is spent whatever the test finds; moving it into the condition would change how many
// draws are used.
int R(int n) { return formulas::RandomNumber(n); }
double Rnd() { return formulas::RandomValue(); }

const records::EraRecord& Era(int year, int league) { return league::League().era.At(year, league); }

// Steals per walk or hit for one league season; the 1 added to the divisor keeps an empty record
// from dividing by 0.
double EraRate(int year, int league) {
  const auto& e = Era(year, league);
  return e.Get(er::StolenBases) / (e.Get(er::Walks) + e.Get(er::Hits) + 1);
}

// The batting side's lineup has a real stolen base somewhere: then no one's are estimated.
bool LineupHasRealSteals(const GameState& g) {
  const int side = g.BattingSide;
  for (std::size_t slot = 1; slot <= 9; ++slot) {
    const int player = g.BattingOrder[static_cast<std::size_t>(side)][slot];
    if (IsPlayer(player) && Player(side, player).BattingExtra(1).Get(be::StolenBases) > 0) return true;
  }
  return false;
}

double EraNorm(int year) {
  int n = 57;
  if (year >= 2018) n = 72;
  else if (year >= 2010) n = 70;
  else if (year >= 2000) n = 68;
  else if (year >= 1990) n = 66;
  else if (year >= 1980) n = 65;
  else if (year >= 1970) n = 62;
  else if (year >= 1960) n = 61;
  else if (year >= 1950) n = 59;
  // For 1985, n is 65 and (70/65)^3 gives about 1.25. Every n used before 1980 cubes past 1.3 and
  // is held there, while 2018 onward gives about 0.92.
  return std::clamp(std::pow(70.0 / n, 3), 0.7, 1.3);
}

bool RunnerOnFirstOrSecond(const GameState& g) { return g.RunnerOnBase[1] > 0 || g.RunnerOnBase[2] > 0; }

// The first pass for the runner on base b: his chance, and whether he would run.
void RateRunner(GameState& g, int b) {
  const int side = g.BattingSide;
  const int fs = g.FieldingSide;
  const auto& runner = Player(side, g.RunnerOnBase[static_cast<std::size_t>(b)]);
  const int year = runner.Get(pr::Year);
  const int br = runner.Get(pr::BaseRunningRating);
  const auto realExtras = runner.BattingExtra(1);
  const auto replayExtras = runner.BattingExtra(2);
  const auto totals = runner.RealBattingTotals();
  const double totalAtBats = totals.Get(bl::AtBats);
  const double totalWalks = totals.Get(bl::Walks);
  const double storedSteals = realExtras.Get(be::StolenBases);
  const double replaySteals = replayExtras.Get(be::StolenBases);
  const double replayCaught = replayExtras.Get(be::CaughtStealing);
  const int catcherIndex = g.FieldersByPosition[static_cast<std::size_t>(fs)][2];
  const bool catcherKnown = IsPlayer(catcherIndex);
  // With no known catcher the arm stays 0, which also sets off the arm == 0 boost in step 5.
  const int arm = catcherKnown ? Player(fs, catcherIndex).Get(pr::CatcherArm) : 0;
  const int hold = IsPlayer(g.CurrentPitcher) ? Player(fs, g.CurrentPitcher).Get(pr::HoldRating) : 0;

  // 1. The runner's record.
  const int dr = storedSteals > 10 && totalAtBats < 10 ? 1 : 0;
  // sb may be replaced by an estimate below, while storedSteals keeps the recorded figure for the
  // tests that need it.
  double sb = storedSteals;
  const double cs = realExtras.Get(be::CaughtStealing);
  double att = std::max(sb + cs, 1.0);
  if (year < 1920 && !LineupHasRealSteals(g)) {
    // Seasons that kept no steals: estimated from the era's rate and his speed.
    const int y = std::max(year, 1876);
    int league = runner.Get(pr::League);
    if (league < 1 || league > 5) league = 1;
    const double stored = Era(y, league).Get(er::StolenBases);
    double e = stored;
    // Before 1900 a stored total from 1 to 34 counts as 35; one below 1 or above 100 is dropped
    // for the same league's 1890 rate.
    if (y < 1900 && e < 35) e = 35;
    const auto& era = Era(y, league);
    double rate = e / (era.Get(er::Walks) + era.Get(er::Hits) + 1);
    if (y < 1900 && (stored < 1 || stored > 100)) rate = EraRate(1890, league);
    // With 500 at-bats, 50 walks, a br of 5 and a rate of 0.1, the estimate is 550 * 5 / 10 * 0.1
    // = 27.5 steals.
    sb = (totalAtBats + totalWalks) * br / 10 * rate;
  }
  att = sb + cs;
  if (year < 1940 && sb > 0 && cs == 0) {
    const double r = sb > 40 ? 0.88 : sb > 35 ? 0.83 : sb > 25 ? 0.8 : sb > 20 ? 0.75 : sb > 10 ? 0.67 : sb > 4 ? 0.66 : 0.6;
    // With no caught stealing on record, attempts are worked back from an assumed success rate.
    // For 30 steals r is 0.8, so att is 30 / 0.8 * 1.1 + 1 = 42.25 and raw below comes to 71.
    att = sb / r * 1.1 + 1;
  }
  att = std::max(att, 1.0);
  // raw stays untouched as the yardstick for step 5, where chance is compared with what his record
  // alone would give.
  const int raw = Nearest(sb / att * 100);
  int chance = Nearest(sb / att * 100);
  chance = Nearest(chance * 0.95);
  if (dr == 1) chance += 5;
  chance = std::min(chance, 97);

  // 2. The base he would steal.
  if (b == 1) {
    if (year <= 1979 + R(20)) chance += 5;
    if (year <= 1920) chance -= 5;
    // The floor comes from the rating, so a br of 8 never leaves this line below 29, however poor
    // his record.
    chance = std::max(chance, br * 3 + 5);
    if (year <= 1886) chance = Nearest(chance * 1.2);
    if (g.RunnerHoldMode == engine::RunnerHold::Behind) chance += 20;
  } else if (b == 2) {
    chance -= 5;
    chance = std::max(chance, br * 2 + 2);
    // A short record at this base is distrusted: the fewer his attempts, the likelier he loses 15
    // and a further draw, and very few can also hold him to 20.
    if (att < 7 + R(15)) {
      chance = chance - 15 - R(20);
      const int r3 = R(3);
      if (chance > 20 && att < 3 + r3) chance = 20;
    }
    const int half = R(2);
    const int r100 = R(100);
    // The fewer his steals, the more often this halving strikes.
    if (half == 1 && sb < r100) chance = Nearest(chance * 0.5);
  } else {
    chance = Nearest(chance * 0.35);
    if (g.PitcherHand == 1) chance = Nearest(chance * 1.2);
    else if (g.PitcherHand == 2) chance = Nearest(chance * 0.7);
    if (sb + cs >= 30 + R(50) && R(2) == 1) chance += R(20);
    chance = std::max(chance, br + 1);
    // A runner behind him makes a double steal possible, hence the bonus and the floor of 20. The
    // tests that follow can still pull the chance below that floor.
    if (RunnerOnFirstOrSecond(g)) {
      chance += 30;
      chance = std::max(chance, 20);
    }
    if (att < 5 + R(5)) {
      chance -= 20;
      const int r3 = R(3);
      if (chance > 10 && att < 3 + r3) chance = 10;
    }
    if (std::abs(g.RunsBySide[1] - g.RunsBySide[2]) <= R(3)) chance = Nearest(Rnd() * chance);
    if (att < R(10)) chance = Nearest(Rnd() * chance);
    if (att < R(3)) chance = 0;
  }

  // 3. Catcher and pitcher.
  if (year >= 1887 && chance > 85 && sb < 3) chance -= 10;
  if (b <= 2) {
    // An arm of 5.5 would be neutral and each point moves the chance by 5: from 67, an arm of 9
    // takes off 17.5, and 49.5 rounds to the even 50. The hold rating below is neutral at 5.
    chance = Nearest(chance + (5.5 - arm) * 5);
    chance += (5 - hold) * 2;
    const bool tired = catcherKnown && catcherIndex < league::kStatusPlaces &&
                       league::PitchCountLoad().CatcherNeedsRest[static_cast<std::size_t>(fs)][static_cast<std::size_t>(catcherIndex)] == 1;
    if (tired && league::League().rules.LeagueRules.Get(records::league_rules::CatcherFatigue) == 1)
      chance = Nearest(chance * 1.15);
    // No games at catcher, or no known catcher, counts as an untrained one: a chance of 50 becomes
    // 50 * 1.3 + 15 = 80.
    const int gamesCaught = catcherKnown ? Player(fs, catcherIndex).Fielding(2, 1).Get(fl::Games) : 0;
    if (gamesCaught == 0) chance = Nearest(chance * 1.3 + 15);
  }

  // 4. How often he runs.
  const auto real1 = runner.Batting(1);
  const auto real4 = runner.Batting(4);
  const double hits = real1.Get(bl::Hits) + real4.Get(bl::Hits);
  const double extraBaseHits = real1.Get(bl::Doubles) + real4.Get(bl::Doubles) + real1.Get(bl::Triples) +
                               real4.Get(bl::Triples) + real1.Get(bl::HomeRuns) + real4.Get(bl::HomeRuns);
  const double walks = real1.Get(bl::Walks) + real4.Get(bl::Walks);
  // Attempts per 100 openings, an opening being 55% of his singles and walks. With att 42.25, 150
  // hits of which 50 for extra bases, and 60 walks, it is 4225 / 89, floored to 47. The 1 keeps
  // the divisor above 0 for a runner with no hits or walks.
  double ar = std::floor(100 * att / (0.55 * (hits - extraBaseHits) + 0.55 * walks + 1));
  if (ar <= R(20)) ar *= 2;
  ar = ar * 10 / (hold + 5);
  ar *= EraNorm(year);
  if (year <= 1910) {
    ar *= 0.8;
    chance = Nearest(chance * 0.95);
  }
  {
    const double realAtBats = real1.Get(bl::AtBats) + real4.Get(bl::AtBats);
    const double replayAtBats = runner.BattingBothHands(2, bl::AtBats);
    const double realRate = sb / (realAtBats + 0.1);
    const double replayRate = replaySteals / (replayAtBats + 0.1);
    const int r3 = R(3);
    const int r20 = R(20);
    // Steers the replay toward his real steal rate. Thirty steals in 600 real at-bats against 12
    // in 150 replayed gives q of about 1.6, so an ar of 40 drops to 15. Within a drawn margin of
    // at most about 5% nothing changes.
    if (sb >= r3 && realRate > 0 && replayRate > 0 && replayAtBats > 25 + r20) {
      const double q = replayRate / realRate;
      if (q >= 1 + 0.05 * Rnd()) ar = ar * 0.5 - 5;
      else if (q <= 1 - 0.05 * Rnd()) ar = ar * 1.5 + 5;
    }
  }

  // 5. The league's replay balance and his own replay success.
  chance = Nearest(chance * StealSuccessBalance());
  {
    const int r5 = R(5);
    const int r3a = R(3);
    const int r3b = R(3);
    // raw > 30 also keeps the division by raw below from meeting 0. With raw 71 and 9 replay
    // steals in 10 tries, q is about 1.27 and the chance is cut.
    if (sb >= r5 && cs >= 1 && raw > 30 && storedSteals >= r3a && replaySteals >= r3b) {
      const double q = (100 * replaySteals / (replaySteals + replayCaught)) / raw;
      if (q >= 1 + 0.05 * Rnd()) chance -= R(10);
      else if (q <= 1 - 0.05 * Rnd()) chance += R(10);
    }
  }
  if (arm == 0) {
    ar *= 1.2;
    chance = Nearest(chance * 1.5);
  }
  // The steps stack: a fourth throw takes a chance of 60 to 63 and then to 66.
  if (g.PickoffThrowCount >= 3) chance = Nearest(chance * 1.05);
  if (g.PickoffThrowCount >= 4) chance = Nearest(chance * 1.05);
  if (g.PickoffThrowCount >= 3) ar *= 1.1;
  // A runner whose chance has sunk well below his record runs less. With raw 71, chance 30 and
  // draws of 8, both tests hold and the rate is quartered.
  if (chance + 10 + R(15) < raw) ar *= 0.5;
  if (chance + 20 + R(15) < raw) ar *= 0.5;
  // The sum alone decides here, and it is never 0 for any chance the steps
  // above can leave: the rate rises on every pitch, as it always has.
  if (chance + 55 + R(35) != 0) ar *= 1.15;
  // A runner with dr set is left out because his attempt is forced in step 6, whatever the rate.
  if (dr == 0) ar *= StealAttemptBalance();
  {
    // 3 is neutral and stands in when the club number is outside the table. A setting of 5 adds 8
    // points, after all the multipliers, so none of them scales it.
    int setting = 3;
    const int club = league::Game().SideTeamNumber[static_cast<std::size_t>(side)];
    const auto& managers = league::League().teams.ManagerTable;
    if (club >= 1 && static_cast<std::size_t>(club) < managers.size())
      setting = managers[static_cast<std::size_t>(club)].Get(records::manager::OffenseSettings, 2);
    ar += (setting - 3) * 4;
  }

  // 6. Readiness and overrides.
  int attempt = R(100) <= ar ? 1 : 0;
  if (R(3) <= 2 && (b == 2 || b == 3)) attempt = 0;
  // Comes after the readiness draws so that it overrides them, even where a runner on second or
  // third was just held.
  if (dr == 1) {
    attempt = 1;
    if (b == 1 && chance < 60) chance = 60 + R(15);
    if (b == 2 && chance < 50) chance = 50 + R(10);
  }
  {
    const int r10 = R(10);
    const int r30 = R(30);
    if (r10 <= 3 && sb >= 90 + r30) {
      const int half = R(2);
      if (b == 1 || (b == 2 && half == 1)) {
        attempt = 1;
        // The forced attempt costs a heavy base stealer 15% of his chance.
        chance = Nearest(chance * 0.85);
      }
    }
  }
  // The floor of 200 at-bats keeps a short season's rate from counting. Sixty steals in 660
  // at-bats and walks is about 0.091, which earns the 1.08.
  if (totalAtBats > 200 && sb > 10) {
    const double f = sb / (totalAtBats + totalWalks);
    if (f > 0.11) chance = Nearest(chance * 1.1);
    else if (f > 0.09) chance = Nearest(chance * 1.08);
    else if (f > 0.07) chance = Nearest(chance * 1.05);
  }
  if (b == 3) {
    if (att < R(10)) {
      chance = Nearest(Rnd() * chance);
      if (chance > 5) chance = R(15);
    }
    if (att < R(5)) chance = 0;
  }
  {
    const int r15 = R(15);
    // A chance over the drawn limit is redrawn near it instead of cut to one fixed value, so top
    // runners don't all share a figure.
    if (b == 2 && chance > 75 + r15) chance = 70 + R(15);
    const int r15b = R(15);
    if (b == 3 && chance > 50 + r15b) chance = 50 + R(15);
  }
  {
    // Drawn in its own statement because C++ does not fix the order of two calls within one
    // expression.
    const int up = R(5);
    chance = chance + up - R(5);
  }
  // Must precede the clamp, since the deduction can take the chance below 0.
  if (attempt == 0) chance = chance - 20 - R(20);
  chance = std::clamp(chance, 0, 95);

  g.StealSuccessChance[static_cast<std::size_t>(b)] = chance;
  g.StealAttempt[static_cast<std::size_t>(b)] = attempt;
}

}  // namespace

// Runs in two passes: RateRunner fills both arrays, then rating floors, and a ceiling on third,
// are put back over chances its penalties pushed down. A head-to-head game returns before the
// arrays are cleared, so their values stay; an invalid side leaves them all 0.
void SetRunnerStealChances() {
  GameState& g = TheGame();
  if (engine::TheGame().Today.headToHead) return;
  g.StealSuccessChance.fill(0);
  g.StealAttempt.fill(0);
  if (!IsSide(g.BattingSide) || !IsSide(g.FieldingSide)) return;

  for (int b = 1; b <= 3; ++b)
    if (IsPlayer(g.RunnerOnBase[static_cast<std::size_t>(b)])) RateRunner(g, b);

  for (int b = 1; b <= 3; ++b) {
    const int runner = g.RunnerOnBase[static_cast<std::size_t>(b)];
    // An empty base goes through with a br of 0, so first still gets the floor of 5, while its
    // StealAttempt stays 0.
    const int br = IsPlayer(runner) ? Player(g.BattingSide, runner).Get(pr::BaseRunningRating) : 0;
    int& chance = g.StealSuccessChance[static_cast<std::size_t>(b)];
    if (b == 1) {
      chance = std::max(chance, br * 3 + 5);
    } else if (b == 2) {
      chance = std::max(chance, br * 2 + 2);
    } else {
      chance = std::max(chance, br + 1);
      if (RunnerOnFirstOrSecond(g)) {
        chance += 30;
        chance = std::max(chance, 20);
      }
      // The ceiling is applied last and beats the bonus: with a br of 5, a chance of 40 raised to
      // 70 by a runner behind ends at 20.
      chance = std::min(chance, br * 4);
    }
    if (chance >= 5 && chance <= 95) {
      const int down = R(4);
      chance = chance - down + R(4);
    }
  }
}

}  // namespace halvar::engine
