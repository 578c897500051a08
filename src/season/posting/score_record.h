// The game's one-line result: the score record appended to "BBSCORES" (its
// number is the game's number) and the result fields of its schedule entry.
#pragma once

#include <string>

namespace halvar::season {

// The number the next score record of the league's "BBSCORES" takes.
int NextGameNumber();

// Appends the score record, sets `ScoresCount` and `BoxFileName` ("BOX" and the
// game number). Runs, hits, errors and home runs above 255 are stored as 255.
void AppendScoreRecord();

// For a scheduled game that is not a playoff game: the schedule entry's result
// fields in memory and in the schedule file.
void PostScheduleResult();

// A pitcher's line of the score: his short name, the wins and losses (or the
// saves) of his replay line, or of his playoff line in a playoff game.
std::string PitcherDecisionLine(int side, int place, bool saves);

}  // namespace halvar::season
