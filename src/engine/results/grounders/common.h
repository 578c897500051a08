// What every ground-ball play shares: the draws, the play-by-play line and its
// per-line marks, the players on the field and on the bases, the batter's
// scorecard cell, the play description and the out credits at a base.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/core/play_values.h"
#include "engine/results/grounders/play_state.h"
#include "formulas/random.h"

namespace halvar::engine::grounders {

using enum ResultCode;

inline GameState& G() { return TheGame(); }
inline FinderState& F() { return Finder(); }
inline GroundBallPlay& P() { return GrounderPlay(); }
inline SharedPlayValues& S() { return SharedPlay(); }
inline std::size_t Z(int i) { return static_cast<std::size_t>(i); }

inline int R(int n) { return formulas::RandomNumber(n); }
inline double Rnd() { return formulas::RandomValue(); }
// A variant of stored phrase group `group`, trimmed.
std::string Phrase(int group);
// A call ending in one "!": a stored wording that has its own is not given a second.
std::string Exclaimed(std::string text);
// The stored phrase groups that more than one grounder tells.
inline constexpr int kFieldsIt = 70;
inline constexpr int kOnlyPlayIsFirst = 106;
inline constexpr int kMovesToThird = 109;
inline constexpr int kTheyllNeverGetHim = 113;
inline constexpr int kItllBeClose = 114;
inline constexpr int kInTime = 138;
inline constexpr int kDoublePlay = 139;
inline constexpr int kOverToFirst = 140;
inline constexpr int kTheyllNeverGet = 154;
inline constexpr int kBangBangPlay = 156;
inline constexpr int kHeThrowsToFirst = 157;
inline constexpr int kThrowsToFirst = 159;
inline constexpr int kWontEvenThrow = 160;
inline constexpr int kBeatTheThrow = 161;
inline constexpr int kNotInTime = 162;
inline constexpr int kSafe = 164;
inline constexpr int kHeThrowsTo = 165;
inline constexpr int kHeFlipsTo = 166;
inline constexpr int kTakesItHimself = 167;
inline constexpr int kLongThrowToFirst = 248;
inline constexpr int kCouldBeTwo = 269;
inline constexpr int kSafeOnACloseCall = 294;
inline constexpr int kRaceToTheBag = 297;

// --- the play -----------------------------------------------------------------------------
inline bool Sacrifice() { return G().SacrificeBuntOn == CallState::On; }
inline bool HitAndRunCalled() { return G().HitAndRunOn == CallState::On || G().RunAndHitOn == CallState::On; }
inline std::string& Strength() { return F().GrounderForce; }
bool RunnerOn(int base);  // slots 1..4
int RunnerAt(int base);
int ScoreDifference();    // the two sides' runs apart, as a positive number
// The batter bats with a force on first (a runner on first before the play).
inline bool BasesEmpty() { return G().BasesOccupied.empty(); }

// --- lines and their marks ----------------------------------------------------------------
void NewLine(std::string_view text);
void SetLine(std::string_view text);
void AppendToLine(std::string_view text);  // after the line's right-trimmed text
std::string CurrentLine();                 // right-trimmed
std::string LineAt(int line);
inline int LineNumber() { return G().PlayLineCount; }
void ReserveLine();   // raises the count for a line written later
void ReturnLine();    // lowers it again
void SetCue(int cue);
void CueIfNone(int cue);
void SetHitSound(int sound);
void SetUmpireSound(int sound);
void SetUmpireSoundAt(int line, int sound);
void SetCrowdSound(int sound);
int CrowdSoundOfLine();
void SetCrowdLevelOfLine(double level);
double CrowdLevelOfLine();
void SetBanner(int banner);
void SetFielderToBall(int position);
// The fielder at `position` heads on the current line for base `base` (4
// home): beside the bag where he takes a throw, on it where he steps on it
// himself. The -On forms name the line.
void TargetBesideBase(int position, int base);
void TargetOnBase(int position, int base);
void TargetBesideBaseOn(int line, int position, int base);
void TargetOnBaseOn(int line, int position, int base);
// The man covering first (the pitcher, the second baseman, else the first
// baseman; both when both cover) heads for the bag on the current line.
void TargetCoveringFirst();
void SetEventMoves(int value);
void RecordOutLine();  // the line on which an out is called
void ShowLineNow();    // the presenter shows the current line at once

// --- people -------------------------------------------------------------------------------
int FielderAt(int position);              // the fielding side's player at a position
std::string FielderName(int position);    // his last name, trimmed
std::string FielderFirstName(int position);
std::string BattingName(int player);      // a batting-side player's last name, trimmed
std::string RunnerName(int base);         // the runner on a base
int RunSpeed(int player);                  // a batting-side player's base-running rating
inline int BatterRunning() { return RunSpeed(G().CurrentBatter); }
int RangeAt(int position);                // the range of the fielder there, at that position
int RangeOf(int position, int player);    // a fielding-side player's range at a position
double FieldingValueAt(int position, int player);
bool Playoff();

// --- the batter's scorecard cell ----------------------------------------------------------
std::string* BatterCell();
void Mark(std::string_view token);     // after the right-trimmed cell, with its blank
bool CellEndsWith(std::string_view tail);

// --- the description ----------------------------------------------------------------------
// The fielder's place ("the pitcher" .. "right field"); other positions keep the last one.
const std::string& PlaceOf(int position);
// "<batter> grounded to <place>", " bunted to " on a sacrifice.
std::string GroundedDescription();

// --- sound and crowd ----------------------------------------------------------------------
bool Unwatched();        // both sides computer-managed and nobody watches
void CrowdAfterOut();    // the crowd's response to the out, unless unwatched
void CrowdResponse();    // the fielding side's random crowd level of the line

// --- outs and credits ---------------------------------------------------------------------
// One out at a base: Outs and the earned-run reckoning, the pitcher's outs,
// the putout and (when another fielder) the assist; the catcher's play when
// `catcherPlays` and he took part.
void RecordOutAt(int putout, int assist, bool earnedRunOut = true, bool catcherPlays = true);
// "u " for an unassisted out, else the receiver's digit and a blank.
void MarkOutAtFirst(int receiver);
// The runner slot moves that never land on an occupied base.
bool AdvanceIfFree(int base);
void MoveUp(int base);  // AdvanceRunnerOneBase from `base`
void ScoreFromSlot4();
// The run of the runner waiting at home, told on a line of its own ({name} +
// `words`, cue 199 when none) with his picture sent home, marked ",3H" and scored.
void TellRunFromSlot4(const std::string& words);
// The runner on second after the batter's play at first, on the line just
// begun: he goes to third when `goes` and it is free, else he holds (his
// picture stays and the held-runner flag is set); cue 199 when none.
void SecondRunnerGoesOrHolds(bool goes);
// The runner on first takes second when it is free; false when he stays.
bool FirstRunnerTakesSecond();
// A runner's own bookkeeping in place: the bases he owes to errors, and the
// pitcher charged with his earned run.
void AddErrorBases(int slot, int bases);
void ClearResponsiblePitcher(int slot);
bool HasResponsiblePitcher(int slot);

}  // namespace halvar::engine::grounders
