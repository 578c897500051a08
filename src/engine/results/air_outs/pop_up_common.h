// What the pop out, the dropped pop-up and the dropped foul pop-up share: the
// crowd cue of the play's first line, the wind holding the ball up, the
// fielders calling for it and the wind playing tricks with it.
#pragma once

#include <string>

namespace halvar::engine::air_outs {

// The crowd on the first line the play adds: a cheer or a groan by the side
// in the field, nothing when the home side makes its third out.
void PopUpCrowdCue();

// The text a pop-up's fielder gives the location: "to the pitcher" .. "to
// short"; empty for an outfielder.
std::string InfielderDirection(int fielder);

// One time in five a wind blowing in at more than 20 plus a draw of 20 holds
// an infield pop-up up (draws 5, then 20).
bool WindHoldsThePopUp();
// The wind-held lines: a shallow fly "down the right field line" and the wind
// holding it up. `depthFirst`: the depth phrase is drawn before the direction.
void WindHeldLines(bool depthFirst);

// The fielder calls for it; on a ball between two fielders the other may call
// too. `troubleMarksUnderIt`: the trouble remark marks a fielder under it.
void FieldersCallForIt(bool troubleMarksUnderIt);

// The wind makes the catch difficult: a draw of `chanceBound`, then one of 25.
void WindTrouble(int chanceBound);

}  // namespace halvar::engine::air_outs
