// Highlights beyond `SaveHighlight`: the record of the current play, the
// record count and the game screen's save command.
#pragma once

#include <cstdint>
#include <string>

#include "records/highlight_record.h"

namespace halvar::engine {

// The record `SaveHighlight` writes: the situation the play began in and the
// play's first 30 lines, each cut to 50 characters.
records::HighlightRecord BuildHighlight();

// Records in "Highlights", a partly written last one included.
std::int64_t HighlightCount();

enum class HighlightMenuResult { Busy, Saved, AlreadySaved, Failed };
// The save-highlight menu command: nothing (a beep) while a play is still
// shown; saves once per play, and says so, or says why it could not.
HighlightMenuResult SaveHighlightFromMenu(bool playStillShowing);

}  // namespace halvar::engine
