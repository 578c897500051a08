// Each batter's plate appearances by inning, kept for the announcer's recall of earlier at-bats.
#pragma once

#include <string_view>

namespace halvar::engine {

// Records the last play's result into the batter's entry of the inning, with
// the refined ground-ball and deep-fly codes and, for a home run, its phrase
// (also left in MessageText). Called after every resolved pitch or play.
void RecordPlateAppearanceContext();

// The fielder who handled the batter's ball in play in this inning, and a
// note on the plate appearance, for the recall of earlier at-bats.
void RecordFielderInInning(int position);
void NoteEarlierAtBat(std::string_view note);

// Empties the record by inning before a game.
void ResetPlateAppearanceRecord();

}  // namespace halvar::engine
