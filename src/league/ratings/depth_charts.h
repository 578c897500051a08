// The depth charts of a loaded club, built from its players' real seasons and
// the manager's usage preference: the pitching staff (rotation, closer and
// setup man by batter hand, long relief, mop-up), the pinch hitters by
// pitcher hand and the starters at each position by starter hand. Each chart
// is place numbers in the players' records, the highest the first choice, 0
// off the chart; each build starts from scratch and writes no file.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "league/ratings/default_manager_stat_lines.h"
#include "records/player_record.h"

namespace halvar::league {

// Club `club` (1 to 80) in team slot `slot` (0 to 4): rotation places 14 to
// 10 and further starters 7 to 1; closer and setup men 5 to 1 against left-
// and right-handed batters; long relief and mop-up 5 to 1. Also lowers any
// place's real starts to its real games. Nothing for a club or slot out of range.
void BuildPitchingDepthChart(int club, int slot);

// The same club: pinch hitters 15 to 1 against left- and right-handed
// pitchers, from real batting; players who pitched or batted in fewer than
// five games stay off.
void BuildPinchHittingDepthChart(int club, int slot);

// The same club: starters 7 to 1 at catcher to right field and designated
// hitter, against left- and right-handed starters. Raises a team player's
// real season below 30 games to 30.
void BuildPositionDepthChart(int club, int slot);

namespace depth_charts {

inline constexpr int kPlaces = 100;
// One chart column by roster place (entry 0 unused). Wider than a byte: a
// weight may pass 255 before it becomes a share.
using Column = std::array<std::int32_t, kPlaces + 1>;
// Roster places in chart order, list positions 1 to 100 (entry 0 unused).
using Order = std::array<int, kPlaces + 1>;

// A weight with decimals as a whole number: half to even, nothing below 0.
std::int32_t Whole(double weight);
// The whole part of weight + 0.5.
std::int32_t RoundedUp(double weight);

// Each entry as its share of 99 of the column's sum, rounded half up; a
// column summing to 0 stays as it is.
void ToShares(Column& column);

// The exchange sort of the charts: for each list position i, every later
// position j whose value is greater (or equal too, with `exchangeEqual`)
// swaps places with it. The order among equal values follows from it.
Order RankPlaces(const Column& column, bool exchangeEqual);

// Place numbers for list positions `from` to `to`: those whose value is above
// 0 get `first`, `first` - 1, ... by position; `places` keeps the rest.
void GivePlaces(Column& places, const Column& column, const Order& order, int from, int to, int first);

// --- the weights of one player, before the shares -------------------------------

struct PitcherWeights {
  std::int32_t closerVsLeft = 0, closerVsRight = 0, setupVsLeft = 0, setupVsRight = 0;
  std::int32_t mopUp = 0, longRelief = 0, rotation = 0;
};

// One team pitcher of a club whose season is `year`. `handFactor` is the
// share of his work against left-handed batters (0.4 for a left-hander, 0.3
// for a right-hander); a pitcher whose hand is not recorded takes the one
// left by the pitcher before him. `earnedRunAverageText` is what his real
// pitcher line shows; `seasonGames` his real season's games (30 at least).
PitcherWeights WeighPitcher(const records::PlayerRecord& player, int usagePreference, int year, double seasonGames,
                            std::string_view earnedRunAverageText, double& handFactor);

// A pinch-hitting candidate against pitchers of `hand` (1 left, 2 right),
// limited to 255.
double PinchHitWeight(const records::PlayerRecord& player, const BattingLineTexts& line, int usagePreference, int hand);

// A player at `position` (2 catcher to 9 right field, 10 designated hitter)
// against starters of `hand`, limited to 255; at least 1 where he fielded.
double PositionWeight(const records::PlayerRecord& player, const BattingLineTexts& line, int usagePreference,
                      double seasonGames, int position, int hand);

}  // namespace depth_charts
}  // namespace halvar::league
