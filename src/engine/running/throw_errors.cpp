// A throw from the outfield on a runner play ruled an error: the roll from
// the fielder's fielding value, the eras of the game and the players and his
// replay record, and the charge of the error.
#include <algorithm>
#include <cstdlib>

#include "engine/finder/setup.h"
#include "engine/results/common/credits.h"
#include "engine/results/common/era_rates.h"
#include "engine/results/common/result_tallies.h"
#include "engine/running/continuation.h"
#include "engine/running/decisions.h"
#include "engine/running/frame.h"
#include "league/files/position_ratings.h"
#include "league/files/team_slots.h"

namespace halvar::engine {

using namespace running;

namespace {

namespace fl = records::fielding_line;

constexpr int kErrorScale = 1000;         // the error value is per 1000 throws
constexpr double kErrorsPerValue = 40;    // errors per thousand throws for each point of value
constexpr int kStandardEra = 0;
constexpr int kFirstChosenEra = 2;        // a game era of 2 and up names one season
constexpr int kSameEraYears = 30;         // batter and pitcher this close in years
constexpr int kReplayGamesNeeded = 6;
constexpr double kLeftFieldFactor = 1.1;
constexpr double kOldBatterFactor = 1.2;
constexpr double kFloor = 3, kModernCap = 100, kEarlyCap = 200, kLeap = 75;
// The thrower's season for his error level: the era table's seasons with
// error figures, 2007 past them, league 1 outside the two leagues.
constexpr SeasonReading kThrowerSeason{.FirstYear = 1876, .LastYear = 2011, .OutsideYear = 2007, .LastLeague = 2};
namespace pr = records::player;

double FieldingValue(int position, int player) {
  const int side = G().FieldingSide;
  if (side < 1 || side > 2 || player < 0 || player >= league::kRatingPlayers) return 1;
  return league::PositionRatings().PositionFieldingValues[Z(position)][Z(side)][Z(player)];
}

// The fielder's replay record against his value: the better one fields
// better than rated, the worse one worse.
double ReplayCorrection(int position, int fielder) {
  const auto line = FieldingPlayer(fielder).Fielding(position, 2);
  const int errors = line.Get(fl::Errors);
  int chances = line.Get(fl::Putouts) + line.Get(fl::Assists) + errors;
  if (chances == 0) chances = 1;
  const double replay = static_cast<double>(chances - errors) / chances;
  const double rated = FieldingValue(position, fielder);
  if (line.Get(fl::Games) < kReplayGamesNeeded || replay <= 0 || rated <= 0) return 1;
  const double d = replay - rated;
  if (d > 0.001 * R(10)) return 1.5;
  if (d < -0.001 * R(10)) return 0.5;
  return 1;
}

// The years compared are the records' own.
bool ReplayCorrectionApplies(int fielderYear) {
  const GameState& g = G();
  const int batterYear = BattingPlayer(g.CurrentBatter).Get(pr::Year);
  const int pitcherYear = FieldingPlayer(g.CurrentPitcher).Get(pr::Year);
  if (std::abs(batterYear - pitcherYear) < kSameEraYears || g.GameEraCode == kStandardEra) return true;
  if (g.GameEraCode < kFirstChosenEra) return false;
  int year = 0, league = 0;
  GameEraSeasonOf(g.GameEraCode, year, league);
  return year == fielderYear;
}

}  // namespace

void RollFieldingError() {
  GameState& g = G();
  RunningState& s = S();
  s.ThrowError = false;
  const int position = g.BallFielder;
  if (g.ResultCode == ResultCode::Double || position < 1 || position > 9) return;
  if (g.Inning >= LastInning() && g.BattingSide == 2) return;

  const int fielder = FielderAt(position);
  Finder().ChanceScale = kErrorScale;
  double v = (1 - FieldingValue(position, fielder)) * kErrorScale + 1;

  const records::PlayerRecord& thrower = FieldingPlayer(fielder);
  const records::PlayerRecord& batter = BattingPlayer(g.CurrentBatter);
  const int fielderYear = thrower.Get(pr::Year);
  const int batterYear = batter.Get(pr::Year);
  // A batter's season the table does not hold is read as the result finder
  // reads it (2010, league 1).
  const league::EraSeason batterSeason = league::EraSeasonOf(batterYear, batter.Get(pr::League));
  v *= EraErrorFactor(batterSeason, RecordSeason(thrower, kThrowerSeason));
  if (ReplayCorrectionApplies(fielderYear)) v *= ReplayCorrection(position, fielder);
  if (position == 7) v *= kLeftFieldFactor;
  double e = v / kErrorScale * kErrorScale * kErrorsPerValue;
  if (batterYear <= 1980 + R(20)) e *= kOldBatterFactor;
  if (thrower.Fielding(position, 1).Get(fl::Errors) == 0 && e < kFloor) e = kFloor;
  const double cap = fielderYear >= 1930 + R(20) ? kModernCap : kEarlyCap;
  e = std::min(e, cap);
  if (e > 3 + R(20) && e < kLeap) e = kLeap;
  if (!NobodyWatchesPlay() && Finder().FakeResultsVisible) e = Finder().FakeThrowingError ? kErrorScale : 0;
  if (R(kErrorScale) < e) s.ThrowError = true;
  // The runner from third scores on the catch; no throw of his can go astray.
  if ((g.BasesOccupied == "3" || g.BasesOccupied == "123") && g.ResultCode == ResultCode::FlyOut) s.ThrowError = false;
}

void ChargeFieldingError() {
  const int position = G().BallFielder;
  if (position < 1 || position > 9) return;
  ChargeError({.Position = position, .PreventedOut = false});
  auto& tallies = TheResultTallies();
  ++tallies.ThrowingErrorTotal;
  ++tallies.ThrowingErrorsByPosition[Z(position)];
}

}  // namespace halvar::engine
