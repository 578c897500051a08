// Rebuilding the era table from the era input files.
#include "devtools/era_import.h"

#include <cmath>
#include <map>
#include <optional>

#include "devtools/csv_reader.h"
#include "league/files/era.h"
#include "league/files/league_state.h"
#include "league/files/program_files.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/state_reset.h"

namespace halvar::devtools {

// Rebuilds the era table in two stages: ImportEraData first reads the batting, pitching and
// fielding file of each pass into memory, then applies them to a copy of the table, pass by pass.
// Within a pass batting goes first, because it records the at bats that the error rate is divided
// by. Seasons still without data are then filled from the year before or from another league. The
// file is written before the copy replaces the table in memory, so a stop at an earlier step
// leaves both as they were.
std::string EraDataFolder = kDefaultEraDataFolder;

namespace {
namespace era = records::era;
using records::EraRecord;
using Table = std::vector<EraRecord>;

constexpr int kFirstYear = era::kFirstYear;
constexpr int kLastYear = era::kLastYear;
// Rates above this per 1000 at bats are not believable for these events.
constexpr double kMostPlausibleRate = 50;

// Fields copied into a season that has no data of its own (stolen bases and the name are not).
constexpr records::At<double> kFilledRates[] = {
    era::Hits,          era::Doubles,        era::Triples,    era::HomeRuns,
    era::Strikeouts,    era::Walks,          era::SacrificeHits, era::SacrificeFlies,
    era::HitByPitch,    era::GroundedIntoDoublePlays, era::Errors, era::RunsPerGame,
    era::EarnedRunAverage};

// Record numbers count from 1 and the vector from 0. The index is not checked, so the year must
// lie within the table.
EraRecord& Row(Table& table, int year, int league) { return table[era::RecordNumber(year, league) - 1]; }

bool HasNoData(const EraRecord& r) { return r.Get(era::Hits) == 0 || r.Get(era::Games) == 0; }

void CopySeason(EraRecord& to, const EraRecord& from) {
  to.Set(era::Games, from.Get(era::Games));
  for (auto field : kFilledRates) to.Set(field, from.Get(field));
}

struct InputLine {
  std::int64_t lineNumber;
  std::vector<std::string> fields;
  // Columns count from 1, so column 10 is fields[9]. A column past the end of a short line reads
  // as 0; for at bats or teams that makes ImportBatting refuse the line.
  double Value(int column) const {
    return column <= static_cast<int>(fields.size()) ? LeadingNumber(fields[static_cast<std::size_t>(column - 1)]) : 0;
  }
};

struct InputFile {
  std::string windowsPath;
  std::vector<InputLine> lines;  // line 2 and later
};

std::optional<InputFile> ReadInput(const std::string& name, std::string* error) {
  InputFile file;
  file.windowsPath = platform::JoinWindows(EraDataFolder, name);
  std::filesystem::path host = platform::HostPath(file.windowsPath);
  if (!platform::FileExists(host)) {
    *error = "The era input file " + file.windowsPath + " was not found.";
    return std::nullopt;
  }
  auto reader = CsvReader::Open(host);
  if (!reader) {
    *error = "The era input file " + file.windowsPath + " could not be read.";
    return std::nullopt;
  }
  std::vector<std::string> fields, before, current;
  while (reader->Next(fields)) {
    before = std::move(current);
    current = fields;
    if (reader->LineNumber() >= 2) file.lines.push_back({reader->LineNumber(), fields});  // past the header line
  }
  // A short last line keeps the line before's values in the fields it lacks:
  // the fields past the end of the file are never read.
  if (!file.lines.empty()) {
    auto& last = file.lines.back().fields;
    // `before` is the line read just ahead of the last one. With 28 fields there and 25 on the
    // last line, fields 26 to 28 are taken from before[25] to before[27]; a last line at least as
    // long is left alone.
    for (std::size_t i = last.size(); i < before.size(); ++i) last.push_back(before[i]);
  }
  return file;
}

struct PassFiles {
  InputFile batting, pitching, fielding;
};

// The list belongs to the caller and may be null, in which case the notes are dropped.
class Notes {
 public:
  explicit Notes(std::vector<std::string>* out) : out_(out) {}
  void Add(const InputFile& file, const InputLine& line, std::string_view why) {
    if (out_) out_->push_back(file.windowsPath + " line " + std::to_string(line.lineNumber) + ": " + std::string(why));
  }

