// The one-line result headline of a posted game: the winner, a verb, the loser
// and the score, and at times one player's feat.
#pragma once

#include <string>

namespace halvar::season {

// Builds `ResultHeadline` from the finished game's own lines (statistic set 3)
// once the pitchers of record are final. The rally and extra-inning words go by
// the league's regulation innings. A tie reads "V Ties H" and the score.
void BuildResultHeadline();

}  // namespace halvar::season
