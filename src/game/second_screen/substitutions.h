// The second screen's substitutions: a bench player sent up to pinch hit and
// a bullpen pitcher brought in, each first tested against the second screen's
// refusals (a beep, or the one-batter and minimum-batters messages). The
// changes themselves are the game screen's own (substitution_rules.h), so
// their log lines, box order and out-of-game marks agree with it.
#pragma once

#include <string>

#include "game/substitution_rules.h"

namespace halvar::game::second_screen {

// What the screen knows besides the game state.
struct SubstitutionTurn {
  bool playShowing = false;   // a play is being shown on the game screen
  bool turnLightRed = false;  // a head-to-head game waits for the opponent
  bool callAwaited = true;    // a person's call is due (the session is not busy)
};

// A right-click on a bench row of `side` naming `player` (0: none; below 0:
// no row, which does nothing once the side may act). Allowed
// carries the question "Enter <First Last> to pinch hit?".
Permission PinchHitFromGrid(int side, int player, const SubstitutionTurn& turn);
// A right-click on a bullpen row. Allowed carries "Enter <First Last> to pitch?".
Permission PitchingChangeFromGrid(int side, int player, const SubstitutionTurn& turn);
// The question after Yes for a reliever the rules would have warm up first
// ("<Short> is not warmed up. Enter him anyway?"); empty for none.
std::string UnwarmedQuestion(int side, int player);
// The notice after Yes for a reliever the rules give time to warm up; empty for none.
std::string WarmUpTimeNotice(int side, int player);

}  // namespace halvar::game::second_screen
