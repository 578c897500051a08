// What the card's small editors change: the injury return date and the
// original team of a player, in memory (the opener saves the club).
#pragma once

#include <string>

#include "records/player_record.h"

namespace halvar::rosters::editors {

// `month` 0..12 and `day` 0..31 as chosen (0 "No Injury"): a day past the
// month's length is cut to it (February to 29, whatever the year); either 0
// clears the injury.
void SetInjuryReturn(records::PlayerRecord& p, int month, int day);

// The typed abbreviation without its blanks, in the three-character field;
// empty clears it.
void SetOriginalTeam(records::PlayerRecord& p, const std::string& text);

// "Edit Injury Status For Ed Ruiz", "Change Original Team For Ed Ruiz".
std::string CardEditCaption(const std::string& what, const records::PlayerRecord& p);

}  // namespace halvar::rosters::editors
