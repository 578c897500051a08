// Choosing the fielding side's relief pitcher and bringing him in: the
// manager's relief chart first, then a score for every available reliever.
#pragma once

namespace halvar::engine {

// `side`: the fielding side. Brings in the reliever chosen, if anybody can pitch.
void ChooseComputerReliever(int side);

// Brings `reliever` in for the fielding side (asking a human opponent first
// when the preferences say so), with the double switch of a game without the
// designated hitter.
void ConfirmComputerReliever(int reliever);

}  // namespace halvar::engine
