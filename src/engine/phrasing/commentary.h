// The announcer's remarks around the pitch: the new pitcher, the alignments,
// the batter coming up, the delivery and the swing. wired later: none says
// anything yet, so each adds no line.
#pragma once

#include "platform/seam.h"

namespace halvar::engine {

void AddNewPitcherCommentary();
void AddInfieldAlignmentCommentary();
void AddBatterIntroCommentary();
void AddOutfieldAlignmentCommentary();
void AddPitchDeliveryCommentary();
void AddSwingCommentary();

// The remarks whose moment tests check, bound to the ones above when built.
namespace commentary_seam {
extern platform::Seam<void()> AddPitchDeliveryCommentary;
extern platform::Seam<void()> AddSwingCommentary;
}  // namespace commentary_seam

}  // namespace halvar::engine
