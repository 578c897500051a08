// What the step between plays asks of the computer manager and of the game
// screen. The manager's procedures are called through seams bound to them when
// built, so a test can put a stand-in in their place with a ScopedSeam. The
// view's headless default shows nothing, waits for nobody and hands a person's
// play call to the computer for that one play.
#pragma once

#include "platform/binding.h"
#include "platform/seam.h"

namespace halvar::engine {

// Each works on the game state as the step leaves it; the defence and the
// batting order are given the side they mend.
namespace manager_seam {
// Tactics: the late defensive replacement, a fielder for every empty
// position, the batting order, the fielding side's alignment (with the
// hold-runner choice and a pitchout).
extern platform::Seam<void()> DecideDefensiveReplacement;
extern platform::Seam<void(int side)> AssignComputerDefense;
extern platform::Seam<void(int side)> SetComputerBattingOrder;
extern platform::Seam<void()> SetDefensiveAlignment;
// Pitching and pinch hitting: the pitching change with its announcement,
// and the pinch hitter (which sets PinchHitterSent and, when the fielding
// side's pitcher has faced a batter, PinchHitterDefenseTurn).
extern platform::Seam<void()> DecidePitchingChange;
extern platform::Seam<void()> DecidePinchHitter;
}  // namespace manager_seam

// The game screen between plays, and the head-to-head peer.
struct NextPlayView {
  virtual ~NextPlayView() = default;
  // The play-call options of the deciding side's manager. True when a person
  // will call the play (the step ends and waits for the call); false hands
  // this one call to the computer, as the screen's computer-call button does.
  virtual bool OfferPlayCallOptions(int /*side*/) { return false; }
  // The spectator's pause button of a watched computer game is showing.
  virtual bool SpectatorPauseVisible() { return false; }
  // The crowd's cheer, or its pause, for the side at bat: on every pass of
  // the step's turn, a computer's as well as a person's.
  virtual void CrowdAtBat() {}
  // The narration and the plate music once the call is offered.
  virtual void PlayBetweenPlaySounds() {}
  // The computer's pinch hitter `player` of `side` went up against a
  // person's defence: the narrator's batter announcement, when it is on.
  virtual void AnnounceComputerPinchHitter(int /*side*/, int /*player*/) {}
  // A pinch hitter `player` of `side` came in: the narrator has not announced him yet.
  virtual void ForgetBatterAnnounced(int /*side*/, int /*player*/) {}
};

// Bound to the headless default; a window, a peer or a test puts its own in
// force for a while with a platform::ScopedBinding.
platform::Binding<NextPlayView>& NextPlayViewBinding();
NextPlayView& TheNextPlayView();

// A head-to-head host's note of the step between plays, called only while
// the link is open: the step begins (the peer's base-coach question is
// closed), and each call is about to be made, a person's or the computer's,
// with its turn set (the peer is sent the play-call box). It only reads the
// game. The default notes nothing; the host's game holds a ScopedBinding.
struct BetweenPlaysNote {
  virtual ~BetweenPlaysNote() = default;
  virtual void StepBegun() {}
  virtual void CallDue() {}
};
platform::Binding<BetweenPlaysNote>& BetweenPlaysNoteBinding();
BetweenPlaysNote& TheBetweenPlaysNote();

}  // namespace halvar::engine
