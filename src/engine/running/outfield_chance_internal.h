// The steps of the outfield chance after its dive decision: the hit booked
// with its runners, and the catch with the runner who may be doubled off.
#pragma once

#include <array>
#include <string>

namespace halvar::engine::chance {

void BookOutfieldChanceHit();
void BookOutfieldChanceCatch();

// The batter's name at the head of the play's description.
std::string DescriptionName();

// The pictures a line moves: the batter's (the ball's target) to base
// `batter` (0 none), and each runner who began the play on base b to base
// `runners[b]` (0 none).
void TargetLinePictures(int line, int batter, const std::array<int, 4>& runners);
// The ball falling in: the batter to first, every runner one base on.
inline constexpr std::array<int, 4> kOneBaseOn{0, 2, 3, 4};

}  // namespace halvar::engine::chance
