// The league's draft eligibility: four ranges (a batter's real plate
// appearances, a pitcher's real innings, age, season year) held in the
// league rules, and the test of one free agent against them.
#pragma once

#include <array>
#include <string>

#include "records/player_record.h"

namespace halvar::draft {

struct EligibilityRanges {
  int PaMin = 0, PaMax = 9999, IpMin = 0, IpMax = 9999, AgeMin = 0, AgeMax = 99, YearMin = 0, YearMax = 9999;
};

// The ranges of the loaded rules, as they stand.
EligibilityRanges CurrentEligibility();
// The free-agent list's ranges: an age maximum above 99 is first lowered to
// 99 in the loaded rules (the suggestion then sees it lowered too).
EligibilityRanges ListEligibility();
bool IsEligible(const records::PlayerRecord& p, const EligibilityRanges& r);

// The eight texts as the window's boxes hold them, in the order PA, IP, Age,
// Year (minimum, maximum): each read as its leading number, rounded halves to
// even; a value outside 16 bits refuses the whole set with a message naming
// the box. Then a minimum below 0 or above its maximum becomes 0 and a
// negative maximum 0. Gives "" and the ranges when they may be stored.
struct EligibilityInput {
  std::string message;
  EligibilityRanges ranges;
};
EligibilityInput ReadEligibility(const std::array<std::string, 8>& texts);

// Stores the ranges in the rules and writes the rules file; false after a message.
bool StoreEligibility(const EligibilityRanges& r);

// The eight box texts of the ranges now stored.
std::array<std::string, 8> EligibilityTexts();

}  // namespace halvar::draft
