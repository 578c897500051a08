// The clutch-pitching rating the modify-player window suggests: the earned
// run average the batting lines against him would produce over the one he
// had, as a rating of 0 to 10, raised for pitchers with many saves.
#pragma once

#include <string>

#include "records/player_record.h"

namespace halvar::rosters::editors {

// From the real set; counts of the two lines are summed wide.
int SuggestedClutch(const records::PlayerRecord& p);
// "Clutch" when the stored rating agrees, else "Clutch(N)".
std::string ClutchCaption(int stored, int suggestion);

}  // namespace halvar::rosters::editors
