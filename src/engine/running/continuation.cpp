// The continuation table and its resumption.
#include "engine/running/continuation.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/results/common/cross_calls.h"
#include "engine/results/install.h"
#include "engine/core/running_state.h"
#include "league/files/game_session.h"
#include "league/files/league_state.h"
#include "platform/dialogs.h"
#include "platform/state_reset.h"

namespace halvar::engine {

namespace {

using enum ResultCode;

constexpr std::array<ResultCode, 12> kWords = {
    FirstAndThirdSteal, ContinueBallWildPitch, ContinueBallPassedBall, GroundBallContinue,
    FlyOutContinue,     SingleContinue,        DoubleContinue,         StretchSingle,
    StretchDouble,      StretchTriple,         OutfieldChanceContinue, InfieldChanceContinue};

struct ContinuationTable {
  std::array<std::function<void()>, kWords.size()> procedures;
  std::array<bool, kWords.size()> reported{};
  bool builtInsAdded = false;  // the program's own decisions are in
};

// The table, with the program's own decisions put in on first use and again
// after a reset of the program state; a cleared table stays empty.
ContinuationTable& Table() {
  static ContinuationTable table;
  if (!table.builtInsAdded) {
    table.builtInsAdded = true;
    InstallContinuationProcedures();
  }
  return table;
}

int IndexOf(ResultCode word) {
  const auto it = std::find(kWords.begin(), kWords.end(), word);
  return it == kWords.end() ? -1 : static_cast<int>(it - kWords.begin());
}

void ReportOnce(int index) {
  auto& reported = Table().reported[static_cast<std::size_t>(index)];
  if (reported) return;
  reported = true;
  auto& text = league::League().MessageText;
  text = "No decision settles \"" + std::string(ResultCodeWord(kWords[static_cast<std::size_t>(index)])) +
         "\"; the runners stay where they are.";
  platform::ShowMessage(text, "Warning!");
}

}  // namespace

std::span<const ResultCode> ContinuationWords() { return kWords; }

bool RegisterContinuationProcedure(ResultCode word, std::function<void()> procedure) {
  const int index = IndexOf(word);
  if (index < 0) return false;
  Table().procedures[static_cast<std::size_t>(index)] = std::move(procedure);
  return true;
}

void ClearContinuationProcedures() {
  // One reach of the table: a second would find it empty and put the built-ins back.
  auto& table = Table();
  table = ContinuationTable{};
  table.builtInsAdded = true;
}

bool HasContinuationProcedure(ResultCode word) {
  const int index = IndexOf(word);
  return index >= 0 && static_cast<bool>(Table().procedures[static_cast<std::size_t>(index)]);
}
void ForgetReportedContinuations() { Table().reported = {}; }

void ResumeContinuation() {
  if (league::Session().InternetGame == "Y") return;
  GameState& g = TheGame();
  Finder().RunnerSent = "N";
  Running().RunnerSentHome.clear();
  Running().ThrowHome = "N";
  g.ActiveContinuation = g.ContinuationCode;
  const int index = IndexOf(g.ContinuationCode);
  if (index < 0) return;
  // A copy: the procedure may register others while it runs.
  const std::function<void()> decide = Table().procedures[static_cast<std::size_t>(index)];
  if (!decide) {
    ReportOnce(index);
    g.ContinuationCode = None;
    return;
  }
  decide();
}

bool NobodyWatchesPlay() {
  const GameState& g = TheGame();
  return g.ScreenlessPlay == 1 || g.QuickPlayOn == 1;
}

bool ZoomingAhead() { return TheGame().QuickZoomTarget != "N"; }

void SettleContinuationAtOnce() {
  GameState& g = TheGame();
  if (g.ContinuationCode == None) return;
  ResumeContinuation();
  g.ContinuationCode = None;
  // As after a shown play's decision: a run the decision scored may end the game.
  Call(CrossCalls().CheckGameEndOnPlay);
}

bool SettleContinuationIfUnwatched(bool whileZooming) {
  const GameState& g = TheGame();
  if (g.ContinuationCode == None) return false;
  if (!NobodyWatchesPlay() && !(whileZooming && ZoomingAhead())) return false;
  SettleContinuationAtOnce();
  return true;
}

namespace {
// Back to the program's own decisions, none reported yet.
const platform::StateResetRegistrar kStateReset{"continuation table", [] { Table() = ContinuationTable{}; }};
}  // namespace

}  // namespace halvar::engine
