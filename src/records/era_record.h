// One league-season of "Baseball-Era.dat": the league's name and its norms
// (rates per 1000 at bats, runs per game, earned run average, averages).
#pragma once

#include <array>
#include <cstdint>

#include "records/codec.h"

namespace halvar::records {

// 184 bytes of fields in a 300-byte file record.
struct EraRecord : Image<184> {
  static constexpr std::size_t kRecordLength = 300;
};

namespace era {

inline constexpr int kFirstYear = 1876;
inline constexpr int kLastYear = 2100;
inline constexpr int kLeagues = 20;
inline constexpr int kRecordCount = (kLastYear - kFirstYear + 1) * kLeagues;  // 4500

// The record of a season and league, numbered from 1 by year, then league.
constexpr int RecordNumber(int year, int league) { return (year - kFirstYear) * kLeagues + league; }

inline constexpr TextAt<30> LeagueName{0};
inline constexpr At<std::int16_t> Games{30};
inline constexpr At<double> Hits{40};
inline constexpr At<double> Doubles{48};
inline constexpr At<double> Triples{56};
inline constexpr At<double> HomeRuns{64};
inline constexpr At<double> Walks{72};
inline constexpr At<double> Strikeouts{80};
inline constexpr At<double> HitByPitch{88};
inline constexpr At<double> SacrificeHits{96};
inline constexpr At<double> SacrificeFlies{104};
inline constexpr At<double> StolenBases{112};
inline constexpr At<double> GroundedIntoDoublePlays{120};
inline constexpr At<double> Errors{128};
inline constexpr At<double> RunsPerGame{136};
inline constexpr At<double> EarnedRunAverage{144};
inline constexpr At<double> BattingAverage{152};
inline constexpr At<double> OnBasePercentage{160};
inline constexpr At<double> SluggingPercentage{168};

inline constexpr std::array kLayout = {
    Spec("LeagueName", LeagueName),
    Spec("Games", Games),
    Reserved(32, 8),
    Spec("Hits", Hits),
    Spec("Doubles", Doubles),
    Spec("Triples", Triples),
    Spec("HomeRuns", HomeRuns),
    Spec("Walks", Walks),
    Spec("Strikeouts", Strikeouts),
    Spec("HitByPitch", HitByPitch),
    Spec("SacrificeHits", SacrificeHits),
    Spec("SacrificeFlies", SacrificeFlies),
    Spec("StolenBases", StolenBases),
    Spec("GroundedIntoDoublePlays", GroundedIntoDoublePlays),
    Spec("Errors", Errors),
    Spec("RunsPerGame", RunsPerGame),
    Spec("EarnedRunAverage", EarnedRunAverage),
    Spec("BattingAverage", BattingAverage),
    Spec("OnBasePercentage", OnBasePercentage),
    Spec("SluggingPercentage", SluggingPercentage),
    Reserved(176, 8),
};
static_assert(Contiguous(kLayout, EraRecord::kSize));

}  // namespace era
}  // namespace halvar::records
