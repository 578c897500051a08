// Result-finder working values kept by the pitch model, the late adjustments and the outcome roll.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace halvar::engine {

// The pitch-count figures of the loaded clubs are the team load's
// (league/loader/pitch_count_figures.h); the model keeps the match-up's.
struct PitchModelState {
  // set by the play set-up of every real play and never cleared
  std::int32_t RealPlayStarted = 0;

  // --- figures of the match-up, set by the deciding-pitch chance and the
  // count factors and read again by the pitch decision ---
  double ExpectedPitchesPerPA = 0;      // E, of this batter against this pitcher
  double EraPitchesPerPA = 0;           // the game era's pitches per plate appearance
  double GameInPlayShare = 0;           // the game era's in-play share
  double BatterSeasonInPlayShare = 0;   // of the batter's season
  double PitcherSeasonInPlayShare = 0;  // of the pitcher's season
  double BatterStrikeoutWalkRatio = 0;  // real strikeouts / (walks + 1) against this hand
  double PitcherStrikeoutWalkRatio = 0;
  double BatterEraStrikeoutWalkRatio = 0;   // the same of the batter's season
  double PitcherEraStrikeoutWalkRatio = 0;  // the same of the pitcher's season

  // --- written by the outcome roll ---
  std::int32_t TripleFromHomeRunRoll = 0;  // 1 when an early-era home run was played as a triple
  double BangBangShare = 0;                // close plays at first per 1000
  double SinglesBand = 0;                  // hits threshold less the doubles threshold
};

}  // namespace halvar::engine
