// Reading the public baseball database's comma-separated files: fields by
// position (columns from 1), quotes removed, every row held to its file's field count.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halvar::devtools {

// Where the database files are kept (Windows form, under the drive mapping).
// A setting: tools and tests point it at the real folder.
inline constexpr const char* kDefaultPublicDatabaseFolder = "c:\\dorvane\\";
extern std::string PublicDatabaseFolder;

// The files, by the names the tools open them under, and their fields a row.
inline constexpr const char* kPeopleFile = "people.csv";
inline constexpr const char* kBattingFile = "batting.csv";
inline constexpr const char* kPitchingFile = "pitching.csv";
inline constexpr const char* kFieldingFile = "fielding.csv";
inline constexpr const char* kFieldingOfSplitFile = "FieldingOfSplit.csv";
inline constexpr const char* kFieldingOfFile = "fieldingOF.csv";
inline constexpr const char* kTeamsFile = "teams.csv";
inline constexpr const char* kHallOfFameFile = "HallOfFame.csv";
inline constexpr const char* kAwardsFile = "AwardsPlayers.csv";
inline constexpr const char* kManagersFile = "Managers.csv";

inline constexpr int kPeopleFields = 24;
inline constexpr int kBattingFields = 22;
inline constexpr int kPitchingFields = 30;
inline constexpr int kFieldingFields = 18;  // also the outfield-split file
inline constexpr int kFieldingOfFields = 6;
inline constexpr int kTeamsFields = 48;
inline constexpr int kHallOfFameFields = 9;
inline constexpr int kAwardsFields = 6;
inline constexpr int kManagersFields = 10;

// Column numbers the tools use (1-based).
namespace people {
inline constexpr int kKey = 1, kBirthYear = 2, kFirstName = 14, kLastName = 15, kGivenName = 16, kBats = 19,
                     kThrows = 20, kDebut = 21, kLogId = 23;  // kLogId: the person's id in the game logs
}
namespace batting {
inline constexpr int kKey = 1, kYear = 2, kStint = 3, kTeam = 4, kLeague = 5, kGames = 6, kAtBats = 7, kRuns = 8,
                     kHits = 9, kDoubles = 10, kTriples = 11, kHomeRuns = 12, kRunsBattedIn = 13, kStolenBases = 14,
                     kCaughtStealing = 15, kWalks = 16, kStrikeouts = 17, kIntentionalWalks = 18, kHitByPitch = 19,
                     kSacrificeHits = 20, kSacrificeFlies = 21, kGroundedIntoDoublePlays = 22;
}
namespace pitching {
inline constexpr int kKey = 1, kYear = 2, kStint = 3, kTeam = 4, kLeague = 5, kWins = 6, kLosses = 7, kGames = 8,
                     kGamesStarted = 9, kCompleteGames = 10, kShutouts = 11, kSaves = 12, kOuts = 13, kHits = 14,
                     kEarnedRuns = 15, kHomeRuns = 16, kWalks = 17, kStrikeouts = 18, kIntentionalWalks = 21,
                     kWildPitches = 22, kHitBatsmen = 23, kBalks = 24, kBattersFaced = 25, kGamesFinished = 26,
                     kRuns = 27, kSacrificeHits = 28, kSacrificeFlies = 29, kGroundedIntoDoublePlays = 30;
}
namespace fielding {  // the fielding file and the outfield-split file
inline constexpr int kKey = 1, kYear = 2, kStint = 3, kTeam = 4, kLeague = 5, kPosition = 6, kGames = 7,
                     kInningOuts = 9, kPutouts = 10, kAssists = 11, kErrors = 12, kDoublePlays = 13, kPassedBalls = 14;
}
namespace fielding_of {  // games at the three outfield positions
inline constexpr int kKey = 1, kYear = 2, kStint = 3, kLeftField = 4, kCentreField = 5, kRightField = 6;
}
namespace teams {
// kCodeThreeLetter is the club's code in the historical schedules and game logs
// (it differs from kTeam for some clubs, e.g. "ANA" for "LAA").
inline constexpr int kYear = 1, kLeague = 2, kTeam = 3, kDivision = 5, kGames = 7, kWins = 9, kLosses = 10, kOutsPitched = 33,
                     kName = 41, kPark = 42, kCodeThreeLetter = 48;
// The club's own totals.
inline constexpr int kRuns = 15, kRunsAllowed = 27, kEarnedRuns = 28, kShutouts = 31, kDoublePlays = 39;
}
namespace hall_of_fame {
inline constexpr int kKey = 1, kYear = 2, kInducted = 7;
}
namespace awards {
inline constexpr int kKey = 1, kAward = 2, kYear = 3;
}
namespace managers {  // one row per manager, season and club; a club changing managers has several
inline constexpr int kKey = 1, kYear = 2, kTeam = 3, kInSeason = 5, kGames = 6;
}

