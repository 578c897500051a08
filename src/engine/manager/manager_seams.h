// What the step between plays asks of the computer manager and of the game
// screen. The computer manager's procedures (its tactics, its pitching and
// pinch hitting) fill the seams; an empty seam is a manager not installed yet,
// and the step goes on as if he made no move. The view's headless default
// shows nothing, waits for nobody and hands a person's play call to the
// computer for that one play.
#pragma once

#include <functional>

namespace halvar::engine {

// Each works on TeamSlot and the game state, as the step leaves them.
struct ComputerManagerSeams {
  // Tactics: the late defensive replacement, a fielder for every empty
  // position, the batting order, the fielding side's alignment (with the
  // hold-runner choice and a pitchout).
  std::function<void()> DecideDefensiveReplacement;
  std::function<void()> AssignComputerDefense;
  std::function<void()> SetComputerBattingOrder;
  std::function<void()> SetDefensiveAlignment;
  // Pitching and pinch hitting: the pitching change with its announcement,
  // and the pinch hitter (which sets PinchHitterSent and, when the fielding
  // side's pitcher has faced a batter, PinchHitterDefenseTurn).
  std::function<void()> DecidePitchingChange;
  std::function<void()> DecidePinchHitter;
};

ComputerManagerSeams& ManagerSeams();

// The game screen between plays, and the head-to-head peer.
struct NextPlayView {
  virtual ~NextPlayView() = default;
  // The play-call options of the deciding side's manager. True when a person
  // will call the play (the step ends and waits for the call); false hands
  // this one call to the computer, as the screen's computer-call button does.
  virtual bool OfferPlayCallOptions(int /*side*/) { return false; }
  // The spectator's pause button of a watched computer game is showing.
  virtual bool SpectatorPauseVisible() { return false; }
  // Head-to-head host: closes the peer's base-coach question; the play-call box state.
  virtual void SendCloseBaseChoice() {}
  virtual void SendPlayBox() {}
  // The crowd, the narration and the plate music between plays.
  virtual void PlayBetweenPlaySounds() {}
};

// nullptr restores the headless view.
void SetNextPlayView(NextPlayView* view);
NextPlayView& TheNextPlayView();

// Back to no seams and the headless view.
void ResetManagerSeams();

}  // namespace halvar::engine
