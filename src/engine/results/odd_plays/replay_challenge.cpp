// Whether a reviewable call goes to review, and the start of the review.
#include <string>

#include "engine/core/finder_state.h"
#include "engine/core/play_values.h"
#include "engine/results/odd_plays/odd_plays_common.h"
#include "engine/results/common/play_snapshot.h"
#include "engine/results/odd_plays/replay_review.h"
#include "engine/finder/setup.h"
#include "engine/running/continuation.h"
#include "platform/binding.h"

namespace halvar::engine {

namespace {

using namespace odd_plays;
namespace lr = records::league_rules;

ReplayChallengeView gHeadlessView;
platform::Binding<ReplayChallengeView> gView{gHeadlessView};

constexpr int kComputerChallengeDraw = 39;  // the computer challenges when the chance is at least a draw of 1..39
constexpr int kCrewChiefDraw = 69;
constexpr int kBoothDraw = 79;
constexpr int kUmpiresMargin = 5;

bool IsFoulKind(const std::string& kind) { return kind == "FOUL-D" || kind == "FOUL-T" || kind == "FOUL-HR"; }

// A call no review may touch: an injury, an error or a passed ball by the
// fielding side in this half-inning, reviews off, the ninth, the bottom of the tenth.
bool Unreviewable() {
  const auto& g = G();
  const auto& f = Finder();
  const int fs = g.FieldingSide;
  const int inning = g.Inning;
  const bool inTable = fs >= 1 && fs <= kSides && inning >= 0 && inning <= kMaxInnings;
  const bool misplayed =
      inTable && (g.ErrorsByInning[Z(fs)][Z(inning)] != 0 || f.PassedBallsByInning[Z(fs)][Z(inning)] != 0);
  // A fair call ruled foul takes the whole play back, which needs the play's snapshot.
  const bool nothingToTakeBack = IsFoulKind(f.ReplayReviewPlay) && !ThePlaySnapshot().PlayersKept;
  return f.InjuredThisPlay || misplayed || g.ErrorOnPlay ||
         Rules().Get(lr::AllowReplayReviews) != 1 || InningWithoutReviews(inning, g.BattingSide) || nothingToTakeBack;
}

bool BatterOnBase() {
  const auto& g = G();
  return g.CurrentBatter > 0 && (g.RunnerOnBase[1] == g.CurrentBatter || g.RunnerOnBase[2] == g.CurrentBatter ||
                                 g.RunnerOnBase[3] == g.CurrentBatter);
}

}  // namespace

void ReplayChallengeView::ShowChallengeDialog() { DecideReplayReview(); }

platform::Binding<ReplayChallengeView>& ReplayChallengeViewBinding() { return gView; }
ReplayChallengeView& TheReplayChallengeView() { return gView.Get(); }

void SetChallengeChance() {
  auto& g = G();
  auto& f = Finder();
  auto& s = SharedPlay();
  g.ChallengeOffered = 0;
  if (Rules().Get(lr::HrReviewsOnly) == 1 && g.ResultCode != ResultCode::HomeRun) f.ReplayReviewPlay.clear();
  if (s.PlayReviewed == 1) return;
  if (Unreviewable()) f.ReplayReviewPlay.clear();
  const int side = f.ReviewingSide;
  if (side < 1 || side > kSides || f.ReplayReviewPlay.empty()) {
    g.ChallengeOffered = 0;
    return;
  }
  const bool computer = g.ManagerKind[Z(side)] == league::ManagerKind::Computer;
  const int left = g.ChallengesLeft[Z(side)];
  const int chance = f.OverturnChance;

  if (left >= 1) g.ChallengeOffered = 1;
  {
    const int r = R(kComputerChallengeDraw);
    if (computer && chance < r) g.ChallengeOffered = 0;
  }
  if (Rules().Get(lr::CrewChiefReviews) == 1) {
    const int a = R(2), b = R(kCrewChiefDraw);
    if (left == 0 && a == 1 && chance >= b + kUmpiresMargin) s.CrewChiefReview = 1;
  }
  const int boothInning = Rules().Get(lr::BoothReviewsInning);
  if (boothInning != 0 && g.Inning >= boothInning) {
    if (g.ChallengeOffered == 1) s.BoothReview = 1;  // late on, a manager's challenge is the booth's review
    const int a = R(2), b = R(kBoothDraw);
    if (a == 1 && chance >= b + kUmpiresMargin) s.BoothReview = 1;
  }
  if (s.BoothReview == 1) s.CrewChiefReview = 0;
  if (s.CrewChiefReview == 1 || s.BoothReview == 1) g.ChallengeOffered = 1;
  if (s.CrewChiefReview == 0 && s.BoothReview == 0 && computer) s.ComputerChallenge = 1;
  if (g.ChallengeOffered == 1) s.PlayReviewed = 1;
}

void StartReplayChallenge() {
  auto& g = G();
  const int side = Finder().ReviewingSide;
  if (side < 1 || side > kSides) return;
  g.LastCountedBatter = 0;
  if (NobodyWatchesPlay()) {
    DecideReplayReview();
    return;
  }
  // A game between two computer managers shown on the screen has no review.
  if (g.ManagerKind[1] == league::ManagerKind::Computer && g.ManagerKind[2] == league::ManagerKind::Computer) return;
  auto& view = TheReplayChallengeView();
  RepaintGameScreen();
  if (BatterOnBase()) view.HideBatterFigure();
  view.ShowChallengeDialog();
}

void DecideReplayReview() {
  auto& s = SharedPlay();
  s.ReviewOverturned = R(100) <= Finder().OverturnChance ? 1 : 0;
  if (s.ReviewOverturned == 1) ApplyReplayOverturn();
  else ShowReplayRuling();
}

}  // namespace halvar::engine
