// The league's thirty best single-game performances by category ("BbTop").
#pragma once

#include <array>

namespace halvar::season {

// Offers every player of side `side` who took part to each batting and
// pitching category, then writes the record back. A performance already
// listed for the same game, club and player is rewritten in place, so a game
// posted twice is never listed twice. A record that cannot be read is left alone.
void UpdateTopPerformances(int side);

// Ranks 1 to 30 of a category in descending order (an entry moves ahead of
// older entries of the same value).
void SortTopPerformanceCategory(int category);

// The batting and pitching game scores of a player's game.
int BattingGameScore(int side, int place);
int PitchingGameScore(int side, int place);

// The batting figures of a player's current game by category 1 to 14 (plate
// appearances to the game score), as the top performances and the
// single-game highs number them; entry 0 is unused.
std::array<int, 15> GameBattingFigures(int side, int place);

}  // namespace halvar::season
