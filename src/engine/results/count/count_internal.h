// The steps one result of this subsystem borrows from another: the ball and
// strike descriptions the walk and the strikeout tell their last pitch with,
// the play at the plate of the wild pitch, and the walk behind its entry.
#pragma once

namespace halvar::engine::count {

// The description of a ball (ResultCode "BALL", or "W" for ball four).
void DescribeBall();
// Swinging or called, then its description (ResultCode "STRIKE", or "K").
void DescribeStrike();
// The check-swing line, and on a ball the catcher's appeal and the ruling.
void PhraseCheckSwing();
// The close play at home plate on a runner trying to score from third.
void ResultPlayOnRunnerAfterWildPitch();
// The walk, once the per-pitch marks are reset.
void PlayWalk();

}  // namespace halvar::engine::count
