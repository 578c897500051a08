// Helpers the injury stage's files share: the rules it reads, the players of a
// side, a few lookups in the lineup and the draws written R(n) and U.
#pragma once

#include <string>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/core/injury_stage_view.h"
#include "engine/core/step_internal.h"
#include "formulas/random.h"

namespace halvar::engine::injury_detail {

using step_detail::Index;
using step_detail::IsSide;
using step_detail::SidePlayer;

inline int R(int n) { return formulas::RandomNumber(n); }
inline double U() { return formulas::RandomValue(); }

inline int Opponent(int side) { return side == 1 ? 2 : 1; }
bool MultiGameInjuriesOn();  // "Y" in the league rules
bool OneGameInjuriesOn();
int UniversalDurability();
bool InternetPlay();
bool PlayoffGame();
bool ExhibitionGame();

std::string TrimmedLastName(int side, int player);
std::string TrimmedShortName(int side, int player);
std::string ClubAbbreviation(int side);

// Injured players of a side: pitchers (more than one real game pitched) or
// position players (fewer than three).
int InjuredPitchers(int side);
int InjuredPositionPlayers(int side);

// The position 1..9 where a player stands in his side's field; 0 when none.
int PositionOf(int side, int player);

// Bench results reset to "nothing available", then the bench builder asked.
void BuildBench(int side);

// Notes for the screen's exits that a player leaves the field on this play:
// the runner on first as RunnerLeaving, anyone else by his exit code in
// LeavingPlayer. Called before he is taken out of the lineup.
void MarkLeavingPlayer(int side, int player);

// Appends one play line (cut to the line width); false when the lines are full.
bool AddPlayLine(const std::string& text);

// "Jun 5": the month abbreviation and the day with one leading blank.
std::string DateText(int month, int day);

// The today-only section (Part of the stage after the multi-game checks).
void RunTodayOnlyInjuries();
// The pitcher's blister and arm checks of the moment lines.
void RunPitcherArmInjuries();
// The return date of an injury of `days` days, on a calendar of 30.5-day months.
void InjuryReturnDate(int month, int day, int days, int& returnMonth, int& returnDay);
// The film entry of the play, and the undo menu with the sacrifice cue.
void StoreFilmEntry();
void UpdateUndoMenu();

}  // namespace halvar::engine::injury_detail
