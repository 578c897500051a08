// The headless program's season commands.
#include "devtools/season_import_commands.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <set>
#include <system_error>

#include "devtools/csv_reader.h"
#include "devtools/season_import.h"
#include "devtools/season_merge.h"
#include "engine/core/game_state.h"
#include "league/files/folders.h"
#include "league/files/game_globals.h"
#include "league/files/league_backup.h"
#include "league/files/league_state.h"
#include "league/files/names.h"
#include "league/files/startup.h"
#include "formulas/random.h"
#include "league/loader/team_loader.h"
#include "league/loader/team_saver.h"
#include "league/files/team_slots.h"
#include "league/files/teams.h"
#include "platform/basic.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/zip.h"
#include "league/files/league_file_io.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "season/autoplay/standings_panel.h"

namespace halvar::devtools {

namespace fs = std::filesystem;

namespace {

std::string Out(const std::string& cp1252) { return platform::Cp1252ToUtf8(cp1252); }

// A host folder given on the command line becomes a drive letter of its own, so
// the tools keep opening their Windows-form paths.
std::string MapFolder(const std::string& drive, const std::string& hostFolder) {
  platform::MapDrive(drive, fs::absolute(hostFolder));
  return drive + "\\";
}

}  // namespace

std::string SeasonPackageName(const std::string& seasonFolder) { return seasonFolder + ".zip"; }

std::optional<fs::path> UnpackSeasonPackage(const fs::path& package, const fs::path& seasons, const std::string& folder,
                                            std::string* error) {
  std::error_code ec;
  // A folder of its own beside the league: a package that proves damaged or
  // unsafe half way leaves the installed league as it was.
  const fs::path stage = StagingFolder(seasons, folder);
  fs::remove_all(stage, ec);
  auto fail = [&](std::string why) -> std::optional<fs::path> {
    fs::remove_all(stage, ec);
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  const auto unzipped = platform::UnzipAll(package, stage);
  if (!unzipped.ok) return fail(unzipped.error);
  // A package of a league folder's files alone (no folder in their names)
  // is the folder's content; so is one whose top holds the league's team file
  // beside sub-folders, as the program's own backups of a league are.
  bool flat = true, any = false, teamFileOnTop = false;
  for (fs::directory_iterator it(stage, ec), end; !ec && it != end; it.increment(ec)) {
    any = true;
    if (!it->is_regular_file(ec)) flat = false;
    else if (platform::EqualsIgnoreCase(it->path().filename().string(), records::team::kFileName))
      teamFileOnTop = true;
  }
  if (any && (flat || teamFileOnTop)) {
    const fs::path inner = stage / (folder + ".files");
    fs::create_directory(inner, ec);
    for (fs::directory_iterator it(stage, ec), end; !ec && it != end; it.increment(ec))
      if (it->path() != inner) fs::rename(it->path(), inner / it->path().filename(), ec);
    if (!ec) fs::rename(inner, stage / folder, ec);
    if (ec) return fail("its files could not be put in a folder of their own: " + ec.message());
  }
  // A package of one league folder installed under another name: the folder takes that name.
  if (any && !flat) {
    std::vector<fs::path> entries;
    for (fs::directory_iterator it(stage, ec), end; !ec && it != end; it.increment(ec)) entries.push_back(it->path());
    if (entries.size() == 1 && fs::is_directory(fs::symlink_status(entries[0], ec)) && entries[0].filename() != fs::path(folder)) {
      fs::rename(entries[0], stage / folder, ec);
      if (ec) return fail("its folder could not be given the name " + folder + ": " + ec.message());
    }
  }
  // Every member must lie inside the league's own folder.
  std::size_t files = 0;
  for (fs::recursive_directory_iterator it(stage, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const fs::path rel = fs::relative(it->path(), stage, ec);
    if (rel.empty() || *rel.begin() != fs::path(folder)) {
      return fail("it holds " + rel.string() + ", which is not in its folder " + folder);
    }
    ++files;
  }
  if (ec) return fail("it could not be unpacked whole");
  if (files == 0) return fail("it holds no files of " + folder);
  return stage / folder;
}

fs::path StagingFolder(const fs::path& seasons, const std::string& folder) { return seasons / (folder + ".installing"); }

namespace {

// Whether the league in `folder` (host path) has posted games: its scores file
// holds a record for each.
bool HasPostedGames(const fs::path& folder) { return platform::FileLength(platform::ResolveCase(folder / "BBSCORES")) > 0; }

// The first free name beside `target` for the league folder moved aside.
fs::path AsideName(const fs::path& target) {
  for (int n = 1;; ++n) {
    fs::path aside = target;
    aside += ".old-" + std::to_string(n);
    std::error_code ec;
    if (!fs::exists(aside, ec)) return aside;
  }
}

}  // namespace

int ImportSeasonCommand(const std::vector<std::string>& args) {
  std::vector<SeasonSpec> seasons;
  std::vector<int> wholeSeasons;
  bool pubdbGiven = false, schedulesGiven = false, withoutSchedule = false, replace = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--no-schedule") {
      withoutSchedule = true;
      continue;
    }
    if (a == "--replace") {
      replace = true;
      continue;
    }
    if (a == "--pubdb" || a == "--schedules" || a == "--gamelogs") {
      if (i + 1 >= args.size()) {
        std::fprintf(stderr, "halvar-sim: import-season: %s needs a folder after it\n", a.c_str());
        return 2;
      }
      const std::string dir = args[++i];
      if (!platform::DirectoryExists(dir)) {
        std::fprintf(stderr, "halvar-sim: %s: no folder %s\n", a.c_str(), dir.c_str());
        return 2;
      }
      if (a == "--pubdb") {
        PublicDatabaseFolder = MapFolder("P:", dir);
        pubdbGiven = true;
      } else if (a == "--schedules") {
        ScheduleFolder = MapFolder("Q:", dir);
        schedulesGiven = true;
      } else {
        GameLogFolder = MapFolder("R:", dir);
      }
      continue;
    }
    if (i + 1 >= args.size()) {
      std::fprintf(stderr, "halvar-sim: import-season: give a season as YEAR LEAGUE (for example 1927 AL)\n");
      return 2;
    }
    const int year = std::atoi(a.c_str());
    if (args[i + 1] == kBothLeaguesCode && year >= 1871) {
      ++i;
      wholeSeasons.push_back(year);
      continue;
    }
    auto season = SeasonFor(year, args[++i]);
    if (year < 1871 || !season) {
      std::fprintf(stderr, "halvar-sim: import-season: unknown season %s %s\n", a.c_str(), args[i].c_str());
      return 2;
    }
    seasons.push_back(*season);
  }
  if (seasons.empty() && wholeSeasons.empty()) seasons.assign(kImportSeasons.begin(), kImportSeasons.end());

  // Everything the command needs is looked for before anything is written.
  if (!seasons.empty() && !platform::FileExists(PublicDatabasePath(kTeamsFile))) {
    if (pubdbGiven) {
      std::fprintf(stderr, "halvar-sim: import-season: the --pubdb folder holds no %s\n", std::string(kTeamsFile).c_str());
    } else {
      std::fprintf(stderr,
                   "halvar-sim: import-season: no public database folder: give --pubdb FOLDER, the folder that holds "
                   "teams.csv, people.csv, batting.csv, pitching.csv and fielding.csv\n");
    }
    return 2;
  }
  std::vector<int> years;
  for (const auto& season : seasons) years.push_back(season.year);
  years.insert(years.end(), wholeSeasons.begin(), wholeSeasons.end());
  for (int year : years) {
    if (withoutSchedule || HistoricalScheduleThere(year)) continue;
    if (schedulesGiven) {
      std::fprintf(stderr,
                   "halvar-sim: import-season: the --schedules folder holds no %dSKED.TXT; give --no-schedule to "
                   "build the %d season with no games\n",
                   year, year);
    } else {
      std::fprintf(stderr,
                   "halvar-sim: import-season: no schedule for %d: give --schedules FOLDER, the folder that holds "
                   "%dSKED.TXT, or --no-schedule to build the season with no games\n",
                   year, year);
    }
    return 2;
  }
  // A whole season joins two league folders: imported before, or on this line.
  const std::string seasonsFolder = league::SeasonsFolderPath();
  for (int year : wholeSeasons) {
    for (const char* code : {"NL", "AL"}) {
      const SeasonSpec league = *SeasonFor(year, code);
      const bool named = std::any_of(seasons.begin(), seasons.end(), [&](const SeasonSpec& s) {
        return s.year == year && s.leagueCode == league.leagueCode;
      });
      if (named || platform::DirectoryExists(platform::ResolveCase(
                       platform::HostPath(seasonsFolder + SeasonFolderName(league))))) {
        continue;
      }
      std::fprintf(stderr,
                   "halvar-sim: import-season: %d BOTH joins the %d National League and American League folders, "
                   "and %s has not been imported: run import-season --pubdb FOLDER --schedules FOLDER %d NL %d AL "
                   "%d BOTH\n",
                   year, year, SeasonFolderName(league).c_str(), year, year, year);
      return 2;
    }
  }

  // A league with played games is never written over: it is refused, or with
  // --replace moved aside whole first, as install-season keeps it.
  std::vector<std::string> folders;
  for (const auto& season : seasons) folders.push_back(SeasonFolderName(season));
  for (int year : wholeSeasons) folders.push_back(WholeSeasonFolderName(year));
  std::vector<fs::path> played;
  for (const std::string& folder : folders) {
    const fs::path target = platform::ResolveCase(platform::HostPath(seasonsFolder + folder));
    if (!platform::DirectoryExists(target) || !HasPostedGames(target)) continue;
    if (!replace) {
      std::fprintf(stderr,
                   "halvar-sim: import-season: the league %s has played games and is left as it is; give --replace to "
                   "import the season afresh, keeping the played league beside it\n",
                   Out(seasonsFolder + folder).c_str());
      return 1;
    }
    played.push_back(target);
  }
  for (const fs::path& target : played) {
    const fs::path aside = AsideName(target);
    std::error_code ec;
    fs::rename(target, aside, ec);
    if (ec) {
      std::fprintf(stderr, "halvar-sim: import-season: the played league %s could not be moved aside (%s); nothing "
                           "was imported\n", platform::ShownPathOf(target).c_str(), ec.message().c_str());
      return 1;
    }
    std::printf("The played league is kept as %s\n", platform::ShownPathOf(aside).c_str());
  }

  std::string error;
  std::optional<SeasonInputs> inputs;
  if (!seasons.empty()) inputs = ReadSeasonInputs(&error);
  if (!seasons.empty() && !inputs) {
    std::fprintf(stderr, "halvar-sim: %s\n", Out(error).c_str());
    return 1;
  }
  for (const auto& season : seasons) {
    const auto result = ImportSeason(*inputs, season);
    for (const auto& note : result.notes) std::printf("note: %s\n", Out(note).c_str());
    if (!result.ok) {
      std::fprintf(stderr, "halvar-sim: %s\n", Out(result.error).c_str());
      return 1;
    }
    std::printf("%s: %d teams, %d players, %d games\n", Out(result.leagueFolder).c_str(), result.teams,
                result.players, result.scheduledGames);
  }
  // A whole season joins the two leagues' folders the import left.
  for (int year : wholeSeasons) {
    const auto result = MergeSeasonLeagues(year);
    for (const auto& note : result.notes) std::printf("note: %s\n", Out(note).c_str());
    if (!result.ok) {
      std::fprintf(stderr, "halvar-sim: %s\n", Out(result.error).c_str());
      return 1;
    }
    std::printf("%s: %d teams, %d players, %d games\n", Out(result.leagueFolder).c_str(), result.teams,
                result.players, result.scheduledGames);
  }
  return 0;
}

namespace {

void (*openingUpkeep)() = nullptr;

// The folder's name in capitals (as its paths are matched), folded into one
// number (FNV-1a).
std::uint64_t InstallSeed(const std::string& name) {
  std::uint64_t seed = 0xCBF29CE484222325ull;
  for (char c : platform::UCase(name)) seed = (seed ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
  return seed;
}

// Each club's first load repairs its players and marks the repairs done in the
// manager file at once; saving every club right after the install keeps those
// repairs with the marks, so every later load of a club starts from the same
// players whether or not a game was posted in between. `folder` is where the
// league is unpacked, before it is put in place; `name` the league folder's
// own name.
bool SettleInstalledClubs(const std::string& folder, const std::string& name) {
  if (!league::SwitchLeague(folder)) return false;
  // The draws of these first loads (the nicknames' alternates) are the game's
  // own, run from a seed of the folder's name: a package installs alike at
  // every run, and the sequence a seeded run plays on is left where it was.
  const formulas::SeededRandomStretch draws(InstallSeed(name));
  league::Game().GameInProgress = false;
  if (openingUpkeep) openingUpkeep();
  bool ok = true;
  for (int club = 1; club <= records::team::kLeagueTeams; ++club) {
    if (league::League().teams.TeamTable[static_cast<std::size_t>(club)].Get(records::team::Active) != 1) continue;
    league::Game().SideTeamNumber[1] = club;  // the saver writes only the slot's own club
    ok = league::LoadTeam(club, 1, engine::TheGame().Today) && league::SaveTeam(club, 1) && ok;
  }
  league::ClearTeamSlot(1);
  league::Game().SideTeamNumber[1] = 0;
  return ok;
}

// Puts the settled league from `staged` in place at `target`, moving a league
// there aside first (to `aside`); false with the reason when neither moved.
bool PutInPlace(const fs::path& staged, const fs::path& target, const fs::path& aside, std::string& why) {
  std::error_code ec;
  const bool there = fs::exists(target, ec);
  if (there) {
    fs::rename(target, aside, ec);
    if (ec) {
      why = "the league there could not be moved aside to " + aside.string() + ": " + ec.message();
      return false;
    }
  }
  fs::rename(staged, target, ec);
  if (!ec) return true;
  why = "the league folder could not be put in place: " + ec.message();
  std::error_code back;
  if (there) fs::rename(aside, target, back);
  return false;
}

// A chosen package's players, as its install keeps them: first and last
// names without blanks at either end, and "First_Last.jpg" as every record's
// photo. A package without a player file gets an empty one. `folder` is the
// league as unpacked.
bool TrimNamesAndFillPhotoNames(const fs::path& folder) {
  namespace pl = records::player;
  const fs::path path = platform::ResolveCase(folder / std::string(pl::kFileName));
  if (!platform::FileExists(path)) return platform::WriteFileAtomically(path, "");
  const auto bytes = league::leaguefile::ReadIfPresent(path);
  if (!bytes) return false;
  std::string file = *bytes;
  const std::int64_t count = league::leaguefile::CountWithSlack(file.size(), pl::kRecordLength, pl::kRecordLength / 2);
  records::PlayerRecord p;
  for (std::int64_t r = 1; r <= count; ++r) {
    league::leaguefile::GetRecord(file, pl::kRecordLength, r, p.span());
    const std::string first = platform::Trim(p.Get(pl::FirstName)), last = platform::Trim(p.Get(pl::LastName));
    p.Set(pl::FirstName, first);
    p.Set(pl::LastName, last);
    p.Set(pl::PhotoFile, (first + "_" + last + ".jpg").substr(0, 30));
    league::leaguefile::PutRecord(file, pl::kRecordLength, r, p.span());
  }
  return file == *bytes || platform::WriteFileAtomically(path, file);
}

// Installs one league folder of the season from `package`: false with the
// reason in `message`, the seasons folder and the league open before as they
// were. On success `message` may hold a note for the user.
bool InstallLeagueFolder(const fs::path& package, const std::string& seasons, const std::string& folder, bool replace,
                         std::string& message, bool namePlayers = false) {
  const fs::path seasonsHost = platform::HostPath(seasons);
  const fs::path target = platform::ResolveCase(seasonsHost / folder);
  std::error_code ec;
  const bool there = fs::exists(target, ec);
  if (there && !replace && HasPostedGames(target)) {
    message = "the league " + Out(seasons) + folder +
              " has played games and is left as it is; give --replace to install the season afresh, keeping the "
              "played league beside it";
    return false;
  }
  std::string error;
  const auto staged = UnpackSeasonPackage(package, seasonsHost, folder, &error);
  if (!staged) {
    message = "could not install " + package.string() + ": " + error + "; the seasons folder has been left as it was";
    return false;
  }
  const fs::path stage = StagingFolder(seasonsHost, folder);
  if (namePlayers && !TrimNamesAndFillPhotoNames(*staged)) {
    fs::remove_all(stage, ec);
    message = "could not install " + package.string() + ": the names of its player file could not be written; the "
              "seasons folder has been left as it was";
    return false;
  }
  const std::string stagedFolder = seasons + folder + ".installing\\" + folder;
  auto& lg = league::League();
  const std::string previous = lg.folders.LeagueFolder;
  const auto recent = lg.folders.RecentLeagues;
  const bool settled = SettleInstalledClubs(stagedFolder, folder);
  // The league installed becomes the current one; a failed install goes
  // back to the league that was open.
  const std::string finalFolder = seasons + folder;
  const fs::path aside = AsideName(target);
  std::string why;
  const bool placed = settled && PutInPlace(*staged, target, aside, why);
  fs::remove_all(stage, ec);
  if (placed) {
    league::SwitchLeague(finalFolder);
  } else if (league::IsLeagueFolderPath(previous) && platform::DirectoryExists(platform::HostPath(previous))) {
    league::SwitchLeague(previous);
  }
  // The list of recent leagues as the install leaves it, never naming the
  // folder it was unpacked in.
  lg.folders.RecentLeagues = recent;
  if (placed) league::PutRecentLeagueFirst(finalFolder + "\\");
  if (!placed && league::IsLeagueFolderPath(previous)) league::PutRecentLeagueFirst(previous);
  league::SaveRecentLeagues();
  // The name tables and the program setup read afresh, as the new league opens.
  if (placed) league::RefreshNameTables();
  if (!settled) {
    message = folder + " could not be installed: its clubs could not all be loaded and saved" +
              (lg.MessageText.empty() ? "" : ": ") + Out(lg.MessageText) + "; the seasons folder has been left as it was";
    return false;
  }
  if (!placed) {
    message = folder + " could not be installed: " + why + "; the seasons folder has been left as it was";
    return false;
  }
  if (there)
    message = "the league that was in " + Out(seasons) + folder + " is kept in " + Out(seasons) + aside.filename().string();
  return true;
}

// The command's form of an install: its message, when there is one, on the error stream.
bool InstallLeagueFolder(const fs::path& package, const std::string& seasons, const std::string& folder, bool replace,
                         bool namePlayers = false) {
  std::string message;
  const bool ok = InstallLeagueFolder(package, seasons, folder, replace, message, namePlayers);
  if (!message.empty()) std::fprintf(stderr, "halvar-sim: %s\n", message.c_str());
  return ok;
}

// The years of the season packages in `packageFolder`, in order: "1927, 1968, 2019".
std::string BundledYears(const fs::path& packageFolder) {
  std::set<std::string> years;
  std::error_code ec;
  for (fs::directory_iterator it(packageFolder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() > 6 && name.starts_with("BB") && name.ends_with(".zip") &&
        name.find_first_not_of("0123456789", 2) == 6)
      years.insert(name.substr(2, 4));
  }
  std::string text;
  for (const auto& y : years) text += (text.empty() ? "" : ", ") + y;
  return text.empty() ? "none" : text;
}

}  // namespace

namespace {

// The league folder a chosen package becomes: its file name less the last
// four characters, without the leading characters a folder name may not
// begin with; "" when that is not one folder name.
std::string PackageFolderName(const fs::path& package) {
  std::string name = package.filename().string();
  name = name.size() > 4 ? name.substr(0, name.size() - 4) : "";
  while (!name.empty() && std::string_view("/\\*- =%#").find(name.front()) != std::string_view::npos) name.erase(0, 1);
  name = platform::Trim(name);
  if (name.empty() || name == "." || name == ".." || name.find_first_of("\\/:*?\"<>|") != std::string::npos) return "";
  return name;
}

// install-season --package FILE [--yes]: a package the user chose.
int InstallChosenPackage(const fs::path& package, bool yes) {
  std::error_code ec;
  if (!fs::is_regular_file(package, ec)) {
    std::fprintf(stderr, "halvar-sim: install-season: no package file %s\n", platform::ShownPathOf(package).c_str());
    return 2;
  }
  const std::string folder = platform::Utf8ToCp1252(PackageFolderName(package));
  if (folder.empty()) {
    std::fprintf(stderr, "halvar-sim: install-season: the package %s names no league folder (its name less the "
                 "extension must be one folder name)\n", package.filename().c_str());
    return 2;
  }
  const std::string seasons = league::SeasonsFolderPath();
  const fs::path target = platform::ResolveCase(platform::HostPath(seasons) / folder);
  const bool holdsFiles = fs::is_directory(target, ec) && !fs::is_empty(target, ec);
  if (!yes) {
    std::printf("install-season would unpack %s into %s%s%s. Nothing was changed: add --yes to go ahead.\n",
                platform::ShownPathOf(package).c_str(), Out(seasons).c_str(), Out(folder).c_str(),
                holdsFiles ? ", replacing the league there after a copy of it into the Backups folder" : "");
    return 1;
  }
  if (holdsFiles) {
    const league::LeagueBackup backup = league::BackUpLeague(seasons + folder, "install", std::time(nullptr));
    if (!backup.ok) {
      std::fprintf(stderr, "halvar-sim: install-season: nothing was installed: %s\n", Out(backup.error).c_str());
      return 1;
    }
    std::printf("the league as it was: %s\n", Out(backup.windowsPath).c_str());
  }
  platform::MakeDirectory(platform::HostPath(seasons));
  if (!InstallLeagueFolder(package, seasons, folder, true, true)) return 1;
  std::printf("%s%s\n", Out(seasons).c_str(), Out(folder).c_str());
  return 0;
}

}  // namespace

std::string PackageFolderRefusal(const std::string& folder) {
  if (platform::Trim(folder).empty()) return "You must select a season to install!";
  if (folder == "." || folder == ".." || folder.find_first_of("\\/:*?\"<>|") != std::string::npos)
    return "The folder name \"" + folder + "\" must be one folder name, without \\ / : * ? \" < > |.";
  return "";
}

void SetOpeningUpkeep(void (*upkeep)()) { openingUpkeep = upkeep; }

bool InstallPackageAsLeague(const fs::path& package, const std::string& folder, std::string* message, std::string* backup) {
  auto fail = [&](const std::string& why) {
    if (message) *message = why;
    return false;
  };
  if (const std::string why = PackageFolderRefusal(folder); !why.empty()) return fail(why);
  std::error_code ec;
  if (!fs::is_regular_file(package, ec)) return fail("There is no package file " + platform::Utf8ToCp1252(package.string()) + ".");
  // The window installs into the seasons folder of the program's drive.
  const std::string seasons = league::ProgramSeasonsFolderPath();
  const fs::path target = platform::ResolveCase(platform::HostPath(seasons) / folder);
  // A folder of folders alone has no league to copy: it is moved aside whole.
  bool holdsFile = false;
  for (fs::directory_iterator it(target, ec), end; !ec && !holdsFile && it != end; it.increment(ec))
    holdsFile = !it->is_directory(ec);
  if (holdsFile) {
    const league::LeagueBackup copy = league::BackUpLeague(seasons + folder, "install", std::time(nullptr));
    if (!copy.ok) return fail("Nothing was installed: " + copy.error + ".");
    if (backup) *backup = copy.windowsPath;
  }
  platform::MakeDirectory(platform::HostPath(seasons));
  std::string note;
  if (!InstallLeagueFolder(package, seasons, folder, true, note, true)) return fail(platform::Utf8ToCp1252(note));
  // The window's install opens the league it made; the install has put it in
  // front of the recent list once, and opening it again adds no second entry.
  const auto recent = league::League().folders.RecentLeagues;
  if (!league::SwitchLeague(seasons + folder + "\\")) return fail("The league " + seasons + folder + " could not be opened.");
  league::League().folders.RecentLeagues = recent;
  league::SaveRecentLeagues();
  if (message) *message = platform::Utf8ToCp1252(note);
  return true;
}

int InstallSeasonCommand(const std::vector<std::string>& arguments, const fs::path& packageFolder) {
  std::vector<std::string> args;
  bool replace = false, yes = false;
  std::optional<fs::path> chosen;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    if (a == "--replace") replace = true;
    else if (a == "--yes") yes = true;
    else if (a == "--package" && i + 1 < arguments.size()) chosen = arguments[++i];
    else args.push_back(a);
  }
  if (chosen) {
    if (args.size() != 1) {
      std::fprintf(stderr, "halvar-sim: install-season --package FILE [--yes] takes no season besides\n");
      return 2;
    }
    // A package named in the Windows form the program prints is found through the drives.
    const platform::TypedPath typed = platform::PathFromCommandLine(chosen->string());
    if (!typed.problem.empty()) {
      std::fprintf(stderr, "halvar-sim: install-season: %s\n", typed.problem.c_str());
      return 2;
    }
    return InstallChosenPackage(typed.host, yes);
  }
  if (args.size() < 2 || args.size() > 3) {
    std::fprintf(stderr, "halvar-sim: install-season YEAR [LEAGUE] [--replace]\n");
    return 2;
  }
  const bool yearGiven = args[1].size() == 4 && args[1].find_first_not_of("0123456789") == std::string::npos;
  const int year = yearGiven ? std::atoi(args[1].c_str()) : 0;
  if (!yearGiven) {
    std::fprintf(stderr, "halvar-sim: install-season: '%s' is no year; give one of the bundled seasons: %s\n",
                 args[1].c_str(), BundledYears(packageFolder).c_str());
    return 2;
  }
  std::vector<std::string> folders;
  if (args.size() == 3) {
    const std::string code = platform::UCase(args[2]);
    auto season = SeasonFor(year, code);
    if (!season) {
      std::fprintf(stderr,
                   "halvar-sim: install-season: unknown league '%s'; give NL or AL (in any case), or no league for "
                   "the whole season\n",
                   args[2].c_str());
      return 2;
    }
    folders.push_back(SeasonFolderName(*season));
  } else if (year > 0 && platform::FileExists(packageFolder / SeasonPackageName(WholeSeasonFolderName(year)))) {
    // The whole season: both leagues in one folder.
    folders.push_back(WholeSeasonFolderName(year));
  }
  if (folders.empty()) {
    std::fprintf(stderr, "halvar-sim: install-season: no bundled season of %s in %s; bundled are %s\n", args[1].c_str(),
                 packageFolder.c_str(), BundledYears(packageFolder).c_str());
    return 2;
  }
  const std::string seasons = league::SeasonsFolderPath();
  platform::MakeDirectory(platform::HostPath(seasons));
  for (const auto& folder : folders) {
    const fs::path package = packageFolder / SeasonPackageName(folder);
    if (!platform::FileExists(package)) {
      std::fprintf(stderr, "halvar-sim: install-season: no bundled season package %s; bundled are %s\n", package.c_str(),
                   BundledYears(packageFolder).c_str());
      return 2;
    }
    if (!InstallLeagueFolder(package, seasons, folder, replace)) return 1;
    std::printf("%s%s\n", Out(seasons).c_str(), folder.c_str());
  }
  return 0;
}

namespace {

// The heading of a league of the standings: its name in the rules (a
// one-league folder may keep it in the first place whatever its number).
std::string LeagueHeading(int leagueNumber, bool oneLeague) {
  const auto& rules = league::League().rules.LeagueRules;
  namespace lr = records::league_rules;
  std::string name;
  if (leagueNumber >= 1 && leagueNumber <= 2)
    name = platform::FieldText(rules.Get(lr::LeagueNames, static_cast<std::size_t>(leagueNumber)));
  for (std::size_t k = 1; name.empty() && oneLeague && k <= 2; ++k) name = platform::FieldText(rules.Get(lr::LeagueNames, k));
  return name.empty() ? "League " + std::to_string(leagueNumber) : name;
}

}  // namespace

int StandingsCommand(const std::vector<std::string>& args) {
  if (args.size() > 1) {
    std::fprintf(stderr, "halvar-sim: standings takes no arguments\n");
    return 2;
  }
  auto& lg = league::League();
  std::printf("%s\n", Out(lg.folders.LeagueFolder).c_str());
  struct Row {
    int number, division, realWins, realLosses, wins, losses;
    std::string city, code;
  };
  const auto pct = [](int w, int l) { return w + l ? double(w) / (w + l) : 0.0; };
  std::vector<Row> rows;
  for (int n = 1; n <= 80; ++n) {
    const auto& t = lg.teams.TeamTable[static_cast<std::size_t>(n)];
    if (t.Get(records::team::Active) != 1) continue;
    rows.push_back({n, league::DivisionOf(n), t.Get(records::team::RealWins), t.Get(records::team::RealLosses),
                    t.Get(records::team::Wins), t.Get(records::team::Losses),
                    platform::Trim(platform::Trim(t.Get(records::team::City)) + " " +
                                   platform::Trim(t.Get(records::team::Nickname))),
                    platform::Trim(t.Get(records::team::Abbreviation))});
  }
  // Within a division the clubs stand as the scheduled-games window's
  // standings place them, ties and all.
  std::vector<int> place(81, 0);
  const std::vector<int> order = season::StandingsOrder();
  for (std::size_t k = 0; k < order.size(); ++k) place[static_cast<std::size_t>(order[k])] = static_cast<int>(k);
  std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
    if (a.division != b.division) return a.division < b.division;
    return place[static_cast<std::size_t>(a.number)] < place[static_cast<std::size_t>(b.number)];
  });
  const auto leagueOf = [](int division) { return division <= 4 ? 1 : 2; };
  std::set<int> leagues, divisions;
  std::size_t width = 4;
  for (const auto& r : rows) {
    leagues.insert(leagueOf(r.division));
    divisions.insert(r.division);
    width = std::max(width, r.city.size());
  }
  const int w = static_cast<int>(width);
  std::printf("  %-*s %-4s %7s %6s %5s   %s\n", w, "Team", "Code", "Replay", "Pct", "GB", "Real");
  namespace lr = records::league_rules;
  const auto& rules = lg.rules.LeagueRules;
  const Row* leader = nullptr;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    if (i == 0 || rows[i - 1].division != r.division) {
      leader = &r;
      std::string division = platform::FieldText(rules.Get(lr::DivisionNames, static_cast<std::size_t>(r.division)));
      // A league of unnamed divisions (a new draft league's) tells them by their number in it.
      const int first = leagueOf(r.division) == 1 ? 1 : 5;
      const auto inLeague = std::count_if(divisions.begin(), divisions.end(), [&](int d) { return leagueOf(d) == leagueOf(r.division); });
      if (division.empty() && inLeague > 1) division = "Division " + std::to_string(r.division - first + 1);
      const std::string league = LeagueHeading(leagueOf(r.division), leagues.size() == 1);
      std::printf("%s\n", Out(division.empty() ? league : league + " " + division).c_str());
    }
    const int behind2 = (leader->wins - r.wins) + (r.losses - leader->losses);
    std::string gb = "-";
    if (behind2 > 0) gb = std::to_string(behind2 / 2) + (behind2 % 2 ? ".5" : "");
    if (behind2 < 0) gb = "+" + std::to_string(-behind2 / 2) + (-behind2 % 2 ? ".5" : "");
    std::printf("  %-*s %-4s %3d-%-3d %6.3f %5s   %d-%d\n", w, Out(r.city).c_str(), Out(r.code).c_str(), r.wins,
                r.losses, pct(r.wins, r.losses), gb.c_str(), r.realWins, r.realLosses);
  }
  std::printf("Teams: %zu\n", rows.size());
  return 0;
}

}  // namespace halvar::devtools
