// Home park correction lookup: the real home park of 2010 players whose record
// carries the placeholder park 158, from a list keyed by name and a statistic sum.
#pragma once

#include "league/corrections/list_files.h"
#include "records/player_record.h"

namespace halvar::league {

namespace corrections {

inline constexpr std::string_view kHomeParkListFileName = "BB-Home-Parks-2010.txt";
// Rows "First Last",sum,park: the key as the callers build it (trimmed first
// name, one blank, trimmed last name), real pitching games plus real at bats,
// and the park-table number of his home park.
const lists::ListShape& HomeParkListShape();

// The callers' whole protocol on one record: for a 2010 record with home park
// 158, builds `CorrectionLookupName` and `CorrectionLookupSum`, clears
// `CorrectionLookupValue`, looks the player up and stores a park found above
// 0 in `HomePark`. True when it changed the park.
bool CorrectHomePark2010(records::PlayerRecord& p);

}  // namespace corrections

// Looks `CorrectionLookupName` and `CorrectionLookupSum` up in the home-park
// list; result in `CorrectionLookupValue` (left as it was for a name not listed).
void LookupPlayerCorrectionValue();

}  // namespace halvar::league
