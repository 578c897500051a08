// The batter stat line the computer manager asks for, remembered per player.
#pragma once

namespace halvar::engine {

// league::FormatBattingLine() for the current team slot and place, the real
// statistic set (ItemIndex 1). The manager asks it for the same players many
// times a game, so the texts and totals it leaves are kept with a copy of
// every input they come from (the player's records and the stat-line flags);
// a later call with the same inputs puts them back instead of writing them
// anew. The hands part is also remembered across games by its inputs alone.
// Any other set or place goes straight through.
void FormatRealBattingLine();

}  // namespace halvar::engine
