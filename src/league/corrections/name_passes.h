// The lists and rules of the smaller correction passes: catcher passed balls,
// daily lineup repairs, listed switch hitters, and nickname and first-name
// corrections. The passes themselves are declared in corrections.h.
#pragma once

#include <string>
#include <string_view>

#include "league/corrections/list_files.h"
#include "records/manager_record.h"
#include "records/player_record.h"

namespace halvar::league::corrections {

// --- catcher corrections ---

// Rows "Last,First",passed balls (trimmed last name, a comma, trimmed first name).
inline constexpr std::string_view kCatcherListFileName = "BB-Catcher-Passed-Balls-1979.txt";
const lists::ListShape& CatcherListShape();
std::string CatcherKey(const records::PlayerRecord& p);
// 0 to 10 from passed balls per game caught; by games caught alone when he let none by.
int PassedBallRating(int passedBalls, int gamesCaught);

// --- daily lineup corrections ---

// Rows of two kinds:
//   "slot","City",year,"KEYFORM","KEY",month,day,slot,game,position
//   "pitcher","City",year,"KEYFORM","KEY"
// KEYFORM "joined" (trimmed first and last name joined, as stored) or "JOINED"
// (the same, upper-cased). A "slot" row puts the roster player found by the key
// into one slot of one dated lineup; a "pitcher" row puts him into slot 9, as
// pitcher, of every lineup that has a first and second batter and no pitcher.
inline constexpr std::string_view kLineupListFileName = "BB-Lineup-Corrections.txt";
const lists::ListShape& LineupListShape();
// The three built-in lineup rules of whole club-seasons, on a manager record.
void FillLineupGaps(records::ManagerRecord& m, std::string_view trimmedCity, int year);

// --- listed switch hitters ---

// Rows "Last First" (trimmed last name, one blank, trimmed first name).
inline constexpr std::string_view kSwitchHitterListFileName = "BB-Switch-Hitters-1934-1938.txt";
const lists::ListShape& SwitchHitterListShape();
std::string SwitchHitterKey(const records::PlayerRecord& p);

// --- nickname and first-name corrections ---

// Rows, keyed by "First Last" (trimmed first name, one blank, trimmed last name):
//   "first","KEY","New first name","SEASON"
//   "last","KEY","New last name","SEASON"        (short name follows the last name)
//   "last-only","KEY","New last name","SEASON"   (short name left alone)
//   "first-last","KEY","New first name","New last name","SEASON"
//   "duplicate","KEY"                             (the 1920 duplicate record clean-up)
// SEASON: "" for every season, "<=1935" for that season and earlier, "=1920" for that one.
inline constexpr std::string_view kNicknameListFileName = "BB-Nickname-Corrections.txt";
const lists::ListShape& NicknameListShape();

}  // namespace halvar::league::corrections
