// Result-finder working values kept by the pitch model, the late adjustments and the outcome roll.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace halvar::engine {

inline constexpr int kPitchDataSlots = 5;    // team slots 0 to 4
inline constexpr int kPitchDataPlayers = 102;  // player indexes 0 to 101

// [team slot 0..4][hand 1 left, 2 right, 3 both][player 0..101]; hand 0 unused.
using PitchDataTable = std::array<std::array<std::array<double, kPitchDataPlayers>, 4>, kPitchDataSlots>;

struct PitchModelState {
  // --- the pitch-count data of the loaded clubs (SetPitchCountData) ---
  // Pitches per plate appearance of each batter against pitchers of a hand,
  // and of each pitcher against batters of a hand.
  PitchDataTable BatterPitchesPerPA{};
  PitchDataTable PitcherPitchesPerPA{};
  // Share of plate appearances ending with a ball in play; 0 means no figure.
  PitchDataTable BatterInPlayShare{};
  PitchDataTable PitcherInPlayShare{};

  // set by the club load: 1 for a pitcher whose pitch count is only estimated
  // [team slot 0..3][player 0..101]
  std::array<std::array<std::int32_t, kPitchDataPlayers>, 4> EpcEstimated{};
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
