// Choosing the fielding side's relief pitcher and bringing him in: the
// manager's relief chart first, then a score for every available reliever.
#pragma once

namespace halvar::engine {

// Expects TeamSlot = the fielding side. Leaves PlayerIndex = the reliever who
// entered, or 0 when nobody could pitch.
void ChooseComputerReliever();

// Brings the reliever in PlayerIndex in for the fielding side (asking a human
// opponent first when the preferences say so), with the double switch of a
// game without the designated hitter.
void ConfirmComputerReliever();

}  // namespace halvar::engine
