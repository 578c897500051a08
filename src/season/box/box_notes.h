// The box score's batting and base-running notes: errors, extra-base hits,
// home runs, steals, pickoffs, catcher interference, runs batted in,
// intentional walks, hit batsmen and sacrifice flies.
#pragma once

#include <string>
#include <vector>

#include "season/box/box_state.h"
#include "season/box/game_places.h"

namespace halvar::season {

// The notes' lines, the empty line before them included.
std::vector<std::string> BattingNotesLines(const BoxPreferences& preferences);
// The same, given the places holding a figure of the game.
std::vector<std::string> BattingNotesLines(const BoxPreferences& preferences, const GamePlaces& places);

// Sacrifice hits, wild pitches, balks, passed balls, great and poor plays,
// outfield assists and runners left on base, a line each.
std::vector<std::string> PitchingNotesLines(const BoxPreferences& preferences);
std::vector<std::string> PitchingNotesLines(const BoxPreferences& preferences, const GamePlaces& places);

// The double and triple plays, the game-winning RBI, the most valuable
// player, injuries, ejections and the park, time and weather line.
std::vector<std::string> GameInformationLines();

}  // namespace halvar::season
