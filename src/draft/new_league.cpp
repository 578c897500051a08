#include "draft/new_league.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "draft/draft_state.h"
#include "draft/pool.h"
#include "formulas/random.h"
#include "league/files/folders.h"
#include "league/files/league_file_io.h"
#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "league/files/posting_journal.h"
#include "league/files/rules.h"
#include "league/files/startup.h"
#include "league/files/teams.h"
#include "league/loader/zero_player.h"
#include "maintenance/league_folders.h"
#include "maintenance/season_reset.h"
#include "platform/basic.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/extra_player_record.h"
#include "records/pitch_count_record.h"
#include "records/playoff_stats_record.h"
#include "records/league_rules_record.h"
#include "records/manager_record.h"
#include "records/team_record.h"

namespace halvar::draft {

namespace fs = std::filesystem;
namespace pl = records::player;
namespace tm = records::team;
namespace lf = league::leaguefile;

namespace {

std::size_t Z(int i) { return static_cast<std::size_t>(i); }
constexpr int kTeamsPerLeagueBlock = 40;
constexpr int kTeamsPerDivisionBlock = 10;
constexpr int kWhite = 16777215;
constexpr int kColourDraw = 32000;
constexpr int kAtBatCeiling = 1500;
constexpr std::string_view kBuildingSuffix = ".building";
constexpr std::string_view kScheduleFile = "SKED.SKD";
// The files a build writes (and an earlier one wrote), each removed by its own
// name when a build was cut off.
constexpr std::string_view kBuiltFiles[] = {records::team::kFileName, records::player::kFileName,
                                            records::player_extra::kFileName, records::pitch_count::kFileName,
                                            records::playoff_stats::kFileName, records::manager::kFileName,
                                            kScheduleFile, league::kAddressBookFileName};

std::string RTrimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

fs::path SeasonFolderHost(const std::string& name) {
  return platform::ResolveCase(platform::HostPath(league::SeasonsFolderPath() + name));
}

// A source league named by its folder: one plain name of a folder that is there.
std::string SourceRefusal(const std::string& name, const char* what) {
  if (name.empty() || name == "." || name == ".." || name.find_first_of("\\/:*?\"<>|") != std::string::npos)
    return std::string("The ") + what + " folder \"" + name + "\" must be one folder name under the seasons folder.";
  std::error_code ec;
  if (!fs::is_directory(SeasonFolderHost(name), ec)) return std::string("The ") + what + " folder " + name + " is not there.";
  return "";
}

std::optional<std::string> ReadSource(const std::string& folder, std::string_view file) {
  return platform::ReadWholeFile(platform::ResolveCase(SeasonFolderHost(folder) / std::string(file)));
}

int AtBatTotal(const records::PlayerRecord& p) {
  int sum = 0;
  for (std::size_t k : {1u, 4u})
    for (int ab : {static_cast<int>(p.Batting(k).Get(records::batting_line::AtBats)),
                   static_cast<int>(p.PitchingAllowed(k).Get(records::batting_line::AtBats))})
      sum += ab < 0 || ab > kAtBatCeiling ? 0 : ab;
  return sum;
}

// Removes what a build cut off earlier left, each file by its own name.
void ClearBuilding(const fs::path& building) {
  std::error_code ec;
  if (!fs::is_directory(building, ec)) return;
  for (std::string_view name : kBuiltFiles) fs::remove(building / std::string(name), ec);
  fs::remove(building, ec);
}

NewLeagueResult Refused(std::string message, std::string title = "Invalid Selection!") {
  NewLeagueResult r;
  r.message = std::move(message);
  r.title = std::move(title);
  return r;
}

}  // namespace

std::vector<std::string> SeasonFolderNames() {
  // The names the opening page's season list kept, in its order.
  std::vector<std::string> names;
  for (const std::string& name : league::League().folders.SeasonFolderNames)
    if (name.size() > 2 && !name.ends_with(kBuildingSuffix)) names.push_back(name);
  return names;
}

std::vector<int> GeneratedTeamNumbers(int leagues, int divisions, int teamsPerDivision) {
  std::vector<int> numbers;
  for (int l = 0; l < leagues; ++l)
    for (int d = 0; d < divisions; ++d)
      for (int k = 0; k < teamsPerDivision; ++k)
        numbers.push_back(kTeamsPerLeagueBlock * l + kTeamsPerDivisionBlock * d + k + 1);
  return numbers;
}

std::vector<int> PartialFreeAgents(const std::vector<records::PlayerRecord>& players, int count,
                                   bool byNameAlone) {
  std::map<std::string, std::vector<int>> byName;
  for (int n = 1; n <= count && Z(n) < players.size(); ++n)
    byName[players[Z(n)].Get(pl::FirstName) + players[Z(n)].Get(pl::LastName)].push_back(n);
  const auto sameMan = [&](int a, int b) {
    if (byNameAlone) return true;
    const auto& x = players[Z(a)];
    const auto& y = players[Z(b)];
    if (x.Get(pl::Age) == 0 || y.Get(pl::Age) == 0) return x.Get(pl::Year) == y.Get(pl::Year);
    return std::abs((x.Get(pl::Year) - x.Get(pl::Age)) - (y.Get(pl::Year) - y.Get(pl::Age))) <= 1;
  };
  std::vector<int> partial;
  for (const auto& [name, records] : byName) {
    if (records.size() < 2) continue;
    for (int j : records) {
      if (players[Z(j)].Get(pl::TeamNumber) != kFreeAgent) continue;
      for (int i : records)
        if (i != j && sameMan(i, j) && AtBatTotal(players[Z(j)]) < AtBatTotal(players[Z(i)])) {
          partial.push_back(j);
          break;
        }
    }
  }
  std::sort(partial.begin(), partial.end());
  return partial;
}

void ClearImpossibleAtBats(std::vector<records::PlayerRecord>& players, int count) {
  for (int n = 1; n <= count && Z(n) < players.size(); ++n) {
    auto& p = players[Z(n)];
    for (std::size_t k : {1u, 4u})
      for (auto line : {p.Batting(k), p.PitchingAllowed(k)}) {
        const int ab = line.Get(records::batting_line::AtBats);
        if (ab < 0 || ab > kAtBatCeiling) line.Set(records::batting_line::AtBats, 0);
      }
  }
}

std::vector<int> DeletePartialPlayers(std::vector<records::PlayerRecord>& players) {
  ClearImpossibleAtBats(players, static_cast<int>(players.size()) - 1);
  const std::vector<int> partial = PartialFreeAgents(players, static_cast<int>(players.size()) - 1, true);
  for (int n : partial) players[Z(n)].Set(pl::TeamNumber, 0);
  return partial;
}

NewLeagueResult CreateNewDraftLeague(const NewLeagueOptions& o) {
  NewLeagueResult out;
  const std::string name = RTrimmed(o.name);
  if (!o.teamsFrom.empty()) {
    if (const std::string why = SourceRefusal(o.teamsFrom, "TEAM"); !why.empty()) return Refused(why);
  }
  if (!o.playersFrom.empty()) {
    if (const std::string why = SourceRefusal(o.playersFrom, "PLAYER"); !why.empty()) return Refused(why);
  }
  if (name.empty()) return Refused("You must enter a new folder name!");
  if (const std::string why = maintenance::BlankLeagueRefusal(name); !why.empty())
    return Refused(why, maintenance::FolderRefusalTitle(why, "Invalid Selection!"));
  if (o.year < 1880 || o.year > 2050) return Refused("The year must lie from 1880 to 2050.");
  if (o.generateTeams && (o.leagues < 1 || o.leagues > 2 || o.divisions < 1 || o.divisions > 4 ||
                          o.teamsPerDivision < 1 || o.teamsPerDivision > 10))
    return Refused("Leagues must be 1 or 2, divisions 1 to 4 and teams a division 1 to 10.");

  // The clubs.
  std::string teams, managers;
  if (!o.teamsFrom.empty()) {
    const auto source = ReadSource(o.teamsFrom, tm::kFileName);
    if (!source) return Refused("The team file of " + o.teamsFrom + " could not be read.");
    const std::string sourceManagers = ReadSource(o.teamsFrom, records::manager::kFileName).value_or("");
    // An imported club keeps its code and colours: its manager record says they
    // are set, so the first load does not take them again from a table keyed
    // by the city alone (which gives a second club of a city the other's).
    managers.assign(Z(records::manager::LineupRecordNumber(tm::kLeagueTeams)) * records::manager::kRecordLength, '\0');
    teams = *source;
    teams.resize(std::max(teams.size(), Z(tm::kLeagueTeams) * tm::kRecordLength), '\0');
    for (int t = 1; t <= tm::kLeagueTeams; ++t) {
      records::TeamRecord club;
      lf::GetRecord(teams, tm::kRecordLength, t, club.span());
      club.Set(tm::Year, o.year);
      for (int k = 1; k <= tm::kRosterPlaces; ++k) club.Set(tm::RosterRecordNumbers, Z(k), 0);
      if (club.Get(tm::Active) == 1) ++out.teams;
      lf::PutRecord(teams, tm::kRecordLength, t, club.span());
      records::ManagerRecord kept, fresh;
      lf::GetRecord(sourceManagers, records::manager::kRecordLength, records::manager::ManagerRecordNumber(t), kept.span());
      fresh.Set(records::manager::TeamColorsMarker, 4);
      fresh.Set(records::manager::ThirdColor, kept.Get(records::manager::TeamColorsMarker) == 4
                                                  ? kept.Get(records::manager::ThirdColor)
                                                  : club.Get(tm::ForegroundColor));
      lf::PutRecord(managers, records::manager::kRecordLength, records::manager::ManagerRecordNumber(t), fresh.span());
    }
  } else if (o.generateTeams) {
    for (int t = 1; t <= tm::kLeagueTeams; ++t)
      lf::PutRecord(teams, tm::kRecordLength, t, league::UnusedTeamRecord(t).span());
    int n = 0;
    for (int number : GeneratedTeamNumbers(o.leagues, o.divisions, o.teamsPerDivision)) {
      ++n;
      records::TeamRecord club = league::UnusedTeamRecord(number);
      club.Set(tm::Active, 1);
      club.Set(tm::City, "Team" + std::to_string(n));
      club.Set(tm::Nickname, "Team" + std::to_string(n));
      club.Set(tm::Abbreviation, "T" + std::to_string(n));
      club.Set(tm::Year, o.year);
      club.Set(tm::ForegroundColor, kWhite);
      int colour = 0;
      for (int k = 0; k < 4; ++k) colour += formulas::RandomNumber(kColourDraw);
      club.Set(tm::BackgroundColor, colour);
      club.Set(tm::RoadBackgroundColor, kWhite);
      club.Set(tm::RoadForegroundColor, colour);
      lf::PutRecord(teams, tm::kRecordLength, number, club.span());
    }
    out.teams = n;
  }

  // The players, every one a free agent but the partial records of traded players.
  // Only the player file is copied: the new league's extra records start
  // empty, as the loader makes them.
  std::string players, playoffs;
  if (!o.playersFrom.empty()) {
    const auto source = ReadSource(o.playersFrom, pl::kFileName);
    if (!source) return Refused("The player file of " + o.playersFrom + " could not be read.");
    const auto count = static_cast<int>(pl::RecordCount(source->size()));
    if (count > kPoolLimit)
      return Refused("The player file of " + o.playersFrom + " holds " + std::to_string(count) +
                         " players; a draft league takes at most 35000.");
    std::vector<records::PlayerRecord> table(Z(count) + 1);
    for (int n = 1; n <= count; ++n) {
      auto& p = table[Z(n)];
      records::PlayerExtraRecord extra;
      lf::GetRecord(*source, pl::kRecordLength, n, p.span());
      p.Set(pl::TeamNumber, kFreeAgent);
      p.Set(pl::InjuredUntilMonth, 0);
      p.Set(pl::InjuredUntilDay, 0);
      league::ZeroPlayerRecords(p, extra, 2, {});
    }
    // Every record a roster may come to name has its playoff line: the wipe
    // below leaves an empty playoff file, which the first load of a drafted
    // club refuses as cut. The pitch counts fill in as each club is saved.
    playoffs.assign(Z(count) * records::playoff_stats::kRecordLength, '\0');
    out.partialRecords = static_cast<int>(DeletePartialPlayers(table).size());
    players = *source;
    for (int n = 1; n <= count; ++n) lf::PutRecord(players, pl::kRecordLength, n, table[Z(n)].span());
    out.players = count - out.partialRecords;
  }

  // Built beside its place, then renamed into it.
  const fs::path target = platform::HostPath(league::SeasonsFolderPath() + name);
  const fs::path building = target.parent_path() / (target.filename().string() + std::string(kBuildingSuffix));
  ClearBuilding(building);
  std::error_code ec;
  if (!fs::create_directory(building, ec))
    return Refused("The folder " + league::SeasonsFolderPath() + name + " could not be made.");
  const std::pair<std::string_view, const std::string*> files[] = {
      {tm::kFileName, &teams},
      {pl::kFileName, &players},
      {records::playoff_stats::kFileName, &playoffs},
      {records::manager::kFileName, &managers}};
  bool written = true;
  for (const auto& [file, bytes] : files)
    if (!bytes->empty()) written = written && platform::WriteFileAtomically(building / std::string(file), *bytes);
  fs::rename(building, target, ec);
  if (!written || ec) {
    ClearBuilding(building);
    return Refused("The folder " + league::SeasonsFolderPath() + name + " could not be written.");
  }
  platform::SyncFolder(target.parent_path());

  // Now the current league, first in the recent list: statistics and
  // injuries cleared, fresh rules.
  const std::string folder = league::SeasonsFolderPath() + name + "\\";
  // Its files were written just now: what their first load brings up to date
  // (the schedule's year, its marks) is no repair of the user's files.
  for (const auto& [file, bytes] : files)
    if (!bytes->empty())
      league::League().files.FreshFiles.insert(platform::HostPath(folder + std::string(file)).string());
  if (!league::SwitchLeague(folder)) return Refused("The new league " + folder + " could not be opened.");
  // The folder took the first recent place as it was made and goes in front
  // once more when it is opened: it stands first and second, over the league
  // that was current.
  {
    auto& recent = league::League().folders.RecentLeagues;
    if (recent.size() > 2) {
      recent[2] = recent[1];
      league::SaveRecentLeagues();
    }
  }
  platform::BeginFileTransaction();
  if (!maintenance::DeleteInjuries() || !maintenance::ZeroStats()) {
    platform::AbortFileTransaction();
    return Refused("The statistics of the new league " + folder + " could not be cleared.");
  }
  if (platform::CommitFileTransaction(league::PostingJournalPath()).outcome == platform::CommitOutcome::NotWritten)
    return Refused("The statistics of the new league " + folder + " could not be cleared.");
  league::League().rules.LeagueRules.Set(records::league_rules::StandingsAsOneDivision, 0);
  if (!league::SaveLeagueRules()) return Refused("The rules of the new league " + folder + " could not be written.");
  // Nothing of the league left carries over; the run's seed does.
  const auto seed = Draft().Seed;
  ResetDraftState();
  Draft().Seed = seed;
  // The player table in memory is the old league's: the pool is built again from the new file.
  DropAgents();
  out.done = true;
  out.folder = folder;
  out.message = out.title = "New Folder Created!";
  return out;
}

}  // namespace halvar::draft
