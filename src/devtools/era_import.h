// The era table import: rebuilds every league-season's norms from the era input
// files (league-season totals, three files per historical league) and writes the
// whole "Baseball-Era.dat".
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace halvar::devtools {

// Where the era input files are kept (Windows form, under the drive mapping).
inline constexpr const char* kDefaultEraDataFolder = "C:\\Baseball Era Data\\";
extern std::string EraDataFolder;

// One league's files: "<prefix> Batting.csv", " Pitching.csv", " Fielding.csv",
// read in this order; leagues sharing an era league number keep the later pass's values.
struct EraImportPass {
  std::string_view prefix;
  std::string_view leagueName;
  int eraLeague;
};
inline constexpr std::array<EraImportPass, 6> kEraImportPasses = {{
    {"NL", "National", 1},
    {"AL", "American", 2},
    {"AA", "American Association", 3},
    {"Federal", "Federal League", 3},
    {"Union", "Union Association", 4},
    {"Players", "Player's League", 4},
}};

// Fields a line, and the fields the import uses (1-based).
inline constexpr int kEraBattingFields = 28;
inline constexpr int kEraPitchingFields = 33;
inline constexpr int kEraFieldingFields = 21;
namespace era_batting {
inline constexpr int kYear = 1, kTeams = 2, kRunsPerGame = 5, kTeamGames = 6, kAtBats = 8, kHits = 10,
                     kDoubles = 11, kTriples = 12, kHomeRuns = 13, kStolenBases = 15, kWalks = 17, kStrikeouts = 18,
                     kGroundedIntoDoublePlays = 24, kHitByPitch = 25, kSacrificeHits = 26, kSacrificeFlies = 27;
}
namespace era_pitching {
inline constexpr int kYear = 1, kEarnedRunAverage = 6;
}
namespace era_fielding {
inline constexpr int kYear = 1, kErrors = 12;
}

// "<prefix> Batting.csv" and the like.
std::string EraBattingFileName(std::string_view prefix);
std::string EraPitchingFileName(std::string_view prefix);
std::string EraFieldingFileName(std::string_view prefix);

// Games a team was scheduled for: total team games over teams, rounded halves up,
// 160-163 read as 162 and 150-155 as 154; the short and odd seasons by year.
int EraSeasonGames(double teamGames, double teams, int year);

// Rebuilds `EraTable` from the files in `EraDataFolder` and replaces the era
// file in the program folder. Every input file is read before anything changes:
// a missing one is reported and leaves both the table and the file as they were.
// Lines whose rates have no defined value (no at bats, no teams, a year outside
// the table) are not used; each is described in `notes`. True when the file was written.
bool ImportEraData(std::vector<std::string>* notes = nullptr);

// The tool button: the import, then a note of unused lines and "DONE!"; false
// when it stopped (the reason shown) and nothing was written.
bool BaseballEraDataFrameCommand_Click();

}  // namespace halvar::devtools
