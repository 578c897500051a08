// The continuation table and its resumption.
#include "engine/running/continuation.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/running/decisions.h"
#include "engine/running/chance_decisions.h"
#include "engine/core/running_state.h"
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

// The decision of each word, in the order of kWords, fixed when the program is built.
constexpr std::array<void (*)(), kWords.size()> kDecisions = {
    &engine::DecideFirstAndThirdSteal, &engine::DecideWildPitchRunners, &engine::DecideWildPitchRunners,
    &engine::DecideGroundBallRunners,  &engine::DecideFlyOutRunners,    &engine::DecideSingleRunners,
    &engine::DecideDoubleRunners,      &engine::StretchSingle,          &engine::StretchDouble,
    &engine::StretchTriple,            &engine::DecideOutfieldChance,   &engine::DecideInfieldChance};

// What tests put over the built-in decisions (ContinuationStandIns), and the
// words already reported.
struct ContinuationOverlay {
  std::array<std::function<void()>, kWords.size()> standIns;
  std::array<bool, kWords.size()> replaced{};
  std::array<bool, kWords.size()> reported{};
};

ContinuationOverlay& Overlay() {
  static ContinuationOverlay overlay;
  return overlay;
}

void ReportOnce(int index) {
  auto& reported = Overlay().reported[static_cast<std::size_t>(index)];
  if (reported) return;
  reported = true;
  auto& text = league::League().MessageText;
  text = "No decision settles \"" + std::string(ResultCodeWord(kWords[static_cast<std::size_t>(index)])) +
         "\"; the runners stay where they are.";
  platform::ShowMessage(text, "Warning!");
}

}  // namespace

std::span<const ResultCode> ContinuationWords() { return kWords; }

namespace {
// Most plays leave no word ("N"): the range test settles them before the search.
int IndexOf(ResultCode word) {
  if (!codes::IsContinuationCode(word)) return -1;
  const std::span<const ResultCode> words = ContinuationWords();
  const auto it = std::find(words.begin(), words.end(), word);
  return it == words.end() ? -1 : static_cast<int>(it - words.begin());
}
}  // namespace

struct ContinuationStandIns::Kept {
  ContinuationOverlay overlay;
};

ContinuationStandIns::ContinuationStandIns() : kept_(std::make_unique<Kept>(Kept{Overlay()})) {}
ContinuationStandIns::~ContinuationStandIns() { Overlay() = kept_->overlay; }

bool ContinuationStandIns::Put(ResultCode word, std::function<void()> standIn) {
  const int index = IndexOf(word);
  if (index < 0) return false;
  Overlay().replaced[static_cast<std::size_t>(index)] = true;
  Overlay().standIns[static_cast<std::size_t>(index)] = std::move(standIn);
  return true;
}

void ContinuationStandIns::PutBuiltIn(std::span<const ResultCode> words) {
  for (const ResultCode word : words) {
    const int index = IndexOf(word);
    if (index < 0) continue;
    Overlay().replaced[static_cast<std::size_t>(index)] = false;
    Overlay().standIns[static_cast<std::size_t>(index)] = nullptr;
  }
}

void ContinuationStandIns::EmptyAll() {
  Overlay() = ContinuationOverlay{};
  Overlay().replaced.fill(true);
}

bool HasContinuationProcedure(ResultCode word) {
  const int index = IndexOf(word);
  if (index < 0) return false;
  const auto i = static_cast<std::size_t>(index);
  return Overlay().replaced[i] ? static_cast<bool>(Overlay().standIns[i]) : kDecisions[i] != nullptr;
}

void ResumeContinuation() {
  if (engine::TheGame().Today.headToHead) return;
  GameState& g = TheGame();
  Finder().RunnerSent = false;
  Running().RunnerSentHome = SendHome::Undecided;
  Running().ThrowHome = false;
  g.ActiveContinuation = g.ContinuationCode;
  const int index = IndexOf(g.ContinuationCode);
  if (index < 0) return;
  if (!HasContinuationProcedure(g.ContinuationCode)) {
    ReportOnce(index);
    g.ContinuationCode = None;
    return;
  }
  const auto i = static_cast<std::size_t>(index);
  if (!Overlay().replaced[i]) {
    kDecisions[i]();
  } else {
    // A copy: the stand-in may put others in place while it runs.
    const std::function<void()> decide = Overlay().standIns[i];
    decide();
  }
}

bool NobodyWatchesPlay() {
  const GameState& g = TheGame();
  return g.ScreenlessPlay == 1 || g.QuickPlayOn == 1;
}

bool ZoomingAhead() { return TheGame().QuickZoomTarget.has_value(); }

void SettleContinuationAtOnce() {
  GameState& g = TheGame();
  if (g.ContinuationCode == None) return;
  ResumeContinuation();
  g.ContinuationCode = None;
  // As after a shown play's decision: a run the decision scored may end the game.
  seam::CheckGameEndOnPlay();
}

bool SettleContinuationIfUnwatched(bool whileZooming) {
  const GameState& g = TheGame();
  if (g.ContinuationCode == None) return false;
  if (!NobodyWatchesPlay() && !(whileZooming && ZoomingAhead())) return false;
  SettleContinuationAtOnce();
  return true;
}

void CheckGameEndAfterPlay() {
  if (TheGame().Today.headToHead) return;
  // A decision's settle ran it already; twice over it changes nothing more.
  seam::CheckGameEndOnPlay();
}

namespace {
// Back to the program's own decisions, none reported yet.
const platform::StateResetRegistrar kStateReset{"continuation stand-ins", [] { Overlay() = ContinuationOverlay{}; }};
}  // namespace

}  // namespace halvar::engine
