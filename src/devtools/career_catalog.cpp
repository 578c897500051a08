// The career catalog.
#include "devtools/career_catalog.h"

#include <cstdlib>
#include <filesystem>
#include <set>

#include "devtools/history_folders.h"
#include "devtools/season_merge.h"
#include "devtools/tool_window.h"
#include "engine/core/game_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "league/files/teams.h"
#include "league/loader/team_loader.h"
#include "league/loader/team_saver.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/state_reset.h"
#include "platform/zip.h"
#include "records/extra_player_record.h"
#include "records/manager_record.h"
#include "records/pitch_count_record.h"
#include "records/player_record.h"
#include "records/playoff_record.h"
#include "records/playoff_stats_record.h"
#include "records/team_record.h"

namespace halvar::devtools {

namespace fs = std::filesystem;
namespace pr = records::player;
namespace tr = records::team;

// Turns the zipped season packages of a range of years into one long run of player records and a
// text list of club codes. CareerCatalogTool checks the years and writes the results,
// BuildCareerCatalog walks the years and their packages, and CatalogPackage passes one package
// through the team loader and saver in the scratch folder and reads the player file back. The work
// uses the global league state, whose folder and team table are swapped during the build and put
// back after it, so nothing else may rely on the current league meanwhile. The catalog gathers in
// memory and is written out after the whole range has succeeded.
std::string SeasonPackagesFolder = kDefaultSeasonPackagesFolder;

namespace {

constexpr int kFirstCatalogYear = 1880;
constexpr int kCatalogMark = 99;
constexpr const char* kAbbreviationsFile = "Catalog Abbreviations.txt";
// A list line is the code, a blank, the city and a line end: 3 + 1 + 15 + 2 = 21 bytes.
constexpr int kCodeWidth = 3, kCityWidth = 15;

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

// Searching backwards from position 0 can match only at the start. The test is case-sensitive.
bool Begins(const std::string& city, std::string_view start) { return city.rfind(start, 0) == 0; }

std::string Padded(std::string text, std::size_t width) {
  // Cuts as well as pads: at width 3 "LA" becomes "LA " and "Bost" becomes "Bos".
  text.resize(width, ' ');
  return text;
}

// The member `name` of the package's members, wherever its folder.
const platform::ZipMember* Member(const std::vector<platform::ZipMember>& members, const std::string& name) {
  // Folder and letter case are ignored and the first match wins. The pointer leads into the
  // vector, so it holds no longer than the vector does.
  for (const auto& m : members) {
    const auto slash = m.name.find_last_of("/\\");
    if (platform::UCase(slash == std::string::npos ? m.name : m.name.substr(slash + 1)) == platform::UCase(name))
      return &m;
  }
  return nullptr;
}

}  // namespace

std::vector<std::string> CatalogPackagesOfYear(int year) {
  // The main package has to stay first, because BuildCareerCatalog tries the other file name for
  // the front entry alone. 1890 gives three names: the main one, AmericanAssociation and
  // PlayersLeague.
  std::vector<std::string> packages = {"BB" + std::to_string(year) + ".zip"};
  const auto add = [&](const char* suffix) { packages.push_back("BB" + std::to_string(year) + suffix + ".zip"); };
  if (year >= 1882 && year <= 1891) add("AmericanAssociation");
  if (year == 1914 || year == 1915) add("FederalLeague");
  if (year == 1884) add("UnionAssociation");
  if (year == 1890) add("PlayersLeague");
  return packages;
}

// The city's first letters pick the code and the club number tells apart two clubs of one city: a
// New York club numbered 12 is "NYG" in 1955 and "NYN" in 1965, while number 50 is "NYA". A city
// with no rule keeps its trimmed abbreviation.
std::string CatalogTeamCode(const std::string& abbreviation, const std::string& city, int year, int team) {
  std::string code = platform::Trim(abbreviation);
  const bool first = team <= 40;
  if (Begins(city, "St. Lo") || Begins(city, "St Lo")) code = first ? "Stl" : "SLB";
  else if (Begins(city, "New Yo")) code = first ? (year < 1960 ? "NYG" : "NYN") : "NYA";
  else if (Begins(city, "Chicag")) code = first ? "CHN" : "CHA";
  else if (Begins(city, "Philad")) code = first ? "Phi" : "PHA";
  else if (Begins(city, "Boston")) code = first ? "BSN" : "Bos";
  else if (Begins(city, "Milwau")) {
    // Number 5 in Milwaukee is "Mbr" in 1955 and "Mil" in 1975. Before 1910, or numbered above 40,
    // the club keeps its own abbreviation.
    if (first && year >= 1910) code = year <= 1968 ? "Mbr" : "Mil";
  } else if (Begins(city, "Los An")) code = first ? "LAN" : "LAA";
  else if (Begins(city, "Brookl")) {
    if (first) code = "Bro";
  } else if (Begins(city, "Anahei")) {
    if (!first) code = "LAA";
  } else if (Begins(city, "Washin")) {
    if (!first) code = year <= 1980 ? "WSS" : "Was";
  }
  // Evens out the capitals whichever way the code was reached, so "DET" and "det" both end as
  // "Det".
  const std::string upper = platform::UCase(code);
  for (const char* proper : {"Det", "Cle", "Pit", "Phi", "Cin", "Hou"})
    if (upper == platform::UCase(proper)) code = proper;
  return code;
}

namespace {

// The league files the step and the team loader and saver write in the
// scratch folder, by name.
std::set<std::string> ScratchLeagueFiles() {
  // Starts the list of files to delete, so the first package of a run also clears what an earlier
  // run left under these names.
  std::set<std::string> names;
  for (std::string_view n : {records::team::kFileName, records::player::kFileName, records::player_extra::kFileName,
                             records::playoff_stats::kFileName, records::playoff::kFileName,
                             records::manager::kFileName, records::pitch_count::kFileName})
    names.emplace(n);
  names.emplace("BBSCORES");
  return names;
}

std::set<std::string> NamesIn(const fs::path& folder) {
  std::set<std::string> names;
  std::error_code ec;
  // With the error code passed, a folder that cannot be opened gives an empty set instead of an
  // exception.
  for (const auto& e : fs::directory_iterator(folder, ec))
    if (e.is_regular_file(ec)) names.insert(e.path().filename().string());
  return names;
}

// One package: its clubs through the loader and saver in the scratch folder,
// then its rostered players of active clubs appended to the catalog.
// `written`: the files of the scratch folder this run wrote, by name.
bool CatalogPackage(const std::vector<platform::ZipMember>& members, CatalogBuild* built, std::string* error,
                    const std::function<void(const std::string&)>& shown, std::set<std::string>& written) {
  auto& lg = league::League();
  const std::string scratch = CatalogScratchFolder();
  const fs::path scratchHost = platform::HostPath(scratch);
  // One season at a time: the last one's files go, by name. The folder is
  // the user's to place, so nothing else in it is touched.
  std::error_code ec;
  for (const auto& name : written) fs::remove(scratchHost / name, ec);
  // Taken after the deletion, so what is still here belongs to someone else and is kept out of
  // `written` at the end.
  const std::set<std::string> before = NamesIn(scratchHost);
  const auto* teams = Member(members, "Teamdata");
  const auto* players = Member(members, std::string(pr::kFileName));
  if (!teams || !players) return true;  // no team file: no active club, no record
  if (!platform::WriteFileAtomically(scratchHost / "Teamdata", teams->bytes) ||
      !platform::WriteFileAtomically(scratchHost / std::string(pr::kFileName), players->bytes)) {
    *error = "The scratch folder " + scratch + " could not be written.";
    return false;
  }
  // Both files must be in place before the folder is switched and the teams are loaded.
  // BuildCareerCatalog restores the old folder, also after a failure here.
  lg.folders.LeagueFolder = scratch;
  if (shown) shown(scratch);
  league::LoadLeagueTeams();
  auto& table = lg.teams.TeamTable;
  for (int t = 1; t <= tr::kLeagueTeams; ++t) {
    if (table[Z(t)].Get(tr::Active) != 1) continue;
    // Side 1 is the side passed to LoadTeam and SaveTeam below.
    league::Game().SideTeamNumber[1] = t;
    if (!league::LoadTeam(t, 1, engine::TheGame().Today)) continue;
    auto& team = table[Z(t)];
    // Set before the save; the two loops below read the new code from the same table entry.
    team.Set(tr::Abbreviation, CatalogTeamCode(team.Get(tr::Abbreviation), team.Get(tr::City), team.Get(tr::Year), t));
    if (!league::SaveTeam(t, 1)) {
      *error = "A club of the season could not be saved in " + scratch + ". " + lg.MessageText;
      return false;
    }
  }
  // Runs once for each package, so a club gets a line for every season it was active in.
  for (int t = 1; t <= tr::kLeagueTeams; ++t) {
    if (table[Z(t)].Get(tr::Active) != 1) continue;
    built->abbreviations += Padded(platform::Trim(table[Z(t)].Get(tr::Abbreviation)), kCodeWidth) + " " +
                            Padded(table[Z(t)].Get(tr::City), kCityWidth) + "\r\n";
  }
  // Read after the last save, so the records are taken as the saver left them.
  const auto bytes = platform::ReadWholeFile(scratchHost / std::string(pr::kFileName));
  if (!bytes) {
    *error = "The scratch player file in " + scratch + " could not be read.";
    return false;
  }
  const auto count = static_cast<long long>(pr::RecordCount(bytes->size()));
  for (long long r = 1; r <= count; ++r) {
    records::PlayerRecord p;
    league::leaguefile::GetRecord(*bytes, pr::kRecordLength, r, p.span());
    const int club = p.Get(pr::TeamNumber);
    // The range test has to come first: the club number is used as an index into the team table.
    if (club < 1 || club > tr::kLeagueTeams || table[Z(club)].Get(tr::Active) != 1) continue;
    // Park and code are copied into the player's record, so a catalog reader needs no team file of
    // that season.
    p.Set(pr::HomePark, table[Z(club)].Get(tr::ParkNumber));
    p.Set(pr::OriginalTeam, Padded(platform::Trim(table[Z(club)].Get(tr::Abbreviation)), kCodeWidth));
    p.Set(pr::OriginalTeamMark, kCatalogMark);
    // Records are joined with nothing between them, so the n-th one is found by its length alone.
    built->catalog.append(p.bytes.begin(), p.bytes.end());
    ++built->records;
  }
  for (const auto& name : NamesIn(scratchHost))
    if (!before.count(name)) written.insert(name);
  return true;
}

}  // namespace

bool BuildCareerCatalog(int firstYear, int lastYear, CatalogBuild* built, std::string* error,
                        const std::function<void(const std::string&)>& shown) {
  // Both folders are checked before any global state changes, so these returns have nothing to
  // restore. The second is the catalog's path up to its last backslash.
  for (const std::string& folder : {CatalogScratchFolder(), CareerCatalogFile().substr(0, CareerCatalogFile().rfind('\\'))}) {
    if (!platform::DirectoryExists(platform::HostPath(folder))) {
      *error = "The folder " + folder + " does not exist.";
      return false;
    }
  }
  auto& lg = league::League();
  // The current league is put back whatever the packages did to the tables.
  const std::string leagueFolder = lg.folders.LeagueFolder;
  // A full copy, since each package overwrites the table itself.
  const auto teams = lg.teams;
  // The scratch files are the packages' own, written anew for each season:
  // the loader brings them up to date without a word or a kept copy.
  fs::path scratchPath = platform::HostPath(CatalogScratchFolder()).lexically_normal();
  // A path ending in a separator has an empty file name; its parent is the same folder without the
  // separator, which is the form used as the key.
  if (scratchPath.filename().empty()) scratchPath = scratchPath.parent_path();
  const std::string scratch = scratchPath.string();
  // insert reports false when the folder was listed already. In that case the entry belongs to
  // someone else and is not erased at the end.
  const bool scratchWasFresh = !lg.files.FreshFolders.insert(scratch).second;
  std::set<std::string> written = ScratchLeagueFiles();
  // Failures set this flag and break instead of returning, because a return from inside the loops
  // would skip the restoring below.
  bool ok = true;
  for (int year = firstYear; ok && year <= lastYear; ++year) {
    for (const std::string& name : CatalogPackagesOfYear(year)) {
      fs::path package = platform::HostPath(platform::JoinWindows(SeasonPackagesFolder, name));
      // A year's main package as the program's own season import zips it.
      if (!platform::FileExists(package) && name == CatalogPackagesOfYear(year).front())
        package = platform::HostPath(platform::JoinWindows(SeasonPackagesFolder, WholeSeasonFolderName(year) + ".zip"));
      // A missing package is noted under its usual name and does not fail the build.
      if (!platform::FileExists(package)) {
        built->missing.push_back(name);
        continue;
      }
      auto members = platform::ReadZipMembers(package, error);
      if (!members) {
        *error = name + ": " + *error;
        ok = false;
        break;
      }
      if (!CatalogPackage(*members, built, error, shown, written)) {
        ok = false;
        break;
      }
    }
  }
  lg.folders.LeagueFolder = leagueFolder;
  lg.teams = teams;
  if (!scratchWasFresh) lg.files.FreshFolders.erase(scratch);
  return ok;
}

// Returns 0 when the catalog was written, 1 when building or writing failed and 2 for unusable
// years.
int CareerCatalogTool(const DevtoolSettings& settings, DevtoolOutput& out) {
  int first = kFirstCatalogYear, last = RetirementYear;
  if (settings.args.size() == 2) {
    first = std::atoi(settings.args[0].c_str());
    last = std::atoi(settings.args[1].c_str());
  }
  // A word that is no number reads as 0 and is caught by the lower limit.
  if (!settings.args.empty() && (settings.args.size() != 2 || first < kFirstCatalogYear || last < first)) {
    out.Message("Give the first and the last season of the catalog, from " + std::to_string(kFirstCatalogYear) + ".");
    return 2;
  }
  // Unasked, as the step always ran. The catalog is rebuilt whole on every
  // run and written over the last one; the atomic write keeps that one whole
  // until the new one is in place.
  out.SetBusy(true);
  CatalogBuild built;
  std::string error;
  const bool ok = BuildCareerCatalog(first, last, &built, &error,
                                     [&out](const std::string& folder) { out.WindowCaption(folder); });
  out.SetBusy(false);
  if (!ok) {
    out.Message(error + " The catalog was left as it was.");
    return 1;
  }
  const fs::path catalog = platform::HostPath(CareerCatalogFile());
  // The writes run in this order and stop at the first failure, so the career player file is not
  // emptied unless the new catalog is in place.
  if (!platform::WriteFileAtomically(catalog, built.catalog) ||
      !platform::WriteFileAtomically(platform::HostPath(CareerPlayerFile()), "") ||
      !platform::WriteFileAtomically(
          platform::HostPath(platform::JoinWindows(league::League().folders.ProgramFolder, kAbbreviationsFile)),
          built.abbreviations)) {
    out.Message("The catalog " + CareerCatalogFile() + " could not be written.");
    return 1;
  }
  ToolWindow().CatalogRecordCount = built.records;
  // Missing packages are reported, but the run still counts as a success.
  if (!built.missing.empty()) {
    std::string text = std::to_string(built.missing.size()) + " season packages were not found in " +
                       SeasonPackagesFolder + ":";
    for (const auto& m : built.missing) text += " " + m;
    out.Message(text);
  }
  out.Message(std::to_string(built.records) + " Player Records In The Catalog!");
  return 0;
}

namespace {
const platform::StateResetRegistrar kStateReset{"season packages folder",
                                                [] { SeasonPackagesFolder = kDefaultSeasonPackagesFolder; }};
}  // namespace

}  // namespace halvar::devtools
