// The double-play attempt's slide at second and the runners after it, apart
// from its force and relay.
#pragma once

namespace halvar::engine::grounders {

// The runner from first sliding hard into the pivot at second.
void HardSlideAtSecond();
// The slide itself, told one time in two (also on a force play): who may be
// hurt, and the line; true when it was told.
bool SlideHardIntoPivot();
// The runners who were not put out, the late run from third and the ejection for an illegal slide.
void MoveRunnersAfterDoublePlay();

}  // namespace halvar::engine::grounders
