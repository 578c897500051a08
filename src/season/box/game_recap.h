// The narrative recap of a finished game: its notable half-innings with their
// game notes, its notable batters and its pitchers of record.
#pragma once

#include <string>
#include <vector>

namespace halvar::season {

// The recap of the game in the box buffers, its heading included; nothing
// while a game is being played, for a box without the recap's blocks or for
// a box of other clubs than the sides'. The figures are the box's own lines
// of each player, found by record number. `currentGameReport`: the recap
// stops after the batters. Draws `RandomNumber` for the pitchers' phrases.
std::vector<std::string> GameRecapLines(bool currentGameReport = false);

// The pitcher's innings as the recap writes them: "7", "6.2", ".1".
std::string RecapInningsText(int outs);

}  // namespace halvar::season
