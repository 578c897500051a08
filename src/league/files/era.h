// The era table: every league-season's norms from 1876 to 2100, leagues 1 to
// 20, held for the whole run and stored in "Baseball-Era.dat" in the program folder.
#pragma once

#include <string>
#include <vector>

#include "records/era_record.h"

namespace halvar::league {

inline constexpr const char* kEraFileName = "Baseball-Era.dat";

struct EraState {
  // In record order: entry (year - 1876) * 20 + league - 1.
  std::vector<records::EraRecord> EraTable = std::vector<records::EraRecord>(records::era::kRecordCount);
  // Windows path of the era file when the last load could not read it: the
  // table is not saved over it until a later load succeeds.
  std::string UnreadEraFile;

  records::EraRecord& At(int year, int league) { return EraTable[records::era::RecordNumber(year, league) - 1]; }
  const records::EraRecord& At(int year, int league) const {
    return EraTable[records::era::RecordNumber(year, league) - 1];
  }
};

// True for a season and league the table holds.
bool IsEraSeason(int year, int league);
// The league name the table's row of a season gives (as stored).
std::string EraLeagueName(int year, int league);
// The table's row of a season and league it holds; null for any other.
const records::EraRecord* EraRowIfHeld(int year, int league);

// The season a player record's year and league stand for in an era look-up.
// A record without one (year or league 0), or with a year outside 1870..2100,
// stands for the fallback season; the row look-up below brings the rest
// (1870 to 1875, leagues above 20) into the table.
inline constexpr int kFallbackEraYear = 2010;
struct EraSeason {
  int Year = kFallbackEraYear;
  int League = 1;
  bool operator==(const EraSeason&) const = default;
};
EraSeason EraSeasonOf(int year, int league);

// The era row of a season that holds `figure` (above 0). A year outside the
// table is read at the nearest year it holds; a league outside it, or a row
// without the figure, falls back to league 1 of the year and then to the
// nearest year of league 1 that has it (the earlier year on a tie); when no
// row has it, the row as asked. `note`, when given, receives what was
// replaced ("" when the row was used as asked).
const records::EraRecord& EraRowWith(int year, int league, records::At<double> figure, std::string* note = nullptr);

// The games per team of a league-season, from the row found by the same rule
// (a row counts when it holds games); 0 when no row does.
int EraSeasonGames(int year, int league);

// Errors per ball put in play that was neither a hit nor a strikeout, across the eras.
inline constexpr double kCrossEraErrorRate = 27.0 / 620.0;
// The error rate of a league-season: Errors / (1000 - Hits - Strikeouts) of
// the row found as EraRowWith finds it (a row counts when it gives a rate),
// the cross-era rate when no row does. Never 0, so a level can divide by it.
double EraErrorRate(int year, int league);

// Reads the table, fills gaps, derives the averages and writes it back, quietly,
// when that changed it. A file that cannot be read is reported and left alone
// (the table is kept as it was); one cut short is used as far as it goes and
// left as it is.
void LoadEraTable();
// Writes every record of the table; false (after a message) when the file could
// not be written, or when the last load could not read it.
bool SaveEraTable();
// Fills in and works out again in memory what a load would: a table changed
// row by row and then saved is loaded again with nothing to repair.
void CompleteEraTable();

// The setup loader's one-time era extension: due while the 2017 league-1
// strikeout rate is exactly 163 (the stale value of older tables).
bool EraExtensionDue();
// Copies the 2016 league-1 rates (hits, doubles, triples, home runs, walks,
// strikeouts, stolen bases, errors) into every league 1 to 5 of 2017 to 2050,
// in memory; the next `SaveEraTable` stores it.
void ApplyEraExtension();

}  // namespace halvar::league
