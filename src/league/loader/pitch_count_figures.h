// The pitch-count figures of the loaded players: each one's share of plate
// appearances that end with the ball in play and the pitches he sees or
// throws per plate appearance, as a batter and as a pitcher, against each
// hand. Worked out from the real lines and the era norms of his season at
// every team load; the daily roster status and the result finder read them.
#pragma once

#include <array>

#include "league/files/team_slots.h"

namespace halvar::league {

// Splits: 1 against left-handers, 2 against right-handers, 3 both; 0 unused.
inline constexpr int kPitchCountSplits = 4;
// [split 0..3][team slot 0..3][player 0..101]
using PitchCountTable =
    std::array<std::array<std::array<double, kStatusPlaces>, kExtraSlots>, kPitchCountSplits>;

struct PitchCountFiguresState {
  PitchCountTable BatterInPlayRate{};
  PitchCountTable PitcherInPlayRate{};
  PitchCountTable BatterPitchesPerPA{};
  PitchCountTable PitcherPitchesPerPA{};
  // The league whose era norms every player of a load is measured against:
  // the last own player's the usage pass handled (kept from the load before
  // when it handled none); outside 1..2 it becomes 1.
  std::int32_t EraLookupLeague = 0;
};

PitchCountFiguresState& PitchCountFigures();
void ResetPitchCountFigures();

// A pitcher's pitches per batter faced of the team load's figures (split
// `set`: 1 against left-handers, 2 right-handers, 3 both).
inline double& PitchCountFigure(int player, int slot, int set) {
  return PitchCountFigures().PitcherPitchesPerPA[static_cast<std::size_t>(set)][static_cast<std::size_t>(slot)]
                                                [static_cast<std::size_t>(player)];
}

// Players 1 to 100 of team slot `slot` (0..3; the tables hold no other slot,
// so another writes nothing): the four figures of splits 1 to 3.
void SetPitchCountData(int slot);

}  // namespace halvar::league
