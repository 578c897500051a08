// What the pitch model, the late adjustments and the roll read: the season
// figures of pitches and balls in play, the pitch-count data with its
// fallbacks, and the pitchers' daily condition, each guarded so that a missing
// figure or an index out of range reads as "nothing known" instead of failing.
#pragma once

#include <string>
#include <string_view>

#include "records/player_record.h"

namespace halvar::engine::pitch_model {

// The walks and strikeouts per 1000 at bats of a season's era row (with the
// row fallbacks of the match-up), of the batter's, the pitcher's and the
// game-era season.
struct EraRates {
  double Walks = 0;
  double Strikeouts = 0;
};
EraRates EraRatesOf(int year, int league);
EraRates BatterEra();
EraRates PitcherEra();
EraRates GameEra();
// The game-era rule in force: 0 the average of both seasons, 1 cross-era, 2 on a chosen season.
int GameEraRule();

// The current batter and pitcher, and any loaded player; an index outside the
// team tables is a run-time error the frame passes on.
const records::PlayerRecord& Batter();
const records::PlayerRecord& Pitcher();
const records::PlayerRecord& SidePlayer(int slot, int player);
// A player's batting line, or the line of batters against him, of statistic
// set `set` against hand `hand` (1 left, anything else right).
records::ConstBattingLineView BattingVsHand(const records::PlayerRecord& p, int set, int hand);
records::ConstBattingLineView AllowedVsHand(const records::PlayerRecord& p, int set, int hand);

// Pitches per plate appearance and the in-play share of a season with `walks`
// and `strikeouts` per 1000 at bats.
struct SeasonFigures {
  double PitchesPerPA = 0;
  double InPlayShare = 0;
};
SeasonFigures SeasonFiguresOf(double walks, double strikeouts);
inline SeasonFigures SeasonFiguresOf(const EraRates& era) { return SeasonFiguresOf(era.Walks, era.Strikeouts); }


// The current batter's figure against the pitcher's hand and the current
// pitcher's against the batter's hand. A figure the data lacks is taken from
// the player's real line; a player with no line there gets the season's
// figure, so an unknown player counts as average.
double BatterPitchesPerPAFigure(double seasonFigure);
double PitcherPitchesPerPAFigure(double seasonFigure);
double BatterInPlayShareFigure(double seasonFigure);
double PitcherInPlayShareFigure(double seasonFigure);
// True when the data (or the real line) holds an in-play share for each.
bool BothInPlaySharesKnown();

// A ratio that reads 1 when its divisor is 0, so that a season missing the
// figure makes no correction.
inline double RatioOr1(double value, double divisor) { return divisor == 0 ? 1.0 : value / divisor; }

// The pitcher's condition of today, 0 out of range.
int PitcherDailyForm();
int PitcherGameEPC();
int PitcherPitchesThrown();
int PitcherColdness();
bool PitcherEpcEstimated();
bool PlayerPlayingHurt(int side, int player);

// The year of the club in team slot `side` (1 visitor, 2 home).
int ClubYear(int side);

// The game's wind direction as the weather keeps it ("Out to LF", "None").
std::string GameWindText();

// The chance in per cent that a strike with two strikes is fouled off, before
// the long at-bat chances: by the balls, the strikeout-to-walk ratios against
// the seasons' and the replayed ratios (0 when not known).
double TwoStrikeFoulPercent(double batterReplayRatio, double pitcherReplayRatio, double batterReplayWalks);

// Keeps a fraction or percentage within its bounds.
inline double Clamp(double v, double lo, double hi) { return v < lo ? lo : v > hi ? hi : v; }

}  // namespace halvar::engine::pitch_model
