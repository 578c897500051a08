// The values the base-running decisions share between the play that stops for
// a decision, the decision that settles it and the throws it hands on to:
// the decision frame (kept for the game; each decision sets afresh what it
// uses) and the marks of one play (cleared before every play).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/game_state_types.h"

namespace halvar::engine {

// How close a play at a base looks, as the throw's lines tell it; None until
// the play is judged.
enum class CloseCall : std::uint8_t { None, Normal, Easy, Dead, Close };

// Cleared before every play (the result finder's per-play reset).
struct RunningPlayMarks {
  std::int32_t AppealPlay = 0;           // the runner who tagged up from third is appealed
  bool BadThrow = false;            // the close play's throw is off line
  std::int32_t DoubleThrowMade = 0;      // a throw was made after a double
  std::int32_t RelayLineShown = 0;       // the ".." relay line of a single's throw is written
  std::int32_t RunnersMovedOnError = 0;  // a runner moved up on the throwing error
  std::int32_t StretchBase = 0;          // 3 or 4: the base of a double's or triple's stretch
  Ruling StretchVerdict = Ruling::Undecided;  // that stretch's ruling, safe or out
  std::int32_t ThrewHomeOnGrounder = 0;  // read by the computer's next alignment choice
  std::int32_t WalkOffScoreNoted = 0;    // the walk-off's final score is in the description
  std::array<std::int32_t, 4> RunnerTargetBase{};  // by the base the runner held when the play began (0 the batter)
  std::array<std::int32_t, kMaxPlayLines + 1> LineQuickMove{};  // 1: the line's animation runs quicker
  std::array<std::int32_t, kMaxPlayLines + 1> LineThrowBase{};  // the base the line's throw goes to
};

struct RunningState {
  // --- the runner from third on a grounder, set back before each resumption ---
  SendHome RunnerSentHome = SendHome::Undecided;
  bool ThrowHome = false; // the fielder throws home

  // --- the decision frame ---
  std::array<std::int32_t, 4> RunnerSafeChance{};  // per cent by base 1..3, as the question shows it
  bool ThrowError = false;                    // the throw is ruled an error
  std::int32_t RunMargin = 0;                      // batting side's runs less the fielding side's

  // --- the runners a decision is about ---
  std::int32_t LeadRunnerBase = 0;
  std::int32_t TrailRunnerBase = 0;
  bool TrailRunnerGoes = false;
  bool CutoffOffered = false;
  bool ThrowOnLeadRunner = false;
  std::int32_t SurpriseSend = 0;            // the runner from third went though held
  std::int32_t NoThrowMade = 0;
  std::int32_t SecondRunnerTagsToThird = 0;
  std::int32_t RanStopSign = 0;
  std::int32_t MissedSendSign = 0;
  std::string RunnerName;                   // the runner the lines are about, last name trimmed

  // --- the throw and the close play ---
  std::int32_t ThrowTargetBase = 0;  // 2, 3 or 4
  std::int32_t ClosePlayChance = 0;
  CloseCall ClosePlayKind = CloseCall::None;
  std::int32_t ClosePlayRunner = 0;
  std::string BaseWord;              // "2nd", "3rd", "home" for the replay texts
  std::int32_t CutoffThrower = 0;
  std::string RelayManName;
  bool RunBeatsOut = false;     // the run from third counts though the trailing runner is out
  std::int32_t SacrificeRuleYear = 0;
  std::string HomeRunKindWord;

  RunningPlayMarks Play;
};

RunningState& Running();
// Back to the start values: with every game set-up.
void ResetRunningState();
// The marks of one play back to their start values, before every play.
void ResetRunningPlayMarks();

}  // namespace halvar::engine
