// Fielding errors on balls in play, and the dropped third strike.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/finder/ball_in_play.h"
#include "engine/finder/stages.h"
#include "formulas/random.h"
#include "engine/core/result_codes.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "records/era_record.h"

namespace halvar::engine {

using namespace ball_in_play;

namespace {

namespace pr = records::player;
namespace pl = records::pitching_line;
namespace er = records::era;

constexpr int kLastGrounderSeason = 2011;
constexpr int kLastFlySeason = 2020;

// Early-era batters make the error balancing count for more: the exponent of
// the batter's season (each test draws its own number).
double EraExponent() {
  const int year = Batter().Get(pr::Year);
  if (year <= 1899 + formulas::RandomNumber(20)) return 1.4;
  if (year <= 1919 + formulas::RandomNumber(20)) return 1.3;
  if (year <= 1939 + formulas::RandomNumber(20)) return 1.2;
  if (year <= 1959 + formulas::RandomNumber(20)) return 1.1;
  return 1;
}

// Early-era batters sharpen the game's error balancing: each of their balls
// raises every factor still inside 0.5..1.5 to the era exponent, in the table
// itself, so the factors drift out of that band over a game and then stay.
void SharpenErrorBalancing(double exponent) {
  if (exponent <= 1) return;
  for (int position = 1; position <= 9; ++position) {
    double& f = ErrorFactor(position);
    if (f > 0.5 && f < 1.5) f = std::pow(f, exponent);
  }
}

// The fielder's error chance per 10000 before the position factors: his rated
// error share, scaled from his own season's error level to the level the game
// plays at. His own season is read within the seasons that give the play's
// error figures (to 2011 for grounders, 2020 for flies), 2007 outside them.
double RatedErrorChance(const records::PlayerRecord& fielder, double fieldingValue, int lastSeason) {
  const double c = (1 - fieldingValue) * 10000;
  const int era = Core().ActiveGameEra;
  if (era < 0) return c;
  int year = fielder.Get(pr::Year);
  if (year < er::kFirstYear || year > lastSeason) year = 2007;
  int leagueNumber = fielder.Get(pr::League);
  if (leagueNumber < 1 || leagueNumber > 3) leagueNumber = 1;
  const double own = EraErrorRate(year, leagueNumber);

  const FinderCore& core = Core();
  double target = 0;
  if (era == 0) {
    int batterYear = core.BatterYear;
    if (batterYear < 1875) batterYear = 2010;
    const int batterLeague = core.BatterLeague < 1 ? 1 : core.BatterLeague;
    target = (EraErrorRate(batterYear, batterLeague) + own) / 2;
  } else if (era == 1) {
    target = kCrossEraErrorRate;
  } else {
    target = EraErrorRate(core.GameEraYear, core.GameEraLeague);
  }
  return c * target / own;
}

void DecideGroundBallError() {
  GameState& g = TheGame();
  const int position = BallFielder();
  const int player = FielderIndex(position);
  const records::PlayerRecord& fielder = Fielder(position);
  Ball().ChanceScale = 10000;

  double c = RatedErrorChance(fielder, PositionFieldingValue(position, g.FieldingSide, player), kLastGrounderSeason);
  static constexpr double kPositionFactor[10] = {1, 0.47, 25, 2.15, 0.56, 0.34, 0.38, 1, 1, 1};
  c *= kPositionFactor[position];
  if (CatcherFatigueOn() && position == 2 && CatcherNeedsRest(g.FieldingSide, player)) c = (c + 2) * 1.3;

  const int era = Core().ActiveGameEra;
  const int yearGap = std::abs(Batter().Get(pr::Year) - Pitcher().Get(pr::Year));
  if (era == 0 || (era > 1 && fielder.Get(pr::Year) == Core().GameEraYear) || yearGap < 30)
    c *= ErrorFactor(position);

  double p = std::clamp(2.01 * c, 1.0, 2000.0);
  if (position == 2) p = std::min(p, 1000.0);
  if (formulas::RandomNumber(10000) <= p) {
    g.ResultCode = ResultCode::GroundBallError;
    BallLocation() = position;
  }
}

void DecideFlyBallError() {
  GameState& g = TheGame();
  const int position = BallFielder();
  const int player = FielderIndex(position);
  const records::PlayerRecord& fielder = Fielder(position);
  Ball().ChanceScale = 10000;

  double c = RatedErrorChance(fielder, PositionFieldingValue(position, g.FieldingSide, player), kLastFlySeason);
  const int era = Core().ActiveGameEra;
  if (era == 0 || (era > 1 && fielder.Get(pr::Year) == Core().GameEraYear))
    c *= ErrorFactor(position);

  const double p = std::clamp(0.5 * c, 1.0, 500.0);
  if (formulas::RandomNumber(10000) <= p) {
    g.ResultCode = ResultCode::FlyOutError;
    BallLocation() = position;
  }
}

void DecidePopUpError() {
  GameState& g = TheGame();
  const int position = BallFielder();
  const int player = FielderIndex(position);
  Ball().ChanceScale = 10000;

  const double c = (1 - PositionFieldingValue(position, g.FieldingSide, player)) * 10000;
  const bool catcher = position == 2;
  double p = std::max((catcher ? 0.4 : 0.01) * c, 1.0);
  if (catcher) p *= 1.3;
  p = std::min(p, 200.0);
  if (formulas::RandomNumber(10000) <= p) {
    g.ResultCode = ResultCode::PopOutError;
    BallLocation() = position;
    if (catcher && formulas::RandomNumber(10) <= 9) g.ResultCode = ResultCode::FoulError;
  }
}

void DecideDroppedThirdStrike() {
  GameState& g = TheGame();
  if (RunnerOn(1) && g.Outs != 2) return;
  const auto pitching = Pitcher().Pitching(1);
  const double pitcherTerm =
      static_cast<double>(pitching.Get(pl::WildPitches)) / (pitching.Get(pl::BattersFaced) + 1.0) * 140;
  const records::PlayerRecord& catcher = Fielder(2);
  const double catcherGames = FieldingOf(catcher, 2, 1).games;
  const double catcherTerm = static_cast<double>(catcher.Get(pr::PassedBalls, 1)) / (catcherGames + 1) * 35;
  const double p = std::min(pitcherTerm + catcherTerm, 50.0);

  if (formulas::RandomNumber(1000) <= p && g.SacrificeBuntOn != CallState::On) {
    g.ResultCode = ResultCode::StrikeoutReached;
    if (formulas::RandomNumber(100) == 1) g.ResultCode = ResultCode::StrikeoutReachedSecond;
    const int r = formulas::RandomNumber(20);
    if (catcherGames == 0 && r == 1) g.ResultCode = ResultCode::StrikeoutReachedSecond;
  }
  if (g.ResultCode == ResultCode::StrikeoutReachedSecond && RunnersOnBase() == 0) g.ResultCode = ResultCode::Strikeout;
}

}  // namespace

void DecideFieldingError() {
  const ResultCode code = TheGame().ResultCode;
  SharpenErrorBalancing(EraExponent());
  const int position = BallFielder();
  const bool fielded = position >= 1 && position <= 9;
  // A ball without a fielder (nothing placed it) cannot be misplayed.
  if (code == ResultCode::GroundBall && fielded) DecideGroundBallError();
  else if (code == ResultCode::FlyOut && fielded) DecideFlyBallError();
  else if (code == ResultCode::PopOut && fielded) DecidePopUpError();
  else if (code == ResultCode::Strikeout) DecideDroppedThirdStrike();
}

}  // namespace halvar::engine