 private:
  std::vector<std::string>* out_;
};

// The year of a line the import uses; nullopt for lines before the table (the
// import's own rule) and, noted, for years past it.
std::optional<int> UsedYear(const InputFile& file, const InputLine& line, Notes& notes) {
  // The range is tested on the double, so a huge number is turned away before the cast to int,
  // which could not hold it.
  double year = line.Value(1);
  if (year < kFirstYear) return std::nullopt;
  if (year > kLastYear) {
    notes.Add(file, line, "the year is past the era table's last season; the line was not used.");
    return std::nullopt;
  }
  return static_cast<int>(year);
}

void ImportBatting(Table& table, std::map<std::pair<int, int>, double>& seasonAtBats, const InputFile& file,
                   const EraImportPass& pass, Notes& notes) {
  namespace b = era_batting;
  for (const InputLine& line : file.lines) {
    auto year = UsedYear(file, line, notes);
    if (!year) continue;
    double atBats = line.Value(b::kAtBats);
    double teams = line.Value(b::kTeams);
    if (atBats <= 0 || teams <= 0) {
      notes.Add(file, line, "no at bats or no teams, so the rates have no value; the line was not used.");
      continue;
    }
    // Worked out here only for the range test: 32767 is the most the 16-bit value set below can
    // hold. EraSeasonGames starts from the same quotient.
    double games = platform::Int(line.Value(b::kTeamGames) / teams + 0.5);
    if (games < 0 || games > 32767) {
      notes.Add(file, line, "the games a team are out of range; the line was not used.");
      continue;
    }
    EraRecord& r = Row(table, *year, pass.eraLeague);
    r.Set(era::LeagueName, pass.leagueName);
    seasonAtBats[{pass.eraLeague, *year}] = atBats;
    r.Set(era::Games, static_cast<std::int16_t>(EraSeasonGames(line.Value(b::kTeamGames), teams, *year)));
    r.Set(era::RunsPerGame, line.Value(b::kRunsPerGame));
    // Counts become events per 1000 at bats: 1400 hits in 5600 at bats give 250. Runs per game
    // above is taken from the file as it stands.
    auto rate = [&](records::At<double> field, int column) { r.Set(field, line.Value(column) / atBats * 1000); };
    rate(era::Hits, b::kHits);
    rate(era::Doubles, b::kDoubles);
    rate(era::Triples, b::kTriples);
    rate(era::HomeRuns, b::kHomeRuns);
    rate(era::Walks, b::kWalks);
    rate(era::Strikeouts, b::kStrikeouts);
    rate(era::HitByPitch, b::kHitByPitch);
    rate(era::SacrificeHits, b::kSacrificeHits);
    rate(era::SacrificeFlies, b::kSacrificeFlies);
    rate(era::StolenBases, b::kStolenBases);
    rate(era::GroundedIntoDoublePlays, b::kGroundedIntoDoublePlays);
    // A rate over the limit is treated as no data: 300 sacrifice hits in 5000 at bats give 60,
    // which becomes 0, while exactly 50 stays.
    for (auto field : {era::SacrificeHits, era::SacrificeFlies, era::GroundedIntoDoublePlays, era::HitByPitch}) {
      if (r.Get(field) > kMostPlausibleRate) r.Set(field, 0.0);
    }
  }
}

// Needs no batting line, since the average does not depend on at bats.
void ImportPitching(Table& table, const InputFile& file, const EraImportPass& pass, Notes& notes) {
  for (const InputLine& line : file.lines) {
    auto year = UsedYear(file, line, notes);
    if (!year) continue;
    Row(table, *year, pass.eraLeague).Set(era::EarnedRunAverage, line.Value(era_pitching::kEarnedRunAverage));
  }
}

void ImportFielding(Table& table, const std::map<std::pair<int, int>, double>& seasonAtBats, const InputFile& file,
                    const EraImportPass& pass, Notes& notes) {
  for (const InputLine& line : file.lines) {
    auto year = UsedYear(file, line, notes);
    if (!year) continue;
    // Must follow ImportBatting of the same pass, which fills the map from the lines it used. With
    // 5000 at bats, 150 errors give 30.
    auto atBats = seasonAtBats.find({pass.eraLeague, *year});
    if (atBats == seasonAtBats.end() || atBats->second <= 0) {
      notes.Add(file, line, "the season has no batting line, so the error rate has no value; the line was not used.");
      continue;
    }
    Row(table, *year, pass.eraLeague).Set(era::Errors, line.Value(era_fielding::kErrors) / atBats->second * 1000);
  }
}

// Record n of the file starts at byte (n - 1) * kRecordLength. The image is sized from
// kRecordCount, so the table must not have more rows than that; with fewer, the end would stay
// zero bytes.
std::string FileImage(const Table& table) {
  std::string image(static_cast<std::size_t>(era::kRecordCount) * EraRecord::kRecordLength, '\0');
  for (std::size_t n = 0; n < table.size(); ++n) {
    auto bytes = table[n].span();
    std::copy(bytes.begin(), bytes.end(), image.begin() + static_cast<std::ptrdiff_t>(n * EraRecord::kRecordLength));
  }
  return image;
}

}  // namespace

std::string EraBattingFileName(std::string_view prefix) { return std::string(prefix) + " Batting.csv"; }
std::string EraPitchingFileName(std::string_view prefix) { return std::string(prefix) + " Pitching.csv"; }
std::string EraFieldingFileName(std::string_view prefix) { return std::string(prefix) + " Fielding.csv"; }

// Example: 1240 team games over 8 teams is 155, read as 154, while quotients from 156 to 159 stand
// as they are. The years in the switch take their fixed number whatever the totals say. `teams`
// must not be zero; ImportBatting tests this first.
int EraSeasonGames(double teamGames, double teams, int year) {
  int games = static_cast<int>(platform::Int(teamGames / teams + 0.5));
  if (games >= 160 && games <= 163) {
    games = 162;
  } else if (games >= 150 && games <= 155) {
    games = 154;
  }
  switch (year) {
    case 1972: return 156;
    case 1981: return 112;
    case 1994: return 114;
    case 1995: return 144;
    default: return games;
  }
}

bool ImportEraData(std::vector<std::string>* notes) {
  // Every file first: a missing one must leave the table and the era file alone.
  std::vector<PassFiles> inputs;
  for (const EraImportPass& pass : kEraImportPasses) {
    PassFiles files;
    std::string error;
    auto batting = ReadInput(EraBattingFileName(pass.prefix), &error);
    // Each file is read only if the one before it was, so `error` keeps the first failure and the
    // test of `fielding` covers all three.
    auto pitching = batting ? ReadInput(EraPitchingFileName(pass.prefix), &error) : std::nullopt;
    auto fielding = pitching ? ReadInput(EraFieldingFileName(pass.prefix), &error) : std::nullopt;
    if (!fielding) {
      platform::ShowMessage(error + " The era table has not been changed.", "Warning!");
      return false;
    }
    inputs.push_back({std::move(*batting), std::move(*pitching), std::move(*fielding)});
  }

  Table table = league::League().era.EraTable;
  for (int year = kFirstYear; year <= kLastYear; ++year) {
    for (int league = 1; league <= era::kLeagues; ++league) {
      // Resets names left from an earlier import; ImportBatting sets the league's own where it
      // uses a line. No pass has league 5, and CopySeason leaves names alone, so filled seasons
      // keep these.
      Row(table, year, league).Set(era::LeagueName, league == 5 && year <= 1950 ? "Negro League" : "NoName");
    }
  }

  Notes noted(notes);
  std::map<std::pair<int, int>, double> seasonAtBats;  // (era league, year) -> at bats
  // `inputs` was filled in the order of kEraImportPasses, so one index serves both. Two passes can
  // share a league number, so each must finish its fielding before the next one overwrites the at
  // bats.
  for (std::size_t i = 0; i < kEraImportPasses.size(); ++i) {
    const EraImportPass& pass = kEraImportPasses[i];
    ImportBatting(table, seasonAtBats, inputs[i].batting, pass, noted);
    ImportPitching(table, inputs[i].pitching, pass, noted);
    ImportFielding(table, seasonAtBats, inputs[i].fielding, pass, noted);
  }

  // Seasons to come repeat the last season with data.
  for (int year = 2017; year <= kLastYear; ++year) {
    for (int league = 1; league <= 2; ++league) {
      // Ascending years let the data carry forward: an empty 2017 takes 2016's, then an empty 2018
      // takes what 2017 has just been given. This works because CopySeason sets both fields
      // HasNoData looks at.
      if (HasNoData(Row(table, year, league))) CopySeason(Row(table, year, league), Row(table, year - 1, league));
    }
  }
  // Leagues without data of a season take the National League's.
  for (int year = kFirstYear; year <= kLastYear; ++year) {
    // League 1 is the source, so it is skipped. Its coming seasons were filled by the loop above,
    // which therefore has to run first.
    for (int league = 2; league <= era::kLeagues; ++league) {
      if (HasNoData(Row(table, year, league))) CopySeason(Row(table, year, league), Row(table, year, 1));
    }
  }

  league::ProgramFile file = league::ProgramFilePath(league::kEraFileName);
  if (!platform::WriteFileAtomically(file.host, FileImage(table))) {
    platform::ShowMessage("The era table could not be written to " + file.windowsPath +
                              ". The era table has not been changed.",
                          "Warning!");
    return false;
  }
  auto& state = league::League().era;
  state.EraTable = std::move(table);
  // The table in memory is now what the file holds.
  state.UnreadEraFile.clear();
  return true;
}

bool BaseballEraDataFrameCommand_Click() {
  std::vector<std::string> notes;
  bool written = ImportEraData(&notes);
  if (!written) return false;
  if (!notes.empty()) {
    std::string text = std::to_string(notes.size()) + " lines of the era input files were not used:";
    constexpr std::size_t kShown = 20;
    // With 25 notes the heading says 25, the first 20 are listed and "..." stands for the rest.
    for (std::size_t i = 0; i < notes.size() && i < kShown; ++i) text += "\n" + notes[i];
    if (notes.size() > kShown) text += "\n...";
    platform::ShowMessage(text, "Warning!");
  }
  platform::ShowMessage("DONE!");
  return true;
}

namespace {
// EraDataFolder is a global that can be changed; a state reset puts it back to the default.
const platform::StateResetRegistrar kStateReset{"era data folder", [] { EraDataFolder = kDefaultEraDataFolder; }};
}  // namespace

}  // namespace halvar::devtools
