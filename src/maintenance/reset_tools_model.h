// What the league reset tools window shows besides its fixed captions: the
// opening-day roster option named by the active roster limit, the pitcher
// rest choices, and which options the league's rules let it offer.
#pragma once

#include <string>
#include <vector>

namespace halvar::maintenance {

// "Generate 25 Man Rosters", or the limit in place of 25 when it lies from 11 to 40.
std::string RosterOptionCaption(int activeRosterLimit);

// "None", "1 Day Rest", "2 Days Rest" to "5 Days Rest": the item's index is its days.
std::vector<std::string> PitcherRestItems();

// The pre-season injuries and opening-day rosters are not offered while the
// league plays by its transaction dates.
bool DateDrivenOptionsOffered();

// The years of the year list, "1876" to "2025", and the one chosen at first
// (the year before the edition year).
std::vector<std::string> YearItems();
int FirstChosenYearIndex();

}  // namespace halvar::maintenance
