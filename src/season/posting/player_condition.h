// The players' condition after a game: games missed while out, ejections, an
// injury ending today, the post-game injury, rest days and fatigue, the daily
// stamina form, the pitch-count calendar, recent pitches and games caught.
#pragma once

namespace halvar::season {

// Step 6, for the players of side `side`.
void CountMissedGames(int side);
// Step 15: two draws on every pass; on the visitor's pass (`side` 1), under the rules and
// that chance, one player of either side may be hurt after the game.
void DrawPostGameInjury(int side);

// The players of side `side` who need a rest day (counted before step 16's loop).
int PlayersNeedingRest(int side);
// Step 16's pieces for the player at `place` of side `side`.
void PostRestAndFatigue(int side, int place, int needingRest);
void PostPitchCounts(int side, int place);
void PostRecentPitches(int side, int place);
void PostGamesCaught(int side, int place);

}  // namespace halvar::season
