// Pieces of the wrap-up after a play shared by its files and their tests.
#pragma once

namespace halvar::engine {

void RunReplayChallengeStep();    // the challenge raised and ruled after the play is shown
void TestForGameOver();           // sets GameOver (and the walk-off note) from the score and the outs
void EndPlateAppearance();        // next batter, scorecard column and count reset when the appearance is over
void UpdateCountForNextPitch();   // the pitch applied to the count
void CountPitchToBatter();        // a pitch of the play adds one to the batter's pitches
void EndHalfInning();             // third out: sides switch, bases cleared; extra-inning runner, DH, calls
void RunBullpenPass(bool halfInning);  // one warm-up pass for both sides
// Warm-ups that cannot apply stop (a pitcher in the game, in the lineup, used
// today, of another club); with none left or five or more throwing, and
// whenever the warm-up rule is off, all of them stop.
void CancelWarmUpsThatCannotApply();
void KeepPitchersUsedList();      // appends a new pitcher on the mound to each side's list
int SideLeftOnBase(int side);     // plate appearances minus outs recorded minus runs
void UpdateLiveList();            // the autoplay window's live list, when it is watched
void ConsiderLateDefence();       // the fielding side's late defensive replacement, when its inning has come

}  // namespace halvar::engine
