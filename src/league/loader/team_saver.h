// `SaveTeam`: writes a loaded club of a team slot back to the league folder
// (team, player, extra, pitch-count, playoff, manager and lineup records).
// The posting of a finished league game runs its steps between the save's
// checks and its writes (`ClubSave`).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "league/files/league_file_io.h"
#include "platform/files.h"

namespace halvar::league {

inline constexpr int kGameSides = 4;         // team slots 0 to 3
inline constexpr int kPitchersPerSide = 100; // pitchers of a game, 1 to 100

// Inputs of the saver set by the pitch engine and the opening page, kept here
// until those modules hold them.
struct TeamSaverState {
  bool GameDoneShown = false;  // true once the game-over window was shown for the current game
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

// Writes club N (`club`) of team slot `slot` back: "Teamdata" record N, every roster place's records of "BBPLAYER",
// "BBPlayer2", "BBPitchCounts" (during a game only the club's own players) and
// "BBPLAYER-Playoff" at its roster entry, and `ManagerTable`[N] and
// `LineupTable`[N] as "BBManager" records N and N + 80. Before that it marks
// the city ("*" at its end becomes "x"), caps the game's earned runs of each
// pitcher who threw at its runs and sets `ManagerRecord.SavedMarker` to 33.
// Roster entries of 0 or below are set to 0 in memory. Posts nothing: a finished league game's posting is the season's
// (it saves the clubs of the game through `ClubSave`).
//
// Returns false, writing nothing, for a club outside 1 to 80 and while the
// game-over window of a game in progress is showing. Returns false after a
// message, writing nothing, when the slot is not 1 to 3, does not hold club N
// (`SideTeamNumber`) or holds no complete load of it (`LoadedTeam`), and when
// a file cannot be opened. A record that cannot be written ends the save with
// a message naming it: the files before it keep their new records.
bool SaveTeam(int club, int slot);

inline constexpr std::size_t kSavedFiles = 6;

// `SaveTeam` in its two parts, for a caller with work between them: `Check`
// does all that comes before the first record is written (the refusals, the
// marks in memory, a look at every file), `Write` writes the records.
class ClubSave {
 public:
  enum class Checked {
    Refused,  // refused before anything changed (the club, the slot, the game-over window)
    Failed,   // a file or the league folder is not fit to be written; reported
    Ready,
  };
  // `transactionFollows`: a file transaction may open before `Write` (a
  // posting), so the files looked at are not kept open for the writes.
  Checked Check(int club, int slot, bool transactionFollows);
  // Only after `Check` gave Ready.
  bool Write();
  // Ends every save that got past the refusals, whatever its end.
  static void Finish();

 private:
  int club_ = 0;
  int slot_ = 0;
  bool inGame_ = false;
  bool stagedAtCheck_ = false;
  std::array<leaguefile::FilePath, kSavedFiles> paths_;
  std::array<std::optional<platform::RecordFile>, kSavedFiles> opened_;
};

}  // namespace halvar::league
