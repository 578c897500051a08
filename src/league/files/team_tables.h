// A club's identity fields from built-in tables: abbreviation and colours by
// city and season, the logo picture by abbreviation and season, the time zone
// by city, and the historic three-letter code of the two-league cities.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/manager_record.h"
#include "records/team_record.h"

namespace halvar::league {

// Windows RGB value: red in the lowest byte.
constexpr std::int32_t Rgb(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }

// --- the lookups, on plain values (the procedures below apply them) --------------

// Abbreviation and colours of a colour-table row; `hasColours` false for a row
// that keeps the club's colours.
struct TeamColorRow {
  std::string_view abbreviation;
  bool hasColours = false;
  std::int32_t background = 0, foreground = 0, roadBackground = 0, roadForeground = 0, third = 0;
};

// The row of the colour table for a trimmed city and a season; nullopt when
// the city is no key.
std::optional<TeamColorRow> FindTeamColorRow(std::string_view city, int year);

// Sets abbreviation, the four colours and the third colour of a club from the
// colour table. A city that is no key changes only the third colour, which
// becomes the foreground colour.
void ApplyTeamColorTable(records::TeamRecord& team, records::ManagerRecord& manager);

// The colour-table key of a club of `league` ('A', 'N', or 0 for another
// league) in `city`: the league-marked key where the table has one
// ("Philadelphia(A)"), none for a bare key that stands for the other league's
// club ("St. Louis" is the 'N' one), else the city itself.
std::string ColourKeyOfClub(std::string_view city, char league, int year);

// The colours and third colour of a club from the colour table by its city
// and league, keeping its own abbreviation: a club whose code was imported
// keeps it, and a club of a shared city gets its own colours.
void ApplyTeamColoursOfLeague(records::TeamRecord& team, records::ManagerRecord& manager, char league);

// The logo picture name for an abbreviation and a season: the base name and
// ".jpg", or ".jpg" alone when the table has no base name for them.
std::string TeamLogoNameFor(std::string_view abbreviation, int year);

// Time zone (manager::kEastern to kPacific) of a city or college name.
std::uint8_t TimeZoneOfCity(std::string_view city);

// --- the historic codes of the old two-league cities ------------------------------

// One row of "BB-Historic-Codes.txt": the code of a city's club in one league
// over a span of seasons.
struct HistoricCodeRow {
  std::string city;  // as the program writes it, without the league mark ("St. Louis")
  char league = 0;   // 'N' or 'A'
  int firstYear = 0;
  int lastYear = 0;
  std::string code;
};

inline constexpr std::string_view kHistoricCodesFileName = "BB-Historic-Codes.txt";

// Parses the rows of the historic-codes file; lines that are blank, start with
// "#" or do not hold five fields are skipped.
std::vector<HistoricCodeRow> ParseHistoricCodes(std::string_view text);

// The code for a trimmed city ("Chicago(N)", "Chicago (N)", "Boston"), a season
// and the club's abbreviation: the row of the city and league holding the
// season (else the nearest in seasons), or the trimmed abbreviation when the
// city is not one of the table's.
std::string HistoricCodeFor(const std::vector<HistoricCodeRow>& rows, std::string_view city, int year,
                            std::string_view abbreviation);

// The rows of the historic-codes file, read once a run.
struct TeamTablesState {
  std::vector<HistoricCodeRow> HistoricCodeRows;
  bool HistoricCodesLoaded = false;
  std::string HistoricCodesSource;  // host path of the file read; a new program folder reads again
};

TeamTablesState& TeamTables();
// Back to the state of a fresh start (tests use this between cases).
void ResetTeamTables();

// --- the procedures: a club 1 to 80 (others are left alone) ---

// Abbreviation, home and road colours and `ManagerRecord.ThirdColor` of club
// `club` (1 to 80; others are left alone) from the colour table; in memory only.
void SetTeamColorsAndAbbreviation(int club);
// `TeamRecord.LogoName` of `club` (1 to 80; others are left alone) from the
// logo table; in memory only.
void SetTeamLogoName(int club);
// `ManagerRecord.TimeZone` of club `club` (1 to 80; others are left alone)
// from its city; sets no marker, writes no file.
void GetTimeZone(int club);
// Reads the historic-codes file of the program folder into `TeamTables()`.
// A missing file leaves the table empty (every club keeps its abbreviation);
// one that cannot be read is reported.
void LoadHistoricTeamCodes();
// Records the historic code of club `club` (1 to 80; others are left alone) in
// `TeamLoader().HistoricTeamCodes`; changes no record.
void GetHistoricTeamCode(int club);

}  // namespace halvar::league
