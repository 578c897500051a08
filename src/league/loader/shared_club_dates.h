// The game dates of every club as one pass over the scores found them, kept
// while the team loads share one reading of the scores.
#pragma once

#include <optional>

namespace halvar::league {

// Whether club `club` played on (month, day) by the shared reading; nullopt
// when there is no shared reading to trust or the date or club is outside it.
std::optional<bool> SharedClubPlayedOn(int club, int month, int day);

}  // namespace halvar::league
