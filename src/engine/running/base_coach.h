// The base coach's question as the chance decisions put it: who answers (the
// computer, or the side's manager through the question window or the
// head-to-head peer), the question's shared values, and the one line at a
// time that a decision shows while it narrates. The window and the presenter
// are seams; their headless defaults never wait: the question takes its
// default answer, no, and a line is only written.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "league/files/manager_kind.h"
#include "platform/binding.h"

namespace halvar::engine {

// The question as the window, the peer and the callers read it.
struct BaseCoachState {
  std::string BaseCoachQuestion;          // the full question, with its chance text when shown
  std::array<std::int32_t, 5> BaseCoachChance{};  // per cent: 0 the batter or the play, 1..3 a runner's base
  std::int32_t BaseCoachRunnerIndex = 0;  // the entry asked about
  std::int32_t BaseCoachSide = 0;         // the side whose manager answers
  std::int32_t BaseCoachRunner = 0;       // the runner's game-player index, sent with the question
  std::int32_t BaseCoachShowing = 0;      // 1 while the question window is up (the window sets it)
};
BaseCoachState& BaseCoach();
void ResetBaseCoachState();

// What the decisions ask of the presenter and the question window.
struct ChanceView {
  virtual ~ChanceView() = default;
  // Puts BaseCoachQuestion to the manager of BaseCoachSide and returns with
  // the answer in RunnerSent (true: yes). Headless: no.
  virtual void AskBaseCoach();
  // Shows play line `line` at once, in the rows the presenter's walk left.
  virtual void ShowPlayLine(int /*line*/) {}
  // The same for a substitution's announcement: without the chalkboard video
  // and the play's sound effects.
  virtual void ShowQuietPlayLine(int /*line*/) {}
};
// Bound to the headless default; a window, a peer or a test puts its own in
// force for a while with a platform::ScopedBinding.
platform::Binding<ChanceView>& ChanceViewBinding();
ChanceView& TheChanceView();

// The game preferences "Computer Base Coach" and "Computer Base Stealing"
// as a game reads them: off on the head-to-head host, where each manager
// answers for his own side, without the setup being changed.
bool ComputerBaseCoachOn();
bool ComputerBaseStealingOn();

// The computer answers a question of the side whose decider is `decider`:
// when that decider is the computer, when the game preference "Computer
// Base Coach" is on, or while the quick zoom plays ahead.
bool ComputerAnswers(league::ManagerKind decider);

// " Out chance 50%." or " Safe chance 50%." when the league shows chances, else "".
std::string ChanceText(std::string_view kind, int chance);

// Asks the prepared question of `side`'s manager (BaseCoachQuestion set by
// the caller); the answer is left in RunnerSent.
void AskSideManager(int side);

// A decision's line: the count raised, the text stored (cut to the width)
// with its cue, and shown unless nobody watches. Returns the line, 0 when
// all are used.
int WriteDecisionLine(std::string_view text, int cue = 0);
// The same, with the line's animation targets set by `targets(line)` before it is shown.
int WriteDecisionLine(std::string_view text, int cue, const std::function<void(int)>& targets);
// Shows a line already written (nothing when nobody watches).
void ShowDecisionLine(int line);

}  // namespace halvar::engine
