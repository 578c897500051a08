// Stages of the air-ball outs, exposed for their tests: the tag-up plays of a
// fly out, the runner a line out may double off, the runners and the batter
// on a dropped fly, and a few narration steps whose rules the lines pin.
#pragma once

#include <string>

namespace halvar::engine::air_outs {

// --- the fly out ---
void PlaceDeepFly();                    // a long fly short of the fence is caught in front of it
void ChooseRelayFielder(int arm);       // the cut-off man of a throw from deep
bool TagUpFirstToThird(int fielder);    // the lone runner on first tries for third; true when tried
void TagUpSecondToHome(int fielder);    // the lone runner on second tries for home
void CloseTheLastLine();                // the out-count suffix of the last line

// --- the line out ---
struct LineOutPlay {
  bool bloop = false;        // told as a blooper
  bool infieldDive = false;  // a blooper to an infielder
};
int ChooseBase(const LineOutPlay& play);           // the runner the defence may double off
int NobodyReasons(const LineOutPlay& play, int b); // 0 when nobody is played on after all
void PlayOnTheRunner(const LineOutPlay& play, int b);

// --- the fly-ball error ---
void MoveRunnersOnTheDrop(int bases);  // lead runner first, the run from third scored by the season
void RaiseErrorMarks(int bases);       // the bases the runners owe the error
int BatterBases();                     // how far the batter gets
void BatterReaches(int bases);         // the batter on his base, with his lines and notation

// --- narration steps ---
bool TellDownTheLine(const std::string& name);  // a dropped fly down a foul line; true when it is the whole tale
void GreatCatch(int fielder);                   // a home run taken away at the wall
void RightAtHim();                              // a liner hit right at the fielder

}  // namespace halvar::engine::air_outs
