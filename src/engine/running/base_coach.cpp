// The base-coach question: a yes or no to the manager of one side, through
// the dialogs, so a headless game takes the countdown's answer and never waits.
#include "engine/finder/state.h"
#include "engine/running/decisions.h"
#include "engine/running/running_state.h"
#include "platform/dialogs.h"

namespace halvar::engine {

namespace {
constexpr const char* kBaseCoachTitle = "Base Coach";
}  // namespace

void AskBaseCoach() {
  auto& f = Finder();
  f.RunnerSent = "N";
  // No answer, or the countdown running out, is no.
  const bool yes = platform::AskYesNo(Running().BaseCoachQuestion, kBaseCoachTitle, false);
  f.RunnerSent = yes ? "Y" : "N";
}

}  // namespace halvar::engine
