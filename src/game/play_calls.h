// A person's play call turned into the engine's flags for the coming pitch or
// plate appearance, the same flags the computer manager sets for its side.
// The window asks the questions some calls need (the steal, pickoff and
// squeeze dialogs, the intentional-walk confirmation) and hands the answers
// in; nothing here waits on a person.
#pragma once

#include <string>

namespace halvar::game {

// What the call leaves to be done once its flags are set.
enum class CallHandOver {
  None,              // no play: an unknown call, or a dialog that chose nothing
  Pitching,          // the offence calls next; the defence calls after the play
  OffenceAfterThrow, // a person's offence answers a pickoff throw: its turn stays
  Play,              // the pitch or plate appearance is played
  DefenceAgain,      // an intentional walk not confirmed: the defence calls again
};

// The answers of the dialogs a call may need.
struct CallAnswers {
  bool noThrow = false;          // the "No Throw" box is ticked
  bool walkConfirmed = true;     // "Please Confirm: Intentional Walk?"
  std::string stealBases;        // the steal dialog: digits of the bases whose runners go
  bool delayedSteal = false;     // ... " 2nd and Home(delay)": the runner on third breaks on the throw
  int pickoffBase = 0;           // the pickoff dialog: 0 chose no base
  std::string squeeze = "NONE";  // the squeeze dialog: "SAFETY", "SUICIDE", or "NONE" cancelled
};

// The bases with a runner, ascending ("", "1", "13", "123").
std::string OccupiedBases();

// The questions a call needs before it can be made, for the window to ask.
bool WalkNeedsConfirming();    // "4 Int BB": two outs, bases empty, or first base taken
bool StealNeedsChoosing();     // "5 Steal": more than one runner and the choice is this computer's
bool PickoffNeedsChoosing();   // "5 PickOff": not exactly one runner

// Sets the engine's flags for `call` (the play-call text, right-trimmed) and
// says how the game goes on. Dialog answers are read only where the call
// needs them.
CallHandOver ApplyPlayCall(const std::string& call, const CallAnswers& answers = {});

// Carries the hand-over out: the offence's turn through the step between
// plays, or the pitch and the steps and pitches after it until a person's
// call is due or the game ends. Returns the pitches played.
int CarryOutHandOver(CallHandOver handOver, int maxPitches = 1000);

}  // namespace halvar::game
