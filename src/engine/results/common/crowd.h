// The crowd level of a play line that a safe call sets: a random base level
// for the line the sound module reads, louder when the visitors are in the
// field (their fans are few; the home crowd cheers its runner).
#pragma once

namespace halvar::engine {

// LineCrowdLevel of line PlayLineCount: 0.6 + 0.2 x a uniform draw with the
// visitors in the field, 0.15 + 0.15 x one with the home side in the field;
// no draw and no level for any other fielding side. Lines past 50 keep no
// crowd level (the draw is still made).
void SetCrowdLevel();

}  // namespace halvar::engine
