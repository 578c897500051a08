// Joins a year's two one-league folders into one folder of the whole season.
#include "devtools/season_merge.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "devtools/season_import_internal.h"
#include "league/files/folders.h"
#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "league/files/rules.h"
#include "league/files/setup.h"
#include "league/files/startup.h"
#include "league/files/teams.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/address_book_record.h"
#include "records/extra_player_record.h"
#include "records/league_rules_record.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "records/pitch_count_record.h"
#include "records/playoff_stats_record.h"
#include "records/team_record.h"

namespace halvar::devtools {

namespace fs = std::filesystem;
using namespace records;

namespace {

// Both the size of each league's block and the shift for the second league's club numbers: 41 - 1
// = 40, so club 3 of the second league becomes club 43.
constexpr int kClubsPerLeague = kSecondLeagueFirstClub - 1;

// Record `n` (from 1) of a whole file image, zero-filled past its end.
std::string RecordOf(const std::string& file, std::size_t length, std::size_t n) {
  std::string record(length, '\0');
  const std::size_t at = (n - 1) * length;
  if (at < file.size()) file.copy(record.data(), std::min(length, file.size() - at), at);
  return record;
}

// Rounds up, so a cut-off last record still counts: 250 bytes at length 100 give 3 records.
// RecordOf then fills the missing part with zeros.
std::size_t RecordsIn(const std::string& file, std::size_t length) { return (file.size() + length - 1) / length; }

template <class Record>
Record Decode(const std::string& bytes) {
  Record r;
  std::memcpy(r.bytes.data(), bytes.data(), std::min(bytes.size(), r.bytes.size()));
  return r;
}

template <class Record>
std::string Encode(const Record& r, std::size_t length) {
  std::string bytes(length, '\0');
  std::memcpy(bytes.data(), r.bytes.data(), std::min(length, r.bytes.size()));
  return bytes;
}

struct LeagueFiles {
  fs::path folder;
  // `error` is written only on failure and never cleared here, so callers must pass it in empty.
  // That lets them do two reads in a row and test it once; if both fail, the later message is the
  // one kept.
  std::string Read(std::string_view name, std::string* error) const {
    const fs::path path = platform::ResolveCase(folder / std::string(name));
    auto bytes = platform::ReadWholeFile(path);
    if (!bytes) {
      *error = "the file " + path.string() + " could not be read";
      return {};
    }
    return *bytes;
  }
};

// The four files kept by player record number.
struct PlayerFile {
  std::string_view name;
  std::size_t length;
};
// The name and record length are all MergePlayers needs to treat the files alike. Only the player
// file also has fields rewritten; the others are joined as raw records.
constexpr PlayerFile kPlayerFiles[] = {
    {player::kFileName, player::kRecordLength},
    {player_extra::kFileName, player_extra::kRecordLength},
    {pitch_count::kFileName, PitchCountRecord::kRecordLength},
    {playoff_stats::kFileName, playoff_stats::kRecordLength},
};

// The second league's players follow the first league's; each keeps its own
// record number and club in its record.
bool MergePlayers(const LeagueFiles& first, const LeagueFiles& second, const fs::path& into, std::size_t& offset,
                  std::string* error) {
  const std::string firstPlayers = first.Read(player::kFileName, error);
  if (!error->empty()) return false;
  // Taken from the player file alone and used for all four files. With 1200 players in the first
  // league, record 5 of the second league becomes record 1205 in each of them.
  offset = static_cast<std::size_t>(player::RecordCount(firstPlayers.size()));
  for (const PlayerFile& f : kPlayerFiles) {
    const std::string a = first.Read(f.name, error), b = second.Read(f.name, error);
    if (!error->empty()) return false;
    std::string out;
    out.reserve((offset + RecordsIn(b, f.length)) * f.length);
    // Writes exactly `offset` records whatever the length of this file. A shorter one is padded
    // with zero records, otherwise the second league's entries would start too early and belong to
    // the wrong players.
    for (std::size_t n = 1; n <= offset; ++n) out += RecordOf(a, f.length, n);
    for (std::size_t n = 1; n <= RecordsIn(b, f.length); ++n) {
      std::string record = RecordOf(b, f.length, n);
      if (f.name == player::kFileName) {
        auto p = Decode<PlayerRecord>(record);
        // A record number of 0 or less is left alone, so an unnumbered record does not turn into
        // one that points at a first-league player.
        if (p.Get(player::RecordNumber) > 0)
          p.Set(player::RecordNumber, static_cast<std::int16_t>(p.Get(player::RecordNumber) + offset));
        const int club = p.Get(player::TeamNumber);
        // Only clubs 1 to 40 move up; a player with club 0 or a number beyond 40 keeps it.
        if (club >= 1 && club <= kClubsPerLeague) p.Set(player::TeamNumber, static_cast<std::uint8_t>(club + kClubsPerLeague));
        record = Encode(p, f.length);
      }
      out += record;
    }
    // Each file is written as soon as it is joined, so a failure can leave some of them behind in
    // `into`. The caller removes that folder.
    if (!platform::WriteFileAtomically(into / std::string(f.name), out)) {
      *error = "the file " + std::string(f.name) + " could not be written";
      return false;
    }
  }
  return true;
}

// `offset` must be the value MergePlayers set, because the roster entries changed here point at
// the records it moved.
bool MergeClubs(const LeagueFiles& first, const LeagueFiles& second, const fs::path& into, std::size_t offset,
                std::string* error) {
  const std::string a = first.Read(team::kFileName, error), b = second.Read(team::kFileName, error);
  if (!error->empty()) return false;
  std::string teams;
  // Takes 40 records even from a shorter file, since RecordOf supplies zeros, so the second
  // league's clubs begin at record 41 in every case.
  for (int n = 1; n <= kClubsPerLeague; ++n) teams += RecordOf(a, team::kRecordLength, static_cast<std::size_t>(n));
  for (int n = 1; n <= kClubsPerLeague; ++n) {
    auto t = Decode<TeamRecord>(RecordOf(b, team::kRecordLength, static_cast<std::size_t>(n)));
    // An unused slot takes the form the loader gives it at its new number.
    if (t.Get(team::Active) != 1) t = league::UnusedTeamRecord(n + kClubsPerLeague);
    for (std::size_t place = 1; place <= team::kRosterPlaces; ++place) {
      const int entry = t.Get(team::RosterRecordNumbers, place);
      // Only positive entries are record numbers to shift; an empty place stays empty. With an
      // offset of 1200, entry 17 becomes 1217.
      if (entry > 0) t.Set(team::RosterRecordNumbers, place, static_cast<std::int16_t>(entry + offset));
    }
    teams += Encode(t, team::kRecordLength);
  }
  if (!platform::WriteFileAtomically(into / std::string(team::kFileName), teams)) {
    *error = "the team file could not be written";
    return false;
  }

  // Managers are records 1 to 80, their lineups 81 to 160, both by club.
  const std::string ma = first.Read(manager::kFileName, error), mb = second.Read(manager::kFileName, error);
  if (!error->empty()) return false;
  std::string managers;
  // The first pass joins the managers and the second the lineups, so each kind keeps its own block
  // of both leagues. The second league's club 5 has its lineup in record 85 of its own file and in
  // record 125 of the joined one.
  for (int kind = 0; kind < 2; ++kind) {
    const std::size_t base = static_cast<std::size_t>(kind * manager::kTeams);
    for (int n = 1; n <= kClubsPerLeague; ++n) managers += RecordOf(ma, manager::kRecordLength, base + n);
    for (int n = 1; n <= kClubsPerLeague; ++n) {
      auto m = Decode<ManagerRecord>(RecordOf(mb, manager::kRecordLength, base + n));
      // Only manager records have this number shifted; the lineup records pass through unchanged.
      // A zero stays zero.
      if (kind == 0 && m.Get(manager::ExportTeamNumber) != 0)
        m.Set(manager::ExportTeamNumber, static_cast<std::uint8_t>(m.Get(manager::ExportTeamNumber) + kClubsPerLeague));
      managers += Encode(m, manager::kRecordLength);
    }
  }
  if (!platform::WriteFileAtomically(into / std::string(manager::kFileName), managers)) {
    *error = "the manager file could not be written";
    return false;
  }
  return true;
}

// Files that hold one league's whole record (rules, address book) come from
// the first league; the rules are then given both names. The playoff brackets
// are set up with the joined schedule.
bool CopyLeagueWideFiles(const LeagueFiles& first, const fs::path& into, std::string* error) {
  for (const char* name : {league::kRulesFileName, "BBADDRESSBOOK"}) {
    const std::string bytes = first.Read(name, error);
    if (!error->empty()) return false;
    if (!platform::WriteFileAtomically(into / name, bytes)) {
      *error = std::string("the file ") + name + " could not be written";
      return false;
    }
  }
  return true;
}

}  // namespace

std::string WholeSeasonFolderName(int year) { return "BB" + std::to_string(year) + "MajorLeagues"; }

SeasonImportResult MergeSeasonLeagues(int year) {
  SeasonImportResult result;
  auto& lg = league::League();
  const auto nl = SeasonFor(year, "NL"), al = SeasonFor(year, "AL");
  const std::string seasons = league::SeasonsFolderPath();
  const std::string name = WholeSeasonFolderName(year);
  const LeagueFiles first{platform::ResolveCase(platform::HostPath(seasons + SeasonFolderName(*nl)))};
  const LeagueFiles second{platform::ResolveCase(platform::HostPath(seasons + SeasonFolderName(*al)))};
  // Both folders are checked before anything is created or removed, so a missing league leaves the
  // disk and the open league as they were.
  for (const auto* f : {&first, &second}) {
    if (!platform::DirectoryExists(f->folder)) {
      result.error = "The league folder " + f->folder.string() + " is not there: import its season first.";
      return result;
    }
  }
  // Built beside the season and put in place whole at the end.
  const std::string stagingName = name + ".merging";
  const fs::path staging = platform::HostPath(seasons + stagingName);
  std::error_code ec;
  // Clears what an interrupted run may have left, so no old file can end up in the finished
  // folder. A missing folder is no error here.
  fs::remove_all(staging, ec);
  platform::MakeDirectory(staging);
  std::string error;
  std::size_t offset = 0;
  // The common way out once the staging folder exists: it deletes that folder, puts the season's
  // name before the reason and returns the result with `ok` not set.
  auto fail = [&](const std::string& why) {
    fs::remove_all(staging, ec);
    result.error = name + ": " + why + ".";
    return result;
  };
  // The order counts: MergePlayers fills `offset` before MergeClubs reads it, and the first
  // failure stops the chain with its reason in `error`.
  if (!MergePlayers(first, second, staging, offset, &error) || !MergeClubs(first, second, staging, offset, &error) ||
      !CopyLeagueWideFiles(first, staging, &error)) {
    return fail(error);
  }

  // The load and save calls below take no path, so the league folder has to point at the staging
  // copy before the first of them.
  lg.folders.LeagueFolder = seasons + stagingName;
  league::LoadLeagueTeams();
  league::LoadLeagueRules();
  lg.rules.LeagueRules.Set(league_rules::LeagueNames, 1, nl->leagueName);
  lg.rules.LeagueRules.Set(league_rules::LeagueNames, 2, al->leagueName);
  // The second league's divisions are 5 to 8 here, as its clubs are 41 to 80.
  const std::string secondRules = second.Read(league::kRulesFileName, &error);
  if (!error.empty()) return fail(error);
  // The buffer has the full record length and starts as zeros, so a short rules file is decoded
  // with a zero tail instead of reading past its end.
  std::vector<std::uint8_t> stored(LeagueRulesRecord::kRecordLength, 0);
  std::memcpy(stored.data(), secondRules.data(), std::min(secondRules.size(), stored.size()));
  LeagueRulesRecord alRules;
  if (!DecodeLeagueRules(stored, alRules)) return fail("the league rules of " + second.folder.string() + " could not be read");
  for (std::size_t d = 1; d <= 4; ++d) {
    // Division 1 of the second league goes to place 5 and division 4 to place 8; places 1 to 4
    // keep the names copied from the first league.
    lg.rules.LeagueRules.Set(league_rules::DivisionNames, d + 4, alRules.Get(league_rules::DivisionNames, d));
  }
  lg.rules.LeagueRules.Set(league_rules::UseDH, 1, static_cast<std::uint8_t>(LeagueUsedDesignatedHitter(year, "NL")));
  lg.rules.LeagueRules.Set(league_rules::UseDH, 2, static_cast<std::uint8_t>(LeagueUsedDesignatedHitter(year, "AL")));
  // Games between the leagues (from 1997) follow the home club's league.
  if (year >= 1997) lg.rules.LeagueRules.Set(league_rules::InterLeagueDH, "Y");
  // Saved only after the names, divisions and designated hitter settings are all set, so one write
  // holds every change to the rules.
  if (!league::SaveLeagueRules()) return fail("the league rules could not be written");
  league::LoadAddressBook();
  // The copied entry still carries the first league's details, so its league name is replaced by
  // that of the joined season.
  lg.records.AddressBook[1].Set(address_book::LeagueName, name);
  if (!league::SaveAddressBook()) return fail("the address book could not be written");

  // Each club's code in the historical schedule, as the import found it.
  std::vector<std::vector<std::string>> codes(league::kLeagueTeams + 1);
  for (int n = 1; n <= league::kLeagueTeams; ++n) {
    const TeamRecord& t = lg.teams.TeamTable[static_cast<std::size_t>(n)];
    if (t.Get(team::Active) != 1) continue;
    codes[static_cast<std::size_t>(n)] = {platform::Trim(t.Get(team::Abbreviation))};
  }
  // Passing both league codes gives one schedule for the joined folder. The clubs must already be
  // loaded, as `codes` comes from their abbreviations.
  if (!season_import::BuildSchedule(year, {nl->leagueCode, al->leagueCode}, name, codes, result)) {
    return fail(result.error);
  }
  // Counts filled roster places of active clubs rather than records in the player file, so a
  // player on no roster is not counted and one on two rosters counts twice.
  int players = 0;
  for (int n = 1; n <= league::kLeagueTeams; ++n) {
    const TeamRecord& t = lg.teams.TeamTable[static_cast<std::size_t>(n)];
    if (t.Get(team::Active) != 1) continue;
    ++result.teams;
    for (std::size_t place = 1; place <= team::kRosterPlaces; ++place)
      if (t.Get(team::RosterRecordNumbers, place) > 0) ++players;
  }
  result.players = players;

  const fs::path target = platform::HostPath(seasons + name);
  // The old folder goes first because a rename does not replace a directory that still has files
  // in it. Every failure before this step leaves an earlier folder of this season untouched.
  fs::remove_all(target, ec);
  fs::rename(staging, target, ec);
  if (ec) return fail("the folder could not be put in place: " + ec.message());
  // The staging path no longer exists after the rename, so the current folder is set to the final
  // name and the teams are loaded again from there.
  lg.folders.LeagueFolder = seasons + name;
  league::LoadLeagueTeams();
  result.leagueFolder = lg.folders.LeagueFolder;
  // The league that was open moves down the list rather than out of it.
  league::PutRecentLeagueFirst(lg.folders.LeagueFolder);
  league::SaveGameSetup();
  league::SaveRecentLeagues();
  // Set last, so a caller sees success only after the folder is in place and the clubs have been
  // loaded from it.
  result.ok = true;
  return result;
}

}  // namespace halvar::devtools
