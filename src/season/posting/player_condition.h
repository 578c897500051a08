// The players' condition after a game: games missed while out, ejections, an
// injury ending today, the post-game injury, rest days and fatigue, the daily
// stamina form, the pitch-count calendar, recent pitches and games caught.
#pragma once

namespace halvar::season {

// Step 6, for the players of `TeamSlot`.
void CountMissedGames();
// Step 15: two draws on every pass; on the visitor's pass, under the rules and
// that chance, one player of either side may be hurt after the game.
void DrawPostGameInjury();

// The players of `TeamSlot` who need a rest day (counted before step 16's loop).
int PlayersNeedingRest();
// Step 16's pieces for one player of `TeamSlot`.
void PostRestAndFatigue(int place, int needingRest);
void PostPitchCounts(int place);
void PostRecentPitches(int place);
void PostGamesCaught(int place);

}  // namespace halvar::season
