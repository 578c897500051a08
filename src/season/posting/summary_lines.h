// The short texts that sum up a finished game: a team line for the winners
// and up to three star lines a side, each with the score that ranked it.
#pragma once

namespace halvar::season {

// A batter's star score of the game (only for one with an at bat).
int StarScore(int side, int place);

// Sets the game's `GameHeadline` to blanks and builds its `TeamSummaryLines`,
// `StarLines` and `StarPlayers`, with the posting's `StarScores`, before any
// statistic of the game is posted.
void BuildGameSummaryLines();

}  // namespace halvar::season
