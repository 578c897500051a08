// The frame every base-running decision shares: who decides and how a human
// is asked, the chance texts, the draws and the whole-number factors, the
// players and the score as the rules read them, and the lines and scoring
// marks a decision writes.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/core/play_values.h"
#include "engine/core/running_state.h"
#include "records/player_record.h"

namespace halvar::engine::running {

inline GameState& G() { return TheGame(); }
inline RunningState& S() { return Running(); }
inline SharedPlayValues& Shared() { return SharedPlay(); }
inline std::size_t Z(int i) { return static_cast<std::size_t>(i); }

// --- draws and arithmetic ------------------------------------------------------

int R(int n);        // RandomNumber(n)
double Rnd();        // the generator's uniform draw, 0 <= u < 1
// The nearest whole number to value x factor, a half going to the even neighbour.
int Times(int value, double factor);
int Clamp(int value, int low, int high);

// --- the score and the game ------------------------------------------------------

int BattingRuns();
int FieldingRuns();
int ScoreGap();            // |visitors - home|
int LastInning();          // the scheduled innings
bool Tied();
int BattingTeamYear();     // TeamRecord.Year of the batting side's club
std::string ClubName(int side);  // the first 15 characters of its record, trimmed

// --- the managers and the league rules ---------------------------------------------

// "Try for extra base" of the batting side's manager and "Throw for runners"
// of the fielding side's, 0 "Never" .. 6 "Very Often!".
int TryForExtraBase();
int ThrowForRunners();
// The offer rule: 0 "Always", else the success rate 10 x k below which the
// runner holds without a question.
int OfferOption();
bool ShowChances();
// The side the play-by-play voice favours, 0 none.
int FavouredSide();
// The sacrifice-fly scoring rule: 0 the batting club's era, 1 modern rules.
int SacrificeFlyRuleMode();

// --- players ----------------------------------------------------------------------

const records::PlayerRecord& BattingPlayer(int player);
const records::PlayerRecord& FieldingPlayer(int player);
int RunnerOn(int base);
bool Occupied(int base);
std::string BattingName(int player);       // last name, trailing blanks removed
std::string RunnerNameOn(int base);
int FielderAt(int position);               // the fielding side's player at 1..9, 0 none
std::string FielderName(int position);     // "the fielder" when nobody is there
int Rating(int base);                      // BaseRunningRating of the runner on a base (player 0 when empty)
int PlayerRating(int player);
int ArmOf(int position);                   // OutfieldArm of the fielder there

// --- who decides and the question -------------------------------------------------

// The computer answers for this decider when it is the computer, and always when the game
// preference "Computer Base Coach" is on, a zoom plays ahead or nobody watches.
bool ComputerDecides(league::ManagerKind decider);
// " Safe chance 87%." or " Out chance 13%." when the league shows chances.
std::string ChanceText(bool safe, int chance);
// Puts the question to the manager of `side` about `runner` and returns the
// answer (true: yes), also left in RunnerSent.
bool Ask(const std::string& question, int side, int runner);

// --- lines --------------------------------------------------------------------------

// A new line (cut to 60 characters); the number it got, 0 when the play is full.
int NewLine(std::string_view text);
// The current last line written over.
void ReplaceLine(std::string_view text);
std::string LastLine();
// Shows the current line unless nobody watches.
void ShowLine();
void NewLineShown(std::string_view text);
void SetCue(int cue);           // of the current line
void SetCueIfNone(int cue);
void SetUmpireSound(int sound); // of the current line
void SetCrowdSound(int sound);  // of the current line
void AdjustCrowd();             // the sound module's crowd level for an out, unless unseen
void SetQuickMove();            // the current line's animation runs quicker
void SetTarget(int base, int target);  // RunnerTargetBase

// --- scoring marks and the play log ---------------------------------------------------

std::string BatterCellText();        // trailing blanks removed
void Mark(std::string_view token);   // the cell, trimmed, the token and a blank
// The cell without its last three characters (a runner's last mark), then the token.
void ReplaceLastMark(std::string_view token);
// The cell, trimmed, without its last `n` characters, then the token.
void ReplaceCellTail(int n, std::string_view token);
// The hit's code that ends the cell ("S ", "D ", "T ") becomes `code`.
void ReplaceHitCode(std::string_view code);
void StoreDescription();             // PlayDescription into the current log entry
void Describe(std::string_view words);  // appended to PlayDescription and stored

// --- the ruling of a throw ------------------------------------------------------------------

// After the close play is told: a ruling left neither safe nor out (by a review
// hook, or a mark left from another play) goes back to the throw's own, so
// the runner is always settled.
void SettleRuling(Ruling ruled);

// --- the start of every decision ---------------------------------------------------------

void StartDecision();  // RunMargin, RunnerDecisionMade

}  // namespace halvar::engine::running
