// The result finder's outputs and working values. Every call rebuilds them;
// screens read the seven outcome values and the match-up lines after a call.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/finder_ball_in_play_state.h"
#include "engine/finder_bookkeeping_state.h"
#include "engine/finder_pitch_model_state.h"
#include "engine/finder_situation_state.h"
#include "engine/finder_values_state.h"

namespace halvar::engine {

// Where the routing after the situational adjustments sends the call.
enum class FinderRoute { Roll, PitchModel, Bunt };

// The frame's own outputs: the outcome values, the match-up and the play's
// set-up values.
struct FinderCore {
  std::string ChancesOnly = "N";  // "Y" for a chances-only call

  // Chances out of 1000 plate appearances of the current match-up.
  double HitsPer1000 = 0;
  double DoublesPer1000 = 0;
  double TriplesPer1000 = 0;
  double HomeRunsPer1000 = 0;
  double WalksPer1000 = 0;
  double HitByPitchPer1000 = 0;
  double StrikeoutsPer1000 = 0;

  double PitchStrikeChance = 0;
  double DecidingPitchChance = 0;
  std::string MatchupHands;  // batter's side then pitcher's hand: "LR"
  std::string BatterName;
  std::string PitcherName;
  std::string FielderName;
  std::int32_t PlayRoll = 0;
  std::int32_t DirtBallMark = 0;
  FinderRoute Route = FinderRoute::Roll;
};

struct FinderState : FinderCore,
                     FinderValuesState,
                     FinderSituationState,
                     PitchModelState,
                     BallInPlayState,
                     FinderBookkeepingState {};

// The one result-finder state of the run.
FinderState& Finder();
// A fresh state (tests use this between cases).
void ClearFinderState();

}  // namespace halvar::engine
