// The announcer's recall of what the new batter did earlier in the game.
#pragma once

namespace halvar::engine {

// Appends zero or more lines recalling the current batter's earlier plate
// appearances: in the plain mode only his latest one and only some results,
// in the summary mode (at most once per batter and game) all of them.
void DescribeBatterEarlierAtBats();

// Forgets which batters already had their summary this game.
void ResetEarlierAtBats();

}  // namespace halvar::engine
