// What the air-ball outs share: the draw, the line writes and their per-line
// sounds and banners, the fielders and their ratings, the depth and
// direction words of a fly, and the season's scoring of a run on a caught fly.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "records/player_record.h"

namespace halvar::engine::air_outs {

inline GameState& G() { return TheGame(); }
inline FinderState& F() { return Finder(); }
inline std::size_t Z(int i) { return static_cast<std::size_t>(i < 0 ? 0 : i); }

// A ball location (or position) among a few codes.
inline bool LocationIn(int location, std::initializer_list<int> codes) {
  return std::find(codes.begin(), codes.end(), location) != codes.end();
}

int R(int n);
// A single-precision uniform value in [0, 1), one draw.
float Uniform();
// A variant of stored phrase group `group` (one RandomSpread).
std::string SP(int group);

// --- play-by-play lines ---
void Append(std::string_view text);
void Write(std::string_view text);
// Raises the count for a line a later write fills; returns its number.
int Reserve();
inline int Line() { return G().PlayLineCount; }
std::string LineText();

inline constexpr int kLastSoundLine = 50;  // the crowd, umpire and bat tables hold lines 0..50
void SetCrowdSound(int line, int sound);
void SetCrowdLevel(int line, double level);
double CrowdLevel(int line);
void SetUmpireSound(int line, int sound);
void SetHitSound(int line, int sound);
void SetFielderToBall(int line, int position);
void SetBanner(int line, int banner);
// The current line is where an out is made.
void RecordOutLine();
// The newest out line becomes the current line.
void MoveNewestOutLineHere();
// Stores the play's result text in the log entry of the play.
void StorePlayLogText();

// --- runners of a dropped ball ---
// The drop plays move each runner straight to his base (the slot whole, no
// base-by-base move) and score a run from the base he stands on: base
// `from` to base `to` (1..3), and the runner of `base` scored there, the
// base emptied after.
void MoveRunnerStraight(int from, int to);
void ScoreRunnerStraightFrom(int base);

// --- players ---
bool Playoff();
int FielderAt(int position);  // the fielding side's player at 1..9, 0 none
const records::PlayerRecord* FielderRecord(int position);
std::string FielderName(int position);
std::string FielderFirstName(int position);
std::string RunnerName(int base);
std::string BatterLastName();
// The range rating of the fielder at `position`, as the club load left it.
int Range(int position);
// His real-season fielding games at `atPosition`.
int RealGames(int position, int atPosition);
int RealOutfieldGames(int position);
// A poor-ranging fielder lowers the play's roll: one draw of 9, then one
// uniform draw when his range is at most it.
void LowerPlayRollForPoorRange(int position);
std::string Digit(int position);
std::string Ordinal(int base);  // "1st", "2nd", "3rd"
// The home side bats in the ninth or later, behind, with two outs.
bool GameAboutToEnd();
int ScoreDifference();  // absolute

// The words the openings name the ball's location by, when no earlier ball to
// that location has left any: the location's own phrase text, without a draw.
void EnsureLocationWords();

// --- words of a fly ---
std::string DepthLetter(std::string_view depth);  // "s", "", "d", "vd"
std::string DepthWords(std::string_view depth, int location);
// "left", "left center" ...; an unknown location takes the fielder's field.
std::string DirectionWord(int location, int fielder);
// Where a pop-up to the outfield comes down ("to left", "down the right field line").
std::string OutfieldPopWords(int location, int fielder);

// --- the season's scoring of a run on a caught fly ---
// The season whose rules apply: the batting club's year under the
// batting-team-era rule, 1954 under the modern rule, 0 for any other rule.
int ScoringSeason();
enum class FlyRunCredit { None, SacrificeFly, SacrificeHit };
FlyRunCredit RunOnCaughtFly(int season);
// A sacrifice fly: the batter's cell gets "/SF ", his at-bat is taken back and
// the fly counted for him and his pitcher.
void CreditSacrificeFly();
// A sacrifice hit the engine credits after the play; `token` for the cell.
void CreditSacrificeHit(std::string_view token = "/SH");

}  // namespace halvar::engine::air_outs
