// What the pitch and plate-discipline results share: the draw, the play-line
// writes and their per-line marks, the players of the two sides, the game
// notes and the crowd levels.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/core/play_values.h"
#include "formulas/random.h"
#include "records/extra_player_record.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"

namespace halvar::engine::count {

inline int R(int n) { return formulas::RandomNumber(n); }
inline GameState& G() { return TheGame(); }
inline FinderState& F() { return Finder(); }
inline std::size_t Z(int i) { return static_cast<std::size_t>(i); }

// --- play lines ------------------------------------------------------------------
// Appends a line (nothing once the 100 lines are full); the new line number or 0.
int Append(std::string_view text);
// Writes the last line without raising the count.
void Replace(std::string_view text);
// Raises the count for a line a later step fills (or leaves empty).
void RaiseLine();
int LastLine();
std::string LastLineText();
// The last line, trimmed, ending in "!" (added unless it already ends so).
void Exclaim();

// --- per-line marks (lines 0..100; others are not written) --------------------------
void SetUmpireSound(int line, int sound);
void SetHitSound(int line, int sound);
void SetCrowdSound(int line, int sound);
// The crowd sounds of the count plays.
inline constexpr int kCrowdCheer = 60;
inline constexpr int kCrowdGroan = 70;
void SetCrowdLevel(int line, double level);
void SetActor(int line, int position);
void SetBallTargetToBase(int line, int base);
// The sound module's level for the kind of play, unless nobody watches.
void AdjustCrowdLevel();

// --- people ----------------------------------------------------------------------
bool IsSide(int side);
bool IsPlayer(int player);
records::PlayerRecord* Player(int side, int player);
records::PlayerExtraRecord* Extra(int side, int player);
int FielderAt(int side, int position);
int Catcher();  // of the fielding side
std::string LastName(int side, int player);   // trimmed
std::string FirstName(int side, int player);  // trimmed
std::string ShortName(int side, int player);  // trimmed
std::string Nickname(int side, int player);   // trimmed, "" when none
std::string CatcherName();                    // the catcher's last name
// The head of the play description: the batter's last name, or the finder's
// batter name when that is shorter than two letters.
std::string BatterLastName();
std::string BatterName();   // the finder's name of the batter
std::string PitcherName();  // the finder's name of the pitcher

// --- the game ------------------------------------------------------------------------
bool PlayoffGame();
int Rule(records::At<std::uint8_t> field);
bool EjectionsAllowed();
// Adds a game note (notes 1..99; a full list keeps what it has).
void AddGameNote(int side, int player, std::string_view text);
// Digits without blanks, and the number-to-text form with its leading blank.
std::string Digits(int value);
std::string Spaced(int value);
// The batter's scoring-notation cell of the current column (nullptr out of range).
std::string* BatterCell();
// The month abbreviation of `month`, as the name tables hold it.
std::string MonthName(int month);
std::string InningOrdinal(int inning);

}  // namespace halvar::engine::count
