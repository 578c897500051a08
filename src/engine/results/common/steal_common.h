// What the running-game results share: the players by role, their names,
// the lines with their sounds, the play's result text and the credits of
// steals, caught stealing and pickoffs in the credited statistic sets.
#pragma once

#include <string>
#include <string_view>

namespace halvar::engine::steals {

// --- draws ---
int R(int n);       // RandomNumber(n)
double Uniform();   // a uniform value 0 <= r < 1
std::string Phrase(int group);  // a variant of a stored phrase group, trimmed

// --- players by role ---
int FielderAt(int position);  // of the fielding side; 0 none
int Catcher();
int Pitcher();                // the pitcher on the mound
bool IsPlayer(int player);
bool PlayoffGame();
// Names, blanks trimmed; "" for no player.
std::string LastName(int side, int player);
std::string FirstName(int side, int player);
std::string ShortName(int side, int player);
std::string FielderName(int position);   // last name of the fielder at a position
std::string RunnerName(int base);        // last name of the runner on a base
int RunningRating(int side, int player);  // PlayerRecord.BaseRunningRating

// --- lines ---
int AddLine(std::string_view text);      // a new line; its number, 0 when all are used
void ReplaceLine(std::string_view text); // the current line written over
std::string LineText(int line);
int CurrentLine();
// Sounds of the current line (the sound tables keep lines up to 50).
void SetHitSound(int sound);
void SetUmpireSound(int sound);
void SetCrowdSound(int line, int sound);
void SetCrowdLevel(int line, double level);
// The crowd's reaction to an out on the current line, unless the game is played unseen.
void AdjustCrowdLevel();

// --- the play's text ---
// The clause ", " + name + clause, or name + clause on an empty text.
void AppendClause(const std::string& name, std::string_view clause);
// The play log entry's text, cut to its width.
void StoreDescriptionInLog();

// --- credits, each in sets 2 and 3 or the playoff record ---
// The runner's BattingExtras.CaughtStealing or StolenBases.
void CreditRunnerCaughtStealing(int runner);
void CreditRunnerStolenBase(int runner);
// The pitcher's and the catcher's caught stealing.
void CreditBatteryCaughtStealing();
void CreditPitcherCaughtStealing();
void CreditCatcherCaughtStealing();
// The runner's by-base count (base 1 second, 2 third, 3 home), once.
void CreditCaughtStealingByBase(int runner, int base);
void CreditStealByBase(int runner, int base);
// The pitcher's PitchingLine.Pickoffs.
void CreditPitcherPickoff();
// Counts as they stand in set 2, or the playoff record in a playoff game.
int RunnerCaughtStealingCount(int runner);
int RunnerStolenBaseCount(int runner);
int PitcherCaughtStealingCount();
int CatcherCaughtStealingCount();
int PitcherStolenBasesAllowed();
int CatcherStolenBasesAllowed();
int PitcherPickoffCount();
// This game's steals of a runner (set 3).
int RunnerStealsToday(int runner);
// The game's by-base lists: base 1 second, 2 third, 3 home.
void CountGameCaughtStealing(int runner, int base);
void CountGameSteal(int runner, int base);
// A note of the box score's caught-stealing or stolen-base list (50 a side kept).
void AddCaughtStealingLine(const std::string& text);
void AddStolenBaseLine(const std::string& text);

// "2nd", "3rd", "home" for the base taken from base 1, 2, 3.
std::string_view BaseTaken(int base);
// "first", "second", "third".
std::string_view BaseWord(int base);

}  // namespace halvar::engine::steals
