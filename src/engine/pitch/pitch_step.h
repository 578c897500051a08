// The pitch engine's main step: one pitch, or one plate appearance, of the
// game in progress.
#pragma once

#include <string>

#include "engine/core/step_internal.h"

namespace halvar::engine {

// Plays the next pitch (pitch-by-pitch mode) or plate appearance of the game
// set up in team slots 1 and 2. Does nothing unless a game is in progress.
void PlayNextPitch();

// Brings the step's own game-state members to their start values for a new
// game; `resuming` keeps the fixed regulation innings of a saved game.
void ResetStepState(bool resuming = false);

// Whether the scheduled game in hand is the first or the second of a pair's
// two games that day, with the first one's runs as its result was stored
// (the second's). Reads the schedule only; an exhibition is neither.
struct TodaysDoubleheader {
  int gameOfDay = 0;
  bool first = false, second = false;
  BySide<std::int32_t> firstGameRuns{};
};
TodaysDoubleheader DoubleheaderOfToday();

// --- the stages before the dispatch, in the order the step runs them ---

// The regulation innings of this game and, in an exhibition, the pitcher of record.
void FixGameLevelValues();
// The pitcher of record of an exhibition, from the seventh inning on.
void RechooseExhibitionWinner();
// Per-play resets, hands, the film heading, the DH slots, pitcher and batter,
// the batted-ball distance (stages 3 to 5).
void RunPlayPrologue();
// The inning mark in the batter's scorecard cell and the pitchers' IN/OUT texts.
void UpdateScorecardTexts();
// The per-line animation values and the collision and highlight flags.
void ClearLineAnimation();
// Stages 9 and 10: ordinal, copies, lineups, pitchers used, defensive changes,
// weather, the lines emptied, the quick-step rule and the scoring chances.
void RunPlaySetUpBeforeDecisions();
// Stage 11: the batting side's computer decisions before the pitch.
void RunComputerOffenseDecisions();
// Stage 12: conflicting calls, the game under way, fielders and the pickoff decision.
void RunCallsAndFielders();
// The fielding side's open or doubled positions filled as the computer fills
// its own (after a player is hurt or thrown out); whether any needed it.
bool RepairFieldingSideDefenceAsTheComputer();
// Stage 13: whether the result finder is asked, the called pickoff's balk, FindResult.
void DecideThePitch();
// Stages 14 and 15: running plays against the result, walks, steals, pickoffs,
// pitchouts, the before-pitch copies and the pre-pitch lines.
void ResolveCallsAgainstResult();

// --- smaller pieces, exposed for their tests ---

// The hit-and-run chance in per cent for a count, pitch by pitch.
int HitAndRunCountChance(int balls, int strikes);
// Whether the runners-going line is said after the calls; a hidden-ball
// trick withdraws the steal call, a pitchout against a hit-and-run sends it.
bool RunnersGoingAnnounced();
// Adds one line to the play (cut to 60 characters); false when all 100 are used.
bool AddPlayLine(const std::string& text);

}  // namespace halvar::engine
