// The batting events a play credits to a batter and his pitcher, and the
// situations the current game's tallies keep them by.
#pragma once

namespace halvar::engine {

enum class BattingEvent : int {
  Hit,              // every hit, the single included
  Double,           // besides the hit
  Triple,
  HomeRun,
  Walk,             // every walk, the intentional one included
  IntentionalWalk,  // besides the walk
  HitByPitch,
  Strikeout,
  SacrificeFly,
};
inline constexpr int kBattingEvents = 9;

// The per-game tallies beside the player records (the box file keeps them).
enum class GameSituation : int {
  PinchHit,               // the batter was sent up to pinch hit
  TwoOutChance,           // two outs and a runner on second or third
  ScoringPosition,        // a runner on second or third
  ScoringPositionTwoOut,  // the same with two outs
  BasesLoaded,
};
inline constexpr int kGameSituations = 5;

}  // namespace halvar::engine
