// The replay review of a close or disputed call: who may ask for it and
// whether it happens, the review itself, the ruling that stands or the
// overturn that rewrites the play, and the statistics the overturn corrects.
#pragma once

#include <string>
#include "platform/binding.h"

namespace halvar::engine {

// What the review shows on the game screen. The headless default shows
// nothing, and its challenge dialog takes the challenge at once, as the
// computer manager's dialog does, so an unseen and a seen game review alike.
struct ReplayChallengeView {
  virtual ~ReplayChallengeView() = default;
  // The batter's figure at the plate, hidden while he stands on a base.
  virtual void HideBatterFigure() {}
  // The modal replay-challenge dialog; on its challenge command it calls
  // DecideReplayReview, on its cancel command nothing.
  virtual void ShowChallengeDialog();
  // The dialog's verdict label, white on black.
  virtual void ShowRuling(const std::string& /*caption*/) {}
  // A verdict line added to the play's lines is shown at once.
  virtual void ShowPlayLine() {}
  // A line the review's end added to the play after it (the half-inning's
  // wrap-up that waited for the ruling) is shown at once.
  virtual void ShowPlayLine(int /*line*/) {}
  // The now-playing panel's steal display after a reviewed steal.
  virtual void ShowStealDisplay(int /*runner*/, int /*stolenBases*/) {}
};
// Bound to the headless default; a window, a peer or a test puts its own in
// force for a while with a platform::ScopedBinding.
platform::Binding<ReplayChallengeView>& ReplayChallengeViewBinding();
ReplayChallengeView& TheReplayChallengeView();

// Decides whether the reviewable play (ReplayReviewPlay, ReviewingSide) goes
// to review; sets ChallengeOffered to 1 when it does, with the crew chief,
// booth and computer-challenge marks.
void SetChallengeChance();
// Starts the review of the play SetChallengeChance sent: the dialog on the
// screen, or the review at once.
void StartReplayChallenge();
// The review: overturned with the play's OverturnChance, then the overturn
// or the ruling that stands.
void DecideReplayReview();
// The call stands: the verdict, and a failed manager's challenge is spent.
void ShowReplayRuling();
// The review overturns the call of the kind in ReplayReviewPlay.
void ApplyReplayOverturn();

// The statistic corrections of an overturn.
void RestoreSituationBeforePlay();  // the whole play taken back
void RestoreFieldingBeforePlay();   // the fielders' putouts, assists, double plays and outs in the field, the pitcher's outs
void CreditReviewHit();             // a single to the batter, against the pitcher and in the line score
void RemoveReviewHit();             // the hit taken back from the batter and the pitcher
// The fielders' outs played on the play (their defensive outs, credited
// after the play and before its review), one more or one fewer.
void AdjustDefensiveOuts(int delta);
void TurnCaughtStealingIntoStolenBase(int runner);
void TurnStolenBaseIntoCaughtStealing(int runner);

// The overturn's message for a kind ("Safe at 2nd", "Foul ball" ...), and the
// suffix a ruling that stands adds to its caption (": Double" ...).
std::string OverturnMessage(const std::string& kind, const std::string& baseName);
std::string RulingSuffix(const std::string& kind);

}  // namespace halvar::engine
