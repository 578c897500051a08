// The announcer's remarks around the pitch, none written yet.
#include "engine/phrasing/commentary.h"

namespace halvar::engine {

void AddNewPitcherCommentary() {}
void AddInfieldAlignmentCommentary() {}
void AddBatterIntroCommentary() {}
void AddOutfieldAlignmentCommentary() {}
void AddPitchDeliveryCommentary() {}
void AddSwingCommentary() {}

constinit platform::Seam<void()> commentary_seam::AddPitchDeliveryCommentary{&engine::AddPitchDeliveryCommentary};
constinit platform::Seam<void()> commentary_seam::AddSwingCommentary{&engine::AddSwingCommentary};

}  // namespace halvar::engine
