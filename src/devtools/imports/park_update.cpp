/*
 * Brings one season's park factors, last years and capacities into the park table from
 * comma-separated files. The park list is matched first and gives parks their identifiers; the
 * update and configuration rows then find their parks by identifier alone. The tool reads and
 * checks all three files before it changes a park, then applies the rows and saves the park files
 * inside a program commit. A failure at any of these steps puts the park table and the identifiers
 * back from copies taken at the start.
 */
#include "devtools/imports/park_update.h"

#include <algorithm>
#include <cmath>

#include "devtools/csv_reader.h"
#include "devtools/imports/import_input.h"
#include "devtools/imports/program_commit.h"
#include "league/files/league_state.h"
#include "league/files/parks.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/state_reset.h"
#include "records/park_record.h"

namespace halvar::devtools::imports {

namespace pk = records::park;

std::string ParkFilesFolder = kDefaultParkFilesFolder;

namespace {
// Shared by the matching and the update: what MatchParkIds stores here is what ApplyParkUpdate
// looks parks up by. It outlives a run, and the registrar below returns it and the folder to their
// starting values.
ParkIdentifierState gParkIdentifiers;
const platform::StateResetRegistrar kStateReset{"park identifiers", [] {
  ParkFilesFolder = kDefaultParkFilesFolder;
  gParkIdentifiers = ParkIdentifierState{};
}};
}  // namespace

ParkIdentifierState& ParkIdentifiers() { return gParkIdentifiers; }

std::string ParkUpdateFileName(int year) { return "SeamHeads-Park-Update-" + std::to_string(year) + ".csv"; }

namespace {

// Both limits count data rows without the header, and a file over its limit is refused as a whole.
constexpr std::size_t kParkListRows = 1000, kUpdateRows = 4000;
// The upper end must stay at or below 255, because ApplyParkUpdate stores each factor in one
// unsigned byte.
constexpr int kLowestFactor = 25, kHighestFactor = 250;

// Parks are numbered from 1 and the number is the table index itself, with no range check. The
// reference is into the live league table, so a Set through it takes effect at once.
records::ParkRecord& Park(int p) { return league::League().parks.ParkTable[static_cast<std::size_t>(p)]; }
std::string Name(int p) { return platform::Trim(Park(p).Get(pk::ParkName)); }
std::string City(int p) { return platform::Trim(Park(p).Get(pk::City)); }
// Parks 201 to 700 are passed over by the list matching and by the factor update. The shared-park
// pass and the capacity step do not ask this.
bool OutsideMatching(int p) { return p >= 201 && p <= 700; }

struct Fixed {
  const char* name;
  const char* id;
};
// The park list's identifiers of parks it names otherwise.
constexpr Fixed kFixedIds[] = {
    {"SunTrust Park", "ATL03"}, {"Guaranteed Rate Field", "CHI11"}, {"Yankee Stadium II", "NYC16"},
    {"League Park Clev-I", "CLE05"}, {"League Park Clev-III", "CLE06"}, {"Lincoln Park Grounds", "CIN01"},
    {"Qualcomm Stadium", "SAN01"}, {"Pac Bell Park", "SFO03"}, {"SBC Park", "SFO03"}, {"ATT Park", "SFO03"},
    {"Griffith Stadium", "WAS09"}, {"Safeco Field", "SEA03"}, {"Braves Field II", "BOS08"},
    {"Braves Field III", "BOS08"}, {"Washington Park", "NYC05"}, {"Polo Grounds II", "NYC05"},
    {"23rd Street Grounds", "CHI02"}, {"Progressive Field", "CLE08"}, {"Crosley Field", "CIN07"},
    {"League Park Cinc-II", "CIN05"}, {"Owen Bush Stadium", "XXXXX"}, {"Polo Grounds I", "NYC03"},
    {"3Com Park", "SFO02"}, {"Busch Stadium II", "STL09"}, {"Fenway Park I", "BOS07"},
    {"Oakland Coliseum II", "OAK01"}, {"Network Associates Coliseum", "OAK01"}, {"McAfee Coliseum", "OAK01"},
    {"O.co Coliseum", "OAK01"}, {"Edison International Field", "ANA01"}, {"Angel Stadium", "ANA01"},
    {"Wrigley Field I", "CHI11"}, {"Cinergy Field", "CIN08"}, {"Royals Stadium", "KAN06"},
    {"Joe Robbie Stadium", "MIA01"}, {"Dolphin Stadium", "MIA01"}, {"Land Shark Stadium", "MIA01"},
    {"Sun Life Stadium", "MIA01"}, {"Minute Maid Park", "HOU03"}, {"Astros Field", "HOU03"},
    {"Hiram Bithorn Stadium", "SJU01"}, {"U.S. Cellular Field", "CHI12"}, {"Ameriquest Field Arlington", "ARL02"},
    {"Rangers Ballpark", "ARL02"}, {"Globe Life Park", "ARL02"}, {"Chase Field", "PHO01"},
    {"Rogers Centre", "TOR02"}, {"Yankee Stadium III", "NYC21"}, {"South End Grounds I", "BOS01"},
    {"University of Penn. Athletic F", "PHI08"},
};
// The newer names the update sets before each of its rows.
constexpr Fixed kUpdateIds[] = {
    {"SunTrust Park", "ATL03"}, {"Trusit Park", "ATL03"}, {"Truist Park", "ATL03"},
    {"Guaranteed Rate Field", "CHI11"}, {"Oracle Park", "SFO03"}, {"RingCentral Coliseum", "OAK01"},
    {"T-Mobile Park", "SEA03"}, {"Globe Life Field", "ARL03"}, {"Sahlen Field", "BUF05"},
};
// Each name is another park's name with the four characters " - A" added, which MatchParkIds cuts
// off to find that other park.
constexpr const char* kSharedParks[] = {"Shibe Park - A", "Zeraveman's Park I - A", "Zeraveman's Park II - A",
                                        "Zeraveman's Park III - A"};

// A park's first or last year: the first four characters of the field.
int YearOf(const std::string& field) {
  // "19120420" gives 1912, and a blank field gives 0.
  return static_cast<int>(LeadingNumber(platform::Left(platform::Trim(field), 4)));
}

// The lines of a comma-separated file after its header line, each of exactly `fields` fields.
template <typename Take>
bool ReadRows(const std::string& contents, const std::string& shownName, int fields, std::size_t limit,
              std::string* error, Take take) {
  // Rows go to `take` as they are read, so those before a bad one have already been taken when
  // this returns false. The callers collect into a local vector and drop it then, which is why a
  // bad file leaves nothing behind.
  CsvReader reader(contents);
  std::vector<std::string> f;
  bool header = true;
  std::size_t rows = 0;
  while (reader.Next(f)) {
    if (header) {
      header = false;
      continue;
    }
    const std::string at = "Line " + std::to_string(reader.LineNumber()) + " of " + shownName;
    if (static_cast<int>(f.size()) != fields) {
      *error = at + " has " + std::to_string(f.size()) + " fields where a row has " + std::to_string(fields) + ".";
      return false;
    }
    // Counted before the test, so exactly `limit` rows pass: with a limit of 1000 the 1001st row
    // fails.
    if (++rows > limit) {
      *error = shownName + " holds more than " + std::to_string(limit) + " rows; nothing of it was used.";
      return false;
    }
    // Trimmed before `take` sees them, so identifiers and names can be compared exactly later on.
    for (auto& field : f) field = platform::Trim(field);
    std::string why;
    if (!take(f, reader.LineNumber(), &why)) {
      *error = at + " " + why;
      return false;
    }
  }
  return true;
}

// A field's numeric value as the files mean it: its leading number (0 when it
// has none), to the nearest whole number.
int WholeNumber(const std::string& field) {
  // Clamped before the cast, since converting a double outside the range of int is undefined. Ties
  // go to the even number: 2.5 gives 2 and 3.5 gives 4.
  const double v = std::clamp(LeadingNumber(field), -2147483648.0, 2147483647.0);
  return static_cast<int>(platform::RoundHalfEven(v));
}

// Fills `shown` whether or not the read succeeds, so the caller can name the file in later
// messages about its rows. `error` is written only on failure.
std::optional<std::string> ReadProgramInput(const std::string& name, std::string* shown, std::string* error) {
  *shown = platform::JoinWindows(ParkFilesFolder, name);
  auto contents = platform::ReadWholeFile(platform::HostPath(*shown));
  if (!contents) *error = "The park file " + *shown + " could not be read.";
  return contents;
}

}  // namespace

std::optional<std::vector<ParkListRow>> ReadParkList(const std::string& contents, const std::string& shownName,
                                                     std::string* error) {
  std::vector<ParkListRow> rows;
  const bool ok = ReadRows(contents, shownName, 13, kParkListRows, error,
                           [&](const std::vector<std::string>& f, std::int64_t, std::string*) {
                             // A first year that is blank or before 1876 becomes 1876. The
                             // matching compares first years for equality, so this decides which
                             // park such a row can meet.
                             ParkListRow r{f[0], f[1], f[2], f[3], std::max(YearOf(f[4]), 1876), YearOf(f[5])};
                             // The list's names for three parks the park table names otherwise.
                             if (r.name == "Atlanta-Fulton County Stadium") r.name = "Fulton County Stadium";
                             if (r.name == "Oriole Park at Camden Yards") r.name = "Camden Yards";
                             if (r.name == "Angel Stadium of Anaheim") r.name = "Anaheim Stadium";
                             rows.push_back(std::move(r));
                             return true;
                           });
  if (!ok) return std::nullopt;
  return rows;
}

// Tries the strictest match first (city, name and first year), then city and first year, then a
// few families of names, and lets the fixed list override them all. Identifiers are not cleared
// beforehand, so a park that nothing matches keeps the one it had.
void MatchParkIds(const std::vector<ParkListRow>& rows) {
  auto& ids = ParkIdentifiers().SeamheadsParkIds;
  for (int p = 1; p <= league::kParkCount; ++p) {
    if (OutsideMatching(p)) continue;
    const std::string name = Name(p), city = City(p);
    const std::string upper = platform::UCase(name);
    // Placeholder entries have no real park behind them, so they must not pick up an identifier
    // through city and year.
    if (upper == "NEUTRAL PARK" || upper == "NO NAME") continue;
    const int first = Park(p).Get(pk::FirstYear);
    bool found = false;
    // The search runs to the end of the list, so when several rows fit, the last one wins. The
    // table's city need only begin with the list's: "Chicago, IL" fits "Chicago".
    for (const auto& r : rows) {
      if (city.starts_with(r.city) && name == r.name && first == r.firstYear) {
        ids[static_cast<std::size_t>(p)] = r.id;
        found = true;
      }
    }
    if (!found) {
      for (const auto& r : rows) {
        found = false;
        if (city.starts_with(r.city) && first == r.firstYear) {
          ids[static_cast<std::size_t>(p)] = r.id;
          found = true;
        }
      }
    }
    // Unlike the exact match, this search stops at the first row that fits.
    for (std::size_t i = 0; !found && i < rows.size(); ++i) {
      const auto& r = rows[i];
      // These parks go by several names, so city and year are mostly left out. Any Fenway name
      // fits any Fenway row here, and "Fenway Park I" is then set to BOS07 by the fixed list.
      // Wrigley also needs Chicago on both sides, as another city has a park of that name.
      const bool match =
          ((name == "Kauffman Stadium" || name == "Royals Stadium") && r.name == "Kauffman Stadium") ||
          ((name == "Pro Player Stadium" || name == "Joe Robbie Stadium") && r.name == "Pro Player Stadium") ||
          (platform::Left(name, 6) == "Fenway" && platform::Left(r.name, 6) == "Fenway") ||
          (platform::Left(name, 7) == "Wrigley" && platform::Left(r.name, 7) == "Wrigley" &&
           city.starts_with("Chicago") && r.city == "Chicago");
      if (match) {
        ids[static_cast<std::size_t>(p)] = r.id;
        found = true;
      }
    }
    // Only the city tells this park from the Chicago one of the same name.
    if (name == "Wrigley Field" && city.starts_with("Los")) ids[static_cast<std::size_t>(p)] = "LOS02";
    // Runs after the matching so that a fixed identifier replaces whatever was found.
    for (const Fixed& f : kFixedIds)
      if (name == f.name) ids[static_cast<std::size_t>(p)] = f.id;
  }
  // A separate pass over the whole table, for parks that are variants of another. "Shibe Park - A"
  // looks for "Shibe Park" and takes that entry's own park code.
  for (int p = 1; p <= league::kParkCount; ++p) {
    const std::string name = Name(p);
    if (std::find(std::begin(kSharedParks), std::end(kSharedParks), name) == std::end(kSharedParks)) continue;
    // The name was just found in kSharedParks, so it is longer than four characters and the
    // subtraction cannot wrap.
    const std::string base = name.substr(0, name.size() - 4);
    for (int j = 1; j <= league::kParkCount; ++j)
      if (j != p && Name(j) == base) ids[static_cast<std::size_t>(p)] = platform::Trim(Park(j).Get(pk::ParkCode));
  }
}

// The old list is dropped first, so a failed load leaves it empty instead of stale. Identifiers
// are touched only once the whole file has been read without error.
bool LoadSeamHeadParkId(std::string* error) {
  ParkIdentifiers().SeamheadsParkList.clear();
  std::string shown;
  const auto contents = ReadProgramInput(kParkListFile, &shown, error);
  if (!contents) return false;
  const auto rows = ReadParkList(*contents, shown, error);
  if (!rows) return false;
  ParkIdentifiers().SeamheadsParkList = *rows;
  MatchParkIds(ParkIdentifiers().SeamheadsParkList);
  return true;
}

std::optional<std::vector<ParkUpdateRow>> ReadParkUpdate(const std::string& contents, const std::string& shownName,
                                                         std::string* error) {
  std::vector<ParkUpdateRow> rows;
  const bool ok = ReadRows(contents, shownName, 12, kUpdateRows, error,
                           [&](const std::vector<std::string>& f, std::int64_t line, std::string*) {
                             // Of the twelve fields, the first is the year, the second the
                             // identifier, the fourth the games, and the last eight the factors. A
                             // factor of 310 is stored as 250, and a blank one, read as 0, as 25.
                             ParkUpdateRow r;
                             r.line = line;
                             r.year = WholeNumber(f[0]);
                             r.games = WholeNumber(f[3]);
                             r.id = f[1];
                             // A factor past the park table's range is held to its nearer end.
                             for (std::size_t k = 0; k < 8; ++k)
                               r.factors[k] = std::clamp(WholeNumber(f[4 + k]), kLowestFactor, kHighestFactor);
                             rows.push_back(std::move(r));
                             return true;
                           });
  if (!ok) return std::nullopt;
  return rows;
}

std::optional<std::vector<ParkConfigRow>> ReadParkConfig(const std::string& contents, const std::string& shownName,
                                                         std::string* error) {
  std::vector<ParkConfigRow> rows;
  // The largest size_t value stands for no row limit. Only the first, third and fourth of the 26
  // fields are kept.
  const bool ok = ReadRows(contents, shownName, 26, static_cast<std::size_t>(-1), error,
                           [&](const std::vector<std::string>& f, std::int64_t, std::string*) {
                             rows.push_back({f[0], WholeNumber(f[2]), WholeNumber(f[3])});
                             return true;
                           });
  if (!ok) return std::nullopt;
  return rows;
}

// Needs the identifiers from MatchParkIds. The update rows go first because they also set the
// identifiers of newer names, which the configuration rows below then rely on.
void ApplyParkUpdate(const std::vector<ParkUpdateRow>& update, const std::vector<ParkConfigRow>& config, int year) {
  auto& ids = ParkIdentifiers().SeamheadsParkIds;
  // In the order of the factor pairs in an update row, so the two must change together.
  const pk::HandYearTable tables[4] = {pk::HitsFactor, pk::DoublesFactor, pk::TriplesFactor, pk::HomeRunsFactor};
  for (const ParkUpdateRow& r : update) {
    // A park needs at least 21 games in the year for its factors to count.
    if (r.year != year || r.games <= 20) continue;
    for (int p = 1; p <= league::kParkCount; ++p) {
      if (OutsideMatching(p)) continue;
      for (const Fixed& f : kUpdateIds)
        if (Name(p) == f.name) ids[static_cast<std::size_t>(p)] = f.id;
      const std::string& id = ids[static_cast<std::size_t>(p)];
      // Without the empty test, a row with a blank identifier would match every park that has
      // none.
      if (id.empty() || r.id != id) continue;
      records::ParkRecord& park = Park(p);
      park.Set(pk::LastYear, static_cast<std::int16_t>(year));
      // The update file has no error factor, so the previous year's value is carried forward until
      // a new one is entered by hand, as the tool's closing message asks.
      park.Set(pk::InfieldErrorsFactor, static_cast<std::size_t>(year), park.Get(pk::InfieldErrorsFactor, static_cast<std::size_t>(year - 1)));
      // Each table takes two neighbouring factors, one per hand. For triples, t = 2, hand 1 reads
      // factor 4 and hand 2 reads factor 5.
      for (int t = 0; t < 4; ++t)
        for (int hand = 1; hand <= 2; ++hand)
          park.Set(tables[t](hand, year), static_cast<std::uint8_t>(r.factors[static_cast<std::size_t>(t * 2 + hand - 1)]));
    }
  }
  // The year of the row last used for each park, so the latest year wins in whatever order rows
  // come. Rows for 2019, 2021 and 2020 leave the 2021 capacity; of two rows for one year, the
  // later stands.
  std::vector<int> applied(league::kParkCount + 1, 0);
  for (const ParkConfigRow& r : config) {
    for (int p = 2; p <= league::kParkCount; ++p) {
      const std::string& id = ids[static_cast<std::size_t>(p)];
      if (id.empty() || r.id != id || r.year < applied[static_cast<std::size_t>(p)]) continue;
      Park(p).Set(pk::Capacity, r.capacity);
      applied[static_cast<std::size_t>(p)] = r.year;
    }
  }
}

int SeamheadsParkTool(const DevtoolSettings& settings, DevtoolOutput& out) {
  const int year = kParkUpdateYear;
  out.SetBusy(true);
  // Loaded before the copies below are taken, so that a failed run goes back to the parks as
  // loaded.
  league::LoadParks();
  const auto parks = league::League().parks.ParkTable;
  const auto ids = ParkIdentifiers().SeamheadsParkIds;
  std::string error, shown;
  // Restores the in-memory state and gives the tool's exit code, so each failing step can end with
  // a single return.
  auto fail = [&](const std::string& why) {
    out.SetBusy(false);
    league::League().parks.ParkTable = parks;
    ParkIdentifiers().SeamheadsParkIds = ids;
    out.Message(why + " Nothing was changed.");
    return 1;
  };
  // Every file is read and checked before a park changes; the identifiers
  // come first, as they are put back should a later file fail.
  if (!LoadSeamHeadParkId(&error)) return fail(error);
  // Stays empty if either the fetch or the read fails, so one test after both branches covers
  // every case. The input itself is held until the end, when a fetched body may be kept.
  std::optional<std::string> updateText;
  std::optional<ImportInput> updateInput;
  if (settings.from.empty()) {
    updateText = ReadProgramInput(ParkUpdateFileName(year), &shown, &error);
  } else {
    shown = platform::JoinWindows(ParkFilesFolder, ParkUpdateFileName(year));
    if (auto in = ImportInput::Open(platform::HostPath(shown), shown, settings.from, &error))
      updateInput.emplace(std::move(*in));
    if (updateInput) {
      // From here on messages name the source actually read, which is the URL for a fetched body.
      shown = updateInput->Name();
      updateText = platform::ReadWholeFile(updateInput->Path());
      if (!updateText) error = "The park file " + shown + " could not be read.";
    }
  }
  if (!updateText) return fail(error);
  const auto update = ReadParkUpdate(*updateText, shown, &error);
  if (!update) return fail(error);
  const auto configText = ReadProgramInput(kParkConfigFile, &shown, &error);
  if (!configText) return fail(error);
  const auto config = ReadParkConfig(*configText, shown, &error);
  if (!config) return fail(error);

  ApplyParkUpdate(*update, *config, year);
  const auto& folder = league::League().folders.ProgramFolder;
  const auto parkFiles = {league::leaguefile::InFolder(folder, league::kParksFileName),
                          league::leaguefile::InFolder(folder, league::kUserParksFileName)};
  const bool ok = InProgramCommit(
      [&](std::string* problem) {
        // The old bytes must be read before SaveParks overwrites them. A file that cannot be read
        // counts as empty.
        std::vector<std::pair<league::leaguefile::FilePath, std::string>> before;
        for (const auto& f : parkFiles) before.push_back({f, platform::ReadWholeFile(f.host).value_or("")});
        if (!league::SaveParks()) {
          *problem = "The park files could not be written.";
          return false;
        }
        for (const auto& [f, bytes] : before) {
          // A copy is kept only of a file that had contents and that the save really changed, so a
          // repeated run with the same result leaves no extra copies.
          if (bytes.empty() || platform::ReadWholeFile(f.host).value_or("") == bytes) continue;
          if (!league::leaguefile::KeepCopyBeside(f, bytes)) {
            *problem = "No copy of " + f.windowsPath + " could be kept beside it.";
            return false;
          }
        }
        return true;
      },
      &error);
  if (!ok) return fail(error);
  out.SetBusy(false);
  // Done only after the save succeeded, so a failed run does not replace the local update file. If
  // keeping the body fails, that is reported but the tool still returns 0.
  if (updateInput) KeepFetched(*updateInput, out);
  out.Warning("Done! Need to manually enter ERROR rate!");
  return 0;
}

}  // namespace halvar::devtools::imports
