// Sizing up the fielding side's bullpen before a pitching decision: the role
// the situation calls for, the best closer and setup picks, the late-relief
// and setup candidates, the blowout flag and the pitcher's pitches left.
#pragma once

namespace halvar::engine {

// Reads FieldingSide/BattingSide and PlayerIndex (the pitcher whose complete-
// game rate is wanted); leaves TeamSlot = FieldingSide, PlayerIndex = the
// pitcher on the mound and the bullpen values of `PitchingManager()`.
void AssessBullpenSituation();

}  // namespace halvar::engine
