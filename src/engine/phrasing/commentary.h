// The announcer's remarks around the pitch: the new pitcher, the alignments,
// the batter coming up, the delivery, the swing and the great catch. wired
// later: none says anything yet, so each adds no line.
#pragma once

#include "platform/seam.h"

namespace halvar::engine {

void AddNewPitcherCommentary();
void AddInfieldAlignmentCommentary();
void AddBatterIntroCommentary();
void AddOutfieldAlignmentCommentary();
void AddPitchDeliveryCommentary();
void AddSwingCommentary();
// The announcer on a great catch.
void AddGreatPlayReaction();

// The remarks whose moment tests check, bound to the ones above when built.
namespace commentary_seam {
extern platform::Seam<void()> AddPitchDeliveryCommentary;
extern platform::Seam<void()> AddSwingCommentary;
}  // namespace commentary_seam

}  // namespace halvar::engine
