// What the wrap-up of a play asks of the game screen and the presenter, and
// the seams of the procedures it calls that tests put stand-ins in for. The
// view's and the presenter's defaults do nothing and take the default answer,
// so a game with no window never waits; the seams are bound to the real
// procedures when built.
#pragma once

#include <string>
#include <vector>

#include "platform/binding.h"
#include "platform/seam.h"

namespace halvar::engine {

// The game screen and the autoplay window as the wrap-up sees them.
struct AfterPlayView {
  virtual ~AfterPlayView() = default;
  virtual void SetHoldLabel(const std::string& /*caption*/, const std::string& /*tooltip*/) {}
  virtual void ClearNoThrowCheck() {}
  virtual void SetAlignmentLabels(const std::string& /*infield*/, const std::string& /*outfield*/,
                                  bool /*outfieldVisible*/) {}
  // The computer's alignment: the infield button's caption, the offence's
  // infield note (red when not normal), and the outfield button hidden.
  virtual void SetComputerAlignmentLabels(const std::string& /*infield*/, const std::string& /*extraInfield*/,
                                          bool /*extraRed*/) {}
  // The fielders, runners and batter placed on the park by the alignments.
  virtual void PlaceFieldersOnPark() {}
  virtual void ShowPitcherBatting(bool /*shown*/) {}
  // The autoplay window's live list: true when its tab reads "Live", it is
  // visible and the game screen is not.
  virtual bool LiveListWatched() { return false; }
  virtual void AddLiveLines(const std::vector<std::string>& /*lines*/) {}
  virtual void PaintNowPlayingPanel() {}
  virtual void RefreshGameScreen() {}
  // The screen offers the next play's calls; a game with no screen has its
  // chain set up the next play after the step instead.
  virtual void SetUpNextPlay() {}
};

// Bound to the headless default; a window, a peer or a test puts its own in
// force for a while with a platform::ScopedBinding.
platform::Binding<AfterPlayView>& AfterPlayViewBinding();
AfterPlayView& TheAfterPlayView();

// Plays a finished play back on the game screen and, once its lines are
// shown, settles the decision the play left pending. The headless one shows
// nothing, so the wrap-up settles the decision at once.
struct PlayPresenter {
  virtual ~PlayPresenter() = default;
  virtual bool ShowsPlays() const { return false; }
  // Every play once resolved, shown or not: a watched game's play is walked
  // after its whole step, so what the step clears is taken here.
  virtual void PlayResolved() {}
  virtual void ShowPlay() {}
};

// Bound to the headless presenter; the game screen's holds a ScopedBinding.
platform::Binding<PlayPresenter>& PlayPresenterBinding();
PlayPresenter& ThePlayPresenter();

// A head-to-head host's note of each play as it stands when it is shown,
// before anything after it moves the game on: the other computer shows it
// with the same values. It only reads the game. The default notes nothing.
struct PlayShownNote {
  virtual ~PlayShownNote() = default;
  virtual void PlayShown() {}
};

// Bound to the default; the host's game holds a ScopedBinding.
platform::Binding<PlayShownNote>& PlayShownNoteBinding();
PlayShownNote& ThePlayShownNote();

namespace after_play_seam {
// The replay review of the odd plays; SetChallengeChance may set ChallengeOffered.
extern platform::Seam<void()> SetChallengeChance;
extern platform::Seam<void()> StartReplayChallenge;
// The computer manager's pitching change, pinch hitter and alignment after a play.
extern platform::Seam<void()> DecidePitchingChange;
extern platform::Seam<void()> DecidePinchHitter;
extern platform::Seam<void()> SetDefensiveAlignment;
}  // namespace after_play_seam

}  // namespace halvar::engine
