// Era figures and error rates of seasons for the result procedures.
#include "engine/results/common/era_rates.h"

#include "engine/finder/setup.h"
#include "engine/core/game_state.h"

namespace halvar::engine {


namespace {
constexpr int kStandardEra = 0;
constexpr int kCrossEra = 1;
}  // namespace

league::EraSeason RecordSeason(const records::PlayerRecord& player, const SeasonReading& reading) {
  int year = player.Get(records::player::Year);
  int league = player.Get(records::player::League);
  // The year and the league are checked separately: with the default reading, a record of 1870 in
  // league 0 becomes 2007, league 1. OutsideYear itself is not checked against the range.
  if (year < reading.FirstYear || year > reading.LastYear) year = reading.OutsideYear;
  if (league < 1 || league > reading.LastLeague) league = 1;
  return {year, league};
}

// The same figure picks the row and is then read from it, so the row fits that one figure only.
double EraFigure(const league::EraSeason& season, records::At<double> figure) {
  return league::EraRowWith(season.Year, season.League, figure).Get(figure);
}

double EraErrorRate(const league::EraSeason& season) { return league::EraErrorRate(season.Year, season.League); }

double GameEraErrorRate(const league::EraSeason& batter, const league::EraSeason& fielder) {
  const int rule = TheGame().GameEraCode;
  // The standard rule is the one branch here that uses the batter's season.
  if (rule == kStandardEra) return (EraErrorRate(batter) + EraErrorRate(fielder)) / 2;
  if (rule == kCrossEra) return league::kCrossEraErrorRate;
  league::EraSeason chosen;
  GameEraSeasonOf(rule, chosen.Year, chosen.League);
  return EraErrorRate(chosen);
}

// Under the standard rule, rates of 20 for the batter and 30 for the fielder give 25 / 30, about
// 0.83; equal rates give 1. The division relies on the fielder's rate never being 0.
double EraErrorFactor(const league::EraSeason& batter, const league::EraSeason& fielder) {
  return GameEraErrorRate(batter, fielder) / EraErrorRate(fielder);
}

}  // namespace halvar::engine
