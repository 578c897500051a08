// Who may change a lineup from the game screen, and the changes themselves.
// Each click on the screen first asks one of the tests below; a refusal is a
// beep, silence or a message, and leaves the game as it was. The changes go
// through the engine's one way in and out of a game.
#pragma once

#include <string>

namespace halvar::game {

enum class Verdict {
  Allowed,  // the click acts (after the confirmation question, where one is given)
  Beep,
  Silent,
  Message,  // a message box with `text` and `title`
};

struct Permission {
  Verdict verdict = Verdict::Allowed;
  std::string text;   // the message, or the confirmation question of an allowed change
  std::string title;
  int side = 0;       // the side the opened window serves (the mound's bullpen)
  bool Allowed() const { return verdict == Verdict::Allowed; }
};

// What the screen and the peer own besides the game state.
struct ScreenTurn {
  bool turnLightRed = false;  // a head-to-head game waits for the opponent
  int netHostSide = 0;        // the side managed on the hosting computer; 0 outside such games
  int netClientSide = 0;      // the side managed on the joining computer; 0 outside such games
};
// The side each computer of a head-to-head game manages: the turn's when the
// screen knows it, else this computer's own side, which it keeps in LocalSide.
int NetHostSide(const ScreenTurn& turn);
int NetClientSide(const ScreenTurn& turn);

// The side whose call is due, as the step between plays last offered it:
// the fielding side while the defence calls, the batting side while the
// offence does. The turn itself is the defence's again once the defence has
// handed over, so the next pitch begins with its call.
int CallingSide();
// The play-call buttons show the offence's calls ("1 Hit" first).
bool OffenceCallsShown();

enum class BatterControl { Label, OtherLabel, OnDeckLabel, Picture };
enum class FielderControl { Label, OtherLabel, Picture, Image };

// The batter label, the other batter labels, the on-deck label, the batter
// picture: the pinch-hitter window opens (the on-deck label shows a card).
Permission BatterClickTest(BatterControl control, const ScreenTurn& turn = {});
// A runner label: the pinch-runner window opens.
Permission RunnerClickTest(const ScreenTurn& turn = {});
// A fielder label or picture at `position` 1..9, left button: the bullpen
// window (position 1, for `side`) or the fielder window opens; the right
// button, after the same tests, the fielder's card.
Permission FielderClickTest(FielderControl control, int position, const ScreenTurn& turn = {},
                            bool rightButton = false);

// The side menus' quick bullpen opens for `side`: the person manages it (or
// the computer makes no changes), the computer is not deciding that side's
// play (both offences or defences), and, head to head, it is this computer's
// side and its call.
bool BullpenOpens(int side, const ScreenTurn& turn = {});

// A bench row of `side` sends `player` up to pinch hit; the allowed answer
// carries the confirmation question.
Permission PinchHitterTest(int side, int player, const ScreenTurn& turn = {});
// A bullpen row of `side` brings `player` in to pitch; the allowed answer
// carries the confirmation question.
Permission PitchingChangeTest(int side, int player, const ScreenTurn& turn = {});
// The question asked before an unwarmed reliever enters; empty when none is.
std::string WarmUpQuestion(int side, int player);

// The bench hitter `player` of `side` takes its current slot. False (nothing
// changed) when `side` is not at bat or he cannot enter. The step between
// plays is the caller's to take next, so the defence may answer him. The quick
// pinch-hitter window's entry (`benchList` false) leaves the defence's answer
// and the one-per-turn mark of the game screen's bench list alone.
bool SendPinchHitter(int side, int player, bool benchList = true);
// The reliever takes the mound for `side`; `enterUnwarmed` is the answer to
// the warm-up question, read only when it is asked. False, with nothing
// changed, when he cannot enter or the answer is No.
bool BringInPitcher(int side, int player, bool enterUnwarmed = true);

}  // namespace halvar::game
