// The announcer's remarks around the pitch: the new pitcher, the alignments,
// the batter coming up, the delivery, the swing, the great catch and the
// wrap-up of a half inning. Built in src/engine/commentary; declared here so
// the results, which stand below it, call them directly.
#pragma once

#include <string>

#include "platform/seam.h"

namespace halvar::engine {

void AddNewPitcherCommentary();
void AddInfieldAlignmentCommentary();
void AddBatterIntroCommentary();
// The runners and the outfield's alignment before the delivery.
void AddOutfieldAlignmentCommentary();
void AddPitchDeliveryCommentary();
void AddSwingCommentary();
// The announcer on a great catch.
void AddGreatPlayReaction();
// The end of a half inning or of the game.
void AddHalfInningWrapUpCommentary();
// The lines that open a half inning (the welcome and the stretch among them).
void AddInningStartCommentary();

// The commentary's own per-game and per-play values back to their start.
void ResetCommentaryForGame();
void ResetCommentaryForPlay();
// The play line at which the screen shows the pitch speed (0 none).
int PitchSpeedLine();
// The wrap-up's run, hit and error line and score line, for the narrator.
const std::string& InningRecapSpeech();

// The callers reach each remark through its seam, so a test of another part
// can stand in for the announcer.
namespace commentary_seam {
extern platform::Seam<void()> AddNewPitcherCommentary;
extern platform::Seam<void()> AddInfieldAlignmentCommentary;
extern platform::Seam<void()> AddBatterIntroCommentary;
extern platform::Seam<void()> AddOutfieldAlignmentCommentary;
extern platform::Seam<void()> AddPitchDeliveryCommentary;
extern platform::Seam<void()> AddSwingCommentary;
extern platform::Seam<void()> AddGreatPlayReaction;
extern platform::Seam<void()> AddHalfInningWrapUpCommentary;
}  // namespace commentary_seam

}  // namespace halvar::engine
