// The continuation table and its resumption.
#include "engine/running/continuation.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/finder/state.h"
#include "engine/pitch/game_state.h"
#include "engine/running/running_state.h"
#include "league/files/game_session.h"
#include "league/files/league_state.h"
#include "platform/dialogs.h"
#include "platform/state_reset.h"

namespace halvar::engine {

namespace {

namespace c = continuation;

constexpr std::array<std::string_view, 12> kWords = {
    c::kFirstAndThirdSteal, c::kWildPitchRunners, c::kPassedBallRunners, c::kGroundBall,
    c::kFlyOut,             c::kSingle,           c::kDouble,            c::kStretchSingle,
    c::kStretchDouble,      c::kStretchTriple,    c::kOutfieldChance,    c::kInfieldChance};

struct ContinuationTable {
  std::array<std::function<void()>, kWords.size()> procedures;
  std::array<bool, kWords.size()> reported{};
};

ContinuationTable& Table() {
  static ContinuationTable table;
  return table;
}

int IndexOf(std::string_view word) {
  const auto it = std::find(kWords.begin(), kWords.end(), word);
  return it == kWords.end() ? -1 : static_cast<int>(it - kWords.begin());
}

void ReportOnce(int index) {
  auto& reported = Table().reported[static_cast<std::size_t>(index)];
  if (reported) return;
  reported = true;
  auto& text = league::League().MessageText;
  text = "No decision settles \"" + std::string(kWords[static_cast<std::size_t>(index)]) +
         "\"; the runners stay where they are.";
  platform::ShowMessage(text, "Warning!");
}

}  // namespace

std::span<const std::string_view> ContinuationWords() { return kWords; }
bool IsContinuationWord(std::string_view word) { return IndexOf(word) >= 0; }

bool RegisterContinuationProcedure(std::string_view word, std::function<void()> procedure) {
  const int index = IndexOf(word);
  if (index < 0) return false;
  Table().procedures[static_cast<std::size_t>(index)] = std::move(procedure);
  return true;
}

void ClearContinuationProcedures() { Table() = ContinuationTable{}; }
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
    g.ContinuationCode = std::string(c::kNone);
    return;
  }
  decide();
}

bool NobodyWatchesPlay() {
  const GameState& g = TheGame();
  return g.ScreenlessPlay == 1 || g.QuickPlayOn == 1;
}

bool ZoomingAhead() { return TheGame().QuickZoomTarget != c::kNone; }

void SettleContinuationAtOnce() {
  GameState& g = TheGame();
  if (g.ContinuationCode.empty() || g.ContinuationCode == c::kNone) return;
  ResumeContinuation();
  g.ContinuationCode = std::string(c::kNone);
}

bool SettleContinuationIfUnwatched(bool whileZooming) {
  const GameState& g = TheGame();
  if (g.ContinuationCode.empty() || g.ContinuationCode == c::kNone) return false;
  if (!NobodyWatchesPlay() && !(whileZooming && ZoomingAhead())) return false;
  SettleContinuationAtOnce();
  return true;
}

namespace {
const platform::StateResetRegistrar kStateReset{"reported continuations", &ForgetReportedContinuations};
}  // namespace

}  // namespace halvar::engine
