// The decisions that settle a chance play after its opening lines: the
// outfield chance (the dive for a sinking liner, the hit or the catch and the
// runner doubled off), the infield chance (the risky play on a slow roller),
// the runners' try on a ball in the dirt, and the credits of the
// first-and-third steal's verdicts. Each is called at once when nobody
// watches, and otherwise by the presenter after the lines.
#pragma once

namespace halvar::engine {

// "OF-CHANCE-CONTINUE".
void DecideOutfieldChance();
// "IF-CHANCE-CONTINUE".
void DecideInfieldChance();
// "CONTINUE-BALL-WP" and "CONTINUE-BALL-PB"; told apart by the result code.
void DecideWildPitchRunners();
// "STEAL-13": the double steal with runners on first and third, after the pitch.
void DecideFirstAndThirdSteal();

// The verdict of the runner from first (RunnerSafe): a stolen base or caught
// stealing at second; the caller then moves or removes him.
void CreditStealOfSecond();
// The verdict of the runner from third: the steal of home with its run, or
// caught stealing at home and off the bases.
void CreditStealOfHome();


}  // namespace halvar::engine
