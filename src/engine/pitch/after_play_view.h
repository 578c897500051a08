// What the wrap-up of a play asks of the game screen, the presenter, the
// computer manager, post-game posting and head-to-head play. Each default does
// nothing and takes the default answer, so a game with no window never waits.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/results/common/cross_calls.h"

namespace halvar::engine {

// The game screen and the autoplay window as the wrap-up sees them.
struct AfterPlayView {
  virtual ~AfterPlayView() = default;
  virtual void SetHoldLabel(const std::string& /*caption*/, const std::string& /*tooltip*/) {}
  virtual void ClearNoThrowCheck() {}
  virtual void SetAlignmentLabels(const std::string& /*infield*/, const std::string& /*outfield*/,
                                  bool /*outfieldVisible*/) {}
  virtual void ShowPitcherBatting(bool /*shown*/) {}
  // The autoplay window's live list: true when its tab reads "Live", it is
  // visible and the game screen is not.
  virtual bool LiveListWatched() { return false; }
  virtual void AddLiveLines(const std::vector<std::string>& /*lines*/) {}
};

// nullptr restores the headless view.
void SetAfterPlayView(AfterPlayView* view);
AfterPlayView& TheAfterPlayView();

// Procedures of later subsystems the wrap-up calls. An empty function is a
// subsystem not installed yet: the call is skipped.
struct AfterPlayHooks {
  std::function<void()> ShowPlay;                // presenter
  std::function<void()> RecordMatchupTallies;
  std::function<void()> SendAfterPlayMessages;   // head-to-head
  // The replay review: the odd plays' own unless a caller sets another.
  std::function<void()> SetChallengeChance = [] { Call(CrossCalls().SetChallengeChance); };  // may set ChallengeOffered
  std::function<void()> StartReplayChallenge = [] { Call(CrossCalls().StartReplayChallenge); };
  std::function<void()> PaintNowPlayingPanel;
  std::function<void()> SetUpNextPlay;           // next-play set-up
  std::function<void()> SendGameUpdate;          // head-to-head
  std::function<void()> RefreshGameScreen;
  // The computer manager's moves after a play.
  std::function<void()> DecidePitchingChange;
  std::function<void()> DecidePinchHitter;
  std::function<void()> ConsiderPinchRunner;  // the pinch runner for a healthy runner on first or second
  std::function<void()> RepairDefense;        // substitute positions, defence, batting order
  std::function<void()> DisplayDefense;
  std::function<void()> SetDefensiveAlignment;
  std::function<void()> ConsiderDefensiveReplacement;
};

AfterPlayHooks& TheAfterPlayHooks();
// Back to no hooks and the headless view.
void ResetAfterPlayHooks();

}  // namespace halvar::engine
