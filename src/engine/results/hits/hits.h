// The hit results: the single, double, triple and home run with their runner
// moves, their narration, and the lines about the batter's streak after a
// finished hit. The odd plays borrow the describers of the three base hits.
#pragma once

#include "platform/seam.h"

namespace halvar::engine {

void ResolveSingle();
void ResolveDouble();
void ResolveTriple();
void ResolveHomeRun();

// The single's describers, by kind of single.
void DescribeCutOff();            // a line drive
void DescribeBallDroppingIn();    // a bloop
void DescribeCollisionTrickle();  // a grounder through the infield
void DescribeFieldersCollide();   // a pop-up that falls in
// The double's describers.
void DescribeExtraBaseHit();  // a line drive into a gap or corner
void DescribeWallCarom();     // a fly off the wall
void SetDoubleFielder();      // a grounder down a line
// The triple's describers.
void DescribeTripleLineDrive();
void DescribeTripleFlyBall();

// The batter's streak, big day, milestone hit, average and hitting against
// today's opponent, after a hit whose play is finished.
void AnnounceHitStreak();

// Sets the hit results' entries of the calls between result subsystems.

// The calls tests point at stand-ins (platform::ScopedSeam); the real procedures by default.
namespace seam {
inline constinit platform::Seam<void()> DescribeFieldersCollide{&engine::DescribeFieldersCollide};
inline constinit platform::Seam<void()> DescribeCollisionTrickle{&engine::DescribeCollisionTrickle};
inline constinit platform::Seam<void()> DescribeBallDroppingIn{&engine::DescribeBallDroppingIn};
inline constinit platform::Seam<void()> DescribeCutOff{&engine::DescribeCutOff};
inline constinit platform::Seam<void()> DescribeTripleFlyBall{&engine::DescribeTripleFlyBall};
inline constinit platform::Seam<void()> DescribeTripleLineDrive{&engine::DescribeTripleLineDrive};
inline constinit platform::Seam<void()> DescribeWallCarom{&engine::DescribeWallCarom};
inline constinit platform::Seam<void()> DescribeExtraBaseHit{&engine::DescribeExtraBaseHit};
inline constinit platform::Seam<void()> SetDoubleFielder{&engine::SetDoubleFielder};
}  // namespace seam

}  // namespace halvar::engine
