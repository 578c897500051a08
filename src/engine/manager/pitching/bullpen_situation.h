// Sizing up the fielding side's bullpen before a pitching decision: the role
// the situation calls for, the best closer and setup picks, the late-relief
// and setup candidates, the blowout flag and the pitcher's pitches left.
#pragma once

namespace halvar::engine {

// Reads FieldingSide/BattingSide and the fielding side's pitcher on the mound
// (whose complete-game rate is wanted while he is the only pitcher used);
// leaves the bullpen values of `PitchingManager()`.
void AssessBullpenSituation();

}  // namespace halvar::engine
