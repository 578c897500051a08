// How much of the scores table the readings since a point left as it was, for
// those who keep figures made from the table and would rather not walk all of
// it again.
#pragma once

#include <cstddef>
#include <cstdint>

namespace halvar::league {

// Names the table as the last `LoadScores` left it (0 when that reading left
// nothing to build on). Right after the reading only.
std::uint64_t AnchorScoresHere();
// How many leading entries of the table still hold what they held at
// `anchor`, the last anchor taken; 0 when that cannot be told.
std::size_t ScoresUnchangedSince(std::uint64_t anchor);

}  // namespace halvar::league
