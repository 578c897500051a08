// Pieces of the rules load shared between its source files.
#pragma once

namespace halvar::league {

// Checks the league's player file for ratings in the old coding and, when some
// are found, regenerates and rewrites them.
void CheckPlayerRatings();

void RunRatingRegeneration();

}  // namespace halvar::league
