// The batter stat line the computer manager asks for, remembered per player.
#pragma once

#include <array>

namespace halvar::engine {

// The hand figures of the real batting line as numbers: index 0 against
// left-handed pitchers, 1 against right-handed, 2 overall; each is its text
// read back (a blank or unreadable text is 0).
struct RealHandFigures {
  std::array<double, 3> average{}, onBase{}, slugging{}, runsCreated{};
};

// The hands part of league::FormatBattingLine() in the real set (1) for place
// `place` of side `side`, for a caller that reads only its figures: the same
// texts, totals and repairs, without the situational rows (nothing reads
// those from a decision). The manager asks it for the same players many times
// a game, so the texts and totals it leaves are kept with a copy of every
// input they come from (the player's records and the stat-line flags); a
// later call with the same inputs puts them back instead of writing them
// anew. The hands part is also remembered across games by its inputs alone.
// The figures are kept with the texts, so a kept line is not read back again.
// A place outside the roster goes straight through. Leaves the loader's team
// slot on `side`.
RealHandFigures FormatRealBattingHands(int side, int place);

// FormatRealBattingHands() for a caller whose next use of the stat-line
// state is another real line of this file (read in a pair, the first line's
// texts are all written over by the second). A kept line's texts are then
// written only if that next line does not write them all itself; its
// figures, repairs and team slot are as FormatRealBattingHands() leaves them.
RealHandFigures FormatRealBattingHandsBeforeAnother(int side, int place);

// Writes the texts a FormatRealBattingHandsBeforeAnother() left unwritten, for
// a chain of lines that ends without another one: the stat-line state is then
// as the chain's last line leaves it. Nothing when none are left.
void PutBackUnwrittenRealBattingHands();

}  // namespace halvar::engine
