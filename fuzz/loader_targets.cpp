// Fuzz targets of the loaders: the input is the whole of one league or program
// file, put in place of that file of a bundled season opened on a drive root of
// the fuzzer's own; then the loader of that file runs. A crash, a hang or a
// sanitizer report is a finding. Built once per loader; HALVAR_FUZZ_TARGET
// names the one this program runs.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>

#include "devtools/season_import_commands.h"
#include "formulas/random.h"
#include "league/files/folders.h"
#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "league/files/parks.h"
#include "league/files/phrases.h"
#include "league/files/rules.h"
#include "league/files/schedule.h"
#include "league/files/setup.h"
#include "league/files/startup.h"
#include "league/files/teams.h"
#include "league/loader/team_loader.h"
#include "league/files/team_slots.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"

namespace {

namespace fs = std::filesystem;
using namespace halvar;

constexpr const char* kSeason = "BB1927AmericanLeague";

class QuietDialogs : public platform::Dialogs {
 public:
  void Message(std::string_view, std::string_view) override {}
  bool Ask(std::string_view, std::string_view, bool defaultAnswer) override { return defaultAnswer; }
  void SetBusy(bool) override {}
};

// The bundled season installed and opened once for the whole run.
class FuzzLeague {
 public:
  static FuzzLeague& Get() {
    static FuzzLeague league;
    return league;
  }
  ~FuzzLeague() {
    dialogsBound_.reset();
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  std::string LeagueFile(std::string_view name) const { return platform::JoinWindows(league_, name); }
  std::string ProgramFile(std::string_view name) const {
    return platform::JoinWindows(league::League().folders.ProgramFolder, name);
  }
  std::string DataFile(std::string_view name) const { return "C:\\vantrel-data\\baseball\\" + std::string(name); }

  // Puts the input in place of a file.
  void Put(const std::string& windowsPath, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(platform::HostPath(windowsPath), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }

  // Puts back what the last input changed and removes what it left behind (the
  // dated copies of repaired files), so that every input meets the same league.
  void Tidy() {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root_, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
      if (!it->is_regular_file(ec)) continue;
      auto known = files_.find(it->path().string());
      if (known == files_.end()) {
        fs::remove(it->path(), ec);
        continue;
      }
      File& f = known->second;
      if (fs::file_size(it->path(), ec) == f.bytes.size() && fs::last_write_time(it->path(), ec) == f.written) continue;
      std::ofstream(it->path(), std::ios::binary | std::ios::trunc).write(f.bytes.data(),
                                                                           static_cast<std::streamsize>(f.bytes.size()));
      f.written = fs::last_write_time(it->path(), ec);
    }
    league::League().files.DamagedFiles.clear();
    formulas::SeedRandom(1);
  }

  // The file as the opened season holds it.
  const std::string& Original(const std::string& windowsPath) const {
    return files_.at(platform::HostPath(windowsPath).string()).bytes;
  }

 private:
  FuzzLeague() {
    std::random_device rd;
    root_ = fs::temp_directory_path() / ("halvar-fuzz-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(root_ / "C");
    platform::ClearDriveMappings();
    platform::SetDriveRoot(root_);
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs_);
    formulas::SeedRandom(1);
    league::LoadProgramAtStartUp(HALVAR_SOURCE_DATA "/program");
    const fs::path seasons = platform::HostPath(league::SeasonsFolderPath());
    std::string error;
    const auto staged = devtools::UnpackSeasonPackage(
        fs::path(HALVAR_SOURCE_DATA) / "seasons" / (std::string(kSeason) + ".zip"), seasons, kSeason, &error);
    if (!staged) std::abort();
    fs::rename(*staged, seasons / kSeason);
    fs::remove_all(devtools::StagingFolder(seasons, kSeason));
    league_ = league::SeasonsFolderPath() + kSeason + "\\";
    if (!league::SwitchLeague(league_)) std::abort();
    for (const auto& e : fs::recursive_directory_iterator(root_)) {
      if (!e.is_regular_file()) continue;
      std::ifstream in(e.path(), std::ios::binary);
      files_[e.path().string()] = {std::string(std::istreambuf_iterator<char>(in), {}), e.last_write_time()};
    }
  }

  struct File {
    std::string bytes;
    fs::file_time_type written;
  };
  fs::path root_;
  std::string league_;
  std::map<std::string, File> files_;
  QuietDialogs dialogs_;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
};

// The schedule of a season that reads the day-game list: its clubs moved to
// 1968 in memory, and its first game without a day or night flag.
void LoadScheduleWithMissingFlags() {
  FuzzLeague& l = FuzzLeague::Get();
  auto& teams = league::League().teams.TeamTable;
  for (int n = 1; n <= league::kLeagueTeams; ++n) {
    if (teams[static_cast<std::size_t>(n)].Get(records::team::Active) == 1) {
      teams[static_cast<std::size_t>(n)].Set(records::team::Year, 1968);
    }
  }
  std::string schedule = l.Original(l.LeagueFile("SKED.SKD"));
  if (schedule.size() > records::schedule_game::DayNight.offset) schedule[records::schedule_game::DayNight.offset] = '?';
  l.Put(l.LeagueFile("SKED.SKD"), reinterpret_cast<const std::uint8_t*>(schedule.data()), schedule.size());
  league::LoadSchedule();
}

// One club loaded into team slot 1, as every game and window loads them.
void LoadClub(int team) { league::LoadTeam(team, 1, league::GameDay{}); }

struct Target {
  std::function<std::string(const FuzzLeague&)> file;
  std::function<void()> load;
};

const std::map<std::string_view, Target>& Targets() {
  using L = const FuzzLeague&;
  static const std::map<std::string_view, Target> targets = {
      {"team_table", {[](L l) { return l.LeagueFile("Teamdata"); }, league::LoadLeagueTeams}},
      {"manager_check", {[](L l) { return l.LeagueFile("BBManager"); }, league::LoadLeagueTeams}},
      {"schedule", {[](L l) { return l.LeagueFile("SKED.SKD"); }, league::LoadSchedule}},
      {"scores", {[](L l) { return l.LeagueFile("BBSCORES"); }, league::LoadScores}},
      {"playoffs", {[](L l) { return l.LeagueFile("BBPLAYOFFS"); }, league::LoadPlayoffs}},
      {"league_rules", {[](L l) { return l.LeagueFile("BBRULES"); }, league::LoadLeagueRules}},
      {"league_records", {[](L l) { return l.LeagueFile("BBRECORDS"); }, league::LoadLeagueRecords}},
      {"address_book", {[](L l) { return l.LeagueFile("BBADDRESSBOOK"); }, league::LoadAddressBook}},
      {"news", {[](L l) { return l.LeagueFile("BBnews"); }, league::LoadNews}},
      {"team_players", {[](L l) { return l.LeagueFile("BBPLAYER"); }, [] { LoadClub(5); }}},
      {"team_extra_players", {[](L l) { return l.LeagueFile("BBPLAYER2"); }, [] { LoadClub(5); }}},
      {"team_playoff_players", {[](L l) { return l.LeagueFile("BBPLAYER-Playoff"); }, [] { LoadClub(5); }}},
      {"team_pitch_counts", {[](L l) { return l.LeagueFile("BBPitchCounts"); }, [] { LoadClub(5); }}},
      {"team_managers", {[](L l) { return l.LeagueFile("BBManager"); }, [] { LoadClub(5); }}},
      {"era_table", {[](L l) { return l.ProgramFile("Baseball-Era.dat"); }, league::LoadEraTable}},
      {"parks", {[](L l) { return l.ProgramFile("PARKS"); }, league::LoadParks}},
      {"user_parks", {[](L l) { return l.ProgramFile("Parks-User"); }, league::LoadParks}},
      {"park_layouts", {[](L l) { return l.ProgramFile("ParkLayouts"); }, league::LoadParkLayouts}},
      {"phrases", {[](L l) { return l.ProgramFile("BasePbp.BBp"); }, league::LoadPlayByPlayPhrases}},
      {"day_game_list", {[](L l) { return l.ProgramFile("BB-Schedule-Convert"); }, LoadScheduleWithMissingFlags}},
      {"data_drive", {[](L l) { return l.ProgramFile("Vantrel-Baseball-Drive"); }, league::LoadDataDrive}},
      {"recent_leagues", {[](L l) { return l.DataFile("Baseball-Recent"); }, league::LoadRecentLeagues}},
      {"program_setup", {[](L l) { return l.DataFile("BaseballSetup.dat"); }, league::LoadGameSetup}},
  };
  return targets;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Target& target = Targets().at(HALVAR_FUZZ_TARGET);
  FuzzLeague& league = FuzzLeague::Get();
  league.Tidy();
  league.Put(target.file(league), data, size);
  target.load();
  return 0;
}
