// The saves of a finished game's two clubs, each posting its side of a league
// game between the save's checks and its writes, and the game's close. Whoever
// plays a game (the autoplay's loop, the game screen) calls them once the game
// reports itself over.
#pragma once

namespace halvar::season {

// Saves the club of `TeamSlot` (`CurrentTeamNumber`). For a league game in
// progress the save posts the slot's side first: the visitors' save opens the
// game's posting, the home club's commits it, and a posting that fails stops
// the save before any record is written. Any other save is `league::SaveTeam`.
bool SaveClubOfGame();

// Both clubs of the game in the team slots, visitors then home, through
// `SaveClubOfGame`. False when either save failed; the home club is saved
// even then, as a game's end always tried both.
bool SaveBothClubsOfGame();

// For a game whose end awaits its close (`engine::FinishedGameAwaitsClose`):
// both clubs saved, then the game closed. False when a save failed. Nothing,
// and true, for any other game (an exhibition closes itself).
bool SaveClubsAndCloseGame();

// The club save a game's end makes; tests of the game's drivers put a
// stand-in in its place while a `ScopedClubOfGameSave` lives.
using ClubOfGameSave = bool (*)();
class ScopedClubOfGameSave {
 public:
  explicit ScopedClubOfGameSave(ClubOfGameSave save);
  ~ScopedClubOfGameSave();
  ScopedClubOfGameSave(const ScopedClubOfGameSave&) = delete;
  ScopedClubOfGameSave& operator=(const ScopedClubOfGameSave&) = delete;

 private:
  ClubOfGameSave earlier_;
};

}  // namespace halvar::season