// Reads a comma-separated text one line at a time. A field ends at a comma or at
// the line end; a field in double quotes may hold commas (and doubled quotes for
// a quote), its quotes are removed. CRLF and LF line ends both end a line; a
// last line without its line end is still a line. Text is turned into the
// program's Windows-1252 form when the file is UTF-8 (as the database ships);
// a file that is not valid UTF-8 is taken as Windows-1252 already.
class CsvReader {
 public:
  explicit CsvReader(std::string contents);
  // The file's reader; nullopt (with `error` naming the file) when it cannot be read.
  static std::optional<CsvReader> Open(const std::filesystem::path& path, std::string* error = nullptr);

  // The next non-blank line's fields, in order (index 0 is field 1); false at the end.
  bool Next(std::vector<std::string>& fields);
  // The line number (from 1) of the line the last `Next` returned.
  std::int64_t LineNumber() const { return line_; }

 private:
  std::string text_;
  std::size_t pos_ = 0;
  std::int64_t line_ = 0;
  std::int64_t nextLine_ = 1;
  bool utf8_ = false;
};

struct CsvReadOptions {
  int fieldCount = 0;           // fields a row; required
  bool headerIsRow = false;     // false: the first line is read and discarded
  std::size_t maxFieldLength = 0;  // each field cut to this many characters; 0 none
  std::int64_t rowLimit = 0;    // more rows than this fail the read (never dropped); 0 none
};

// A whole file in memory: rows 1 to RowCount(), columns 1 to the fields a row holds.
// Row 0, column 0 and columns past the count read as empty. Rows follow lines:
// a line with fewer fields leaves the rest of its row empty, and the fields of a
// line with more are not read; neither shifts the next row. Such lines are listed.
class CsvTable {
 public:
  std::int64_t RowCount() const { return rows_; }
  std::string_view Field(std::int64_t row, int column) const;
  // Line numbers of the rows whose line did not hold exactly the fields a row should hold.
  const std::vector<std::int64_t>& IrregularLines() const { return irregular_; }

  void AddRow(const std::vector<std::string>& fields, std::int64_t lineNumber, std::size_t maxFieldLength = 0);
  explicit CsvTable(int fieldCount = 0) : fieldCount_(fieldCount) {}

 private:
  int fieldCount_ = 0;
  std::int64_t rows_ = 0;
  std::string text_;
  std::vector<std::uint64_t> bounds_{0};  // field k of the table spans bounds_[k] .. bounds_[k + 1]
  std::vector<std::int64_t> irregular_;
};

// Reads a file of the public database folder (`PublicDatabaseFolder` + name)
// into a table by the reading rule. nullopt, with `error` set (the file's name
// and what went wrong), when the file cannot be read or has more rows than
// `rowLimit`; nothing is shown: the caller reports it.
std::optional<CsvTable> ReadPublicDatabaseTable(std::string_view fileName, const CsvReadOptions& options,
                                                std::string* error = nullptr);
// Host path of a file of the public database folder.
std::filesystem::path PublicDatabasePath(std::string_view fileName);

// The numeric value of the leading number of a field: 0 when empty or not numeric.
double LeadingNumber(std::string_view field);
// The direct conversion: the field's value, nullopt when it is empty or not a
// number as a whole (blanks around it allowed); the caller stops and reports.
std::optional<double> DirectNumber(std::string_view field);

}  // namespace halvar::devtools
