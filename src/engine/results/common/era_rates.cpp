// Era figures and error rates of seasons for the result procedures.
#include "engine/results/common/era_rates.h"

#include "engine/finder/setup.h"
#include "engine/pitch/game_state.h"

namespace halvar::engine {

namespace era = records::era;

namespace {
constexpr int kStandardEra = 0;
constexpr int kCrossEra = 1;
constexpr double kAtBatsPerRate = 1000;
}  // namespace

league::EraSeason PlayerEraSeason(const records::PlayerRecord& player) {
  return league::EraSeasonOf(player.Get(records::player::Year), player.Get(records::player::League));
}

double EraFigure(const league::EraSeason& season, records::At<double> figure) {
  return league::EraRowWith(season.Year, season.League, figure).Get(figure);
}

double EraErrorRate(const league::EraSeason& season) {
  const records::EraRecord& row = league::EraRowWith(season.Year, season.League, era::Errors);
  const double inPlay = kAtBatsPerRate - row.Get(era::Hits) - row.Get(era::Strikeouts);
  return inPlay > 0 ? row.Get(era::Errors) / inPlay : 0;
}

double GameEraErrorRate(const league::EraSeason& batter, const league::EraSeason& fielder) {
  const int rule = TheGame().GameEraCode;
  if (rule == kStandardEra) return (EraErrorRate(batter) + EraErrorRate(fielder)) / 2;
  if (rule == kCrossEra) return kCrossEraErrorRate;
  league::EraSeason chosen;
  GameEraSeasonOf(rule, chosen.Year, chosen.League);
  return EraErrorRate(chosen);
}

double EraErrorFactor(const league::EraSeason& batter, const league::EraSeason& fielder) {
  const double own = EraErrorRate(fielder);
  return own > 0 ? GameEraErrorRate(batter, fielder) / own : 1;
}

}  // namespace halvar::engine
