// `SaveTeam`: writes a loaded club of a team slot back to the league folder
// (team, player, extra, pitch-count, playoff, manager and lineup records),
// posting a finished league game for that side first.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace halvar::league {

// The post-game posting chain the saver runs, in this order, for a finished
// league game before it writes any file. Each works on `TeamSlot` and
// `CurrentTeamNumber`. The post-game posting module installs its procedures;
// until then each does nothing.
//
// `BeginPosting` runs before the four and `PostingHolds` after them; either
// returning false stops the save before any record is written (the posting
// refused the slot, or failed and was undone). `SaveFinished` ends every save
// that took this road, with whether the slot's records were written, and gives
// the save's result (a posting commits its files there).
struct PostGameChain {
  std::function<bool()> BeginPosting;
  std::function<void()> PostGameResults;
  std::function<void()> UpdateLeagueLeaders;
  std::function<void()> UpdateTopPerformances;
  std::function<void()> RecordPlayerGameLogs;
  std::function<bool()> PostingHolds;
  std::function<bool(bool written)> SaveFinished;
};
void SetPostGameChain(PostGameChain chain);

inline constexpr int kGameSides = 4;         // team slots 0 to 3
inline constexpr int kPitchersPerSide = 100; // pitchers of a game, 1 to 100

// Inputs of the saver set by the pitch engine and the opening page, kept here
// until those modules hold them.
struct TeamSaverState {
  std::string GameDoneShown = "N";  // "Y" once the game-over window was shown for the current game
  // [side][1 to 100]: player indexes of the side's pitchers in order of appearance.
  std::array<std::array<std::uint8_t, kPitchersPerSide + 1>, kGameSides> PitchersUsed{};
  std::array<std::int32_t, kGameSides> PitchersUsedCount{};
  // [side 0..3][player 0..101]: pitches each pitcher threw in the current game.
  std::array<std::array<std::int16_t, 102>, kGameSides> PitchesThrown{};
  std::int32_t PaintSuspended = 0;  // the opening page does not paint while 1
};

TeamSaverState& TeamSaver();
// Back to the state of a fresh start (tests use this between cases).
void ResetTeamSaver();

// Writes the club of slot `TeamSlot` (league team `CurrentTeamNumber`, N)
// back: "Teamdata" record N, every roster place's records of "BBPLAYER",
// "BBPlayer2", "BBPitchCounts" (during a game only the club's own players) and
// "BBPLAYER-Playoff" at its roster entry, and `ManagerTable`[N] and
// `LineupTable`[N] as "BBManager" records N and N + 80. Before that it marks
// the city ("*" at its end becomes "x"), caps the game's earned runs of each
// pitcher who threw at its runs, sets `ManagerRecord.SavedMarker` to 33 and,
// for a league game in progress, runs the posting chain. Roster entries of 0
// or below are set to 0 in memory. Leaves `PlayerIndex` at 101.
//
// Returns false, writing nothing, for a club outside 1 to 80 and while the
// game-over window of a game in progress is showing. Returns false after a
// message, writing nothing, when the slot is not 1 to 3, does not hold club N
// (`SideTeamNumber`) or holds no complete load of it (`LoadedTeam`), and when
// a file cannot be opened. A record that cannot be written ends the save with
// a message naming it: the files before it keep their new records.
bool SaveTeam();

}  // namespace halvar::league
