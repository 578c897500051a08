// The all-star teams: the voting of each league's clubs turned into a new
// league folder of two clubs, "All Stars 1" (club 1, clubs 1 to 40 voted)
// and "All Stars 2" (club 41, clubs 41 to 80), 28 players each. Every file
// of the new folder is written afresh (no record of a club loaded before
// carries over); the folder then becomes the current league.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>

#include "records/player_record.h"
#include "records/team_record.h"

namespace halvar::maintenance {

inline constexpr int kAllStarRosterPlaces = 28;
inline constexpr int kAllStarTeams[3] = {0, 1, 41};

// Roster place p (1..28) of one all-star team: the player's entry in the
// player table, 0 when no one is voted for the place. Places 1 to 16 are
// catcher to right fielder, rank 1 and 2 each; 17 and 18 the two rank-3
// players with the most votes (each position once); 19 to 28 pitchers of
// ranks 1 to 10. No player takes two places.
using AllStarRoster = std::array<int, kAllStarRosterPlaces + 1>;
AllStarRoster ChooseAllStarRoster(std::span<const records::PlayerRecord> players,
                                  std::span<const records::TeamRecord> clubs, int league);

// The proposed target: the league folder with its backslash, then "All Star Teams".
std::string DefaultAllStarFolder(const std::string& leagueFolder);

struct AllStarResult {
  bool done = false;
  std::string message, title;  // what the window shows (message and title the same when one)
  std::string folder;          // the new league (Windows form, ending in a backslash)
  std::array<AllStarRoster, 3> rosters{};  // [1], [2]: entries of the old league's player table
};

// Asked when the target folder holds files; false ends with nothing written.
using OverwriteQuestion = std::function<bool(const std::string& question)>;

// The creation into `target` (a Windows-form folder): refused with a message
// when the target names a file (or ends in a backslash and holds files), is
// the current league itself, or the question is answered No; nothing is
// written then. A file that cannot be read or written ends the creation with
// its name and the current league unchanged.
AllStarResult CreateAllStarTeams(const std::string& target, const OverwriteQuestion& overwrite);

}  // namespace halvar::maintenance
