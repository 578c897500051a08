// The base coach's question: who answers, and its seams.
#include "engine/running/base_coach.h"

#include "engine/core/finder_state.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/game_state.h"
#include "engine/running/continuation.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "platform/state_reset.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"

namespace halvar::engine {

namespace {

// Holds the base coach question and the view that puts it to a manager or shows a decision's line.
// A caller writes the question, AskSideManager records whose manager answers and calls the bound
// view, and the answer comes back in the finder's RunnerSent. Decision lines take a similar path:
// stored first, given cue and targets, then passed to the view if somebody is watching.
BaseCoachState gBaseCoach;
ChanceView gHeadlessView;
// Starts out bound to the headless view, which is declared first because the binding refers to it.
platform::Binding<ChanceView> gView{gHeadlessView};

bool LinesAreShown() { return !NobodyWatchesPlay() && !ZoomingAhead(); }

}  // namespace

BaseCoachState& BaseCoach() { return gBaseCoach; }
void ResetBaseCoachState() { gBaseCoach = BaseCoachState{}; }

// Through the dialogs: headless, or when the countdown runs out, the answer is no.
void ChanceView::AskBaseCoach() {
  auto& f = Finder();
  // Cleared before the dialog opens, so an answer left from an earlier question cannot be read as
  // a yes while this one waits.
  f.RunnerSent = false;
  const bool yes = platform::AskYesNo(BaseCoach().BaseCoachQuestion, "Base Coach", false);
  f.RunnerSent = yes;
}

platform::Binding<ChanceView>& ChanceViewBinding() { return gView; }
ChanceView& TheChanceView() { return gView.Get(); }

bool ComputerBaseCoachOn() {
  return !TheGame().InternetConnected &&
         league::League().setup.GameSetup.Get(records::game_setup::ComputerBaseCoach) == 1;
}

bool ComputerBaseStealingOn() {
  return !TheGame().InternetConnected &&
         league::League().setup.GameSetup.Get(records::game_setup::ComputerBaseStealing) == 1;
}

bool ComputerAnswers(league::ManagerKind decider) { return decider == league::ManagerKind::Computer || ComputerBaseCoachOn() || ZoomingAhead(); }

std::string ChanceText(std::string_view kind, int chance) {
  // Any setting other than 1 gives an empty text, so callers can append the result without testing
  // the setting.
  if (league::League().rules.LeagueRules.Get(records::league_rules::ShowChance) != 1) return {};
  return " " + std::string(kind) + " chance" + platform::Str(chance) + "%.";
}

void AskSideManager(int side) {
  BaseCoach().BaseCoachSide = side;
  TheChanceView().AskBaseCoach();
}

// Passes a function that does nothing, not an empty one, because the full version calls targets
// without testing it.
int WriteDecisionLine(std::string_view text, int cue) { return WriteDecisionLine(text, cue, [](int) {}); }

int WriteDecisionLine(std::string_view text, int cue, const std::function<void(int)>& targets) {
  const int line = AppendPlayLine(text);
  // With no line left, the cue, the targets and the display are all skipped.
  if (line == 0) return 0;
  if (cue != 0) SetPlayLineCue(line, cue);
  // Targets are set before the line is shown, since the view shows it at once.
  targets(line);
  ShowDecisionLine(line);
  return line;
}

void ShowDecisionLine(int line) {
  // The line test lets a caller pass on the 0 of a failed write.
  if (line > 0 && LinesAreShown()) TheChanceView().ShowPlayLine(line);
}

namespace {
// Registers the reset of the question's values only; the bound view is not touched by it.
const platform::StateResetRegistrar kStateReset{"base coach question", &ResetBaseCoachState};
}  // namespace

}  // namespace halvar::engine
