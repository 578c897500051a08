// The steps of the outfield chance after its dive decision: the hit booked
// with its runners, and the catch with the runner who may be doubled off.
#pragma once

#include <string>

namespace halvar::engine::chance {

void BookOutfieldChanceHit();
void BookOutfieldChanceCatch();

// The batter's name at the head of the play's description.
std::string DescriptionName();

}  // namespace halvar::engine::chance
