// The computer manager's pitching and pinch-hitting globals: the bullpen
// situation the last assessment left, the pitcher the pinch-hit decision let
// bat, the bench hitter it chose, and the flags of a computer substitution.
// One instance for the run, reached through `PitchingManager()`.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace halvar::engine {

// The job a reliever is wanted for.
enum class ReliefRole { Closer, Setup, Long, Mopup };

struct PitchingManagerState {
  // --- the bullpen situation (recomputed by every assessment) ---
  ReliefRole ReliefRoleNeeded = ReliefRole::Setup;
  std::int32_t BullpenPick = 0;
  std::int32_t SetupPick = 0;
  std::int32_t LateReliefCandidate = 0;
  std::int32_t SetupCandidate = 0;
  std::int32_t OutsToRegulationEnd = 0;
  double StarterCompleteGameRate = 0;
  std::int32_t ReliefPitchThreshold = 100;  // kept where the inning table is silent
  std::array<std::int32_t, 4> DueBatterHand{};  // elements 1..3
  std::int32_t CloserCalledEarly = 0;
  std::int32_t PitchesLeft = 0;
  double LastInningsPerAppearance = 0;  // of the last reliever the scan looked at
  std::int32_t StartingPitcherCount = 0;  // the starters of the general manager's last roster count

  // --- the pitcher the pinch-hit decision let bat ---
  std::int32_t KeptPitcher = 0;
  std::int32_t KeptPitcherSide = 0;

  // --- a computer substitution ---
  std::int32_t ChangeApproved = 1;
  std::int32_t PitchingChangeQuestionAsked = 0;  // both cleared before every pitch
  std::int32_t PinchHitQuestionAsked = 0;
  std::int32_t LastSubstitutionKind = 0;  // 91 a new pitcher, 100 a pinch hitter

  // --- the bench hitter ---
  std::int32_t BestBenchCandidate = 0;
  double BestBenchValue = 0;
  double BatterValue = 0;
  std::int32_t PinchFound = 0;  // the pinch-hit flag of one decision
  std::int32_t PinchHittersThisHalfInning = 0;
  std::string PinchHitVersusThrows;
  std::int32_t PinchHitReplacedBatter = 0;
};

PitchingManagerState& PitchingManager();
void ResetPitchingManagerState();

}  // namespace halvar::engine
