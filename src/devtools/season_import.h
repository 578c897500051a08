// The season import: builds complete league season folders (teams, players with
// real statistics and ratings, managers, schedule, rules, address book) and the
// seasons' era rows from the public baseball database and the historical schedules.
#pragma once

#include "devtools/devtool_registry.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/csv_reader.h"

namespace halvar::devtools {

// Where the historical schedules ("<year>SKED.TXT") are kept (Windows form,
// under the drive mapping). A setting: tools and tests point it elsewhere.
inline constexpr const char* kDefaultScheduleFolder = "c:\\Baseball-Schedules\\";
extern std::string ScheduleFolder;
// The historical schedule of `year` in `ScheduleFolder`, Windows form, and
// whether it is there.
std::string HistoricalScheduleFile(int year);
bool HistoricalScheduleThere(int year);
// Where the historical game logs ("GL<year>.TXT") are kept, in the same form.
// A season with no game log there has no availability windows.
inline constexpr const char* kDefaultGameLogFolder = "c:\\Baseball-GameLogs\\";
extern std::string GameLogFolder;

struct SeasonSpec {
  int year = 0;
  std::string_view leagueCode;  // the teams file's and the schedule's league code
  std::string_view folderWord;  // the league folder is "BB" + year + this word
  std::string_view leagueName;
  int leagueNumber = 0;  // `TeamRecord.League`, `PlayerRecord.League` and the era league
};

// The seasons the import tool builds, in run order.
extern const std::array<SeasonSpec, 14> kImportSeasons;

// A National ("NL", league 1) or American ("AL", league 2) League season, or one
// of the tool's own seasons; nullopt for a league code the import does not know.
std::optional<SeasonSpec> SeasonFor(int year, std::string_view leagueCode);

// "BB" + year + folder word: the season's folder name under the seasons folder.
std::string SeasonFolderName(const SeasonSpec& season);

// Whether the league's clubs used the designated hitter that season: the
// American League from 1973, the National League in 2020 and from 2022.
bool LeagueUsedDesignatedHitter(int year, std::string_view leagueCode);

// A club's public name as the team record holds it: `City` the place part
// ("New York", "St. Louis", "Tampa Bay"), `Nickname` the rest ("Red Sox").
// Each part fits its 15 characters; the one name whose place is longer and the
// one whose rest is longer are given in short forms.
struct ClubName {
  std::string city, nickname;
};
ClubName SplitClubName(std::string_view publicName);

// The divisions of a season with divisions, in the order their clubs are
// numbered: division d holds clubs 10 (d - 1) + 1 up, as the standings count.
struct DivisionSpec {
  std::string_view code;  // the teams table's division column
  std::string_view name;  // the rules' division name
};
inline constexpr std::array<DivisionSpec, 3> kDivisions = {{{"E", "East"}, {"C", "Central"}, {"W", "West"}}};

// The five database tables every season is built from, read whole (no row
// limit: today's files are past the limits the tool once had), and those that
// make it truer where the database has them: the home games (each club
// season's park keys), the outfield split (lines at left, centre and right from
// 1954), the outfield games (games at each of them, up to 1955) and the
// managers (each club season's manager, by name).
struct SeasonInputs {
  CsvTable teams, people, batting, pitching, fielding;
  CsvTable homeGames, outfieldSplit, outfieldGames, managers;  // empty when the folder lacks the file
};
// Reads them from `PublicDatabaseFolder`; nullopt with `error` naming the file.
// A missing home-games or outfield file leaves its table empty: clubs are then
// placed by park name and outfield games or innings estimated; without the
// managers file the clubs' manager names stay blank. Without `withExtras` only
// the five tables are read (the tool button's run uses no other).
std::optional<SeasonInputs> ReadSeasonInputs(std::string* error, bool withExtras = true);

struct SeasonImportResult {
  bool ok = false;
  std::string leagueFolder;  // Windows form, with its final backslash
  int teams = 0;
  int players = 0;
  int scheduledGames = 0;
  std::vector<std::string> notes;  // what was refused or missing (a team over 100 players, no schedule file)
  // The public person key of player record n at n - 1; the league's files keep none.
  std::vector<std::string> personKeys;
  std::vector<std::string> clubCodes;  // the teams table's code of club n at n (1 to 80)
  std::string error;               // why the season stopped, when not ok
};

// Which run builds the season. The tool button builds its fourteen seasons
// plainly: clubs in the teams table's order, named by their full name (city)
// and team code (nickname, the key of their rows and schedule lines), parked
// by park name, loaded before their players are added, with the database's
// own figures and the era row's rates rounded to whole numbers. The
// import-season command, which builds the bundled seasons, makes them truer
// where the public files allow: real place and nickname, home parks by the
// home games, divisions, manager names, availability windows, outfield games
// by field, the pitchers' extra-base hits and exact era rates.
enum class ImportRun { kCommand, kToolButton };

// Builds one season folder under the data root's seasons folder, writes the
// season's era row into the era table (program folder) and makes the season the
// current league. The program folder's tables (parks, era table) must be loaded.
SeasonImportResult ImportSeason(const SeasonInputs& inputs, const SeasonSpec& season,
                                ImportRun run = ImportRun::kCommand);

// The tool button: asks "Create Seasons?", builds the fourteen seasons and ends
// with the last season's folder and player count, all through `out`. 0 when
// it ended as it should (No included). A season whose schedule text is missing
// stops the run before the question: nothing is written.
int ImportDorvaneToolCommand_Click(DevtoolOutput& out);

}  // namespace halvar::devtools
