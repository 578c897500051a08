// The announcer silenced for a test of another part: every commentary
// procedure stands in as one that writes and draws nothing, as it was before
// the commentary was written, so traces pinned on the other parts hold.
#pragma once

#include "engine/phrasing/commentary.h"
#include "platform/seam.h"

namespace halvar::testing {

class QuietCommentary {
 public:
  QuietCommentary() = default;
  QuietCommentary(const QuietCommentary&) = delete;
  QuietCommentary& operator=(const QuietCommentary&) = delete;

 private:
  static void Nothing() {}
  using S = platform::ScopedSeam<void()>;
  S newPitcher_{engine::commentary_seam::AddNewPitcherCommentary, &Nothing};
  S infield_{engine::commentary_seam::AddInfieldAlignmentCommentary, &Nothing};
  S batter_{engine::commentary_seam::AddBatterIntroCommentary, &Nothing};
  S outfield_{engine::commentary_seam::AddOutfieldAlignmentCommentary, &Nothing};
  S delivery_{engine::commentary_seam::AddPitchDeliveryCommentary, &Nothing};
  S swing_{engine::commentary_seam::AddSwingCommentary, &Nothing};
  S greatPlay_{engine::commentary_seam::AddGreatPlayReaction, &Nothing};
  S wrapUp_{engine::commentary_seam::AddHalfInningWrapUpCommentary, &Nothing};
};

}  // namespace halvar::testing
