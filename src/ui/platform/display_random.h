// The windows' own random source, for what is only shown (the splash's
// pictures): drawing from the game's would change a seeded game.
#pragma once

namespace halvar::ui {

// 1 to n, each equally likely; 1 for n below 1.
int DisplayRandomNumber(int n);

}  // namespace halvar::ui
