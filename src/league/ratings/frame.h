// What every default-rating generator shares: the generators' own globals, the
// walk over the league-wide player table, the season lookup in the era table
// with its fallbacks, rating stores, and the runs of several generators in order.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "records/era_record.h"
#include "records/player_record.h"

namespace halvar::league {

struct RatingsState {
  // The league's putouts plus assists per game (or per inning) at positions
  // 1 P to 9 RF; entry 0 unused. Filled by the caller of the range generator,
  // which puts 5 in an entry still 0. (The data tools call it LeagueRangeFactors
  // or LeagueChanceRateByPosition.)
  std::array<double, 10> PositionRangeNorms{};
  // 1: range is measured per inning at the position rather than per game.
  std::int32_t RangeByInningsMode = 0;
  // Slugging averages against left- (0) and right-handed (1) pitchers as five
  // character texts, left by `FormatDatabaseBattingLine` and the power refresh.
  std::array<std::string, 2> SluggingTexts{};
  // "PLAYER": the power refresh works on the team-slot player (its one target).
  std::string PowerRatingTarget;
  // The position the range generator is at when it calls the historical corrections.
  std::int32_t LoopIndex = 0;
  // Set by the historical leagues' import window while it is shown: its short
  // seasons count 2.5 times and no computed range exceeds 8.
  bool BbImportNegroLeagueDataFormVisible = false;
};

RatingsState& Ratings();
void ResetRatingsState();

// --- the sixteen generators in their standard order -------------------------

// Every generator, in the order the season builders run them: hold, base
// running, outfield arm, catcher arm, passed ball, bunting, pitcher type,
// batter ground-ball/fly-ball, clutch pitching, double-play pivot, batting
// type, durability, power, hit-and-run, stolen-base jump, fielding range.
// Fill `PositionRangeNorms` first.
void GenerateAllDefaultRatings();
// The same fifteen without fielding range, for builders that rate range on
// norms of their own.
void GenerateDefaultRatingsButRange();

// The five the league rules load reruns when the player file holds coded
// ratings outside 100..110: bunting, stolen-base jump, batter ground-ball/fly-ball,
// pitcher type, hit-and-run, in that order.
void RegenerateCodedRatings();

// --- shared pieces of the generators -----------------------------------------

namespace ratings {

// Calls `rate` for table entries 1 to `DatabasePlayerCount` in turn.
void ForEachTableEntry(const std::function<void(records::PlayerRecord&)>& rate);

struct Season {
  int year = 0;
  int league = 0;
};

// A generator's season rule: the player's season, or `substitute` when his year
// or league lies outside the generator's range.
struct SeasonRule {
  int lastYear;    // years above this take the substitute
  int lastLeague;  // leagues above this take the substitute
  Season substitute;
};
inline constexpr SeasonRule kSeason2000{2050, 2, {2000, 1}};    // power, pitcher type, batter type, hold
inline constexpr SeasonRule kSeasonDurability{2050, 3, {2000, 1}};
inline constexpr SeasonRule kSeasonHitAndRun{2050, 2, {2009, 1}};

// The season a generator reads: year or league of 0 or less, or above the
// rule's range, gives the substitute.
Season SeasonOf(const records::PlayerRecord& player, const SeasonRule& rule);

// The era record to rate a season against. A season the table lacks (before
// 1876) is read as `substitute`. A record that fails `usable` (an empty league,
// a year without data: its rates would be divided by) falls back to league 1
// of that year, then to `substitute`; nullptr when none will do.
const records::EraRecord* EraFor(Season season, Season substitute,
                                 const std::function<bool(const records::EraRecord&)>& usable);

// A rating with decimals into its Byte field: clamped to lo..hi, then rounded
// half to even. A value that is not a number stores `lo`.
std::uint8_t Store(double value, int lo, int hi);
// Rounded up at a half: the whole part of value + 0.5.
double RoundUpAtHalf(double value);

// Real (set 1) games at a fielding position.
int RealGames(const records::PlayerRecord& player, int position);
// The position 1..9 with the most real games, the lower number winning ties; 0 for none.
int PrimaryPosition(const records::PlayerRecord& player);

}  // namespace ratings
}  // namespace halvar::league
