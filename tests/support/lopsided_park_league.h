// A league season and a park that favours left-handed hitters only, for the
// park-adjusted ERA+: the park's left-handed norm is 5.9, its right-handed one
// and the reference park's 4.2, so the blend of both hands (4.77) gives a park
// factor of 1.082, while the right-handed norm alone would give none.
#pragma once

#include "league/files/league_state.h"
#include "records/era_record.h"
#include "records/park_record.h"
#include "records/player_record.h"
#include "records/stat_lines.h"

namespace halvar::testing {

inline constexpr int kLopsidedYear = 1927;
inline constexpr int kLopsidedLeague = 1;
inline constexpr int kLopsidedPark = 7;
inline constexpr double kLopsidedLeagueEra = 3.60;
inline constexpr double kLopsidedParkFactor = 1.08201;  // ((4.7667 / 4.2) ^ 1.2 + 1) / 2

// League rates per 1000 at bats whose norm in a neutral park is 4.2.
inline void SetWorkedExampleEraRates(records::EraRecord& era) {
  namespace e = records::era;
  era.Set(e::Hits, 260.0);
  era.Set(e::Doubles, 45.0);
  era.Set(e::Triples, 5.0);
  era.Set(e::HomeRuns, 25.0);
  era.Set(e::Walks, 90.0);
  era.Set(e::HitByPitch, 7.0);
  era.Set(e::SacrificeHits, 10.0);
  era.Set(e::SacrificeFlies, 8.0);
  era.Set(e::StolenBases, 60.0);
  era.Set(e::GroundedIntoDoublePlays, 20.0);
}

inline void SetUpLopsidedParkLeague() {
  namespace pk = records::park;
  records::EraRecord& era = league::League().era.At(kLopsidedYear, kLopsidedLeague);
  SetWorkedExampleEraRates(era);
  era.Set(records::era::EarnedRunAverage, kLopsidedLeagueEra);
  for (int park : {1, kLopsidedPark}) {
    records::ParkRecord& p = league::League().parks.ParkTable[park];
    for (int hand : {1, 2}) {
      const int hits = park == kLopsidedPark && hand == 1 ? 200 : 100;
      p.Set(pk::HitsFactor(hand, kLopsidedYear), static_cast<std::uint8_t>(hits));
      p.Set(pk::DoublesFactor(hand, kLopsidedYear), std::uint8_t{100});
      p.Set(pk::TriplesFactor(hand, kLopsidedYear), std::uint8_t{100});
      p.Set(pk::HomeRunsFactor(hand, kLopsidedYear), std::uint8_t{100});
    }
  }
}

// A pitcher of that season whose real home is the park: 3.00 in 90 innings,
// so an ERA+ of 120 unadjusted and 130 in the park.
inline records::PlayerRecord LopsidedParkPitcher() {
  namespace pl = records::player;
  namespace pt = records::pitching_line;
  records::PlayerRecord p;
  p.Set(pl::Year, static_cast<std::int16_t>(kLopsidedYear));
  p.Set(pl::League, static_cast<std::int16_t>(kLopsidedLeague));
  p.Set(pl::HomePark, static_cast<std::int16_t>(kLopsidedPark));
  p.Pitching(records::stat_set::kReal).Set(pt::OutsPitched, std::int16_t{270});
  p.Pitching(records::stat_set::kReal).Set(pt::EarnedRuns, std::int16_t{30});
  return p;
}

}  // namespace halvar::testing
