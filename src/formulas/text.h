// The text forms of statistics. Many callers read these texts back as numbers
// (leading blanks skipped, an empty text as 0), so each text reads back as the
// value it shows.
#pragma once

#include <optional>
#include <string>

namespace halvar::formulas {

// num / den, or 0 when den is 0 or less.
double Ratio(double num, double den);

// Half away from zero to `places` decimals, through the number mask the way
// the displays round (values of 0 or less are returned as they are).
double RoundForDisplay(double value, int places);

// Batting and on-base averages, always five characters: " .000" for 0 (and
// for a value below 0), a blank, a point and three decimals below one,
// "1.000" from one up (after rounding to three decimals: .9996 shows "1.000").
std::string ThreeDecimalText(double value);

// Slugging: above one the value with three decimals and no blank ("1.500",
// "4.000"); otherwise as `ThreeDecimalText`.
std::string SluggingText(double value);

// Runs created: below 100 rounded to one decimal first; then from 10 up the
// first four characters of the shortest number text ("12.3", "10", "123."),
// above 0 a blank and its first three (" 6.4", " 5", " .5"), 0 " 0.0".
// A value below 0 has no text (nullopt): the caller leaves the entry alone.
std::optional<std::string> RunsCreatedText(double value);

// Per-nine rates: one decimal, a leading zero, no blanks ("0.0", "0.5", "12.3").
std::string OneDecimalText(double value);

// Earned run average: above 0 rounded to two decimals, then the shortest
// number text without blanks ("3", "6.75", "3.5", "0").
std::string EarnedRunAverageText(double value);

// Innings pitched from outs: a blank, the whole innings, a point and the
// extra outs (" 0.0", " 0.2", " 6.2", " 212.0").
std::string InningsPitchedText(int outs);

}  // namespace halvar::formulas
