// The runner moves every result procedure repeats, built on the pitch
// engine's three slot services (AdvanceRunnerOneBase, ClearBase,
// RecordScoringPlay): the batter put on a base, a runner taken several bases
// or home, and the runners an award of first base forces along.
#pragma once

#include <array>
#include <string_view>

namespace halvar::engine {

// How the batter reached base, which decides whose run he is.
enum class BatterReached {
  Cleanly,         // charged to the current pitcher, earned
  OnError,         // unearned; his slot's error mark is the base he reached
  OnPassedBall,    // unearned for good (a strikeout the catcher let by)
  OnInterference,  // unearned
};

// Puts CurrentBatter on `base` (1..3) with a fresh slot: his charged pitcher
// is CurrentPitcher; his responsible pitcher CurrentPitcher when he reached
// cleanly, else 0. Touches no out count: an error or passed ball that let him
// reach is counted by ChargeError or CountPreventedOut (credits.h).
void PlaceBatterOnBase(int base, BatterReached how = BatterReached::Cleanly);

// The runner of `base` (0..4) one base on, through AdvanceRunnerOneBase. It
// sets no picture target: each result gives its own lines' runner targets.
void MoveRunnerOneBase(int base);

// Moves the runner of `base` (0..3) on by `bases`, one base at a time through
// AdvanceRunnerOneBase; he stops at home (slot 4) without scoring. Returns the
// slot he reached. Callers move the lead runner first.
int AdvanceRunner(int base, int bases = 1);

// Takes the runner of `base` (1..4) home and scores him: moved base by base to
// slot 4, then RecordScoringPlay with BaseNumber 4. True when his run ended
// the game (GameOver): a hit result then stops at once.
bool ScoreRunnerFrom(int base);

// The runner of `base` has a pitcher charged with his earned run, so putting
// him out also counts as an earned-run out.
bool RunnerHasResponsiblePitcher(int base);

// The bases whose runners an award of first base to the batter (walk, hit
// batter, interference) forces along, lead runner first: "123" gives 3, 2, 1;
// "12" gives 2, 1; "1" and "13" give 1; "", "2", "3", "23" none.
struct ForcedBases {
  std::array<int, 3> Bases{};
  int Count = 0;
  const int* begin() const { return Bases.data(); }
  const int* end() const { return Bases.data() + Count; }
};
ForcedBases ForcedRunnerBases(std::string_view basesOccupied);

// How a forced runner from third comes in: moved to slot 4 and scored there
// (the walk and the hit batter), or scored where he stands on third (the
// intentional walk and catcher interference).
enum class ForcedScoring { ViaHome, FromThird };
struct ForcedAdvance {
  bool NoteInBatterCell = true;  // ",3H ", ",23 ", ",12 " after the cell's trimmed text
  ForcedScoring Scoring = ForcedScoring::ViaHome;
};

// Moves the forced runner of `base` one base on; from third he scores. The
// result writes its own line for him before the call (his name is still on
// the base then).
void AdvanceForcedRunner(int base, const ForcedAdvance& how = {});
// Every forced runner by the bases before the play (BasesOccupied), lead
// runner first; returns how many moved. Runners not forced stay put.
int AdvanceForcedRunners(const ForcedAdvance& how = {});
// The walk's unforced runners on second or third lose one base of their
// error mark (when they have one): both for "23", third for "13", second for "2".
void LowerUnforcedErrorMarks();
// A throwing or pickoff error makes the runs of the runners on base
// unearned: the error mark of every occupied base 1..3 rises by one, and that
// of a later slot (home, the kept scorers) only where it already has a runner
// and a mark.
void RaiseErrorMarks();
// One runner's error mark raised by `bases` (an error let him move up); a
// slot outside 0..kRunnerSlots is left alone.
void RaiseErrorMark(int slot, int bases = 1);

}  // namespace halvar::engine
