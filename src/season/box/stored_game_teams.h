// A stored game's clubs back in team slots 1 and 2 with their figures of the
// game: the current-game figures set from the box lines and, for a game still
// in progress outside the playoffs, the season share the engine credits while
// it plays added again to the figures the clubs' files give.
#pragma once

namespace halvar::season {

// Reads the box records in the buffers (`LoadBoxScore` first). `finished`:
// the stored game is over, so its share is already in the clubs' files and
// only the game's figures are set. False when a club cannot be loaded.
bool LoadStoredGameTeams(bool finished);

// The two halves a resume runs apart, with the game state reset between
// them: the clubs loaded, then the box lines' figures restored.
bool LoadStoredGameClubs();
void RestoreStoredGameFigures(bool finished);

}  // namespace halvar::season
