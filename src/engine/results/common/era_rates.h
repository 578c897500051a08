// The era figures the result procedures scale their chances by, all read
// through the era table's one fallback rule (league::EraSeasonOf for a
// record's season, league::EraRowWith for the row), the rule the result
// finder reads its rows by.
#pragma once

#include "league/files/era.h"
#include "records/player_record.h"

namespace halvar::engine {

// How a rule reads a record's season in the era table: a year before
// `FirstYear` or after `LastYear` as `OutsideYear`, a league outside 1 to
// `LastLeague` as league 1. Each play's rule names its own years.
struct SeasonReading {
  int FirstYear = 1876;
  int LastYear = 9999;
  int OutsideYear = 2007;
  int LastLeague = 99;
};
league::EraSeason RecordSeason(const records::PlayerRecord& player, const SeasonReading& reading);

// A figure of a season (per 1000 at bats), from the nearest row that has it.
double EraFigure(const league::EraSeason& season, records::At<double> figure);

// The error rate of a season (league::EraErrorRate: never 0).
double EraErrorRate(const league::EraSeason& season);

// The error rate the game-era rule (GameEraCode) aims at: the mean of the
// batter's and the fielder's seasons for "Standard Batter/Pitcher Average",
// the cross-era rate, or the rate of the season the rule names.
double GameEraErrorRate(const league::EraSeason& batter, const league::EraSeason& fielder);
// The factor an error chance is multiplied by: the aimed-at rate over the
// fielder's season's rate.
double EraErrorFactor(const league::EraSeason& batter, const league::EraSeason& fielder);

}  // namespace halvar::engine
