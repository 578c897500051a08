// Loading and saving the era table, with its gap fills and derived averages.
#include "league/files/era.h"

#include <cmath>
#include <optional>

#include "league/files/field_checks.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/league_file_io.h"
#include "league/files/program_files.h"
#include "platform/basic.h"
#include "platform/files.h"

namespace halvar::league {
namespace era = records::era;
using records::EraRecord;

namespace {

// Rounds as the "#.000" text form read back as a number does. A damaged file can
// hold values no text form takes (not a number, infinities): those read as 0.
double RoundThousandths(double value) {
  if (!std::isfinite(value)) return 0;
  if (std::fabs(value) >= 1e12) return value;
  return platform::MaskedValue(value, 3);
}

EraRecord& Row(std::vector<EraRecord>& table, int year, int league) {
  return table[era::RecordNumber(year, league) - 1];
}

void FillRecentErrors(std::vector<EraRecord>& table) {
  for (int year = 2010; year <= 2050; ++year) {
    for (int league = 1; league <= era::kLeagues; ++league) {
      EraRecord& r = Row(table, year, league);
      if (r.Get(era::Errors) < 5) r.Set(era::Errors, Row(table, year - 1, league).Get(era::Errors));
    }
  }
}

void DeriveAverages(EraRecord& r) {
  double hits = r.Get(era::Hits);
  r.Set(era::BattingAverage, RoundThousandths(hits / 1000));
  double onBase = r.Get(era::HitByPitch) + r.Get(era::Walks) + hits;
  double chances = r.Get(era::HitByPitch) + 1000 + r.Get(era::Walks) + r.Get(era::SacrificeFlies);
  // A row of zero rates (or a damaged one) has no chances to divide by.
  r.Set(era::OnBasePercentage, chances > 0 ? RoundThousandths(onBase / chances) : 0.0);
  double bases = r.Get(era::Doubles) + hits + 2 * r.Get(era::Triples) + 3 * r.Get(era::HomeRuns);
  r.Set(era::SluggingPercentage, RoundThousandths(bases / 1000));
}

// Stolen bases and runs per game missing from a season are taken from league 1
// of the season, then from the same league's previous season.
void FillSeason(std::vector<EraRecord>& table, int year, int league) {
  EraRecord& r = Row(table, year, league);
  if (year >= 1877) {
    const EraRecord& first = Row(table, year, 1);
    if (r.Get(era::StolenBases) == 0) r.Set(era::StolenBases, first.Get(era::StolenBases));
    if (r.Get(era::RunsPerGame) < 1) r.Set(era::RunsPerGame, first.Get(era::RunsPerGame));
    const EraRecord& before = Row(table, year - 1, league);
    if (r.Get(era::StolenBases) < 1) r.Set(era::StolenBases, before.Get(era::StolenBases));
    if (r.Get(era::RunsPerGame) < 2) r.Set(era::RunsPerGame, before.Get(era::RunsPerGame));
  }
  if (year < 1900) {
    if (r.Get(era::StolenBases) > 100) r.Set(era::StolenBases, 0.0);
    if (league > 2 && r.Get(era::Strikeouts) > 100) r.Set(era::Strikeouts, Row(table, year, 1).Get(era::Strikeouts));
  }
}

// What every load fills in and works out again.
void CompleteRows(std::vector<EraRecord>& table) {
  FillRecentErrors(table);
  Row(table, 1949, 2).Set(era::Games, 154);
  for (int year = era::kFirstYear; year <= era::kLastYear; ++year) {
    for (int league = 1; league <= era::kLeagues; ++league) {
      EraRecord& r = Row(table, year, league);
      if (league == 1) r.Set(era::LeagueName, "National");
      if (league == 2) r.Set(era::LeagueName, "American");
      DeriveAverages(r);
      FillSeason(table, year, league);
    }
  }
}

// The table's records laid over `base`; the unused bytes of each record stay.
std::string EraFileImage(std::string base) {
  const auto& table = League().era.EraTable;
  for (int n = 1; n <= era::kRecordCount; ++n) {
    leaguefile::PutRecord(base, EraRecord::kRecordLength, n, table[n - 1].span());
  }
  return base;
}

}  // namespace

std::string EraLeagueName(int year, int league) { return League().era.At(year, league).Get(records::era::LeagueName); }

const records::EraRecord* EraRowIfHeld(int year, int league) {
  return IsEraSeason(year, league) ? &League().era.At(year, league) : nullptr;
}

bool IsEraSeason(int year, int league) {
  return year >= era::kFirstYear && year <= era::kLastYear && league >= 1 && league <= era::kLeagues;
}

EraSeason EraSeasonOf(int year, int league) {
  constexpr int kEarliestRecordYear = 1870;
  if (year == 0 || league == 0 || year < kEarliestRecordYear || year > era::kLastYear) return EraSeason{};
  return EraSeason{year, league};
}

namespace {

// The row of a season that `usable` accepts, by the one fallback rule.
template <class Usable>
const EraRecord* FindEraRow(int year, int league, Usable usable, std::string* note) {
  const auto& table = League().era;
  if (note) note->clear();
  // The note's texts are built only when a note is asked for: the pitch engine
  // asks for rows without one on every pitch.
  const auto addNote = [&](const std::string& text) { *note += (note->empty() ? "" : "; ") + text; };
  const int y = year < era::kFirstYear ? era::kFirstYear : year > era::kLastYear ? era::kLastYear : year;
  if (y != year && note) addNote("year " + std::to_string(year) + " read as " + std::to_string(y));
  if (league >= 1 && league <= era::kLeagues && usable(table.At(y, league))) return &table.At(y, league);
  if (usable(table.At(y, 1))) {
    if (note) addNote("league " + std::to_string(league) + " read as league 1");
    return &table.At(y, 1);
  }
  for (int d = 1; d <= era::kLastYear - era::kFirstYear; ++d) {
    for (int candidate : {y - d, y + d}) {
      if (candidate < era::kFirstYear || candidate > era::kLastYear || !usable(table.At(candidate, 1))) continue;
      if (note)
        addNote("season " + std::to_string(y) + "/" + std::to_string(league) + " read as " +
                std::to_string(candidate) + "/1");
      return &table.At(candidate, 1);
    }
  }
  return nullptr;
}

// The error rate of one row; 0 when the row cannot give one.
double RowErrorRate(const EraRecord& row) {
  const double errors = row.Get(era::Errors);
  const double chances = 1000 - row.Get(era::Hits) - row.Get(era::Strikeouts);
  if (!(errors > 0) || !(chances > 0)) return 0;
  const double rate = errors / chances;
  return std::isfinite(rate) ? rate : 0;
}

}  // namespace

const EraRecord& EraRowWith(int year, int league, records::At<double> figure, std::string* note) {
  const auto usable = [&](const EraRecord& row) { return row.Get(figure) > 0; };
  if (const EraRecord* row = FindEraRow(year, league, usable, note)) return *row;
  // No row anywhere has the figure: the row as asked (its zeros scale nothing).
  const int y = year < era::kFirstYear ? era::kFirstYear : year > era::kLastYear ? era::kLastYear : year;
  return League().era.At(y, league >= 1 && league <= era::kLeagues ? league : 1);
}

int EraSeasonGames(int year, int league) {
  const auto usable = [](const EraRecord& row) { return row.Get(era::Games) > 0; };
  const EraRecord* row = FindEraRow(year, league, usable, nullptr);
  return row ? row->Get(era::Games) : 0;
}

double EraErrorRate(int year, int league) {
  const auto usable = [](const EraRecord& row) { return RowErrorRate(row) > 0; };
  const EraRecord* row = FindEraRow(year, league, usable, nullptr);
  return row ? RowErrorRate(*row) : kCrossEraErrorRate;
}

void LoadEraTable() {
  ProgramFile file = ProgramFilePath(kEraFileName);
  const bool existed = platform::FileExists(file.host);
  auto contents = ReadTableFile(file.host);
  if (!contents) {
    League().era.UnreadEraFile = file.windowsPath;
    leaguefile::ReportDamaged(file.windowsPath,
                              "The era table " + file.windowsPath + " could not be read. It has been left as it is.");
    return;
  }
  // Every save writes all 4500 league-seasons, so a file that is there holds them all.
  std::optional<std::string> damage;
  if (existed) {
    damage = leaguefile::RecordLengthDamage(contents->size(), EraRecord::kRecordLength, EraRecord::kSize,
                                            era::kRecordCount);
    // Zero bytes alone, bytes past the last league-season or names that are
    // not text: the averages worked out again from them would be garbage too.
    static const fieldcheck::FileRule kRule{era::kLayout, EraRecord::kRecordLength, EraRecord::kSize,
                                            static_cast<std::size_t>(era::kRecordCount), false};
    if (!damage) damage = fieldcheck::FileDamage(kRule, *contents);
  }
  std::vector<EraRecord> table(era::kRecordCount);
  for (int n = 1; n <= era::kRecordCount; ++n) {
    leaguefile::GetRecord(*contents, EraRecord::kRecordLength, n, table[n - 1].span());
  }

  CompleteRows(table);
  League().era.EraTable = std::move(table);
  if (damage) {
    // The seasons it holds are used; the file is not written over.
    League().era.UnreadEraFile = file.windowsPath;
    leaguefile::ReportDamaged(file.windowsPath, "The era table " + file.windowsPath + " is damaged: " + *damage +
                                                    ". It has been left as it is.");
    return;
  }
  League().era.UnreadEraFile.clear();
  // The gaps filled and the averages worked out again are every load's own
  // upkeep of the file, written back without a word.
  leaguefile::WriteLoadedFile({file.windowsPath, file.host}, "era table", *contents, EraFileImage(*contents),
                              leaguefile::LoadChange::Routine);
}

void CompleteEraTable() {
  auto& table = League().era.EraTable;
  if (static_cast<int>(table.size()) == era::kRecordCount) CompleteRows(table);
}

bool SaveEraTable() {
  ProgramFile file = ProgramFilePath(kEraFileName);
  auto cannotWrite = [&] {
    ReportFileProblem("The era table could not be written to " + file.windowsPath + ".");
    return false;
  };
  if (!League().era.UnreadEraFile.empty()) {
    // The table in memory is not what the file holds: writing it would lose the file.
    ReportFileProblem("The era table was not saved: " + League().era.UnreadEraFile +
                      " was damaged or could not be read when the table was loaded.");
    return false;
  }
  if (ExistsButUnreadable(file.host)) return cannotWrite();
  auto contents = platform::FileExists(file.host) ? platform::ReadWholeFile(file.host) : std::string();
  if (!contents) return cannotWrite();
  const std::string image = EraFileImage(*contents);
  if (image == *contents && platform::FileExists(file.host)) return true;
  if (!platform::WriteFileAtomically(file.host, image)) return cannotWrite();
  return true;
}

bool EraExtensionDue() { return League().era.At(2017, 1).Get(era::Strikeouts) == 163; }

void ApplyEraExtension() {
  static constexpr records::At<double> kExtended[] = {era::Hits,       era::Doubles, era::Triples,     era::HomeRuns,
                                                      era::Walks,      era::Strikeouts, era::StolenBases, era::Errors};
  auto& state = League().era;
  const EraRecord source = state.At(2016, 1);
  for (int year = 2017; year <= 2050; ++year) {
    for (int league = 1; league <= 5; ++league) {
      EraRecord& r = state.At(year, league);
      for (auto field : kExtended) r.Set(field, source.Get(field));
    }
  }
}

}  // namespace halvar::league
