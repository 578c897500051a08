/*
 * Builds a new league folder from an old league's clubs and a folder of newer player data, then
 * opens it as the current league. BuildModelLeague checks the folders, reads the inputs into
 * memory, matches old roster players to new records, refills the rosters and only then writes. The
 * club number in each working player record carries the state between these steps: 99 is
 * available, 1 to 80 is taken by that club, and 0 takes no part. Failures leave through Refused,
 * with `done` still false.
 */
#include "maintenance/model_league.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "league/files/folders.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/rules.h"
#include "league/files/startup.h"
#include "league/files/teams.h"
#include "maintenance/new_league_folder.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/extra_player_record.h"
#include "records/lineup_record.h"
#include "records/manager_record.h"
#include "records/pitch_count_record.h"
#include "records/player_record.h"
#include "records/playoff_stats_record.h"
#include "records/team_record.h"

namespace halvar::maintenance {

namespace fs = std::filesystem;
namespace pl = records::player;
namespace tm = records::team;
namespace mg = records::manager;
namespace lu = records::lineup;
namespace lf = league::leaguefile;

namespace {

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

constexpr int kNoClub = 0;
// Lies outside the club numbers 1 to 80, so one field can tell an available player from a taken
// one.
constexpr int kAvailable = 99;
// The first gap that is too wide: birth years four apart still match, five apart do not.
constexpr int kBirthYearsApart = 5;
constexpr std::uint8_t kTimeZoneSet = 55;  // a manager record once its time zone was given

// A field of nothing but spaces becomes "", so the checks for an empty folder catch it too.
std::string RTrimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// An empty path stays empty. Turning it into a lone backslash would hide it from the empty-folder
// checks that follow.
std::string WithBackslash(std::string s) {
  if (!s.empty() && s.back() != '\\') s += '\\';
  return s;
}

// `wrongFolder` tells the caller that one of the folder fields is at fault, rather than a file's
// contents or a write.
ModelLeagueResult Refused(std::string message, std::string title, bool wrongFolder = false) {
  ModelLeagueResult r;
  r.message = std::move(message);
  r.title = std::move(title);
  r.wrongFolder = wrongFolder;
  return r;
}

fs::path Host(const std::string& folder) { return platform::ResolveCase(platform::HostPath(folder)); }

// A file of a folder read whole; "" when it is not there.
std::optional<std::string> ReadIn(const std::string& folder, std::string_view name, bool* missing) {
  const fs::path file = platform::ResolveCase(Host(folder) / std::string(name));
  std::error_code ec;
  *missing = !fs::exists(file, ec);
  // An absent file gives an empty string, and one that is there but unreadable gives nullopt. A
  // caller testing only the result therefore accepts an absent file; one that needs the file must
  // look at `missing` before the next call overwrites it.
  if (*missing) return std::string();
  return platform::ReadWholeFile(file);
}

// Names are trimmed, but their letter case counts. The batting and throwing hands are part of the
// key, so two men of the same name with different hands stay apart.
std::string MatchKey(const records::PlayerRecord& p) {
  return platform::Trim(p.Get(pl::FirstName)) + platform::Trim(p.Get(pl::LastName)) + p.Get(pl::Bats) + p.Get(pl::Throws);
}

// Makes records of different seasons comparable: age 30 in 2021 and age 31 in 2022 both give 1991.
int BirthYear(const records::PlayerRecord& p) { return p.Get(pl::Year) - p.Get(pl::Age); }

// A player's places on his old club's charts and saved lineups: none in the new league.
void ClearChartPlaces(records::PlayerRecord& p) {
  for (std::size_t k = 1; k <= 10; ++k) {
    p.Set(pl::SavedLineupOrder, k, 0);
    p.Set(pl::SavedLineupPosition, k, 0);
  }
  p.Set(pl::RotationSlot, 0);
  for (std::size_t hand = 1; hand <= 2; ++hand) {
    p.Set(pl::ReliefRole, hand, 0);
    p.Set(pl::SetupRole, hand, 0);
    p.Set(pl::CloserRole, hand, 0);
    p.Set(pl::PinchHitChoice, hand, 0);
  }
  // Catcher to right fielder against either hand and the reserve; the designated hitter's stay.
  for (int pos = 2; pos <= 9; ++pos)
    for (int chart = 1; chart <= 3; ++chart) p.Set(pl::PositionDepth(pos, chart), 0);
}

}  // namespace

// The new folder is formed before the closing backslashes are stripped from the seasons path:
// "C:\Seasons\" gives "C:\Seasons\New Folder" as the new folder and "C:\Seasons" as the data
// folder.
ModelLeagueChoice DefaultModelLeagueChoice() {
  ModelLeagueChoice c;
  c.oldFolder = league::League().folders.LeagueFolder;
  std::string seasons = league::SeasonsFolderPath();
  c.newFolder = WithBackslash(seasons) + "New Folder";
  while (!seasons.empty() && seasons.back() == '\\') seasons.pop_back();
  c.sourceFolder = seasons;
  return c;
}

// Nothing is written before WriteLeagueFolderFiles near the end, so each refusal above it leaves
// the disk as it was. Keep new checks above that call.
ModelLeagueResult BuildModelLeague(const ModelLeagueChoice& choice, const ModelOverwriteQuestion& overwrite) {
  const std::string oldFolder = WithBackslash(RTrimmed(choice.oldFolder));
  const std::string source = WithBackslash(RTrimmed(choice.sourceFolder));
  std::string target = RTrimmed(choice.newFolder);
  if (oldFolder.empty())
    return Refused("You must specify an 'Original' folder for the new league file!", "Missing folder", true);
  if (source.empty()) return Refused("You must specify a folder to obtain data from!", "Missing folder", true);
  if (target.empty()) return Refused("You must specify a folder for the new league file!", "Missing folder", true);
  // Added only after the empty test. With all three paths ending alike, the comparisons below do
  // not depend on whether a closing backslash was typed.
  target = WithBackslash(target);
  // The cast gives the list a single pointer type: `target` is not const, while the other two are.
  for (const std::string* f : {&oldFolder, &source, static_cast<const std::string*>(&target)})
    if (!league::IsLeagueFolderPath(*f))
      return Refused("The folder " + *f + " is not a whole path with its drive.", "Invalid folder!", true);
  // The build only reads these two: it never writes over either.
  if (platform::EqualsIgnoreCase(target, oldFolder) || platform::EqualsIgnoreCase(target, source))
    return Refused("The new league folder " + target + " must differ from the original league and the data folder.",
                   "Invalid folder!", true);
  std::error_code ec;
  if (!fs::is_directory(Host(oldFolder), ec))
    return Refused("The original league folder " + oldFolder + " is not there.", "Missing folder", true);
  const fs::path folder = Host(target);
  // An existing folder without ordinary files directly in it is used without asking.
  if (fs::is_directory(folder, ec) && FolderHoldsFiles(folder)) {
    const std::string question = target + " already exists, overwrite?";
    // A missing callback counts as No. The empty message tells the caller there is nothing to
    // show.
    if (!overwrite || !overwrite(question)) return Refused("", "");
  }

  // The old league's clubs and managers, read only.
  bool missing = false;
  const auto oldTeams = ReadIn(oldFolder, tm::kFileName, &missing);
  // Only the team file must exist. An absent manager or player file passes as empty; without old
  // players every roster number lies past the end, so nobody is matched.
  if (!oldTeams || missing) return Refused("The team file of " + oldFolder + " could not be read.", "Model League");
  const auto oldManagers = ReadIn(oldFolder, mg::kFileName, &missing);
  if (!oldManagers) return Refused("The manager file of " + oldFolder + " could not be read.", "Model League");
  const auto oldPlayers = ReadIn(oldFolder, pl::kFileName, &missing);
  if (!oldPlayers) return Refused("The player file of " + oldFolder + " could not be read.", "Model League");
  // No refusal hangs on the rules: if they are absent, unreadable or empty, the new league is
  // built without a copy of them.
  const auto oldRules = ReadIn(oldFolder, league::kRulesFileName, &missing);

  // The new data: a folder without a player file gives no players.
  const auto newPlayers = ReadIn(source, pl::kFileName, &missing);
  if (!newPlayers) return Refused("The player file of " + source + " could not be read.", "Model League");
  const auto newExtras = ReadIn(source, records::player_extra::kFileName, &missing);
  if (!newExtras) return Refused("The extra player file of " + source + " could not be read.", "Model League");
  // A cut-off last record counts when at least a quarter of it is there: 10.25 records give 11,
  // and 10.2 give 10.
  const int count = static_cast<int>(std::floor(static_cast<double>(newPlayers->size()) / pl::kRecordLength + 0.75));
  if (count > kModelLeaguePlayers)
    return Refused("The player file of " + source + " holds " + std::to_string(count) +
                       " players; a model league takes at most 25000.",
                   "Model League");
  // Element 0 is left unused, so that a record number, which starts at 1, is also the index.
  std::vector<records::PlayerRecord> work(Z(count) + 1);
  std::vector<records::PlayerExtraRecord> workExtras(Z(count) + 1);
  for (int k = 1; k <= count; ++k) {
    lf::GetRecord(*newPlayers, pl::kRecordLength, k, work[Z(k)].span());
    lf::GetRecord(*newExtras, records::player_extra::kRecordLength, k, workExtras[Z(k)].span());
    const int t = work[Z(k)].Get(pl::TeamNumber);
    // The clubs of the new data are dropped and only availability is kept: 12 and 99 both become
    // 99, while 0 or 90 becomes 0 and can never be matched.
    work[Z(k)].Set(pl::TeamNumber, static_cast<std::uint8_t>((t >= 1 && t <= tm::kLeagueTeams) || t == kAvailable ? kAvailable : kNoClub));
  }

  // Clubs one season later with empty rosters; managers with no daily lineups.
  ModelLeagueResult out;
  std::vector<records::TeamRecord> clubs(tm::kLeagueTeams + 1);
  std::string teamFile, managerFile;
  for (int n = 1; n <= tm::kLeagueTeams; ++n) {
    lf::GetRecord(*oldTeams, tm::kRecordLength, n, clubs[Z(n)].span());
    records::TeamRecord& club = clubs[Z(n)];
    if (club.Get(tm::Active) != 1) {
      // A club not in use is carried as the old league holds it; one past its file is made unused.
      if (Z(n) * tm::kRecordLength <= oldTeams->size()) continue;
      records::TeamRecord unused = league::UnusedTeamRecord(n);
      // Clubs 1 to 40 go to league 1 and 41 to 80 to league 2.
      unused.Set(tm::League, static_cast<std::uint8_t>(n <= 40 ? 1 : 2));
      club = unused;
      continue;
    }
    ++out.teams;
    club.Set(tm::Year, static_cast<std::int16_t>(club.Get(tm::Year) + 1));
    // The roster filling further down looks for places holding 0, so every place must be emptied
    // here. The old numbers also index the old player file and mean nothing in the new one.
    for (std::size_t p = 1; p <= tm::kRosterPlaces; ++p) club.Set(tm::RosterRecordNumbers, p, 0);
  }
  // Each club number gets its manager and lineup records written, in use or not, so the record
  // positions hold. A club not in use gets newly made ones instead of the old league's.
  for (int n = 1; n <= mg::kTeams; ++n) {
    records::ManagerRecord manager;
    records::LineupRecord lineups;
    if (clubs[Z(n)].Get(tm::Active) == 1) {
      lf::GetRecord(*oldManagers, mg::kRecordLength, mg::ManagerRecordNumber(n), manager.span());
      lf::GetRecord(*oldManagers, mg::kRecordLength, mg::LineupRecordNumber(n), lineups.span());
      // Only the daily lineup grids are emptied; the rest of the manager and lineup records
      // carries over.
      manager.view().Fill(mg::DailyLineupPlayers.offset, mg::DailyLineupPlayers.kWidth, 0);
      manager.view().Fill(mg::DailyLineupPositions.offset, mg::DailyLineupPositions.kWidth, 0);
      for (const auto& grid : {lu::EarlyDailyLineupPlayers, lu::EarlyDailyLineupPositions})
        lineups.view().Fill(grid.offset, grid.kWidth, 0);
      for (const auto& grid : {lu::LateDailyLineupPlayers, lu::LateDailyLineupPositions})
        lineups.view().Fill(grid.offset, grid.kWidth, 0);
    }
    // Marked as a load marks it, so the new league opens with nothing to mend.
    if (manager.Get(mg::TimeZoneMarker) != kTimeZoneSet) manager.Set(mg::TimeZoneMarker, kTimeZoneSet);
    lf::PutRecord(managerFile, mg::kRecordLength, mg::ManagerRecordNumber(n), manager.span());
    lf::PutRecord(managerFile, mg::kRecordLength, mg::LineupRecordNumber(n), lineups.span());
  }

  // Matching, club by club in number order: every available record of the
  // same man goes to his club; one taken is no longer available.
  for (int n = 1; n <= tm::kLeagueTeams; ++n) {
    if (clubs[Z(n)].Get(tm::Active) != 1) continue;
    // Read afresh from the old file, because the roster in `clubs` has already been emptied.
    records::TeamRecord oldClub;
    lf::GetRecord(*oldTeams, tm::kRecordLength, n, oldClub.span());
    for (std::size_t p = 1; p <= tm::kRosterPlaces; ++p) {
      const int number = oldClub.Get(tm::RosterRecordNumbers, p);
      // Empty places and numbers whose record does not lie wholly within the old player file are
      // skipped.
      if (number < 1 || static_cast<std::size_t>(number) * pl::kRecordLength > oldPlayers->size()) continue;
      records::PlayerRecord old;
      lf::GetRecord(*oldPlayers, pl::kRecordLength, number, old.span());
      // A roster place counts only when the player's own record names the same club, so a leftover
      // entry brings nobody along.
      if (old.Get(pl::TeamNumber) != n) continue;
      const std::string key = MatchKey(old);
      for (int k = 1; k <= count; ++k) {
        records::PlayerRecord& r = work[Z(k)];
        if (r.Get(pl::TeamNumber) != kAvailable || MatchKey(r) != key) continue;
        // For an old player born in 1991, a record giving 1995 is accepted and one giving 1996 is
        // not. This separates namesakes of different ages.
        if (std::abs(BirthYear(r) - BirthYear(old)) >= kBirthYearsApart) continue;
        // Besides assigning the player, this takes the record out of the search, so no later
        // roster place or club can claim it.
        r.Set(pl::TeamNumber, static_cast<std::uint8_t>(n));
      }
    }
  }

  // Rosters in the record order of the new data; the players' chart places emptied.
  for (int k = 1; k <= count; ++k) {
    records::PlayerRecord& r = work[Z(k)];
    const int t = r.Get(pl::TeamNumber);
    // Unclaimed players still hold 99 or 0 here. They go on no roster and keep their chart fields
    // as the new data has them.
    if (t < 1 || t > tm::kLeagueTeams) continue;
    for (std::size_t p = 1; p <= tm::kRosterPlaces; ++p)
      if (clubs[Z(t)].Get(tm::RosterRecordNumbers, p) == 0) {
        // The narrowing to 16 bits loses nothing, as the limit of 25000 players checked earlier
        // keeps `k` below 32767.
        clubs[Z(t)].Set(tm::RosterRecordNumbers, p, static_cast<std::int16_t>(k));
        ++out.carried;
        break;
      }
    ClearChartPlaces(r);
  }
  // Must follow the roster loop, or the club records would be stored with empty rosters.
  for (int n = 1; n <= tm::kLeagueTeams; ++n) lf::PutRecord(teamFile, tm::kRecordLength, n, clubs[Z(n)].span());
  std::string playerFile, extraFile, playoffFile, pitchFile;
  for (int k = 1; k <= count; ++k) {
    lf::PutRecord(playerFile, pl::kRecordLength, k, work[Z(k)].span());
    lf::PutRecord(extraFile, records::player_extra::kRecordLength, k, workExtras[Z(k)].span());
  }
  // Brings each file to exactly its number of records times the record length, filling any
  // shortfall with zero bytes.
  playerFile.resize(Z(count) * pl::kRecordLength, '\0');
  extraFile.resize(Z(count) * records::player_extra::kRecordLength, '\0');
  managerFile.resize(Z(2 * mg::kTeams) * mg::kRecordLength, '\0');
  teamFile.resize(Z(tm::kLeagueTeams) * tm::kRecordLength, '\0');
  // Fresh playoff and pitch-count records for every player a roster may name.
  playoffFile.assign(Z(count) * records::playoff_stats::kRecordLength, '\0');
  pitchFile.assign(Z(count) * records::pitch_count::kRecordLength, '\0');
  LeagueFolderFiles files = {
      {std::string(tm::kFileName), teamFile},
      {std::string(mg::kFileName), managerFile},
      {std::string(pl::kFileName), playerFile},
      {std::string(records::player_extra::kFileName), extraFile},
      {std::string(records::playoff_stats::kFileName), playoffFile},
      {std::string(records::pitch_count::kFileName), pitchFile},
  };
  if (oldRules && !oldRules->empty()) files.emplace_back(league::kRulesFileName, *oldRules);
  const FolderWrite written = WriteLeagueFolderFiles(folder, files);
  if (!written.ok)
    return Refused(written.folderFailed ? "The folder " + target + " could not be made."
                                        : "The file " + target + written.failedFile +
                                              " could not be written; the model league was not built.",
                   "Model League");
  // Comes last, since the new folder has to be complete to be opened. If it fails, the files
  // written stay on disk.
  if (!league::SwitchLeague(target))
    return Refused("The model league was written to " + target + " but could not be opened.", "Model League");
  out.done = true;
  out.players = count;
  // Taken from the league now open rather than from `target`, so the caller sees the folder as the
  // league state holds it.
  out.folder = league::League().folders.LeagueFolder;
  out.message = out.title = "The model league is in " + out.folder + ".";
  return out;
}

}  // namespace halvar::maintenance
